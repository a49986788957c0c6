// The server's pushes at a 13-card points table, through the screens
// (pushes_table.json): seated with roundsmeera on her turn, each step sets
// off one push (or a few) with `trigger` and checks what the table shows
// and keeps: the table's notices in the centre and at the top, the
// low-money notice, a third player taking a seat and leaving it, the same
// seat push twice, my money, her away mark and her return, the leader's
// crown, pushes of another table, and pushes with a card, a player or a
// seat the table does not know; the server's switch to another table, and the
// game cancelled by the server with the closed table's late pushes after it.
// Watching a points table (pushes_seat.json): an empty seat tapped, refused
// by the server and then granted, the admin's message at the table, and the
// chat pushes of this table and of another. A private table of mine
// (pushes_start.json): its start refused by the server, then started.
// From the lobby (pushes_replay.json): the list of my last hands and the
// replay of one of them.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/PreviouslyPlayedTablesInfoLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/ui/Button.h"
#include "xmpp/records/GameMessageStruct.h"

namespace rounds_e2e {
namespace {

constexpr char kTable[] = "pushesa@game.rummy.test";
constexpr char kRavi[] = "roundsravi@rummy.test";
constexpr char kNewTable[] = "pushesc@game.rummy.test";
constexpr char kCancelled[] = "The game was cancelled by the server.";

class TablePushesE2ETest : public TableRoadsFixture {
 protected:
  // The banner queue is the process's: the notices one test leaves queued
  // would otherwise show in the next test.
  // Seated at the table with the hand dealt and her turn running.
  void seat() {
    begin("pushes_table.json");
    ASSERT_TRUE(joinPointsTable());
    ASSERT_EQ(app()->getRummyGame()->getTableId(), kTable);
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
    ASSERT_TRUE(tablePlayed());
  }
  // Sets off the step's pushes and waits until `done` holds with every
  // table event played.
  void step(const std::string& name, const std::function<bool()>& done) {
    ASSERT_NO_FATAL_FAILURE(trigger("test:iq:pushes:" + name));
    ASSERT_TRUE(requestSeen("test:iq:pushes:" + name));
    ASSERT_TRUE(playUntil([&] { return done(); })) << name;
    ASSERT_TRUE(tablePlayed()) << name;
  }
  // A step whose pushes may change nothing: its last push is the table's
  // centre notice "Step <name> played", so the ones before it were applied
  // once it shows.
  void played(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(step(name, [&] { return shownLabel("Step " + name + " played", true) != nullptr; }));
  }
  RummyTableSprite* ring() const { return table() ? table()->getTableSprite() : nullptr; }
  PlayerSprite* seatOf(const std::string& player) const {
    return ring() ? ring()->getPlayerSpriteForPlayerId(player) : nullptr;
  }
  int seatsOf(const std::string& player) const {
    int found = 0;
    for (int index = 1; index <= 6; ++index) {
      RummyPlayer* at = ring() ? ring()->getPlayerAtIndex(index) : nullptr;
      if (at && at->getPlayerId() == player) ++found;
    }
    return found;
  }
  // The start button of a private table, once it is there.
  engine::Node* startButton() const {
    engine::Node* menu = table() ? table()->getChildByTag(GamePlayLayer::kStartGameButtonTag) : nullptr;
    return menu && menu->isVisible() && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
  }
  int childrenTagged(int tag) const {
    int found = 0;
    for (engine::Node* child : table()->getChildren()) found += child->getTag() == tag ? 1 : 0;
    return found;
  }
};

TEST_F(TablePushesE2ETest, TheTablesNoticesShowTheirTextAndGo) {
  ASSERT_NO_FATAL_FAILURE(seat());

  // In the centre: the strip with the server's text, gone after its stay.
  ASSERT_NO_FATAL_FAILURE(step("centre", [&] { return shownLabel("Seats are being shuffled", true) != nullptr; }));
  EXPECT_EQ(childrenTagged(GamePlayLayer::kPickHintPictureTag), 1);
  screenshot("pushes_centre");
  ASSERT_TRUE(playUntil([&] { return shownLabel("Seats are being shuffled") == nullptr; }));
  EXPECT_EQ(childrenTagged(GamePlayLayer::kPickHintPictureTag), 0);

  // At the top: the application's notice with the server's text.
  ASSERT_NO_FATAL_FAILURE(step("top", [&] { return shownLabel("The table restarts shortly", true) != nullptr; }));
  playFor(1.0);  // the banner slides in (0.75 s)
  screenshot("pushes_top");
  ASSERT_TRUE(playUntil([&] { return shownLabel("The table restarts shortly") == nullptr; }, 30));

  // The low-money notice.
  ASSERT_NO_FATAL_FAILURE(step("lowmoney", [&] { return shownLabel("Your balance is low: add cash", true) != nullptr; }));
  screenshot("pushes_lowmoney");
  ASSERT_TRUE(playUntil([&] { return shownLabel("Your balance is low") == nullptr; }, 30));
  screenshot("pushes_notices_gone");
}

TEST_F(TablePushesE2ETest, ASeatTakenTwiceAndLeftFollowsTheServer) {
  ASSERT_NO_FATAL_FAILURE(seat());
  RummyGame* game = app()->getRummyGame();

  ASSERT_NO_FATAL_FAILURE(step("join", [&] { return seatOf(kRavi) != nullptr; }));
  EXPECT_EQ(seatsOf(kRavi), 1);
  playFor(0.5);
  screenshot("pushes_join");

  // The same push again: still one seat for him.
  ASSERT_NO_FATAL_FAILURE(played("joinagain"));
  playFor(0.5);
  EXPECT_EQ(seatsOf(kRavi), 1);
  EXPECT_NE(game->getPlayerForJabberIdFromAll(kRavi), nullptr);

  // His leave is told at the top; his seat goes with the watch update that
  // follows it, ours stay.
  ASSERT_NO_FATAL_FAILURE(step("leave", [&] { return shownLabel("roundsravi has left the table.", true) != nullptr; }));
  playFor(1.0);
  screenshot("pushes_leave");
  ASSERT_NO_FATAL_FAILURE(step("watch", [&] { return seatOf(kRavi) == nullptr; }));
  playFor(0.5);
  screenshot("pushes_leave_watch");
  EXPECT_NE(seatOf(address(kMe)), nullptr);
  EXPECT_NE(seatOf(address(kOther)), nullptr);
  EXPECT_EQ(table()->getRummyCardCount(), 13);
}

TEST_F(TablePushesE2ETest, MoneyAwayBackAndTheCrownFollowTheServer) {
  ASSERT_NO_FATAL_FAILURE(seat());
  RummyGame* game = app()->getRummyGame();

  ASSERT_NO_FATAL_FAILURE(step("money", [&] {
    return game->myPlayer() && game->myPlayer()->getChipsForGamePlay() == 610.0;
  }));
  EXPECT_EQ(ring()->getMyRummyPlayer()->getChipsForGamePlay(), 610.0);
  playFor(0.5);
  screenshot("pushes_money");

  ASSERT_NO_FATAL_FAILURE(step("away", [&] {
    RummyPlayerWithCards* her = game->getPlayerForJabberIdFromAll(address(kOther));
    return her && her->isAway();
  }));
  ASSERT_NE(seatOf(address(kOther)), nullptr);
  ASSERT_NE(seatOf(address(kOther))->getAwayLayer(), nullptr);
  EXPECT_TRUE(seatOf(address(kOther))->getAwayLayer()->isVisible());
  playFor(0.5);
  screenshot("pushes_away");

  ASSERT_NO_FATAL_FAILURE(step("back", [&] {
    RummyPlayerWithCards* her = game->getPlayerForJabberIdFromAll(address(kOther));
    return her && !her->isAway();
  }));
  EXPECT_FALSE(seatOf(address(kOther))->getAwayLayer() && seatOf(address(kOther))->getAwayLayer()->isVisible());
  playFor(0.5);
  screenshot("pushes_back");

  ASSERT_NO_FATAL_FAILURE(step("leader", [&] {
    engine::Node* crown = seatOf(address(kOther))->getChildByTag(PlayerSprite::kCrownTag);
    return crown && crown->isVisible();
  }));
  playFor(0.5);
  screenshot("pushes_leader");
}

TEST_F(TablePushesE2ETest, PushesOfAnotherTableOrWithUnknownPartsChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(seat());
  RummyGame* game = app()->getRummyGame();
  const int state = game->getGameState();
  const std::string before = hand();

  ASSERT_NO_FATAL_FAILURE(played("late"));
  playFor(1.0);
  EXPECT_EQ(game->getGameState(), state) << "another table's turn is not mine";
  EXPECT_EQ(seatOf(kRavi), nullptr);
  EXPECT_EQ(shownLabel("Another table speaks"), nullptr);

  // A thrown card whose code no card has: the open card stays the one shown.
  ASSERT_NE(table()->getfaceupCard(), nullptr);
  const int open = table()->getfaceupCard()->getbaseVal();
  ASSERT_NO_FATAL_FAILURE(played("badcard"));
  playFor(3.0);  // a throw's flight has landed
  screenshot("pushes_badcard");
  ASSERT_NE(table()->getfaceupCard(), nullptr);
  EXPECT_EQ(table()->getfaceupCard()->getbaseVal(), open);
  ASSERT_NE(game->getFaceupCard(), nullptr);
  EXPECT_EQ(game->getFaceupCard()->getbaseVal(), open);
  ASSERT_NO_FATAL_FAILURE(played("noplayer"));
  playFor(1.0);
  screenshot("pushes_noplayer");
  // A join at seat 9 of a table of six seats nobody.
  ASSERT_NO_FATAL_FAILURE(played("farseat"));
  playFor(1.0);
  screenshot("pushes_farseat");
  EXPECT_EQ(seatOf(kRavi), nullptr);
  EXPECT_EQ(game->getPlayerForJabberIdFromAll(kRavi), nullptr);
  EXPECT_EQ(shownLabel("roundsravi has joined the table."), nullptr);
  EXPECT_EQ(hand(), before);
  EXPECT_EQ(app()->getRummyGame(), game);
  EXPECT_NE(seatOf(address(kOther)), nullptr);
}

TEST_F(TablePushesE2ETest, TheServersSwitchSeatsMeAtTheNewTableWithNothingOfTheOld) {
  ASSERT_NO_FATAL_FAILURE(seat());

  // The old table's centre notice stands a minute; the switch push comes meanwhile.
  ASSERT_NO_FATAL_FAILURE(step("switchnotice", [&] { return shownLabel("Moving you to another table", true) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:pushes:switch"));
  ASSERT_TRUE(requestSeen("rummy:iq:switchtable"));
  ASSERT_TRUE(playUntil([&] {
    RummyGame* game = app()->getRummyGame();
    return game && game->getTableId() == kNewTable && table() && table()->getRummyCardCount() == 13;
  }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("pushes_switched");
  EXPECT_NE(seatOf(kRavi), nullptr);
  EXPECT_EQ(seatOf(address(kOther)), nullptr) << "her seat was at the old table";
  EXPECT_EQ(shownLabel("Moving you to another table"), nullptr) << "the old table's notice went with it";
  EXPECT_EQ(shownLabel("Switching"), nullptr) << "the wait is over";
}

TEST_F(TablePushesE2ETest, TheGameCancelledByTheServerThenItsLatePushesLeaveTheLobbyAlone) {
  ASSERT_NO_FATAL_FAILURE(seat());

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:pushes:close"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return shownLabel(kCancelled) != nullptr; }));
  EXPECT_EQ(app()->getRummyGame(), nullptr);
  EXPECT_EQ(app()->getTableController(), nullptr);
  playFor(1.0);
  screenshot("pushes_cancelled");

  // Everything the closed table still sends is dropped: no table, no notice.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:pushes:afterclose"));
  ASSERT_TRUE(requestSeen("test:iq:pushes:afterclose"));
  playFor(3.0);
  ASSERT_TRUE(playUntil([&] { return true; }));
  EXPECT_NE(dynamic_cast<MainScene*>(app()->getSceneLayer()), nullptr);
  EXPECT_EQ(app()->getRummyGame(), nullptr);
  EXPECT_EQ(app()->getTableController(), nullptr);
  EXPECT_EQ(shownLabel("closed table"), nullptr);
  EXPECT_NE(shownLabel(kCancelled), nullptr) << "the server's reason stays until the player closes it";
  screenshot("pushes_cancelled_late");
}

TEST_F(TablePushesE2ETest, AnEmptySeatRefusedThenGrantedSeatsMeOnceTheServerSays) {
  begin("pushes_seat.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_EQ(game->getTableId(), "pushess@game.rummy.test");
  ASSERT_EQ(game->getMyIndex(), 0) << "watching";
  // The empty seat 3 of the ring, as a player sees it.
  auto emptySeat = [&]() -> engine::Node* {
    RummyTableSprite::SeatMap seats = ring()->getPlayerSpritesMap();
    auto at = seats.find(3);
    return at != seats.end() ? dynamic_cast<SitSprite*>(at->second.get()) : nullptr;
  };
  ASSERT_TRUE(playUntil([&] { return emptySeat() && emptySeat()->isVisible(); }));
  screenshot("pushes_seat_watching");

  // Refused: the server's own text in the pop-up, and I watch again.
  ASSERT_TRUE(tap(emptySeat()));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:chooseindex", &sent));
  EXPECT_NE(sent.find("<index>3</index>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return shownLabel("That seat was just taken.", true) != nullptr; }));
  // The pop-up with it comes at once; the table shown again from the model on
  // the next frame takes every pop-up away, and the top notice keeps the text.
  auto* popup = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(joined(popup).rfind("Quandrelo|That seat was just taken.|", 0), 0u) << joined(popup);
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return game->getMyIndex() == 0 && emptySeat() != nullptr; }));
  playFor(1.0);
  screenshot("pushes_seat_refused");
  EXPECT_EQ(seatOf(address(kMe)), nullptr) << "the seat drawn at the tap went with the refusal";
  EXPECT_EQ(ring()->getMyRummyPlayer(), nullptr);
  EXPECT_NE(seatOf(address(kOther)), nullptr);
  EXPECT_NE(shownLabel("That seat was just taken.", true), nullptr);

  // Granted: my seat at 3, sitting out until the next deal.
  ASSERT_TRUE(tap(emptySeat()));
  ASSERT_TRUE(playUntil([&] { return game->getMyIndex() == 3 && game->myPlayer() != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("pushes_seat_granted");
  EXPECT_EQ(seatsOf(address(kMe)), 1);
  ASSERT_NE(seatOf(address(kMe)), nullptr);
  EXPECT_EQ(ring()->getIndexForPlayerId(address(kMe)), 3);
  EXPECT_TRUE(game->myPlayer()->getIsPlayerWatching()) << "I sit out until the next deal";
  EXPECT_NE(seatOf(address(kOther)), nullptr);
  EXPECT_EQ(e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(TablePushesE2ETest, TheAdminsMessageAtTheTableShowsItsTextsAndCloses) {
  begin("pushes_seat.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NO_FATAL_FAILURE(step("admin", [&] {
    return shownLabel("The tables close at midnight for ten minutes.", true) != nullptr;
  }));
  playFor(0.5);
  screenshot("pushes_admin");
  auto* popup = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene());
  ASSERT_NE(popup, nullptr);
  const std::string texts = joined(popup);
  for (const char* text : {"Admin Message|", "Maintenance|", "OK|", "Later|"}) {
    EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
  }
  EXPECT_EQ(game->getAdminMsgDataToGame(), nullptr) << "the table no longer holds it";
  ASSERT_TRUE(tap(positiveButton(popup)));
  ASSERT_TRUE(playUntil([&] {
    return e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene()) == nullptr;
  }));
  EXPECT_EQ(app()->getRummyGame(), game) << "still at the table";
  EXPECT_NE(dynamic_cast<RummyGameScene*>(screen<RummyGameScene>()), nullptr);
  screenshot("pushes_admin_closed");
}

TEST_F(TablePushesE2ETest, TheTablesChatPushShowsOverHerSeatAndAnotherTablesAtTheTop) {
  begin("pushes_seat.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  // Her line in a bubble over her seat.
  ASSERT_NO_FATAL_FAILURE(step("message", [&] { return shownLabel("see you at the next deal", true) != nullptr; }));
  ASSERT_NE(seatOf(address(kOther)), nullptr);
  engine::Node* bubble = seatOf(address(kOther))->getChildByTag(RummyTableSprite::kChatBubbleTag);
  ASSERT_NE(bubble, nullptr) << "the line is not shown at her seat";
  EXPECT_NE(joined(bubble).find("see you at the next deal"), std::string::npos) << joined(bubble);
  playFor(0.5);
  screenshot("pushes_message");
  ASSERT_EQ(game->getTableChatVector().size(), 1u);
  EXPECT_EQ(game->getTableChatVector().front()->text, "roundsmeera says: see you at the next deal");
  EXPECT_EQ(game->getTableChatVector().front()->sender, address(kOther));

  // Another table's line: at the top with the sender unknown to me, not in this table's chat.
  ASSERT_NO_FATAL_FAILURE(step("othermessage", [&] {
    return shownLabel("Someone says: anyone for a quick round", true) != nullptr;
  }));
  playFor(1.0);
  screenshot("pushes_message_other");
  EXPECT_EQ(game->getTableChatVector().size(), 1u);
  EXPECT_EQ(app()->getRummyGame(), game);
}

TEST_F(TablePushesE2ETest, MyPrivateTablesStartRefusedThenStartedDealsTheHand) {
  begin("pushes_start.json");
  ASSERT_TRUE(playUntil([&] { return app()->getRealMoneyRummyPointsTableInfoStruct() != nullptr; }));
  CreatePrivateTable* dialog = openPrivateDialog(pushedButtons(2));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(tapCreateTable(dialog));
  ASSERT_TRUE(tablePlayed());
  RummyGame* game = app()->getRummyGame();
  ASSERT_EQ(game->getTableId(), "privstart@game.rummy.test");
  EXPECT_EQ(startButton(), nullptr) << "alone at the table";

  // She sits down: the start button shows.
  ASSERT_NO_FATAL_FAILURE(step("seat2", [&] { return seatOf(address(kOther)) != nullptr && startButton(); }));
  playFor(0.5);
  screenshot("pushes_start_button");

  // Refused: the table's notice says so, shown again with the start button back.
  ASSERT_TRUE(tap(startButton()));
  ASSERT_TRUE(requestSeen("rummy:iq:start"));
  ASSERT_TRUE(playUntil([&] { return shownLabel("An error has occured while starting table.", true) != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return startButton() != nullptr; })) << "the player can start again";
  playFor(0.5);
  screenshot("pushes_start_refused");
  EXPECT_NE(seatOf(address(kMe)), nullptr);
  EXPECT_NE(seatOf(address(kOther)), nullptr);
  EXPECT_EQ(table()->getRummyCardCount(), 0);

  // Started: the hand is dealt, the button gone.
  ASSERT_TRUE(tap(startButton()));
  ASSERT_TRUE(playUntil([&] { return table() && table()->getRummyCardCount() == 13; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("pushes_started");
  EXPECT_EQ(startButton(), nullptr);
  int starts = 0;
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
    starts += line.dir == "in" && line.ns == "rummy:iq:start" ? 1 : 0;
  }
  EXPECT_EQ(starts, 2) << "one start per tap";
}

TEST_F(TablePushesE2ETest, MyLastHandsAreListedAndOneIsReplayed) {
  begin("pushes_replay.json");
  engine::Node* button = nullptr;
  ASSERT_TRUE(playUntil([&] {
    button = lobbyChild(MainScene::kPlayedVideosFirstTag);
    return button && button->isVisible();
  }));
  ASSERT_NE(shownLabel("Replay your last tables", true), nullptr);
  ASSERT_TRUE(tap(button));
  ASSERT_TRUE(requestSeen("rummy:iq:replaytableinfo"));
  PreviouslyPlayedTablesInfoLayer* list = nullptr;
  ASSERT_TRUE(playUntil([&] {
    for (engine::Node* child : app()->getSceneLayer()->getChildren()) {
      if (auto* found = dynamic_cast<PreviouslyPlayedTablesInfoLayer*>(child)) list = found;
    }
    return list != nullptr && shownLabel("Processing..") == nullptr;
  }));
  playFor(0.5);
  // Each row: the day, the kind, the stake, the table and hand, the result.
  for (const char* text : {"2026-12-29", "Points", "replaya/77", "Won", "2026-12-28", "Pool", "replayb/12", "Lost"}) {
    EXPECT_NE(shownLabel(text, true), nullptr) << text;
  }
  screenshot("pushes_replay_list");

  // The popup lists the server's rows in reverse (the last sent on top):
  // the REPLAY button of the row of replaya's hand 77.
  engine::Label* hand77 = shownLabel("replaya/77", true);
  ASSERT_TRUE(hand77 && hand77->getParent());
  engine::Node* replay = nullptr;
  for (engine::Node* part : hand77->getParent()->getChildren()) {
    if (dynamic_cast<engine::ui::Button*>(part)) replay = part;
  }
  ASSERT_TRUE(tap(replay));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:replaytable", &sent));
  EXPECT_NE(sent.find("<handid>77</handid>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<tableid>replaya@game.rummy.test</tableid>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] {
    RummyGame* game = app()->getRummyGame();
    return game && game->getTableId() == "replaya@game.rummy.test" && table() && table()->getRummyCardCount() == 13;
  }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("pushes_replay_table");
  EXPECT_TRUE(app()->isShowingVideo());
  EXPECT_EQ(shownLabel("Processing"), nullptr) << "the wait is over";
}

}  // namespace
}  // namespace rounds_e2e
