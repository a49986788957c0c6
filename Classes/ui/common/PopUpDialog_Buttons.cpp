// PopUpDialog: the button row, the cross, touches, the back key, closing and
// the timed closing.
#include "PopUpDialog.h"

#include <vector>

#include "Classes/app/CommonFace.h"
#include "Classes/app/GameSoundManager.h"
#include "ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "DialogLinks.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"

namespace {

// The two button pictures are looked up as sprite-sheet frames first and loaded as files when the
// sheet has no such frame; the band and the cross are loaded straight from files.
constexpr const char* kGreenPicture = "green_popup_btn.png";
constexpr const char* kYellowPicture = "yellow_popup_btn.png";
constexpr const char* kBandPicture = "transparentbg_new.png";
constexpr const char* kCrossPicture = "cancel.png";
constexpr const char* kPortraitCrossFrame = "cross.png";
constexpr const char* kButtonFont = "roboto_bold.ttf";
constexpr const char* kTimedCloseKey = "PopUpDialog::schedulerCallBack";
// Stacking inside the panel, from back to front: cross row 50, band 51, button row 100, single
// button 101. The band has to stay below 100, or it would be drawn over the buttons it backs.
constexpr int kBandZOrder = 51;
constexpr int kButtonRowZOrder = 100;
constexpr int kCrossRowZOrder = 50;
constexpr int kSingleButtonZOrder = 101;

// The numbers handed to a PopupCallback: 2 for the positive button, 1 for the negative one, 0 for
// a dialog closed without a choice. Callbacks receive them as plain numbers, so a change here
// needs the same change on the receiving side.
constexpr int kPositive = 2;
constexpr int kNegative = 1;
constexpr int kClosed = 0;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The user-journey events a cross press reports for the insufficient-funds messages.
void reportCrossPress(const std::string& message) {
  CommonFace* app = CommonFace::current();
  // With no current application object nothing is reported; the cross press goes on and still
  // closes the dialog.
  if (!app) return;
  // This test needs the whole message to be equal, while the next one accepts its phrase anywhere
  // in the text. Neither text contains the other, so the exact message sends one event and not
  // two. Rewording either message stops its event.
  if (message == "You don't have enough Money to play this table!") {
    app->sendUserJourneyEvent("Pool_Table_Insufficient_Funds_Cancel");
  }
  if (message.find("Deposit to unlock levels faster") != std::string::npos) {
    app->sendUserJourneyEvent("Point_Table_Insufficient_Funds_Cancel");
  }
}

}  // namespace

// ---- The button row ----

engine::Scale9Sprite* PopUpDialog::getSpriteWithText(const std::string& text, const std::string& picture,
                                                     const engine::Color3B& color) const {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // The shared sheet is asked first; when it has no frame of that name, the same name is used as a
  // file name.
  engine::Scale9Sprite* face = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
                                   ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
                                   : engine::Scale9Sprite::create(picture);
  if (!face) return nullptr;
  engine::Label* label =
      engine::Label::createWithTTF(text, kButtonFont, portrait ? ScreenContext::larger() : ScreenContext::regular());
  // The face is sized from the measured label, so the label must exist before setPreferredSize. A
  // label that cannot be created counts as size zero, and the button is then built without text.
  const engine::Size labelSize = label ? label->getContentSize() : engine::Size::ZERO;
  face->setPreferredSize(DialogLayout::buttonFaceSize(labelSize, portrait));
  if (label) {
    label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
    // Half the content size is read after setPreferredSize, so the text is centred on the final
    // face and not on the raw picture.
    label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(label);
  }
  return face;
}

// Prepares the dialog for a two-button row. Returns the panel when the row still has to be built,
// and null when there is nothing to build: either the dialog has no panel or backdrop, or a row
// already exists and was only made visible again. In that last case the new callback is already in
// place, because the handlers read callback_ when pressed.
engine::Node* PopUpDialog::takeRowCallback(const PopupCallback& callback) {
  engine::Node* panelNode = panel();
  if (!backdrop() || !panelNode) return nullptr;
  callback_ = callback;
  // closeWithoutChoice prefers the cancel and ok callbacks over callback_. Left set from an
  // earlier single button, they would run in place of the new callback on the back key.
  okCallback_ = nullptr;
  cancelCallback_ = nullptr;
  if (engine::Node* row = panelNode->getChildByTag(kButtonRowTag)) {
    row->setVisible(true);
    return nullptr;
  }
  return panelNode;
}

