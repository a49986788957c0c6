#include "WebPageCallbacks.h"

#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "MinimizableWebviewLayer.h"
#include "WebActionDispatcher.h"
#include "WebSettings.h"
#include "WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/WebView.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "velmo/TextFormat.h"

namespace web {

namespace {

WebViewHooks& hooksHeld() {
  static WebViewHooks hooks;
  return hooks;
}

WebActionPort*& portHeld() {
  static WebActionPort* port = nullptr;
  return port;
}

void onMainThread(std::function<void()> step) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(step));
}

// The layer itself still stands in the scene. The application's flag alone
// is not enough: a page opened from another page's link comes up before the
// first page leaves, and the first one's exit clears the shared flag.
bool layerAlive(const engine::RefPtr<WebViewLayer>& layer) {
  WebFace* app = WebFace::current();
  return layer && app && layer->isRunning();
}

engine::Node* backButtonOf(WebViewLayer* layer) {
  engine::Node* bar = layer->header();
  return bar ? bar->getChildByTag(WebViewLayer::kBackButtonTag) : nullptr;
}

void afterShouldLoad(const engine::RefPtr<WebViewLayer>& layer, const std::string& address, bool handled) {
  if (!layerAlive(layer)) return;
  if (engine::Node* loader = layer->getChildByTag(WebViewLayer::kCentralLoaderTag)) {
    if (!loader->isVisible()) loader->setVisible(true);
  }
  const Zuver_Ediriz::GameStuffStruct* stuff = WebFace::current()->getGameStuff();
  if (stuff && address.size() >= stuff->payu_url.size() &&
      (stuff->payu_url.empty() || address.find(stuff->payu_url) != std::string::npos)) {
    layer->setBackAllowed(false);
  }
  engine::Node* back = backButtonOf(layer.get());
  if (back && !layer->isBackAllowed()) back->setVisible(false);
  if (handled) {
    GameHelper::logCrash("WebView", "webviewLayerShouldLoadCallback 2");
    closeWebviewForDeeplinkURL(address);
  }
  GameHelper::logCrash("WebView", "webviewLayerShouldLoadCallback 3");
}

// A jump to an anchor of the page already shown is not a new page.
void dropAnchorJump(WebViewLayer* layer, const std::string& address, std::vector<std::string>& pages) {
  const std::string probe = address.substr(0, layer->getHandledUrl().size()) + "#";
  if (address.find(probe) != std::string::npos && !pages.empty() && pages.back() == address) {
    pages.pop_back();
    layer->setPageCount(layer->getPageCount() - 1);
  }
}

void afterDidFinish(const engine::RefPtr<WebViewLayer>& layer, const std::string& address) {
  if (!layerAlive(layer)) {
    GameHelper::logCrash("WebView", "webviewLayerDidFinishCallback 3");
    return;
  }
  WebFace* app = WebFace::current();
  engine::Node* bar = layer->header();
  engine::Node* back = backButtonOf(layer.get());
  if (bar && back) {
    GameHelper::logCrash("WebView", "webviewLayerDidFinishCallback 2");
    dropAnchorJump(layer.get(), address, app->getWebPageHistory());
    layer->setHandledUrl(address);
    if (layer->getPageCount() < 2 || !layer->isBackAllowed()) {
      back->setVisible(false);
    } else if (engine::Node* loader = bar->getChildByTag(WebViewLayer::kHeaderLoaderTag); loader && !loader->isVisible()) {
      back->setVisible(true);
    }
    const Zuver_Ediriz::GameStuffStruct* stuff = app->getGameStuff();
    if (stuff && (stuff->url.empty() || address.find(stuff->url) != std::string::npos)) layer->setBackAllowed(false);
    layer->animateLoader(false);
  }
  engine::experimental::ui::WebView* view = layer->webView();
  const bool minimised = dynamic_cast<MinimizableWebviewLayer*>(layer.get()) && !layer->isVisible();
  if (view && !view->isVisible() && !minimised) view->setVisible(true);
  GameHelper::logCrash("WebView", "webviewLayerDidFinishCallback 3");
}

}  // namespace

const WebViewHooks& webViewHooks() { return hooksHeld(); }
void setWebViewHooks(WebViewHooks hooks) { hooksHeld() = std::move(hooks); }

WebActionPort* actionPort() { return portHeld(); }
void setActionPort(WebActionPort* port) { portHeld() = port; }

bool webviewLayerShouldLoadCallback(const std::string& address, WebViewLayer* layer) {
  GameHelper::logCrash("WebView", "webviewLayerShouldLoadCallback 1");
  const bool handled = isFinishUrl(address) || velmo::TextFormat::isDeepLinkUrl(address);
  engine::RefPtr<WebViewLayer> kept(layer);
  onMainThread([kept, address, handled] { afterShouldLoad(kept, address, handled); });
  return handled;
}

void webviewLayerDidFinishCallback(const std::string& address, WebViewLayer* layer) {
  GameHelper::logCrash("WebView", "webviewLayerDidFinishCallback 1");
  engine::RefPtr<WebViewLayer> kept(layer);
  onMainThread([kept, address] { afterDidFinish(kept, address); });
}

void closeWebviewForDeeplinkURL(const std::string& address) {
  onMainThread([address] {
    WebViewLayer* running = getRunninWebView();
    WebActionPort* port = actionPort();
    if (!running || !port) return;
    engine::RefPtr<WebViewLayer> kept(running);
    if (!isDeepLinkOrFinishUrlString(address, *port)) return;
    if (running->getTag() == WebViewLayer::kMinimizableLayerTag) {
      running->closeItemPressed(nullptr);
      return;
    }
    for (const char* staysOpen : {"download_file", "set_reminder", "delete_reminder"}) {
      if (address.find(staysOpen) != std::string::npos) return;
    }
    running->backButton(nullptr);
  });
}

WebViewLayer* getRunninWebView() {
  engine::Node* first = ScreenContext::sceneLayer();
  if (!first) return nullptr;
  const WebViewHooks& hooks = webViewHooks();
  engine::Node* table = hooks.tableScene ? hooks.tableScene() : nullptr;
  engine::Node* play = hooks.gamePlayLayer ? hooks.gamePlayLayer() : nullptr;
  // On a table: a plain view on the game-play layer or, where openWeb puts a table page, on the table
  // scene itself; else the minimisable one of the table scene.
  if (first == table) {
    auto* plain = play ? dynamic_cast<WebViewLayer*>(play->getChildByTag(WebViewLayer::kPlainLayerTag)) : nullptr;
    if (!plain) plain = dynamic_cast<WebViewLayer*>(first->getChildByTag(WebViewLayer::kPlainLayerTag));
    return plain ? plain : dynamic_cast<WebViewLayer*>(first->getChildByTag(WebViewLayer::kMinimizableLayerTag));
  }
  if (auto* plain = dynamic_cast<WebViewLayer*>(first->getChildByTag(WebViewLayer::kPlainLayerTag))) return plain;
  return dynamic_cast<WebViewLayer*>(first->getChildByTag(WebViewLayer::kLoginLayerTag));
}

void closeRunningWebView() {
  if (WebViewLayer* running = getRunninWebView()) running->backButton(nullptr);
}

}  // namespace web
