// The table's requests on the wire, through the application and the table
// model over a real session and a scripted server: the stanza each move
// sends (values, children and their order, the address), each reply's
// success and error routed to the front of the model's queue ahead of a push
// that waited, and one request in flight at a time.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/model/RummyGame.h"
#include "Classes/model/TableRequests.h"
#include "Classes/app/RummyViewController.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/session/CFriend.h"
#include "Classes/model/RummyPlayerWithCards.h"

namespace session_test {
namespace {

constexpr const char* kTable = "table1@game.rummy.test";
constexpr const char* kMe = "me@localhost";
constexpr const char* kOther = "bob_42@localhost";

Zuver_Ediriz::SeatInfoStruct seatRecord(int index, const std::string& player, const std::vector<std::string>& cards) {
  Zuver_Ediriz::SeatInfoStruct seat;
  seat.index = index;
  seat.player = player;
  seat.name = player.substr(0, player.find('@'));
  seat.state = "playing";
  for (const auto& card : cards) seat.hand_cards.emplace_back(card, -1);
  return seat;
}

// The iqs of type get or set the client wrote, each with its id replaced by "ID".
std::vector<std::string> requests(const std::string& written) {
  std::vector<std::string> out;
  const std::regex iq("<iq [^>]*type=\"(get|set)\"[^>]*>.*?</iq>");
  for (auto it = std::sregex_iterator(written.begin(), written.end(), iq); it != std::sregex_iterator(); ++it) {
    out.push_back(std::regex_replace(it->str(), std::regex(" id=\"[^\"]+\""), " id=\"ID\""));
  }
  return out;
}

class TableRequestsWireTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    logIn();
    // The location answer of the seat request: the place, or a failure with no texts.
    app_->setSeatLocationForTesting([this](RummyApplication::LocationAnswer answer) {
      if (locationFails_) {
        answer(false, "", "");
      } else {
        answer(true, "28.613900", "77.209000");
      }
    });
    app_->setMineInfo(std::make_unique<CFriend>("me", "", std::string(kMe) + "/Rummy", ""));
  }
  void TearDown() override {
    app_->setRummyGame(nullptr);
    SessionFixture::TearDown();
  }

  // A running points table: the user at seat 1 holding clubs 1..13 (and the
  // ace of spades, code 40, when it is the user's throw), another player at seat 2.
  RummyGame* openTable(const std::string& state) {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = kTable;
    info->type = "Public";
    info->maxplayers = "6";
    info->movecount = "4";
    info->floorcard = "27";
    info->wildcard = "14";
    info->tablestate = state;
    info->current_index = "1";
    std::vector<std::string> hand;
    for (int code = 1; code <= 13; ++code) hand.push_back(std::to_string(code));
    if (state == "waiting_player_to_throwcard") hand.push_back("40");
    info->seats.push_back(seatRecord(1, kMe, hand));
    info->seats.push_back(seatRecord(2, kOther, {}));
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    written();
    return app_->getRummyGame();
  }
  RummyGame* game() const { return app_->getRummyGame(); }
  std::vector<int> uiQueue() const {
    std::vector<int> codes;
    if (auto* queue = app_->getTableController()->getanimationArray()) {
      for (const auto& animation : *queue) codes.push_back(animation->getEvent());
    }
    return codes;
  }
  // The id of the last iq the client wrote before the last written().
  std::string idOfLast() const { return lastId_; }
  std::string written() {
    const std::string out = SessionFixture::written();
    const std::regex iq("<iq [^>]*id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), iq); it != std::sregex_iterator(); ++it) {
      lastId_ = (*it)[1].str();
    }
    return out;
  }
  std::string lastId_;
  bool locationFails_ = false;
  // The desktop host answers the location plug-in; its answer reaches the main thread.
  void settleLocation() {
    settle();
    driver_->tick();
  }
};

