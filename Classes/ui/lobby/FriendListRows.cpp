#include "FriendListRows.h"

namespace friend_list {

std::vector<FriendListEntry> shownFriends(const std::vector<FriendListEntry>& matching,
                                          const std::function<bool(const std::string&)>& isMe,
                                          bool facebookInvite) {
  std::vector<FriendListEntry> shown;
  for (const FriendListEntry& entry : matching) {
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

}  // namespace friend_list
