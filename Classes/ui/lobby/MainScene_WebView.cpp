// MainScene: the page opened over the lobby (the footer's pages, the web
// opener's lobby route and the notices' links).
#include <utility>

#include "Classes/app/LobbyFace.h"
#include "MainScene.h"

namespace {

MainScene::WebPages& pages() {
  static MainScene::WebPages held;
  return held;
}

}  // namespace

void MainScene::setWebPages(WebPages made) { pages() = std::move(made); }

void MainScene::openWebView(const std::string& address, const std::string& title) {
  if (LobbyFace* app = LobbyFace::current()) app->removeMessageDialog();
  if (pages().open) pages().open(this, kWebViewTag, kWebViewTag, address, title);
}

bool MainScene::isShowingWebView() const { return pages().showing && pages().showing(); }
