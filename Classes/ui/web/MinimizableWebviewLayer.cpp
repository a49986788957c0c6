/*
 * Web page layers built on WebViewLayer, one of which can be hidden and brought back with its page
 * intact. showMinimizeButton puts a picture in the header and registers its touch listener;
 * minimizeBtnPressed hides the layer and its web view and unregisters the touch listeners, and
 * setToNormalPosition reverses both. The minimise listener stays retained in between, until onExit
 * gives it up. The login variant restyles the header when it enters. The table scene and its
 * floating button are reached through webViewHooks.
 */
#include "MinimizableWebviewLayer.h"

#include "Classes/ui/common/ScreenContext.h"
#include "WebPageCallbacks.h"
#include "WebViewLook.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/WebView.h"
#include "velmo/GameHelper.h"

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

void setGlobalZ(engine::Node* parent, int tag, float z) {
  // A missing parent or child is skipped, so callers need not check which header parts exist.
  if (engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr) node->setGlobalZOrder(z);
}

}  // namespace

MinimizableWebviewLayer* MinimizableWebviewLayer::createWebView() {
  auto* layer = new MinimizableWebviewLayer();
  if (!layer->init()) {
    // A layer that failed to initialise has not been autoreleased yet, so it is deleted directly.
    // After success the autorelease pool holds it, and the caller must add or retain it to keep
    // it.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

MinimizableWebviewLayer::~MinimizableWebviewLayer() = default;

void MinimizableWebviewLayer::onEnter() {
  WebViewLayer::onEnter();
  engine::Node* bar = header();
  if (bar) bar->setGlobalZOrder(1);
  // Bar and background share global order 1; loaders, title and back button get 2 and so lie above
  // both.
  setGlobalZ(this, kBackgroundTag, 1);
  setGlobalZ(this, kCentralLoaderTag, 2);
  setGlobalZ(bar, kTitleTag, 2);
  setGlobalZ(bar, kBackButtonTag, 2);
  setGlobalZ(bar, kHeaderLoaderTag, 2);
}

void MinimizableWebviewLayer::showMinimizeButton() {
  engine::Node* bar = header();
  engine::Node* close = bar ? bar->getChildByTag(kCloseTag) : nullptr;
  engine::Sprite* picture = bar ? engine::Sprite::create("Minimizeicon.png") : nullptr;
  if (!picture) return;
  const float h = bar->getContentSize().height;
  const float closeWidth = close ? close->getContentSize().width : 0;
  // Measured from the right edge: with a layer 800 wide, a close button of 40 and a picture of 30,
  // x is 800 - 70 = 730. Without a close button its width counts as 0.
  picture->setPosition(layerSize_.width - (closeWidth + picture->getContentSize().width), h / 2);
  if (ScreenContext::isPortrait()) picture->setScale(1.4f);
  if (GameHelper::isNotchType() && safeTopInset() != 0) {
    // With a bar 100 high and a picture 30 high, this lowers y from 50 to 35.
    picture->setPositionY(h / 2 - picture->getContentSize().height / 2);
  }
  // The earlier picture goes first, so that the tag lookup in acceptTouchesOnMinimizeBtn finds the
  // new one.
  if (engine::Node* earlier = bar->getChildByTag(kMinimizeTag)) earlier->removeFromParentAndCleanup(true);
  bar->addChild(picture, 1000, kMinimizeTag);
  picture->setGlobalZOrder(2);
  acceptTouchesOnMinimizeBtn();
}

void MinimizableWebviewLayer::acceptTouchesOnMinimizeBtn() {
  engine::Node* bar = header();
  engine::Node* picture = bar ? bar->getChildByTag(kMinimizeTag) : nullptr;
  if (!picture) return;
  // A repeated call swaps the listener: the old one is unregistered and its retain given back
  // before the pointer is overwritten.
  if (minimizeTouchListener_) {
    dispatcher()->removeEventListener(minimizeTouchListener_);
    minimizeTouchListener_->release();
  }
  minimizeTouchListener_ = web::pictureTouchListener(picture, [this] { minimizeBtnPressed(nullptr); });
  // This retain keeps the listener alive while it is unregistered in the minimised state; onExit
  // or the next call here balances it.
  minimizeTouchListener_->retain();
  dispatcher()->addEventListenerWithSceneGraphPriority(minimizeTouchListener_, picture);
}

void MinimizableWebviewLayer::minimizeBtnPressed(engine::Ref*) {
  const web::WebViewHooks& hooks = web::webViewHooks();
  engine::Node* table = hooks.tableScene ? hooks.tableScene() : nullptr;
  // Without a table there is no floating button to restore the page from, so the layer stays as it
  // is.
  if (!table) return;
  if (hooks.floatingButtonMinimized) hooks.floatingButtonMinimized(table);
  setVisible(false);
  if (engine::experimental::ui::WebView* view = webView()) view->setVisible(false);
  // Unregistered but kept: the floating button brings them back.
  for (engine::EventListenerTouchOneByOne* listener : {popupTouchListener_, closeTouchListener_, minimizeTouchListener_}) {
    if (listener) dispatcher()->removeEventListener(listener);
  }
}

void MinimizableWebviewLayer::setToNormalPosition() {
  setVisible(true);
  if (engine::experimental::ui::WebView* view = webView()) view->setVisible(true);
  engine::Node* bar = header();
  if (popupTouchListener_) dispatcher()->addEventListenerWithSceneGraphPriority(popupTouchListener_, this);
  // The listener is tied to the close picture, so it is registered again only when both are still
  // there; the minimise pair below follows the same rule.
  if (engine::Node* close = bar ? bar->getChildByTag(kCloseTag) : nullptr; close && closeTouchListener_) {
    dispatcher()->addEventListenerWithSceneGraphPriority(closeTouchListener_, close);
  }
  if (engine::Node* picture = bar ? bar->getChildByTag(kMinimizeTag) : nullptr; picture && minimizeTouchListener_) {
    dispatcher()->addEventListenerWithSceneGraphPriority(minimizeTouchListener_, picture);
  }
}

void MinimizableWebviewLayer::closeItemPressed(engine::Ref*) {
  GameHelper::logCrash("MinimizableWebviewLayer", "closeItemPressed 1");
  const web::WebViewHooks& hooks = web::webViewHooks();
  // Without a table or a hook the notice is skipped and the page still closes.
  if (engine::Node* table = hooks.tableScene ? hooks.tableScene() : nullptr) {
    if (hooks.floatingButtonClosed) hooks.floatingButtonClosed(table);
  }
  GameHelper::logCrash("MinimizableWebviewLayer", "closeItemPressed 2");
  backButton(nullptr);
}

void MinimizableWebviewLayer::acceptTouchesOnPopUp() { WebViewLayer::acceptTouchesOnPopUp(); }

void MinimizableWebviewLayer::onExit() {
  if (minimizeTouchListener_) {
    dispatcher()->removeEventListener(minimizeTouchListener_);
    minimizeTouchListener_->release();
    // Cleared after the release, so that a later setToNormalPosition skips it instead of using a
    // released listener.
    minimizeTouchListener_ = nullptr;
  }
  WebViewLayer::onExit();
}

MinimizableWebviewLayer_login* MinimizableWebviewLayer_login::createWebView() {
  auto* layer = new MinimizableWebviewLayer_login();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

MinimizableWebviewLayer_login::~MinimizableWebviewLayer_login() = default;

void MinimizableWebviewLayer_login::onEnter() {
  WebViewLayer::onEnter();
  auto* bar = dynamic_cast<engine::LayerColor*>(header());
  if (!bar) return;
  const bool portrait = ScreenContext::isPortrait();
  bar->setColor(engine::Color3B(10, 61, 124));
  // A bar 100 high becomes 56 in portrait and 80 otherwise; close button and title are then set to
  // half of the new height.
  const float h = bar->getContentSize().height * (portrait ? 0.56f : 0.8f);
  bar->setContentSize(engine::Size(bar->getContentSize().width, h));
  bar->setGlobalZOrder(1);
  setGlobalZ(bar, kTitleTag, 2);
  setGlobalZ(bar, kBackButtonTag, 2);
  setGlobalZ(bar, kHeaderLoaderTag, 2);
  if (engine::Node* close = bar->getChildByTag(kCloseTag)) {
    close->setPositionY(h / 2);
    close->setScale(portrait ? 0.9f : 0.7f);
  }
  if (auto* title = dynamic_cast<engine::Label*>(bar->getChildByTag(kTitleTag))) {
    title->setString("Quandrelo Help Desk");
    title->setFontSize(portrait ? 40 : 30);
    title->setPositionY(h / 2);
  }
}