struct Move {
  const char* name;
  const char* state;  // the table state the move is made in
  std::function<void(RummyApplication&, RummyGame&)> make;
  OutgoingNetworkEventForGame kind;
  const char* golden;  // the request, its id as "ID"
};

const char* const kPick = "waiting_player_to_pickcard";
const char* const kThrow = "waiting_player_to_throwcard";

std::vector<Move> moves() {
  using App = RummyApplication;
  using Game = RummyGame;
  return {
      {"leave", kPick, [](App& app, Game&) { app.leaveTable(kTable); }, LEAVE_TABLE, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:leavetable"><level>0</level></query></iq>)"},
      {"drop", kPick, [](App& app, Game&) { app.dropCards(kTable); }, DROP_CARDS, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:drop"/></iq>)"},
      {"stand up now", kPick, [](App& app, Game&) { app.standUpFromTable(kTable, true, 0); }, STAND_UP, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:standup"/></iq>)"},
      {"stand up after the round", kPick, [](App& app, Game&) { app.standUpFromTable(kTable, false, 1); }, STAND_UP,
       
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:standup"><next>1</next></query></iq>)"},
      {"withdraw standing up", kPick, [](App& app, Game&) { app.standUpFromTable(kTable, false, 0); }, STAND_UP, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:standup"><next>0</next></query></iq>)"},
      {"seat", kPick, [](App& app, Game&) { app.selectDesiredSeat(kTable, 3, true); }, SELECT_DESIRED_SEAT, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:chooseindex"><index>3</index><latitude>28.613900</latitude><longitude>77.209000</longitude><network_type>WIFI</network_type><join_back_level>true</join_back_level></query></iq>)"},
      {"start", kPick, [](App& app, Game&) { app.startGame(kTable); }, START_GAME, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:start"/></iq>)"},
      {"pick face-up", kPick, [](App& app, Game&) { app.sendCardPick(kTable, "27", PICK_FACEUP_CARD); },
       SEND_CARD_PICK, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:cardpick"><cardfromtable>27</cardfromtable><movecount xmlns="rummy:iq:cardpick">4</movecount></query></iq>)"},
      {"pick from the deck", kPick, [](App& app, Game&) { app.sendCardPick(kTable, "", PICK_DECK_CARD); },
       SEND_CARD_PICK, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:cardpick"><cardfromdeck/><movecount xmlns="rummy:iq:cardpick">4</movecount></query></iq>)"},
      {"throw", kThrow, [](App& app, Game&) { app.sendCardThrow(kTable, "40", "2"); }, SEND_CARD_THROW, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:cardthrow"><card>40</card><handcards><card>1</card><card>2</card><card>3</card><card>4</card><card>5</card><card>6</card><card>7</card><card>8</card><card>9</card><card>10</card><card>11</card><card>12</card><card>13</card><card>40</card></handcards><hand_strength>0</hand_strength><hand_strength_lua_version/><movecount xmlns="rummy:iq:cardthrow">4</movecount><group_index xmlns="rummy:iq:cardthrow">2</group_index></query></iq>)"},
      {"declaring", kThrow, [](App& app, Game&) { app.signalDeclaring(kTable, "40", "1"); }, SIGNAL_DECLARING, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:declaring"><card>40</card><movecount>4</movecount><group_index xmlns="rummy:iq:declaring">1</group_index></query></iq>)"},
      {"declare", kThrow,
       [](App& app, Game&) {
         app.sendDeclareCards(kTable, std::make_unique<CardGroups>(CardGroups{{"1", "2", "3"}, {}, {"4", "40"}}));
       },
       SEND_DECLARE_CARDS, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:declare"><platform>android</platform><version>1.0.0</version><house><card>1</card><card>2</card><card>3</card></house><house/><house><card>4</card><card>40</card></house><movecount>4</movecount></query></iq>)"},
      {"player info", kPick, [](App&, Game& game) { game.getPlayerInfo(kOther); }, GET_PLAYER_INFO, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:playerinfo"><player>bob_42@localhost</player></query></iq>)"},
      {"gift to one", kPick, [](App&, Game& game) { game.purchaseGiftAtIndex("7", "250", kOther, false); },
       BUY_GIFT_ITEM, 
       R"(<iq type="set" to="localhost" id="ID"><query xmlns="game:iq:giftbuy"><table_id>table1@game.rummy.test</table_id><friend_id>bob_42@localhost</friend_id><index>7</index><cost>250</cost></query></iq>)"},
      {"gift to all", kPick, [](App&, Game& game) { game.purchaseGiftAtIndex("7", "250", "", true); }, BUY_GIFT_ITEM,
       
       R"(<iq type="set" to="localhost" id="ID"><query xmlns="game:iq:giftbuy"><table_id>table1@game.rummy.test</table_id><friend_id>me@localhost</friend_id><friend_id>bob_42@localhost</friend_id><index>7</index><cost>250</cost></query></iq>)"},
      {"block chat", kPick, [](App&, Game& game) { game.blockChatForPlayer(game.getPlayerAtIndex(2)); }, BLOCK_CHAT,
       
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="game:iq:chatactions"><playerid>bob_42@localhost</playerid><block/></query></iq>)"},
      {"unblock chat", kPick, [](App&, Game& game) { game.unblockChatForPlayer(game.getPlayerAtIndex(2)); },
       UNBLOCK_CHAT, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="game:iq:chatactions"><playerid>bob_42@localhost</playerid><unblock/></query></iq>)"},
      {"I am back", kPick, [](App&, Game& game) { game.SendIAmBack(); }, SEND_I_AM_BACK, 
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:iamback"/></iq>)"},
      {"card groups", kPick,
       [](App& app, Game& game) {
         app.setGroupingEnabledOnTable(true);
         // Clubs 1 to 3 in group 1, the rest in group 0: group 1 comes first, as in the hand.
         int index = 0;
         for (auto& card : game.myPlayer()->gethandCards()) card->setGroupKey(index++ < 3 ? 1 : 0);
         game.sendGroupedCards();
       },
       SEND_GROUPED_CARDS,
       R"(<iq type="set" to="table1@game.rummy.test" id="ID"><query xmlns="rummy:iq:cardsaftergrouping">)"
       R"(<group xmlns="rummy:iq:cardsaftergrouping"><card xmlns="rummy:iq:cardsaftergrouping">1</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">2</card><card xmlns="rummy:iq:cardsaftergrouping">3</card>)"
       R"(</group><group xmlns="rummy:iq:cardsaftergrouping"><card xmlns="rummy:iq:cardsaftergrouping">4</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">5</card><card xmlns="rummy:iq:cardsaftergrouping">6</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">7</card><card xmlns="rummy:iq:cardsaftergrouping">8</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">9</card><card xmlns="rummy:iq:cardsaftergrouping">10</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">11</card><card xmlns="rummy:iq:cardsaftergrouping">12</card>)"
       R"(<card xmlns="rummy:iq:cardsaftergrouping">13</card></group></query></iq>)"},
  };
}

