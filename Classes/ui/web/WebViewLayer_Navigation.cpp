// WebViewLayer: loading, the page's reports, the back button, the loader,
// closing and tear-down.
#include "WebViewLayer.h"

#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "WebActionDispatcher.h"
#include "WebPageCallbacks.h"
#include "WebSettings.h"
#include "WebViewLook.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "velmo/TextFormat.h"
#include "velmo/UrlPlaceholders.h"

namespace {

// The list belongs to the application, not to the layer. The result is null without an
// application, so each caller tests it first.
std::vector<std::string>* history() {
  WebFace* app = WebFace::current();
  return app ? &app->getWebPageHistory() : nullptr;
}

}  // namespace

// A finish address or a deep link is never loaded: it goes to the dispatcher, and the layer closes
// only when the dispatcher returns true. Without a port such an address is dropped. Any other
// address is loaded with the package name added.
void WebViewLayer::setURLToWebView(const std::string& url, const std::string&, const std::string&) {
  engine::experimental::ui::WebView* view = webView();
  if (!view) return;
  if (web::isFinishUrl(url) || velmo::TextFormat::isDeepLinkUrl(url)) {
    web::WebActionPort* port = web::actionPort();
    if (port && web::isDeepLinkOrFinishUrlString(url, *port)) backButton(nullptr);
    return;
  }
  std::string address = url;
  velmo::DeviceHelper::formatUrl(address);
  // Tested after formatUrl, which may rewrite the address in place: "page.php?id=3" gets "&p_n=",
  // "page.php" gets "?p_n=".
  address += address.find('?') != std::string::npos ? "&p_n=" : "?p_n=";
  address += velmo::UrlPlaceholders::urlEncode(velmo::DeviceHelper::getInstance()->getPackageName());
  view->loadURL(address);
}

// The callback's true means the page must not load, hence the negation. Each start clears the last
// failure, and the address is kept for webviewReloadNeed even when the load is refused.
bool WebViewLayer::onShouldStart(const std::string& url) {
  GameHelper::logCrash("WebView", "setOnShouldStartLoading 1");
  loadFailed_ = false;
  loadingUrl_ = url;
  const bool load = !web::webviewLayerShouldLoadCallback(url, this);
  GameHelper::logCrash("WebView", "setOnShouldStartLoading 2");
  return load;
}

// The flag stays up until the next start; meanwhile onDidFinish records no page and
// isVisibleAndLoadDone answers false.
void WebViewLayer::onDidFail() {
  loadFailed_ = true;
  GameHelper::logCrash("WebView", "setOnDidFailLoading 1");
  animateLoader(false);
}

void WebViewLayer::onDidFinish(const std::string& url) {
  GameHelper::logCrash("WebView", "setOnDidFinishLoading 1");
  std::vector<std::string>* pages = history();
  // A page is recorded only when it loaded, was not reached by going back and differs from the
  // last entry. With A recorded, finishing B gives A, B and adds one to pageCount_; a second
  // report of B adds nothing.
  if (pages && !loadFailed_ && !goingBack_ && (pages->empty() || pages->back() != url)) {
    ++pageCount_;
    pages->push_back(url);
  }
  // Repeated reports of one address run the callback once. finishedUrl_ must therefore change only
  // after this comparison, and goingBack_ stays set until a different address finishes.
  if (url != finishedUrl_) {
    web::webviewLayerDidFinishCallback(url, this);
    goingBack_ = false;
  }
  finishedUrl_ = url;
  GameHelper::logCrash("WebView", "setOnDidFinishLoading 2");
}

// Goes one page back inside the web view, whereas backButton removes the whole layer.
void WebViewLayer::backButtonPressed() {
  engine::experimental::ui::WebView* view = webView();
  engine::Node* bar = header();
  if (!view || !bar) return;
  std::vector<std::string>* pages = history();
  if (view->canGoBack()) {
    view->stopLoading();
    // The page being left is popped here, and goingBack_ then keeps onDidFinish from adding the
    // earlier page again. With A, B recorded and B finished, A remains and the count falls from 2
    // to 1, so the button is hidden below.
    if (pages && !pages->empty() && pages->back() == finishedUrl_) {
      pages->pop_back();
      --pageCount_;
    }
    goingBack_ = true;
    animateLoader(true);
    WebFace* app = WebFace::current();
    if (const Zuver_Ediriz::GameStuffStruct* stuff = app ? app->getGameStuff() : nullptr) {
      // An empty address in the record allows back from any page.
      // updateBackBtnStatusAsPerIndicator reads the flag when the loader stops.
      if (stuff->url.empty() || finishedUrl_.find(stuff->url) != std::string::npos) backAllowed_ = true;
    }
    view->goBack();
    auto* title = dynamic_cast<engine::Label*>(bar->getChildByTag(kTitleTag));
    if (title && title->getString() == "QDL") sendUserJourneyEvent(web::backEventName(finishedUrl_));
  }
  if (pages && pages->size() == 1 && pageCount_ == 1) {
    if (engine::Node* back = bar->getChildByTag(kBackButtonTag)) back->setVisible(false);
  }
}

