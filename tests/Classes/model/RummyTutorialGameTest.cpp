// The offline tutorial table's script: its answers to every move of the
// user, the bot's turn, the fixed deal and result, and the incoming rules
// that differ from a live table. The relay stands in for the session's
// callbacks: it records each answer and, like the application's handlers,
// turns it into an incoming event once the test lets the main thread run.

#include <functional>

#include "Classes/model/RummyTutorialGame.h"
#include "tests/Classes/support/TableHarness.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace table_test {
namespace {

constexpr const char* kTutorialTable = "900000001@tutorial.test";
constexpr const char* kBot = "900000002@tutorial.test";

// Each callback writes its trace line at once and queues a job that builds the event later. The
// trace therefore shows what the script answered even before pump() delivers anything. "pick" and
// "throw" lines answer the user's own request, while "picked" and "thrown" announce a move by a
// player.
class ScriptRelay : public RummyTutorialGameRelay {
 public:
  virtual ~ScriptRelay() = default;
  std::vector<std::string> trace;
  // Answers wait here so that the game never receives an event while it is still inside the call
  // that caused it.
  std::vector<std::function<void()>> jobs;
  // The table is asked for when a job runs, not stored, because several tests open one table after
  // another.
  std::function<RummyGame*()> game;
  // A copy for the tests, since the original goes off with the event.
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> lastResult;

