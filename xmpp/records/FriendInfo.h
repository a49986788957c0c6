#pragma once
// One friend of the game server's friends push ("velmo:game:contacts").
// A missing element gives an empty text.

#include <string>

struct FriendInfo {
  std::string name;
  std::string fb_id;
  std::string jabber_id;
  std::string vcard;
  std::string status;
  std::string money;
  bool noVcard = false;  // the "friend" element has no "vcard" child
};
