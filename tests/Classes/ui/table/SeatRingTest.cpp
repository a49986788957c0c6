// The seat ring on the real table screen: the seats filled and laid out for
// the table shown, the lookups other parts of the screen rely on, and
// sitting down by a tap on an empty seat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/table/WaitingPlayerSprite.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UtcClock.h"

namespace table_screen {
namespace {

using engine::Vec2;

std::string address(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

class SeatRing : public TableScreenFixture {
 protected:
  // Shows a table of `type` with `seats` places; I sit at `mine` (0: I watch)
  // and the others at `others`.
  void showRing(const std::string& type, int seats, int mine, const std::vector<int>& others,
                const std::string& state = "waiting_player_to_pickcard") {
    auto info = snapshot(state, "0");
    info->type = type;
    info->maxplayers = std::to_string(seats);
    info->roundno = "1";
    info->pointvalue = "100";
    info->seats.clear();
    if (mine >= 1) info->seats.push_back(table_test::seatRecord(mine, table_test::kMe, "playing"));
    for (int index : others) info->seats.push_back(table_test::seatRecord(index, address(index), "playing"));
    show(std::move(info));
  }
  RummyTableSprite* ring() const { return layer() ? layer()->getTableSprite() : nullptr; }
  // The place of the seat at the index in the ring, or (-1, -1) without a widget.
  Vec2 placeOf(int index) const {
    auto map = ring()->getPlayerSpritesMap();
    auto it = map.find(index);
    return it != map.end() && it->second ? it->second->getPosition() : Vec2(-1, -1);
  }
  // Taps the middle of the seat at the index.
  void tapSeat(int index) {
    auto map = ring()->getPlayerSpritesMap();
    ASSERT_TRUE(map.count(index) && map[index]) << index;
    driver->tap(map[index].get());
    advance(0.1);
  }
};

TEST_F(SeatRing, SixSeatsSeatedTurnSoMySeatIsAtTheBottom) {
  showRing("Public", 6, 4, {1, 2, 3, 5, 6});
  ASSERT_NE(ring(), nullptr);
  const float w = ring()->getBoundingBox().size.width;
  const float h = ring()->getBoundingBox().size.height;
  // A table at least twice as wide as high: a sixth of the way round from
  // the bottom's middle is still on the bottom edge, a third is past the
  // top-left corner, pulled in from it, and half way is the top's middle.
  ASSERT_GE(w, 2 * h) << "the placeholder table is at least twice as wide as high";
  const float step = (2 * w + 2 * h) / 6;
  const std::vector<std::pair<int, Vec2>> expected = {
      {4, {w / 2, 0}}, {5, {w / 2 - step, 0}}, {6, {20, h - 20}},
      {1, {w / 2, h}}, {2, {w - 20, h - 20}},  {3, {w / 2 + step, 0}}};
  for (const auto& [index, place] : expected) {
    EXPECT_NEAR(placeOf(index).x, place.x, 0.01) << "seat " << index;
    EXPECT_NEAR(placeOf(index).y, place.y, 0.01) << "seat " << index;
  }
  EXPECT_NE(dynamic_cast<MyPlayerSprite*>(ring()->getMyPlayerObject()), nullptr);
  EXPECT_EQ(ring()->getMyPlayerObject(), ring()->getPlayerSpriteAtIndex(4));
  EXPECT_EQ(ring()->getPlayerCount(), 6);
  // The small hands face the table: the top edge 180; the two pulled-in top
  // corners, laid out before the ring stands at its place, turn alike.
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(1)->getHandSprite()->getRotation(), 180);
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(6)->getHandSprite()->getRotation(),
            ring()->getPlayerSpriteAtIndex(2)->getHandSprite()->getRotation());
  screenshot("ring_six_seated");
}

TEST_F(SeatRing, TwoSeatsFaceEachOther) {
  showRing("Public", 2, 1, {2});
  const float w = ring()->getBoundingBox().size.width;
  const float h = ring()->getBoundingBox().size.height;
  EXPECT_NEAR(placeOf(1).x, w / 2, 0.01);
  EXPECT_NEAR(placeOf(1).y, 0, 0.01);
  EXPECT_NEAR(placeOf(2).x, w / 2, 0.01);
  EXPECT_NEAR(placeOf(2).y, h, 0.01);
  screenshot("ring_two_seated");
}

TEST_F(SeatRing, EmptySeatsOfferASeatOrWaitByTheTable) {
  struct Case {
    const char* type;
    int mine;
    bool sitHere;   // a sit-here place rather than a waiting one
    bool visible;
  };
  const std::vector<Case> cases = {
      {"Public", 0, true, true},      // watching a public table: sit here
      {"Public", 1, false, false},    // seated: waiting places, hidden
      {"Pool 101", 0, false, false},  // pool, not a new table: waiting, hidden
  };
  for (const auto& c : cases) {
    showRing(c.type, 6, c.mine, {2, 3});
    auto map = ring()->getPlayerSpritesMap();
    ASSERT_TRUE(map.count(5)) << c.type;
    engine::Sprite* empty = map[5].get();
    EXPECT_EQ(dynamic_cast<SitSprite*>(empty) != nullptr, c.sitHere) << c.type << " " << c.mine;
    EXPECT_EQ(dynamic_cast<WaitingPlayerSprite*>(empty) != nullptr, !c.sitHere) << c.type << " " << c.mine;
    EXPECT_EQ(empty->isVisible(), c.visible) << c.type << " " << c.mine;
    if (c.mine == 0 && c.sitHere) screenshot("ring_six_watching");
  }
}

TEST_F(SeatRing, PoolOfThreeLeavesTheTopFree) {
  showRing("Pool 101", 3, 1, {2, 3});
  const float w = ring()->getBoundingBox().size.width;
  const float h = ring()->getBoundingBox().size.height;
  EXPECT_NEAR(placeOf(1).y, 0, 0.01);
  EXPECT_NEAR(placeOf(2).x, 0, 0.01);
  EXPECT_NEAR(placeOf(3).x, w, 0.01);
  for (int index : {2, 3}) EXPECT_LT(placeOf(index).y, h) << index;
  screenshot("ring_pool_three");
}

TEST_F(SeatRing, SeatsAreFoundByTheirExactBareAddress) {
  showRing("Public", 6, 1, {2, 3});
  EXPECT_EQ(ring()->getSizeOfPlayerSprite(), 6);
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(9), nullptr);
  EXPECT_EQ(ring()->getSizeOfPlayerSprite(), 6) << "a seat lookup past the map adds nothing";
  EXPECT_EQ(ring()->getPlayerAtIndex(9), nullptr);
  EXPECT_EQ(ring()->getSizeOfPlayerSprite(), 7) << "a player lookup by index adds an empty entry";

