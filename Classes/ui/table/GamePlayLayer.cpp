// The game layer's construction, hook-up to the controller, layout,
// background, table-id label, back menu, reset and destruction.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/TableAddCashMsgStruct.h"

namespace {

constexpr const char* kCrumbKey = "GamePlayLayer";
constexpr const char* kBackgroundFrame = "GameLayerBackground.jpg";
constexpr const char* kWatcherFirstTimeKey = "is_Watcher_User_FTUE";
constexpr int kTierChoiceTag = 6999;
constexpr int kShufflePopupTag = 6000;
constexpr int kMultiLineTableType = 5;
constexpr int kPublicTableType = 0;

void crumb(const char* text) { GameHelper::logCrash(kCrumbKey, text); }

// Null when there is no current table face, so each use here tests the result before calling
// through it.
TableFace* app() { return TableFace::current(); }

bool isTournamentLike(const RummyViewController& c) { return c.isTournamentTable() || c.isLadderTournament(); }

// Needs both answers to be true, whereas the tournament steps below test isMTTKnockoutTable alone.
// A table that reports knock-out without being an MTT table therefore gets neither set of steps.
bool isKnockoutTable(const RummyViewController& c) { return c.isMTTTournamentTable() && c.isMTTKnockoutTable(); }

}  // namespace

GamePlayLayer* GamePlayLayer::createLayer(RummyViewController* controllerArg) {
  auto* layer = new GamePlayLayer(controllerArg);
  if (!layer->init()) {
    // The layer has not been given to autorelease yet, so a failed init has to delete it here.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

GamePlayLayer::GamePlayLayer(RummyViewController* controllerArg)
    : layoutSize(engine::Director::getInstance()->getVisibleSize()), controller(controllerArg) {
  const engine::Size visible = layoutSize;
  tableCentre = engine::Vec2(visible.width * 0.5f, visible.height * 0.6f);
}

GamePlayLayer::~GamePlayLayer() {
  if (isScheduled(kUpdateGameKey)) unschedule(kUpdateGameKey);
  unscheduleAllCallbacks();
  // The listeners and timers call back into this layer, so they are taken away before its members
  // go. The video listener is also retained by the layer, and that extra reference is given back
  // last.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  if (videoTouchListener) videoTouchListener->release();
  videoTouchListener = nullptr;
}

bool GamePlayLayer::init() { return Layer::init(); }

void GamePlayLayer::onEnter() {
  ENGINE_LOG_DEBUG("%s", "GamePlayLayer : onEnter enter");
  Layer::onEnter();
  settingButtonSize = engine::Size(0, 0);
  // Passes the layer's own controller, so the argument and the member are the same object on this
  // path. Each entry rebuilds the table, because the hook-up begins with a reset.
  setRummyViewController(controller);
  registerBackKey();
}

void GamePlayLayer::onExit() {
  if (TableFace* a = app()) a->setIstournamentStarted(false);
  Layer::onExit();
}

// ---- Hook-up ----

void GamePlayLayer::setRummyViewController(RummyViewController* controllerArg) {
  crumb("setRummyViewController-1");
  holderDrawingFlag = false;
  declaringPlayerName = "Someone";
  // Has to come before anything is added, since the reset removes every child. It also stops the
  // updateGame timer, which is started again further down.
  resetGameLayer();
  showMessageButton(false);
  addSettingButton();
  showBackButton();
  showInfoButton(true);
  showSlidingLeaderBoard(true);
  if (controller && controller->getTableType() == kMultiLineTableType) {
    RummyGame* game = app() ? app()->getRummyGame() : nullptr;
    if (game && game->getTierData()) {
      game->updateTierData(false);
      showSlidingTableSettings();
    }
  }
  crumb("setRummyViewController-2");
  showReportAProblemButton();
  // Sets the layout size and the card positions from the current screen, so it runs before the
  // seat ring is made and the hand is redrawn.
  initializeGamePlayObjects();
  if (controller) hookUpTournamentParts();
  createMenuLayer();
  setRummyTable(controllerArg);
  redrawHandCards();
  showChatButton(true);
  updateStartGameButtonState();
  showTableStateInfo();
  // Ticks once a second, and a tick plays at most one queued event. It starts after the seat ring
  // has been added, because the queue does not play without one; the check keeps a second timer
  // from being added.
  if (!isScheduled(kUpdateGameKey)) schedule([this](float dt) { updateGame(dt); }, 1.0f, kUpdateGameKey);
  crumb("setRummyViewController-5");
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this] { runDelayedHookUpSteps(); })));
  showGameInfoLines();
  if (controller && isTournamentLike(*controller) && !controller->isMTTKnockoutTable()) {
    createTimeLeftForLadderTournamentTable();
  }
}

