#pragma once
// The decisions of the player profile popup (NewPlayerInformationViewLayer)
// as plain functions: which of chat, block and unblock it offers, the
// statistics bar's texts and the friends line. Pure.

#include <string>

namespace player_profile {

struct Buttons {
  bool chat = false;
  bool block = false;
  bool unblock = false;
};
// `tableModel`: the application has a running table; `seated`: I hold a
// seat there; `other`: the popup's player is not me. Only exactly
// "blocked" offers unblock.
Buttons buttons(bool tableModel, bool seated, bool other, const std::string& blockState);

struct Statistics {
  std::string hands;     // wins "/" games, each 0 below 1
  std::string wonWord;   // "won : " or "lost : "
  long long amount = 0;  // the money difference without its sign
};
Statistics statistics(const std::string& wins, const std::string& games, const std::string& moneyDiff);

// "Friends : " and the count ("0" when empty).
std::string friendsText(const std::string& friendsOnGame);

}  // namespace player_profile
