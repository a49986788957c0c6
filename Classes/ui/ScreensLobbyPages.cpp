/*
 * Gives the lobby its web page maker and fills those screen-page hooks of the web views that are
 * still empty. An address opened through the hook goes to the lobby's own openWebView when the
 * lobby is the scene layer, and otherwise straight to openPage on whatever layer is there. The
 * hooks look the layer up on each call, so one install serves screens that come later.
 */
#include "ScreensLobbyPages.h"

#include <string>
#include <utility>

#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Node.h"

namespace screens_lobby {

namespace {

MainScene* lobby() { return dynamic_cast<MainScene*>(ScreenContext::sceneLayer()); }

// A page with its header over the parent, as every screen's own page is laid out.
engine::Node* openPage(engine::Node* parent, int z, int tag, const std::string& address, const std::string& title) {
  // A null parent ends here before a page is made, so callers may pass the scene layer unchecked.
  WebViewLayer* page = parent ? WebViewLayer::createWebView() : nullptr;
  if (!page) return nullptr;
  parent->addChild(page, z, tag);
  page->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  if (!title.empty()) page->setTitleToWebView(title);
  page->setURLToWebView(address, "0.0", "0.0");
  return page;
}

}  // namespace

void installLobbyPages() {
  MainScene::WebPages pages;
  pages.open = &openPage;
  pages.showing = [] { return web::getRunninWebView() != nullptr; };
  MainScene::setWebPages(std::move(pages));

  // Starting from the hooks already set keeps the ones filled elsewhere when the whole set is
  // written back.
  web::WebViewHooks hooks = web::webViewHooks();
  // The lobby opens its own page; the other screens (the login screen) a plain one on the screen.
  if (!hooks.openScreenWebView) hooks.openScreenWebView = [](const std::string& address, const std::string& title) {
    if (MainScene* screen = lobby()) {
      screen->openWebView(address, title);
      return;
    }
    WebFace* app = WebFace::current();
    // The message dialog goes only once a page has really opened; a failed open leaves it up.
    if (openPage(ScreenContext::sceneLayer(), 99999, -1, address, title) && app) app->removeMessageDialog();
  };
  if (!hooks.screenShowsWebView) hooks.screenShowsWebView = [] {
    MainScene* screen = lobby();
    // Without the lobby, a web view running anywhere counts as showing.
    return screen ? screen->isShowingWebView() : web::getRunninWebView() != nullptr;
  };
  if (!hooks.setWebPageOrientation) hooks.setWebPageOrientation = [](bool notLandscape) {
    if (MainScene* screen = lobby()) screen->setWebPageOrientation(notLandscape);
  };
  web::setWebViewHooks(std::move(hooks));
}

}  // namespace screens_lobby
