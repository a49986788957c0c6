// The seat ring's turn timer: a holder near the middle of the table with the
// "Turn Time" and "Extra Time" gauges, the turn glow of the seat whose turn
// it is, and my warning tick from the middle of my turn on.
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/JoinDecisions.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GamePlayLayer.h"
#include "PlayerSprite.h"
#include "RummyTableSprite.h"
#include "TurnTimer.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/UtcClock.h"

namespace {

constexpr const char* kHolderPicture = "Qd_Timer Holder.png";
constexpr const char* kPanelPicture = "Qd_Timer.png";
constexpr const char* kGaugeFrame = "green.png";
constexpr const char* kRingFrame = "red.png";
constexpr const char* kTurnCountKey = "updateTurnTimer";
constexpr const char* kExtraCountKey = "updateCumulativeTimer";
constexpr const char* kTickKey = "playTickTick";

engine::Label* timerLabel(const char* text) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", ScreenContext::smallest());
  if (!label) return nullptr;
  label->setColor({0, 0, 0});
  label->setAnchorPoint({0.5f, 1});
  return label;
}

engine::Sprite* gaugeBase() {
  engine::Sprite* base = engine::Sprite::createWithSpriteFrameName(kGaugeFrame);
  if (!base) return nullptr;
  base->setAnchorPoint({0.5f, 0});
  base->setScale(0.6f);
  return base;
}

// A half-round sweep over the red frame, at the middle of the gauge base.
engine::ProgressTimer* gaugeRing(engine::Node* base, int tag, float percent) {
  engine::Sprite* red = engine::Sprite::createWithSpriteFrameName(kRingFrame);
  if (!red || !base) return nullptr;
  engine::ProgressTimer* ring = engine::ProgressTimer::create(red);
  ring->setType(engine::ProgressTimer::Type::RADIAL);
  ring->setAnchorPoint({0.5f, 0.5f});
  ring->setMidpoint({0.000001f, 0.5f});
  ring->setRotation(-90);
  ring->setPercentage(percent);
  ring->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
  base->addChild(ring, 0, tag);
  return ring;
}

// Both panels take the size of the "Turn Time" label over its gauge.
engine::Size timerPanelSize() {
  engine::Label* label = timerLabel("Turn Time");
  engine::Sprite* base = gaugeBase();
  if (!label || !base) return {};
  const engine::Size text = label->getBoundingBox().size;
  return {text.width + 16, base->getBoundingBox().size.height + text.height + 24};
}

struct PanelParts {
  const char* title;
  int labelTag;
  int gaugeTag;
  int ringTag;
};

// One timer panel: its title at the top and its gauge, the ring at `percent`.
engine::Scale9Sprite* timerPanel(const PanelParts& parts, const engine::Size& size, float percent) {
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kPanelPicture);
  engine::Label* label = timerLabel(parts.title);
  engine::Sprite* base = gaugeBase();
  if (!panel || !label || !base) return nullptr;
  panel->setContentSize(size);
  panel->setAnchorPoint({0, 0});
  label->setPosition(size.width * 0.5f, size.height - 8);
  panel->addChild(label, 0, parts.labelTag);
  base->setPosition(size.width * 0.5f, 8);
  panel->addChild(base, 0, parts.gaugeTag);
  gaugeRing(base, parts.ringTag, percent);
  return panel;
}

}  // namespace

void RummyTableSprite::animatePlayerByTurn(CPPTurnReceived* turn, bool live) {
  if (!turn || !controller_) return;
  const int index = getIndexForPlayerId(turn->player);
  controller_->settimeoutEndTime(turn->turn_deadline);
  controller_->setcurrentTurnKey(index);
  controller_->settimeoutStartTime(turn->turn_start_time);
  controller_->setCumulativeTime(turn->extra_time_deadline);
  animateTurnAtIndex(index, live);
}

