// The table's seats and overlays, through the screens, on a 13-card points
// table shared with roundsmeera:
// - her seat opens the older player information popup (the server's
//   configuration asks for it) with her name and no statistics; its
//   "Report this player" opens the server's reasons, a picked reason and
//   SUBMIT send the report naming her, and the server's answer is shown;
//   my own seat opens the full view, filled from the profile reply; the
//   table's report-a-problem button reports a ticked player;
// - her newer profile popup blocking and unblocking her
//   (widgets_profile.json);
// - seated away in the table's snapshot, and a gift from roundsmeera
//   (widgets_away.json);
// - a pool table's menu and its split scorecard's ways out
//   (widgets_split.json);
// - the in-table menu (widgets_menu.json) item by item, each to its end and
//   back to the table (the device's back key closes the open menu and
//   does nothing on the table itself).

#include "TableRoadsFixture.h"

#include <string>
#include <vector>

#include "ServiceRequests.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/NewPlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/ReportIssueLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"

namespace rounds_e2e {
namespace {

class TableWidgetsE2ETest : public TableRoadsFixture {
 protected:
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
  BackMenuLayer* backMenu() const {
    return dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag));
  }
  bool backMenuOpen() const { return backMenu() && backMenu()->isVisible(); }
  // The back button's tap; the menu's item of that tag once it has come to rest.
  engine::Node* openBackMenuItem(int tag) { return tapBackButton() ? settledBackMenuItem(tag) : nullptr; }
  // The menu's item tapped, and its question once shown (tag 3211), or null.
  engine::Node* askedBy(int tag) {
    engine::Node* item = settledBackMenuItem(tag);
    if (!item || !tap(item)) return nullptr;
    engine::Node* question = nullptr;
    return playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }) ? question
                                                                                                         : nullptr;
  }
  engine::Node* negativeButton(engine::Node* dialog) {
    return dialog ? driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kNegativeButtonTag), dialog)
                  : nullptr;
  }
  // The requests in that namespace the service received, their XML.
  std::vector<std::string> requestsIn(const std::string& ns) const {
    return e2e_client::serviceReceivedAll(env().service_log, ns);
  }
  // The menu's requests the service received (leave, stand-up, drop,
  // switch, the leave question), their namespaces joined with "|".
  std::string menuRequestsSeen() const {
    static const char* const kMenuRequests[] = {"rummy:iq:leavetable", "rummy:iq:leaveconfirm", "rummy:iq:standup",
                                                "rummy:iq:drop", "rummy:iq:switchtable"};
    std::string all;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir != "in") continue;
      for (const char* ns : kMenuRequests) {
        if (line.ns == ns) all += line.ns + "|";
      }
    }
    return all;
  }
  // The message popup's text (tag 3211 over the table), or "".
  std::string messageShown() {
    engine::Node* message = lobbyChild(BackMenuLayer::kConfirmationTag);
    return message ? joined(message) : std::string();
  }
};

TEST_F(TableWidgetsE2ETest, AnotherPlayersSeatOpensHerInformationAndReportsHer) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_info.json"));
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

