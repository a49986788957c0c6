// The tournament's notices on the lobby, only through the screens
// (tournament_notices.json): the server's notice that a tournament game
// starts, in a dialog the player closes, and the tournament's winner page
// in its popup's web view, closed by its cross. Both pushes are set off by
// the test.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WebView.h"

namespace rounds_e2e {
namespace {

class TournamentNoticesE2ETest : public TableRoadsFixture {
 protected:
  static engine::experimental::ui::WebView* pageView() {
    return e2e_client::findFirst<engine::experimental::ui::WebView>(engine::Director::getInstance()->getRunningScene());
  }
};

TEST_F(TournamentNoticesE2ETest, GameStartNoticeAndWinnerPageOnTheLobby) {
  begin("tournament_notices.json");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:start"));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Your Sunday Knock-out starts in 2 minutes.") != nullptr; }));
  EXPECT_NE(shownLabel("Quandrelo", true), nullptr);
  playFor(0.3);
  screenshot("tournament_game_start_notice");
  engine::Label* close = shownLabel("Close", true);
  ASSERT_NE(close, nullptr);
  driver_.tap(centreOf(close));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Your Sunday Knock-out starts in 2 minutes.") == nullptr; }));

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:winner"));
  ASSERT_TRUE(playUntil([&] { return pageView() != nullptr; }));
  EXPECT_NE(pageView()->getURL().find("https://www.velmorummy.com/mtt/winners?event=ev-9"), std::string::npos)
      << pageView()->getURL();
  playFor(0.3);
  screenshot("tournament_winner_page");
  auto* popup = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene());
  ASSERT_NE(popup, nullptr);
  engine::Node* cross = e2e_client::findNode(popup, [](engine::Node* n) {
    return n->getTag() == PopUpDialog::kCrossButtonTag && dynamic_cast<engine::MenuItem*>(n) != nullptr;
  });
  ASSERT_NE(cross, nullptr);
  ASSERT_TRUE(tap(cross));
  ASSERT_TRUE(playUntil([&] { return pageView() == nullptr; }));
  EXPECT_NE(screen<MainScene>(), nullptr);
}

}  // namespace
}  // namespace rounds_e2e
