// The seat ring: creation and lifecycle, the seats and their layouts,
// sitting down, lookups, the seats' looks and the taps on them.
#include "RummyTableSprite.h"

#include "Classes/app/JoinDecisions.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "GamePlayLayer.h"
#include "MyPlayerSprite.h"
#include "PlayerSprite.h"
#include "SeatEventRules.h"
#include "SeatGeometry.h"
#include "SitSprite.h"
#include "TurnTimer.h"
#include "WaitingPlayerSprite.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/Log.h"
#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/records/XmppAddress.h"

namespace {

constexpr const char* kTablePicture = "Quan-drelo-Game_Table.png";
constexpr const char* kLogTag = "RummyTableSprite";
constexpr const char* kMeasureCard = "Club_12.png";
constexpr const char* kMeasurePanel = "playing_player_bg.png";
constexpr const char* kHandGlowStrip = "rummy_cardglow_a.png";  // my seat's turn glow along the hand
constexpr float kRingCentreShare = 0.6f;  // of the visible height, where GamePlayLayer centres the ring
constexpr int kMessageTag = 3211;

TableFace* app() { return TableFace::current(); }

TablePlayerFacts* facts() { return app() ? app()->tableServices().facts : nullptr; }

void debugLine(const std::string& text) { velmo::Log::getInstance()->writeLog(4, kLogTag, "%s", text.c_str()); }

std::string tutorialTitle(const RummyViewController* controller) {
  return controller && controller->getTableType() == 5 ? "21 Card Rummy Interactive Tutorial"
                                                        : "13 Card Rummy Interactive Tutorial";
}

// The table model's player at the seat (the application's answer; null
// without an application).
RummyPlayerWithCards* gamePlayerAtIndex(int index, bool forMe) {
  TableFace* application = app();
  return application ? application->getGamePlayerAtIndex(index, forMe) : nullptr;
}

bool isPlayerSeat(engine::Node* widget) { return dynamic_cast<PlayerSprite*>(widget) != nullptr; }

}  // namespace

// ---- Creation and lifecycle ----

RummyTableSprite* RummyTableSprite::create(RummyViewController* controller) {
  auto* ring = new RummyTableSprite();
  if (!ring->initWithFile(kTablePicture)) {
    delete ring;
    return nullptr;
  }
  ring->autorelease();
  ring->initOption(controller);
  ring->addEvents();
  return ring;
}

RummyTableSprite::~RummyTableSprite() = default;

void RummyTableSprite::initOption(RummyViewController* controller) {
  size_ = getBoundingBox().size;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  screenCentre_ = engine::Vec2(window.width / 2, window.height / 2);
  controller_ = controller;
  setRummyPlayers();
}

void RummyTableSprite::setRummyPlayers() {
  createSprites();
  setPlayerSprites();
  checkChatBtnStatus();
  scheduleOnce(
      [this](float) {
        if (controller_) animatePlayerAtIndexOnTable(controller_->getanimatingPlayerKey());
      },
      firstTurnDelay(), "animateFirstTurn");
}

void RummyTableSprite::onEnter() {
  engine::Sprite::onEnter();
  remainingExtraTime_ = 0;
}

void RummyTableSprite::onExit() {
  getEventDispatcher()->removeEventListenersForTarget(this);
  touchListener_ = nullptr;
  unscheduleAllCallbacks();
  removeAllChildren();
  mySeat_ = nullptr;
  engine::Sprite::onExit();
}

// ---- The seat map ----

engine::Sprite* RummyTableSprite::widgetAt(int index) {
  if (index < 1) return nullptr;
  return seats_[index].get();
}

void RummyTableSprite::storeWidget(int index, engine::Sprite* widget) {
  if (index < 1) return;
  seats_[index] = widget;
}

std::string RummyTableSprite::myId() const {
  TablePlayerFacts* mine = facts();
  return mine && mine->hasMyContact() ? XmppAddress::bare(mine->getMyAddress()) : std::string();
}

bool RummyTableSprite::amSeated() const { return controller_ && controller_->getmyIndex() >= 1; }

void RummyTableSprite::hideGameLayerIAmBack() {
  if (auto* layer = dynamic_cast<GamePlayLayer*>(getParent())) layer->hideIAmBackLayer();
}

