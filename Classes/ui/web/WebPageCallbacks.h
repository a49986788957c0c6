#pragma once
// The application's side of every web view navigation: before it starts
// (the game's own addresses are answered "handled" and run instead of
// loading) and after it finishes (history, back button, payment-gateway
// rule, showing the page), and the close after a deep link. Also the hooks
// through which the web views reach the table's screens, and the port the
// web actions run on.
//
// The two callbacks make only their quick test where they are called and
// queue the rest on the engine's main-thread queue, so it runs on the main
// thread whatever thread the widget calls from; a queued step keeps its
// layer alive and does nothing once no web view layer is alive.

#include <functional>
#include <string>

namespace engine {
class Node;
}
class WebViewLayer;

namespace web {

class WebActionPort;

// What the web views ask of the table's screens; empty hooks do nothing.
struct WebViewHooks {
  // The table screen (RummyViewController::getGameScene), or null.
  std::function<engine::Node*()> tableScene;
  // RummyGameScene::createAddCashButton(true, true) on the table scene given.
  std::function<void(engine::Node* tableScene)> createAddCashButton;
  // The floating add-cash button (tag 1366 of the table scene):
  // FloatingButton::setWebviewMinimized(true) / setWebviewClosed().
  std::function<void(engine::Node* tableScene)> floatingButtonMinimized;
  std::function<void(engine::Node* tableScene)> floatingButtonClosed;
  // The table scene and its game-play layer (RummyApplication::getGamePlayLayer), for finding web views.
  std::function<engine::Node*()> gamePlayLayer;
  // The lobby's and the login screen's own page (MainScene::openWebView /
  // LoginScene::openWebView); empty: a plain web view on the screen.
  std::function<void(const std::string& address, const std::string& title)> openScreenWebView;
  // MainScene::isShowingWebView.
  std::function<bool()> screenShowsWebView;
  // The lobby's or login screen's web-page orientation flag.
  std::function<void(bool)> setWebPageOrientation;
};
const WebViewHooks& webViewHooks();
void setWebViewHooks(WebViewHooks hooks);

// The port the web actions run on (set when the web side is installed; null before).
WebActionPort* actionPort();
void setActionPort(WebActionPort* port);

// True when the address is the application's to handle (the finish address or a deep link).
bool webviewLayerShouldLoadCallback(const std::string& address, WebViewLayer* layer);
void webviewLayerDidFinishCallback(const std::string& address, WebViewLayer* layer);
// Queued: runs the deep link, then closes the running web view unless the
// link downloads a file or sets or deletes a reminder.
void closeWebviewForDeeplinkURL(const std::string& address);

// The running web view layer (RummyApplication::getRunninWebView), or null.
WebViewLayer* getRunninWebView();
// Its back action; nothing without one.
void closeRunningWebView();

}  // namespace web
