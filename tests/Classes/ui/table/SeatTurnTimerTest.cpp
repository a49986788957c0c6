// The turn timer on the table screen, on the virtual clock: the holder and
// its two gauges, the count into the extra time, my warning tick from the
// middle of my turn, and the quiet turn of another player.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/UtcClock.h"

namespace table_screen {
namespace {

constexpr const char* kOtherPlayer = "p2@rummy.test";

class SeatTurnTimer : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* key : {"player_turn_notification_sound", "time_over_notification_sound"}) {
      store->setBoolForKey(key, true);
    }
    auto info = snapshot("waiting_player_to_join", "0");
    info->seats.clear();
    info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing"));
    info->seats.push_back(table_test::seatRecord(2, kOtherPlayer, "playing"));
    // The session's clock read to the microsecond, so the engine's 1/60 s
    // steps land on whole seconds.
    UtcClock::Set([this] { return std::round(clocks.utcNow() * 1e6) / 1e6; });
    show(std::move(info));
    ASSERT_NE(ring(), nullptr);
    // Past the ring's own first turn display (0.5 s after it was made), on a whole second.
    advance(1.9);
    engine::SimpleAudioEngine::getInstance()->clearCallsForTesting();
    app->clear();
  }

  RummyTableSprite* ring() const { return layer() ? layer()->getTableSprite() : nullptr; }

  // A turn notice for the player, from now to `length` seconds on, its extra
  // time ending `extra` seconds after the turn's end; `late` seconds have
  // passed since its start when it is shown.
  // `live` false: the running turn shown again (restored from the model).
  void startTurn(const std::string& player, int length, int extra, int late = 0, bool live = true) {
    CPPTurnReceived turn;
    turn.player = player;
    turn.turn_start_time = static_cast<int>(UtcClock::Now()) - late;
    turn.turn_deadline = turn.turn_start_time + length;
    turn.extra_time_deadline = turn.turn_deadline + extra;
    ring()->animatePlayerByTurn(&turn, live);
  }
  engine::ProgressTimer* gauge(int panel, int base, int ring) const {
    engine::Node* holder = this->ring()->getChildByTag(RummyTableSprite::kTurnTimerTag);
    engine::Node* p = holder ? holder->getChildByTag(panel) : nullptr;
    engine::Node* b = p ? p->getChildByTag(base) : nullptr;
    return b ? dynamic_cast<engine::ProgressTimer*>(b->getChildByTag(ring)) : nullptr;
  }
  engine::ProgressTimer* turnRing() const {
    return gauge(RummyTableSprite::kTurnPanelTag, RummyTableSprite::kTurnGaugeTag, RummyTableSprite::kTurnRingTag);
  }
  engine::ProgressTimer* extraRing() const {
    return gauge(RummyTableSprite::kExtraPanelTag, RummyTableSprite::kExtraGaugeTag, RummyTableSprite::kExtraRingTag);
  }
  static std::size_t effects(const std::string& name) {
    std::size_t count = 0;
    for (const auto& call : engine::SimpleAudioEngine::getInstance()->callsForTesting()) {
      count += call.op == "playEffect" && call.file.find(name) != std::string::npos ? 1 : 0;
    }
    return count;
  }
  // The top notice was asked for.
  bool noticed(const std::string& text) const { return !app->lines("top: " + text).empty(); }
};

TEST_F(SeatTurnTimer, MyTurnFillsTheGaugesAndTicksFromItsMiddle) {
  startTurn(table_test::kMe, 30, 30);
  ASSERT_NE(turnRing(), nullptr);
  ASSERT_NE(extraRing(), nullptr);
  EXPECT_NEAR(turnRing()->getPercentage(), 0, 0.01);
  EXPECT_NEAR(extraRing()->getPercentage(), 50.0 / 3, 0.01);  // 30 s of the 45 s scale left
  EXPECT_EQ(ring()->getTurnSecondsLeft(), 30);
  EXPECT_TRUE(ring()->isMyTurn());
  EXPECT_NE(ring()->getPlayerSpriteAtIndex(1)->getChildByTag(PlayerSprite::kGlowTag), nullptr);
  EXPECT_EQ(effects("rummymyturnsound"), 1u);
  screenshot("turn_timer_mine");

  // The tick waits 15 s, then sounds every second: first at 16 s.
  advance(15.9);
  EXPECT_EQ(effects("rummytick"), 0u);
  EXPECT_NEAR(turnRing()->getPercentage(), 15.9 / 30 * 50, 0.5);
  advance(0.2);
  EXPECT_EQ(effects("rummytick"), 1u);

  // The count reaches the extra time on its 31st tick; the extra ring then runs.
  advance(30.5 - 16.1);
  EXPECT_NEAR(extraRing()->getPercentage(), 50.0 / 3, 0.01);
  EXPECT_FALSE(noticed("Bonus Time Started"));
  // The engine's once-a-second timer fires on the first frame at or past
  // each second, so 31 counts end within the 32nd second.
  advance(2.0);
  EXPECT_TRUE(noticed("Bonus Time Started"));
  advance(14.0);
  EXPECT_NEAR(extraRing()->getPercentage(), 50.0 / 3 + 15.0 / 45 * 50, 1.0);
  screenshot("turn_timer_extra_time");

  ring()->stopAnimatingPlayers();
  EXPECT_EQ(ring()->getChildByTag(RummyTableSprite::kTurnTimerTag), nullptr);
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(1)->getChildByTag(PlayerSprite::kGlowTag), nullptr);
  const std::size_t ticks = effects("rummytick");
  advance(3.0);
  EXPECT_EQ(effects("rummytick"), ticks) << "the tick stops with the players";
}

