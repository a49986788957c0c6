// WebViewLayer: construction, children and layout (navigation and closing
// in WebViewLayer_Navigation.cpp).
#include "WebViewLayer.h"

#include <cstdlib>

#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "WebViewLook.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/WebView.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"

using engine::experimental::ui::WebView;

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A loader picture spinning a full turn each second.
void spin(engine::Node* node) { node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f))); }

}  // namespace

WebViewLayer* WebViewLayer::create() {
  auto* layer = new WebViewLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

WebViewLayer* WebViewLayer::createWebView() {
  WebViewLayer* layer = create();
  // The tag must be set before the layer enters a scene: onEnter builds the children, and
  // showCloseButton picks its picture by this tag.
  if (layer) layer->setTag(kPlainLayerTag);
  return layer;
}

WebViewLayer::~WebViewLayer() = default;

bool WebViewLayer::init() {
  if (!engine::Layer::init()) return false;
  // Measured once here; the whole layout, also a later SetViewForProfileAndFunds, works from this
  // stored size.
  layerSize_ = engine::Director::getInstance()->getVisibleSize();
  loadFailed_ = goingBack_ = false;
  backAllowed_ = true;
  handledUrl_.clear();
  // onExit takes this mark back.
  if (WebFace* app = WebFace::current()) app->setWebLayerAlive(true);
  return true;
}

engine::experimental::ui::WebView* WebViewLayer::webView() const {
  // Null until createWebviewLayer has run; onEnter and SetViewForProfileAndFunds use that to tell
  // whether the children still have to be built.
  return dynamic_cast<WebView*>(getChildByTag(kWebViewTag));
}

engine::Node* WebViewLayer::header() const { return getChildByTag(kHeaderTag); }

float WebViewLayer::headerHeight() const {
  const web::HeaderLook look = web::headerLook(ScreenContext::isPortrait(), GameHelper::isNotchType(), safeTopInset());
  return look.height;
}

// Builds the children on entering rather than in init, so that the caller can tag the layer first.
// They are kept when they exist already, as after an earlier SetViewForProfileAndFunds.
void WebViewLayer::onEnter() {
  engine::Layer::onEnter();
  setContentSize(layerSize_);
  if (!webView()) createWebviewLayer();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [](engine::KeyCode key, engine::Event* event) {
    // Stops every released key here, not just the back key, so that listeners further down do not
    // act on it while the page shows.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) GameHelper::hideSoftKeys();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Builds the header, background, loader and web view, in an order that matters: the header must be
// a child before showCloseButton runs, since that finds it by its tag. Without an application the
// default colours and a heading size of 30 are used.
void WebViewLayer::createWebviewLayer() {
  const float width = layerSize_.width;
  const float height = layerSize_.height;
  const bool portrait = ScreenContext::isPortrait();
  const bool notch = GameHelper::isNotchType();
  WebFace* app = WebFace::current();
  const appcore::WebViewHeaderInfo colours = app ? app->getWebviewHeaderInfo() : appcore::WebViewHeaderInfo{};
  const web::HeaderLook look = web::headerLook(portrait, notch, safeTopInset());
  const float h = look.height;

  auto* bar = engine::LayerColor::create(web::headerColour(colours), width, h);
  bar->setPosition(0, height - h);
  // The largest 32-bit order keeps the header above its siblings. SetViewForProfileAndFunds later
  // takes one less for the web view, so the header stays on top.
  addChild(bar, 2147483647, kHeaderTag);
  if (const Zuver_Ediriz::GameStuffStruct* stuff = app ? app->getGameStuff() : nullptr) {
    // Hidden rather than left out, because the title, close picture and controls are still
    // attached to it and looked up through it.
    if (stuff->show_update_popup || stuff->show_mission_popup) bar->setVisible(false);
  }
  const float titleSize = (app ? app->GET_FONT_SIZE_HEADING() : 30.0f) * look.titleFontScale;
  if (engine::Label* title = engine::Label::createWithTTF("Quandrelo", "helvetica-bold.ttf", titleSize)) {
    title->setTextColor(web::titleColour(colours));
    title->setPosition(width / 2, h / 2 - (look.lowerTitle ? title->getContentSize().height / 2 : 0));
    bar->addChild(title, 0, kTitleTag);
  }

  buildHeaderControls(bar, h);

  const engine::Color4B blue(10, 61, 124, 255);
  auto* background = engine::LayerGradient::create(blue, blue);
  background->setContentSize(engine::Size(width, height - h));
  background->setPosition(0, 0);
  addChild(background, 0, kBackgroundTag);

  if (engine::Sprite* central = engine::Sprite::create("activityindicator_new.png")) {
    central->setColor(engine::Color3B(128, 128, 128));
    central->setPosition(width / 2, (height - h) / 2);
    spin(central);
    addChild(central, 1, kCentralLoaderTag);
  }

  WebView* view = WebView::create();
  view->setPosition(width / 2, (height - h) / 2);
  // Slightly taller than the space below the header, so no gap shows at the edges. With a height
  // of 1000 and a header of 100 the view is 904 tall around y = 450: it runs from -2 to 902, while
  // the header starts at 900.
  view->setContentSize(engine::Size(width, height - 0.96f * h));
  view->setScalesPageToFit(true);
  view->setBounces(false);
  showCloseButton();
  view->setOnShouldStartLoading([this](WebView*, const std::string& url) { return onShouldStart(url); });
  view->setOnDidFinishLoading([this](WebView*, const std::string& url) { onDidFinish(url); });
  view->setOnDidFailLoading([this](WebView*, const std::string&) { onDidFail(); });
  addChild(view, 1, kWebViewTag);
  // Starts hidden, which leaves the loader in sight. The one exception is a minimizable layer that
  // is itself hidden: its view keeps its visible state.
  if (!(getTag() == kMinimizableLayerTag && !isVisible())) view->setVisible(false);
  acceptTouchesOnPopUp();
}

// The back button (hidden) and the small loader (hidden) of the header.
void WebViewLayer::buildHeaderControls(engine::Node* bar, float h) {
  const bool portrait = ScreenContext::isPortrait();
  const bool notch = GameHelper::isNotchType();
  auto* back = engine::ui::Button::create("back_button.png", "back_button.png", "back_button.png");
  back->setScale(portrait ? 1.7f : 1.2f);
  const engine::Size backSize = back->getContentSize();
  // On an upright notched screen the button moves down by half its height and further in from the
  // left.
  back->setPosition(portrait && notch ? engine::Vec2(1.2f * backSize.width, h / 2 - backSize.height / 2)
                                      : engine::Vec2(backSize.width, h / 2));
  back->setVisible(false);
  back->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) backButtonPressed();
  });
  bar->addChild(back, 0, kBackButtonTag);

  if (engine::Sprite* loader = engine::Sprite::create("activityindicator_new.png")) {
    loader->setFlippedX(true);
    const float loaderHeight = loader->getContentSize().height;
    // In landscape the picture is fitted to the header with 20 units to spare: a header of 100 and
    // a picture 160 tall give 80 / 160 = 0.5. A height of 0 is replaced by 1 to avoid dividing by
    // it. In portrait the scale follows the layer's own, so 1 gives about 0.83.
    loader->setScale(portrait ? getScale() / 1.2f : (h - 20) / (loaderHeight > 0 ? loaderHeight : 1));
    loader->setPosition(loader->getContentSize().width / 2 + 20, h / 2);
    loader->setVisible(false);
    // The tag doubles as the drawing order, which puts the loader above the close picture (1000)
    // in the header.
    bar->addChild(loader, kHeaderLoaderTag, kHeaderLoaderTag);
  }
}