engine::Sprite* RummyTableSprite::makeEmptySeat(bool forReset) {
  if (controller_->isTournamentTable() || controller_->isPoolTable()) {
    WaitingPlayerSprite* waiting = WaitingPlayerSprite::waitingPlayerSpriteCreate();
    if (!waiting) return nullptr;
    const bool firstRound = controller_->getRoundCount() == 1;
    const bool shown = forReset ? firstRound && controller_->gettableState() <= 4
                                : firstRound && controller_->isTableJustCreated();
    waiting->setVisible(shown);
    return waiting;
  }
  if (!amSeated()) {
    SitSprite* sit = SitSprite::create();
    if (!sit) return nullptr;
    sit->setVisible(!(forReset && controller_->isLadderTournament()));
    hideGameLayerIAmBack();
    return sit;
  }
  WaitingPlayerSprite* waiting = WaitingPlayerSprite::waitingPlayerSpriteCreate();
  if (waiting) waiting->setVisible(false);
  return waiting;
}

void RummyTableSprite::createSprites() {
  if (!controller_) return;
  const std::string me = myId();
  for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
    engine::Sprite* widget = nullptr;
    if (RummyPlayerWithCards* player = gamePlayerAtIndex(index, false)) {
      auto* copy = new RummyPlayer(player);
      widget = !me.empty() && copy->getPlayerId() == me ? MyPlayerSprite::create(copy, controller_)
                                                        : PlayerSprite::create(copy, controller_);
    } else {
      widget = makeEmptySeat(false);
    }
    storeWidget(index, widget);
  }
}

void RummyTableSprite::resetTempSprites() {
  if (!controller_) return;
  debugLine("resetTempSprites...1");
  for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
    engine::Sprite* old = widgetAt(index);
    if (isPlayerSeat(old)) continue;
    debugLine("resetTempSprites...2");
    if (old) old->removeFromParent();
    debugLine("resetTempSprites...5..." + std::to_string(static_cast<int>(controller_->gettableState())));
    storeWidget(index, makeEmptySeat(true));
    debugLine("resetTempSprites...7");
  }
}

void RummyTableSprite::showHidePlayerSprites() {
  if (!controller_ || !(controller_->isTournamentTable() || controller_->isPoolTable())) return;
  for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
    engine::Sprite* widget = widgetAt(index);
    if (!widget || isPlayerSeat(widget)) continue;
    widget->setVisible(true);
    const bool lateState = !controller_->isTableJustCreated() && controller_->gettableState() >= 5;
    if (controller_->getRoundCount() != 1 || lateState) widget->setVisible(false);
  }
}

// ---- Layouts ----

void RummyTableSprite::setPlayerSprites() {
  if (!controller_) return;
  if (controller_->isItMultiLineCardsRummy()) {
    setPlayerSprites_MultiLineCardsRummy();
    return;
  }
  const engine::Size box = getBoundingBox().size;
  seat_geometry::RingFacts ring{box.width, box.height, controller_->getmaxPlayers(), controller_->getTableType(),
                                controller_->isPoolTable()};
  const int mine = controller_->getmyIndex();
  const auto places = seat_geometry::ringPlaces(ring, mine);
  // Seated, the seats are placed in seating order from mine; watching, in index order.
  std::vector<int> order;
  for (int index = mine >= 1 ? mine : 1; index <= ring.maxPlayers; ++index) order.push_back(index);
  for (int index = 1; mine >= 1 && index < mine; ++index) order.push_back(index);
  for (int index : order) {
    engine::Sprite* widget = widgetAt(index);
    if (!widget || !places.count(index)) continue;
    if (mine < 1 && !widget->getTexture()) continue;
    setSpritePosition(places.at(index), widget);
    if (auto* seat = dynamic_cast<PlayerSprite*>(widget)) markPlacedSeat(seat);
  }
  showHidePlayerSprites();
  showCrownForLeaderPlayer();
}