void PopUpDialog::showPositiveNegativeButtons(const PopupCallback& callback) {
  engine::Node* panelNode = takeRowCallback(callback);
  if (!panelNode) return;
  auto makeItem = [this](const std::string& text, const char* picture, const engine::Color3B& color,
                         int tag) -> engine::MenuItem* {
    // The normal and the pressed state need a node each, since a node can have only one parent;
    // hence the same face is built twice.
    engine::Scale9Sprite* normal = getSpriteWithText(text, picture, color);
    engine::Scale9Sprite* pressed = getSpriteWithText(text, picture, color);
    if (!normal) return nullptr;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { positiveNegativePressed(sender); });
    // positiveNegativePressed tells the two buttons apart by this tag alone.
    item->setTag(tag);
    return item;
  };
  // An empty text means that this button is not wanted, so a dialog may show one button or two. A
  // null item is dropped in the loop below.
  engine::MenuItem* green =
      positiveText_.empty() ? nullptr : makeItem(positiveText_, kGreenPicture, engine::Color3B::WHITE, kPositiveButtonTag);
  engine::MenuItem* yellow = negativeText_.empty()
                                 ? nullptr
                                 : makeItem(negativeText_, kYellowPicture, engine::Color3B::BLACK, kNegativeButtonTag);
  std::vector<engine::MenuItem*> items;
  for (engine::MenuItem* item : positiveFirst_ ? std::vector<engine::MenuItem*>{green, yellow}
                                               : std::vector<engine::MenuItem*>{yellow, green}) {
    if (item) items.push_back(item);
  }
  // Nothing is added to the panel here, so no row tag exists and a later call can still build the
  // row. callback_ stays set and is told 0 when the dialog closes by the back key.
  if (items.empty()) return;

  float totalWidth = 0;
  for (engine::MenuItem* item : items) totalWidth += item->getContentSize().width;
  // The first button's height stands for the whole row and scales the band and the row position
  // below.
  buttonBandHeight_ = items.front()->getContentSize().height;
  if (engine::Scale9Sprite* band = engine::Scale9Sprite::create(kBandPicture)) {
    // With a button height of 40 the band is 100 high and placed at y 38, while the row sits at y
    // 36, so both move together when the button face changes size.
    band->setPreferredSize(engine::Size(panelWidth_, 2.5f * buttonBandHeight_));
    band->setPosition(panelWidth_ / 2, 0.95f * buttonBandHeight_);
    panelNode->addChild(band, kBandZOrder);
  }
  engine::Menu* row = engine::Menu::createWithArray(items);
  // The gap depends on the panel width, the summed button widths and the number of buttons, which
  // is why the widths are added up first.
  row->alignItemsHorizontallyWithPadding(DialogLayout::buttonRowGap(panelWidth_, totalWidth, static_cast<int>(items.size())));
  row->setPosition(panelWidth_ / 2, 0.9f * buttonBandHeight_);
  // The tag is what takeRowCallback searches for, and it keeps a second row from being added.
  panelNode->addChild(row, kButtonRowZOrder, kButtonRowTag);
}

// ---- The cross ----

