// The stored login's decisions: the keys kept as secrets, the values each
// logout writes, the guest rule of a JID node and the leave-after-login
// poller's step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/LoginDecisions.h"

namespace {

using appcore::LogoutKind;
using appcore::StoredWrite;

TEST(StoredLoginSecrets, TokensAndTheGuestPasswordAreSecretsIdsAreNot) {
  // Keys are compared exactly, case included: "pass" is a secret while "PASS" is not. Account ids
  // and dates stay in the plain store.
  for (const char* key :
       {"Velmo_access_token_key", "FB_AccessTokenKey", "FB_AccessTokenKeyWithPhNo", "googleauthtoken", "pass"}) {
    EXPECT_TRUE(appcore::isSecretLoginKey(key)) << key;
  }
  for (const char* key : {"", "0", "LoginKey", "user", "FB_AccountIdKey", "googleuserid", "GuestLoginKey",
                          "retrycount", "FB_ExpirationDateKey", "PASS"}) {
    EXPECT_FALSE(appcore::isSecretLoginKey(key)) << key;
  }
}

TEST(GuestNode, OnlyAFacebookNodeIsNotAGuest) {
  struct Case {
    const char* node;
    bool guest;
  };
  // Only a node that begins with "fb_" in lower case is not a guest. "fb" lacks the underscore,
  // "x_fb_1001" has the prefix too late and "FB_1001" has the wrong case.
  const Case cases[] = {
      {"", true},       {"ab", true},       {"fb", true},         {"fb_", false},
      {"fb_1001", false}, {"x_fb_1001", true}, {"FB_1001", true},    {"velmo123", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    EXPECT_EQ(appcore::isGuestNode(c.node), c.guest);
  }
}

// Flattens the writes into one text, so a single comparison covers the store, key, value and order
// of each.
std::string describe(const std::vector<StoredWrite>& writes) {
  std::string text;
  for (const StoredWrite& w : writes) {
    // The parentheses matter: without them the key would be joined to "plain " alone and be lost
    // for secret writes.
    text += (w.secret ? "secret " : "plain ") + ("[" + w.key + "]=");
    // A boolean is printed without quotes, which keeps it distinct from a stored string "false".
    text += w.kind == StoredWrite::Kind::kBoolFalse ? "false" : "\"" + w.value + "\"";
    text += "; ";
  }
  return text;
}

TEST(LogoutWrites, EachLogoutWritesItsKeysInOrderToTheRightStore) {
  struct Case {
    LogoutKind kind;
    const char* writes;
  };
  const Case cases[] = {
      {LogoutKind::kVelmoLogOut,
       "plain [LoginKey]=\"\"; plain [GuestLoginKey]=\"\"; plain [UserScreenName]=\"\"; plain [retrycount]=\"0\"; "
       "plain [user]=\"\"; secret [pass]=\"\"; "},
      {LogoutKind::kFBLogOut, "plain [LoginKey]=\"\"; plain [GuestLoginKey]=\"\"; plain [user]=\"\"; secret [pass]=\"\"; "},
      {LogoutKind::kDologout,
       "plain [VELMO_PASSWORD_EDITBOX_VISIBLE]=false; plain [FB_AccountIdKey]=\"\"; secret [FB_AccessTokenKey]=\"\"; "
       "plain [FB_ExpirationDateKey]=\"\"; plain [FB_RefreshDateKey]=\"\"; plain [FB_LoginTypeKey]=\"\"; "
       "plain []=\"\"; secret [Velmo_access_token_key]=\"\"; plain [0]=\"0\"; "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(appcore::logoutWrites(c.kind)), c.writes);
  }
}

TEST(LeavePoll, ThePollerLeavesOnceOpenAndStopsWhenThereIsNothingMoreToDo) {
  struct Case {
    int clientState;
    bool tableHeld;
    bool leave;
    bool stop;
  };
  // State 3 is the only one that ends the polling. With a table held the poller leaves and stops;
  // without one it just stops. In states 0, 1, 2 and 4 it keeps waiting, even while a table is
  // held.
  const Case cases[] = {
      {0, false, false, false}, {1, true, false, false}, {2, true, false, false}, {4, true, false, false},
      {3, true, true, true},    {3, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clientState) + (c.tableHeld ? " with a table" : " without a table"));
    const appcore::LeavePollStep step = appcore::leavePollStep(c.clientState, c.tableHeld);
    EXPECT_EQ(step.leave, c.leave);
    EXPECT_EQ(step.stop, c.stop);
  }
}

}  // namespace
