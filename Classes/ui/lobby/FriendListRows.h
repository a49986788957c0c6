#pragma once
// The friends list's plain decisions: which friends it shows and what the
// list says above its rows. Main thread; no engine calls.

#include <functional>
#include <set>
#include <string>
#include <vector>

// One friend as the list shows it.
struct FriendListEntry {
  std::string name;
  std::string id;          // the friend's social-network id
  std::string address;     // the bare address; "" for a friend who does not play
  std::string pictureLink;
  bool online = false;
  bool playsGame() const { return !address.empty(); }
};

namespace friend_list {

// The message shown instead of rows and whether the Invite and Cancel
// buttons may show (invite-to-table mode only).
struct ListState {
  std::string message;  // "" hides the message
  bool buttonsShown = false;
  int rows = 0;
};

inline constexpr const char* kGuestMessage = "To Invite Friends, Login With Facebook";
inline constexpr const char* kNoFriendsMessage = "Sorry! You don't have any friends.";
inline constexpr const char* kNoMatchMessage = "Sorry! No Friends With This Name";

// The store's friends matching the search, in its order, without the
// player and, in Facebook-invite mode, without the friends who play.
std::vector<FriendListEntry> shownFriends(const std::vector<FriendListEntry>& matching,
                                          const std::function<bool(const std::string&)>& isMe,
                                          bool facebookInvite);

// What the list shows for that many shown friends.
ListState listState(bool guest, int shown, const std::string& search, bool facebookInvite);

// An address without its resource (the part from the first "/").
std::string bareAddress(const std::string& address);
// The bare addresses of the shown friends who play and are ticked, in the
// shown order: a ticked friend the search hides is not invited.
std::vector<std::string> invitees(const std::vector<FriendListEntry>& shown, const std::set<std::string>& ticked);
// A game request counts as sent only when the plug-in reported no error and
// gave the request's id.
bool gameRequestSent(bool isError, const std::string& requestId);

}  // namespace friend_list
