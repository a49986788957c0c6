// The table's heads-up layer: the corner buttons and their taps, the back
// menu and the sliding table settings, the start-game and incoming-messages
// buttons, the state line, the table-centre message and the first-time hints,
// the pop-ups and the web page over the table, and the groups of nodes that
// the declaration hides and shows. The decisions are in TableButtonRules.h.
#include "GamePlayLayer.h"

#include "BackMenuLayer.h"
#include "NewPlayerInformationViewLayer.h"
#include "PlayerInformationViewLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/TableButtonRules.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/TableAddCashMsgStruct.h"

using table_hud::addMenuButton;
using table_hud::playButtonSound;
using table_hud::removeAllWithTag;

namespace {
// The running application's table face, or null (tests without one).
TableFace* app() { return TableFace::current(); }
}  // namespace

namespace {

constexpr const char* kCrumbKey = "GamePlayLayer";
// The item sits one level below the menu node that carries kSettingsButtonTag, so it has a tag of
// its own. updateTableSettingStatus searches that menu for it to switch taps on or off.
constexpr int kSettingsItemTag = 1367;
constexpr int kMessageBadgeTag = 104;
constexpr int kTableCentreZOrder = 14000;
constexpr int kSettingsHintTag = 1387;
constexpr int kAddCashHintTag = 1388;
constexpr int kTableShufflePopupTag = 6000;
constexpr int kReportScreenTag = 72;
constexpr int kChatScreenTag = 2205;  // on the table scene
constexpr const char* kSeenAddCashKey = "have_seen_add_cash_feature";
constexpr const char* kSettingsHintKey = "21_New_SettingOptions";

// Both sizes are asked for on each call and never cached, so every placement uses the director's
// current values.
engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }
engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// An absent node is skipped without complaint, which lets the group methods below list tags whose
// nodes exist only on some tables or in some phases.
void setVisibleIfPresent(engine::Node& layer, int tag, bool visible) {
  if (engine::Node* node = layer.getChildByTag(tag)) node->setVisible(visible);
}

// The knockout flag counts only on an MTT tournament table; on other tables the answer is false
// without the second question being asked.
bool isKnockout(const RummyViewController& c) { return c.isMTTTournamentTable() && c.isMTTKnockoutTable(); }

// Null comes back both for a null controller and for a game scene of another type, so callers need
// just one check.
RummyGameScene* sceneOf(const RummyViewController* c) {
  return c ? dynamic_cast<RummyGameScene*>(c->getGameScene()) : nullptr;
}

// A strip picture with an optional centred label, at the place, tag and z-order.
engine::Sprite* addStrip(engine::Node& layer, const std::string& pictureName, const std::string& text, int tag,
                         int zOrder, const engine::Vec2& place) {
  engine::Sprite* strip = table_hud::picture(pictureName);
  strip->setPosition(place);
  if (!text.empty()) {
    // The font is chosen from the text itself: stateLineTakesSmallerFont decides which lines need
    // the smaller size to fit the strip.
    const float size = table_hud::stateLineTakesSmallerFont(text) ? table_hud::fontSmaller() : table_hud::fontSmall();
    engine::Label* label = table_hud::textLabel(text, "helvetica-bold.ttf", size, engine::Color4B::WHITE);
    // The label becomes a child of the strip, so its place is measured from the strip's own lower
    // left corner. For a strip of 400 by 40 that is (200, 20).
    label->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(label);
  }
  // The tag matters as much as the picture: the methods that clear strips find them by tag through
  // removeAllWithTag, not by a kept pointer.
  layer.addChild(strip, zOrder, tag);
  return strip;
}

}  // namespace

// ---- Corner buttons ----

void GamePlayLayer::addSettingButton() {
  GameHelper::logCrash(kCrumbKey, "add SettingButton 1");
  // A second call finds the menu under its tag and changes nothing, neither its place nor its
  // enabled state.
  if (!getChildByTag(kSettingsButtonTag)) {
    engine::MenuItem* item = addMenuButton(*this, "setting.png", "setting_pressed.png", kSettingsButtonTag,
                                               kTableSpriteTag, {}, [this](engine::Ref* s) { slideTableSettings(s); });
    item->setTag(kSettingsItemTag);
    const engine::Size size = item->getContentSize();
    // The centre lies half a button plus 8 units in from the right and top edges. With a 60 by 60
    // picture on a 1000 by 600 screen that is (962, 562). A present table face may then shift it
    // for the safe area; without one this value stands.
    engine::Vec2 centre(visibleSize().width - (size.width / 2 + 8), winSize().height - size.height / 2 - 8);
    if (TableFace* a = app()) centre = a->getUpdatedRightPositionAsPerSafeArea(centre, {0.5f, 0.5f}, size);
    getChildByTag(kSettingsButtonTag)->setPosition(centre);
    // The menu node is placed at the item's centre, and this size is what the chat button and the
    // settings hint need to work out the button's edges from that centre.
    settingButtonSize = size;
  }
  GameHelper::logCrash(kCrumbKey, "add SettingButton 2");
}

