/*
 * Narrows a friend list in two steps that keep the given order: shownFriends picks the rows to
 * display, and invitees later takes addresses from those rows. listState turns the row count into
 * either rows or a message.
 */
#include "FriendListRows.h"

namespace friend_list {

std::vector<FriendListEntry> shownFriends(const std::vector<FriendListEntry>& matching,
                                          const std::function<bool(const std::string&)>& isMe,
                                          bool facebookInvite) {
  std::vector<FriendListEntry> shown;
  for (const FriendListEntry& entry : matching) {
    // An empty isMe lets everyone through; calling an empty std::function would throw.
    if (isMe && isMe(entry.address)) continue;
    if (facebookInvite && entry.playsGame()) continue;
    shown.push_back(entry);
  }
  return shown;
}

ListState listState(bool guest, int shown, const std::string& search, bool facebookInvite) {
  ListState state;
  if (guest) {
    state.message = kGuestMessage;
    return state;
  }
  if (shown > 0) {
    state.buttonsShown = !facebookInvite;
    state.rows = shown;
    return state;
  }
  state.message = search.empty() ? kNoFriendsMessage : kNoMatchMessage;
  return state;
}

std::string bareAddress(const std::string& address) { return address.substr(0, address.find('/')); }

std::vector<std::string> invitees(const std::vector<FriendListEntry>& shown, const std::set<std::string>& ticked) {
  std::vector<std::string> addresses;
  for (const FriendListEntry& entry : shown) {
    // Ticks are matched on the address as the entry stores it, and the resource is cut off
    // afterwards: a ticked "friend/phone" invites "friend".
    if (entry.playsGame() && ticked.count(entry.address)) addresses.push_back(bareAddress(entry.address));
  }
  return addresses;
}

bool gameRequestSent(bool isError, const std::string& requestId) { return !isError && !requestId.empty(); }

}  // namespace friend_list
