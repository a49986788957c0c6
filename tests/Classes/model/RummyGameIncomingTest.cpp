// Incoming codes 1 to 21: what each does to the model, the UI events it
// raises and the re-synchronising it asks for.

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatError.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPThrowCardError.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "tests/Classes/support/TableHarness.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace table_test {
namespace {

using RummyGameIncomingTest = TableFixture;

// 1 + 2 + ... squares: the hash of the thirteen clubs (code == value).
constexpr int kClubsHash = 819;

// Builds the record for one seat event; the returned item owns it. The name is "carol" whoever the
// player is, so a notice that says "bob_42" must have taken the name from the seat and not from
// the record.
TableEventItem update(const std::string& event, int seat, const std::string& player, const std::string& state = "") {
  auto* record = new Zuver_Ediriz::TableUpdateStruct();
  record->table_jid = kTable;
  record->seat->event = event;
  record->seat->index = seat;
  record->seat->player = player;
  record->seat->name = "carol";
  record->seat->state = state;
  record->msg = "Add cash";
  return makeTableEventItem(record);
}

// Pins the numeric value of each UI event and pending kind, so renumbering an enum fails here. The
// payload is left out on purpose: each handler has to cope with null and still release the pending
// request.
TEST_F(RummyGameIncomingTest, UiEventOfEveryCodeThatRaisesOne) {
  struct Row {
    IncomingNetworkEventForGame code;
    // The request kind that must be pending for the code to be applied, or 0 for codes that answer
    // no request and are applied when nothing is pending.
    int pending;
    int ui;  // -1: none
  };
  const Row rows[] = {
      {SELECT_DESIRED_SEAT_SUCCESS, 4, 27}, {SELECT_DESIRED_SEAT_ERROR, 4, -1}, {VCARD_RECEIVED, 0, 0},
      {PLAYER_TURN_RECEIVED, 0, 2},         {START_GAME_SUCCESS, 5, -1},        {HAND_CARDS_RECEIVED, 0, 5},
      {TABLE_LEAVE_RECEIVED, 0, 7},         {LEAVE_TABLE_ERROR, 1, -1},         {STAND_UP_ERROR, 3, 31},
      {DROP_CARDS_SUCCESS, 2, -1},          {PICK_CARD_RECEIVED, 0, 8},         {PICK_CARD_SUCCESS, 6, -1},
      {TABLE_CARD_RECEIVED, 0, 11},         {THROW_CARD_SUCCESS, 7, 12},        {PLAYER_DECLARING_RECEIVED, 0, 14},
      {DECLARING_SUCCESS, 8, 15},           {DECLARE_RECEIVED, 0, 16},          {LEADER_RECEIVED, 0, 21},
      {SEND_DECLARE_CARDS_SUCCESS, 9, 17},  {INVALID_DECLARATION_RECEIVED, 0, 18}, {PLAYER_INFO_SUCCESS, 10, 22},
      {PLAYER_INFO_ERROR, 10, 23},          {SHOW_AD, 0, 24},                   {BUY_GIFT_ERROR, 11, -1},
      {BUY_GIFT_SUCCESS, 11, 25},           {GIFT_RECEIVED, 0, -1},             {TOURNAMENT_INFO_RECEIVED, 0, 29},
      {UPDATE_MONEY_RECEIVED, 0, 30},       {PURCHASE_THEME_ERROR, 18, 32},     {PURCHASE_THEME_SUCCESS, 18, 33},
      {CHAT_ACTION_SUCCESS, 0, 34},         {CHAT_ACTION_ERROR, 0, 35},         {I_AM_BACK_RECEIVED, 0, 36},
      {I_AM_BACK_SUCCESS, 20, 37},          {I_AM_BACK_ERROR, 20, 38},          {POOL_POINTS_RECEIVED, 0, 39},
      {SEND_GROUPED_CARDS_ERROR, 21, -1},   {SEND_GROUPED_CARDS_SUCCESS, 21, -1}, {ADD_CASH_INDICATOR_RECEIVED, 0, 43},
      {ADMIN_MESSAGE_RECEIVED, 0, 44},      {TABLE_NOTIFICATION_RECEIVED, 0, 45},
  };
  for (const Row& row : rows) {
    // A fresh table for each row, so events and state from one code can't leak into the next.
    openDefault();
    game()->setPendingKindForTesting(row.pending);
    reply(row.code);  // without payload: every code copes
    // A row with -1 expects an empty queue, not an event numbered -1.
    const std::vector<int> expected = row.ui < 0 ? std::vector<int>{} : std::vector<int>{row.ui};
    EXPECT_EQ(uiQueue(), expected) << row.code;
    // Holds for pushes as well, where it was 0 from the start. A reply that left its kind set
    // would block later traffic.
    EXPECT_EQ(game()->getPendingKind(), 0) << row.code;
  }
}

// Shows which errors ask for a resync and which for a refetch, and where the message comes from:
// the seat error passes on the server's text, the others use a fixed one.
TEST_F(RummyGameIncomingTest, ErrorsResyncOrRefetchWithTheirMessages) {
  struct Row {
    IncomingNetworkEventForGame code;
    int pending;
    TableEventItem item;
    const char* line;
  };
  auto seatError = new CPPSelectDesiredSeatError();
  seatError->message = "Seat taken";
  auto mismatch = new CPPThrowCardError();
  // The game chooses by this exact text. It leads to a refetch of the cards, while another message
  // on the same code leads to a resync.
  mismatch->message = "Cards in hand does not match.";
  auto otherThrowError = new CPPThrowCardError();
  otherThrowError->message = "Not your turn";
  // The items take over the records created above, so nothing is deleted by hand. The expected
  // strings have to match the game's output letter for letter.
  const Row rows[] = {
      {SELECT_DESIRED_SEAT_ERROR, 4, makeTableEventItem(seatError), "resync: Seat taken"},
      {START_GAME_ERROR, 5, nullptr, "resync: An error has occured while starting table."},
      {DROP_CARDS_ERROR, 2, nullptr, "resync: An error has occured while droping."},
      {PICK_CARD_ERROR, 6, nullptr, "resync: An error has occured while picking card."},
      {THROW_CARD_ERROR, 7, makeTableEventItem(mismatch), "refetch: Card Mismatch error"},
      {THROW_CARD_ERROR, 7, makeTableEventItem(otherThrowError), "resync: Error in throwing card."},
      {DECLARING_ERROR, 8, nullptr, "resync: An error has occured while initiating declare."},
      {SEND_DECLARE_CARDS_ERROR, 9, nullptr, "resync: An error has occured while sending declare cards."},
  };
  for (const Row& row : rows) {
    openDefault();
    game()->setPendingKindForTesting(row.pending);
    reply(row.code, row.item);
    // The filter "re" catches both resync and refetch lines, so a row also fails if the game asks
    // for both or asks twice.
    EXPECT_EQ(app->lines("re"), std::vector<std::string>{row.line}) << row.code;
  }
}

// The menu marks my seat out of the round when it sends the drop; a refused
// drop puts it back in play (with its cards) before the table is shown again.
TEST_F(RummyGameIncomingTest, RefusedDropPutsMySeatBackInPlay) {
  openDefault();
  ASSERT_NE(me(), nullptr);
  const int cards = me()->getCardCount();
  // Stands in for what the menu does when it sends the drop. Only the seat's state changes, and
  // the cards stay in the hand.
  me()->setNotPlaying();
  game()->setPendingKindForTesting(DROP_CARDS);
  reply(DROP_CARDS_ERROR, nullptr);
  EXPECT_FALSE(me()->isNotPlaying());
  EXPECT_TRUE(me()->isPlaying());
  // An accepted drop empties the hand, so an unchanged count shows that the refusal took the other
  // path.
  EXPECT_EQ(me()->getCardCount(), cards);
  EXPECT_EQ(game()->getPendingKind(), 0);
}

// The user's player object waits in a temporary slot while the seat request is under way. The
// reply either moves it to the seat or, if that seat is taken, discards it. The slot is empty
// afterwards in both cases.
TEST_F(RummyGameIncomingTest, SeatReplySeatsTheTemporaryRecord) {
  auto info = snapshot();
  info->seats.erase(info->seats.begin());  // the user watches
  open(std::move(info));
  game()->setmyTemplayer(std::make_unique<RummyPlayerWithCards>(kMe, "me", "Me", "", TABLE_TYPE_PUBLIC));
  // Sends the request for real, so its kind is already pending when the reply comes and needs no
  // setting by hand.
  game()->selectDesiredSeatAtIndex(3, true);
  EXPECT_EQ(app->trace, std::vector<std::string>{"SelectDesiredSeat 3"});
  auto* seat = new CPPSelectDesiredSeatSuccess();
  seat->from = kTable;
  seat->seat = "3";
  seat->player_image_path = "me.png";
  reply(SELECT_DESIRED_SEAT_SUCCESS, makeTableEventItem(seat));
  EXPECT_EQ(game()->getMyIndex(), 3);
  ASSERT_NE(me(), nullptr);
  // Taking a seat doesn't join the round being played: the user stays marked as watching until a
  // hand is dealt.
  EXPECT_TRUE(me()->getIsPlayerWatching());
  EXPECT_EQ(game()->getPlayerImagePathForId(kMe), "me.png");
  EXPECT_EQ(game()->getmyTempPlayer(), nullptr);
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_SEAT_SELECTION_SUCCESS});

  // A reply for a taken seat forgets (and frees) the temporary record.
  game()->setmyTemplayer(std::make_unique<RummyPlayerWithCards>(kMe, "me", "Me", "", TABLE_TYPE_PUBLIC));
  game()->setPendingKindForTesting(SELECT_DESIRED_SEAT);
  auto* taken = new CPPSelectDesiredSeatSuccess();
  // Seat 2 belongs to the other player, who must keep it.
  taken->seat = "2";
  reply(SELECT_DESIRED_SEAT_SUCCESS, makeTableEventItem(taken));
  EXPECT_EQ(game()->getmyTempPlayer(), nullptr);
  EXPECT_EQ(game()->getPlayerAtIndex(2)->getPlayerId(), kOther);
}