void GamePlayLayer::showBackButton() {
  GameHelper::logCrash(kCrumbKey, "show BackButtonn 1");
  // The button is made once. While it exists, even hidden, a further call neither moves it nor
  // makes it visible.
  if (!getChildByTag(kBackButtonTag)) {
    engine::MenuItem* item = addMenuButton(*this, "back.png", "back_pressed.png", kBackButtonTag, kBackButtonTag,
                                               {}, [this](engine::Ref* s) { backButtonPressed(s); });
    const engine::Size size = item->getContentSize();
    // This mirrors the settings button: half a button plus 8 units in from the left and top, so a
    // 60 by 60 picture on a screen 600 high is centred at (38, 562) before the safe area is
    // applied.
    engine::Vec2 centre(size.width / 2 + 8, winSize().height - size.height / 2 - 8);
    if (TableFace* a = app()) centre = a->getUpdatedLeftPositionAsPerSafeArea(centre, {0.5f, 0.5f}, size);
    getChildByTag(kBackButtonTag)->setPosition(centre);
  }
  GameHelper::logCrash(kCrumbKey, "show BackButtonn 2");
}

void GamePlayLayer::showInfoButton(bool show) {
  GameHelper::logCrash(kCrumbKey, "show InfoButton 1");
  // Hiding removes the node altogether, so the next show builds it anew and works out its place
  // again.
  if (!show) {
    removeChildByTag(kInfoButtonTag);
  } else if (!getChildByTag(kInfoButtonTag)) {
    engine::MenuItem* item = addMenuButton(*this, "info_button.png", "info_button_pressed.png", kInfoButtonTag,
                                               kInfoButtonTag, {}, [this](engine::Ref* s) { infoButtonPressed(s); });
    const engine::Size size = item->getContentSize();
    engine::Vec2 centre;
    // With a back button present, the info button stands to its right on the same line. A back
    // button at x 38 and an info picture 60 wide give 38 + 60 + 8 = 106. The place is chosen only
    // at creation, so showBackButton has to run first; a back button added later does not move an
    // existing info button.
    if (engine::Node* back = getChildByTag(kBackButtonTag)) {
      centre = engine::Vec2(back->getPosition().x + size.width + 8, back->getPosition().y);
    } else {
      // Without a back button it goes to the right side, one row below the top corner. For a 60 by
      // 60 picture on 1000 by 600 this gives (962, 494).
      centre = engine::Vec2(winSize().width - size.width / 2 - 8, winSize().height - 1.5f * size.height - 16);
      if (TableFace* a = app()) centre = a->getUpdatedRightPositionAsPerSafeArea(centre, {0, 0}, size);
      // The step to the left comes after the safe-area correction, so the gap of one button width
      // plus 8 is kept whatever the correction did. In the example above x goes from 962 to 894.
      centre.x -= size.width + 8;
    }
    getChildByTag(kInfoButtonTag)->setPosition(centre);
  }
  GameHelper::logCrash(kCrumbKey, "show InfoButton 2");
}

void GamePlayLayer::showMessageButton(bool show) {
  GameHelper::logCrash(kCrumbKey, "show MessageButton 1");
  if (!show) {
    // The kept item pointer is cleared along with the node, because the item goes away with its
    // menu.
    removeChildByTag(kMessagesButtonTag);
    messageButtonItem = nullptr;
  } else if (engine::MenuItem* shown = table_hud::menuItemOf(*this, kMessagesButtonTag)) {
    // An existing button is only made visible again, so its count badge and place are kept.
    shown->setVisible(true);
  } else if (!getChildByTag(kMessagesButtonTag)) {
    engine::MenuItem* item =
        addMenuButton(*this, "new_message_game.png", "new_message_game.png", kMessagesButtonTag, kMessagesButtonTag,
                      {}, [this](engine::Ref* s) { openMessageLayer(s); });
    const engine::Size size = item->getContentSize();
    engine::Node* menu = getChildByTag(kMessagesButtonTag);
    menu->setContentSize(size);
    // The centre is one and a half button heights plus 8 below the top, leaving the left corner
    // above it free. With a button 50 high on a visible height of 600, y is 600 - 75 - 8 = 517.
    menu->setPosition(size.width / 2 + 8, visibleSize().height - 1.5f * size.height - 8);
    item->setVisible(true);
    messageButtonItem = item;
  }
  GameHelper::logCrash(kCrumbKey, "show MessageButton 2");
}