  // A maker that returns null means the answer is only recorded: its job runs but gives the game
  // no event.
  void OnPlayerLeaveTableSuccess(const std::string& t) override { add("leave", [] { return nullptr; }); }
  void OnPlayerDropCardsSuccess(const std::string& t) override { add("drop", [] { return nullptr; }); }
  void OnPlayerStandUpFromTableSuccess(const std::string& t, bool now, int value) override {
    add("standup", [] { return nullptr; });
  }
  void OnSelectDesiredSeatSuccess(const std::string& t, const std::string& seat) override {
    // The lambda captures by copy because t and seat are references that may be gone by the time
    // the job runs. The last argument marks a reply to the user's own request.
    add("seat " + seat, [=] {
      auto* reply = new CPPSelectDesiredSeatSuccess();
      reply->from = t;
      reply->seat = seat;
      return makeEvent(SELECT_DESIRED_SEAT_SUCCESS, makeTableEventItem(reply));
    }, true);
  }
  void OnStartGameSuccess(const std::string& t) override {
    add("started", [] { return makeEvent(START_GAME_SUCCESS, nullptr); }, true);
  }
  void OnRummyHandCardsReceived(std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> hand) override {
    std::string line = "deal wild " + hand->wildcard + " floor " + hand->floorcard + " [";
    for (const auto& card : hand->hand_cards) line += card.card + " ";
    // Each card leaves a blank behind it, so the last blank turns into the closing bracket: "23 0
    // " ends as "23 0]".
    line.back() = ']';
    // std::function needs a callable that can be copied, which a captured unique_ptr would
    // prevent. The raw pointer is wrapped again when the job runs, so this job must not run twice.
    auto* held = hand.release();
    add(line, [held] { return makeEvent(HAND_CARDS_RECEIVED, makeTableEventItem(held)); });
  }
  void OnGetPlayerInfoSuccess(std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> info) override {
    add("info " + info->player + " " + info->money + " " + info->blockStatus, [] { return nullptr; });
  }
  void OnBuyGiftItemSuccess(std::unique_ptr<GiftInfo> gift) override {
    add("gift " + gift->index + " [" + join(gift->friend_id) + "]", [] { return nullptr; });
  }
  void OnPlayerTurnReceived(const std::string& t, const std::string& player, const std::string& seat, double start,
                            double end, const std::string& moves) override {
    // The trace holds the length of the turn, end minus start, so the expected text does not
    // depend on the clock.
    add("turn " + player + " " + seat + " " + std::to_string(static_cast<int>(end - start)) + " " + moves, [=] {
      auto* turn = new CPPTurnReceived();
      turn->table_jid = t;
      turn->player = player;
      turn->playerindex = seat;
      turn->movecount = moves;
      return makeEvent(PLAYER_TURN_RECEIVED, makeTableEventItem(turn));
    });
  }
  void OnPickCardReceived(const std::string& t, const std::string& player, const std::string& card, bool fromTable,
                          bool fromDeck) override {
    // The card text is passed on as given. For the bot's pick it is a single blank, which shows in
    // the trace as "[ ]".
    add("picked " + player + " [" + card + "] " + std::to_string(fromTable), [=] {
      auto* pick = new CPPPickCardReceived();
      pick->from = t;
      pick->player = player;
      pick->card = card;
      return makeEvent(PICK_CARD_RECEIVED, makeTableEventItem(pick));
    });
  }
  void OnPickCardSuccess(const std::string& t, const std::string& card, bool fromTable) override {
    add("pick " + card + " " + std::to_string(fromTable), [=] {
      auto* pick = new CPPPickCardSuccess();
      pick->from = t;
      pick->card = card;
      pick->cardfromtable = fromTable;
      return makeEvent(PICK_CARD_SUCCESS, makeTableEventItem(pick));
    }, true);
  }
  void OnTableCardReceived(const std::string& t, const std::string& player, const std::string& card,
                           const std::string& hash) override {
    // The hash is neither traced nor copied into the event, so these tests do not depend on its
    // value.
    add("thrown " + player + " " + card, [=] {
      auto* thrown = new CPPTableCardReceived();
      thrown->from = t;
      thrown->player = player;
      thrown->card = card;
      return makeEvent(TABLE_CARD_RECEIVED, makeTableEventItem(thrown));
    });
  }
  void OnThrowCardSuccess(const std::string& t, const std::string& card, const std::string& hash) override {
    add("throw " + card, [=] {
      auto* reply = new CPPThrowCard();
      reply->from = t;
      reply->card = card;
      return makeEvent(THROW_CARD_SUCCESS, makeTableEventItem(reply));
    }, true);
  }
  void OnDeclaringSuccess(const std::string& t, double deadline, const std::string& card) override {
    // Recorded as seconds from now(), so the expected line reads 120 and not an absolute time.
    add("declaring " + card + " " + std::to_string(static_cast<int>(deadline - now())), [=] {
      auto* reply = new CPPDeclaringSuccess();
      reply->from = t;
      reply->card = card;
      return makeEvent(DECLARING_SUCCESS, makeTableEventItem(reply));
    }, true);
  }
  void OnPlayerDeclareReceived(const std::string& t, const std::string& player) override {
    add("declared " + player, [=] {
      auto* declare = new Zuver_Ediriz::PlayerDeclareStruct();
      declare->table_jid = t;
      declare->player = player;
      return makeEvent(DECLARE_RECEIVED, makeTableEventItem(declare));
    });
  }
  void OnTableUpdateReceived(const std::string& t, const Zuver_Ediriz::SeatInfoStruct& seat, bool killed) override {
    // The seat comes in by reference, and the capture copies the whole record for later.
    add("update " + seat.event + " " + std::to_string(seat.index) + " " + seat.player, [=] {
      auto* update = new Zuver_Ediriz::TableUpdateStruct();
      update->table_jid = t;
      *update->seat = seat;
      return makeEvent(TABLE_UPDATE_RECEIVED, makeTableEventItem(update));
    });
  }
  void OnRummyResultReceived(std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result) override {
    // The copy has to be made before release() empties the pointer.
    lastResult = std::make_unique<Zuver_Ediriz::RummyResultStruct>(result.get());
    auto* held = result.release();
    add("result", [held] { return makeEvent(RUMMY_RESULT_RECEIVED, makeTableEventItem(held)); });
  }
  std::string getTutorialBotAddress() const override { return kBot; }
  // A fixed time makes the deadlines exact: a result deadline of 5015 means 15 seconds from now.
  double now() const override { return 5000; }
  std::string getMyName() const override { return "Me Myself"; }
  // The scripted result does not use this amount; the user ends with 1013 there.
  std::string getMyMoney() const override { return "1234"; }
  // This only leaves a trace line and queues no job, so it appears at the moment the script calls
  // it.
  void showTopAnimatedNotificationWithMessage(const std::string& text) override { trace.push_back("top " + text); }