// Runs the event words over one table in sequence, so each push starts from the seats left by the
// one before.
TEST_F(RummyGameIncomingTest, TableUpdateWords) {
  openDefault();
  // Notices are raised only in the background. Without this line the notify list below would be
  // empty.
  app->setApplicationRunningInBackground(true);
  // The state field applies on joining: the new player is seated and marked away in the same step.
  push(TABLE_UPDATE_RECEIVED, update("join", 3, "carol@rummy.test", "away"));
  ASSERT_NE(game()->getPlayerAtIndex(3), nullptr);
  EXPECT_TRUE(game()->getPlayerAtIndex(3)->isAway());
  push(TABLE_UPDATE_RECEIVED, update("away", 2, kOther));
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->isAway());
  // Dropping empties the hand and takes the seat out of the round, but the player keeps the seat.
  push(TABLE_UPDATE_RECEIVED, update("drop", 1, kMe));
  EXPECT_EQ(me()->getCardCount(), 0);
  EXPECT_TRUE(me()->isNotPlaying());
  // Moves the player from the seat to the watchers and clears the away mark set two pushes
  // earlier.
  push(TABLE_UPDATE_RECEIVED, update("watch", 2, kOther));
  EXPECT_EQ(game()->getPlayerAtIndex(2), nullptr);
  EXPECT_EQ(game()->getWatchingPlayersVector().size(), 1u);
  EXPECT_FALSE(game()->getWatchingPlayersVector()[0]->isAway());
  // Nobody sits in seat 5 and none is needed. The game keeps the record so that its message can be
  // read later.
  push(TABLE_UPDATE_RECEIVED, update("getchips", 5, ""));
  ASSERT_NE(game()->getUpdateSeatChipsData(), nullptr);
  EXPECT_EQ(game()->getUpdateSeatChipsData()->msg, "Add cash");
  push(TABLE_UPDATE_RECEIVED, update("watch", 1, kMe));
  EXPECT_EQ(game()->getMyIndex(), 0);
  // Four notices for six updates: "away" and "getchips" raise none. The user's own events are
  // worded with "you" in place of a name.
  EXPECT_EQ(app->lines("notify"),
            (std::vector<std::string>{"notify: carol has joined the table | 0 | table1@rummy.test",
                                      "notify: you have dropped the cards | 0 | table1@rummy.test",
                                      "notify: bob_42 is now watching the game | 0 | table1@rummy.test",
                                      "notify: you are now watching the game | 0 | "}));
  // Each of the six updates raises a UI event, whether or not it raised a notice.
  EXPECT_EQ(uiQueue(), std::vector<int>(6, ANIMATE_TABLE_UPDATE_RECEIVED));
}