void WebViewLayer::animateLoader(bool show) {
  GameHelper::logCrash("WebViewLayer", "Webview loader 1");
  engine::Node* bar = header();
  if (!bar) return;
  if (engine::Node* loader = bar->getChildByTag(kHeaderLoaderTag)) {
    // Without this, a second show would add another endless rotation to the one already running.
    loader->stopAllActions();
    loader->setVisible(show);
    updateBackBtnStatusAsPerIndicator(show);
    GameHelper::logCrash("WebViewLayer", "Webview loader 5");
    if (show) {
      GameHelper::logCrash("WebViewLayer", "Webview loader 6");
      loader->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
    }
  }
  GameHelper::logCrash("WebViewLayer", "Webview loader 2");
}

// Loading hides the button; the end of loading shows it only from the second page on and once back
// is allowed. Otherwise it stays as it is.
void WebViewLayer::updateBackBtnStatusAsPerIndicator(bool loading) {
  engine::Node* bar = header();
  engine::Node* back = bar ? bar->getChildByTag(kBackButtonTag) : nullptr;
  if (!back) return;
  if (loading) {
    if (back->isVisible()) back->setVisible(false);
  } else if (pageCount_ >= 2 && backAllowed_) {
    back->setVisible(true);
  }
}

void WebViewLayer::sendUserJourneyEvent(const std::string& event) {
  if (WebFace* app = WebFace::current()) app->sendUserJourneyEvent(event);
}

// The removal in backButton comes last, because the steps before it still need the header's title
// and the layer's parent.
void WebViewLayer::closeItemPressed(engine::Ref*) {
  if (std::vector<std::string>* pages = history()) pages->clear();
  GameHelper::logCrash("WebViewLayer", "Webview closeItem 1");
  animateLoader(false);
  if (engine::Node* bar = header()) {
    if (auto* title = dynamic_cast<engine::Label*>(bar->getChildByTag(kTitleTag))) {
      sendUserJourneyEvent(web::closeEventName(title->getString()));
    }
  }
  GameHelper::logCrash("WebViewLayer", "Webview closeItem 2");
  engine::Node* first = ScreenContext::sceneLayer();
  const web::WebViewHooks& hooks = web::webViewHooks();
  engine::Node* table = hooks.tableScene ? hooks.tableScene() : nullptr;
  // A page on the table, or on the table screen over it (the report page),
  // gives the table's add-cash button back: opening it put the button aside.
  engine::Node* parent = getParent();
  const bool onTable = parent && (parent == first || parent->getParent() == first);
  if (first && first == table && onTable && hooks.createAddCashButton) hooks.createAddCashButton(first);
  GameHelper::logCrash("WebViewLayer", "Webview closeItem 3");
  backButton(nullptr);
}

void WebViewLayer::backButton(engine::Ref*) {
  GameHelper::logCrash("WebViewLayer", "Webview backButton 1");
  engine::experimental::ui::WebView* view = webView();
  if (!view) return;
  // The finish and fail callbacks are detached before the removal, so that a late report does not
  // reach a layer that is going away.
  view->setOnDidFinishLoading(nullptr);
  view->setOnDidFailLoading(nullptr);
  GameHelper::logCrash("WebViewLayer", "Webview backButton 2");
  stopAllActions();
  // Kept until this call returns: removal may drop the last reference.
  engine::RefPtr<WebViewLayer> keep(this);
  if (WebFace* app = WebFace::current()) {
    app->showWelcomePopupAfterWebview();
    app->removeMessageDialog();
  }
  removeFromParentAndCleanup(true);
  GameHelper::logCrash("WebViewLayer", "Webview backButton 3");
}

// Loads the last address the view asked to start. It bypasses setURLToWebView, so an address that
// already carries p_n does not get it twice. The view stays hidden until other code shows it.
void WebViewLayer::webviewReloadNeed() {
  if (engine::experimental::ui::WebView* view = webView()) {
    view->setVisible(false);
    view->loadURL(loadingUrl_);
  }
}

// Only a failure is ruled out here: a visible view whose page is still loading also gives true.
bool WebViewLayer::isVisibleAndLoadDone() const {
  engine::experimental::ui::WebView* view = webView();
  return view && view->isVisible() && !loadFailed_;
}
