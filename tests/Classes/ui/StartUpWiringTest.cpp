// The lobby's and the host's wires as the start-up (Screens::install) lays
// them: the played-hands reply opens its popup on the lobby, a tournament
// notice shows its banner, the winner push its dialog, the downloaded avatar
// finds the lobby's picture, and the phone's answer to an invitation reaches
// the application on the main thread; a tournament win's money push shows
// the win board with its text, or the chips form when it names an action.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MTTNotificationInfoBanner.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/PreviouslyPlayedTablesInfoLayer.h"
#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "Classes/ui/social/ChipsWinLosePopUp.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/ScreensTestApp.h"
#include "velmo/AppHooks.h"
#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/WinnerPopupStruct.h"

namespace {

class StartUpWiringTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The application records the invitation answers that would go to the server.
    ScreensTestApp::Hooks& app = useApplication<ScreensTestApp>()->hooks;
    app.replyInvitation = [this](const std::string& tableAddress, bool accept) {
      answers.emplace_back(tableAddress, accept);
    };
  }
  template <typename T>
  T* childOf() const {
    for (engine::Node* node : sceneLayer()->getChildren()) {
      if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
  }

  std::vector<std::pair<std::string, bool>> answers;
};

TEST_F(StartUpWiringTest, ThePlayedHandsReplyOpensItsPopupOnTheLobbyOnce) {
  runLobby();
  for (int reply = 0; reply < 2; ++reply) {
    auto list = std::make_unique<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct>();
    Zuver_Ediriz::ReplayTableStruct row;
    row.tableid = "T" + std::to_string(reply) + "@tables.host";
    row.tabletype = "Points Rummy";
    row.tablestake = "500";
    row.starttime = "2026-12-20 10:00:00";
    row.handid = "7";
    row.result = "Won";
    list->tables.push_back(row);
    app_->OnRequestPreviouslyPlayedTablesInfoSuccess(list.release());
    driver_->tick();
  }
  int popups = 0;
  for (engine::Node* node : sceneLayer()->getChildren()) {
    popups += dynamic_cast<PreviouslyPlayedTablesInfoLayer*>(node) != nullptr;
  }
  EXPECT_EQ(popups, 1) << "a second reply replaces the first popup";
  screenshot("lobby", "played_hands_from_reply");
}

TEST_F(StartUpWiringTest, ATournamentNoticeShowsItsBannerOnTheLobby) {
  runLobby();
  auto notice = std::make_unique<Zuver_Ediriz::MTTNotificationStruct>();
  notice->type = "mtt_notification";
  notice->msg = "Your Sunday Knock-out starts in 5 minutes";
  notice->header = "Sunday Knock-out";
  notice->action_url = "https://example.test/mtt";
  notice->timeout = 5;
  app_->showMTTNotification(notice.release(), true);
  auto* banner = dynamic_cast<MTTNotificationInfoBanner*>(sceneLayer()->getChildByTag(1407));
  ASSERT_NE(banner, nullptr);
  driver_->advance(0.5);
  screenshot("lobby", "tournament_notice_banner");
}

TEST_F(StartUpWiringTest, TheWinnerPushOpensTheWinnerDialog) {
  runLobby();
  ASSERT_EQ(childOf<PopUpDialog>(), nullptr);
  auto winner = std::make_unique<Zuver_Ediriz::WinnerPopupStruct>();
  winner->url = "https://example.test/winner.html";
  app_->onTourneyWinnerPopUpReceived(winner.release());
  EXPECT_NE(childOf<PopUpDialog>(), nullptr);
}

TEST_F(StartUpWiringTest, ATournamentWinsMoneyPushShowsTheWinBoardASecondLater) {
  for (const char* actionKey : {"", "AK_PLAY"}) {
    runLobby();
    auto push = std::make_unique<Zuver_Ediriz::RummyPlayerUpdateMoneyStruct>();
    push->message = "You Won 5000 chips";
    push->tournamentrank = "1";
    push->action_key = actionKey;
    app_->OnPlayerUpdateMoneyReceived(push.release());
    driver_->advance(0.5);
    EXPECT_EQ(childOf<TournamentWinLoseLayer>(), nullptr) << "shown before its second";
    driver_->advance(0.7);
    if (*actionKey) {
      auto* chips = childOf<ChipsWinLosePopUp>();
      ASSERT_NE(chips, nullptr) << "the chips form";
      EXPECT_TRUE(chips->isWin());
      EXPECT_EQ(childOf<TournamentWinLoseLayer>(), nullptr);
      continue;
    }
    auto* board = childOf<TournamentWinLoseLayer>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getTextLabel(), nullptr) << "an empty board";
    const std::string shown = board->getTextLabel()->getString();
    EXPECT_EQ(shown.rfind("You are the winner. \n\nYou Won ", 0), 0u) << shown;
    screenshot("lobby", "tournament_win_board");
  }
}

TEST_F(StartUpWiringTest, TheDownloadedAvatarFindsTheLobbysPicture) {
  const auto& avatar = app_->getPictureHooks().lobbyAvatarSprite;
  ASSERT_TRUE(avatar);
  runPlainScene();
  EXPECT_EQ(avatar(), nullptr);
  runLobby();
  auto* lobby = dynamic_cast<MainScene*>(sceneLayer());
  ASSERT_NE(lobby, nullptr);
  ASSERT_NE(lobby->getplayerAvtarSprite(), nullptr);
  EXPECT_EQ(avatar(), lobby->getplayerAvtarSprite());
}

TEST_F(StartUpWiringTest, ThePhonesInvitationAnswerReachesTheApplicationOnTheMainThread) {
  velmo::AppHooks::call(&velmo::AppHooks::replyInvitation, std::string("T9@tables.host"), true);
  EXPECT_TRUE(answers.empty()) << "answered on the host's thread";
  driver_->tick();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, "T9@tables.host");
  EXPECT_TRUE(answers[0].second);
}

// The guided-tutorial flag that a tutorial link leaves set is cleared by the
// next login: the points chooser opened after it is the plain one.
TEST_F(StartUpWiringTest, ALoginClearsTheTutorialFlagThatThePointsChooserReads) {
  runLobby();
  app_->setInteractiveTutorialStarted(true);
  app_->showPointsTable("", false);
  EXPECT_EQ(app_->getLayerState(), 26) << "the chooser in guided-tutorial mode";
  app_->removePointsTable();
  app_->OnLoggedIn();
  driver_->tick();
  EXPECT_FALSE(app_->isInteractiveTutorialStarted());
  app_->showPointsTable("", false);
  EXPECT_EQ(app_->getLayerState(), 2) << "the plain chooser";
}

}  // namespace