void GamePlayLayer::showChatButton(bool show) {
  TableFace* a = app();
  RummyTableSprite* seats = getTableSprite();
  // The rule gets plain facts and answers with one of three outcomes. A missing table face counts
  // as chat disabled, and a missing seat ring as the player not being seated.
  const table_hud::ChatButton after = table_hud::chatButtonAfter(a && a->getIsChatEnable(), show, seats != nullptr,
                                                                 seats && seats->getMyPlayerObject());
  // kUntouched leaves a present button present and an absent one absent; it must not be merged
  // with kRemoved.
  if (after == table_hud::ChatButton::kUntouched) return;
  if (after == table_hud::ChatButton::kRemoved) {
    removeChildByTag(kChatButtonTag);
    return;
  }
  if (getChildByTag(kChatButtonTag)) return;
  engine::MenuItem* item = addMenuButton(*this, "chat.png", "chat_pressed.png", kChatButtonTag, kChatButtonTag,
                                             {}, [this](engine::Ref*) { chatButtonPressed(); });
  const engine::Size size = item->getContentSize();
  engine::Vec2 centre(winSize().width - size.width / 2 - 8, winSize().height - size.height / 2 - 8);
  // The settings button holds that corner and would lie under the chat
  // button, out of reach: the chat button stands below it.
  if (engine::Node* settings = getChildByTag(kSettingsButtonTag)) {
    // The settings button's lower edge is its centre less half its stored height; then come a gap
    // of 8 and half the chat button. With settings centred at y 562 and 60 high, and a chat button
    // 50 high, y is 562 - 30 - 8 - 25 = 499.
    centre.y = settings->getPositionY() - settingButtonSize.height / 2 - 8 - size.height / 2;
  }
  getChildByTag(kChatButtonTag)->setPosition(centre);
}

void GamePlayLayer::showGetChipsButton() {
  if (getChildByTag(kGetChipsButtonTag)) return;
  engine::MenuItem* item = addMenuButton(*this, "get_chips.png", "get_chips_pressed.png", kGetChipsButtonTag,
                                             kGetChipsButtonTag, {}, [this](engine::Ref* s) { getChipsBtnPressed(s); });
  const engine::Size size = item->getContentSize();
  engine::Node* menu = getChildByTag(kGetChipsButtonTag);
  menu->setPosition(size.width / 2 + 8, winSize().height - size.height / 2 - 8);
  // On a tournament table the button is created but hidden. This is decided only at creation,
  // since later calls return at the first line.
  if (controller && controller->isTournamentTable()) menu->setVisible(false);
}

void GamePlayLayer::updateTableSettingStatus(bool enabled) {
  if (engine::Node* menu = getChildByTag(kSettingsButtonTag)) {
    // The cast yields null for a missing child as well as for one that is no menu item, so a call
    // made before addSettingButton does nothing.
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kSettingsItemTag))) {
      item->setEnabled(enabled);
    }
  }
}

// ---- Start game (private tables) ----

void GamePlayLayer::updateStartGameButtonState() {
  // The button and its flag are reset before any check, so every early exit leaves the button gone
  // and the flag false. It comes back only if the rule still holds for the current players and
  // seat.
  removeChildByTag(kStartGameButtonTag);
  startGameButtonShown = false;
  RummyTableSprite* seats = getTableSprite();
  if (!controller || !seats) return;
  if (table_hud::showsStartGameButton(controller->shouldShowPrivateTable(), seats->getPlayerCount(),
                                      controller->getmaxPlayers(), controller->isPrivateTable(),
                                      controller->getmyIndex())) {
    showStartGameButton();
  }
}

void GamePlayLayer::showStartGameButton() {
  if (!getChildByTag(kStartGameButtonTag)) {
    // The place is a share of the layout, half the width and 57 percent of the height: on 1000 by
    // 500 it is (500, 285).
    addMenuButton(*this, "start_game.png", "start_game_pressed.png", kStartGameButtonTag, kStartGameButtonTag,
                  engine::Vec2(0.5f * layoutSize.width, 0.57f * layoutSize.height),
                  [this](engine::Ref* s) { startGameCB(s); });
  }
  startGameButtonShown = true;
}

void GamePlayLayer::startGameCB(engine::Ref* sender) {
  RummyTableSprite* seats = getTableSprite();
  // The player count can drop between showing the button and the tap, so it is checked again here.
  // With one player or none the pop-up shows and the button stays for another try.
  if (!seats || seats->getPlayerCount() <= 1) {
    showokpopup("Error !", "atleast two player required to start a game !", 0);
    return;
  }
  // The button goes before the call: the controller's start may rebuild the table.
  removeChildByTag(kStartGameButtonTag);
  startGameButtonShown = false;
  if (controller) controller->startGame();
}

// ---- Taps ----

