#pragma once
// Main-thread event: invitations were sent from a private table. Built by the
// application from the reply record; holds its own copy of the addresses.

#include <string>
#include <vector>

#include "GameRequestSuccessStruct.h"
#include "jingle/buzz/Jid.h"

struct CPPGameRequestSuccess {
  std::string jid;
  std::vector<buzz::Jid> friends;

  CPPGameRequestSuccess() = default;
  // Copies `jid` and the friends of `reply` (null gives an empty event).
  explicit CPPGameRequestSuccess(const Zuver_Ediriz::GameRequestSuccessStruct* reply) {
    if (!reply) return;
    jid = reply->jid;
    friends = reply->friends;
  }
};