void GamePlayLayer::hookUpTournamentParts() {
  // The controller is used here without a check: the caller has already made sure that it is set.
  if (isKnockoutTable(*controller)) {
    crumb("setRummyViewController-3");
    TableFace* a = app();
    if (const Zuver_Ediriz::GameStuffStruct* stuff = a ? a->getGameStuff() : nullptr) {
      for (const std::string* medal : {&stuff->goldMedal, &stuff->silverMedal, &stuff->bronzeMedal}) {
        a->getSpriteForMedals(*medal);
      }
    }
    doCPPLogicCalculation();
    showChipsPerPointLabel();
    RummyPlayerWithCards* mine = controller->getMyPlayer();
    if (mine && mine->getIsPlayerWatching()) showMsgToWatcherUserInMTT();
  }
  crumb("setRummyViewController-4");
  if (isTournamentLike(*controller) && !controller->isMTTKnockoutTable()) showTournamentStatsButton(true);
}

void GamePlayLayer::runDelayedHookUpSteps() {
  crumb("Crash Check 15");
  updateGamePlayIncomingMessageButton();
  // Half a second has passed since the hook-up, so the application, the controller and my player
  // are looked up and tested again instead of being carried over.
  TableFace* a = app();
  if (controller && a && controller->getTableType() == kMultiLineTableType && !controller->isTutorialTable() &&
      !a->getTierWatchedStatus()) {
    RummyPlayerWithCards* mine = controller->getMyPlayer();
    const bool playing = mine && mine->isPlaying();
    engine::UserDefault::getInstance()->setBoolForKey(kWatcherFirstTimeKey, !playing);
    if (playing) PopUpDialog::createTierSelectionPopup(kTierChoiceTag);
  }
  if (controller && a && isKnockoutTable(*controller) && a->isTableShufflingPopupShowing()) {
    PopUpDialog::createPersonalisedTableShufflePopup("Table Shuffling", "Please wait, we are shuffling the tables",
                                                     1.0f, kShufflePopupTag);
  }
  // The cast gives null when the layer has no parent or sits under another kind of node, and the
  // button is then skipped.
  if (auto* scene = dynamic_cast<RummyGameScene*>(getParent())) scene->createAddCashButton(true, false);
  if (controller && controller->getTableType() == kPublicTableType) checkAndCallAddCashPopUp();
}

// ---- Layout ----