void GamePlayLayer::backButtonPressed(engine::Ref* sender) {
  // Each fact is guarded by the controller check, so backTap can be asked without a controller.
  // The last argument is true only when the player exists and holds at least one card.
  RummyPlayerWithCards* me = controller ? controller->getMyPlayer() : nullptr;
  const table_hud::BackTap tap = table_hud::backTap(
      getChildByTag(kDeclarationDialogTag) != nullptr, controller != nullptr,
      controller && controller->getMyPlayerObject(), controller && (controller->isDeclaring() || controller->hasDeclared()),
      me && !me->gethandCards().empty());
  // An ignored tap returns before anything is closed, so open panels stay as they are. Every other
  // outcome first clears them.
  if (tap == table_hud::BackTap::kIgnored) return;
  removeAllGamePlayMenuItemLayer();
  if (tap == table_hud::BackTap::kLeaveTable) {
    if (TableFace* a = app()) {
      // The id is copied into a local before leaveTable runs, so the call does not depend on the
      // controller's own string. The controller is used unguarded here, so backTap may answer
      // kLeaveTable only when it was told that a controller exists.
      const std::string tableId = controller->getTableId();
      a->leaveTable(tableId);
      // This may take the table screen down: nothing of the layer is used after it.
      a->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
    }
    return;
  }
  playButtonSound();
  // This outcome ends with panels closed and the sound played, but opens no menu and leaves the
  // add-cash button alone.
  if (tap == table_hud::BackTap::kSoundOnly) return;
  // The back menu takes the tap (it opens itself); without one it is made.
  if (auto* menu = dynamic_cast<BackMenuLayer*>(getChildByTag(kBackMenuTag))) {
    menu->onBackPressed();
  } else {
    createMenuLayer();
  }
  // While the back menu is in use the add-cash button is disabled and dimmed; 127 out of 255 is
  // about half opacity.
  updateAddCashButton(false, 127);
}

void GamePlayLayer::slideTableSettings(engine::Ref* sender) {
  // The item is disabled first, so that a second tap cannot start another slide while this one
  // runs.
  updateTableSettingStatus(false);
  removeAllGamePlayMenuItemLayer();
  sendUserEvent("Table_Settings_");
  playButtonSound();
  // A panel from an earlier tap is reused and slid by its maker; only the first tap goes on to
  // create one.
  if (engine::Node* panel = getChildByTag(kTableSettingsTag)) {
    TableScreens* makers = app() ? app()->getTableScreens() : nullptr;
    if (makers) makers->slideTableSettingLayer(panel);
    return;
  }
  showSlidingTableSettings();
}

void GamePlayLayer::chatButtonPressed() {
  removeAllGamePlayMenuItemLayer();
  playButtonSound();
  if (TableFace* a = app()) {
    // The chat screen is opened for a table id, so without a controller the tap only closes panels
    // and plays the sound.
    if (controller) a->showChatLayerFor(controller->getTableId(), false);
  }
}

void GamePlayLayer::getChipsBtnPressed(engine::Ref* sender) {
  removeAllGamePlayMenuItemLayer();
  playButtonSound();
  if (TableFace* a = app()) a->showRummyInAppLayer();
}

// ---- Panels and overlays ----

// The panel comes from the table screens' maker (TableScreens). It stands
// just right of the screen and slides in from there. Without a maker the
// settings item is enabled again at once, since no panel will ever slide
// shut to enable it.
void GamePlayLayer::showSlidingTableSettings() {
  TableScreens* makers = app() ? app()->getTableScreens() : nullptr;
  engine::Node* panel = getChildByTag(kTableSettingsTag);
  if (panel) {
    panel->setPosition(visibleSize().width, 0);
  } else if (makers && (panel = makers->createTableSettingLayer()) != nullptr) {
    panel->setAnchorPoint(engine::Vec2(0, 0));
    panel->setPosition(visibleSize().width, 0);
    addChild(panel, kTableSettingsTag, kTableSettingsTag);
  }
  if (!panel || !makers) {
    updateTableSettingStatus(true);
    return;
  }
  makers->slideTableSettingLayer(panel);
}

void GamePlayLayer::removeTableSettingLayer() {
  // The panel is removed only for table type 5; at other tables it stays in place, ready to be
  // slid again.
  if (controller && controller->getTableType() == 5) removeChildByTag(kTableSettingsTag);
}

void GamePlayLayer::removeAllGamePlayMenuItemLayer() {
  // These nodes are removed outright, whether or not the table screens' maker exists; removing an
  // absent one does nothing. A new panel that should close on any button tap belongs in this list.
  for (int tag : {kWildCardStripTag, kPlayerInfoDialogTag, kFriendsListTag, kInformationPageTag, kInvitationsListTag,
                  kGiftLayerTag, kSoundOptionsTag, kMessagesListTag, kReportScreenTag}) {
    removeChildByTag(tag, true);
  }
  // The chat screen is a child of the scene, not of this layer, so the loop above cannot reach it.
  if (engine::Node* scene = getParent()) scene->removeChildByTag(kChatScreenTag, true);
  // The settings panel slides shut and the previous hand's panel goes back.
  TableScreens* makers = app() ? app()->getTableScreens() : nullptr;
  if (!makers) return;
  engine::Node* settings = getChildByTag(kTableSettingsTag);
  // The same maker call slides the panel out when it is opened and back when it is closed. The
  // check that it is out keeps this clean-up from opening a panel that is already shut.
  if (settings && makers->isTableSettingLayerOut(settings)) makers->slideTableSettingLayer(settings);
  if (engine::Node* board = getChildByTag(kSlidingLeaderBoardTag)) makers->pushBackSlideLeaderBoard(board);
}

