#pragma once
// The friends push of the game server: friends in push order, and whether
// the push marked the list complete ("end").

#include <memory>
#include <vector>

#include "FriendInfo.h"

struct FriendInfoStrct {
  std::unique_ptr<std::vector<FriendInfo>> friends = std::make_unique<std::vector<FriendInfo>>();  // owned
  bool end = false;
};