TEST_F(RummyGameIncomingTest, NoticesOnlyInTheBackgroundAndTheTurnSeatClears) {
  openDefault();  // turn seat 1, foreground
  push(TABLE_UPDATE_RECEIVED, update("watch", 1, kMe));
  EXPECT_TRUE(app->lines("notify").empty());
  EXPECT_EQ(game()->getMyIndex(), 0);
  // The seat whose turn it was is now empty, so the turn marker goes to -1 and doesn't point at a
  // missing player.
  EXPECT_EQ(game()->getAnimatingPlayerKey(), -1);
}

TEST_F(RummyGameIncomingTest, TurnForTheUserAndForAnother) {
  openDefault();
  auto* mine = new CPPTurnReceived();
  mine->player = kMe;
  mine->playerindex = "1";
  mine->movecount = "9";
  // The fraction is cut off, not rounded: 10.7 becomes 10, where rounding would give 11.
  mine->extra_time = 10.7;
  push(PLAYER_TURN_RECEIVED, makeTableEventItem(mine));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  EXPECT_EQ(game()->getMoveCount(), 9);
  EXPECT_EQ(me()->getExtraTimeDuration(), 10);

  auto* other = new CPPTurnReceived();
  other->player = kOther;
  other->playerindex = "2";
  push(PLAYER_TURN_RECEIVED, makeTableEventItem(other));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_OTHER_TURN);
  EXPECT_EQ(game()->getAnimatingPlayerKey(), 2);
  auto* queue = app->getTableController()->getanimationArray();
  ASSERT_EQ(queue->size(), 2u);
  const auto* shown = queue->back()->getItemAs<CPPTurnReceived>();
  // The turn belongs to the other player, yet the event still carries the user's 13 cards.
  ASSERT_EQ(shown->cards.size(), 13u);  // copies of the user's hand for the screen
  // Different objects, so later changes to the hand can't alter or free the cards that a queued
  // event still holds.
  EXPECT_NE(shown->cards[0].get(), me()->getCardAtIndex(0));
}

