#pragma once
// The friends push's decisions: which entry is the player's own, when a
// friend's new status is announced, and the Facebook picture address of an id.
//
// Plain functions over plain values, called by the application object on
// the main thread (RummyApplication_Friends.cpp).
// Namespace appcore: the application core's plain decisions.

#include <string>

namespace appcore {

// The Facebook Graph service's address (a setting; RummyApplication::setFacebookGraphAddress).
inline constexpr const char* kDefaultFacebookGraphAddress = "https://graph.facebook.com/";
inline constexpr const char* kDefaultAvatarPicture = "player_male.png";
inline constexpr const char* kMedalPlaceholderPicture = "transparentImage.png";
inline constexpr int kFriendListTag = 1415;

// What an entry of a friends push is to the merge.
enum class FriendEntryKind {
  kOwnByUserId,  // the account's own entry: its id is the stored user id
  kGuestOwn,     // the guest's own entry: its id is the XMPP user name of a guest login
  kOther,        // anyone else: never replaces the player's own record
};

struct FriendMergeFacts {
  std::string storedUserId;  // the user id under the empty key
  std::string loginKind;     // "LoginKey" as the login wrote it
  std::string xmppUserName;  // the session's XMPP user name
};

// The login is a guest login: "LoginKey" is "GUEST", or empty (the session
// then logs in as a guest too).
bool isGuestLoginKind(const std::string& loginKind);

// Empty ids never match: an entry without id is someone else.
FriendEntryKind friendEntryKind(const std::string& entryId, const FriendMergeFacts& facts);

// A known friend's pushed status is announced when it is not empty and
// exactly one of the old and the new status is "online".
bool announcesStatusChange(bool knownFriend, bool wasOnline, const std::string& newStatus);

// The id without its first "fb_" and, then, without everything from its
// first "@" (ids of at least three characters containing "fb_"); any other id as it is.
std::string facebookProfileId(const std::string& id);
// graph address + profile id + "/picture?width=200&height=200".
std::string facebookPictureAddress(const std::string& graphAddress, const std::string& id);

}  // namespace appcore