// The reason "Other" asks for the player's own words: its text box, the
// header taken back to the list and picked again, an empty SUBMIT refused
// on the phone ("Text is required", nothing sent), and the typed words sent.
TEST_F(TableWidgetsE2ETest, TheReasonOtherSendsThePlayersOwnWords) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_info.json"));
  ASSERT_TRUE(tap(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther))));
  ASSERT_TRUE(playUntil([&] { return shown(inPanel(PlayerInformationViewLayer::kReportButtonTag)); }));
  ASSERT_TRUE(tap(inPanel(PlayerInformationViewLayer::kReportButtonTag)));
  auto reasonRow = [&](int row) {
    return e2e_client::findNode(inPanel(PlayerInformationViewLayer::kDropDownTag), [row](engine::Node* n) {
      return n->getTag() == row && dynamic_cast<engine::ui::Button*>(n);
    });
  };
  auto textBox = [&] {
    return dynamic_cast<engine::ui::EditBox*>(inPanel(PlayerInformationViewLayer::kTextBoxTag));
  };
  ASSERT_TRUE(playUntil([&] { return shown(reasonRow(2)); }));
  ASSERT_TRUE(tap(reasonRow(2)));
  playFor(0.3);
  ASSERT_TRUE(shown(textBox()));
  EXPECT_TRUE(shown(inPanel(PlayerInformationViewLayer::kSubmitTag)));
  // The header takes the box away and shows the list again.
  ASSERT_TRUE(tap(inPanel(PlayerInformationViewLayer::kReasonHeaderTag)));
  playFor(0.3);
  EXPECT_EQ(textBox(), nullptr);
  EXPECT_TRUE(shown(reasonRow(2)));
  EXPECT_FALSE(shown(inPanel(PlayerInformationViewLayer::kSubmitTag)));
  ASSERT_TRUE(tap(reasonRow(2)));
  playFor(0.3);
  ASSERT_TRUE(shown(textBox()));
  screenshot("widgets_report_other");

  ASSERT_TRUE(tap(inPanel(PlayerInformationViewLayer::kSubmitTag)));
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Text is required") != std::string::npos; }));
  ASSERT_NO_FATAL_FAILURE(closeMessage());
  EXPECT_NE(infoPopup(), nullptr) << "the popup stays open with its box";
  EXPECT_TRUE(requestsIn("rummy:iq:supportmessage").empty());

  ASSERT_TRUE(tap(textBox()));
  textBox()->insertText("Slow play");
  playFor(0.2);
  screenshot("widgets_report_other_typed");
  ASSERT_TRUE(tap(inPanel(PlayerInformationViewLayer::kSubmitTag)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:supportmessage", &sent));
  EXPECT_NE(sent.find("<issue_string>Slow play</issue_string>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Your issue is successfully submitted") != std::string::npos; }));
  EXPECT_EQ(infoPopup(), nullptr);
}