void GamePlayLayer::updateAddCashButton(bool enabled, int opacity) {
  // Without a controller, or under a scene of another type, the request is dropped.
  if (RummyGameScene* scene = sceneOf(controller)) scene->setAddCasdhButtonEnabled(enabled, opacity);
}

// ---- The state line and the table-centre message ----

void GamePlayLayer::showTableStateInfo() {
  // The old line goes before the controller check, so a layer without a controller ends up with no
  // state line instead of a stale one.
  removeAllWithTag(*this, kTemporaryItemTag);
  if (!controller) return;
  const RummyViewController& c = *controller;
  RummyTableSprite* seats = getTableSprite();
  // The whole table state is gathered into one plain record, so stateLine can choose the text
  // without touching the layer or the controller. A missing seat ring is reported as such and with
  // 0 players. A new condition for the line needs a field here and its rule there.
  table_hud::StateLineFacts f;
  f.seatRingExists = seats != nullptr;
  f.seatRingHoldsMe = seats && seats->getMyPlayerObject();
  f.tableState = c.gettableState();
  f.players = seats ? seats->getPlayerCount() : 0;
  f.mySeat = c.getmyIndex();
  f.maxPlayers = c.getmaxPlayers();
  f.knockout = isKnockout(c);
  f.tournamentTable = c.isTournamentTable();
  f.poolTable = c.isPoolTable();
  f.tournamentStarted = app() && app()->getIstournamentStarted();
  f.pickState = c.isPickState();
  f.otherPlayerTurn = c.isOtherPlayerTurnState();
  f.throwState = c.isThrowState();
  f.animatingSeat = c.getanimatingPlayerKey();
  f.declared = c.hasDeclared();
  f.handShown = !handCardSprites.empty();
  f.justCreated = c.isTableJustCreated();
  f.waitingGameStart = c.isWaitingGameStart();
  f.sittingAndWaiting = c.isSittingAndWaiting();
  const std::string line = table_hud::stateLine(f);
  // An empty answer means that no line applies; the old one is already gone by then.
  if (!line.empty()) showStateInfoWithString(line);
}

void GamePlayLayer::showStateInfoWithString(const std::string& text) {
  // Callers may come here directly with their own text, so this method clears the previous strip
  // itself. An empty text therefore works as a plain clear.
  removeAllWithTag(*this, kTemporaryItemTag);
  removeTempObjectsFromTable();
  if (text.empty()) return;
  // The tag used for the strip is the one cleared above, so successive lines replace each other.
  // It stands at 70 percent of the visible height, y 420 on a height of 600.
  addStrip(*this, "table_strip.png", text, kTemporaryItemTag, kTemporaryItemTag,
           engine::Vec2(0.5f * visibleSize().width, 0.7f * visibleSize().height));
}

void GamePlayLayer::showTableCentreMsg(const std::string& text) {
  removeAllWithTag(*this, kTemporaryItemTag);
  if (text.empty()) return;
  // The message has its own tag, the one hideTableCentreMsg clears by, and is given z-order 14000.
  addStrip(*this, "blue_table_strip.png", text, kPickHintPictureTag, kTableCentreZOrder,
           engine::Vec2(0.5f * layoutSize.width, 0.7f * layoutSize.height));
}

void GamePlayLayer::hideTableCentreMsg() { removeAllWithTag(*this, kPickHintPictureTag); }

// ---- First-time hints ----

void GamePlayLayer::showSettingIndication() {
  removeAllWithTag(*this, kTemporaryItemTag);
  engine::Sprite* strip = table_hud::picture("strip.png");
  engine::Label* label =
      table_hud::textLabel("Choose Settings From Here", "helvetica-bold.ttf", table_hud::fontSmaller(),
                           engine::Color4B::WHITE);
  label->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
  strip->addChild(label);
  // With the anchor at its top right corner, the strip hangs down and to the left from the point
  // given, which keeps it inside the screen beside a button in the right corner.
  strip->setAnchorPoint(engine::Vec2(1, 1));
  engine::Vec2 corner(0, 0);
  if (engine::Node* settings = getChildByTag(kSettingsButtonTag)) {
    // This is the lower right corner of the settings button. With a centre of (962, 562) and a
    // size of 60 by 60 it is (992, 532).
    corner = engine::Vec2(settings->getPosition().x + settingButtonSize.width / 2,
                          settings->getPosition().y - settingButtonSize.height / 2);
  }
  strip->setPosition(corner);
  addChild(strip, kSettingsHintTag, kSettingsHintTag);
}

void GamePlayLayer::hideSettingIndication() { removeAllWithTag(*this, kSettingsHintTag); }

void GamePlayLayer::startTableSettingIndicator() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // The flag is written and flushed before the hint appears, so it is stored even if the table is
  // closed during the four seconds.
  store->setBoolForKey(kSettingsHintKey, true);
  store->flush();
  // The callbacks use this layer, so the sequence is run on the layer itself. The hint is shown,
  // stays for 4 seconds and is then removed by its tag.
  runAction(engine::Sequence::create(engine::CallFunc::create([this] { showSettingIndication(); }),
                                     engine::DelayTime::create(4.0f),
                                     engine::CallFunc::create([this] { hideSettingIndication(); })));
}