  // Runs the queued answers as the main thread would: each becomes an incoming event.
  void pump() {
    // An answer can make the script queue further ones, so the loop goes on until a round adds
    // nothing. One call can thus carry the game through the bot's whole turn.
    while (!jobs.empty()) {
      // The batch is moved out first because a running job may append to jobs, which would break a
      // loop over the same vector. The clear() then makes sure the moved-from vector is empty.
      auto batch = std::move(jobs);
      jobs.clear();
      for (auto& job : batch) job();
    }
  }

 private:
  using Maker = std::function<std::unique_ptr<IncomingNetworkEvent>()>;
  static std::unique_ptr<IncomingNetworkEvent> makeEvent(IncomingNetworkEventForGame code, TableEventItem item) {
    return std::make_unique<IncomingNetworkEvent>(code, std::move(item));
  }
  // Replies are inserted and announcements added through two different calls of the game. The
  // reply flag chooses between them, since a pending request holds back ordinary events but has to
  // let its own answer through.
  void add(const std::string& line, Maker make, bool reply = false) {
    trace.push_back(line);
    jobs.push_back([this, make, reply] {
      // The event is built before the table is checked, so a pointer released by a callback gets
      // an owner again even when no table is there.
      std::unique_ptr<IncomingNetworkEvent> event = make();
      RummyGame* table = game ? game() : nullptr;
      if (!event || !table) return;
      if (reply) table->insertOnIncomingNetworkEvent(std::move(event));
      else table->addOnIncomingNetworkEvent(std::move(event));
    });
  }
};

class RummyTutorialGameTest : public TableFixture {
 public:
  using TableFixture::game;

  void SetUp() override {
    TableFixture::SetUp();
    // The lambda reads app at each call, so the relay follows whichever table is open.
    relay.game = [this] { return app->getRummyGame(); };
  }
  void TearDown() override {
    // Queued jobs go first, so none is left that could reach for a game while the base fixture is
    // taken down.
    relay.jobs.clear();
    TableFixture::TearDown();
  }

  // The tutorial snapshot: the bot at seat 2, the user not seated yet.
  RummyTutorialGame* openTutorial(const std::string& type = "Public") {
    Zuver_Ediriz::TableInfoStruct info;
    info.table_jid = kTutorialTable;
    info.type = type;
    info.maxplayers = "5";
    info.deck_count = "2";
    info.floorcard = "10";
    info.wildcard = "1";
    info.movecount = "2";
    info.tablestate = "wait_for_players";
    Zuver_Ediriz::SeatInfoStruct bot = seatRecord(2, kBot, "playing");
    bot.name = "QD";
    bot.event = "join";
    info.seats.push_back(bot);
    app->setRummyGame(RummyTutorialGame::initTutorialGameWithTableInfoStruct(&info, app->tableServices(), &relay));
    app->showRummyTable(app->getRummyGame());
    // Drops the lines logged while opening, so a test sees only what its own moves cause.
    app->clear();
    return tutorial();
  }
  // The cast is not checked at run time and holds only after openTutorial() has put a tutorial
  // game into the app.
  RummyTutorialGame* tutorial() const { return static_cast<RummyTutorialGame*>(app->getRummyGame()); }