// The table's report-a-problem button (a table without a report page):
// a tick box on her seat, " REPORT A PROBLEM, " enabled once she is
// ticked, the reasons, her name under the picked reason, and the report
// sent naming her; the server's answer is shown and the report mode is
// over (no tick box, overlay or submit button left on the table).
TEST_F(TableWidgetsE2ETest, TheReportButtonReportsATickedPlayerAndEndsTheReportMode) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_info.json"));
  engine::Node* button = table()->getChildByTag(GamePlayLayer::kReportButtonTag);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(tap(button->getChildByTag(GamePlayLayer::kReportItemTag)));
  PlayerSprite* seat = table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther));
  ASSERT_NE(seat, nullptr);
  auto* box = e2e_client::findFirst<engine::ui::CheckBox>(seat);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(e2e_client::findFirst<engine::ui::CheckBox>(e2e_client::findFirst<MyPlayerSprite>(table())), nullptr)
      << "my own seat gets no tick box";
  engine::Label* submitText = shownLabel(" REPORT A PROBLEM, ", true);
  ASSERT_NE(submitText, nullptr);
  auto* submit = dynamic_cast<engine::ui::Button*>(submitText->getParent());
  ASSERT_NE(submit, nullptr);
  EXPECT_FALSE(submit->isEnabled());
  // Ticked, the submit button wakes; unticked, it sleeps again.
  ASSERT_TRUE(tap(box));
  playFor(0.2);
  EXPECT_TRUE(submit->isEnabled());
  ASSERT_TRUE(tap(box));
  playFor(0.2);
  EXPECT_FALSE(submit->isEnabled());
  ASSERT_TRUE(tap(box));
  playFor(0.2);
  EXPECT_TRUE(submit->isEnabled());
  screenshot("widgets_report_mode");

  ASSERT_TRUE(tap(submit));
  ReportIssueLayer* reasons = nullptr;
  ASSERT_TRUE(playUntil([&] { return (reasons = e2e_client::findFirst<ReportIssueLayer>(table())) != nullptr; }));
  engine::Node* background = reasons->getChildByTag(ReportIssueLayer::kBackgroundTag);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(labelText(background->getChildByTag(ReportIssueLayer::kHeadingTag)), "SELECT A REASON ");
  engine::Node* list = background->getChildByTag(ReportIssueLayer::kReasonListTag);
  ASSERT_NE(list, nullptr);
  playFor(0.3);
  screenshot("widgets_report_layer_reasons");
  ASSERT_TRUE(tap(e2e_client::findNode(list, [](engine::Node* n) {
    return n->getTag() == 0 && dynamic_cast<engine::ui::Button*>(n);
  })));
  playFor(0.3);
  engine::Node* players = background->getChildByTag(ReportIssueLayer::kPlayerListTag);
  ASSERT_TRUE(shown(players));
  EXPECT_FALSE(shown(list));
  EXPECT_EQ(joined(players), std::string(kOther) + "|") << "only the other player, by name";
  screenshot("widgets_report_layer_players");
  ASSERT_TRUE(tap(e2e_client::findNode(players, [](engine::Node* n) {
    return n->getTag() == 2 && dynamic_cast<engine::ui::Button*>(n);
  })));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:supportmessage", &sent));
  EXPECT_NE(sent.find("<player_id>" + address(kOther) + "</player_id>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return messageShown().find("Your issue is successfully submitted") != std::string::npos; }));
  EXPECT_EQ(e2e_client::findFirst<ReportIssueLayer>(table()), nullptr);
  ASSERT_NO_FATAL_FAILURE(closeMessage());
  playFor(0.3);
  screenshot("widgets_report_mode_over");
  EXPECT_EQ(shownLabel(" REPORT A PROBLEM, ", true), nullptr) << "the report mode is over";
  EXPECT_EQ(e2e_client::findFirst<engine::ui::CheckBox>(table()->getTableSprite()), nullptr);
}

// Her seat opens the newer profile popup (widgets_profile.json): filled
// from the reply (hands won below 1 shown as 0, a loss without its sign);
// Block sends the block for her and the server's answer swaps the button
// for Unblock with its message; Unblock sends the unblock and swaps back.
TEST_F(TableWidgetsE2ETest, HerProfileBlocksAndUnblocksHer) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_profile.json"));
  ASSERT_FALSE(app()->willShowOldProfile());
  ASSERT_TRUE(tap(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther))));
  NewPlayerInformationViewLayer* profile = nullptr;
  ASSERT_TRUE(playUntil([&] {
    profile = dynamic_cast<NewPlayerInformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag));
    return profile != nullptr;
  }));
  auto top = [&](int tag) {
    return driver_.findByTagPath(std::to_string(NewPlayerInformationViewLayer::kBackgroundTag) + "/" +
                                     std::to_string(NewPlayerInformationViewLayer::kTopTag) + "/" + std::to_string(tag),
                                 profile);
  };
  ASSERT_TRUE(playUntil([&] { return shown(top(NewPlayerInformationViewLayer::kBlockTag)); }));
  EXPECT_FALSE(shown(top(NewPlayerInformationViewLayer::kUnblockTag)));
  engine::Node* bar = top(NewPlayerInformationViewLayer::kStatsBarTag);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(labelText(bar->getChildByTag(NewPlayerInformationViewLayer::kHandsTag)), "0/0");
  EXPECT_EQ(labelText(bar->getChildByTag(NewPlayerInformationViewLayer::kWonWordTag)), "lost : ");
  playFor(0.5);
  screenshot("widgets_profile_other");

  struct Row {
    int button;
    const char* sentChild;
    const char* message;
    int shownAfter;
  };
  const Row rows[] = {
      {NewPlayerInformationViewLayer::kBlockTag, "<block", "Now this player will not be able to send message to you.",
       NewPlayerInformationViewLayer::kUnblockTag},
      {NewPlayerInformationViewLayer::kUnblockTag, "<unblock", "Now this player can send message to you.",
       NewPlayerInformationViewLayer::kBlockTag},
  };
  int asked = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    engine::Node* button = top(row.button);
    ASSERT_TRUE(shown(button) && !button->getChildren().empty());
    ASSERT_TRUE(tap(button->getChildren().front()));
    ++asked;
    std::vector<std::string> sent;
    ASSERT_TRUE(playUntil([&] {
      sent = requestsIn("game:iq:chatactions");
      return static_cast<int>(sent.size()) == asked;
    }));
    EXPECT_NE(sent.back().find(row.sentChild), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find("<playerid>" + address(kOther) + "</playerid>"), std::string::npos) << sent.back();
    ASSERT_TRUE(playUntil([&] { return messageShown().find(row.message) != std::string::npos; }));
    EXPECT_TRUE(shown(top(row.shownAfter)));
    EXPECT_FALSE(shown(top(row.button)));
    playFor(0.3);
    screenshot(row.button == NewPlayerInformationViewLayer::kBlockTag ? "widgets_profile_blocked"
                                                                      : "widgets_profile_unblocked");
    ASSERT_NO_FATAL_FAILURE(closeMessage());
  }
  // A tap outside the dialog closes it.
  driver_.tap(engine::Vec2(4, 4));
  ASSERT_TRUE(playUntil([&] { return table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag) == nullptr; }));
}