void GamePlayLayer::showAddCashIndication(const std::string& text) {
  removeAllWithTag(*this, kTemporaryItemTag);
  if (TableFace* a = app()) a->sendUserJourneyEvent("After_Blink_Add_Cash");
  RummyGameScene* scene = sceneOf(controller);
  // The button belongs to the scene, not to this layer. Without a scene or a button there is
  // nothing to point at and no hint is made.
  engine::Node* button = scene ? scene->getChildByTag(RummyGameScene::kAddCashButtonTag) : nullptr;
  if (!button) return;
  // The picture depends on the text: an empty text takes yellowStrip_new.png with no label, any
  // other text takes yellowStrip.png with the label added below.
  engine::Sprite* strip = table_hud::picture(text.empty() ? "yellowStrip_new.png" : "yellowStrip.png");
  if (!text.empty()) {
    const engine::Size size = strip->getContentSize();
    engine::Label* label = table_hud::textLabel(text, "helvetica.ttf", table_hud::fontVerySmallest(),
                                                engine::Color4B::BLACK, 0.85f * size.width);
    // The label gets 85 percent of the strip's width and sits a little below the middle. On a
    // strip of 200 by 60 that is a width of 170 and a place of (100, 27).
    label->setPosition(0.5f * size.width, 0.45f * size.height);
    strip->addChild(label);
  }
  strip->setAnchorPoint(engine::Vec2(1, 1));
  // The button can be moved about, so it is sent back to its original position before its position
  // is read for the hint further down.
  if (auto* floating = dynamic_cast<AppFloatingButton*>(button)) floating->moveToOriginalPosition();
  addChild(strip, kAddCashHintTag, kAddCashHintTag);
  engine::Node* page = scene->getChildByTag(RummyGameScene::kAddCashPageTag);
  const engine::Size size = button->getContentSize();
  // The place and the visibility both come from the rule, which is told whether the add-cash page
  // exists and whether it is showing. The strip is added either way, so hideAddCashIndication
  // finds it by tag even when it is invisible.
  const table_hud::HintPlace place = table_hud::addCashHintPlace(
      button->getPosition().x, button->getPosition().y, size.width, size.height, page != nullptr,
      page && page->isVisible());
  strip->setPosition(place.x, place.y);
  strip->setVisible(place.visible);
}

void GamePlayLayer::hideAddCashIndication() { removeAllWithTag(*this, kAddCashHintTag); }

void GamePlayLayer::checkAndCallAddCashPopUp() {
  if (!controller) return;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // The stored flag reads as false when it was never written, so a new player counts as not having
  // seen the feature.
  const table_hud::AddCashCheck check = table_hud::firstTimeAddCashCheck(
      controller->getTableType(), controller->getAddCashBtnStatus(), store->getBoolForKey(kSeenAddCashKey, false));
  if (check == table_hud::AddCashCheck::kNothing) return;
  GameHelper::logCrash("-GamePlayLayer-", "check And CallAddCashPopUp 1");
  // The settings hint takes the place of the add-cash hint on this visit, and the add-cash flag is
  // left unwritten.
  if (check == table_hud::AddCashCheck::kSettingsHint) {
    startTableSettingIndicator();
    return;
  }
  // A new record replaces any earlier one. Its text is not set here, so unless another record
  // arrives the hint is shown with whatever text a new record holds.
  addCashMessage = std::make_unique<Zuver_Ediriz::TableAddCashMsgStruct>();
  addCashMessage->table_jid = controller->getTableId();
  addCashMessage->delay = 1.0;
  addCashMessage->timeout = 10.0;
  // The stay is fixed now, while the text is read later: a record that arrives in between changes
  // the words but not the time. The hint shows after 1 second and goes after 11.
  const float stay = static_cast<float>(addCashMessage->timeout);
  // The text is read when the hint shows: an add-cash event may have replaced the record by then.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(1.0f),
      engine::CallFunc::create([this] { showAddCashIndication(addCashMessage ? addCashMessage->text : ""); }),
      engine::DelayTime::create(stay), engine::CallFunc::create([this] { hideAddCashIndication(); })));
  store->setBoolForKey(kSeenAddCashKey, true);
}

// ---- Pop-ups and pages ----

void GamePlayLayer::showAlert(const std::string& title, const std::string& text) {
  PopUpDialog::createAndShowPopUpDialog(title, text, kApplicationDialogTag);
}

void GamePlayLayer::showokpopup(const std::string& title, const std::string& text, float /*unused*/) {
  // The third argument is ignored, so this behaves exactly like showAlert; both use the same
  // dialog tag.
  PopUpDialog::createAndShowPopUpDialog(title, text, kApplicationDialogTag);
}

void GamePlayLayer::showTableShufflePopUp(const std::string& title, const std::string& text) {
  // The table face is told about the pop-up before it is created.
  if (TableFace* a = app()) a->setTableShufflingPopupStatus(true);
  PopUpDialog::createPersonalisedTableShufflePopup(title, text, 1.0f, kTableShufflePopupTag);
}