TEST_F(RummyGameIncomingTest, DealtHandReplacesCardsAndClearsWatchers) {
  openDefault();
  // Puts one player among the watchers, so that the empty list after the deal proves something.
  game()->playerStandUpAtIndex(2);
  me()->setIsPlayerWatching(true);
  auto* hand = new Zuver_Ediriz::RummyHandCardsInfoStruct();
  hand->table_jid = kTable;
  // The game counts one on from the server's number: 6 becomes 7, both in its own count and in the
  // copy for the screen.
  hand->roundno = "6";
  hand->wildcard = "14";
  hand->floorcard = "99";  // refused: the face-up card stays
  hand->deckcount = "30";
  // Three cards replace the thirteen already held. If they were added instead, the count would be
  // 16.
  for (const char* card : {"40", "41", "42"}) hand->hand_cards.emplace_back(card, 0);
  push(HAND_CARDS_RECEIVED, makeTableEventItem(hand));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_RUNNING);
  EXPECT_EQ(game()->getRoundCount(), 7);
  EXPECT_EQ(game()->getDeckCount(), 30);
  EXPECT_EQ(game()->getWildCard()->getbaseVal(), 14);
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 40);
  EXPECT_TRUE(game()->getWatchingPlayersVector().empty());
  EXPECT_EQ(me()->getCardCount(), 3);
  EXPECT_FALSE(me()->getIsPlayerWatching());
  const auto* shown = app->getTableController()->getanimationArray()->back()->getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  EXPECT_EQ(shown->roundno, "7");
}