// Every confirmed item of the in-table menu asks first; its refusal sends
// nothing and leaves the menu open over the same table, and "Close menu"
// (or the back key) takes the menu away.
TEST_F(TableWidgetsE2ETest, EveryMenuQuestionRefusedLeavesMeAtTheTable) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_menu.json"));
  struct Row {
    int tag;
    const char* item;
    const char* question;
    const char* refusal;
  };
  const Row rows[] = {
      {BackMenuLayer::kExitTag, "Exit Game", "Are you sure you want to exit?", "No"},
      {BackMenuLayer::kStandUpTag, "Stand-up", "Confirm to stand-up this round ?", "Cancel"},
      {BackMenuLayer::kStandUpNextRoundTag, "Stand-up next round", "Confirm to standup for next round?", "Cancel"},
      {BackMenuLayer::kDropTag, "Drop", "Are you sure you want to drop?", "Cancel"},
      {BackMenuLayer::kDropAndSwitchTag, "Drop and switch", "Are you sure you want to drop and switch the table?",
       "Cancel"},
  };
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kCloseTag), nullptr);
  // Every item is there and, seated with my cards at a points table, enabled.
  for (const Row& row : rows) {
    auto* item = dynamic_cast<engine::MenuItem*>(settledBackMenuItem(row.tag));
    ASSERT_NE(item, nullptr) << row.item;
    auto* text = e2e_client::findFirst<engine::Label>(item);
    EXPECT_EQ(text ? text->getString() : "", row.item);
    EXPECT_TRUE(item->isEnabled()) << row.item;
  }
  screenshot("widgets_menu_open");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    engine::Node* question = askedBy(row.tag);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(joined(question).find(row.question), std::string::npos) << joined(question);
    engine::Node* refuse = negativeButton(question);
    ASSERT_NE(refuse, nullptr);
    EXPECT_NE(joined(refuse).find(row.refusal), std::string::npos) << joined(refuse);
    if (row.tag == BackMenuLayer::kDropAndSwitchTag) screenshot("widgets_menu_switch_question");
    ASSERT_TRUE(tap(refuse));
    ASSERT_TRUE(playUntil([&] { return lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr; }));
    playFor(0.6);
    EXPECT_TRUE(backMenuOpen());
    EXPECT_EQ(table()->getRummyCardCount(), 13);
  }
  playFor(0.5);
  EXPECT_EQ(menuRequestsSeen(), "") << "a refused question sends nothing";
  EXPECT_FALSE(app()->getTableController()->getstandupNextRound());

  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kCloseTag)));
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen(); }));
  // The back key closes the open menu; on the table itself it does nothing.
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kCloseTag), nullptr);
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen(); }));
  driver_.pressBack();
  playFor(0.6);
  EXPECT_FALSE(backMenuOpen());
  EXPECT_TRUE(table()->isVisible());
  EXPECT_EQ(app()->getRummyGame()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  screenshot("widgets_menu_closed");
}

