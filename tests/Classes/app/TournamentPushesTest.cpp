// The tournament pushes as the server sends them through a real session:
// the seat confirmation and the answer it sends, the game-start notice, the
// winner page and the ladder widgets; and the copy of a level list.

#include "tests/Classes/app/TournamentTestSupport.h"
#include "xmpp/records/TournamentLevelsListStruct.h"

namespace session_test {
namespace {

// Drives server pushes into a session through session_->Push and reads the effect back from what
// the application leaves behind: lines in log_, popups kept in screens_, widgets kept by the
// application, and stanzas returned by written(). The fixture has already logged in and emptied
// the log, so what a test finds there comes from its own push. For the seat confirmation the path
// also runs backwards, from the popup's callback to a stanza for the service. The last test needs
// no session and checks only how a level list is copied.
class TournamentPushesTest : public TourneyFixture {};

TEST_F(TournamentPushesTest, TheSeatConfirmationAnswersOnlyWhenThePlayerActs) {
  struct Row {
    int value;  // 2 Confirm, 1 Cancel, 0 the close cross or the back key
    const char* answer;
  };
  const Row rows[] = {{2, "yes"}, {1, "no"}, {0, "no"}};
  showScreen(appcore::SceneLayerKind::kLobby);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    log_.clear();
    screens_.popups.clear();
    session_->Push("rummy:iq:mttconfirm", "<heading>Seat ready</heading><msg>Take your seat?</msg><id>c 42/x</id>",
                   kService);
    EXPECT_EQ(logOf("popup"), Log{"popup Seat ready|Take your seat?|Confirm|Cancel|3211"});
    // Nothing may leave before a button is pressed. From the second row on this also relies on
    // written() returning only output since its previous call, or the earlier answer would still
    // match.
    EXPECT_TRUE(requestIn(written(), "rummy:iq:mttconfirmdata").query.empty());
    ASSERT_EQ(screens_.popups.size(), 1u);
    screens_.popups[0].callback(row.value);
    const WrittenRequest request = requestIn(written(), "rummy:iq:mttconfirmdata");
    EXPECT_EQ(request.to, kService);
    // The id goes back character for character, space and slash included, and the cross (0) gives
    // the same "no" as Cancel (1).
    EXPECT_EQ(request.query, std::string("<query xmlns=\"rummy:iq:mttconfirmdata\"><confirmation "
                                         "xmlns=\"rummy:iq:mttconfirmdata\">") +
                                 row.answer + "</confirmation><id xmlns=\"rummy:iq:mttconfirmdata\">c 42/x</id></query>");
  }
}

TEST_F(TournamentPushesTest, AnEmptyConfirmationStillAsksAndEchoesAnEmptyId) {
  session_->Push("rummy:iq:mttconfirm", "", kService);
  ASSERT_EQ(screens_.popups.size(), 1u);
  EXPECT_EQ(screens_.popups[0].firstButton, "Confirm");
  screens_.popups[0].callback(2);
  // With no id in the push the element is still written, in its self-closing form.
  EXPECT_NE(requestIn(written(), "rummy:iq:mttconfirmdata").query.find("<id xmlns=\"rummy:iq:mttconfirmdata\"/>"),
            std::string::npos);
}

TEST_F(TournamentPushesTest, GameStartAndWinnerPushesReachThePlayer) {
  session_->Push("rummy:iq:broadcast:gamestart", "<info>Your tournament starts now</info><timer>5</timer>",
                 "table9@game.rummy.test/srv");
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|Your tournament starts now|3211"});
  session_->Push("rummy:iq:mtt:winnerpopup", "<url>https://web.test/winner?e=5</url>", kService);
  EXPECT_EQ(logOf("winner popup"), Log{"winner popup https://web.test/winner?e=5"});
}

TEST_F(TournamentPushesTest, EachLadderPushReplacesTheKeptWidgets) {
  // In a subwid the element's text is the key and its text attribute the value, so this one is
  // kept as "rank" -> "5".
  session_->Push("rummy:iq:ladderevent",
                 "<widinfo><wid>3</wid><text>Top 10</text><subwid text='5'>rank</subwid></widinfo>"
                 "<widinfo><wid>4</wid><click>open</click></widinfo>",
                 kService);
  std::vector<Zuver_Ediriz::updatedInfoOfWidget> widgets = app_->getUpdatedWidgetInfo();
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(widgets[0].wid, "3");
  EXPECT_EQ(widgets[0].text, "Top 10");
  EXPECT_EQ(widgets[0].subwid_texts.at("rank"), "5");
  EXPECT_EQ(widgets[1].wid, "4");
  EXPECT_EQ(widgets[1].click, "open");

  session_->Push("rummy:iq:ladderevent", "<widinfo><wid>8</wid></widinfo>", kService);
  widgets = app_->getUpdatedWidgetInfo();
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0].wid, "8");
  // A widget sent without a timer id reads "-1", not an empty string.
  EXPECT_EQ(widgets[0].timerid, "-1");

  // A push without widgets is no no-op: it empties the kept list.
  session_->Push("rummy:iq:ladderevent", "", kService);
  EXPECT_TRUE(app_->getUpdatedWidgetInfo().empty());
}

TEST(TournamentRecordsTest, ALevelListCopiedFromAPointerOutlivesItsSource) {
  auto source = std::make_unique<Zuver_Ediriz::TournamentLevelsListStruct>();
  Zuver_Ediriz::TournamentLevelsStruct level;
  level.level = "L1";
  level.buyin = "5000";
  level.enabled = true;
  source->levels = {level, level};
  source->levels[1].level = "L2";
  source->text = "Can't retrieve game levels from server.";
  const Zuver_Ediriz::TournamentLevelsListStruct copy(source.get());
  // The source is freed before the copy is read, so a copy that only pointed into it would fail.
  source.reset();
  ASSERT_EQ(copy.levels.size(), 2u);
  EXPECT_EQ(copy.levels[0].level, "L1");
  EXPECT_EQ(copy.levels[1].level, "L2");
  EXPECT_EQ(copy.levels[1].buyin, "5000");
  EXPECT_TRUE(copy.levels[1].enabled);
  EXPECT_EQ(copy.text, "Can't retrieve game levels from server.");
  // The cast gives the null the record's pointer type, which selects the pointer constructor; the
  // result is an empty record.
  const Zuver_Ediriz::TournamentLevelsListStruct fromNull(static_cast<const Zuver_Ediriz::TournamentLevelsListStruct*>(nullptr));
  EXPECT_TRUE(fromNull.levels.empty());
  EXPECT_EQ(fromNull.text, "");
}

}  // namespace
}  // namespace session_test
