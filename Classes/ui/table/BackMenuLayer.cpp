// The in-table menu: building the column, sliding it in and out, the
// enabled states, and the confirmed actions of its items.
#include "BackMenuLayer.h"

#include <vector>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/BackMenuRules.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"

using table_hud::app;
using table_hud::playButtonSound;

namespace {

constexpr const char* kTitle = "Quandrelo";
constexpr float kItemScale = 1.3f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

float regularFont() { return table_hud::fontRegular(); }

// A null `text` means the wording depends on a setting and is filled in while building.
// `canDisable` decides whether a third face is made.
struct ItemSpec {
  int tag;
  const char* text;
  bool anchoredLeft;
  bool canDisable;
};

// A two-button confirmation; `onAnswer` gets true for the first button.
void confirm(const std::string& text, const std::string& yes, const std::string& no,
             std::function<void(bool)> onAnswer) {
  // Only the value 2 counts as yes; any other value reaches the handler as false, so it must treat
  // false as a plain cancel.
  PopUpDialog::createAndShowPopUpDialog(
      kTitle, text, yes, no, [onAnswer](int value) { onAnswer(value == 2); }, BackMenuLayer::kConfirmationTag);
}

// Gives -1 for a null sender or one that is no node. The handlers compare the tag with their own
// item's, so a call from elsewhere does its work without reporting a press.
int tagOf(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  return node ? node->getTag() : -1;
}

// Through the application alone, so an answer that outlives the menu can still report.
void sendEvent(const std::string& name) {
  if (TableFace* application = app()) {
    application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName(name));
  }
}

// Leaves the table and goes back to the lobby; may take the table screen down.
void leaveToLobby(const std::string& tableId) {
  // The leave goes out before the screen is hidden. The id must be the caller's own copy, since
  // the controller it came from may go with the table.
  if (TableFace* application = app()) {
    application->leaveTable(tableId);
    application->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
  }
}

// Unlike leaveToLobby this hides nothing itself: it asks to leave and puts up a message.
void leaveWithLoading(const std::string& tableId) {
  if (TableFace* application = app()) {
    application->leaveTable(tableId);
    application->showMessageDialog("Processing..", false);
  }
}

// The side is read back from the anchor given in constructBackMenu, so it needs no field of its
// own.
bool anchoredLeft(const engine::Node& item) { return item.getAnchorPoint().x < 0.5f; }

// The content size ignores the scale: an item 200 wide at 1.3 takes up 260.
float scaledWidth(const engine::Node& item) { return item.getContentSize().width * item.getScaleX(); }

}  // namespace

// ---- Construction ----

BackMenuLayer* BackMenuLayer::createLayer(RummyViewController* controller) {
  auto* layer = new BackMenuLayer(controller);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Confirmations still open hold a copy of this flag and learn from it that the menu is gone.
BackMenuLayer::~BackMenuLayer() { alive->SetNotAlive(); }

bool BackMenuLayer::init() {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  // The size has to be set before constructBackMenu, which reads it to stack the column.
  if (!initWithColor(engine::Color4B(128, 128, 128, 128), size.width, size.height)) return false;
  constructBackMenu();
  return true;
}

void BackMenuLayer::onEnter() { engine::LayerColor::onEnter(); }

void BackMenuLayer::onExit() {
  unscheduleAllCallbacks();
  engine::LayerColor::onExit();
}

void BackMenuLayer::cleanup() {
  // Done here and not in onExit, so the listeners last until the layer is cleaned up; `true` takes
  // in the children's as well.
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::LayerColor::cleanup();
}

// `state` is 0 for the normal face, 1 for the pressed one and 2 for the disabled one.
engine::Node* BackMenuLayer::getSpriteWithText(const std::string& text, const std::string& picture, int state) {
  // The width comes from one fixed phrase and not from `text`, so the faces are equally wide and a
  // longer text wraps.
  engine::Label* measure = engine::Label::createWithTTF("Back to lobby", "helvetica.ttf", regularFont());
  const float width = (measure ? measure->getContentSize().width : 120.0f) + 50;
  engine::Label* label = engine::Label::createWithTTF(text, "helvetica.ttf", regularFont());
  // The width must be set before the height is read, because wrapping changes it: a text that
  // becomes 48 high gives a face 68 high. Without a label the face is 40 high.
  const float labelHeight = label ? (label->setDimensions(width, 0), label->getContentSize().height) : 20.0f;
  engine::Scale9Sprite* background = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
                                         ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
                                         : engine::Scale9Sprite::create(picture);
  // An empty slice keeps the item usable when the picture is neither in a sheet nor a file.
  if (!background) background = engine::Scale9Sprite::create();
  background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  background->setPreferredSize(engine::Size(width, labelHeight + 20));
  if (label) {
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(width / 2, (labelHeight + 20) / 2));
    background->addChild(label, 1);
    // A pressed face dims both text and picture; a disabled one dims only the text, as the caller
    // passes it another picture.
    if (state == 1 || state == 2) label->setOpacity(224);
  }
  if (state == 1) background->setOpacity(224);
  return background;
}