  void sit() {
    TableContact contact{"me", kMe, "Me"};
    // The user's player object is handed over before the seat is requested, and pump() then
    // delivers the answer that fills seat 1.
    game()->setmyTemplayer(RummyPlayerWithCards::init(&contact, static_cast<TableType>(game()->getTableType())));
    game()->selectDesiredSeatAtIndex(1, false);
    relay.pump();
  }
  void sitAndDeal() {
    sit();
    // One request brings two answers, the start and the deal, and pump() delivers both.
    game()->startGame();
    relay.pump();
  }
  // Up to the first throw of the seven of clubs and the bot's whole turn.
  void playToSecondTurn() {
    sitAndDeal();
    game()->sendCardPickWithCard("", true);
    relay.pump();
    // The throw of 7 sets off the bot's turn. After pump() the bot has picked and thrown, and the
    // user is to pick again.
    game()->sendCardThrowWithCard("7", "");
    relay.pump();
  }
  // Gives the codes in the order the hand holds them, so a test can also see that the deal was not
  // rearranged.
  std::vector<std::string> handCodes() const {
    std::vector<std::string> codes;
    for (const auto& card : me()->gethandCards()) codes.push_back(std::to_string(card->getbaseVal()));
    return codes;
  }
  // Returns the lines since the last call and empties the trace, so each check covers one step of
  // the game.
  std::vector<std::string> take() {
    auto out = std::move(relay.trace);
    relay.trace.clear();
    return out;
  }

  ScriptRelay relay;
};

TEST_F(RummyTutorialGameTest, TheScriptedGamePlaysFromSeatToResult) {
  openTutorial();
  sit();
  EXPECT_EQ(game()->getMyIndex(), 1);
  game()->startGame();
  relay.pump();
  // The floor card is now 15, from the deal, and no longer the 10 of the opening snapshot.
  EXPECT_EQ(take(), (std::vector<std::string>{"seat 1", "started",
                                              "deal wild 2 floor 15 [7 11 12 13 28 29 30 17 18 19 42 23 0]"}));
  EXPECT_EQ(handCodes(), (std::vector<std::string>{"7", "11", "12", "13", "28", "29", "30", "17", "18", "19", "42",
                                                   "23", "0"}));
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 15);

  game()->sendCardPickWithCard("", true);  // the face-up card
  relay.pump();
  // The script gives card 24 here and again for the later pick from the closed deck; the last
  // figure, 1 or 0, tells the two piles apart.
  EXPECT_EQ(take(), std::vector<std::string>{"pick 24 1"});
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_THROW);
  EXPECT_EQ(me()->getCardCount(), 14);

  game()->sendCardThrowWithCard("7", "");
  // The step moves on inside the throw call itself, before any answer has been delivered.
  EXPECT_EQ(tutorial()->getTutorialStep(), 2);
  relay.pump();
  const std::string bot = kBot;
  // The order matters: the throw is confirmed first, then come the bot's turn, pick and throw, and
  // last the user's new turn.
  EXPECT_EQ(take(), (std::vector<std::string>{"throw 7", "turn " + bot + " 2 30 3", "picked " + bot + " [ ] 0",
                                              "thrown " + bot + " 26", std::string("turn ") + kMe + " 1 30 3"}));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  // The bot's 26 lies on top of the 7 the user has just thrown.
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 26);

  game()->sendCardPickWithCard("", false);  // the closed deck
  relay.pump();
  // A deck pick is answered twice, once as the reply and once as an announcement naming the user.
  // Only one may add a card, so the hand has 14 and not 15.
  EXPECT_EQ(take(), (std::vector<std::string>{"pick 24 0", std::string("picked ") + kMe + " [24] 0"}));
  EXPECT_EQ(me()->getCardCount(), 14);

  game()->signalDeclaringWithCard("42", "");
  relay.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"declaring 42 120"});
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_DECLARING);

  // Empty groups are enough, because the script does not judge them and sends its fixed result.
  game()->sendDeclareCardsWithCards(std::make_unique<CardGroups>());
  relay.pump();
  // The watch update comes after the result and takes the user out of seat 1, which is why
  // myPlayer() is null below.
  EXPECT_EQ(take(), (std::vector<std::string>{"declared " + bot, std::string("declared ") + kMe, "result",
                                              std::string("update watch 1 ") + kMe,
                                              "top You have completed the tutorial...play on live tables now."}));
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_RESULT);
  EXPECT_EQ(game()->myPlayer(), nullptr);  // moved to watching
  EXPECT_EQ(game()->getPendingKind(), 0);
  // An empty list shows that no move on the scripted path was answered with a correction.
  EXPECT_TRUE(app->lines("resync").empty());
}

