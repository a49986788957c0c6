/*
 * Assembles a modal waiting box wholly inside its constructor: sizes are measured first, then the
 * node tree is built, Cancel is added if asked for, and the finished layer is hung on the scene's
 * layer. The input listeners wait for onEnter, so a dialog that found no layer to join takes no
 * touches or keys. Later changes reach the box through its tags and do nothing when the backdrop
 * is not there. The login state, read afresh from the application, decides whether Cancel is
 * offered. Cancel and the timed dismissal both hand over to the application instead of closing the
 * dialog here.
 */
#include "LoadingDialog.h"

#include "Classes/app/CommonFace.h"
#include "DialogLayout.h"
#include "DimBackdrop.h"
#include "PopUpDialog.h"
#include "ScreenContext.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "velmo/Log.h"

namespace {

constexpr const char* kBoxPicture = "9loading.png";
constexpr int kReportPageTag = 9999999;  // the table screen's report-a-problem page
constexpr const char* kSpinnerPicture = "activityindicator.png";
constexpr const char* kCancelFont = "helvetica-bold.ttf";
constexpr const char* kDismissKey = "LoadingDialog::schedulerCallBack";
const engine::Color4B kBackdropColour(5, 33, 5, 180);
const engine::Color4B kTextColour(52, 25, 0, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Without an application object the session counts as not logged in, so Cancel is offered.
bool loggedIn() {
  const CommonFace* app = CommonFace::current();
  return app && app->isLoggedIn();
}

// A frame in the sprite cache wins over the loose picture file. If neither gives a sprite, an
// empty one stands in, because build uses the result without a null check.
engine::Scale9Sprite* boxSprite() {
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBoxPicture)) {
    return engine::Scale9Sprite::createWithSpriteFrameName(kBoxPicture);
  }
  engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(kBoxPicture);
  return sprite ? sprite : engine::Scale9Sprite::create();
}

}  // namespace

LoadingDialog::LoadingDialog() : LoadingDialog("", false) {}

// The order matters: build and showCancelButton place their nodes from boxSide_ and fontSize_,
// showCancelButton needs the box that build makes, and attach comes last so that the scene
// receives a complete tree.
LoadingDialog::LoadingDialog(const std::string& text, bool showCancel) : message_(text) {
  Layer::init();
  visibleSize_ = ScreenContext::visibleSize();
  fontSize_ = ScreenContext::small();
  boxSide_ = DialogLayout::loadingBoxSide(visibleSize_, ScreenContext::isPortrait(visibleSize_));
  build();
  if (showCancel) showCancelButton();
  attach();
}

LoadingDialog::LoadingDialog(const std::string& text, bool /*flag*/, const std::function<void()>& /*callback*/)
    : LoadingDialog(text, true) {}

// The report page is a web page the player reads and fills in while a
// request runs: the box then stands just below it (one under the page's
// global z-order) rather than covering it.
void LoadingDialog::attach() {
  engine::Node* layer = ScreenContext::sceneLayer();
  if (!layer) return;
  int z = kDialogZOrder;
  const CommonFace* app = CommonFace::current();
  engine::Node* table = app ? app->getGamePlayLayer() : nullptr;
  // The page counts only while the table sits directly on the layer the dialog joins; otherwise
  // the normal z-order stands.
  engine::Node* page = table && table->getParent() == layer ? table->getChildByTag(kReportPageTag) : nullptr;
  if (page) z = static_cast<int>(page->getGlobalZOrder() - 1);
  layer->addChild(this, z);
}

void LoadingDialog::build() {
  DimBackdrop* backdrop = DimBackdrop::create(kBackdropColour);
  engine::Scale9Sprite* boxNode = boxSprite();
  boxNode->setPreferredSize(engine::Size(boxSide_, boxSide_));
  boxNode->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  backdrop->addChild(boxNode, 0, kBoxTag);
  addChild(backdrop, 0, kBackdropTag);
  setTag(kBuildingTag);

  // The spinner is optional: without its picture the box still appears with its text.
  if (engine::Sprite* spinner = engine::Sprite::create(kSpinnerPicture)) {
    spinner->setFlippedX(true);
    spinner->setScale(0.7f);
    // One cycle is a 0.2 second pause and a full turn in 1 second, repeated for as long as the
    // spinner runs.
    spinner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.2f), engine::RotateBy::create(1.0f, 360.0f))));
    // The bounding box already includes the 0.7 scale, so the scale must be set first. A picture
    // 100 high counts as 70: its centre lands 42 above the box centre and its lower edge 7 above
    // it, clear of the text that hangs down from the centre.
    spinner->setPosition(boxSide_ / 2, boxSide_ / 2 + 0.6f * spinner->getBoundingBox().size.height);
    boxNode->addChild(spinner, 100, kSpinnerTag);
  }
  // Must follow the addChild calls above, since setText finds the box through the tags and gives
  // up without it.
  setText(message_);
}