void BackMenuLayer::constructBackMenu() {
  // Built once; a second call would add another menu under the same tag.
  if (getChildByTag(kMenuTag)) return;
  const bool switching = viewController && viewController->getShowSwitchTable();
  const bool nextRoundOn = viewController && viewController->getstandupNextRound();
  const std::string nextRound = table_menu::standUpNextRoundText(nextRoundOn);
  // The order is the order on screen from the top, and the sides must alternate beginning with the
  // left, because hideOpenedMenu counts on it.
  std::vector<ItemSpec> specs = {{kCloseTag, "Close menu", true, false},
                                 {kExitTag, "Exit Game", false, false},
                                 {kStandUpTag, "Stand-up", true, true},
                                 {kStandUpNextRoundTag, nullptr, false, true},
                                 {kDropTag, "Drop", true, true}};
  // Decided at building only. When the item is absent, setItemEnabled finds nothing for its tag
  // and does nothing.
  if (switching) specs.push_back({kDropAndSwitchTag, "Drop and switch", false, true});
  using Handler = void (BackMenuLayer::*)(engine::Ref*);
  auto handlerOf = [](int tag) -> Handler {
    switch (tag) {
      case kCloseTag: return &BackMenuLayer::onCloseButtonPressed;
      case kExitTag: return &BackMenuLayer::onBackToLobbyButtonPressed;
      case kStandUpTag: return &BackMenuLayer::onStandUpButtonPressed;
      case kStandUpNextRoundTag: return &BackMenuLayer::onStandUpNextRoundButtonPressed;
      case kDropTag: return &BackMenuLayer::onDropButtonPressed;
      // The only tag of the list left over is the one for drop and switch.
      default: return &BackMenuLayer::onSwitchAndDropButtonPressed;
    }
  };
  std::vector<engine::MenuItem*> items;
  std::vector<float> heights;
  for (const ItemSpec& spec : specs) {
    const std::string text = spec.text ? spec.text : nextRound;
    const Handler handler = handlerOf(spec.tag);
    // Each state gets a node of its own, since a node can have only one parent.
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        getSpriteWithText(text, kButtonPicture, 0), getSpriteWithText(text, kButtonPicture, 1),
        spec.canDisable ? getSpriteWithText(text, kDisabledPicture, 2) : nullptr,
        [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    item->setTag(spec.tag);
    // With the anchor at the top and at the outer edge, the column's values are top edges, and x
    // is the item's left or right edge.
    item->setAnchorPoint(engine::Vec2(spec.anchoredLeft ? 0.0f : 1.0f, 1.0f));
    item->setScale(kItemScale);
    // Scaled, because the column is stacked in the layer's units and not in those of the unscaled
    // face.
    heights.push_back(item->getContentSize().height * kItemScale);
    items.push_back(item);
  }
  const engine::Size size = getContentSize();
  const table_menu::MenuColumn column = table_menu::menuColumn(size.height, heights);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items start outside the screen, so the first opening has a way to slide them in.
    const float x = table_menu::offScreenX(specs[i].anchoredLeft, size.width, scaledWidth(*items[i]));
    items[i]->setPosition(engine::Vec2(x, column.tops[i]));
  }
  engine::Menu* menu = engine::Menu::createWithArray(items);
  menu->setPosition(engine::Vec2(0, 0));
  // Must come before the disabling below, which looks the items up through this menu's tag. The
  // menu sits at the origin so that item positions are layer positions.
  addChild(menu, 0, kMenuTag);
  if (viewController && standUpLocked()) {
    disableStandUpButton();
    setItemEnabled(kStandUpNextRoundTag, false);
  }
  setVisible(false);
}