void GamePlayLayer::initializeGamePlayObjects() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float w = visible.width;
  const float h = visible.height;
  startGameButtonShown = false;
  layoutSize = visible;
  tableCentre = engine::Vec2(0.5f * w, 0.6f * h);
  float cardsHeight = 0.57f * h;
  if (controller && controller->isItMultiLineCardsRummy()) {
    if (GameHelper::isNotchType()) {
      const appcore::SafeAreaRecord safe = app() ? app()->getSafeArea() : appcore::SafeAreaRecord();
      const float t = safe.leftInset;
      const float u = safe.rightInset;
      // The inset is taken off twice so that both sides lose the same width: 1000 wide with a left
      // inset of 50 leaves 900. A left inset wins over the right one; with left 0 and right 30 the
      // width is 940, and with both 0 a fixed 224 goes. The card positions below still use the
      // full width, so the deck stays at the screen's centre.
      if (t != 0) {
        layoutSize.width -= 2 * t;
      } else if (u == 0) {
        layoutSize.width -= 224;
      } else {
        layoutSize.width -= 2 * u;
      }
    }
    cardsHeight = 0.62f * h;
  }
  // The three places share one height and lie evenly around the centre: on a screen 1000 wide the
  // declare deck is at 320, the deck at 500 and the face-up card at 680.
  deckPosition = engine::Vec2(0.5f * w, cardsHeight);
  declareDeckPosition = engine::Vec2(0.32f * w, cardsHeight);
  faceupPosition = engine::Vec2(0.68f * w, cardsHeight);
  selectedCardIndices.clear();
  moveTestCounter = 0;
  reportIssueText.clear();
  showTableId();
  // Negative means that no points are computed yet; declarationPointsText turns that into an empty
  // text, while 0 would be shown as a real score.
  declarationPoints = -1;
  if (app() && app()->isShowingVideo() && !getChildByTag(kVideoOverlayTag)) {
    showTransparentLayerForVideo();
    // The cover takes every touch and the back key does nothing at a table:
    // its Close is the replay's way back to the lobby.
    showCloseButton();
  }
  ENGINE_LOG_DEBUG("%s", "GamePlayLayer : onEnter exit");
  // During the hook-up the reset has removed the ring and setRummyTable has not made the new one,
  // so null is normal here.
  if (engine::Node* ring = getTableSprite()) ring->setVisible(true);
  if (app()) app()->checkForLuaInitialization();
  addEvent();
}

void GamePlayLayer::setRummyTable(RummyViewController* controllerArg) {
  // Does not look for an earlier ring: the hook-up's reset has removed it. A caller that skips the
  // reset would leave two children under one tag, and lookups by tag expect one.
  RummyTableSprite* ring = RummyTableSprite::create(controllerArg);
  if (!ring) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  tableCentre = engine::Vec2(0.5f * visible.width, 0.6f * visible.height);
  // The tag doubles as the z-order, so changing the number also moves the ring in front of or
  // behind its neighbours.
  addChild(ring, kTableSpriteTag, kTableSpriteTag);
  ring->setPosition(tableCentre);
}

RummyTableSprite* GamePlayLayer::getTableSprite() {
  return dynamic_cast<RummyTableSprite*>(getChildByTag(kTableSpriteTag));
}

void GamePlayLayer::setBackground() {
  crumb("set Background -1");
  // Repeated calls keep the picture that is there. When the frame is missing nothing is added, and
  // the next call tries again.
  if (!getChildByTag(kBackgroundTag)) {
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
      const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
      const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
      const engine::Size picture = background->getContentSize();
      background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
      if (picture.width > 0 && picture.height > 0) {
        // Width and height are scaled separately to fill the screen, so proportions may change: a
        // 2000 x 1000 picture on a 1000 x 800 screen gets 0.5 and 0.8. The size test avoids
        // dividing by zero.
        background->setScale(visible.width / picture.width, visible.height / picture.height);
      }
      addChild(background, 0, kBackgroundTag);
    }
  }
  crumb("set Background -2");
}

void GamePlayLayer::removeBackground() { removeChildByTag(kBackgroundTag, true); }

std::string GamePlayLayer::tableIdText(const std::string& tableId, int round) {
  // Without an "@" find returns npos and substr keeps the whole id. For example "t12@x" in round 3
  // gives "t12 - 3", and "t12" gives the same text.
  return tableId.substr(0, tableId.find('@')) + " - " + std::to_string(round);
}

