/*
 * Runs a button whose tap has two meanings, chosen by whether a node tagged kPageTag sits beside
 * it under the same parent. Touches drive it: the start clears dragging_, each move may shift the
 * button and set the flag, and the end goes to buttonPressed, which either drops the button or
 * taps it. A tap ends with the button hidden; setWebviewMinimized and setWebviewClosed can show it
 * again. home_ is the resting place and current_ the place to reappear at, so setOriginalPosition
 * has to run before those two are of use.
 */
#include "FloatingButton.h"

#include "Classes/app/SocialFace.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "xmpp/records/AddFundDataStruct.h"

namespace {

// One set of hooks serves all buttons. It is built on first use, so setHooks works however early
// it is called.
FloatingButton::Hooks& hooksHeld() {
  static FloatingButton::Hooks hooks;
  return hooks;
}

void journey(const std::string& event) {
  if (SocialFace* app = SocialFace::current()) app->sendUserJourneyEvent(event);
}

// A move of more than 5 units in any direction makes the press a drag.
bool beyondTapSlop(const engine::Vec2& delta) { return delta.x > 5 || delta.y > 5 || delta.y < -5 || delta.x < -5; }

}  // namespace

void FloatingButton::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }
const FloatingButton::Hooks& FloatingButton::hooks() { return hooksHeld(); }

// If init fails, the delete runs the destructor, which also unhooks a listener that init had
// already registered. The result is autoreleased: a caller that neither adds it to a parent nor
// retains it loses it.
FloatingButton* FloatingButton::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType type) {
  auto* button = new (std::nothrow) FloatingButton();
  if (!button) return nullptr;
  if (!button->init(normal, pressed, disabled, type)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

// Gives back the reference taken by retain in init. The listener's lambdas capture this, so it
// must leave the dispatcher before the button is gone.
FloatingButton::~FloatingButton() {
  if (listener_) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
  }
}

bool FloatingButton::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  dragging_ = false;
  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // Returning false leaves the touch unclaimed, so it is not swallowed and can reach what lies
    // beneath. A hidden button refuses touches the same way below.
    if (!isEnabled()) return false;
    dragging_ = false;
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getBoundingBox().size;
    return isVisible() && local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
  };
  listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getBoundingBox().size;
    const bool inside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    // The button follows the finger only while the page exists and is hidden. In other states
    // dragging_ stays false, so the release counts as a tap.
    if (!pageMinimised()) return;
    setPosition(getPosition() + touch->getDelta());
    // The finger is tested against the button's place before this shift. A delta of (6, 0) sets
    // the flag, while (5, -5) does not. Once set it stays set until the next touch begins.
    if (inside && beyondTapSlop(touch->getDelta())) dragging_ = true;
  };
  listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { buttonPressed(touch->getLocation()); };
  listener_->retain();
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  if (!engine::ui::Button::init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return true;
}

// Sets both places, so a page minimised before any drag shows the icon at home. The node itself
// does not move here.
void FloatingButton::setOriginalPosition(const engine::Vec2& point) {
  home_ = point;
  current_ = point;
}

void FloatingButton::moveToOriginalPosition() {
  setPosition(home_);
  current_ = home_;
}

// The page is looked up among the button's siblings on each call and never stored, so no pointer
// to a removed page is kept.
engine::Node* FloatingButton::page() const { return getParent() ? getParent()->getChildByTag(kPageTag) : nullptr; }

bool FloatingButton::pageMinimised() const {
  engine::Node* held = page();
  return held && !held->isVisible();
}

void FloatingButton::buttonPressed(const engine::Vec2& point) {
  if (dragging_) {
    // The point is in screen coordinates but setPosition works in the parent's space, hence the
    // conversion. Without a parent the point is used as it is.
    setPosition(getParent() ? getParent()->convertToNodeSpace(point) : point);
    checkPositionAndUpdate();
    return;
  }
  tap();
}

void FloatingButton::tap() {
  // Any page found, hidden or not, is restored rather than opened a second time.
  if (engine::Node* held = page()) {
    journey("Expand_Add_Cash_Popup");
    if (hooks().restorePage) hooks().restorePage(held);
  } else if (SocialFace* app = SocialFace::current()) {
    journey("Add_Cash_Icon_Game_Table");
    const Zuver_Ediriz::AddFundDataStruct* funds = app->getAddFundsRelatedInfo();
    if (funds && funds->add_funds_status == "active") {
      // Only a page on its way may be minimised: a flag left set without one
      // would keep the table's report button from ever opening its page.
      app->setWebviewMinimizable(true);
      const std::map<std::string, std::string>& pages = app->getGameUrlMap();
      auto address = pages.find("addFunds");
      auto title = pages.find("addFundsHeader");
      if (hooks().openPage) {
        // Address and title are looked up separately, and a missing entry is passed on as an empty
        // string.
        hooks().openPage(address == pages.end() ? "" : address->second, title == pages.end() ? "" : title->second);
      }
    } else if (funds && funds->add_funds_status == "inactive") {
      if (AppScreens* screens = app->getScreens()) screens->createAndShowPopUpDialog("Quandrelo", funds->add_funds_message, 3211);
    }
  }
  setVisible(false);
}

// Each check pushes the button back by the amount it overhangs one edge: with the origin at 0 and
// a left edge at -12, x grows by 12. The box is read again after each step because the step before
// may have moved it. The final position goes into current_, which is where the next minimise puts
// the icon.
void FloatingButton::checkPositionAndUpdate() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size visible = director->getVisibleSize();
  engine::Rect box = getBoundingBox();
  if (box.getMinX() < origin.x) setPositionX(getPositionX() + (origin.x - box.getMinX()));
  box = getBoundingBox();
  if (box.getMinY() < origin.y) setPositionY(getPositionY() + (origin.y - box.getMinY()));
  box = getBoundingBox();
  if (box.getMaxY() > origin.y + visible.height) setPositionY(getPositionY() - (box.getMaxY() - origin.y - visible.height));
  box = getBoundingBox();
  if (box.getMaxX() > origin.x + visible.width) setPositionX(getPositionX() - (box.getMaxX() - origin.x - visible.width));
  current_ = getPosition();
}

// The argument is not read: each call means minimised. The place comes from current_, the last
// drop or, without one, home.
void FloatingButton::setWebviewMinimized(bool) {
  journey("Min_Add_Cash_Popup");
  setPosition(current_);
  setVisible(true);
  loadTextures("CashMinimizedBtn.png", "CashMinimizedBtn.png", "", TextureResType::LOCAL);
  setLocalZOrder(kMinimizedZOrder);
}

void FloatingButton::setWebviewClosed() {
  journey("Cross_Add_Cash_Popup");
  moveToOriginalPosition();
  loadTextures("AddCashBtn.png", "AddCashBtn.png", "", TextureResType::LOCAL);
  setLocalZOrder(kTag);
  SocialFace* app = SocialFace::current();
  // Place, look and z-order are reset in any scene, but visibility is decided only on the table
  // scene.
  if (!app || app->getSceneLayerKind() != appcore::SceneLayerKind::kTableScene) return;
  // An empty hook counts as nothing covering the button. Without a game play layer the visibility
  // is left as it was.
  if (hooks().tableHidesButton && hooks().tableHidesButton()) {
    setVisible(false);
  } else if (app->getGamePlayLayer()) {
    setVisible(true);
  }
}
