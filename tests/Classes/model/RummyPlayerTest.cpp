/*
 * Checks the player object alone, without a table: its state bits, declarer mark, gift index,
 * chips, and the hand with its hash, edits and sorting. The state is one main bit, watching 1, not
 * playing 2, playing 4 or declared 8, to which away adds 16. The declarer mark is kept apart from
 * these bits, but some of the state setters clear it. RummyPlayer covers the state cases and
 * RummyPlayerWithCards adds the hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "xmpp/session/CFriend.h"
#include "Classes/model/RummyPlayerWithCards.h"

namespace {

// The table type is a parameter because the split of chips depends on it; the hand cases leave it
// at the default.
std::unique_ptr<RummyPlayerWithCards> makePlayer(TableType type = TABLE_TYPE_PUBLIC) {
  return std::make_unique<RummyPlayerWithCards>("p@rummy.test", "p", "P", "", type);
}

TEST(RummyPlayerTest, NewPlayerDefaults) {
  RummyPlayer player;
  EXPECT_TRUE(player.isNotPlaying());
  EXPECT_FALSE(player.isAway());
  EXPECT_FALSE(player.getisDeclarer());
  // -1 stands for no gift, so that 0 remains a usable index.
  EXPECT_EQ(player.getGiftIndex(), -1);
  EXPECT_EQ(player.getpoolPoints(), "0");
  EXPECT_EQ(player.getTableType(), TABLE_TYPE_PRIVATE);
}

// Each row: the setters applied in order, the flags afterwards and the declarer mark.
TEST(RummyPlayerTest, StateWordsTable) {
  using Step = std::function<void(RummyPlayer&)>;
  const Step playing = [](RummyPlayer& p) { p.setPlaying(); };
  const Step watching = [](RummyPlayer& p) { p.setWatching(); };
  const Step notPlaying = [](RummyPlayer& p) { p.setNotPlaying(); };
  const Step declared = [](RummyPlayer& p) { p.setDeclared(); };
  const Step away = [](RummyPlayer& p) { p.setAway(); };
  const Step notAway = [](RummyPlayer& p) { p.setNotAway(); };
  const Step declarer = [](RummyPlayer& p) { p.setDeclarer(); };
  struct Row {
    const char* name;
    std::vector<Step> steps;
    uint32_t flags;
    bool declarer;
  };
  // A new main state replaces the old one but keeps the away bit, so away then playing gives 4 +
  // 16 = 20. The declarer mark survives setDeclared and setNotPlaying and is cleared by setPlaying
  // and setAway.
  const Row rows[] = {
      {"away then playing", {away, playing}, 4 + 16, false},
      {"away, playing, not away", {away, playing, notAway}, 4, false},
      {"declarer then declared", {declarer, declared}, 8, true},
      {"declarer then not playing", {declarer, notPlaying}, 2, true},
      {"declarer then away", {declarer, away}, 2 + 16, false},
      {"declarer then playing", {declarer, playing}, 4, false},
      {"watching away", {watching, away}, 1 + 16, false},
      {"declared away then not away", {declared, away, notAway}, 8, false},
      {"watching keeps away", {away, watching}, 1 + 16, false},
  };
  for (const Row& row : rows) {
    // A fresh player for each row starts as not playing, which is where the 2 in "declarer then
    // away" comes from.
    RummyPlayer player;
    for (const Step& step : row.steps) step(player);
    EXPECT_EQ(player.getStateFlags(), row.flags) << row.name;
    EXPECT_EQ(player.getisDeclarer(), row.declarer) << row.name;
  }
}

TEST(RummyPlayerTest, CopyKeepsStateAndDropsExtraTimes) {
  RummyPlayer source;
  source.setDeclared();
  source.setDeclarer();
  source.setAway();  // clears the declarer mark
  // Set again after setAway, so that the copy has to carry the away bit and the mark together.
  source.setDeclarer();
  // The time is kept as a whole number, cut and not rounded: 12.9 reads back as 12.
  source.setExtraAccumulativeTime(12.9);
  source.setPoolPoints("35");
  const RummyPlayer copy(&source);
  EXPECT_EQ(copy.getStateFlags(), 8u + 16u);
  EXPECT_TRUE(copy.getisDeclarer());
  EXPECT_EQ(copy.getExtraAccumulativeTime(), 0);
  EXPECT_EQ(copy.getpoolPoints(), "35");
  EXPECT_EQ(source.getExtraAccumulativeTime(), 12);
  // Copying from null gives the same state as a new player instead of reading through the pointer.
  const RummyPlayer none(nullptr);
  EXPECT_TRUE(none.isNotPlaying());
}

TEST(RummyPlayerTest, GiftIndexFromText) {
  RummyPlayer player;
  // Only the empty text means no gift. A text that is not a number converts to 0, not -1.
  const std::pair<const char*, int> rows[] = {{"", -1}, {"3", 3}, {"x", 0}};
  for (const auto& [text, index] : rows) {
    player.setGiftIndexFromString(text);
    EXPECT_EQ(player.getGiftIndex(), index) << text;
  }
}

TEST(RummyPlayerTest, ChipsFollowEachOtherExceptOnTournaments) {
  // The user has 2000: a tournament seat leaves the rest for purchases.
  auto tournament = makePlayer(TABLE_TYPE_TOURNAMENT);
  tournament->setChipsForGamePlay(500, 2000);
  EXPECT_FLOAT_EQ(tournament->getChipsForPurchases(), 1500);
  // The rest is worked out once, 2000 - 500 = 1500. A second call changes the chips in play to
  // 700, but the purchase chips do not become 1300.
  tournament->setChipsForGamePlay(700, 2000);
  EXPECT_FLOAT_EQ(tournament->getChipsForPurchases(), 1500);
  EXPECT_DOUBLE_EQ(tournament->getChipsForGamePlay(), 700);

  auto points = makePlayer(TABLE_TYPE_PUBLIC);
  points->setChipsForGamePlay(500);
  EXPECT_FLOAT_EQ(points->getChipsForPurchases(), 500);
  // Away from tournaments the purchase chips follow the chips in play, except that a zero does not
  // overwrite them.
  points->setChipsForGamePlay(0);
  EXPECT_FLOAT_EQ(points->getChipsForPurchases(), 500);
  EXPECT_DOUBLE_EQ(points->getChipsForGamePlay(), 0);
}

TEST(RummyPlayerWithCardsTest, HandHashTable) {
  struct Row {
    std::vector<int> codes;
    int hash;
  };
  // Each card adds its code times its rank in the suit. Code 14 has rank 1 and code 26 rank 13, so
  // the last row gives 14 + 338 = 352. A sum makes the order irrelevant.
  const Row rows[] = {
      {{}, 0},
      {{52, 1}, 52 * 13 + 1},  // king of spades and ace of clubs
      {{1, 52}, 677},          // order does not matter
      {{0}, 0},                // the joker adds nothing
      {{14, 26}, 14 * 1 + 26 * 13},
  };
  for (const Row& row : rows) {
    auto player = makePlayer();
    for (int code : row.codes) player->addCardInHand(std::make_unique<Card>(code));
    player->addCardInHand(std::make_unique<Card>(CARD_VALUE_BACK, CARD_SUIT_NONE));  // a back adds nothing
    EXPECT_EQ(player->getHandCardsHash(), row.hash);
  }
}

TEST(RummyPlayerWithCardsTest, HandEdits) {
  auto player = makePlayer();
  for (int code : {1, 2, 3}) player->addCardInHand(std::make_unique<Card>(code));
  auto outside = std::make_unique<Card>(9);
  // With three cards the valid insert positions are 0 to 2. The pointer is passed by reference and
  // emptied only on success, so a refused card is not lost.
  EXPECT_FALSE(player->addCardInHand(outside, 3));  // index == count: not added, still the caller's
  ASSERT_NE(outside, nullptr);
  EXPECT_TRUE(player->addCardInHand(outside, 0));
  EXPECT_EQ(outside, nullptr);
  EXPECT_EQ(player->getCardAtIndex(0)->getbaseVal(), 9);
  EXPECT_EQ(player->getCardAtIndex(4), nullptr);
  EXPECT_EQ(player->getCardAtIndex(-1), nullptr);

  const Card equal(2);  // a separate object equal in value and suit
  // Removal compares value and suit, not the address of the object, so this separate card takes
  // code 2 out of the hand and leaves 9, 1, 3.
  player->removeCardFromHand(&equal);
  EXPECT_EQ(player->getCardCount(), 3);
  // A null card and an index past the end are ignored, which leaves code 9 in front for the next
  // removal.
  player->removeCardFromHand(nullptr);
  player->removeCardAtIndex(7);
  player->removeCardAtIndex(0);
  EXPECT_EQ(player->getCardAtIndex(0)->getbaseVal(), 1);
  player->removeAllCardsFromHand();
  EXPECT_EQ(player->getCardCount(), 0);
}

TEST(RummyPlayerWithCardsTest, SortPutsHeartsLast) {
  auto player = makePlayer();
  // The suits are mixed on purpose: 40, 41 and 42 are spades, 27 and 30 hearts. The order within a
  // suit is not checked.
  for (int code : {27, 40, 30, 41, 42}) player->addCardInHand(std::make_unique<Card>(code));
  player->sortPlayerHandCards();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(player->getCardAtIndex(i)->getsuit(), CARD_SUIT_SPADE);
  for (int i = 3; i < 5; ++i) EXPECT_EQ(player->getCardAtIndex(i)->getsuit(), CARD_SUIT_HEART);
}

TEST(RummyPlayerWithCardsTest, InitFromContact) {
  const TableContact contact{"Bob", "bob_42@rummy.test/Rummy", ""};
  auto player = RummyPlayerWithCards::init(&contact, TABLE_TYPE_POOL);
  // The part after the slash is dropped from the address, and the node is what stands before the
  // at sign.
  EXPECT_EQ(player->getPlayerId(), "bob_42@rummy.test");
  EXPECT_EQ(player->getPlayerIdNode(), "bob_42");
  EXPECT_EQ(player->getPlayerName(), "Bob");
  EXPECT_EQ(player->getTableType(), TABLE_TYPE_POOL);
  EXPECT_FALSE(player->getIsPlayerWatching());
  // Without a contact there is no player, so callers must expect null.
  EXPECT_EQ(RummyPlayerWithCards::init(nullptr, TABLE_TYPE_POOL), nullptr);
}

}  // namespace