void PopUpDialog::showCrossButton() {
  engine::Node* panelNode = panel();
  // One cross per panel: an existing row, found by its tag, ends the call.
  if (!backdrop() || !panelNode || panelNode->getChildByTag(kCrossRowTag)) return;
  engine::Sprite* normal = engine::Sprite::create(kCrossPicture);
  engine::Sprite* pressed = engine::Sprite::create(kCrossPicture);
  if (!normal) return;
  engine::MenuItemSprite* item =
      engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { crossPressed(sender); });
  item->setTag(kCrossButtonTag);
  const engine::Size size = item->getContentSize();
  // The menu lies at the panel's origin, so this is a panel position. With a 400 by 300 panel and
  // a 40 by 40 cross it gives (372, 278), just inside the top right corner.
  item->setPosition(panelWidth_ - 0.7f * size.width, panelHeight_ - 0.55f * size.height);
  if (ScreenContext::isPortrait(visibleSize_)) {
    // In portrait the cross stands further in, measured by the sheet's
    // "cross.png" frame (the item's own size when the sheet lacks it), and larger.
    engine::Size frame = size;
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kPortraitCrossFrame)) {
      // This sprite is never added to the scene; it serves only to read the frame's size.
      if (engine::Sprite* measure = engine::Sprite::createWithSpriteFrameName(kPortraitCrossFrame)) {
        frame = measure->getBoundingBox().size;
      }
    }
    item->setPosition(panelWidth_ - 0.9f * frame.width, panelHeight_ - 0.9f * frame.height);
    item->setScale(1.4f);
  }
  engine::Menu* row = engine::Menu::createWithItem(item);
  row->setPosition(0, 0);
  panelNode->addChild(row, kCrossRowZOrder, kCrossRowTag);
}

// Hides the cross row instead of deleting it. A missing or already hidden row makes the call a
// no-op.
void PopUpDialog::removeCrossBtn() {
  engine::Node* panelNode = panel();
  engine::Node* row = panelNode ? panelNode->getChildByTag(kCrossRowTag) : nullptr;
  if (row && row->isVisible()) row->setVisible(false);
}

// ---- Touches and the back key ----

void PopUpDialog::acceptTouchesOnPopUp() {
  engine::Node* backdropNode = backdrop();
  if (!backdropNode) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event* event) {
    // Stopping the event and returning true claims the touch for the dialog. Without the claim
    // onTouchEnded would not be called, and the tap could reach the nodes beneath.
    event->stopPropagation();
    return true;
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onBackdropTouchEnded(touch); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, backdropNode);
  // The back key is wired together with the touches, so both ways of leaving the dialog follow the
  // same getIsCancelable rule.
  addKeyListener();
}

// Makes a node a plain barrier: touches on it end there and nothing happens, as no end handler is
// set. Compare acceptTouchesOnPopUp, where a tap outside can close the dialog.
void PopUpDialog::swallowTouches(engine::Node* target) {
  if (!target) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
}

void PopUpDialog::addKeyListener() {
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Consumes every key release that reaches this listener, the back key included, without closing
// anything.
void PopUpDialog::swallowKeys() {
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PopUpDialog::onBackdropTouchEnded(engine::Touch* touch) {
  engine::Node* backdropNode = backdrop();
  engine::Node* panelNode = panel();
  if (!backdropNode || !panelNode) return;
  // The touch is converted to the backdrop's own space, where the backdrop's rectangle starts at
  // zero whatever its place on the screen.
  const engine::Vec2 point = backdropNode->convertTouchToNodeSpace(touch);
  const engine::Rect backdropRect(engine::Vec2::ZERO, backdropNode->getContentSize());
  // The welcome pages hide the panel: their framed background counts instead.
  engine::Node* welcome = welcomeBackground();
  const engine::Rect inside = welcome ? welcome->getBoundingBox() : panelNode->getBoundingBox();
  // Three conditions must hold: the dialog is cancelable, the tap is outside the box and it is on
  // the backdrop. With a backdrop of 1000 by 600 and a box from (200, 150) to (800, 450), a tap at
  // (100, 300) closes and one at (500, 300) does not.
  if (getIsCancelable() && !inside.containsPoint(point) && backdropRect.containsPoint(point)) {
    // A tap outside the card-layout choice marks its hint watched; then it closes as the back key does.
    if (getTag() == kTierChoiceTag && hooks().setTierWatchedStatus) hooks().setTierWatchedStatus(true);
    closeWithoutChoice();
  }
}

void PopUpDialog::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // The event is stopped for any key and even when the dialog is not cancelable, so that a back
  // press never also acts on the screen behind it.
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK && getIsCancelable()) closeWithoutChoice();
}

// ---- Handlers ----
// Each holds the dialog and a copy of its callback, so a callback that
// removes the dialog (or every dialog) does not free what is still running.