  struct Case {
    std::string id;
    int index;  // -1: nobody
  };
  const std::vector<Case> cases = {
      {address(2), 2},
      {address(2) + "/Rummy", 2},  // the same bare address
      {"p2", -1},                  // part of an address finds nobody
      {"2@rummy.test", -1},
      {"", -1},                    // the empty id finds nobody
      {address(4), -1},            // nobody sits there
  };
  for (const auto& c : cases) {
    RummyPlayer* found = ring()->getPlayerForPlayerId(c.id);
    if (c.index < 0) {
      EXPECT_EQ(found, nullptr) << c.id;
    } else {
      EXPECT_EQ(found, ring()->getPlayerAtIndex(c.index)) << c.id;
    }
  }
  EXPECT_EQ(ring()->getIndexForPlayerId(address(3)), 3);
  EXPECT_EQ(ring()->getIndexForPlayerId("p3"), -1);
}

TEST_F(SeatRing, TappingAnEmptySeatSitsMeThereAtOnce) {
  showRing("Public", 6, 0, {2, 3});
  app->setMyMoney("500");
  app->clear();
  tapSeat(5);
  ASSERT_EQ(app->lines("SelectDesiredSeat").size(), 1u);
  EXPECT_EQ(app->lines("SelectDesiredSeat")[0], "SelectDesiredSeat 5");
  EXPECT_EQ(app->getTableController()->getmyIndex(), 5);
  // My seat is drawn before any reply, at the middle of the bottom edge.
  auto* mine = dynamic_cast<MyPlayerSprite*>(ring()->getMyPlayerObject());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(5), mine);
  EXPECT_NEAR(mine->getPositionX(), ring()->getBoundingBox().size.width / 2, 0.01);
  EXPECT_NEAR(mine->getPositionY(), 0, 0.01);
  screenshot("ring_sat_down");
  // Seated, another empty seat takes no tap.
  app->clear();
  tapSeat(6);
  EXPECT_TRUE(app->lines("SelectDesiredSeat").empty());
}