TEST_F(TableRequestsWireTest, EachMoveSendsItsRequestToTheTable) {
  for (const Move& move : moves()) {
    SCOPED_TRACE(move.name);
    RummyGame* table = openTable(move.state);
    move.make(*app_, *table);
    settleLocation();
    EXPECT_EQ(table->getPendingKind(), table_requests::awaitsReply(move.kind) ? move.kind : 0);
    const std::vector<std::string> sent = requests(written());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], move.golden);
  }
}

struct Reply {
  const char* name;
  const char* state;
  std::function<void(RummyApplication&)> make;
  OutgoingNetworkEventForGame kind;
  const char* ns;
  const char* success;  // the success reply's query content
  bool refusalDropsQueue = false;  // a refused declaration drops the requests behind it
};

std::vector<Reply> replies() {
  using App = RummyApplication;
  return {
      {"leave", kPick, [](App& app) { app.leaveTable(kTable); }, LEAVE_TABLE, "rummy:iq:leavetable", ""},
      {"drop", kPick, [](App& app) { app.dropCards(kTable); }, DROP_CARDS, "rummy:iq:drop", ""},
      {"stand up", kPick, [](App& app) { app.standUpFromTable(kTable, false, 1); }, STAND_UP, "rummy:iq:standup",
       "<next>1</next>"},
      {"seat", kPick, [](App& app) { app.selectDesiredSeat(kTable, 3, false); }, SELECT_DESIRED_SEAT,
       "rummy:iq:chooseindex", "<index>3</index>"},
      {"start", kPick, [](App& app) { app.startGame(kTable); }, START_GAME, "rummy:iq:start", ""},
      {"pick", kPick, [](App& app) { app.sendCardPick(kTable, "27", PICK_FACEUP_CARD); }, SEND_CARD_PICK,
       "rummy:iq:cardpick", "<cardfromtable>27</cardfromtable>"},
      {"throw", kThrow, [](App& app) { app.sendCardThrow(kTable, "40", ""); }, SEND_CARD_THROW, "rummy:iq:cardthrow",
       "<card>40</card>"},
      {"declaring", kThrow, [](App& app) { app.signalDeclaring(kTable, "40", ""); }, SIGNAL_DECLARING,
       "rummy:iq:declaring", "<card>40</card><timeout>30000</timeout>"},
      {"declare", kThrow, [](App& app) { app.sendDeclareCards(kTable, std::make_unique<CardGroups>()); },
       SEND_DECLARE_CARDS, "rummy:iq:declare", "", true},
      {"player info", kPick, [](App& app) { app.getRummyGame()->getPlayerInfo(kOther); }, GET_PLAYER_INFO,
       "rummy:iq:playerinfo", ""},
      {"gift", kPick, [](App& app) { app.getRummyGame()->purchaseGiftAtIndex("7", "250", kOther, false); },
       BUY_GIFT_ITEM, "game:iq:giftbuy", ""},
      {"I am back", kPick, [](App& app) { app.getRummyGame()->SendIAmBack(); }, SEND_I_AM_BACK, "rummy:iq:iamback",
       ""},
  };
}

