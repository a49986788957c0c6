#pragma once
// The servers and the screen seams of three areas of the application object
// that read what the game's servers publish: the rules scripts
// (RummyApplication_Scripts.cpp), the local information file
// (RummyApplication_LocalInfo.cpp) and the maintenance check
// (RummyApplication_Maintenance.cpp).
//
// Main thread. The hosts are settings of the deployment, handed over by the
// start-up before the first login. The hooks are how these areas reach
// screens and services that are built elsewhere (dialogs, the lobby, the
// table screen, orientation, the install tracker); whoever builds one fills
// its hook with RummyApplication::setServerContentHooks. An empty hook does
// nothing (a question hook answers false).

#include <functional>
#include <string>
#include <vector>

// The servers these areas fetch from. Empty addresses fetch nothing.
struct ServerContentHosts {
  // Scheme, host and optional port (and path prefix) of the static content
  // server; the local information file is <staticContentUrl>/tutorial/localinfo.json.
  std::string staticContentUrl;
  // The same for the game's web server; the maintenance page is
  // <webUrl>/quandreloprod/scheduled_maintenance.php?client=1.
  std::string webUrl;
  // Host names (optionally with ":port") that downloaded scripts may come
  // from, always over verified https; handed to velmo::LuaManager's
  // white-list. Until a list is handed over no script is downloaded.
  std::vector<std::string> scriptServers;
};

// A dialog the maintenance check asks for: a two-button PopUpDialog.
struct ContentPopup {
  std::string title;
  std::string message;
  std::string firstButton;
  std::string secondButton;
  bool cross = false;
  int tag = 0;
  bool cancelable = true;  // false: the back key leaves it up
};

struct ServerContentHooks {
  // ---- Rules scripts ----
  // The rules script in use changed: a running table scene whose game layer
  // exists redraws the hand's group ratings (GamePlayLayer::luaInitializationSuccess).
  std::function<void()> rulesScriptChanged;

  // ---- Local information file ----
  // The orientation schedule switched the stored orientation: reset the
  // game-play orientation state (resetVariableForGamePlay(false)), then
  // toOrientation(true, true, target).
  std::function<void(const std::string& target)> switchOrientation;
  // velmo::InstallTracker::notifyOrientation(requestType, orientation).
  std::function<void(int requestType, const std::string& orientation)> reportOrientation;
  // velmo::InstallTracker::is_install_notified.
  std::function<bool()> isInstallNotified;
  // Schedules showAttPopUpWithDelay with the texts under the key "att_popup", every 2.0 s.
  std::function<void(const std::string& header, const std::string& message, const std::string& button)>
      scheduleAttPopup;
  // showPermissionDisclosurePopup (the login screen shows it until it is accepted).
  std::function<void()> showPermissionDisclosure;
  // MainScene::showConfirmationPopup when the lobby is the running scene.
  std::function<void()> showStoreConfirmation;
  // setWebviewHeaderInfo(red, green, blue, alpha, text colour).
  std::function<void(const std::string& r, const std::string& g, const std::string& b, const std::string& a,
                     const std::string& textColour)>
      setWebviewHeaderInfo;

  // ---- Maintenance ----
  // Whether a message dialog is showing.
  std::function<bool()> isMessageDialogShown;
  // Shows the loading dialog with the text.
  std::function<void(const std::string& text)> showLoadingDialog;
  // Shows the popup on the scene layer; `onValue` gets the value the dialog
  // reports (1 for its second button).
  std::function<void(const ContentPopup& popup, std::function<void(int value)> onValue)> showPopup;
};
