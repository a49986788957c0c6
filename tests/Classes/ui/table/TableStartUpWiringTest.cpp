// The table's wires as the start-up (Screens::install) lays them, with the
// real table scene: another player's table chat shows as a bubble over the
// seat, the previous hand's panel asks for the hand and shows the reply or
// its error, sitting at an empty seat asks for that seat, and the server's
// leave question reaches the in-table menu. The application records only the
// requests that would leave the process; everything between is the product's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_screen {
namespace {

std::string address(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

engine::Node* findTag(engine::Node* root, int tag) {
  if (!root) return nullptr;
  if (root->getTag() == tag) return root;
  for (engine::Node* child : root->getChildren()) {
    if (engine::Node* found = findTag(child, tag)) return found;
  }
  return nullptr;
}

// The texts of the labels under the node, each followed by "|".
std::string textsOf(engine::Node* root) {
  std::string texts;
  if (!root) return texts;
  if (auto* label = dynamic_cast<engine::Label*>(root)) texts += label->getString() + "|";
  for (engine::Node* child : root->getChildren()) texts += textsOf(child);
  return texts;
}

class TableStartUpWiring : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    app.reset();  // one application object at a time
    // The table screen's application with the chat bubble's road left to the
    // product, recording the previous-hand request it would send.
    auto wired = tableLayerApp();
    wired->ownChatBubbles = true;
    std::vector<std::string>* trace = &wired->trace;
    wired->hooks.getPreviousHandInfo = [trace](const std::string& tableId, const std::string& round) {
      trace->push_back("getPreviousHandInfo " + tableId + " " + round);
    };
    wired->hooks.leaveCurrentTableAndJoinNewTableWithId = [trace](const std::string& tableId) {
      trace->push_back("leaveCurrentTableAndJoinNewTableWithId " + tableId);
    };
    wired->hooks.joinTable = [trace](bool, const std::string& tableId, const std::string&, const std::string&) {
      trace->push_back("joinTable " + tableId);
    };
    app = std::move(wired);
    Screens::install(app->get());
  }

  // Others at 2, 3 and 5 of six seats; me at seat 1 unless watching.
  void showTable(bool seated = true) {
    auto info = snapshot("waiting_player_to_join", "0");
    info->roundno = "3";
    info->seats.clear();
    if (seated) info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing"));
    for (int index : {2, 3, 5}) info->seats.push_back(table_test::seatRecord(index, address(index), "playing"));
    show(std::move(info));
    advance(1.0);
  }
  PlayerSprite* seat(int index) const { return layer()->getTableSprite()->getPlayerSpriteAtIndex(index); }
  SlideLeaderBoardLayer* previousHandPanel() const {
    return dynamic_cast<SlideLeaderBoardLayer*>(layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag));
  }
  std::string waitingText(engine::Node* panel) const {
    auto* label = dynamic_cast<engine::Label*>(panel->getChildByTag(2005));
    return label ? label->getString() : "<none>";
  }
};

TEST_F(TableStartUpWiring, TheTableSceneIsTheSceneLayerTheApplicationLooksUp) {
  showTable();
  engine::Node* table = app->getSceneLayer();
  EXPECT_NE(dynamic_cast<AppStoreSceneLayer*>(table), nullptr);
  EXPECT_NE(dynamic_cast<AppSocialScreen*>(table), nullptr);
  EXPECT_NE(dynamic_cast<ScreenLayer*>(table), nullptr);
  EXPECT_NE(dynamic_cast<TableGameScene*>(table), nullptr);
  EXPECT_NE(dynamic_cast<AppStoreGameLayer*>(app->getGamePlayLayer()), nullptr);
}

