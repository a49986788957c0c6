// A tournament seat from the lobby, only through the screens
// (tournament.json): the lobby's tournament button opens the knock-out
// tournament dialog at the last affordable level, "Join tournament" closes it
// and asks for the seat of that level, and the tournament table's snapshot
// shows the table.

#include "RoundsFixture.h"

#include <string>

#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

class TournamentE2ETest : public RoundsFixture {};

TEST_F(TournamentE2ETest, JoinTournamentFromTheLobbyShowsTheTournamentTable) {
  begin("tournament.json");
  // The tournament's information was shown at an earlier visit.
  engine::UserDefault::getInstance()->setBoolForKey("TournamentInstructionKey", true);
  ASSERT_TRUE(playUntil([&] { return app()->getTournamentLevelArray().size() == 3; }));
  engine::ui::ScrollView* buttons = pushedButtons(2);
  ASSERT_NE(buttons, nullptr);
  ASSERT_TRUE(tap(buttons->getChildren()[1]));
  auto* dialog = dynamic_cast<CreateTournamentTable*>(lobbyChild(MainScene::kTournamentDialogTag));
  ASSERT_NE(dialog, nullptr);
  // 500 in hand: the 50 level, not the 1000 one.
  EXPECT_EQ(dialog->getSelectedLevelIndex(), 1u);
  EXPECT_EQ(dialog->getBuyInValueLabel()->getString(), "\u20b950");
  driver_.tick();
  screenshot("tournament_dialog");

  engine::Node* panel = dialog->getChildByTag(CreateTournamentTable::kPanelTag);
  ASSERT_NE(panel, nullptr);
  engine::Node* join = nullptr;
  for (engine::Node* part : panel->getChildren()) {
    if (part->getChildrenCount() == 3) join = part->getChildren()[2];  // the menu: information, cross, join
  }
  ASSERT_TRUE(tap(join));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:jointournament", &sent));
  EXPECT_NE(sent.find("<level>2</level>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("to=\"" + env().service_domain), std::string::npos) << sent;
  EXPECT_EQ(lobbyChild(MainScene::kTournamentDialogTag), nullptr);

  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(app()->getRummyGame()->getTableId(), "tourr@game.rummy.test");
  EXPECT_TRUE(app()->getTableController()->isTournamentTable());
  playFor(1.0);
  screenshot("tournament_table");
}

}  // namespace
}  // namespace rounds_e2e
