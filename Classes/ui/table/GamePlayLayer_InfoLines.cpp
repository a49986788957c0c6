// The table's information lines, the knock-out tournament's chips-per-point
// box with its countdown, the ladder tournament's "Time Left" box, and the
// two texts that stand where the round-end countdown stands. The decisions
// and texts are in TableInfoRules.h.
#include "GamePlayLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "Classes/ui/table/TableInfoRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/UtcClock.h"


namespace {
// The running application's table face, or null (tests without one).
TableFace* app() { return TableFace::current(); }
}  // namespace

namespace {

// Tags of the labels inside the chips-per-point box, by which the timer and updateCppBoxValues
// find them again without rebuilding the box.
constexpr int kCppCountdownTag = 10090;
constexpr int kCppCurrentTag = 10092;
constexpr int kCppNextTag = 10093;
constexpr int kCppRankTag = 10094;
constexpr int kChipsPerPointBoxZOrder = 1304;
constexpr int kLadderBoxZOrder = 1004;
constexpr int kLadderTimeTag = 1;
// Starting, testing and stopping the timer all go by this key, so they must use the same one.
constexpr const char* kMttTimerKey = "updateMTTTimer";
constexpr float kInfoLinesGap = 12;
const engine::Color4B kValueGreen(172, 255, 164, 255);
const engine::Color4B kCountdownYellow(248, 240, 71, 255);

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

// The place is in the box's own coordinates, so the label moves and scales with the box. A label
// needs a tag only if it is looked up later.
engine::Label* boxLabel(engine::Node& box, const std::string& text, float size, const engine::Color4B& colour,
                        const engine::Vec2& place, float wrap = 0, int tag = -1) {
  engine::Label* label = table_hud::textLabel(text, "helvetica.ttf", size, colour, wrap);
  label->setPosition(place);
  box.addChild(label, 1, tag);
  return label;
}

// A left-aligned label whose left edge stands at x.
engine::Label* leftLabel(engine::Node& box, const std::string& text, float size, const engine::Color4B& colour,
                         float x, float y, int tag = -1) {
  engine::Label* label = boxLabel(box, text, size, colour, engine::Vec2(x, y), 0, tag);
  // Changing the anchor keeps the position but moves the text, so x becomes the left edge while y
  // stays the middle of the line.
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  return label;
}

engine::Scale9Sprite* stretchable(const std::string& name, const engine::Size& size) {
  // A loaded sheet frame is tried first, then a file of that name, then an empty sprite, so a
  // missing picture still gives a box of the wanted size to hold the labels.
  engine::Scale9Sprite* sprite = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)
                                     ? engine::Scale9Sprite::createWithSpriteFrameName(name)
                                     : engine::Scale9Sprite::create(name);
  if (!sprite) sprite = engine::Scale9Sprite::create();
  sprite->setPreferredSize(size);
  return sprite;
}

std::string nextValueText(const RummyViewController& c) {
  // The most points a player can lose times the next value per point: 80 times 2.5 gives 200. The
  // cast drops a fraction, and a result that is not finite becomes 0 first, since it cannot be
  // cast to an integer.
  const double next = table_hud::decimalNumber(c.getMaxPoint()) * table_hud::decimalNumber(c.getNextCppValue());
  return GameHelper::getChipsInFormattedForm(static_cast<int64_t>(std::isfinite(next) ? next : 0));
}

}  // namespace

// ---- Information lines ----

