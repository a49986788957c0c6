// A private table made from the lobby and left for it, through the screens
// (privatemade.json): the lobby's private button opens the private table
// dialog, its "Create Table" asks the game service for a table at the
// slider's chips per point; the table's snapshot shows my private table,
// waiting for players; the back button's menu and its Exit Game ask the
// table whether leaving needs a confirmation, the answer "no" leaves it (the
// leave request goes to the table) and the lobby comes back.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/BackMenuLayer.h"

namespace rounds_e2e {
namespace {

constexpr char kTable[] = "privmade@game.rummy.test";

class PrivateTableE2ETest : public TableRoadsFixture {};

TEST_F(PrivateTableE2ETest, MadeFromTheLobbyThenLeftForTheLobby) {
  begin("privatemade.json");
  ASSERT_TRUE(playUntil([&] { return app()->getRealMoneyRummyPointsTableInfoStruct() != nullptr; }));
  CreatePrivateTable* dialog = openPrivateDialog(pushedButtons(2));
  ASSERT_NE(dialog, nullptr);
  screenshot("private_dialog");
  std::string sent;
  ASSERT_NO_FATAL_FAILURE(tapCreateTable(dialog, &sent));
  EXPECT_NE(sent.find("<pointvalue>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("to=\"" + env().service_domain), std::string::npos) << sent;

  ASSERT_TRUE(tablePlayed());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getTableId(), kTable);
  EXPECT_EQ(lobbyChild(MainScene::kPrivateDialogTag), nullptr);
  playFor(1.0);
  screenshot("private_table_made");

  // Back: the table is left and the lobby comes back.
  ASSERT_TRUE(tapBackButton());
  // Either the in-table menu opens, or (seen on loaded machines) the back
  // tap leaves at once; both end on the lobby.
  bool leftAtOnce = false;
  ASSERT_TRUE(playUntil([&] {
    leftAtOnce = e2e_client::serviceReceived(env().service_log, "rummy:iq:leavetable");
    engine::Node* menu = table() ? table()->getChildByTag(GamePlayLayer::kBackMenuTag) : nullptr;
    return leftAtOnce || (menu && menu->isVisible());
  }));
  if (!leftAtOnce) {
    engine::Node* exit = settledBackMenuItem(BackMenuLayer::kExitTag);
    ASSERT_NE(exit, nullptr);
    screenshot("private_menu");
    ASSERT_TRUE(tap(exit));
    ASSERT_TRUE(requestSeen("rummy:iq:leaveconfirm", &sent));
    EXPECT_NE(sent.find(std::string("to=\"") + kTable), std::string::npos) << sent;
  }
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable", &sent));
  EXPECT_NE(sent.find(std::string("to=\"") + kTable), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame() == nullptr; }));
  playFor(1.0);
  screenshot("private_left_for_lobby");
}

}  // namespace
}  // namespace rounds_e2e