// The refused seat frees the table model's temporary player that my seat was
// drawn for; the turn display after it must not read that player.
TEST_F(SeatRing, ARefusedSeatLeavesTheTurnDisplaySafe) {
  showRing("Public", 6, 0, {2, 3});
  app->setMyMoney("500");
  tapSeat(5);
  ASSERT_NE(ring()->getMyPlayerObject(), nullptr);
  ASSERT_NE(app->getTableController()->getMyPlayer(), nullptr);
  reply(SELECT_DESIRED_SEAT_ERROR);
  advance(0.1);
  EXPECT_EQ(game()->getmyTempPlayer(), nullptr);
  // The controller no longer hands out the freed record, so the seat is not mine.
  EXPECT_EQ(app->getTableController()->getMyPlayer(), nullptr);
  app->getTableController()->settimeoutStartTime(UtcClock::Now());
  app->getTableController()->settimeoutEndTime(UtcClock::Now() + 30);
  ring()->animatePlayerAtIndexOnTable(5);
  EXPECT_FALSE(ring()->isMyTurn());
  ring()->animatePlayerAtIndexOnTable(2);
  EXPECT_FALSE(ring()->isMyTurn());
}

TEST_F(SeatRing, SittingDownAsTheThirdPlayerDuringAGameWaitsForTheNextRound) {
  showRing("Public", 6, 0, {2, 3}, "waiting_player_to_pickcard");
  ASSERT_TRUE(app->getTableController()->isGameRunning());
  app->setMyMoney("500");
  app->clear();
  tapSeat(5);
  EXPECT_EQ(app->lines("top: Please wait for next round.").size(), 1u);
  // Seated, the next event waits for nothing: a redraw returns 0.
  EXPECT_EQ(ring()->redrawTableSprite(), 0);
}

TEST_F(SeatRing, ARedrawWhileWatchingHoldsTheNextEventHalfASecond) {
  showRing("Public", 6, 0, {2, 3}, "waiting_player_to_join");
  RummyViewController* controller = app->getTableController();
  ASSERT_FALSE(controller->isPickState() || controller->isPickGoingOnState());
  EXPECT_FLOAT_EQ(ring()->redrawTableSprite(), 0.5f);
  controller->setMyTurn();  // the pick state: no wait
  EXPECT_FLOAT_EQ(ring()->redrawTableSprite(), 0.0f);
}

TEST_F(SeatRing, TappingAPlayersSeatAsksForThePlayersInformation) {
  showRing("Public", 6, 1, {2, 3});
  app->clear();
  tapSeat(3);
  ASSERT_EQ(app->lines("GetPlayerInfo").size(), 1u);
  EXPECT_EQ(app->lines("GetPlayerInfo")[0], "GetPlayerInfo " + address(3));
  // A tap on the crown is the crown's: no information is asked for.
  ring()->setCrownForPlayerSpriteWithPlayerId(address(3));
  engine::Node* crown = ring()->getPlayerSpriteAtIndex(3)->getChildByTag(PlayerSprite::kCrownTag);
  ASSERT_NE(crown, nullptr);
  app->clear();
  driver->tap(crown);
  advance(0.1);
  EXPECT_TRUE(app->lines("GetPlayerInfo").empty());
}

TEST_F(SeatRing, TooLittleMoneyOrAPoolTableSendsNoSeatRequest) {
  struct Case {
    const char* type;
    const char* money;
  };
  // 80 x 100 / 100 = 80 is the least to sit at a point value of 100.
  const std::vector<Case> cases = {{"Public", "79.99"}, {"Pool 101", "5000"}};
  for (const auto& c : cases) {
    showRing(c.type, 6, 0, {2, 3});
    app->setMyMoney(c.money);
    app->clear();
    tapSeat(5);
    EXPECT_TRUE(app->lines("SelectDesiredSeat").empty()) << c.type << " " << c.money;
    EXPECT_EQ(app->getTableController()->getmyIndex(), 0) << c.type;
    // Too little money asks me to get chips; a pool seat takes no tap at all.
    EXPECT_EQ(app->lines("get chips: You don't have sufficient chips to play. Get chips now?").size(),
              std::string(c.type) == "Public" ? 1u : 0u)
        << c.type;
  }
}