void RummyTableSprite::animateTurnAtIndex(int index, bool live) {
  stopAnimatingPlayers();
  PlayerSprite* seat = getPlayerSpriteAtIndex(index);
  if (!seat || !controller_) return;
  controller_->setanimatingPlayerKey(index);
  const int delay = tickDelayNow();
  // Whether the turn is mine is read from my own address: the controller's
  // record of my player is not read, since a refused seat request frees the
  // table model's temporary player before the resynchronised table replaces it.
  TableFace* app = TableFace::current();
  RummyViewController* table = app ? app->getTableController() : nullptr;
  if (table && table->getMyPlayer() && seat->getRummyPlayer()) {
    myTurn_ = appcore::sameBareAddress(seat->getRummyPlayer()->getPlayerId(), myId());
  }
  startAnimatingTurnTimer(seat->getPosition(), controller_->gettimeoutStartTime(), controller_->gettimeoutEndTime());
  seat->startTurnAnimation();
  if (seat != mySeat_ || controller_->shouldShowDeclareLayer()) {
    unscheduleTickTick();
    return;
  }
  if (!dynamic_cast<GamePlayLayer*>(getParent())) return;
  // A turn shown again (a ring made after a return from the background or a
  // redraw, then the turn restored from the model) sounded when it began.
  if (controller_->takeTurnSound(index, live)) {
    GameSoundManager::getInstance()->playVibration();
    GameSoundManager::getInstance()->playPlayerTurnSound();
  }
  scheduleTickTick(delay);
}

// A ring made while a turn runs (the table shown again from its record: a
// rejoin, a re-synchronised table) shows that turn, with the time the record
// leaves, on its first frame in place; otherwise 0.5 s after it is made. The
// record's turn, replayed later through the queue, shows the same again.
float RummyTableSprite::firstTurnDelay() const {
  constexpr float kFirstTurnDelay = 0.5f;
  if (!controller_ || controller_->getanimatingPlayerKey() < 1) return kFirstTurnDelay;
  const double now = UtcClock::Now();
  const bool running = controller_->gettimeoutEndTime() > now || controller_->getCumulativeTime() > now;
  return running ? 0.0f : kFirstTurnDelay;
}

// The tick delay of the current turn by the clock's whole seconds.
int RummyTableSprite::tickDelayNow() const {
  if (!controller_) return 0;
  const int now = static_cast<int>(UtcClock::Now());
  return turn_timer::tickDelay(now, controller_->gettimeoutStartTime(), controller_->gettimeoutEndTime());
}

void RummyTableSprite::startAnimatingTurnTimer(const engine::Vec2& /*unused*/, double start, double end) {
  if (getChildByTag(kTurnTimerTag)) stopAnimatingTurnTimer();
  if (!controller_) return;
  const float a = static_cast<float>(end - UtcClock::Now());
  const float b = static_cast<float>(controller_->getCumulativeTime() - UtcClock::Now());
  remainingExtraTime_ = turn_timer::remainingExtraTime(a, b);
  const float remaining = turn_timer::remainingTurnTime(a);
  if (controller_->isTutorialTable()) remainingExtraTime_ = controller_->getBonusTimeForTutorial();

  const engine::Size size = timerPanelSize();
  engine::Scale9Sprite* holder = engine::Scale9Sprite::create(kHolderPicture);
  engine::Scale9Sprite* turnPanel = timerPanel({"Turn Time", kTurnLabelTag, kTurnGaugeTag, kTurnRingTag}, size,
                                               turn_timer::turnGaugePercent(remaining, start, end));
  engine::Scale9Sprite* extraPanel = timerPanel({"Extra Time", kExtraLabelTag, kExtraGaugeTag, kExtraRingTag}, size,
                                                turn_timer::extraGaugePercent(remainingExtraTime_));
  if (!holder || !turnPanel || !extraPanel) return;
  extraTimeScale_ = turn_timer::kExtraTimeScale;
  holder->setAnchorPoint({0.5f, 0.5f});
  turnPanel->setPosition(8, 9.6f);
  extraPanel->setPosition(turnPanel->getPositionX() + size.width + 8, 9.6f);
  holder->addChild(turnPanel, 0, kTurnPanelTag);
  holder->addChild(extraPanel, 0, kExtraPanelTag);
  if (controller_->isLadderTournament()) {
    extraPanel->setVisible(false);
    holder->setContentSize({size.width + 16, size.height + 16});
  } else {
    holder->setContentSize({2 * size.width + 24, size.height + 16});
  }

  // Above the middle of the window, in the ring's coordinates.
  engine::Vec2 place = convertToNodeSpace(screenCentre_);
  place.y += controller_->isItMultiLineCardsRummy() ? 200 : 190;
  const int seats = controller_->getmaxPlayers();
  if ((controller_->isPoolTable() || controller_->isTournamentTable()) && (seats == 2 || seats == 4)) {
    place.x = 0.25f * getBoundingBox().size.width - 0.25f * holder->getBoundingBox().size.width;
    place.y += 32;
  }
  holder->setPosition(place);
  addChild(holder, kTurnTimerTag, kTurnTimerTag);

  turnSecondsLeft_ = turn_timer::turnSecondsLeft(remaining);
  if (remaining > 0) {
    startTurnTimer(remaining, start, end);
  } else {
    startExtraCumulativeTimeTimer();
  }
}

