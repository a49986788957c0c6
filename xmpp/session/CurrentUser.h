#pragma once
// The local player's own record in a friend store.

#include "CFriend.h"

class CurrentUser : public CFriend {
 public:
  using CFriend::CFriend;
  bool isMe() const override { return true; }
};