TEST_F(SeatRing, ASeatNoticePutsThePlayerThereAtTheNextRedraw) {
  showRing("Public", 6, 1, {2});
  Zuver_Ediriz::SeatInfoStruct notice = table_test::seatRecord(4, address(4), "playing");
  game()->createAndAddPlayerInGameWithInfo(&notice);
  ring()->createAndAddPlayerSpriteWithSeatInfo(&notice);
  PlayerSprite* seat = ring()->getPlayerSpriteAtIndex(4);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->getParent(), nullptr) << "placed by the next redraw";
  EXPECT_EQ(ring()->redrawTableSprite(), 0) << "seated: no wait";
  EXPECT_EQ(seat->getParent(), ring());
  const float w = ring()->getBoundingBox().size.width;
  const float h = ring()->getBoundingBox().size.height;
  EXPECT_NEAR(seat->getPositionX(), w / 2, 0.01);  // three steps round: the middle of the top edge
  EXPECT_NEAR(seat->getPositionY(), h, 0.01);
  EXPECT_EQ(ring()->getPlayerCount(), 3);
  // A notice for an index the model has nobody at changes nothing.
  Zuver_Ediriz::SeatInfoStruct empty = table_test::seatRecord(6, address(6), "playing");
  ring()->createAndAddPlayerSpriteWithSeatInfo(&empty);
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(6), nullptr);
}

// 21-card tables in the double card row: my seat left of the card rows, the
// last of the others right of them, the rest along the top edge.
TEST_F(SeatRing, TwentyOneCardTablesSpreadTheOthersAlongTheTop) {
  Zuver_Ediriz::GameStuffStruct config;  // the double card row by default
  app->OnGetRummyGameStuffSuccess(&config);
  struct Case {
    int mine;
    std::vector<std::pair<int, float>> top;  // index, share of the width on the top edge
    int right;                               // the seat at the right place
    int leftEdge;                            // the seat on the left edge, 0 for none
  };
  const std::vector<Case> cases = {
      {4, {{5, 0.1f}, {6, 0.3f}, {1, 0.75f}, {2, 0.9f}}, 3, 0},
      {0, {{1, 0.1f}, {2, 0.3f}, {3, 0.75f}, {4, 0.9f}}, 6, 5},
  };
  for (const auto& c : cases) {
    std::vector<int> others;
    for (int index = 1; index <= 6; ++index) {
      if (index != c.mine) others.push_back(index);
    }
    showRing("TwentyOneCards", 6, c.mine, others);
    ASSERT_TRUE(app->getTableController()->isItMultiLineCardsRummy());
    const float w = ring()->getContentSize().width;
    const float h = ring()->getBoundingBox().size.height;
    for (const auto& [index, share] : c.top) {
      EXPECT_NEAR(placeOf(index).x, share * w, 0.05) << "me at " << c.mine << ", seat " << index;
      EXPECT_NEAR(placeOf(index).y, h, 0.01) << "me at " << c.mine << ", seat " << index;
      EXPECT_FLOAT_EQ(ring()->getPlayerSpriteAtIndex(index)->getScale(), 0.72f);
    }
    EXPECT_GT(placeOf(c.right).x, w) << "me at " << c.mine;
    if (c.leftEdge) {
      EXPECT_LT(placeOf(c.leftEdge).x, 0);
      EXPECT_NEAR(placeOf(c.leftEdge).y, h * 0.5f + 5, 0.01);
    }
    if (c.mine) {
      EXPECT_LT(placeOf(c.mine).x, 0) << "my seat stands left of the table";
      EXPECT_EQ(ring()->getMyPlayerObject(), ring()->getPlayerSpriteAtIndex(c.mine));
    }
    screenshot(c.mine ? "ring_21_cards_seated" : "ring_21_cards_watching");
  }
}

}  // namespace
}  // namespace table_screen