TEST_F(RummyTutorialGameTest, MovesOutsideTheScriptAreAnsweredWithTheirCorrection) {
  using Step = std::function<void(RummyTutorialGameTest&)>;
  // These steps take the test as an argument and capture nothing, so a row can name its starting
  // point and the loop can run it on the current fixture.
  const Step dealt = [](RummyTutorialGameTest& t) { t.sitAndDeal(); };
  const Step facePicked = [](RummyTutorialGameTest& t) {
    t.sitAndDeal();
    t.game()->sendCardPickWithCard("", true);
    t.relay.pump();
  };
  // Stops at the user's second pick, where the script expects the closed deck and no longer the
  // face-up card.
  const Step secondTurn = [](RummyTutorialGameTest& t) { t.playToSecondTurn(); };
  const Step deckPicked = [](RummyTutorialGameTest& t) {
    t.playToSecondTurn();
    t.game()->sendCardPickWithCard("", false);
    t.relay.pump();
  };
  struct Row {
    const char* name;
    Step before;
    std::function<void(RummyGame&)> move;
    const char* message;
    int state;
  };
  // The expected state is the one before the move: a refused pick leaves the user to pick, a
  // refused throw or early declare leaves the user to throw. In the last row the declare comes
  // while a pick is due.
  const Row rows[] = {
      {"deck_before_face_up", dealt, [](RummyGame& g) { g.sendCardPickWithCard("", false); },
       "This is deck card, please pick floor card.", RummyGame::GAME_STATE_MY_PICK},
      {"king_of_clubs_first", facePicked, [](RummyGame& g) { g.sendCardThrowWithCard("13", ""); },
       "Wrong move!! Please throw 7 of clubs.", RummyGame::GAME_STATE_MY_THROW},
      {"declare_before_throw", facePicked, [](RummyGame& g) { g.signalDeclaringWithCard("42", ""); },
       "Don't be in a hurry...Learn how to pick and throw card before you declare.", RummyGame::GAME_STATE_MY_THROW},
      {"face_up_after_first_pick", secondTurn, [](RummyGame& g) { g.sendCardPickWithCard("", true); },
       "This is floor card, please pick deck card.", RummyGame::GAME_STATE_MY_PICK},
      {"declare_with_other_card", deckPicked, [](RummyGame& g) { g.signalDeclaringWithCard("13", ""); },
       "Declare using 3 of spades.", RummyGame::GAME_STATE_MY_THROW},
      {"second_throw", deckPicked, [](RummyGame& g) { g.sendCardThrowWithCard("24", ""); },
       "Learn how to declare your cards now.", RummyGame::GAME_STATE_MY_THROW},
      {"declare_out_of_turn", secondTurn, [](RummyGame& g) { g.signalDeclaringWithCard("42", ""); },
       "An error has occured while initiating declare.", RummyGame::GAME_STATE_MY_PICK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new table for each row, because the step and the hand of the previous row would change
    // which moves are allowed.
    openTutorial();
    row.before(*this);
    // Step and card count are read after the lead-up and before the move, so that the checks below
    // can prove neither changed.
    const int step = tutorial()->getTutorialStep();
    const int cards = me()->getCardCount();
    // The lead-up has left lines in both logs; they are dropped so that only the refused move is
    // judged.
    take();
    app->clear();
    row.move(*game());
    // Run even though no answer is expected: a job queued by mistake would act here and show up in
    // the state or the card count.
    relay.pump();
    EXPECT_TRUE(take().empty());  // answered with the correction alone
    // The whole list is compared, so a second correction for the same move would fail as well.
    EXPECT_EQ(app->lines("resync"), std::vector<std::string>{std::string("resync: ") + row.message});
    EXPECT_EQ(game()->getPendingKind(), 0);  // the user may try again
    EXPECT_EQ(game()->getGameState(), row.state);
    EXPECT_EQ(tutorial()->getTutorialStep(), step);  // the bot's turn does not start
    EXPECT_EQ(me()->getCardCount(), cards);
  }
}

TEST_F(RummyTutorialGameTest, TheFacePickStaysRequiredAfterADeckPickAndTheBotWaitsForEachAnswer) {
  openTutorial();
  sitAndDeal();
  take();
  game()->sendCardPickWithCard("", false);
  // A refused deck pick does not count as the first pick, so the face-up card is still the one
  // required.
  EXPECT_TRUE(tutorial()->isFirstPickPending());
  // This goes out without a pump() in between, which works only because the refusal has already
  // cleared the pending request.
  game()->sendCardPickWithCard("", true);
  relay.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"pick 24 1"});

  game()->sendCardThrowWithCard("7", "");
  // The throw's answer is pending: the bot's four steps wait behind it.
  EXPECT_EQ(take(), std::vector<std::string>{"throw 7"});
  // The four are the bot's turn, its pick, its throw and the user's next turn.
  EXPECT_EQ(game()->getOutgoingEventCount(), 4u);
  take();
  // Each answer of the bot goes out only once the one before it came back.
  for (std::size_t left : {3u, 2u, 1u, 0u}) {
    // One round is run by hand here, since pump() would go on to the end and hide the steps
    // between. A round delivers one answer and lets the next step out: after the first, 3 are left
    // and 1 line is traced, after the last, 0 and 4.
    auto batch = std::move(relay.jobs);
    relay.jobs.clear();
    for (auto& job : batch) job();
    EXPECT_EQ(game()->getOutgoingEventCount(), left);
    EXPECT_EQ(relay.trace.size(), 4 - left);
  }
}