// Each reply, success and error, answers its request ahead of a push that
// waited behind it, and only then does the next request leave.
TEST_F(TableRequestsWireTest, EachReplyAnswersItsRequestAtTheFrontAndReleasesTheNext) {
  for (const Reply& row : replies()) {
    for (bool ok : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (ok ? " success" : " error"));
      RummyGame* table = openTable(row.state);
      row.make(*app_);
      settleLocation();
      const std::string sent = written();
      std::smatch id;
      ASSERT_TRUE(std::regex_search(sent, id, std::regex("<iq [^>]*id=\"([^\"]+)\"")));
      ASSERT_EQ(table->getPendingKind(), row.kind);

      // A push and the next request wait while the reply is due.
      auto* notice = new Zuver_Ediriz::TableNotificationStruct();
      notice->table_jid = kTable;
      notice->text = "shuffle";
      app_->onTableNotificationReceived(notice);
      const bool infoRow = row.kind == GET_PLAYER_INFO;
      if (infoRow) {
        table->dropCards();
      } else {
        table->getPlayerInfo(kOther);
      }
      EXPECT_EQ(table->getIncomingEventCount(), 1u);
      EXPECT_EQ(table->getOutgoingEventCount(), 1u);
      EXPECT_TRUE(requests(written()).empty());

      const std::string from = row.kind == BUY_GIFT_ITEM ? "localhost" : kTable;
      session_->Receive("<iq type='" + std::string(ok ? "result" : "error") + "' id='" + id[1].str() + "' from='" +
                        from + "'><query xmlns='" + row.ns + "'>" + (ok ? row.success : "<error>refused</error>") +
                        "</query></iq>");
      // The push waited at the front of the queue: only a reply put in front
      // of it can be applied, so both applying proves where the reply went.
      EXPECT_EQ(table->getIncomingEventCount(), 0u);
      const std::vector<int> shown = uiQueue();
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back(), ANIMATE_TABLE_NOTIFICATION);
      // Then the next request leaves.
      if (!ok && row.refusalDropsQueue) {
        EXPECT_EQ(table->getOutgoingEventCount(), 0u);
        EXPECT_TRUE(requests(written()).empty());
        continue;
      }
      EXPECT_EQ(table->getPendingKind(), infoRow ? DROP_CARDS : GET_PLAYER_INFO);
      const std::vector<std::string> next = requests(written());
      ASSERT_EQ(next.size(), 1u);
      EXPECT_NE(next[0].find(infoRow ? "rummy:iq:drop" : "rummy:iq:playerinfo"), std::string::npos);
    }
  }
}