void GamePlayLayer::showGameInfoLines() {
  // The button's name serves as its state. The old lines are removed in either case, so while the
  // name is "show" the table has no information lines.
  engine::Node* invitations = getChildByTag(kInvitationsButtonTag);
  hideGameInfoLines();
  if (invitations && invitations->getName() == "show") return;
  if (!controller) return;
  table_hud::InfoLineFacts facts;
  facts.tableType = controller->getTableType();
  facts.ladder = controller->isLadderTournament();
  facts.pointValue = controller->getPointValue();
  facts.buyIn = controller->getTournamentBuyInAmt();
  facts.win = controller->getTournamentWinAmt();
  facts.roundCount = controller->getRoundCount();
  const std::vector<std::string> lines = table_hud::infoLines(facts, table_hud::moneyText);
  const int seats = controller->getmaxPlayers();
  // Tables of two or four seats have the lines at 70 percent of the width, others in the middle:
  // 700 or 500 in a window 1000 wide.
  float x = (seats == 2 || seats == 4 ? 0.7f : 0.5f) * winSize().width;
  const float size = std::trunc(table_hud::fontSmallest());
  std::vector<engine::Label*> labels;
  float widest = 0;
  float y = 0;
  float previousHeight = 0;
  for (const std::string& line : lines) {
    engine::Label* label = table_hud::textLabel(line, "helvetica.ttf", size, engine::Color4B::WHITE);
    const float height = label->getContentSize().height;
    // Each line is one height of the line before it further down. In a window 600 high with lines
    // of 20, the middles are at 586, 566 and 546.
    y = labels.empty() ? winSize().height - 0.7f * height : y - previousHeight;
    previousHeight = height;
    label->setPosition(x, y);
    widest = std::max(widest, label->getContentSize().width);
    labels.push_back(label);
  }
  // The lines stand at the top like the table's title: where the two would
  // meet, the lines move to the title's right.
  if (engine::Node* title = getChildByTag(kTableIdLabelTag); title && !labels.empty()) {
    // The labels are not on the layer yet, but their positions are already the layer's
    // coordinates, so their boxes can be compared with the title's.
    const engine::Rect titleBox = title->getBoundingBox();
    const float top = labels.front()->getBoundingBox().getMaxY();
    const float bottom = labels.back()->getBoundingBox().getMinY();
    // The widest line stands for the whole block, half of it on each side of x. Edges that only
    // touch do not count as meeting.
    const bool meet = x - widest / 2 < titleBox.getMaxX() && x + widest / 2 > titleBox.getMinX() &&
                      bottom < titleBox.getMaxY() && top > titleBox.getMinY();
    if (meet) x = titleBox.getMaxX() + kInfoLinesGap + widest / 2;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i]->setPositionX(x);
    // The tags must follow each other without a gap, because hideGameInfoLines stops at the first
    // one that is free.
    const int tag = kInfoLinesTag + static_cast<int>(i);
    addChild(labels[i], tag, tag);
  }
}

void GamePlayLayer::hideGameInfoLines() {
  // Needs no count of the lines: it walks up from the first tag until no child answers, and does
  // nothing when there are no lines.
  for (int tag = kInfoLinesTag; getChildByTag(tag); ++tag) removeChildByTag(tag, true);
}

// ---- Chips-per-point box ----

void GamePlayLayer::doCPPLogicCalculation() {
  const Zuver_Ediriz::MttCppInfoStruct* info = controller ? controller->m_getCPPInfo() : nullptr;
  if (!info) return;
  const auto now = static_cast<int64_t>(UtcClock::Now());
  // The step is worked out from the time passed since the tournament began, not from the last
  // countdown, so a late call still finds the right place in the schedule.
  const std::optional<table_hud::CppStep> step =
      table_hud::nextChipsPerPoint(info->init_cpp_mtt, info->cpp_config, now - info->init_mtt_time);
  if (!step) return;
  // Both values go to the controller as text, and the box reads them from there, so this must run
  // before updateCppBoxValues.
  controller->setNextCppValue(std::to_string(step->nextValue));
  controller->setTimerValue(std::to_string(step->secondsLeft));
}

