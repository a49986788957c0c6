/*
 * Sorts entries of a friends push by owner, decides whether a status is announced and builds
 * picture addresses from ids.
 */
#include "FriendsMerge.h"

namespace appcore {

bool isGuestLoginKind(const std::string& loginKind) { return loginKind.empty() || loginKind == "GUEST"; }

FriendEntryKind friendEntryKind(const std::string& entryId, const FriendMergeFacts& facts) {
  if (entryId.empty()) return FriendEntryKind::kOther;
  // The stored id is tested first, so an entry matching both ids counts as kOwnByUserId even in a
  // guest login.
  if (entryId == facts.storedUserId) return FriendEntryKind::kOwnByUserId;
  if (isGuestLoginKind(facts.loginKind) && entryId == facts.xmppUserName) return FriendEntryKind::kGuestOwn;
  return FriendEntryKind::kOther;
}

bool announcesStatusChange(bool knownFriend, bool wasOnline, const std::string& newStatus) {
  if (!knownFriend || newStatus.empty()) return false;
  // Statuses other than "online" count alike, so going from "away" to "busy" is not announced.
  return wasOnline != (newStatus == "online");
}

std::string facebookProfileId(const std::string& id) {
  const std::size_t prefix = id.find("fb_");
  if (id.size() < 3 || prefix == std::string::npos) return id;
  std::string rest = id;
  // "fb_123@host" becomes "123@host" here and "123" after the cut at "@".
  rest.erase(prefix, 3);
  const std::size_t at = rest.find('@');
  if (at != std::string::npos) rest.erase(at);
  return rest;
}

std::string facebookPictureAddress(const std::string& graphAddress, const std::string& id) {
  return graphAddress + facebookProfileId(id) + "/picture?width=" + std::to_string(200) + "&height=" +
         std::to_string(200);
}

}  // namespace appcore