TEST_F(TableRequestsWireTest, RepliesWithoutTheirContentStillReleaseTheRequest) {
  // A pick answered with a bare result cannot be applied: it counts as refused
  // and the table is shown again, instead of the table waiting 30 s.
  RummyGame* table = openTable(kPick);
  app_->sendCardPick(kTable, "27", PICK_FACEUP_CARD);
  ASSERT_EQ(requests(written()).size(), 1u);
  session_->Receive("<iq type='result' id='" + idOfLast() + "' from='" + kTable + "'/>");
  EXPECT_EQ(table->getPendingKind(), 0);
  EXPECT_TRUE(app_->isTableReshowPending());

  // A refused declaration without a query names no table: the request's table is used.
  table = openTable(kThrow);
  app_->sendDeclareCards(kTable, std::make_unique<CardGroups>());
  ASSERT_EQ(requests(written()).size(), 1u);
  session_->Receive("<iq type='error' id='" + idOfLast() + "' from='" + kTable + "'/>");
  EXPECT_EQ(table->getPendingKind(), 0);
}

TEST_F(TableRequestsWireTest, ARequestTheSessionCannotTakeDoesNotHoldTheTable) {
  RummyGame* table = openTable(kPick);
  session_->jabber()->SetStateForTesting(CJabber::kStateLoggingIn);
  app_->dropCards(kTable);
  EXPECT_EQ(table->getPendingKind(), 0);  // nothing will answer it
  auto* notice = new Zuver_Ediriz::TableNotificationStruct();
  notice->table_jid = kTable;
  app_->onTableNotificationReceived(notice);
  EXPECT_EQ(table->getIncomingEventCount(), 0u);  // pushes are not held back
  session_->jabber()->SetStateForTesting(CJabber::kStateOpen);
  EXPECT_TRUE(requests(written()).empty());
}

TEST_F(TableRequestsWireTest, ASeatRequestGoesOutEvenWhenTheLocationFails) {
  locationFails_ = true;
  RummyGame* table = openTable(kPick);
  app_->selectDesiredSeat(kTable, 4, false);
  EXPECT_EQ(table->getPendingKind(), SELECT_DESIRED_SEAT);
  const std::vector<std::string> sent = requests(written());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("<index>4</index><latitude/><longitude/>"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("<join_back_level>false</join_back_level>"), std::string::npos) << sent[0];
}

TEST_F(TableRequestsWireTest, EntryPointsActOnlyForTheCurrentTable) {
  RummyGame* table = openTable(kThrow);
  const std::vector<std::function<void()>> calls = {
      [this] { app_->leaveTable("table2@game.rummy.test"); },
      [this] { app_->dropCards("TABLE1@game.rummy.test"); },
      [this] { app_->standUpFromTable("", true, 0); },
      [this] { app_->selectDesiredSeat("table1@game.rummy", 2, false); },
      [this] { app_->startGame("table1@game.rummy.test/x"); },
      [this] { app_->sendCardPick("table2@game.rummy.test", "", PICK_DECK_CARD); },
      [this] { app_->sendCardThrow("table2@game.rummy.test", "40", ""); },
      [this] { app_->signalDeclaring("table2@game.rummy.test", "40", ""); },
      [this] { app_->sendDeclareCards("table2@game.rummy.test", std::make_unique<CardGroups>()); },
  };
  for (const auto& call : calls) call();
  settleLocation();
  EXPECT_EQ(table->getPendingKind(), 0);
  EXPECT_EQ(table->getOutgoingEventCount(), 0u);
  EXPECT_TRUE(requests(written()).empty());
}