TEST_F(RummyGameIncomingTest, LeavingStandingUpAndDropping) {
  openDefault();
  // A request to stand up next round means nothing once the user has left, so leaving has to clear
  // it.
  game()->setStandupNextRound(true);
  game()->setPendingKindForTesting(LEAVE_TABLE);
  reply(LEAVE_TABLE_SUCCESS);
  EXPECT_EQ(game()->getMyIndex(), 0);
  EXPECT_EQ(game()->getPlayerAtIndex(1), nullptr);
  EXPECT_EQ(game()->getAnimatingPlayerKey(), -1);
  EXPECT_FALSE(game()->isStandupNextRound());

  openDefault();
  auto* later = new CPPStandupSuccess();
  // Without the "now" flag the reply only notes the wish: the user keeps seat 1 and stands up next
  // round.
  later->value = 2;
  game()->setPendingKindForTesting(STAND_UP);
  reply(STAND_UP_SUCCESS, makeTableEventItem(later));
  EXPECT_TRUE(game()->isStandupNextRound());
  EXPECT_EQ(game()->getMyIndex(), 1);
  auto* now = new CPPStandupSuccess();
  // Takes effect at once. The seat is given up, the user joins the watchers and the earlier note
  // for next round is cleared.
  now->now = true;
  game()->setPendingKindForTesting(STAND_UP);
  reply(STAND_UP_SUCCESS, makeTableEventItem(now));
  EXPECT_EQ(game()->getMyIndex(), 0);
  EXPECT_FALSE(game()->isStandupNextRound());
  EXPECT_EQ(game()->getWatchingPlayersVector().size(), 1u);

  openDefault();
  game()->setPendingKindForTesting(DROP_CARDS);
  reply(DROP_CARDS_SUCCESS);
  EXPECT_EQ(me()->getCardCount(), 0);
}

TEST_F(RummyGameIncomingTest, TableLeavePushFreesTheWatcher) {
  openDefault();
  // The player is a watcher before leaving, so the push must search the watchers too and not just
  // the seats.
  game()->playerStandUpAtIndex(2);
  auto* leave = new Zuver_Ediriz::TableUpdateStruct();
  leave->table_jid = kTable;
  // The leaver is named in this field; the seat part of the record isn't filled in.
  leave->leave = kOther;
  push(TABLE_LEAVE_RECEIVED, makeTableEventItem(leave));
  EXPECT_TRUE(game()->getWatchingPlayersVector().empty());
  // One event only: standing the player up directly on the model raised none.
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_TABLE_LEAVE_RECEIVED});
}

TEST_F(RummyGameIncomingTest, PicksJoinTheHandWithTheirGroupKey) {
  openDefault();
  // Three cards get keys 0, 2 and 5 and the rest stay ungrouped. The picked card is added at the
  // end with 5, the highest key in the hand.
  me()->getCardAtIndex(0)->setGroupKey(0);
  me()->getCardAtIndex(1)->setGroupKey(2);
  me()->getCardAtIndex(2)->setGroupKey(5);
  auto* deck = new CPPPickCardReceived();
  deck->player = kMe;
  deck->card = "45";
  push(PICK_CARD_RECEIVED, makeTableEventItem(deck));
  EXPECT_EQ(me()->getCardCount(), 14);
  EXPECT_EQ(me()->getCardAtIndex(13)->getbaseVal(), 45);
  EXPECT_EQ(me()->getCardAtIndex(13)->getGroupKey(), 5);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_THROW);

  auto* other = new CPPPickCardReceived();  // another player's pick changes no hand
  other->player = kOther;
  other->card = "46";
  push(PICK_CARD_RECEIVED, makeTableEventItem(other));
  EXPECT_EQ(me()->getCardCount(), 14);

  auto* refused = new CPPPickCardReceived();
  refused->player = kMe;
  // A code that can't be read as a card adds nothing, so the count stays at 14.
  refused->card = "60";
  push(PICK_CARD_RECEIVED, makeTableEventItem(refused));
  EXPECT_EQ(me()->getCardCount(), 14);

  open(snapshot());
  auto* faceUp = new CPPPickCardSuccess();
  // The reply names no card. The game takes its own face-up card, 40, into the hand and leaves the
  // face-up place empty.
  faceUp->cardfromtable = true;
  game()->setPendingKindForTesting(SEND_CARD_PICK);
  reply(PICK_CARD_SUCCESS, makeTableEventItem(faceUp));
  EXPECT_EQ(me()->getCardAtIndex(13)->getbaseVal(), 40);
  // A freshly opened hand has no groups, so there is no key to copy and the pick stays ungrouped.
  EXPECT_EQ(me()->getCardAtIndex(13)->getGroupKey(), -1);  // no grouped card
  EXPECT_EQ(game()->getFaceupCard(), nullptr);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_THROW);
}