TEST_F(TableStartUpWiring, AnotherPlayersTableChatShowsAsABubbleOverTheSeat) {
  showTable();
  auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  line->table_jid = table_test::kTable;
  line->sender = address(3);
  line->sender_id = address(3);
  line->chat = "well played";
  app->clear();
  app->OnGameChatMessageReceived(line.release());
  engine::Node* bubble = seat(3)->getChildByTag(RummyTableSprite::kChatBubbleTag);
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(app->lines("top: ").empty()) << "the line went to the top banner";
  screenshot("table_chat_bubble");
  advance(4.2);
  EXPECT_EQ(seat(3)->getChildByTag(RummyTableSprite::kChatBubbleTag), nullptr);
}

TEST_F(TableStartUpWiring, ThePreviousHandPanelAsksForTheHandAndShowsTheReply) {
  showTable();
  layer()->showSlidingLeaderBoard(true);
  SlideLeaderBoardLayer* panel = previousHandPanel();
  ASSERT_NE(panel, nullptr);
  app->clear();
  panel->slideLeaderBoardView(nullptr);
  // The controller asks with its table and its round count.
  EXPECT_EQ(app->lines("getPreviousHandInfo"),
            std::vector<std::string>{"getPreviousHandInfo " + std::string(table_test::kTable) + " " +
                                     std::to_string(controller()->getRoundCount())});
  EXPECT_EQ(waitingText(panel), "Getting Info...");

  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  Zuver_Ediriz::PlayerResultStruct winner;
  winner.playerid = address(2);
  winner.playername = "Bob";
  winner.points = "0";
  winner.winloss = "Won";
  result->players.push_back(winner);
  app->OnGetPreviousHandInfoSuccess(result.release());
  EXPECT_EQ(panel->getChildByTag(2005), nullptr) << "still waiting";
  EXPECT_EQ(panel->numberOfCellsInTableView(nullptr), 1);
  advance(0.6);
  screenshot("table_previous_hand");

  // Slid out and in again: a refusal replaces the waiting text.
  panel->slideLeaderBoardView(nullptr);
  panel->slideLeaderBoardView(nullptr);
  app->OnGetPreviousHandInfoError("No previous hand found");
  EXPECT_EQ(waitingText(panel), "No previous hand found");
}

// A previous hand that arrives while the panel is shut is shown as soon as
// it opens (and asked for again).
TEST_F(TableStartUpWiring, APreviousHandThatArrivedWhileThePanelWasShutShowsWhenItOpens) {
  showTable();
  layer()->showSlidingLeaderBoard(true);
  SlideLeaderBoardLayer* panel = previousHandPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isCollapsed());
  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  Zuver_Ediriz::PlayerResultStruct winner;
  winner.playerid = address(2);
  winner.playername = "Bob";
  winner.points = "0";
  winner.winloss = "Won";
  result->players.push_back(winner);
  app->OnGetPreviousHandInfoSuccess(result.release());
  app->clear();
  panel->slideLeaderBoardView(nullptr);
  EXPECT_EQ(panel->getChildByTag(2005), nullptr) << "the held hand was dropped for the waiting text";
  EXPECT_EQ(panel->numberOfCellsInTableView(nullptr), 1);
  EXPECT_EQ(app->lines("getPreviousHandInfo").size(), 1u);
  advance(0.6);
  screenshot("table_previous_hand_held");
  // Closed, the hand goes; the next opening waits for the reply.
  panel->slideLeaderBoardView(nullptr);
  panel->slideLeaderBoardView(nullptr);
  EXPECT_EQ(waitingText(panel), "Getting Info...");
}