void GamePlayLayer::addFundsBtnPressed() {
  TableFace* a = app();
  const Zuver_Ediriz::AddFundDataStruct* record = a ? a->getAddFundsRelatedInfo() : nullptr;
  // A missing table face and a missing record look the same to the rule. The cases below use the
  // face and the record unguarded, so the rule may answer kOpenPage or kShowMessage only when a
  // record exists.
  switch (table_hud::addFundsAction(record != nullptr, record ? record->add_funds_status : "")) {
    case table_hud::AddFunds::kOpenPage: {
      const std::map<std::string, std::string>& urls = a->getGameUrlMap();
      const auto address = urls.find("addFunds");
      const auto title = urls.find("addFundsHeader");
      // A key missing from the map becomes an empty string. An empty address makes openWebView
      // return without a page, while an empty title still opens one.
      openWebView(address == urls.end() ? "" : address->second, title == urls.end() ? "" : title->second, "");
      break;
    }
    case table_hud::AddFunds::kShowMessage:
      PopUpDialog::createAndShowPopUpDialog("Quandrelo", record->add_funds_message, kApplicationDialogTag);
      break;
    case table_hud::AddFunds::kNothing:
      break;
  }
}

// The page is made by the web views' maker (TableScreens::createWebViewLayer),
// which loads the address under the title. Device values are filled into
// the address and the player's signature is appended to it, both only for
// the game's own hosts (UrlPlaceholders::formatUrl, signPageAddress); the
// suffix follows the signature.
void GamePlayLayer::openWebView(const std::string& address, const std::string& title, const std::string& suffix) {
  TableFace* a = app();
  TableScreens* makers = a ? a->getTableScreens() : nullptr;
  // A configuration without the page's address has no page to open.
  if (!makers || address.empty()) return;
  // formatUrl changes its argument in place, so it works on a copy and the caller's address stays
  // as it was.
  std::string filled = address;
  velmo::UrlPlaceholders::formatUrl(filled);
  // The order matters: placeholders are filled first, so that the address is complete when it is
  // signed, and the suffix is joined on last.
  engine::Node* page = makers->createWebViewLayer(makers->signPageAddress(filled) + suffix, title);
  if (!page) return;
  // The old page is removed only once the new one exists, so a failed creation leaves the open
  // page standing. Removing it first also keeps a single page under the tag.
  removeChildByTag(kWebPageTag);
  addChild(page, kWebPageTag, kWebPageTag);
}

void GamePlayLayer::sendUserEvent(const std::string& name) {
  // The name passed in is only a beginning: the table face extends it with table type and chips,
  // which is why callers pass names such as "Table_Settings_" with a trailing underscore.
  if (TableFace* a = app()) a->sendUserJourneyEvent(a->addTableTypeAndChipsToEventName(name));
}

// ---- Groups of nodes ----

void GamePlayLayer::hideButtonsOnGamePlayScene() {
  // The nodes are hidden, not removed, so they keep their place and state. Methods such as
  // showBackButton still find them by tag and will not bring them back; that takes showHideButtons
  // or DisplayHideItems.
  for (int tag : {kChipsPerPointBoxTag, kInfoButtonTag, kSortButtonTag, kSettingsButtonTag, kSlidingLeaderBoardTag,
                  kBackButtonTag, kReportButtonTag, kChatButtonTag}) {
    setVisibleIfPresent(*this, tag, false);
  }
}

void GamePlayLayer::showHideButtons() {
  // Only nodes that already exist are shown; nothing is created. The sort button is not in this
  // group and is shown again by DisplayHideItems.
  for (int tag : {kChipsPerPointBoxTag, kInfoButtonTag, kSettingsButtonTag, kSlidingLeaderBoardTag, kBackButtonTag,
                  kReportButtonTag, kChatButtonTag}) {
    setVisibleIfPresent(*this, tag, true);
  }
}

void GamePlayLayer::DisplayHideItems() {
  for (int tag : {kDeclareDeckTag, kFaceupCardTag, kWildCardStripTag, kWildCardTag, kTableSpriteTag}) {
    setVisibleIfPresent(*this, tag, true);
  }
  showTableId();
  showGameInfoLines();
  for (int tag : {kInfoButtonTag, kSortButtonTag, kSettingsButtonTag}) setVisibleIfPresent(*this, tag, true);
  // The leader board is the one node here that is created through its own show method when it is
  // missing; the tags in the loops are merely skipped.
  if (engine::Node* board = getChildByTag(kSlidingLeaderBoardTag)) {
    board->setVisible(true);
  } else {
    showSlidingLeaderBoard(true);
  }
  for (int tag : {kBackButtonTag, kReportButtonTag, kChatButtonTag}) setVisibleIfPresent(*this, tag, true);
}

void GamePlayLayer::showRummyTable() { setVisibleIfPresent(*this, kTableSpriteTag, true); }