void PopUpDialog::positiveNegativePressed(engine::Ref* sender) {
  engine::RefPtr<PopUpDialog> hold(this);
  // The copy keeps the function object alive while it runs, even if the callback sets a new one on
  // this dialog.
  const PopupCallback callback = callback_;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (callback && node) {
    GameSoundManager::getInstance()->playButtonSound();
    // The callback runs while the dialog is still on the scene; removal follows. The single Ok and
    // Cancel buttons do it the other way round.
    callback(node->getTag() == kPositiveButtonTag ? kPositive : kNegative);
  }
  removeDialog();
}

void PopUpDialog::crossPressed(engine::Ref*) {
  engine::RefPtr<PopUpDialog> hold(this);
  // Reported before any callback runs, so the event goes out whatever the callback does.
  reportCrossPress(message_);
  const std::function<void()> crossCallback = crossCallback_;
  const PopupCallback callback = callback_;
  // A dedicated cross callback replaces the main one. They are never both called, so a caller that
  // sets crossCallback_ gets no 0 through callback_ for the cross.
  if (crossCallback) {
    crossCallback();
  } else if (callback) {
    callback(kClosed);
  }
  if (getTag() == kTierChoiceTag) {
    // The flag is cleared and flushed at once, so it is already stored when the table indicator
    // starts below.
    engine::UserDefault::getInstance()->setBoolForKey(kWatcherFtueKey, false);
    engine::UserDefault::getInstance()->flush();
    CommonFace* app = CommonFace::current();
    if (app && app->getGamePlayLayer() && hooks().startTableSettingIndicator) hooks().startTableSettingIndicator();
  }
  // The tag-dependent closing steps run inside this call, after the callbacks above.
  removeDialog();
}

// A join error's button: its action goes to the application's deep-link
// handling and the dialog stays open. The breadcrumb carries the action
// without its query, where ids and tokens travel.
void PopUpDialog::actionBtnPressed(const std::string& link) {
  GameHelper::logCrash("POPUP DIALOG action btn pressed", DialogLinks::breadcrumbText(link));
  // An installed hook takes the link over completely; the application object gets it only when
  // there is no hook.
  if (hooks().processDeepLink) {
    hooks().processDeepLink(link);
  } else if (CommonFace* app = CommonFace::current()) {
    app->processDeepLink(link);
  }
}

// The back key's closing: the cancel callback, else the ok callback, else
// the main callback with 0; then the dialog closes.
void PopUpDialog::closeWithoutChoice() {
  // The same hold and copies as in the button handlers, needed because one of these callbacks may
  // remove the dialog itself.
  engine::RefPtr<PopUpDialog> hold(this);
  const std::function<void()> cancel = cancelCallback_;
  const std::function<void()> ok = okCallback_;
  const PopupCallback callback = callback_;
  // The first callback that is set wins and the others stay silent. With both cancel and main set,
  // only cancel runs and the main callback never hears of the closing.
  if (cancel) {
    cancel();
  } else if (ok) {
    ok();
  } else if (callback) {
    callback(kClosed);
  }
  removeDialog();
}

// ---- The single buttons and the rating row ----

void PopUpDialog::addSingleButton(engine::MenuItem* item, float heightFactor) {
  engine::Node* panelNode = panel();
  if (!item || !panelNode) return;
  const float height = item->getContentSize().height;
  // heightFactor is in button heights: a 40 high button with factor 0.75 is placed at y 30,
  // centred across the panel.
  item->setPosition(panelWidth_ / 2, heightFactor * height);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(0, 0);
  panelNode->addChild(menu, kSingleButtonZOrder);
  // Recorded in the same field the two-button row fills, so the band height is known whichever
  // kind of button was added.
  buttonBandHeight_ = height;
}

