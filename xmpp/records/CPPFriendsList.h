#pragma once
// The friends push as the application's friends-list handler gets it.

#include <vector>

#include "FriendInfo.h"

// Main-thread record, alive only during the handler call: the session object
// deletes it (not the list) right after. Copy what you keep.
struct CPPFriendsList {
  std::vector<FriendInfo>* friends = nullptr;  // the client's list; not owned
  bool end = false;                            // the push's last part
};
