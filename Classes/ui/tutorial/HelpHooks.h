#pragma once
// HelpHooks: what the tutorial offers, the help screens, the learn menu and
// the rules pages need of the lobby and of the web pages, which live in rooms
// these screens do not link. The screens' installer fills them; an empty hook
// does nothing and a question answers "" or false.
//
// Main thread. Set once at start (Screens::install); read at each call.

#include <functional>
#include <string>

// The fixed pages whose addresses the help screens open.
enum class HelpPage {
  kVideoTutorial,
  kInfo21RummyTutorial,
  kLearnRummyTutorial,
  kFraudPrevention,
  kDeckShuffle,
  kTwentyOneRules,  // the 21-card rules page of the development web host
};

struct HelpHooks {
  // The page's address (configured or built in).
  std::function<std::string(HelpPage page)> pageAddress;
  // The lobby is the running scene's own layer.
  std::function<bool()> lobbyShown;
  // The lobby's actions (each without a sender).
  std::function<void()> playNow;              // MainScene::quandreloNowCB
  std::function<void()> createPrivateTable;   // MainScene::createAPrivateTableCB
  std::function<void()> joinTournamentTable;  // MainScene::joinTournamentTableCB
  std::function<void()> start21CardTutorial;  // MainScene::start21CardTutorial
  std::function<void()> updateOrientation;    // MainScene::updateOrientation
  // Records in the lobby whether the screen is now not in landscape.
  std::function<void(bool notLandscape)> setLobbyNotLandscape;

  static const HelpHooks& get();
  static void set(HelpHooks hooks);
};
