#pragma once
// DialogHooks: the application operations the dialogs need that the
// application object does not offer screens yet (the card-layout choice and
// its flags, the table-shuffle flag, the tutorial flag, opening an address
// inside the game, the pushed welcome pages, the table screen's add-cash
// check and settings indicator). Whoever owns an operation installs it
// (PopUpDialog::setHooks); an empty hook does nothing, answers false, "" or
// null, so every dialog builds and closes without them.
//
// Main thread; the hooks are read when a dialog runs the operation.

#include <functional>
#include <string>
#include <vector>

#include "xmpp/records/WelcomePopupData.h"

struct DialogHooks {
  // ---- The card-layout choice (dialog tag 6999) ----
  // The chosen layout, "double_tier" or "single_tier"; empty:
  // RummyApplication::getTierType.
  std::function<std::string()> tierType;
  std::function<void(const std::string& layout)> setTierType;
  std::function<void(const std::string& layout)> sendTierSelectionInfoToServer;
  std::function<void(bool watched)> setTutorialWatchedStatus;
  std::function<void(bool watched)> setTierWatchedStatus;
  // The table screen's add-cash check and settings indicator (only while a table screen exists).
  std::function<void()> checkAndCallAddCashPopUp;
  std::function<void()> startTableSettingIndicator;

  // ---- The loading dialog ----
  // A key released over the loading dialog while the lobby shows an in-app
  // web page: the lobby's exit question (MainScene::androidBackButtonPressed);
  // nothing on any other screen.
  std::function<void()> lobbyWebPageBackKey;

  // ---- Other flags and roads ----
  // The table-shuffle dialog is showing (set true by its factory).
  std::function<void(bool showing)> setTableShufflingPopupStatus;
  // The interactive tutorial runs (its dialogs get the tutorial's button texts).
  std::function<bool()> tutorialRunning;
  // A join-error button's action; empty: RummyApplication::processDeepLink.
  std::function<void(const std::string& action)> processDeepLink;
  // Opens an address of the game's own scheme inside the game (the web
  // actions' processWebViewWithData); empty: RummyApplication::processDeepLink.
  std::function<void(const std::string& address)> openInGame;
  // The local file the download step stored for a picture address; empty:
  // velmo::WebManager::getCompleteFileName(address, "").
  std::function<std::string(const std::string& address)> localFileFor;
  // The pushed welcome pages kept by the application, or null.
  std::function<const std::vector<Zuver_Ediriz::WelcomePopupData>*()> welcomePages;
};