void GamePlayLayer::showChipsPerPointLabel() {
  if (!controller) return;
  removeChildByTag(kChipsPerPointBoxTag);
  engine::Sprite* box = table_hud::picture("mtt_chips_rect.png");
  const engine::Size picture = box->getContentSize();
  // The box takes 9.7 percent of the window's width: a picture 200 wide in a window of 1000 is
  // scaled by 0.485. A picture without a width keeps its scale, which avoids dividing by zero.
  if (picture.width > 0) box->setScale(0.097f * winSize().width / picture.width);
  box->setAnchorPoint(engine::Vec2(1, 1));
  float right = winSize().width;
  float top = winSize().height;
  if (TableFace* a = app()) right -= a->getSafeArea().rightInset;
  if (engine::Node* settings = getChildByTag(kSettingsButtonTag)) {
    // With a settings button at height 560 that is 40 high, the box's top is at 560 - (20 + 10) =
    // 530. Without the button it stays at the window's top.
    top = settings->getPosition().y - (0.5f * settingButtonSize.height + 10);
  }
  box->setPosition(right, top);
  addChild(box, kChipsPerPointBoxZOrder, kChipsPerPointBoxTag);

  // The unscaled picture size is the right measure for the labels, since the box's scale applies
  // to its children as well.
  const float w = picture.width;
  const float h = picture.height;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float aspect = visible.height > 0 ? visible.width / visible.height : 0;
  const float smallest = table_hud::fontVerySmallest();
  // Screens with an aspect between 1.35 and 1.8, 16:9 among them, get text two points below the
  // smallest size; narrower and wider ones get it 1.75 above. An unknown height gives aspect 0 and
  // the larger text.
  const float f = aspect > 1.35f && aspect < 1.8f ? smallest - 2 : smallest + 1.75f;
  const float tiny = smallest * 0.9f;
  boxLabel(*box, controller->getCPPHeading(), f + 1, engine::Color4B::WHITE, {0.5f * w, 0.87f * h}, w);
  engine::Label* now = leftLabel(*box, "Now: ", f, engine::Color4B::WHITE, 0, 0.7f * h);
  // This comes to 6 percent of the label's width, so a label 50 wide starts 3 from the box's left
  // edge.
  now->setPositionX(0.56f * now->getContentSize().width - now->getContentSize().width / 2);
  // The right end of "Now: ", used for both rows so that the two values stand in one column.
  const float valueX = now->getPositionX() + now->getContentSize().width;
  engine::Label* next = leftLabel(*box, "Next: ", f, engine::Color4B::WHITE, 0, 0.55f * h);
  next->setPositionX(now->getPositionX());
  const Zuver_Ediriz::MttCppInfoStruct* info = controller->m_getCPPInfo();
  leftLabel(*box, GameHelper::getChipsInFormattedForm(table_hud::wholeNumber(info ? info->current_cpp : "")), f,
            kValueGreen, valueX, 0.7f * h, kCppCurrentTag);
  leftLabel(*box, nextValueText(*controller), f, kValueGreen, valueX, 0.55f * h, kCppNextTag);
  // Set before the timer starts, since each tick counts down from this number and not from the
  // label.
  cppSecondsLeft = table_hud::wholeNumber(controller->getTimerValue());
  boxLabel(*box, table_hud::countdownText(cppSecondsLeft), tiny, kCountdownYellow, {0.5f * w, 0.38f * h}, w,
           kCppCountdownTag);
  boxLabel(*box, "Rank", tiny, engine::Color4B::BLACK, {0.5f * w, 0.2f * h});
  boxLabel(*box, controller->getCurrentUserRank() + "/" + controller->getTotalUsers(), tiny, engine::Color4B::BLACK,
           {0.5f * w, 0.08f * h}, w, kCppRankTag);
  if (TableFace* a = app()) {
    if (a->isGroupingBtnPressed()) a->setGroupingBtnPressedStatus(false);
  }
  startMttTimer();
}

void GamePlayLayer::startMttTimer() {
  // The test prevents a second timer under the key when the box is shown again; a running one
  // simply goes on with the new count. The interval must stay one second, as each tick takes off
  // one.
  if (!isScheduled(kMttTimerKey)) schedule([this](float dt) { updateMTTTimer(dt); }, 1.0f, kMttTimerKey);
}

// The seconds left are kept in cppSecondsLeft, not read back from the label,
// so a countdown of 100 minutes or more runs as well as a short one.
void GamePlayLayer::updateMTTTimer(float /*elapsed*/) {
  engine::Node* box = getChildByTag(kChipsPerPointBoxTag);
  auto* countdown = box ? dynamic_cast<engine::Label*>(box->getChildByTag(kCppCountdownTag)) : nullptr;
  // With no box on the table the tick leaves the count alone; showChipsPerPointLabel sets it anew
  // for the next box.
  if (!countdown) return;
  cppSecondsLeft -= 1;
  // From 2 the tick shows 1 and ends here; from 1 it reaches 0 and goes on to the next step of the
  // schedule.
  if (cppSecondsLeft > 0) {
    countdown->setString(table_hud::countdownText(cppSecondsLeft));
    return;
  }
  countdown->setString(table_hud::countdownText(0));
  // Stopped before the values are refreshed, because updateCppBoxValues may start the timer again
  // under the same key; stopping afterwards would end the new countdown.
  unschedule(kMttTimerKey);
  doCPPLogicCalculation();
  updateCppBoxValues();
}

