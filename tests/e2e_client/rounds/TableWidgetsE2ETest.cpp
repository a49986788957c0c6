// The table's seats and overlays, through the screens, on a 13-card points
// table shared with roundsmeera:
// - her seat opens the older player information popup (the server's
//   configuration asks for it) with her name and no statistics; its
//   "Report this player" opens the server's reasons, a picked reason and
//   SUBMIT send the report naming her, and the server's answer is shown;
//   my own seat opens the full view, filled from the profile reply;
// - the in-table menu (widgets_menu.json) item by item, each to its end and
//   back to the table.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/ui/Button.h"

namespace rounds_e2e {
namespace {

class TableWidgetsE2ETest : public TableRoadsFixture {
 protected:
  // Seated and dealt in, on my turn, every table event played.
  void seatedOnMyTurn(const std::string& scenario) {
    begin(scenario);
    ASSERT_TRUE(joinPointsTable());
    RummyGame* game = app()->getRummyGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
    ASSERT_TRUE(tablePlayed());
  }
  PlayerInformationViewLayer* infoPopup() const {
    return dynamic_cast<PlayerInformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag));
  }
  engine::Node* inPanel(int tag) {
    engine::Node* panel =
        infoPopup() ? driver_.findByTagPath(std::to_string(PlayerInformationViewLayer::kDialogTag) + "/" +
                                                std::to_string(PlayerInformationViewLayer::kPanelTag),
                                            infoPopup())
                    : nullptr;
    return panel ? panel->getChildByTag(tag) : nullptr;
  }
  static bool shown(engine::Node* node) {
    for (engine::Node* up = node; up; up = up->getParent()) {
      if (!up->isVisible()) return false;
    }
    return node != nullptr;
  }
  static std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string("<none>");
  }
  // Taps the message popup's one button ("Close") until the popup is gone.
  void closeMessage() {
    engine::Label* close = shownLabel("Close", true);
    ASSERT_NE(close, nullptr);
    driver_.tap(centreOf(close));
    ASSERT_TRUE(playUntil([&] { return lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr; }));
  }
  // The message popup's text (tag 3211 over the table), or "".
  std::string messageShown() {
    engine::Node* message = lobbyChild(BackMenuLayer::kConfirmationTag);
    return message ? joined(message) : std::string();
  }
};

TEST_F(TableWidgetsE2ETest, AnotherPlayersSeatOpensHerInformationAndReportsHer) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyTurn("widgets_info.json"));
  ASSERT_TRUE(app()->willShowOldProfile());
  PlayerSprite* seat = table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther));
  ASSERT_NE(seat, nullptr);
  ASSERT_TRUE(tap(seat));
  ASSERT_TRUE(playUntil([&] { return infoPopup() != nullptr; }));
  std::string asked;
  ASSERT_TRUE(requestSeen("rummy:iq:playerinfo", &asked));
  EXPECT_NE(asked.find("<player>" + address(kOther) + "</player>"), std::string::npos) << asked;
  playFor(0.5);
  // Another player at a points table: the short view, her name, no money
  // line and no statistics, and the report button.
  EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kNameTag)), kOther);
  EXPECT_FALSE(shown(inPanel(PlayerInformationViewLayer::kMoneyTag)));
  EXPECT_FALSE(shown(inPanel(PlayerInformationViewLayer::kStatsTag)));
  engine::Node* report = inPanel(PlayerInformationViewLayer::kReportButtonTag);
  ASSERT_TRUE(shown(report));
  EXPECT_NE(joined(report).find("Report this player"), std::string::npos);
  screenshot("widgets_info_other");

  // The server's reasons in the drop-down; a pick names it on the header
  // and shows SUBMIT.
  ASSERT_TRUE(tap(report));
  playFor(0.3);
  engine::Node* header = inPanel(PlayerInformationViewLayer::kReasonHeaderTag);
  ASSERT_TRUE(shown(header));
  engine::Node* list = driver_.findByTagPath(std::to_string(PlayerInformationViewLayer::kReasonListTag),
                                             inPanel(PlayerInformationViewLayer::kDropDownTag));
  ASSERT_TRUE(shown(list));
  EXPECT_EQ(joined(list), "Abusive chat|Colluding|Other|");
  EXPECT_FALSE(shown(inPanel(PlayerInformationViewLayer::kSubmitTag)));
  screenshot("widgets_report_reasons");
  // The rows sit in the list's inner area, tagged by their place.
  ASSERT_TRUE(tap(e2e_client::findNode(list, [](engine::Node* n) { return n->getTag() == 1 && dynamic_cast<engine::ui::Button*>(n); })));
  playFor(0.3);
  EXPECT_EQ(labelText(header->getChildByTag(PlayerInformationViewLayer::kReasonHeaderLabelTag)),
            "Select reason : Colluding");
  EXPECT_FALSE(shown(list));
  engine::Node* submit = inPanel(PlayerInformationViewLayer::kSubmitTag);
  ASSERT_TRUE(shown(submit));
  screenshot("widgets_report_picked");

  // SUBMIT sends the reason naming her, closes the popup and shows the
  // server's answer.
  ASSERT_TRUE(tap(submit));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:supportmessage", &sent));
  EXPECT_NE(sent.find("<issue_string>Colluding</issue_string>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<player_id>" + address(kOther) + "</player_id>"), std::string::npos) << sent;
  EXPECT_EQ(infoPopup(), nullptr);
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Your issue is successfully submitted") != std::string::npos; }));
  playFor(0.3);
  screenshot("widgets_report_sent");
  ASSERT_NO_FATAL_FAILURE(closeMessage());

  // My own seat: the full view without a report button, filled from the
  // profile reply.
  auto* mine = e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite());
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(tap(mine));
  ASSERT_TRUE(playUntil([&] { return infoPopup() != nullptr; }));
  EXPECT_EQ(inPanel(PlayerInformationViewLayer::kReportButtonTag), nullptr);
  ASSERT_TRUE(playUntil([&] {
    return labelText(inPanel(PlayerInformationViewLayer::kHandsWonTag)).find("12/40") != std::string::npos;
  }));
  EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kHandsWonTag)), "Hands won : 12/40");
  EXPECT_EQ(labelText(inPanel(PlayerInformationViewLayer::kLostTag)).rfind("Money lost : ", 0), 0u);
  EXPECT_TRUE(shown(inPanel(PlayerInformationViewLayer::kMoneyTag)));
  EXPECT_FALSE(shown(inPanel(PlayerInformationViewLayer::kSpinnerTag)));
  playFor(0.3);
  screenshot("widgets_info_mine");
  // The back key closes it and the table is played on.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return infoPopup() == nullptr; }));
  EXPECT_TRUE(table()->isVisible());
}

}  // namespace
}  // namespace rounds_e2e