// "Exit Game" confirmed leaves the table for the lobby.
TEST_F(TableWidgetsE2ETest, ExitGameConfirmedLeavesForTheLobby) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_menu.json"));
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kExitTag), nullptr);
  engine::Node* question = askedBy(BackMenuLayer::kExitTag);
  ASSERT_NE(question, nullptr);
  screenshot("widgets_exit_question");
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr || dynamic_cast<MainScene*>(app()->getSceneLayer()); }));
  ASSERT_TRUE(playUntil([&] { return lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr; }));
  playFor(0.5);
  screenshot("widgets_exit_lobby");
}

// Alone at the table (widgets_alone.json), "Exit Game" asks the server:
// its question is shown with its own text, and "No" keeps me there; asked
// again, the server lets me go at once and I am back on the lobby.
TEST_F(TableWidgetsE2ETest, ExitGameAloneAsksTheServerFirst) {
  begin("widgets_alone.json");
  ASSERT_TRUE(joinPointsTable());
  playFor(0.5);
  screenshot("widgets_alone_table");
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kExitTag), nullptr);
  engine::Node* question = askedBy(BackMenuLayer::kExitTag);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(requestsIn("rummy:iq:leaveconfirm").size(), 1u);
  EXPECT_NE(joined(question).find("Your game is about to start. Do you still want to leave?"), std::string::npos)
      << joined(question);
  screenshot("widgets_exit_alone_question");
  ASSERT_TRUE(tap(negativeButton(question)));
  ASSERT_TRUE(playUntil([&] { return lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr; }));
  playFor(0.5);
  EXPECT_NE(table(), nullptr);
  EXPECT_TRUE(requestsIn("rummy:iq:leavetable").empty());

  ASSERT_NE(settledBackMenuItem(BackMenuLayer::kExitTag), nullptr);
  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kExitTag)));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  EXPECT_EQ(requestsIn("rummy:iq:leaveconfirm").size(), 2u);
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Processing..") == nullptr; }));
  playFor(0.5);
  screenshot("widgets_exit_alone_lobby");
}

// "Stand-up" confirmed sends the stand-up for now, drops my hand and, once
// the server has seated me out, leaves me watching the table.
TEST_F(TableWidgetsE2ETest, StandUpConfirmedMakesMeAWatcher) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_menu.json"));
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kStandUpTag), nullptr);
  engine::Node* question = askedBy(BackMenuLayer::kStandUpTag);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:standup", &sent));
  EXPECT_EQ(sent.find("<next>"), std::string::npos) << "standing up now names no round: " << sent;
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getMyIndex() == 0; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen() && shownLabel("Standing Up...") == nullptr; }));
  ASSERT_TRUE(playUntil([&] { return e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite()) == nullptr; }));
  EXPECT_EQ(table()->getRummyCardCount(), 0);
  EXPECT_NE(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther)), nullptr);
  playFor(0.5);
  screenshot("widgets_standup_watching");
}

