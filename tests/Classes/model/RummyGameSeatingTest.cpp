/*
 * Checks how seat records become player objects, in a seat or in the watching list, and how those
 * players are then found, moved and removed. The fixture cases open a table from a snapshot,
 * edited first or left as the harness builds it, and read the result back through game() and me().
 * In an unedited snapshot the user sits at seat 1 and kOther at seat 2. Moving a player keeps the
 * same object, so several cases compare pointers instead of names.
 */
#include "xmpp/session/CFriendStore.h"
#include "tests/Classes/support/TableHarness.h"

namespace table_test {
namespace {

using RummyGameSeatingTest = TableFixture;

TEST_F(RummyGameSeatingTest, UserAndOthersAreSeatedFromTheirRecords) {
  auto info = snapshot();
  // The declarer is named by address at table level, not in the seat record; the match with seat
  // 2's player gives the declarer mark checked below.
  info->declareplayer = kOther;
  // The user's chips for play are deposit plus winnings, 150 + 50 = 200, while seat 2's 320 comes
  // straight from its money text.
  info->seats[0].depositmoney = "150";
  info->seats[0].winningmoney = "50";
  info->seats[0].buyin_amount = "500";
  info->seats[0].hand_cards[0].group = 2;
  info->seats[1].money = "320";
  info->seats[1].gift = "4";
  open(std::move(info));
  ASSERT_NE(me(), nullptr);
  EXPECT_TRUE(me()->isPlaying());
  EXPECT_EQ(me()->getPlayerIdNode(), "me");
  EXPECT_DOUBLE_EQ(me()->getChipsForGamePlay(), 200);
  EXPECT_EQ(me()->getCardAtIndex(0)->getGroupKey(), 2);
  EXPECT_EQ(game()->getTournamentBuyInAmt(), "500");

  RummyPlayerWithCards* other = game()->getPlayerAtIndex(2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getCardCount(), 13);
  // The hand of another player is unknown to this client, so it is filled with card backs.
  for (const auto& card : other->gethandCards()) EXPECT_EQ(card->getvalue(), CARD_VALUE_BACK);
  EXPECT_TRUE(other->getisDeclarer());
  EXPECT_TRUE(other->getReleaseContact());  // not in the contact list
  EXPECT_EQ(other->getPlayerIdNode(), "bob_42");
  EXPECT_DOUBLE_EQ(other->getChipsForGamePlay(), 320);
  EXPECT_EQ(other->getGiftIndex(), 4);
}

TEST_F(RummyGameSeatingTest, ContactsGiveTheirNames) {
  // The contact is stored before the table opens, so the name is there when the seat is filled.
  // The release flag then turns false, the reverse of a player who is not in the contact list.
  CJabber::getInstance()->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Bobby", "42", kOther, ""));
  openDefault();
  EXPECT_EQ(game()->getPlayerAtIndex(2)->getPlayerName(), "Bobby");
  EXPECT_FALSE(game()->getPlayerAtIndex(2)->getReleaseContact());
}

TEST_F(RummyGameSeatingTest, UserStatesTable) {
  struct Row {
    const char* state;
    const char* substate;
    bool away;
    int cards;
    bool awayFlag;
    bool watching;
  };
  // A hand is given to a playing or away seat and withheld from one not playing. The last row
  // shows that the away flag alone marks the player away, whatever the state word says, and the
  // third that the packed substate makes a watcher.
  const Row rows[] = {
      {"playing", "", false, 13, false, false},
      {"away", "", true, 13, true, false},
      {"not-playing", "packed", false, 0, false, true},
      {"not-playing", "", true, 0, true, false},
  };
  for (const Row& row : rows) {
    auto info = snapshot();
    info->seats[0].state = row.state;
    info->seats[0].substate = row.substate;
    info->seats[0].away = row.away;
    open(std::move(info));
    EXPECT_EQ(me()->getCardCount(), row.cards) << row.state;
    EXPECT_EQ(me()->isAway(), row.awayFlag) << row.state;
    EXPECT_EQ(me()->getIsPlayerWatching(), row.watching) << row.state;
  }
}

TEST_F(RummyGameSeatingTest, AnotherPlayersHandIsAlwaysThirteenBacks) {
  auto info = snapshot();
  // Neither the 21-card table type nor the away state changes the number of backs.
  info->type = "TwentyOneCards";
  info->seats[1].state = "away";
  open(std::move(info));
  EXPECT_EQ(game()->getPlayerAtIndex(2)->getCardCount(), 13);
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->isAway());
}

TEST_F(RummyGameSeatingTest, WatcherWhoTakesASeatIsTheSameRecord) {
  openDefault();
  // Standing up moves the player object to the watching list and does not destroy it, which is
  // what lets the pointer be compared later.
  ASSERT_TRUE(game()->playerStandUpAtIndex(2));
  ASSERT_EQ(game()->getWatchingPlayersVector().size(), 1u);
  RummyPlayerWithCards* watcher = game()->getWatchingPlayersVector()[0];
  auto seat = seatRecord(4, kOther, "playing");
  // The record is matched to the watcher by address. A second object for the same address would
  // leave the old one in the watching list and fail both checks.
  game()->createAndAddPlayerInGameWithInfo(&seat);
  EXPECT_EQ(game()->getPlayerAtIndex(4), watcher);
  EXPECT_TRUE(game()->getWatchingPlayersVector().empty());
}

TEST_F(RummyGameSeatingTest, APlayerMovingSeatsLeavesTheOldOne) {
  openDefault();
  RummyPlayerWithCards* other = game()->getPlayerAtIndex(2);
  auto seat = seatRecord(5, kOther, "playing");
  game()->createAndAddPlayerInGameWithInfo(&seat);
  EXPECT_EQ(game()->getPlayerAtIndex(5), other);
  EXPECT_EQ(game()->getPlayerAtIndex(2), nullptr);  // one record, one seat (freed once)
  // The user and the moved player make 2; a count of 3 would mean the old seat still held someone.
  EXPECT_EQ(game()->getPlayerCount(), 2);
}

TEST_F(RummyGameSeatingTest, StandingUpAndLeaving) {
  openDefault();
  EXPECT_TRUE(game()->iStandUpFromTable());
  // Index 0 means the user has no seat, since seats are counted from 1.
  EXPECT_EQ(game()->getMyIndex(), 0);
  ASSERT_EQ(game()->getWatchingPlayersVector().size(), 1u);
  EXPECT_TRUE(game()->getWatchingPlayersVector()[0]->isWatching());
  // The user is already watching, so there is no seat to give up and the call answers false.
  EXPECT_FALSE(game()->iStandUpFromTable());

  // Given a seated player, this call answers true but keeps the seat filled. Leaving by seat index
  // is what frees it, and it also drops the player from the watching side, so the last lookup
  // finds nobody.
  EXPECT_TRUE(game()->playerLeaveTableWithPlayer(game()->getPlayerAtIndex(2)));
  EXPECT_NE(game()->getPlayerAtIndex(2), nullptr);  // a seated player stays seated
  EXPECT_FALSE(game()->playerLeaveTableWithPlayer(nullptr));
  EXPECT_TRUE(game()->playerLeaveTableAtIndex(2));
  EXPECT_EQ(game()->getPlayerAtIndex(2), nullptr);
  EXPECT_FALSE(game()->playerLeaveTableAtIndex(2));
  EXPECT_EQ(game()->getPlayerForJabberIdFromAll(kOther), nullptr);
}

TEST_F(RummyGameSeatingTest, Lookups) {
  openDefault();
  EXPECT_EQ(game()->getPlayerForJabberIdFromAll("bob_42"), game()->getPlayerAtIndex(2));  // by node
  EXPECT_EQ(game()->getPlayerForJabberIdFromActive("bob_42"), nullptr);                   // address only
  EXPECT_EQ(game()->getPlayerForJabberIdFromAll(""), nullptr);
  EXPECT_EQ(game()->getPlayerForFbId("42"), game()->getPlayerAtIndex(2));
  game()->playerStandUpAtIndex(2);
  EXPECT_EQ(game()->getPlayerForFbIdFromActive("42"), nullptr);
  EXPECT_NE(game()->getPlayerForFbId("42"), nullptr);  // watchers too
}

// Players are found by whole texts: a part of an address or id finds nobody,
// and neither does an empty text (which every address "contains").
TEST_F(RummyGameSeatingTest, LookupsMatchWholeTextsOnly) {
  openDefault();
  RummyPlayerWithCards* bob = game()->getPlayerAtIndex(2);  // bob_42@rummy.test
  struct Row {
    const char* text;
    // The flags stand in the order of the four lookups below: address among the seated, address
    // among seated and watching, then the same two by account id. Nobody watches here, so columns
    // differ only by the texts a lookup accepts: the address lookups ignore the part after the
    // slash, the account lookups do not.
    bool active, all, accountActive, account;
  } rows[] = {
      {"bob_42@rummy.test", true, true, true, true},
      {"bob_42@rummy.test/Rummy", true, true, false, false},  // the bare form of an address
      {"bob_42", false, true, true, true},                    // the node
      {"42", false, false, true, true},                       // the account id
      {"4", false, false, false, false},
      {"b_42@rummy.test", false, false, false, false},
      {"bob_42@rummy.tes", false, false, false, false},
      {"rummy.test", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(game()->getPlayerForJabberIdFromActive(row.text), row.active ? bob : nullptr);
    EXPECT_EQ(game()->getPlayerForJabberIdFromAll(row.text), row.all ? bob : nullptr);
    EXPECT_EQ(game()->getPlayerForFbIdFromActive(row.text), row.accountActive ? bob : nullptr);
    EXPECT_EQ(game()->getPlayerForFbId(row.text), row.account ? bob : nullptr);
  }
}

TEST(RummyGameFbIdTest, Table) {
  // The id runs from the first underscore to the at sign, so "a_b_c@x" gives "b_c". Without an at
  // sign, or with the underscore only after it, the id is empty.
  const std::pair<const char*, const char*> rows[] = {
      {"fb_12345@rummy.test", "12345"}, {"a_b_c@x", "b_c"}, {"plain@rummy.test", ""}, {"no_at", ""}, {"x@y_z", ""}};
  for (const auto& [jid, id] : rows) EXPECT_EQ(RummyGame::getFBidFromJabberId(jid), id) << jid;
}

TEST_F(RummyGameSeatingTest, ReplaceHandCardFromIndex) {
  openDefault();
  // The card is taken out and put back at index 5, so the cards between slide one place left: code
  // 3 goes from index 2 to 5 and code 4 drops to index 2.
  game()->replaceHandCardFromIndex(2, 5);
  EXPECT_EQ(me()->getCardAtIndex(5)->getbaseVal(), 3);  // the third card is now sixth
  EXPECT_EQ(me()->getCardAtIndex(2)->getbaseVal(), 4);
  // With 13 cards the valid indexes are 0 to 12, so 13 is refused as target and as source.
  game()->replaceHandCardFromIndex(0, 13);  // to index outside the hand: nothing
  game()->replaceHandCardFromIndex(13, 0);
  EXPECT_EQ(me()->getCardAtIndex(0)->getbaseVal(), 1);
}

TEST_F(RummyGameSeatingTest, SeatZeroLeavesThePlayerOut) {
  openDefault();
  auto seat = seatRecord(0, "zed@rummy.test", "playing");
  // Seat 0 means no seat, and an unknown player is then neither seated nor put among the watchers.
  game()->createAndAddPlayerInGameWithInfo(&seat);
  EXPECT_EQ(game()->getPlayerCount(), 2);
  EXPECT_EQ(game()->getPlayerForJabberIdFromAll("zed@rummy.test"), nullptr);

  // A known player's record with seat 0 updates it where it is.
  auto known = seatRecord(0, kOther, "playing");
  known.level = "9";
  game()->createAndAddPlayerInGameWithInfo(&known);
  ASSERT_NE(game()->getPlayerAtIndex(2), nullptr);
  EXPECT_EQ(game()->getPlayerAtIndex(2)->getPlayerLevel(), "9");
  game()->playerStandUpAtIndex(2);
  // The same record again, now for a watcher: it must update the entry in place and not add a
  // second one.
  game()->createAndAddPlayerInGameWithInfo(&known);
  EXPECT_EQ(game()->getWatchingPlayersVector().size(), 1u);
}

TEST_F(RummyGameSeatingTest, WithoutAUserRecordNobodyIsTheUser) {
  // The user is recognised through this record, so it is removed before the table opens. Seat 1 is
  // then treated like another player's and shows backs.
  app->setMineInfo(nullptr);
  openDefault();
  EXPECT_EQ(game()->getMyIndex(), 0);
  EXPECT_EQ(game()->getPlayerAtIndex(1)->getCardAtIndex(0)->getvalue(), CARD_VALUE_BACK);
}

}  // namespace
}  // namespace table_test
