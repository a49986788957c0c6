/*
 * Holds one shared set of share callbacks, created on first use, and runs a callback through a
 * local copy, so replacing the set cannot destroy it mid-call.
 */
#include "InviteShares.h"

InviteShares& inviteShares() {
  static InviteShares shares;
  return shares;
}

void runInviteShare(const std::function<void()>& share) {
  const std::function<void()> run = share;
  if (run) run();
}
