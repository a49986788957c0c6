// The declaration and result events on the table: the declarer, the
// countdown's time, the hand's hash and count checks when a declaration
// starts, and results without payload.

#include <gtest/gtest.h>

#include "Classes/model/RummyAnimations.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPDeclaringSuccess.h"

namespace table_screen {
namespace {

TableEventItem declaring(const std::string& player, const std::string& hash, double deadline) {
  auto record = std::make_unique<CPPDeclaringSuccess>();
  record->player = player;
  record->cardshash = hash;
  record->deadline = deadline;
  return makeTableEventItem(std::move(record));
}

std::vector<int> clubsUpTo(int count) {
  std::vector<int> codes;
  for (int code = 1; code <= count; ++code) codes.push_back(code);
  return codes;
}

// 1*1 + 2*2 + ... + n*n for the clubs 1..n.
std::string clubsHash(int count) {
  int hash = 0;
  for (int code = 1; code <= count; ++code) hash += code * code;
  return std::to_string(hash);
}

class DeclareEventsTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    probe = showProbe(snapshot());
    ASSERT_NE(probe, nullptr);
    advance(5);
    app->clear();
  }
  ProbeLayer* probe = nullptr;
};

TEST_F(DeclareEventsTest, ADeclarationStartSetsTheDeclarerStateAndTime) {
  raise(ANIMATE_DECLARING_RECEIVED, declaring(table_test::kOther, "", 1234.0));
  EXPECT_TRUE(controller()->isDeclaring());
  EXPECT_EQ(controller()->getDeclarerPlayer(), table_test::kOther);
  EXPECT_DOUBLE_EQ(controller()->getdeclareTimeoutTime(), 1234.0);
  EXPECT_EQ(queued(), 0u);
  // Without a payload only the preparation runs.
  controller()->setOtherPlayerTurn();
  raise(ANIMATE_DECLARING_RECEIVED);
  EXPECT_TRUE(controller()->isDeclaring());
}

// On a 13-card table a hand of 1 to 12 cards asks the server for the table
// again; an empty or full hand does not. The hash is compared as in a throw.
TEST_F(DeclareEventsTest, ADeclarationStartChecksMyHandsCountAndHash) {
  struct Case {
    int cards;
    std::string serverHash;
    int refetches;
    int resyncs;
  };
  for (const Case& c : {Case{12, clubsHash(12), 1, 0}, Case{13, clubsHash(13), 0, 0}, Case{0, "99", 0, 0},
                        Case{13, "7", 0, 1}, Case{1, "7", 1, 1}}) {
    for (RummyAnimationEvent code : {ANIMATE_DECLARING_RECEIVED, ANIMATE_DECLARING_SUCCESS}) {
      app->clear();
      probe->setHand(clubsUpTo(c.cards));
      raise(code, declaring(table_test::kOther, c.serverHash, 0));
      EXPECT_EQ(static_cast<int>(app->lines("refetch: Hand Card Mismatch Error").size()), c.refetches)
          << c.cards << " " << code;
      EXPECT_EQ(static_cast<int>(app->lines("resync: Hand Card Mismatch Error").size()), c.resyncs)
          << c.cards << " " << code;
    }
  }
}

// On the 21-card game the full hand is 21 cards: 20 ask again, 21 do not.
TEST_F(DeclareEventsTest, OnTheTwentyOneCardGameTheFullHandIsTwentyOne) {
  auto info = snapshot();
  info->type = "TwentyOneCards";
  probe = showProbe(std::move(info));
  advance(5);
  ASSERT_EQ(controller()->getTableType(), 5);
  for (int cards : {20, 21}) {
    app->clear();
    probe->setHand(clubsUpTo(cards));
    raise(ANIMATE_DECLARING_SUCCESS, declaring(table_test::kOther, "", 0));
    EXPECT_EQ(app->lines("refetch").size(), cards == 20 ? 1u : 0u) << cards;
  }
}

TEST_F(DeclareEventsTest, ResultsWithoutPayloadResetTheTableState) {
  controller()->setDeclared();
  raise(ANIMATE_RESULTS_RECEIVED);
  EXPECT_TRUE(controller()->isTableJustCreated());
  EXPECT_EQ(queued(), 0u);
}

}  // namespace
}  // namespace table_screen