void RummyTableSprite::setPlayerSprites_MultiLineCardsRummy() {
  seat_geometry::MultiLineFacts facts;
  facts.contentWidth = getContentSize().width;
  facts.boxWidth = getBoundingBox().size.width;
  facts.boxHeight = getBoundingBox().size.height;
  facts.visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
  // The card and the panel are made only to be measured.
  if (engine::Sprite* card = engine::Sprite::createWithSpriteFrameName(kMeasureCard)) {
    facts.cardHeight = card->getContentSize().height;
  }
  if (engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName(kMeasurePanel)) {
    panel->setScale(0.43f, 1.2f);
    facts.panelBoxHeight = panel->getBoundingBox().size.height;
    facts.panelContentHeight = panel->getContentSize().height;
  }
  // The hand lies at the bottom of the table screen (the ring's parent): two
  // card heights, then the glow strip along its top edge.
  float strip = 0;
  if (engine::SpriteFrame* glow = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kHandGlowStrip)) {
    strip = glow->getOriginalSize().height;
  }
  // The ring's own bottom edge in that space: where it stands, or, while it is
  // first laid out and not yet placed, where the table screen centres it.
  const float ringBottom = getParent() ? getBoundingBox().getMinY()
                                       : kRingCentreShare * facts.visibleHeight - 0.5f * facts.boxHeight;
  if (facts.cardHeight > 0) facts.handTop = 2 * facts.cardHeight + strip - ringBottom;
  facts.maxPlayers = controller_->getmaxPlayers();
  facts.myIndex = controller_->getmyIndex();
  facts.mapSize = getSizeOfPlayerSprite();
  std::map<int, seat_geometry::SeatBox> boxes;
  for (int index = 1; index <= facts.maxPlayers; ++index) {
    if (engine::Sprite* widget = widgetAt(index)) boxes[index] = {widget->getContentSize(), widget->getScaleX()};
  }
  for (const auto& [index, place] : seat_geometry::multiLinePlaces(facts, boxes)) {
    engine::Sprite* widget = widgetAt(index);
    if (place.scaled) widget->setScale(seat_geometry::kOtherSeatScale);
    setSpritePosition(place.position, widget);
    if (auto* seat = dynamic_cast<PlayerSprite*>(widget); seat && index != facts.myIndex) markPlacedSeat(seat);
  }
  showHidePlayerSprites();
  showCrownForLeaderPlayer();
}

void RummyTableSprite::setSpritePosition(const engine::Vec2& place, engine::Sprite* widget) {
  if (!widget) return;
  if (auto* seat = dynamic_cast<PlayerSprite*>(widget)) {
    addAndSetPlayerSprite(seat, place);
    return;
  }
  if (!widget->getParent()) addChild(widget);
  widget->setPosition(place);
}

void RummyTableSprite::addAndSetPlayerSprite(PlayerSprite* seat, const engine::Vec2& place) {
  if (!seat->getTexture()) return;
  if (!seat->getParent()) addChild(seat);
  seat->setPosition(place);
  seat->addChilds();
  seat->setHandRotation(seat_geometry::handRotation(place, size_.height, getPositionX()));
  const std::string me = myId();
  RummyPlayer* player = seat->getRummyPlayer();
  if (!me.empty() && player && !player->getPlayerId().empty() && player->getPlayerId() == me) mySeat_ = seat;
}

void RummyTableSprite::markPlacedSeat(PlayerSprite* seat) {
  RummyPlayer* player = seat->getRummyPlayer();
  if (!player) return;
  if (controller_ && player->getPlayerId() == controller_->getDeclarerPlayer()) player->setDeclarer();
  showGiftForPlayerSpriteWithPlayer(player);
}

// ---- Redrawing and seats that change ----

float RummyTableSprite::redrawTableSprite() {
  if (!controller_) return 0;
  removeTemporaryObjectsFormTable();
  unscheduleTickTick();
  mySeat_ = nullptr;
  const int mine = controller_->getmyIndex();
  resetTempSprites();
  setPlayerSprites();
  checkChatBtnStatus();
  if (mine >= 1) {
    if (mySeat_ && getPlayerSpriteAtIndex(controller_->getanimatingPlayerKey()) == mySeat_) {
      if (app() && app()->getChatLayer()) app()->showTopAnimatedNotificationWithMessage("Please play your turn.");
      if (!controller_->shouldShowDeclareLayer()) {
        // The time left is cut to whole seconds here (not the clock).
        const int end = controller_->gettimeoutEndTime();
        const int left = static_cast<int>(end - UtcClock::Now());
        scheduleTickTick(turn_timer::tickDelay(end - left, controller_->gettimeoutStartTime(), end));
      }
    }
    return 0;
  }
  const float delay = controller_->isPickGoingOnState() || controller_->isPickState() ? 0.0f : 0.5f;
  scheduleOnce(
      [this](float) {
        if (controller_) animatePlayerAtIndexOnTable(controller_->getanimatingPlayerKey());
      },
      delay, "animateTurnAfterRedraw");
  return delay;
}