// ---- Opening and closing ----

void BackMenuLayer::onBackPressed() {
  playButtonSound();
  showExitMenu();
}

// Refreshes the faces, stacks the column, stops old movements, takes over the touches, sets the
// enabled states and only then slides the items in, so they arrive looking as they should.
void BackMenuLayer::showExitMenu() {
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  updateStandUpNextRoundButton();
  // A redrawn face may take two lines: the column is stacked again from the faces it shows now.
  std::vector<float> heights;
  // Uses the children's order as the column's order, so nothing but the items may be added to the
  // menu.
  for (engine::Node* item : menu->getChildren()) heights.push_back(item->getContentSize().height * item->getScaleY());
  const table_menu::MenuColumn column = table_menu::menuColumn(getContentSize().height, heights);
  for (std::size_t i = 0; i < column.tops.size(); ++i) {
    engine::Node* item = menu->getChildren()[i];
    item->setPosition(engine::Vec2(item->getPositionX(), column.tops[i]));
  }
  for (engine::Node* item : menu->getChildren()) item->stopAllActions();
  // A closing still under way waits on the menu itself; left running, its callback would hide the
  // menu just opened.
  menu->stopAllActions();
  setVisible(true);
  addMenuListeners();
  RummyPlayerWithCards* me = viewController ? viewController->getMyPlayer() : nullptr;
  // Without a seat the card count is passed as 0, so `me` is never read when null.
  const table_menu::MenuEnablement on = table_menu::menuEnablement(isParentControllerAvailable(), me != nullptr,
                                                                   me ? me->getCardCount() : 0, standUpLocked());
  // The drop state covers drop and switch too; the two stand-up items share one state.
  on.drop ? EnableDropButton() : disableDropButton();
  on.standUp ? EnableStandUpButton() : disableStandUpButton();
  setItemEnabled(kStandUpNextRoundTag, on.standUp);
  GameHelper::logCrash("BackMenuLayer", "showExitMenu-4");
  const float width = getContentSize().width;
  for (engine::Node* item : menu->getChildren()) {
    const float x = table_menu::columnX(anchoredLeft(*item), width, scaledWidth(*item));
    // Keeps the y just stacked and moves only sideways.
    item->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(x, item->getPositionY())));
  }
  GameHelper::logCrash("BackMenuLayer", "showExitMenu-5");
}

// Each opening replaces the listeners of the last one, so an opening without a
// closing in between never leaves two of them.
void BackMenuLayer::addMenuListeners() {
  dispatcher()->removeEventListenersForTarget(this);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claims a touch anywhere on the layer, in its own coordinates, so none reaches the table below
  // while the menu is open.
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Size size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
  };
  // A tap beside the items is used up without closing the menu.
  touches->onTouchEnded = [](engine::Touch*, engine::Event*) {};
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void BackMenuLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every key is stopped here, though only the back key does something.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) hideOpenedMenu();
}

void BackMenuLayer::hideOpenedMenu() {
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  const float width = getContentSize().width;
  // The side comes from the position in the column, not from the anchor: close left, exit right,
  // stand-up left and so on. An item inserted out of turn would leave on the wrong side.
  bool left = true;
  for (engine::Node* item : menu->getChildren()) {
    const float x = table_menu::offScreenX(left, width, scaledWidth(*item));
    item->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(x, item->getPositionY())));
    left = !left;
  }
  // Waits as long as the slides take, so the layer disappears only when the items are out. Run on
  // the menu, where showExitMenu can stop it.
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                                           engine::CallFunc::create([this] { onBackMenuHidden(); })));
  // Removed at once and not after the slide, so the layer stops taking touches while the items are
  // still moving.
  dispatcher()->removeEventListenersForTarget(this);
}