void GamePlayLayer::hideObjectsOnGamePlayLayer() {
  // The cards are only made invisible, so they remain children of the layer and can be found by
  // tag later.
  for (int tag : {kFaceupCardTag, kDeckCardTag, kWildCardTag, kDeclareDeckTag}) setVisibleIfPresent(*this, tag, false);
  hideTapToPlay();
}

// ---- Other ----

// The chat-action reply (a block or unblock) reaches the open player-information
// dialog (child 1400), which checks it names its player; the record stays the caller's.
void GamePlayLayer::onGameChatSetAction(GameChatActionStruct* action) {
  // Two dialog classes can stand under the same tag, so the node is tried as each of them. A
  // missing dialog fails both casts. The second lookup is made afresh and does not rely on the
  // node found before the first call.
  if (auto* dialog = dynamic_cast<PlayerInformationViewLayer*>(getChildByTag(kPlayerInfoDialogTag))) {
    dialog->onGameChatSetAction(action);
  }
  if (auto* dialog = dynamic_cast<NewPlayerInformationViewLayer*>(getChildByTag(kPlayerInfoDialogTag))) {
    dialog->onGameChatSetAction(action);
  }
}

// The result is null while no ranking node is on the layer, so callers have to check it.
engine::Node* GamePlayLayer::getTournamentRanking() { return getChildByTag(kTournamentRankingTag); }

void GamePlayLayer::showIAmBackLayer() {
  if (controller) controller->showIAmBackLayer();
}

void GamePlayLayer::hideIAmBackLayer() {
  if (controller) controller->hideIAmBackLayer();
}

void GamePlayLayer::iAmBackButtonPressed() {
  if (TableFace* a = app()) {
    // The message names the table, so it is sent only when both the table face and the controller
    // exist.
    if (controller) a->sendIAmBack(controller->getTableId());
  }
}

void GamePlayLayer::msgNotificationButtonPressed(engine::Ref* sender) { playButtonSound(); }

void GamePlayLayer::removeVisibleNotifications() {
  if (TableFace* a = app()) a->removeNotificationMessage();
}

// ---- Incoming messages ----

void GamePlayLayer::openMessageLayer(engine::Ref* sender) {
  playButtonSound();
  // This also takes down a message list that is already open, so a tap puts up a freshly filled
  // one.
  removeAllGamePlayMenuItemLayer();
  if (getChildByTag(kMessagesListTag)) return;
  engine::Node* menu = getChildByTag(kMessagesButtonTag);
  TableFace* a = app();
  if (!menu || !a) return;
  MessagePopupLayer* popup = MessagePopupLayer::createGameMessagepopup();
  if (!popup) return;
  popup->setMessageList(a->getIncomingMessageList());
  // The list is placed relative to the button, 55 percent of the layout height below it. With the
  // button at y 517 and a height of 600, y is 517 - 330 = 187.
  popup->setPosition(menu->getPosition().x, menu->getPosition().y - 0.55f * layoutSize.height);
  addChild(popup, kMessagesListTag, kMessagesListTag);
}

void GamePlayLayer::updateGamePlayIncomingMessageButton() {
  TableFace* a = app();
  const auto* list = a ? a->getIncomingMessageList() : nullptr;
  // No table face, no list and an empty list are treated alike: the button is removed, and its
  // badge goes with it.
  if (!list || list->empty()) {
    showMessageButton(false);
    return;
  }
  showMessageButton(true);
  // Looked up afresh: the member would dangle after a reset removed the button.
  engine::MenuItem* item = table_hud::menuItemOf(*this, kMessagesButtonTag);
  messageButtonItem = item;
  if (!item) return;
  // The badge has room for one digit, so 9 messages read "9" and 10 or more read "9+".
  const std::string count = list->size() >= 10 ? "9+" : std::to_string(list->size());
  if (auto* badge = dynamic_cast<engine::Label*>(item->getChildByTag(kMessageBadgeTag))) {
    badge->setString(count);
    return;
  }
  engine::Label* badge = table_hud::textLabel(count, "helvetica.ttf", table_hud::fontRegular(), engine::Color4B::BLACK);
  const engine::Size size = item->getContentSize();
  badge->setPosition(size.width / 2, size.height / 2);
  // The badge is a child of the menu item, so it moves, hides and goes away together with the
  // button. Its tag lets later updates change the text instead of adding a second label.
  item->addChild(badge, 1, kMessageBadgeTag);
  refreshIncomingMessageListView();
}

void GamePlayLayer::refreshIncomingMessageListView() {
  auto* popup = dynamic_cast<MessagePopupLayer*>(getChildByTag(kMessagesListTag));
  TableFace* a = app();
  // Nothing happens unless the list is open, its button is still there and the table face can
  // supply the messages.
  if (!popup || !getChildByTag(kMessagesButtonTag) || !a) return;
  // The new messages are handed over first, because the refresh that follows is meant to draw from
  // them.
  popup->setMessageList(a->getIncomingMessageList());
  popup->refreshMessageLayer();
}