engine::Node* LoadingDialog::box() const {
  engine::Node* backdrop = getChildByTag(kBackdropTag);
  return backdrop ? backdrop->getChildByTag(kBoxTag) : nullptr;
}

// The label is made on first use, anchored at its top centre on the box centre.
void LoadingDialog::setText(const std::string& text) {
  engine::Node* boxNode = box();
  if (!boxNode) return;
  message_ = text;
  if (messageLabel_) {
    messageLabel_->setString(text);
    return;
  }
  // The width wraps the text at nine tenths of the box, 270 for a side of 300; the height of 0
  // lets the label grow with its lines.
  messageLabel_ = engine::Label::createWithSystemFont(text, fontName_, fontSize_, engine::Size(0.9f * boxSide_, 0),
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  // messageLabel_ stays null here, so the next setText tries again to make the label.
  if (!messageLabel_) return;
  messageLabel_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  messageLabel_->setTextColor(kTextColour);
  messageLabel_->setPosition(boxSide_ / 2, boxSide_ / 2);
  boxNode->addChild(messageLabel_);
}

void LoadingDialog::setMessage(const std::string& text) {
  engine::Node* boxNode = box();
  if (!boxNode) return;
  setText(text);
  engine::Node* menu = boxNode->getChildByTag(kCancelMenuTag);
  // The session may log in or out between two messages, so the button is judged again each time.
  // It is hidden, not removed, so that a later message can show the same menu again.
  if (loggedIn()) {
    if (menu) menu->setVisible(false);
  } else if (menu) {
    menu->setVisible(true);
  } else {
    showCancelButton();
  }
}

void LoadingDialog::setMessageForOtp(const std::string& text) { setText(text); }

void LoadingDialog::showCancelButton() {
  engine::Node* boxNode = box();
  if (!boxNode || loggedIn()) return;
  engine::Label* label = engine::Label::createWithSystemFont("Cancel", kCancelFont, fontSize_);
  if (!label) return;
  label->setTextColor(kTextColour);
  engine::MenuItemLabel* item =
      engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { cancelPressed(sender); });
  const engine::Size size = item->getContentSize();
  // The item is placed by its centre. In a box of side 300, a label 90 by 30 gets its centre at
  // (240, 20), which leaves 15 free on the right and 5 below.
  item->setPosition(boxSide_ - size.width / 1.5f, size.height / 1.5f);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(0, 0);
  menu->setEnabled(true);
  // The tag value serves as z-order too: 1000 puts the menu over the spinner's 100.
  boxNode->addChild(menu, kCancelMenuTag, kCancelMenuTag);
}

// The logout replaces the screen, and the dialog with it.
void LoadingDialog::cancelPressed(engine::Ref*) {
  if (CommonFace* app = CommonFace::current()) app->doVelmoLogOut();
}

// The removal from the parent comes last because it may end the dialog's life; no member may be
// used after it.
void LoadingDialog::removeDialog() {
  if (!getChildByTag(kBackdropTag)) return;
  dispatcher()->removeEventListenersForTarget(this, true);
  touchListener_ = nullptr;
  removeFromParentAndCleanup(true);
}

// The timer would repeat at this interval; schedulerCallBack stops it by the same key on its first
// run.
void LoadingDialog::dismissLoadingIn(int seconds) {
  schedule([this](float elapsed) { schedulerCallBack(elapsed); }, static_cast<float>(seconds), kDismissKey);
}

void LoadingDialog::schedulerCallBack(float) {
  // The timer is stopped before the application is called, because removeMessageDialog may destroy
  // this dialog.
  unschedule(kDismissKey);
  if (CommonFace* app = CommonFace::current()) app->removeMessageDialog();
}

// ---- Touches and keys ----

void LoadingDialog::onEnter() {
  Layer::onEnter();
  acceptTouchesOnPopUp();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void LoadingDialog::acceptTouchesOnPopUp() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (engine::Rect(engine::Vec2::ZERO, getContentSize()).containsPoint(point)) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "LoadingDialog", "sprite began... x = %f, y = %f",
                                          static_cast<double>(point.x), static_cast<double>(point.y));
    }
    // The touch is claimed wherever it lands; the rectangle test above decides only whether a log
    // line is written.
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  touchListener_ = listener;
}

// The loading dialog never closes on a key; the key goes no further. Over
// the lobby's in-app web page it brings up the lobby's exit question.
void LoadingDialog::onKeyReleased(engine::KeyCode, engine::Event* event) {
  if (event) event->stopPropagation();
  // The hook may be unset, so it is tested before the call.
  if (PopUpDialog::hooks().lobbyWebPageBackKey) PopUpDialog::hooks().lobbyWebPageBackKey();
}