// Can be called again at any time, as addButtonsOnHeader does: the new picture replaces the
// earlier one and gets a fresh touch listener. Without a header or a picture nothing changes.
void WebViewLayer::showCloseButton() {
  engine::Node* bar = header();
  if (!bar) return;
  const bool minimizable = getTag() == kMinimizableLayerTag;
  engine::Sprite* close = engine::Sprite::create(minimizable ? "CloseBtn.png" : "cancel.png");
  if (!close) return;
  const float width = layerSize_.width;
  const float h = bar->getContentSize().height;
  const bool portrait = ScreenContext::isPortrait();
  const engine::Size size = close->getContentSize();
  // The landscape place; portrait overrides it below with a larger picture, set lower on a notched
  // screen.
  close->setPosition(width - 0.65f * size.width, h / 2);
  if (portrait) {
    close->setScale(1.4f);
    close->setPosition(GameHelper::isNotchType() ? engine::Vec2(width - size.width, h / 2 - size.height / 2)
                                                 : engine::Vec2(width - 1.2f * size.width, h / 2));
  }
  // Removed before the new one is added, so that kCloseTag names a single child and lookups by tag
  // find the current picture.
  if (engine::Node* earlier = bar->getChildByTag(kCloseTag)) earlier->removeFromParentAndCleanup(true);
  bar->addChild(close, 1000, kCloseTag);
  // A global order above 0 draws the picture after the nodes at the default order, wherever they
  // stand in the tree.
  if (getTag() == kLoginLayerTag || minimizable) close->setGlobalZOrder(2);
  acceptTouchesOnCloseBtn();
}

void WebViewLayer::acceptTouchesOnCloseBtn() {
  engine::Node* bar = header();
  engine::Node* close = bar ? bar->getChildByTag(kCloseTag) : nullptr;
  if (!close) return;
  // Drops the listener of the earlier picture first, giving back the reference taken by retain()
  // below.
  if (closeTouchListener_) {
    dispatcher()->removeEventListener(closeTouchListener_);
    closeTouchListener_->release();
  }
  // The picture is looked up again at the time of the touch instead of being captured, so a
  // replaced or removed one is never used. A hidden picture does not close the layer.
  closeTouchListener_ = web::pictureTouchListener(close, [this] {
    engine::Node* headerNow = header();
    engine::Node* picture = headerNow ? headerNow->getChildByTag(kCloseTag) : nullptr;
    if (picture && picture->isVisible()) closeItemPressed(nullptr);
  });
  // The field holds its own reference, so the pointer stays valid until it is replaced here or
  // released in onExit.
  closeTouchListener_->retain();
  dispatcher()->addEventListenerWithSceneGraphPriority(closeTouchListener_, close);
}