void GamePlayLayer::updateCppBoxValues() {
  engine::Node* box = getChildByTag(kChipsPerPointBoxTag);
  if (!box || !controller) return;
  cppSecondsLeft = table_hud::wholeNumber(controller->getTimerValue());
  if (auto* countdown = dynamic_cast<engine::Label*>(box->getChildByTag(kCppCountdownTag))) {
    countdown->setString(table_hud::countdownText(cppSecondsLeft));
  }
  if (auto* next = dynamic_cast<engine::Label*>(box->getChildByTag(kCppNextTag))) {
    next->setString(nextValueText(*controller));
  }
  // A schedule that has no next change leaves no countdown to run.
  if (cppSecondsLeft > 0) startMttTimer();
}

// ---- Ladder "Time Left" box ----

void GamePlayLayer::createTimeLeftForLadderTournamentTable() {
  if (!controller) return;
  const double end = controller->getLadderTournamentTimeLeft();
  // The value is compared with the clock, so despite the getter's name it is an end time and not a
  // duration. The negated test also turns away a value that is no number.
  if (!(end - UtcClock::Now() > 0) || controller->getTableType() == 5) return;
  removeChildByTag(kLadderTimeLeftTag);
  const engine::Size win = winSize();
  engine::Scale9Sprite* box = stretchable("ir_tournament_timer_bg.png", engine::Size(0.1f * win.width, 0.08f * win.height));
  const engine::Size size = box->getContentSize();
  box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  if (controller->isTournamentTable()) {
    // The box is anchored at its middle, so 0.51 of its width leaves a sliver of 1 percent to the
    // window's edge, and 0.6 below leaves 10 percent.
    box->setPosition(win.width - 0.51f * size.width, 0.7f * win.height);
  } else {
    box->setPosition(win.width - 0.6f * size.width, 0.8f * win.height);
  }
  addChild(box, kLadderBoxZOrder, kLadderTimeLeftTag);
  const float font = table_hud::fontSmallest();
  engine::Label* title = table_hud::textLabel("Time Left", "helvetica-bold.ttf", font, engine::Color4B::WHITE);
  title->setPosition(0.5f * size.width, 0.7f * size.height);
  box->addChild(title);
  engine::Label* time = table_hud::textLabel("00:00:00", "helvetica-bold.ttf", font, engine::Color4B(0, 255, 0, 255));
  time->setPosition(0.5f * size.width, 0.3f * size.height);
  box->addChild(time, 1, kLadderTimeTag);
  // The time left is taken from the clock on each run instead of being counted down, so slow
  // frames add no error. The label runs this action itself, so the pointer does not outlive it.
  auto tick = [time, end] {
    const double left = end - UtcClock::Now();
    time->setString(table_hud::ladderTimeText(left));
    // The text is written before the stop, so the label keeps showing the final time.
    if (!(left > 0)) time->stopAllActions();
  };
  // Run once by hand, so that the zeros the label was made with are replaced before it is first
  // drawn.
  tick();
  time->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::CallFunc::create(tick), engine::DelayTime::create(1.0f), nullptr)));
}

// ---- Texts in the round-end countdown's place ----

void GamePlayLayer::showMsgToWatcherUserInMTT() {
  hideTimeDelayLabel();
  removeChildByTag(kTimeDelayLabelTag);  // never two labels under the one tag
  const std::string text = table_hud::watcherMessage(controller ? controller->getWatcherMsg() : "");
  engine::Label* label = table_hud::textLabel(text, "helvetica.ttf", table_hud::fontSmall(), engine::Color4B::WHITE);
  label->setPosition(0.5f * winSize().width, 0.12f * winSize().height);
  // The label takes the round-end countdown's tag, so hideTimeDelayLabel and updatePoolTimeDelay
  // act on it as they do on that one.
  addChild(label, kTimeDelayLabelTag, kTimeDelayLabelTag);
}

void GamePlayLayer::updatePoolTimeDelay() {
  auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTimeDelayLabelTag));
  // Only a label already on the table is updated; this method does not make one.
  if (!label) return;
  TableFace* a = app();
  // Without a table face the time left is given as -1, the same as a timeout that has passed.
  const std::optional<std::string> text =
      table_hud::poolRoundText(a ? a->getPoolTableResetTimeout() - UtcClock::Now() : -1);
  if (text) {
    label->setString(*text);
  } else {
    // Having no text is the sign that the wait is over, so the label goes instead of staying
    // empty.
    hideTimeDelayLabel();
  }
}