// The panel's join: at the friend's own table it says so; elsewhere the
// leave-now question leaves this table for the friend's on "Yes" only.
TEST_F(TableStartUpWiring, ThePreviousHandPanelsJoinLeavesThisTableForTheFriendsAfterAsking) {
  showTable();
  layer()->showSlidingLeaderBoard(true);
  SlideLeaderBoardLayer* panel = previousHandPanel();
  ASSERT_NE(panel, nullptr);
  engine::Node* own = app->getSceneLayer();
  Zuver_Ediriz::PlayerTableInfo here;
  here.tableid = table_test::kTable;
  here.player = address(2);
  app->clear();
  panel->joinButtonPressed(nullptr, &here);
  EXPECT_NE(textsOf(own->getChildByTag(3211)).find("You are already playing on this table."), std::string::npos);
  EXPECT_TRUE(app->lines("leaveCurrentTableAndJoinNewTableWithId").empty());
  own->removeChildByTag(3211, true);

  Zuver_Ediriz::PlayerTableInfo elsewhere;
  elsewhere.tableid = "t9@game.rummy.test";
  elsewhere.player = "friend@rummy.test";
  for (int button : {PopUpDialog::kNegativeButtonTag, PopUpDialog::kPositiveButtonTag}) {
    panel->joinButtonPressed(nullptr, &elsewhere);
    engine::Node* question = own->getChildByTag(3211);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(textsOf(question).find("To join another table you need to leave this table. Leave now?"),
              std::string::npos)
        << textsOf(question);
    if (button == PopUpDialog::kPositiveButtonTag) screenshot("table_previous_hand_join_question");
    ASSERT_TRUE(driver->tap(findTag(question, button)));
    advance(0.2);
  }
  EXPECT_EQ(app->lines("leaveCurrentTableAndJoinNewTableWithId"),
            std::vector<std::string>{"leaveCurrentTableAndJoinNewTableWithId t9@game.rummy.test"});
  EXPECT_TRUE(app->lines("joinTable").empty());
}

TEST_F(TableStartUpWiring, SittingAtAnEmptySeatAsksForTheFirstFreeSeat) {
  showTable(false);
  app->clear();
  app->joinNewTable();
  EXPECT_EQ(app->lines("SelectDesiredSeat"), std::vector<std::string>{"SelectDesiredSeat 1"});
}

TEST_F(TableStartUpWiring, TheServersLeaveQuestionReachesTheInTableMenu) {
  showTable();
  const auto& ask = app->getJoinHooks().showLeaveConfirmation;
  ASSERT_TRUE(ask);
  layer()->removeChildByTag(GamePlayLayer::kBackMenuTag, true);
  EXPECT_FALSE(ask("Leave now?")) << "no menu is there";
  EXPECT_EQ(app->getSceneLayer()->getChildByTag(BackMenuLayer::kConfirmationTag), nullptr);
  layer()->backButtonPressed(nullptr);
  auto* menu = dynamic_cast<BackMenuLayer*>(layer()->getChildByTag(GamePlayLayer::kBackMenuTag));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(ask("You will lose 80 points. Leave the table?"));
  EXPECT_NE(app->getSceneLayer()->getChildByTag(BackMenuLayer::kConfirmationTag), nullptr);
  advance(0.5);
  screenshot("table_leave_question");
}

TEST_F(TableStartUpWiring, TheRequestsButtonOpensTheInvitationsList) {
  showTable();
  // The held invitations (a known friend's, of the game service) as the list reads them.
  rummy_test::AppUnderTest::InvitationList invitations;
  auto invitation = std::make_unique<CPPInviteReceived>();
  invitation->tableid = "private7@tables.rummy.test";
  invitation->tabletype = "Points Rummy";
  invitation->sender = address(2);
  invitation->name = "Bob";
  invitation->pointvalue = "10";
  invitations.push_back(std::move(invitation));
  GameRequestLayer::setInvitationSourceForTesting([&invitations] { return &invitations; });
  scene()->requestButtonPressed(nullptr);
  engine::Node* list = layer()->getChildByTag(GamePlayLayer::kInvitationsListTag);
  EXPECT_NE(dynamic_cast<GameRequestLayer*>(list), nullptr);
  advance(0.5);
  screenshot("table_invitations_list");
  layer()->removeChildByTag(GamePlayLayer::kInvitationsListTag, true);
  GameRequestLayer::setInvitationSourceForTesting(nullptr);
}

}  // namespace
}  // namespace table_screen