// "Stand-up next round" confirmed twice (widgets_nextround.json): the
// first asks to stand up next round, sends it and shows the tick; the
// second asks to continue playing, sends that and takes the tick away.
// Then "Drop" confirmed drops my hand, and the menu opened again has
// "Drop" disabled (it follows the cards in my hand).
TEST_F(TableWidgetsE2ETest, StandUpNextRoundTwiceThenADropLeavesNoDrop) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_nextround.json"));
  struct Row {
    const char* question;
    const char* sent;
    const char* itemAfter;
    bool tickedAfter;
  };
  const Row rows[] = {
      {"Confirm to standup for next round?", "<next>1</next>", "\u221a Stand-up next round", true},
      {"Confirm to continue playing?", "<next>0</next>", "Stand-up next round", false},
  };
  std::size_t asked = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    ASSERT_NE(openBackMenuItem(BackMenuLayer::kStandUpNextRoundTag), nullptr);
    engine::Node* question = askedBy(BackMenuLayer::kStandUpNextRoundTag);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(joined(question).find(row.question), std::string::npos) << joined(question);
    ASSERT_TRUE(tap(positiveButton(question)));
    ++asked;
    std::vector<std::string> sent;
    ASSERT_TRUE(playUntil([&] { return (sent = requestsIn("rummy:iq:standup")).size() == asked; }));
    EXPECT_NE(sent.back().find(row.sent), std::string::npos) << sent.back();
    ASSERT_TRUE(playUntil([&] { return !backMenuOpen(); }));
    ASSERT_TRUE(tablePlayed());
    EXPECT_EQ(app()->getTableController()->getstandupNextRound(), row.tickedAfter);
    engine::Node* item = openBackMenuItem(BackMenuLayer::kStandUpNextRoundTag);
    ASSERT_NE(item, nullptr);
    auto* text = e2e_client::findFirst<engine::Label>(item);
    EXPECT_EQ(text ? text->getString() : "", row.itemAfter);
    ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kCloseTag)));
    ASSERT_TRUE(playUntil([&] { return !backMenuOpen(); }));
  }

  ASSERT_NE(openBackMenuItem(BackMenuLayer::kDropTag), nullptr);
  engine::Node* question = askedBy(BackMenuLayer::kDropTag);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:drop"));
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen() && table()->getRummyCardCount() == 0; }));
  ASSERT_TRUE(tablePlayed());
  auto* drop = dynamic_cast<engine::MenuItem*>(openBackMenuItem(BackMenuLayer::kDropTag));
  ASSERT_NE(drop, nullptr);
  EXPECT_FALSE(drop->isEnabled()) << "no cards, no drop";
  screenshot("widgets_menu_after_drop");
}

// "Drop and switch" confirmed asks the table for another table, and the
// table the server then seats me at is shown.
TEST_F(TableWidgetsE2ETest, DropAndSwitchConfirmedAsksForAnotherTable) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("widgets_menu.json"));
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kDropAndSwitchTag), nullptr);
  engine::Node* question = askedBy(BackMenuLayer::kDropAndSwitchTag);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:switchtable"));
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen() && shownLabel("Switching table...") == nullptr; }));
  // The new table comes with the server's pushes and is played as mine.
  ASSERT_TRUE(playUntil([&] {
    return app()->getRummyGame() && app()->getRummyGame()->getTableId() == "widgetw@game.rummy.test";
  }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  EXPECT_NE(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther)), nullptr);
  playFor(0.5);
  screenshot("widgets_switch_answered");
}