TEST_F(TableRequestsWireTest, CardGroupsAreSentOnlyWithGroupingOnAndASeatedHand) {
  struct Row {
    const char* name;
    bool grouping;
    bool seated;
    std::size_t sent;
  } rows[] = {{"grouping off", false, true, 0}, {"not seated", true, false, 0}, {"grouping on", true, true, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RummyGame* table = openTable(kPick);
    app_->setGroupingEnabledOnTable(row.grouping);
    if (!row.seated) table->iLeaveTheTable();
    table->sendGroupedCards();
    EXPECT_EQ(table->getPendingKind(), 0);  // the model never waits for the groups
    EXPECT_EQ(requests(written()).size(), row.sent);
  }
  // The declare screen's own groups go the same way, and only with grouping on.
  openTable(kPick);
  auto groups = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  groups->group = {{"1", "2", "3"}};
  app_->setGroupingEnabledOnTable(false);
  app_->sendGroupedCardsToServer(std::make_unique<Zuver_Ediriz::GroupingCardsStruct>(groups.get()), kTable);
  EXPECT_TRUE(requests(written()).empty());
  app_->setGroupingEnabledOnTable(true);
  app_->sendGroupedCardsToServer(std::move(groups), kTable);
  EXPECT_EQ(requests(written()).size(), 1u);
}

TEST_F(TableRequestsWireTest, AGroupingSwitchGoesToTheTableOrTheServiceAndARefusalIsUndone) {
  showScreen(appcore::SceneLayerKind::kLobby);
  Zuver_Ediriz::GameStuffStruct configuration;  // grouping off
  app_->OnGetRummyGameStuffSuccess(&configuration);
  written();
  // Without a table the switch goes to the game service; there is no table to group at.
  app_->setGroupingEnabledForUser(true, true);
  EXPECT_FALSE(app_->isGroupingEnabledOnTable()) << "grouping on without a table";
  std::vector<std::string> sent = requests(written());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], R"(<iq type="set" to="game.rummy.test" id="ID"><query xmlns="rummy:iq:groupinginfo">)"
                     R"(<grouping_status xmlns="rummy:iq:groupinginfo">1</grouping_status>)"
                     R"(<tier_selection_status xmlns="rummy:iq:groupinginfo"/></query></iq>)");
  session_->Receive("<iq type='result' id='" + idOfLast() + "' from='game.rummy.test'><query "
                    "xmlns='rummy:iq:groupinginfo'><grouping_status>enabled</grouping_status></query></iq>");
  EXPECT_FALSE(app_->isGroupingEnabledOnTable());

  // The kept configuration holds the switch: the next table groups. There it
  // goes to the table; refused, it is undone and the server's text shown.
  openTable(kPick);
  EXPECT_TRUE(app_->isGroupingEnabledOnTable());
  app_->setGroupingEnabledForUser(false, true);
  EXPECT_FALSE(app_->isGroupingEnabledOnTable());
  sent = requests(written());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("to=\"table1@game.rummy.test\""), std::string::npos);
  EXPECT_NE(sent[0].find(">0</grouping_status>"), std::string::npos);
  session_->Receive("<iq type='error' id='" + idOfLast() + "' from='" + kTable + "'><query xmlns='rummy:iq:groupinginfo'><error>not now</error></query></iq>");
  EXPECT_TRUE(app_->isGroupingEnabledOnTable());
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|not now|3211"});

  // A refusal that arrives after the player switched again changes nothing; without a text the fixed one shows.
  app_->setGroupingEnabledForUser(false, true);
  const std::string first = (written(), idOfLast());
  app_->setGroupingEnabledForUser(true, true);
  written();
  session_->Receive("<iq type='error' id='" + first + "' from='" + kTable + "'/>");
  EXPECT_TRUE(app_->isGroupingEnabledOnTable());
  EXPECT_EQ(logOf("popup").back(),
            "popup Quandrelo|Error occured while sending grouping info. Please try again.|3211");

  // A switch the session cannot take is undone at once.
  session_->jabber()->SetStateForTesting(CJabber::kStateLoggingIn);
  app_->setGroupingEnabledForUser(false, true);
  EXPECT_TRUE(app_->isGroupingEnabledOnTable());
  session_->jabber()->SetStateForTesting(CJabber::kStateOpen);

  // A later configuration that says off wins over the player's earlier switch.
  Zuver_Ediriz::GameStuffStruct later;
  later.grouping_status = false;
  app_->OnGetRummyGameStuffSuccess(&later);
  EXPECT_FALSE(app_->isGroupingEnabledOnTable());
}