void RummyTableSprite::iSitOnTheTableAtIndex(int index, bool flag) {
  if (!controller_ || !app()) return;
  const bool twentyOne = controller_->getTableType() == 5;
  if (!seat_events::hasMoneyToSit(app()->getMyMoneyInint(), controller_->getPointValue(), twentyOne) &&
      !controller_->isTutorialTable()) {
    const Zuver_Ediriz::AddCashStruct* record = controller_->getAddCashStruct();
    if (controller_->getAddCashBtnStatus() && record) {
      // The record's six texts in their order.
      app()->showAddCashPopupOnTable(record->msg, record->lower_table, record->min_money_to_add, record->header_msg,
                                     record->positive_btn, record->negative_btn);
    } else {
      app()->showGetChipsAlertWithMessage("You don't have sufficient chips to play. Get chips now?", 3);
    }
    return;
  }
  app()->selectDesiredSeat(controller_->getTableId(), index, flag);
  if (app()->getMineInfo()) sitDown(index, flag);
}

// Draws me at the seat without waiting for the reply.
void RummyTableSprite::sitDown(int index, bool /*flag*/) {
  removePlayerSpriteAtIndex(index);
  controller_->setmyIndex(index);
  if (index < 0) return;
  RummyPlayerWithCards* player = gamePlayerAtIndex(index, true);
  if (!player) return;
  player->setChipsForGamePlay(app()->getMyMoneyInint() * 100);
  if (controller_->isTutorialTable()) player->setGiftIndex(7);
  MyPlayerSprite* seat = MyPlayerSprite::create(new RummyPlayer(player), controller_);
  if (seat && seat->getRummyPlayer()) seat->getRummyPlayer()->setPlayerLevel("");
  storeWidget(index, seat);
  controller_->setMyPlayer(player);
  if (getPlayerCount() >= 3 && controller_->isGameRunning()) {
    app()->showTopAnimatedNotificationWithMessage("Please wait for next round.");
  }
  const float wait = redrawTableSprite();
  controller_->setnextItemProcessTime(UtcClock::Now() + wait);
  controller_->showTableStateInfo();
  if (auto* layer = dynamic_cast<GamePlayLayer*>(controller_->getGamePlayLayer())) layer->showChatButton(index >= 1);
}

void RummyTableSprite::createAndAddPlayerSpriteWithSeatInfo(Zuver_Ediriz::SeatInfoStruct* seat) {
  if (!seat || !controller_) return;
  const std::string me = myId();
  if (!me.empty() && appcore::sameBareAddress(seat->player, me)) {
    iSitOnTheTableAtIndex(seat->index, false);
    return;
  }
  RummyPlayerWithCards* player = gamePlayerAtIndex(seat->index, false);
  if (!player) return;
  if (engine::Sprite* old = widgetAt(seat->index)) {
    if (old == mySeat_) mySeat_ = nullptr;
    old->removeFromParent();
  }
  storeWidget(seat->index, PlayerSprite::create(new RummyPlayer(player), controller_));
}

void RummyTableSprite::removePlayerSpriteAtIndex(int index) {
  if (seats_.empty() || getSizeOfPlayerSprite() < index || index < 1) return;
  auto it = seats_.find(index);
  if (it == seats_.end() || !it->second) return;
  if (it->second.get() == mySeat_) mySeat_ = nullptr;
  it->second->removeFromParent();
  seats_.erase(it);
}

void RummyTableSprite::removeAllPlayerSprites() {
  for (auto& [index, widget] : seats_) {
    if (widget) widget->removeFromParent();
  }
  seats_.clear();
  mySeat_ = nullptr;
}

void RummyTableSprite::removeTemporaryObjectsFormTable() {
  while (getChildByTag(kTemporaryItemTag)) removeChildByTag(kTemporaryItemTag, true);
}

void RummyTableSprite::clearPlayersHands() {
  for (auto& [index, widget] : seats_) {
    if (auto* seat = dynamic_cast<PlayerSprite*>(widget.get())) seat->removeAllCards();
  }
}

