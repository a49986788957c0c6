#pragma once
// The set-up of this program: Prosody with the test authority, the player
// and the invited friend (Facebook logins "fb_<id>" with their tokens as
// passwords), and the scripted game service playing lobby.json.
//
// Main thread of the test program.

#include <string>

#include "ServerEnvironment.h"

namespace lobby_e2e {

struct LobbyServer {
  static constexpr const char* kPlayerId = "3101";
  static constexpr const char* kPlayerToken = "fbtok-asha";
  static constexpr const char* kFriendId = "3102";
  static constexpr const char* kFriendToken = "fbtok-ravi";

  // The program's set-up: both accounts and lobby.json, in a fresh temp folder.
  static rummy_test::ServerEnvironment* Environment() {
    return new rummy_test::ServerEnvironment("lobby-e2e",
                                             {std::string("fb_") + kPlayerId + ":" + kPlayerToken,
                                              std::string("fb_") + kFriendId + ":" + kFriendToken},
                                             std::string(RUMMY_SOURCE_ROOT) + "/tests/xmpp_e2e/lobby/lobby.json");
  }
};

}  // namespace lobby_e2e