// The table type alone changes where a pick goes: to the front of the hand with key 0, not to the
// end with the highest key.
TEST_F(RummyGameIncomingTest, TwentyOneCardTablesPutThePickFirstInGroupZero) {
  auto info = snapshot();
  info->type = "TwentyOneCards";
  open(std::move(info));
  auto* deck = new CPPPickCardReceived();
  deck->player = kMe;
  deck->card = "45";
  push(PICK_CARD_RECEIVED, makeTableEventItem(deck));
  EXPECT_EQ(me()->getCardAtIndex(0)->getbaseVal(), 45);
  EXPECT_EQ(me()->getCardAtIndex(0)->getGroupKey(), 0);
}

// The hash is the sum of the squared card values: 1 + 4 + 9 + ... + 169 = 819 for the thirteen
// clubs. The game compares it with the server's and refetches when they differ, but skips the
// check when either side has nothing to compare.
TEST_F(RummyGameIncomingTest, HashCheckTable) {
  struct Row {
    const char* serverHash;
    bool emptyHand;
    bool refetch;
  };
  // One above and one below both fail, so the test is for equality. An empty server hash or an
  // empty hand gives no refetch, even though "5" couldn't match.
  const Row rows[] = {{"819", false, false}, {"820", false, true}, {"818", false, true},
                      {"", false, false},    {"5", true, false}};
  for (const Row& row : rows) {
    openDefault();
    if (row.emptyHand) me()->removeAllCardsFromHand();
    auto* declaring = new CPPDeclaringSuccess();
    declaring->cardshash = row.serverHash;
    push(PLAYER_DECLARING_RECEIVED, makeTableEventItem(declaring));
    EXPECT_EQ(app->lines("refetch").size(), row.refetch ? 1u : 0u) << row.serverHash;
    if (row.refetch) {
      EXPECT_EQ(app->lines("refetch")[0], "refetch: Card Mismatch Error");
    }
  }
  EXPECT_EQ(kClubsHash, 819);
}

TEST_F(RummyGameIncomingTest, ThrowReplyWithAnUnreadableCardChangesNothing) {
  openDefault();
  auto* reply60 = new CPPThrowCard();
  reply60->card = "60";
  // Would not match 819 if compared. No refetch follows, so the game gives up on the unreadable
  // card before it gets to the hash.
  reply60->cardshash = "1";
  game()->setPendingKindForTesting(SEND_CARD_THROW);
  reply(THROW_CARD_SUCCESS, makeTableEventItem(reply60));
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 40);
  EXPECT_EQ(me()->getCardCount(), 13);
  EXPECT_TRUE(app->lines("refetch").empty());
  // The screen still hears of the reply even though the model hasn't changed.
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_THROW_CARD_SUCCESS});
}

// The server repeats the user's own throw to the table. With 13 cards in hand the throw is already
// accounted for, so only the face-up card is updated.
TEST_F(RummyGameIncomingTest, OwnThrowBroadcastAfterTheControllerTookTheCard) {
  openDefault();  // 13 cards: the controller already took the thrown card out
  auto* thrown = new CPPTableCardReceived();
  thrown->player = kMe;
  // The five of clubs is still in this hand, so removing it a second time would show up as a count
  // of 12.
  thrown->card = "5";
  thrown->cardshash = "1";  // would mismatch if compared
  push(TABLE_CARD_RECEIVED, makeTableEventItem(thrown));
  EXPECT_EQ(me()->getCardCount(), 13);
  EXPECT_TRUE(app->lines("refetch").empty());
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 5);
}

}  // namespace
}  // namespace table_test
