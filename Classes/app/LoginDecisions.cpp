// The stored login's decisions (see LoginDecisions.h).

#include "LoginDecisions.h"

namespace appcore {

// text() copies this answer into each write it builds, so a new secret key must be added here to
// be marked as one.
bool isSecretLoginKey(const std::string& key) {
  return key == kAccountTokenKey || key == kFacebookTokenKey || key == kFacebookTokenWithPhoneKey ||
         key == kGoogleTokenKey || key == kGuestPasswordKey;
}

// An empty node counts as a guest; "fb_" alone does not.
bool isGuestNode(const std::string& node) { return node.size() < 3 || node.compare(0, 3, "fb_") != 0; }

namespace {

StoredWrite text(const std::string& key, const std::string& value) {
  return StoredWrite{key, value, StoredWrite::Kind::kString, isSecretLoginKey(key)};
}

}  // namespace

std::vector<StoredWrite> logoutWrites(LogoutKind kind) {
  switch (kind) {
    case LogoutKind::kVelmoLogOut:
      return {text(kLoginKindKey, ""), text(kGuestIdKey, ""),        text("UserScreenName", ""),
              text(kRetryCountKey, "0"), text(kGuestUserKey, ""), text(kGuestPasswordKey, "")};
    case LogoutKind::kFBLogOut:
      return {text(kLoginKindKey, ""), text(kGuestIdKey, ""), text(kGuestUserKey, ""), text(kGuestPasswordKey, "")};
    case LogoutKind::kDologout:
      // Built directly because text() makes string writes and this one is a bool. This kind leaves
      // the login kind and the guest keys as they are.
      return {StoredWrite{"VELMO_PASSWORD_EDITBOX_VISIBLE", "", StoredWrite::Kind::kBoolFalse, false},
              text(kFacebookAccountIdKey, ""),
              text(kFacebookTokenKey, ""),
              text("FB_ExpirationDateKey", ""),
              text("FB_RefreshDateKey", ""),
              text("FB_LoginTypeKey", ""),
              text(kAccountUserIdKey, ""),
              text(kAccountTokenKey, ""),
              text(kAccountExpiryKey, "0")};
  }
  // Reached only by a value outside the enumerators handled above; it writes nothing.
  return {};
}

LeavePollStep leavePollStep(int clientState, bool tableHeld) {
  constexpr int kOpen = 3;
  // Any state but open gives the default step; once open, the first field follows tableHeld and
  // the second is true.
  if (clientState != kOpen) return LeavePollStep{};
  return LeavePollStep{tableHeld, true};
}

}  // namespace appcore