// Seated away in the table's snapshot (the server still has me away from
// an earlier session): the table comes up with the "I AM BACK" layer
// over it at once; its button sends the request and the server's back
// push takes the layer away. Then roundsmeera's gift to me is kept by my
// seat's player (without a gift store it has no picture to show).
TEST_F(TableWidgetsE2ETest, AwayInTheSnapshotShowsIAmBackThenAGiftFromAnotherIsMine) {
  begin("widgets_away.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->myPlayer() && game->myPlayer()->isAway(); }));
  auto iAmBack = [&]() -> engine::Node* {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getChildByTag(RummyGameScene::kIAmBackTag) : nullptr;
  };
  ASSERT_TRUE(playUntil([&] { return shown(iAmBack()); }));
  EXPECT_NE(shownLabel("Tap 'I AM BACK' to continue."), nullptr);
  playFor(0.5);
  screenshot("widgets_away_snapshot");
  engine::Label* text = shownLabel("I AM BACK", true);
  ASSERT_TRUE(text && text->getParent() && text->getParent()->getParent());
  ASSERT_TRUE(tap(text->getParent()->getParent())) << "the button holding the text";
  ASSERT_TRUE(requestSeen("rummy:iq:iamback"));
  ASSERT_TRUE(playUntil([&] { return !shown(iAmBack()) && !game->myPlayer()->isAway(); }));
  ASSERT_TRUE(tablePlayed());

  // No gift store came with this login, so the gift has no picture to fly:
  // my seat's player holds the gift and nothing else changes.
  auto* mine = e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite());
  ASSERT_NE(mine, nullptr);
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:widgets:gift"));
  ASSERT_TRUE(playUntil([&] {
    mine = e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite());
    return mine && mine->getRummyPlayer() && mine->getRummyPlayer()->getGiftIndex() == 2;
  }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  screenshot("widgets_gift_received");
}

// At a pool table (widgets_split.json) the menu offers no stand-up, and
// "Exit Game" asks about leaving the pool table; Yes leaves it for the lobby.
TEST_F(TableWidgetsE2ETest, APoolTablesMenuAsksAboutThePoolAndLeavesIt) {
  begin("widgets_split.json");
  ASSERT_TRUE(joinPoolTable());
  // The menu is opened once the deal and my turn are on the table: a hand
  // dealt while it opens would show the table again without it.
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_NE(openBackMenuItem(BackMenuLayer::kCloseTag), nullptr);
  for (int tag : {BackMenuLayer::kStandUpTag, BackMenuLayer::kStandUpNextRoundTag}) {
    auto* item = dynamic_cast<engine::MenuItem*>(settledBackMenuItem(tag));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled()) << tag;
  }
  auto* drop = dynamic_cast<engine::MenuItem*>(settledBackMenuItem(BackMenuLayer::kDropTag));
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->isEnabled());
  EXPECT_EQ(e2e_client::findNode(backMenu(), [](engine::Node* n) { return n->getTag() == BackMenuLayer::kDropAndSwitchTag; }),
            nullptr)
      << "this table offers no switch";
  screenshot("widgets_pool_menu");
  engine::Node* question = askedBy(BackMenuLayer::kExitTag);
  ASSERT_NE(question, nullptr);
  EXPECT_NE(joined(question).find("Are you sure you want to leave this pool table ?"), std::string::npos)
      << joined(question);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  playFor(0.5);
  screenshot("widgets_pool_left");
}

// The split scorecard over the lobby closes with EXIT and with the back
// key, each without opening the pool chooser.
TEST_F(TableWidgetsE2ETest, TheSplitScorecardClosesWithExitAndWithTheBackKey) {
  begin("widgets_split.json");
  ASSERT_TRUE(joinPoolTable());
  auto scorecard = [&] { return e2e_client::findFirst<AutoSplitWinnerLayer>(app()->getSceneLayer()); };
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:widgets:split"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return scorecard() != nullptr; }));
  playFor(1.0);
  // The cards in the result's order, each with its name and amount.
  for (int i = 0; i < 2; ++i) {
    engine::Node* card = scorecard()->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag + i);
    ASSERT_NE(card, nullptr) << i;
    EXPECT_NE(joined(card).find(i == 0 ? kMe : kOther), std::string::npos) << joined(card);
  }
  // The back key takes it away and leaves the lobby as it was.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return scorecard() == nullptr; }));
  playFor(0.5);
  EXPECT_EQ(lobbyChild(CreatePoolTable::kTag), nullptr);
  EXPECT_NE(dynamic_cast<MainScene*>(app()->getSceneLayer()), nullptr);
  screenshot("widgets_split_back_key");
}

TEST_F(TableWidgetsE2ETest, TheSplitScorecardsExitClosesIt) {
  begin("widgets_split.json");
  ASSERT_TRUE(joinPoolTable());
  auto scorecard = [&] { return e2e_client::findFirst<AutoSplitWinnerLayer>(app()->getSceneLayer()); };
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:widgets:split"));
  ASSERT_TRUE(playUntil([&] { return scorecard() != nullptr; }));
  playFor(1.0);
  engine::Node* exit = scorecard()->getChildByTag(AutoSplitWinnerLayer::kExitTag);
  ASSERT_TRUE(exit && !exit->getChildren().empty());
  ASSERT_TRUE(tap(exit->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return scorecard() == nullptr; }));
  playFor(0.5);
  EXPECT_EQ(lobbyChild(CreatePoolTable::kTag), nullptr);
  EXPECT_NE(dynamic_cast<MainScene*>(app()->getSceneLayer()), nullptr);
  screenshot("widgets_split_exit");
}

}  // namespace
}  // namespace rounds_e2e