void RummyTableSprite::startTurnTimer(float remaining, double start, double end) {
  engine::Node* holder = getChildByTag(kTurnTimerTag);
  engine::Node* panel = holder ? holder->getChildByTag(kTurnPanelTag) : nullptr;
  engine::Node* base = panel ? panel->getChildByTag(kTurnGaugeTag) : nullptr;
  auto* ring = base ? dynamic_cast<engine::ProgressTimer*>(base->getChildByTag(kTurnRingTag)) : nullptr;
  if (!ring) return;
  ring->setPercentage(turn_timer::turnGaugePercent(remaining, start, end));
  ring->runAction(engine::ProgressTo::create(remaining, turn_timer::kFullGauge));
  schedule([this](float dt) { updateTurnTimer(dt); }, 1.0f, kTurnCountKey);
}

void RummyTableSprite::updateTurnTimer(float /*dt*/) {
  engine::Node* holder = getChildByTag(kTurnTimerTag);
  engine::Node* panel = holder ? holder->getChildByTag(kTurnPanelTag) : nullptr;
  if (!panel || !panel->getChildByTag(kTurnGaugeTag)) return;
  if (turnSecondsLeft_ > 0) {
    --turnSecondsLeft_;
    return;
  }
  unschedule(kTurnCountKey);
  if (remainingExtraTime_ > 0) {
    updateCumulativeTimer(0);
    startExtraCumulativeTimeTimer();
  }
  if (myTurn_ && remainingExtraTime_ > 0) {
    if (TableFace* app = TableFace::current()) {
      app->showTopAnimatedNotificationWithMessage("Bonus Time Started");
    }
  }
}

void RummyTableSprite::startExtraCumulativeTimeTimer() {
  engine::Node* holder = getChildByTag(kTurnTimerTag);
  engine::Node* panel = holder ? holder->getChildByTag(kExtraPanelTag) : nullptr;
  engine::Node* base = panel ? panel->getChildByTag(kExtraGaugeTag) : nullptr;
  auto* ring = base ? dynamic_cast<engine::ProgressTimer*>(base->getChildByTag(kExtraRingTag)) : nullptr;
  if (!ring) return;
  extraTimeScale_ = turn_timer::kExtraTimeScale;
  ring->setPercentage(turn_timer::extraGaugePercent(remainingExtraTime_));
  if (remainingExtraTime_ > 0) {
    ring->runAction(engine::ProgressTo::create(static_cast<float>(remainingExtraTime_), turn_timer::kFullGauge));
  }
}

// The extra ring runs on its own progress action; the count of the extra
// time is not kept apart from it.
void RummyTableSprite::updateCumulativeTimer(float /*dt*/) {}

void RummyTableSprite::scheduleTickTick(int delay) {
  stopActionByTag(kTickActionTag);
  engine::Action* start = engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(delay > 0 ? delay : 0)),
      engine::CallFunc::create([this] { schedule([this](float dt) { playTickTick(dt); }, 1.0f, kTickKey); }));
  start->setTag(kTickActionTag);
  runAction(start);
}

void RummyTableSprite::playTickTick(float /*dt*/) { GameSoundManager::getInstance()->playTimeOverSound(); }

void RummyTableSprite::unscheduleTickTick() {
  stopActionByTag(kTickActionTag);
  unschedule(kTickKey);
}

void RummyTableSprite::stopAnimatingTurnTimer() {
  engine::Node* holder = getChildByTag(kTurnTimerTag);
  if (!holder) return;
  unschedule(kExtraCountKey);
  unschedule(kTurnCountKey);
  holder->unscheduleAllCallbacks();
  holder->removeFromParent();
}

void RummyTableSprite::stopAnimatingPlayers() {
  stopAnimatingTurnTimer();
  if (controller_) {
    for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
      if (auto* seat = dynamic_cast<PlayerSprite*>(widgetAt(index))) seat->stopTurnAnimation();
    }
  }
  unscheduleTickTick();
}