// ---- Lookups ----

engine::Node* RummyTableSprite::getMyPlayerObject() { return mySeat_; }

RummyPlayer* RummyTableSprite::getMyRummyPlayer() { return mySeat_ ? mySeat_->getRummyPlayer() : nullptr; }

PlayerSprite* RummyTableSprite::getPlayerSpriteAtIndex(int index) {
  if (seats_.empty() || getSizeOfPlayerSprite() < index) return nullptr;
  return dynamic_cast<PlayerSprite*>(widgetAt(index));
}

RummyPlayer* RummyTableSprite::getPlayerAtIndex(int index) {
  auto* seat = dynamic_cast<PlayerSprite*>(widgetAt(index));
  return seat ? seat->getRummyPlayer() : nullptr;
}

PlayerSprite* RummyTableSprite::getPlayerSpriteForPlayer(RummyPlayer* player) {
  if (!player) return nullptr;
  for (auto& [index, widget] : seats_) {
    auto* seat = dynamic_cast<PlayerSprite*>(widget.get());
    if (seat && seat->getRummyPlayer() && seat->getRummyPlayer()->getPlayerId() == player->getPlayerId()) return seat;
  }
  return nullptr;
}

RummyPlayer* RummyTableSprite::getPlayerForPlayerId(const std::string& playerId) {
  for (auto& [index, widget] : seats_) {
    auto* seat = dynamic_cast<PlayerSprite*>(widget.get());
    RummyPlayer* player = seat ? seat->getRummyPlayer() : nullptr;
    if (player && appcore::sameBareAddress(player->getPlayerId(), playerId)) return player;
  }
  return nullptr;
}

PlayerSprite* RummyTableSprite::getPlayerSpriteForPlayerId(const std::string& playerId) {
  return getPlayerSpriteForPlayer(getPlayerForPlayerId(playerId));
}

int RummyTableSprite::getIndexForPlayerId(const std::string& playerId) {
  for (auto& [index, widget] : seats_) {
    auto* seat = dynamic_cast<PlayerSprite*>(widget.get());
    if (seat && seat->getRummyPlayer() && appcore::sameBareAddress(seat->getRummyPlayer()->getPlayerId(), playerId)) {
      return index;
    }
  }
  return -1;
}

int RummyTableSprite::getPlayerCount() const {
  int count = 0;
  const int last = controller_ ? controller_->getmaxPlayers() : 0;
  for (const auto& [index, widget] : seats_) {
    if (index >= 1 && index <= last && isPlayerSeat(widget.get())) ++count;
  }
  return count;
}

std::string RummyTableSprite::getFBidFromPlayerId(const std::string& playerId) {
  for (auto& [index, widget] : seats_) {
    auto* seat = dynamic_cast<PlayerSprite*>(widget.get());
    RummyPlayer* player = seat ? seat->getRummyPlayer() : nullptr;
    if (player && !player->getJid().empty() && appcore::sameBareAddress(player->getJid(), playerId)) {
      return player->getPlayerName();
    }
  }
  return std::string();
}

engine::Vec2 RummyTableSprite::positionForPlayer(RummyPlayer* player) {
  PlayerSprite* seat = getPlayerSpriteForPlayer(player);
  return seat ? seat->getPosition() : engine::Vec2(size_.width * 0.5f, size_.height * 0.5f);
}

engine::Vec2 RummyTableSprite::convertLocationToLocalPoint(const engine::Vec2& location) const {
  const engine::Rect box = getBoundingBox();
  return {location.x - box.origin.x, location.y - box.origin.y};
}

void RummyTableSprite::movecomplete(engine::Node* node) {
  if (node) node->removeFromParent();
}

// ---- Seat appearance ----

void RummyTableSprite::setTransparency(int opacity, RummyPlayer* player) {
  if (PlayerSprite* seat = getPlayerSpriteForPlayer(player)) seat->setTransparency(static_cast<float>(opacity));
}

void RummyTableSprite::setDroppedPlayerTransparency(RummyPlayer* player) {
  if (PlayerSprite* seat = getPlayerSpriteForPlayer(player)) seat->blurPlayerProfile();
}

