#pragma once
// WebViewLayer: the in-app web page screen. A coloured header (title, back
// button, close picture, small loader), a dark background, a large spinning
// loader and the engine's web view (tag 2). Every navigation goes through
// the application's page callbacks (WebPageCallbacks.h) before it starts and
// after it finishes, so that the game's own addresses run instead of
// loading. The finished pages are kept in the application's list, which all
// layers share; the back button walks the web view's own history. While
// shown the layer swallows every touch below it; the Android back key only
// hides the system keys.
//
// Main thread only. The engine tree owns the layer; its two touch listeners
// are retained while it is in a scene and released when it leaves.

#include <cstdint>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Node;
namespace experimental {
namespace ui {
class WebView;
}
}  // namespace experimental
}  // namespace engine

class WebViewLayer : public engine::Layer {
 public:
  // Tags of the layers themselves and of their children.
  enum Tag {
    kWebViewTag = 2,
    kHeaderTag = 10101,
    kBackgroundTag = 10102,
    kTitleTag = 10105,
    kHeaderLoaderTag = 10106,
    kCloseTag = 10107,
    kCentralLoaderTag = 10108,
    kBackButtonTag = 1989,
    kPlainLayerTag = 9999999,
    kMinimizableLayerTag = 99999999,
    kLoginLayerTag = 999999999,
  };

  // Allocated, initialised and autoreleased (null when that fails).
  static WebViewLayer* create();
  // create(), tagged 9999999.
  static WebViewLayer* createWebView();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void setTitleToWebView(const std::string& title);
  // Lays the children out as a box of the size (embedded) or full screen below the header.
  void SetViewForProfileAndFunds(engine::Size size, bool embedded, bool showHeader);
  // Loads the address ("p_n" with the package name added); the game's own
  // addresses are never loaded, and the layer closes when the application
  // took them. The two further texts are not used.
  void setURLToWebView(const std::string& url, const std::string& = "", const std::string& = "");
  // Tears the layer down and removes it from its parent.
  void backButton(engine::Ref* sender = nullptr);
  virtual void closeItemPressed(engine::Ref* sender);
  virtual void showCloseButton();
  virtual void acceptTouchesOnPopUp();
  void acceptTouchesOnCloseBtn();
  void animateLoader(bool show);
  void updateBackBtnStatusAsPerIndicator(bool loading);
  void sendUserJourneyEvent(const std::string& event);
  void addButtonsOnHeader() { showCloseButton(); }
  // Hides the web view and loads the latest allowed address again.
  void webviewReloadNeed();
  bool isVisibleAndLoadDone() const;
  // The back button's action (its touch handler runs it on release).
  void backButtonPressed();

  // ---- what the page callbacks read and write ----
  std::int64_t getPageCount() const { return pageCount_; }
  void setPageCount(std::int64_t count) { pageCount_ = count; }
  const std::string& getHandledUrl() const { return handledUrl_; }
  void setHandledUrl(const std::string& url) { handledUrl_ = url; }
  bool isBackAllowed() const { return backAllowed_; }
  void setBackAllowed(bool allowed) { backAllowed_ = allowed; }
  const std::string& getFinishedUrl() const { return finishedUrl_; }
  engine::experimental::ui::WebView* webView() const;
  engine::Node* header() const;

 protected:
  WebViewLayer() = default;
  ~WebViewLayer() override;

  // The web view's three reports.
  bool onShouldStart(const std::string& url);
  void onDidFinish(const std::string& url);
  void onDidFail();
  void createWebviewLayer();
  float headerHeight() const;

  std::string finishedUrl_;
  bool loadFailed_ = false;
  bool goingBack_ = false;
  std::string loadingUrl_;
  engine::EventListenerTouchOneByOne* popupTouchListener_ = nullptr;
  engine::Size layerSize_;
  engine::EventListenerTouchOneByOne* closeTouchListener_ = nullptr;
  std::int64_t pageCount_ = 0;
  std::string handledUrl_;
  bool backAllowed_ = true;
};