// Runs at the end of the closing slide; a reopening before that cancels it, and the add-cash
// button is then left as it is.
void BackMenuLayer::onBackMenuHidden() {
  ENGINE_LOG_INFO("%s", "GAMEPLAYLAYER: ANIMATE_DECLARE_RECEIVED...recieved..hideMenuLayer..3...end");
  setVisible(false);
  if (GamePlayLayer* screen = viewController ? tableScreen() : nullptr) screen->updateAddCashButton(true, 255);
}

// ---- Items ----

engine::MenuItemSprite* BackMenuLayer::menuItem(int tag) const {
  engine::Node* menu = getChildByTag(kMenuTag);
  return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

void BackMenuLayer::setItemEnabled(int tag, bool enabled) {
  if (engine::MenuItemSprite* item = menuItem(tag)) item->setEnabled(enabled);
}

void BackMenuLayer::EnableDropButton() {
  setItemEnabled(kDropTag, true);
  setItemEnabled(kDropAndSwitchTag, true);
}

void BackMenuLayer::disableDropButton() {
  setItemEnabled(kDropTag, false);
  setItemEnabled(kDropAndSwitchTag, false);
}

void BackMenuLayer::EnableStandUpButton() { setItemEnabled(kStandUpTag, true); }
void BackMenuLayer::disableStandUpButton() { setItemEnabled(kStandUpTag, false); }
void BackMenuLayer::EnableStandUpNextRoundButton() { setItemEnabled(kStandUpNextRoundTag, true); }

void BackMenuLayer::disableStandUpNextRoundButton() {
  // The wording is brought up to date first, so the disabled face shows the current setting.
  updateStandUpNextRoundButton();
  setItemEnabled(kStandUpNextRoundTag, false);
}

void BackMenuLayer::updateStandUpNextRoundButton() {
  // When standing up is locked or the table is gone, the old faces stay.
  if (!isParentControllerAvailable() || standUpLocked()) return;
  engine::MenuItemSprite* item = menuItem(kStandUpNextRoundTag);
  if (!item) return;
  const std::string text = table_menu::standUpNextRoundText(viewController->getstandupNextRound());
  // All three faces are replaced together, so the text and height agree in each state. The height
  // may change, and the column is stacked again only at the next opening.
  item->setNormalImage(getSpriteWithText(text, kButtonPicture, 0));
  item->setSelectedImage(getSpriteWithText(text, kButtonPicture, 1));
  item->setDisabledImage(getSpriteWithText(text, kDisabledPicture, 2));
}

// Without a controller this says false, so callers that need one must test for it themselves.
bool BackMenuLayer::standUpLocked() const {
  return viewController && table_menu::standUpLocked(viewController->getTableType(), viewController->isLadderTournament());
}

GamePlayLayer* BackMenuLayer::tableScreen() const {
  // Asked afresh at each call and not stored, so a table screen that was replaced or taken down is
  // noticed.
  TableFace* application = app();
  return application ? dynamic_cast<GamePlayLayer*>(application->getGamePlayLayer()) : nullptr;
}

// The handlers' common precondition: after true they use viewController and tableScreen() without
// a further test. An answer to a question has to ask again, since the table may have gone
// meanwhile.
bool BackMenuLayer::isParentControllerAvailable() const {
  return getParent() && viewController && tableScreen();
}

void BackMenuLayer::sendUserEvent(const std::string& name) const { sendEvent(name); }

// ---- Actions ----

void BackMenuLayer::onCloseButtonPressed(engine::Ref* sender) {
  // Other handlers close the menu through here with their own sender, whose tag differs, so the
  // close event is reported only for the close item.
  if (tagOf(sender) == kCloseTag) sendUserEvent("Table_Close_Menu_");
  playButtonSound();
  hideOpenedMenu();
}

void BackMenuLayer::onBackToLobbyButtonPressed(engine::Ref* sender) {
  if (tagOf(sender) == kExitTag) sendUserEvent("Table_Exit_Game_");
  const bool available = isParentControllerAvailable();
  const int type = viewController ? viewController->getTableType() : 0;
  const bool seated = viewController && viewController->getMyPlayer();
  auto* seats = viewController ? dynamic_cast<RummyTableSprite*>(viewController->getTableSprite()) : nullptr;
  const int players = seats ? seats->getPlayerCount() : 2;
  const std::string tableId = viewController ? viewController->getTableId() : "";
  switch (table_menu::exitAction(available, type, seated, players)) {
    case table_menu::ExitAction::kLeaveNow:
      playButtonSound();
      leaveWithLoading(tableId);
      return;
    case table_menu::ExitAction::kConfirmLeave:
      playButtonSound();
      // Captures the id alone and uses free functions, so the answer works even if the menu was
      // destroyed while the question was open.
      confirm(table_menu::leaveConfirmationText(type), "Yes", "No", [tableId](bool yes) {
        if (!yes) {
          sendEvent("Table_Exit_Game_Cancel_");
          return;
        }
        leaveToLobby(tableId);
        // Sent after leaving, which is possible because sendEvent needs neither the menu nor the
        // table screen.
        sendEvent("Table_Exit_Game_Confirm_");
      });
      return;
    case table_menu::ExitAction::kAskServer:
      if (TableFace* application = app()) application->askTableLeaveConfirmationNotifier(tableId);
      return;
    case table_menu::ExitAction::kConfirmExit:
      showConfirmationPopupForPointRummy("Are you sure you want to exit?");
      return;
  }
}

void BackMenuLayer::showConfirmationPopupForPointRummy(const std::string& message) {
  if (!isParentControllerAvailable()) return;
  const std::string tableId = viewController->getTableId();
  const int type = viewController->getTableType();
  // A seated player at these two kinds of table is asked a second time, with the text for that
  // table type; others leave after the first yes.
  const bool keepsSeat = type == table_menu::kTournamentTable || type == table_menu::kPoolTable;
  const bool seated = viewController->getMyPlayer() != nullptr;
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  confirm(message, "Yes", "No", [this, token, tableId, type, keepsSeat, seated](bool yes) {
    if (!yes) {
      sendEvent("Table_Exit_Game_Cancel_");
      return;
    }
    // The flag is tested first because the other test reads members. A no is handled above it, as
    // it needs nothing of the menu.
    if (!token->alive() || !isParentControllerAvailable()) return;
    sendUserEvent("Table_Exit_Game_Confirm_");
    playButtonSound();
    if (keepsSeat && seated) {
      // The second question captures only the id, so it needs no flag.
      confirm(table_menu::leaveConfirmationText(type), "Yes", "No", [tableId](bool leave) {
        if (leave) leaveToLobby(tableId);
      });
      return;
    }
    leaveWithLoading(tableId);
  });
}

void BackMenuLayer::onStandUpButtonPressed(engine::Ref* sender) {
  if (tagOf(sender) == kStandUpTag) sendUserEvent("Table_Stand_Up_");
  if (!isParentControllerAvailable()) return;
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  // `sender` is a plain pointer, normally to an item of this menu, so it may be used only once the
  // flag has shown the menu to be alive.
  confirm("Confirm to stand-up this round ?", "Confirm", "Cancel", [this, token, sender](bool yes) {
    if (!yes) {
      sendEvent("Table_Stand_Up_Cancel_");
      return;
    }
    if (!token->alive() || !isParentControllerAvailable()) return;
    playButtonSound();
    // The seat is read again: the player may have lost it while the question was open.
    if (!viewController->getMyPlayer()) return;
    if (TableFace* application = app()) {
      application->standUpFromTable(viewController->getTableId(), true, 0);
      GamePlayLayer* screen = tableScreen();
      // My cards leave while my seat is still known (the drop needs it).
      if (screen) screen->dropMyHandCards();
      // With no player set, the next opening computes its states as for someone without a seat,
      // and exit no longer counts the user as seated.
      viewController->setMyPlayer(nullptr);
      if (screen) {
        screen->showChatButton(false);
        screen->removeGroupingStatusBtn();
      }
      application->showMessageDialog("Standing Up...");
    }
    sendUserEvent("Table_Stand_Up_Confirm_");
    onCloseButtonPressed(sender);
  });
}

void BackMenuLayer::onStandUpNextRoundButtonPressed(engine::Ref* sender) {
  if (tagOf(sender) == kStandUpNextRoundTag) sendUserEvent("Table_Stand_Up_Next_Round_");
  if (!isParentControllerAvailable()) return;
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  // The wording follows the setting at the time of asking; the answer reads the setting again.
  const std::string question = table_menu::standUpNextRoundQuestion(viewController->getstandupNextRound());
  confirm(question, "Confirm", "Cancel", [this, token, sender](bool yes) {
    if (!yes) {
      sendEvent("Table_Stand_Up_Next_Round_Cancel_");
      return;
    }
    if (!token->alive() || !isParentControllerAvailable()) return;
    playButtonSound();
    if (!menuItem(kStandUpNextRoundTag)) return;
    // If standing up has become locked meanwhile, nothing is sent or changed; the menu still
    // closes and the answer is reported.
    if (!standUpLocked()) {
      // The setting is read at the answer, so two answers in a row toggle it twice.
      const bool on = viewController->getstandupNextRound();
      if (TableFace* application = app()) {
        application->standUpFromTable(viewController->getTableId(), false, table_menu::standUpNextRoundRequest(on));
      }
      viewController->setstandupNextRound(!on);
      // Has to follow the change of the setting, because the new faces take their text from it.
      updateStandUpNextRoundButton();
    }
    sendUserEvent("Table_Stand_Up_Next_Round_Confirm_");
    onCloseButtonPressed(sender);
  });
}

void BackMenuLayer::onDropButtonPressed(engine::Ref* sender) {
  if (tagOf(sender) == kDropTag) sendUserEvent("Table_Drop_");
  if (!isParentControllerAvailable()) return;
  // No question is asked during a declaration, though the press has already been reported.
  if (viewController->isDeclaring()) return;
  // Counted when the question opens: if there were no cards then, a yes drops nothing and only
  // closes the menu.
  const int cards = tableScreen()->getRummyCardCount();
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  confirm("Are you sure you want to drop?", "Confirm", "Cancel", [this, token, sender, cards](bool yes) {
    if (!yes) {
      sendEvent("Table_Rummy_Drop_Cancel_");
      return;
    }
    if (!token->alive() || !isParentControllerAvailable()) return;
    GamePlayLayer* screen = tableScreen();
    if (engine::MenuItem* report = table_hud::menuItemOf(*screen, GamePlayLayer::kReportButtonTag)) {
      // Happens on every yes that finds the table, even when no drop follows.
      report->setEnabled(false);
    }
    playButtonSound();
    RummyPlayerWithCards* me = viewController->getMyPlayer();
    if (viewController->getMyPlayerObject() && me && cards != 0) {
      // The table is told first, then the cards leave the screen, and last the player is marked as
      // out of the round.
      if (TableFace* application = app()) application->dropCards(viewController->getTableId());
      screen->dropMyHandCards();
      screen->removeGroupingStatusBtn();
      me->setNotPlaying();
    }
    onCloseButtonPressed(sender);
    sendUserEvent("Table_Rummy_Drop_Confirm_");
  });
}

void BackMenuLayer::onSwitchAndDropButtonPressed(engine::Ref* sender) {
  if (tagOf(sender) == kDropAndSwitchTag) sendUserEvent("Table_Rummy_Drop_and_Switch_");
  if (!isParentControllerAvailable()) return;
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  confirm("Are you sure you want to drop and switch the table?", "Confirm", "Cancel", [this, token](bool yes) {
    if (!yes) {
      sendEvent("Table_Rummy_Drop_and_Switch_Cancel_");
      return;
    }
    sendEvent("Table_Rummy_Drop_and_Switch_Confirm_");
    playButtonSound();
    // Only the closing needs the menu, so only it depends on the flag; the switch goes ahead even
    // when the menu is gone.
    if (token->alive()) hideOpenedMenu();
    if (TableFace* application = app()) application->switchRummyTable("");
  });
}

// Switches at once, without a question and without dropping cards here.
void BackMenuLayer::onSwitchTableButtonPressed(engine::Ref*) {
  if (!isParentControllerAvailable()) return;
  playButtonSound();
  hideOpenedMenu();
  if (TableFace* application = app()) application->switchRummyTable("");
}