void GamePlayLayer::showTableId() {
  // The text is fixed when the label is made, so a new round needs a new label. The old one goes
  // before the controller test, which means that without a controller no label remains.
  if (getChildByTag(kTableIdLabelTag)) removeChildByTag(kTableIdLabelTag, true);
  if (!controller) return;
  const float size = ScreenContext::small();
  engine::Label* label =
      engine::Label::createWithSystemFont(tableIdText(controller->getTableId(), controller->getRoundCount()),
                                          "helvetica.ttf", size);
  if (!label) return;
  label->setColor(engine::Color3B(255, 255, 255));
  label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float w = visible.width;
  const float h = visible.height;
  const float lh = label->getContentSize().height;
  const bool multiLine = controller->isItMultiLineCardsRummy();
  const int players = controller->getmaxPlayers();
  const bool smallPoolOrTournament =
      (controller->isPoolTable() || controller->isTournamentTable()) && players >= 2 && players <= 4;
  // The anchor is the label's top centre, so y is where its top edge lies. With h 800 and a label
  // 20 high, the first two cases put that edge at 790 and the last at 780. Pool and tournament
  // tables for 2 to 4 players move the label left of the centre.
  if (smallPoolOrTournament) {
    label->setPosition(multiLine ? 0.31f * w : 0.3f * w, h - 0.5f * lh);
  } else if (multiLine) {
    label->setPosition(0.56f * w, h - 0.5f * lh);
  } else {
    label->setPosition(0.5f * w, h - lh);
  }
  addChild(label, 0, kTableIdLabelTag);
}

void GamePlayLayer::hideTableidLabel() {
  if (engine::Node* label = getChildByTag(kTableIdLabelTag)) label->setVisible(false);
}

// ---- Back menu and small operations ----

// The in-table menu, made once and hidden until the back button opens it.
void GamePlayLayer::createMenuLayer() {
  if (getChildByTag(kBackMenuTag)) return;
  if (BackMenuLayer* menu = BackMenuLayer::createLayer(controller)) {
    menu->setPosition(engine::Vec2(0, 0));
    addChild(menu, kBackMenuTag, kBackMenuTag);
  }
}

void GamePlayLayer::removeBackMenuLayer() {
  // Acts on multi-line tables alone; elsewhere the menu stays. createMenuLayer tests for the
  // child, so it can build a new menu after this.
  if (controller && controller->getTableType() == kMultiLineTableType) removeChildByTag(kBackMenuTag, true);
}

void GamePlayLayer::hideMenuLayer() {
  if (!isShowingBackMenu()) return;
  if (auto* menu = dynamic_cast<BackMenuLayer*>(getChildByTag(kBackMenuTag))) menu->hideOpenedMenu();
}

bool GamePlayLayer::isShowingBackMenu() const {
  const engine::Node* menu = getChildByTag(kBackMenuTag);
  return menu && menu->isVisible();
}

void GamePlayLayer::hideValue(engine::Node* node) {
  // A null node and a node without a child tagged 100 end the same way, with nothing changed.
  if (engine::Node* value = node ? node->getChildByTag(100) : nullptr) value->setVisible(false);
}

void GamePlayLayer::showValue(engine::Node* node) {
  if (engine::Node* value = node ? node->getChildByTag(100) : nullptr) value->setVisible(true);
}

void GamePlayLayer::showInformationForRummyPlayer(RummyPlayer* player) {
  // The application takes the player by reference, so null has to be stopped before the
  // dereference.
  if (player && app()) app()->showInformationForRummyPlayer(*player);
}

void GamePlayLayer::removeChatLayer() {
  if (app()) app()->removeChatLayer();
}

// ---- Reset ----

void GamePlayLayer::resetGameLayer() {
  GameHelper::logCrash("-GamePlayLayer-", "reset GameLayer 1");
  // The timer stays off after a reset, and the event queue stands still until
  // setRummyViewController starts it again.
  if (isScheduled(kUpdateGameKey)) unschedule(kUpdateGameKey);
  // Comes before the children are removed, because the menu is found by its tag among them.
  hideMenuLayer();
  removeAllChildrenWithCleanup(true);
  // The background was a child too and has just been removed, so it is made anew here.
  setBackground();
  // These members merely point at children that the layer does not own. Once the children are
  // removed the pointers may dangle, so they are cleared before other code can test or use them.
  deckCardSprite = nullptr;
  wildCardSprite = nullptr;
  faceupCardSprite = nullptr;
  declareDeckSprite = nullptr;
  // The selection holds positions in the hand, which mean nothing once the hand's cards are gone.
  selectedCardIndices.clear();
  handCardSprites.clear();  // the removed children were the hand's cards
  sortButtonItem = nullptr;
  crumb("reset GameLayer 2");
}