// In the lobby the switch writes the kept configuration's flag, and a refusal
// gives back the flag as it was, not the table's rule (false with no table).
TEST_F(TableRequestsWireTest, ARefusedGroupingSwitchInTheLobbyGivesBackTheConfigurationsFlag) {
  showScreen(appcore::SceneLayerKind::kLobby);
  Zuver_Ediriz::GameStuffStruct configuration;
  configuration.grouping_status = true;
  app_->OnGetRummyGameStuffSuccess(&configuration);
  written();
  app_->setGroupingEnabledForUser(false, true);
  ASSERT_NE(app_->getGameStuff(), nullptr);
  EXPECT_FALSE(app_->getGameStuff()->grouping_status);
  ASSERT_EQ(requests(written()).size(), 1u);
  session_->Receive("<iq type='error' id='" + idOfLast() + "' from='game.rummy.test'/>");
  EXPECT_TRUE(app_->getGameStuff()->grouping_status) << "the refusal turned the player's grouping off";

  // Not sent at all: the same.
  session_->jabber()->SetStateForTesting(CJabber::kStateLoggingIn);
  app_->setGroupingEnabledForUser(false, true);
  EXPECT_TRUE(app_->getGameStuff()->grouping_status);
  session_->jabber()->SetStateForTesting(CJabber::kStateOpen);
}

TEST_F(TableRequestsWireTest, IAmBackSendsItsJourneyEventAndMarksTheButtonWhenAccepted) {
  int marked = 0;
  app_->setIAmBackAcceptedHook([&marked] { ++marked; });
  RummyGame* table = openTable(kPick);
  // Not open: the journey event still goes; the request does not, and the table does not wait.
  session_->jabber()->SetStateForTesting(CJabber::kStateLoggingIn);
  app_->sendIAmBack(kTable);
  EXPECT_EQ(logOf("journey"), Log{"journey Lobby_Tournament_I_Am_Back_table1@game.rummy.test"});
  session_->jabber()->SetStateForTesting(CJabber::kStateOpen);
  EXPECT_TRUE(requests(written()).empty());

  for (bool ok : {false, true}) {
    table->SendIAmBack();
    ASSERT_EQ(requests(written()).size(), 1u);
    ASSERT_EQ(table->getPendingKind(), SEND_I_AM_BACK);
    session_->Receive("<iq type='" + std::string(ok ? "result" : "error") + "' id='" + idOfLast() + "' from='" +
                      kTable + "'/>");
    EXPECT_EQ(table->getPendingKind(), 0);
    EXPECT_EQ(uiQueue().back(), ok ? ANIMATE_I_AM_BACK_SUCCESS : ANIMATE_I_AM_BACK_ERROR);
    EXPECT_EQ(marked, ok ? 1 : 0);
  }
}

}  // namespace
}  // namespace session_test