void RummyTableSprite::setAllPlayerSpritesTransparency(int opacity) {
  if (!controller_) return;
  for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
    if (auto* seat = dynamic_cast<PlayerSprite*>(widgetAt(index))) seat->setTransparency(static_cast<float>(opacity));
  }
}

void RummyTableSprite::updateMoneyInMyPlayerSprite() {
  if (mySeat_) mySeat_->updateMoneyInPlayerSprite();
}

void RummyTableSprite::checkChatBtnStatus() {
  if (auto* layer = dynamic_cast<GamePlayLayer*>(getParent())) layer->showChatButton(mySeat_ != nullptr);
}

void RummyTableSprite::setAwaySpriteXPositionForPlayerSprite(PlayerSprite* seat) {
  if (!seat) return;
  seat->setAwaySpritePosition(seat->getPositionX() > size_.width * 0.5f ? seat->getBoundingBox().size.width : 0);
}

void RummyTableSprite::setAwayMarkForPlayerId(const std::string& playerId, bool shown) {
  if (PlayerSprite* seat = getPlayerSpriteForPlayerId(playerId)) seat->setVisibleAwayLayer(shown);
}

void RummyTableSprite::refreshSeatAfterSeatSelection(int index) {
  PlayerSprite* seat = getPlayerSpriteAtIndex(index);
  if (!seat) return;
  seat->updateAvtarImage(false);
  seat->blurHandsprite();
}

void RummyTableSprite::showInformationForRummyPlayer(RummyPlayer* player) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return;
  for (engine::Node* child : running->getChildren()) {
    auto* scene = dynamic_cast<TableGameScene*>(child);
    if (!scene) continue;
    if (auto* layer = dynamic_cast<GamePlayLayer*>(scene->getGamePlayLayer())) layer->openPlayerInfoDialog(player);
    return;
  }
}

// ---- Taps on seats ----

void RummyTableSprite::addEvents() {
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    return engine::Rect(origin.x, origin.y, window.width, window.height).containsPoint(at);
  };
  touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch->getLocation()); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// Seats are tried in index order; a hidden place takes no tap.
void RummyTableSprite::onTouchEnded(const engine::Vec2& world) {
  if (!controller_) return;
  const engine::Vec2 local = convertToNodeSpace(world);
  const int last = controller_->getmaxPlayers();
  for (int index = 1; index <= last; ++index) {
    engine::Sprite* widget = widgetAt(index);
    if (!widget || !widget->isVisible() || !widget->getParent()) continue;
    if (auto* seat = dynamic_cast<PlayerSprite*>(widget)) {
      if (seat->checkIfClickedOnCrownOrGift(local)) return;
      if (!seat->getBoundingBox().containsPoint(local)) continue;
      if (controller_->isTutorialTable()) {
        PopUpDialog::createAndShowPopUpDialog(tutorialTitle(controller_),
                                              "You can see player Information by tapping on player's profile.",
                                              kMessageTag);
      } else {
        showInformationForRummyPlayer(seat->getRummyPlayer());
      }
      continue;
    }
    if (controller_->isTournamentTable() || controller_->isPoolTable() || !app() || !app()->getMineInfo()) continue;
    if (!widget->getBoundingBox().containsPoint(local)) continue;
    if (amSeated()) return;
    auto* table = dynamic_cast<GamePlayLayer*>(getParent());
    if (controller_->isTutorialTable() && table && table->getResultComes()) {
      askForAnotherTutorialRound(index);
      return;
    }
    iSitOnTheTableAtIndex(index, false);
    return;
  }
}

// After the tutorial's round, an empty seat asks whether to play it again:
// "Yes" sits there, "No" leaves for the lobby, closing without a choice does nothing.
void RummyTableSprite::askForAnotherTutorialRound(int index) {
  constexpr int kYes = 2, kNo = 1;  // the dialog's green and yellow buttons
  RummyViewController* controller = controller_;
  PopUpDialog::createAndShowPopUpDialog(
      tutorialTitle(controller), "Do you want to go through tutorial session again?", "Yes", "No",
      [this, index, token = alive_.flag()](int value) {
        if (value == kYes) {
          if (token->alive()) iSitOnTheTableAtIndex(index, false);
        } else if (value == kNo) {
          if (TableFace* application = app()) {
            application->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
            application->setLayerState(appcore::kNoSubLayer);
          }
        }
      },
      kMessageTag);
}