TEST_F(SeatTurnTimer, ATurnShownLateStartsPartlyFilled) {
  struct Case {
    int late;
    float turnPercent;
    float extraPercent;  // the extra ring once it starts
  };
  const std::vector<Case> cases = {
      {20, 100.0f / 3, 50.0f / 3},            // 10 s of 30 left
      {40, 50, (1 - 20.0f / 45) * 50},        // 10 s past the end, 20 s of extra time left
  };
  for (const auto& c : cases) {
    startTurn(table_test::kMe, 30, 30, c.late);
    ASSERT_NE(turnRing(), nullptr) << c.late;
    EXPECT_NEAR(turnRing()->getPercentage(), c.turnPercent, 0.01) << c.late;
    EXPECT_NEAR(extraRing()->getPercentage(), c.extraPercent, 0.01) << c.late;
    // Only one holder: a new turn removes the old timer first.
    int holders = 0;
    for (engine::Node* child : ring()->getChildren()) holders += child->getTag() == RummyTableSprite::kTurnTimerTag;
    EXPECT_EQ(holders, 1) << c.late;
  }
  // Past the middle the tick starts at once: it sounds after one second.
  startTurn(table_test::kMe, 30, 0, 20);
  advance(1.1);
  EXPECT_EQ(effects("rummytick"), 1u);
}

TEST_F(SeatTurnTimer, MyTurnShownAgainDoesNotSoundTwice) {
  startTurn(table_test::kMe, 30, 30);
  EXPECT_EQ(effects("rummymyturnsound"), 1u);
  // The ring redrawn while the turn runs, then the turn restored from the model.
  ring()->animatePlayerAtIndexOnTable(1);
  advance(1.0);
  startTurn(table_test::kMe, 30, 30, 1, false);
  EXPECT_EQ(effects("rummymyturnsound"), 1u);
  EXPECT_NE(ring()->getChildByTag(RummyTableSprite::kTurnTimerTag), nullptr) << "the turn is still shown";
  // My next turn sounds, live or first seen restored.
  advance(1.0);
  startTurn(table_test::kMe, 30, 30);
  EXPECT_EQ(effects("rummymyturnsound"), 2u);
  advance(1.0);
  startTurn(table_test::kMe, 30, 30, 0, false);
  EXPECT_EQ(effects("rummymyturnsound"), 3u);
}

TEST_F(SeatTurnTimer, ExtraTimeBeyondTheScaleStartsTheGaugeEmpty) {
  startTurn(table_test::kMe, 30, 90);
  ASSERT_NE(extraRing(), nullptr);
  EXPECT_EQ(extraRing()->getPercentage(), 0);
  EXPECT_GT(ring()->getRemainingExtraTime(), 45);
}

TEST_F(SeatTurnTimer, AnotherPlayersTurnIsQuiet) {
  startTurn(kOtherPlayer, 30, 30);
  ASSERT_NE(turnRing(), nullptr);
  EXPECT_FALSE(ring()->isMyTurn());
  EXPECT_NE(ring()->getPlayerSpriteAtIndex(2)->getChildByTag(PlayerSprite::kGlowTag), nullptr);
  advance(32);
  EXPECT_EQ(effects("rummytick"), 0u);
  EXPECT_EQ(effects("rummymyturnsound"), 0u);
  EXPECT_FALSE(noticed("Bonus Time Started"));
  screenshot("turn_timer_other");
  // A turn for a player without a seat keeps the times but draws nothing.
  startTurn("nobody@rummy.test", 30, 0);
  EXPECT_EQ(ring()->getChildByTag(RummyTableSprite::kTurnTimerTag), nullptr);
  EXPECT_EQ(app->getTableController()->getcurrentTurnKey(), -1);
}

}  // namespace
}  // namespace table_screen