void PopUpDialog::showOkButton(const std::function<void()>& callback) {
  if (!backdrop() || !panel()) return;
  // Stored as a member and not only captured by the button, so the back key can run it too. The
  // cancel callback is cleared because closeWithoutChoice would choose it first.
  okCallback_ = callback;
  cancelCallback_ = nullptr;
  engine::Scale9Sprite* normal = getSpriteWithText("Ok", kGreenPicture, engine::Color3B::WHITE);
  if (!normal) return;
  engine::Scale9Sprite* pressed = getSpriteWithText("Ok", kGreenPicture, engine::Color3B::WHITE);
  addSingleButton(engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref*) {
                    engine::RefPtr<PopUpDialog> hold(this);
                    // Copied before removal and called after it, so the callback runs with this
                    // dialog already off the scene and can open another one. The hold keeps the
                    // dialog alive until the handler returns.
                    const std::function<void()> ok = okCallback_;
                    removeDialog();
                    if (ok) ok();
                  }),
                  0.75f);
}

void PopUpDialog::showCancelButton(const std::function<void()>& callback) {
  if (!backdrop() || !panel()) return;
  cancelCallback_ = callback;
  okCallback_ = nullptr;
  // With all other callbacks cleared, an empty cancel callback makes both the button and the back
  // key simply close the dialog.
  callback_ = nullptr;
  auto* block = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 130, 50);
  if (engine::Label* label = engine::Label::createWithSystemFont("Cancel", "helvetica.ttf", ScreenContext::smallest())) {
    // Half of the block's 130 by 50, so the text sits in its middle; change both together.
    label->setPosition(65, 25);
    block->addChild(label);
  }
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(block, nullptr, [this](engine::Ref*) {
    engine::RefPtr<PopUpDialog> hold(this);
    const std::function<void()> cancel = cancelCallback_;
    removeDialog();
    if (cancel) cancel();
  });
  addSingleButton(item, 0.65f);
}

void PopUpDialog::showRatingbuttons(const PopupCallback& callback) {
  engine::Node* panelNode = takeRowCallback(callback);
  if (!panelNode) return;
  std::vector<engine::MenuItem*> items;
  const std::pair<const char*, int> faces[] = {{"ratenow.png", kPositiveButtonTag}, {"ratelater.png", kNegativeButtonTag}};
  for (const auto& [picture, tag] : faces) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(picture);
    // The sheet's frame is preferred and the plain file is the fallback. If neither exists, this
    // button is left out and the other one is still shown.
    if (!normal) normal = engine::Sprite::create(picture);
    if (!normal) continue;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, nullptr, [this](engine::Ref* sender) { positiveNegativePressed(sender); });
    item->setTag(tag);
    // The place follows the tag and not the order of creation: on a 400 wide panel "rate now"
    // stands at x 100 and "rate later" at x 300, even when one of them is missing.
    const float x = (tag == kPositiveButtonTag ? 0.25f : 0.75f) * panelWidth_;
    item->setPosition(x, 0.75f * item->getContentSize().height);
    buttonBandHeight_ = item->getContentSize().height;
    items.push_back(item);
  }
  engine::Menu* row = engine::Menu::createWithArray(items);
  row->setPosition(0, 0);
  panelNode->addChild(row, kButtonRowZOrder, kButtonRowTag);
}

void PopUpDialog::proceedPressed(engine::Ref*) {
  // Nothing of the dialog is used after this call, so the static helper may safely follow it.
  removeDialog();
  GameHelper::showATTpermissionPopUp();
}

// ---- Closing ----

void PopUpDialog::removeDialog() {
  // Leaving the parent may drop the last reference. The hold lets the steps below finish on a live
  // object.
  engine::RefPtr<PopUpDialog> hold(this);
  // The web page is taken down first, while the dialog is still in the scene and its children can
  // be found by tag.
  closeWebPage();
  runClosingSteps();
  removeFromParentAndCleanup(true);
}

void PopUpDialog::dismissDialogIn(int seconds) {
  // The wait is counted in whole seconds from this call: 5 fires after about five seconds. The
  // timer belongs to this node, so removing the dialog with cleanup ends it.
  schedule([this](float elapsed) { schedulerCallBack(elapsed); }, static_cast<float>(seconds), kTimedCloseKey);
}

void PopUpDialog::schedulerCallBack(float) {
  // The timer does not remove the dialog directly but leaves that to the application object; with
  // none present, the dialog stays.
  if (CommonFace* app = CommonFace::current()) app->removeMessageDialogWithTimeout();
}