TEST_F(RummyTutorialGameTest, TheDealAndTheResultFollowTheTableType) {
  struct Row {
    const char* type;
    std::size_t handSize;
    std::vector<std::string> myLastHouse;
    std::vector<std::string> botLastHouse;
  };
  // The first three houses are not listed because only the last is compared by type: three cards
  // against six for the user and the bot alike.
  const Row rows[] = {
      {"Public", 13, {"0", "23", "24"}, {"31", "34", "27"}},
      {"TwentyOneCards", 21, {"0", "8", "10", "11", "12", "13"}, {"31", "34", "27", "32", "28", "40"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    openTutorial(row.type);
    sitAndDeal();
    // The count is an int and the expected size unsigned, so the cast keeps the comparison between
    // equal types.
    EXPECT_EQ(static_cast<std::size_t>(me()->getCardCount()), row.handSize);
    // Called directly, without playing the hand. The relay fills lastResult during the call, so no
    // pump() is needed before reading it.
    game()->sendTutorialGameResult();
    const auto& result = *relay.lastResult;
    EXPECT_EQ(result.table_jid, kTutorialTable);
    EXPECT_EQ(result.result_deadline, 5015);
    EXPECT_EQ(result.reset_deadline, 5010);
    // An assertion and not an expectation, because the next lines index both players. The user
    // comes first and the bot second.
    ASSERT_EQ(result.players.size(), 2u);
    const auto& mine = result.players[0];
    const auto& bot = result.players[1];
    EXPECT_EQ(std::vector<std::string>({mine.playerid, mine.playername, mine.points, mine.winloss, mine.money}),
              (std::vector<std::string>{kMe, "Me Myself", "00", "13", "1013"}));
    EXPECT_EQ(std::vector<std::string>({bot.playerid, bot.playername, bot.points, bot.winloss, bot.money}),
              (std::vector<std::string>{kBot, "QD", "14", "-14", "986"}));
    ASSERT_EQ(mine.houses.size(), 4u);
    ASSERT_EQ(bot.houses.size(), 4u);
    EXPECT_EQ(mine.houses[3].cards, row.myLastHouse);
    EXPECT_EQ(mine.houses[3].type, "impure");
    EXPECT_EQ(bot.houses[3].cards, row.botLastHouse);
    EXPECT_EQ(bot.houses[1].type, "set");
    // The result's job has not run. Left in place, it would be delivered to the next row's table
    // by the pump() inside sit().
    relay.jobs.clear();
  }
}

TEST_F(RummyTutorialGameTest, IncomingEventsFollowTheTutorialRules) {
  openTutorial();
  sit();
  // Taking the seat may leave UI events behind, and the check below needs an empty queue to start
  // from.
  app->getTableController()->getanimationArray()->clear();
  // Contact cards and the live table's extras go without a UI event and keep the request waiting.
  game()->setPendingKindForTesting(SEND_CARD_PICK);
  push(VCARD_RECEIVED);
  push(TOURNAMENT_INFO_RECEIVED);
  EXPECT_EQ(game()->getIncomingEventCount(), 2u);  // behind the pending pick
  // Clearing the pending kind by hand does not deliver anything; the call below does, and that one
  // call works through both waiting events.
  game()->setPendingKindForTesting(0);
  game()->applyIncomingNetworkEvent();
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  EXPECT_TRUE(uiQueue().empty());

  struct Row {
    const char* name;
    int pending;
    IncomingNetworkEventForGame code;
    // The item is built when the row runs, because it is handed over to the game.
    std::function<TableEventItem()> item;
    std::vector<int> ui;
    std::vector<std::string> resync;
  };
  // A refused pick asks for a resync with no text, a refused throw gives its message, and a
  // refused stand-up does neither. The deal is the only row that reaches the UI queue.
  const Row rows[] = {
      {"pick_refused", SEND_CARD_PICK, PICK_CARD_ERROR, [] { return TableEventItem(); }, {}, {"resync: "}},
      {"stand_up_refused", STAND_UP, STAND_UP_ERROR, [] { return TableEventItem(); }, {}, {}},
      {"throw_refused", SEND_CARD_THROW, THROW_CARD_ERROR, [] { return TableEventItem(); }, {},
       {"resync: An error has occured while throwing card."}},
      {"deal", 0, HAND_CARDS_RECEIVED,
       [] { return makeTableEventItem(RummyTutorialGame::scriptedDeal(kTutorialTable, false).release()); },
       {ANIMATE_HAND_CARDS, 28}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    app->getTableController()->getanimationArray()->clear();
    app->clear();
    // The matching request is set as pending so that the answer is taken as its reply; the check
    // below shows that it is then cleared.
    game()->setPendingKindForTesting(row.pending);
    reply(row.code, row.item());
    EXPECT_EQ(game()->getPendingKind(), 0);
    EXPECT_EQ(uiQueue(), row.ui);
    EXPECT_EQ(app->lines("resync"), row.resync);
  }
}

TEST_F(RummyTutorialGameTest, AThrowAnswerNeverFetchesTheTableAgain) {
  openTutorial();
  sitAndDeal();
  // Set by hand, so the answer is handled alone and the bot's turn does not start.
  game()->setPendingKindForTesting(SEND_CARD_THROW);
  auto* answer = new CPPThrowCard();
  answer->from = kTutorialTable;
  answer->card = "7";
  // The card is still taken from the hand, 13 - 1 = 12, and laid face up. The differing hash
  // changes nothing.
  answer->cardshash = "999999";  // differs from the hand's
  reply(THROW_CARD_SUCCESS, makeTableEventItem(answer));
  EXPECT_TRUE(app->lines("refetch").empty());
  EXPECT_EQ(me()->getCardCount(), 12);
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 7);
}

TEST_F(RummyTutorialGameTest, NothingQueuedReachesTheServer) {
  openTutorial();
  sit();
  take();
  // The pending pick keeps the throw and the leave request in the queue, so both are still unsent
  // when the game is destroyed.
  game()->setPendingKindForTesting(SEND_CARD_PICK);
  game()->sendCardThrowWithCard("7", "");
  game()->leaveTable();
  app->setRummyGame(nullptr);  // the live table's destructor would send both
  EXPECT_TRUE(app->lines("SendCardThrow").empty());
  EXPECT_TRUE(app->lines("leavegame").empty());
  // The script must not answer them either, so the relay's trace is checked along with the server
  // lines.
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace table_test