// Makes the layer modal. Returning true from onTouchBegan claims the touch, and swallowing keeps
// it from whatever lies below. The listener follows the scene graph, so the layer's children,
// drawn in front, get their touches first.
void WebViewLayer::acceptTouchesOnPopUp() {
  if (popupTouchListener_) {
    dispatcher()->removeEventListener(popupTouchListener_);
    popupTouchListener_->release();
  }
  popupTouchListener_ = engine::EventListenerTouchOneByOne::create();
  popupTouchListener_->setSwallowTouches(true);
  popupTouchListener_->onTouchBegan = [](engine::Touch*, engine::Event* event) {
    event->stopPropagation();
    return true;
  };
  popupTouchListener_->retain();
  dispatcher()->addEventListenerWithSceneGraphPriority(popupTouchListener_, this);
}

void WebViewLayer::setTitleToWebView(const std::string& title) {
  engine::Node* bar = header();
  auto* label = bar ? dynamic_cast<engine::Label*>(bar->getChildByTag(kTitleTag)) : nullptr;
  if (!label) return;
  if (ScreenContext::isPortrait()) {
    // A size of 0 or less means that the label keeps its present font size.
    if (const float size = web::portraitTitleFontSize(title.size(), GameHelper::isNotchType()); size > 0) {
      label->setFontSize(size);
    }
  }
  label->setString(title);
  // size() counts bytes, not letters: a title in a multi-byte script reaches 21 with fewer
  // letters.
  if (title.size() >= 21) label->setScale(0.8f);
}

// Lays out existing children, building them first when there is no web view yet, so it may be
// called before the layer enters a scene. Both layouts place the background, web view and large
// loader together; they differ in the anchor, the middle for a box and the bottom edge for full
// screen.
void WebViewLayer::SetViewForProfileAndFunds(engine::Size size, bool embedded, bool showHeader) {
  if (!webView()) {
    // Leftovers go first: createWebviewLayer adds a new background and header, and two children
    // with one tag would make lookups ambiguous.
    removeChildByTag(kBackgroundTag, true);
    removeChildByTag(kHeaderTag, true);
    createWebviewLayer();
  }
  engine::Node* background = getChildByTag(kBackgroundTag);
  engine::Node* bar = header();
  WebView* view = webView();
  if (!background || !bar || !view) return;
  bar->setVisible(showHeader);
  // Directly below the header, above the background and the large loader.
  view->setLocalZOrder(bar->getLocalZOrder() - 1);
  engine::Node* central = getChildByTag(kCentralLoaderTag);
  // Colour layers ignore their anchor by default; without this call the anchors set below would
  // not affect the background's position.
  background->setIgnoreAnchorPointForPosition(false);
  if (embedded) {
    view->setContentSize(size);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    // The box is in the layer's coordinates, after anchoring. For a size of 800 x 600 it starts at
    // (0, 0), so the middle, and with it the view and large loader, is at (400, 300).
    const engine::Rect box = background->getBoundingBox();
    const engine::Vec2 middle(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    view->setPosition(middle);
    if (engine::Node* loader = bar->getChildByTag(kHeaderLoaderTag)) loader->setPosition(middle);
    if (central) central->setPosition(view->getPosition());
    return;
  }
  // A layer 1000 tall with a header of 100 leaves 900. View and background stand on the bottom
  // edge and grow upwards, and the large loader goes to y = 0 + 900 / 2 = 450.
  const engine::Size full(layerSize_.width, layerSize_.height - bar->getContentSize().height);
  view->setContentSize(full);
  background->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  background->setContentSize(full);
  background->setPosition(layerSize_.width / 2, 0);
  view->setPosition(layerSize_.width / 2, 0);
  view->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  if (central) central->setPosition(view->getPosition().x, view->getPosition().y + full.height / 2);
}

// Clears the application's page state, including the alive mark set in init, and then gives up
// both touch listeners.
void WebViewLayer::onExit() {
  if (WebFace* app = WebFace::current()) {
    app->clearPendingWebViewData();
    app->setWebPageOpen(false);
    app->setWebLayerAlive(false);
  }
  // Walks the addresses of the two fields, not copies, so that each can be set to null. A later
  // acceptTouchesOnPopUp or acceptTouchesOnCloseBtn then does not release the same listener twice.
  for (engine::EventListenerTouchOneByOne** listener : {&popupTouchListener_, &closeTouchListener_}) {
    if (!*listener) continue;
    dispatcher()->removeEventListener(*listener);
    (*listener)->release();
    *listener = nullptr;
  }
  engine::Layer::onExit();
}
