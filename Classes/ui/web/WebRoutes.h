#pragma once
// Which web view a page opens in (RummyApplication::openWeb): by the
// running screen, the player's stored orientation, the window's shape and
// the address. A plain decision; WebArea carries it out.
//
// Pure function; any thread.

#include <string>

#include "Classes/app/SceneLayerKind.h"

namespace web {

struct OpenWebRequest {
  appcore::SceneLayerKind screen = appcore::SceneLayerKind::kNone;
  bool tableLayerShowing = false;     // a table scene with its game-play layer
  std::string storedOrientation;      // "userOrientation": "landscape", "portrait" or another word
  bool frameWide = false;             // the window's frame is wider than tall
  bool windowLandscape = false;       // RummyApplication::isLandscape
  std::string address;
  bool minimizable = false;           // the web-view-minimisable flag
  bool configurationHeld = false;
  bool lobbyShowsWebView = false;     // MainScene::isShowingWebView
};

enum class WebRoute {
  kNothing,           // no page opens
  kLobbyPage,         // MainScene::openWebView
  kForcedPopup,       // MinimizableWebviewLayer_login over the lobby, 0.78 of the screen
  kHoldForPortrait,   // kept for portrait (setWebViewData)
  kTablePlain,        // WebViewLayer on the table scene
  kTableMinimizable,  // MinimizableWebviewLayer on the table scene, 0.75 of the screen
  kLoginHelpPage,     // MinimizableWebviewLayer_login over the login screen, 0.8 of the screen
  kLoginPage,         // LoginScene::openWebView
};

struct OpenWebPlan {
  WebRoute route = WebRoute::kNothing;
  bool showLoading = false;          // "Processing..." first
  bool closeRunningFirst = false;    // a forced popup replaces the lobby's web view
  bool openHeldNow = false;          // a held page also opens at once (upright already, or a fixed choice)
  bool markWebPageOpen = false;      // webPageOpen and the screen's web-page orientation flag
  bool orientationFlag = false;      // that flag's value
  bool minimizableAfter = false;     // the flag once the page is opened
};

OpenWebPlan planOpenWeb(const OpenWebRequest& request);

}  // namespace web
