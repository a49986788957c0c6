// The lobby: its scene and kind, the "ShowMainScene" announcement that
// starts the session (a guest login end to end), its static look with the
// player's name and money, the back key's exit question and what it leaves
// when the guided tutorial ends or the connection is lost; the layout
// decisions as tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/LoginDecisions.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/LobbyLayout.h"
#include "Classes/ui/lobby/MainScene.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

// Puts a lobby on screen through the harness, drives it with keys, taps and time, then reads the
// result back from the node tree by tag, from the application object and from the stores. The
// current layer is looked up afresh on each call, so after a second runLobby the helpers see the
// new lobby. The tables at the end check LobbyLayout's arithmetic alone and need no scene.
class MainSceneTest : public ScreenHarness {
 protected:
  // Null whenever the layer on screen is not a MainScene, so a test that changes scenes by another
  // road asserts on it first.
  MainScene* lobby() const { return dynamic_cast<MainScene*>(sceneLayer()); }
  std::string labelText(const std::string& path) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, lobby()));
    return label ? label->getString() : "<none>";
  }
  // Counts "ShowMainScene" and keeps the user data of the last one.
  void listenForShowMainScene() {
    // Must be registered before the lobby is entered, or the first announcement is missed.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        appcore::kShowMainSceneEvent, [this](engine::EventCustom* event) {
          ++shows_;
          shownWith_ = event->getUserData();
        });
  }
  int shows_ = 0;
  // Compared as an address only; it is never dereferenced.
  void* shownWith_ = nullptr;
};

TEST_F(MainSceneTest, TheLobbyIsTheScenesSecondChildAndNamesItsKind) {
  engine::Scene* scene = MainScene::createScene();
  ASSERT_EQ(scene->getChildrenCount(), 2u);
  EXPECT_NE(dynamic_cast<MainScene*>(scene->getChildren()[1]), nullptr);
  run(scene);
  EXPECT_EQ(app_->getSceneLayerKind(), appcore::SceneLayerKind::kLobby);
  EXPECT_EQ(app_->getMainScene(), static_cast<ScreenLayer*>(lobby()));
  EXPECT_EQ(app_->getSignUp_SignIn_view(), nullptr);
}

TEST_F(MainSceneTest, EnteringAnnouncesTheLobbyOnce) {
  listenForShowMainScene();
  runLobby();
  EXPECT_EQ(shows_, 1);
  EXPECT_EQ(shownWith_, static_cast<void*>(lobby()));
  // Time passing on the same lobby must not repeat the announcement.
  driver_->advance(3);
  EXPECT_EQ(shows_, 1);
  // A new lobby announces itself again.
  runLobby();
  // The count runs on from the first lobby, so two means exactly one more announcement.
  EXPECT_EQ(shows_, 2);
}

// The guest login waits for the lobby's announcement, then stores its kind.
TEST_F(MainSceneTest, AGuestLoginCompletesWhenTheLobbyIsEntered) {
  runLogin();
  LoginHooks hooks;
  // The hook only asks the director for the change. The lobby is entered on the later tick, which
  // leaves a gap in which the test can see that nothing is stored yet.
  hooks.startMainScene = [this] { engine::Director::getInstance()->replaceScene(app_->getScreens()->createLobbyScene()); };
  app_->setLoginHooks(hooks);
  app_->doGuestLogin();
  // Checked before the tick: the login has been requested but the lobby has not announced itself,
  // so the guest kind must not be there.
  EXPECT_NE(engine::UserDefault::getInstance()->getStringForKey(appcore::kLoginKindKey), appcore::kLoginKindGuest);
  driver_->tick();
  ASSERT_NE(lobby(), nullptr);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(appcore::kLoginKindKey), appcore::kLoginKindGuest);
  // The login's listener removed itself: a second lobby stores nothing new.
  engine::UserDefault::getInstance()->setStringForKey(appcore::kLoginKindKey, "");
  runLobby();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(appcore::kLoginKindKey), "");
}

TEST_F(MainSceneTest, EachLobbyResetsTheStoredDisplayFieldsAndTheOneTimePassword) {
  // Every field starts with a value unlike its reset state, so a lobby that skipped one would be
  // noticed.
  engine::UserDefault::getInstance()->setStringForKey("DISPLAY_POPUP_NAME", "Ravi");
  engine::UserDefault::getInstance()->setStringForKey("DISPLAY_POPUP_CODE", "R42");
  engine::UserDefault::getInstance()->setBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", true);
  engine::SecureStore::getInstance()->setStringForKey("OTP", "123456");
  runLobby();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("DISPLAY_POPUP_NAME"), "");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("DISPLAY_POPUP_CODE"), "");
  // The default passed is true, so false can only come from a stored false; a key that was merely
  // removed would fail here.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", true));
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("OTP"), "");
  // The password belongs to SecureStore alone; resetting it must not leave a key in the plain
  // store.
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("OTP"));
}

TEST_F(MainSceneTest, TheHeaderShowsThePlayersNameAndMoney) {
  app_->setMyName("Ravi Kumar");
  app_->setMyMoney("1250.50");
  runLobby();
  EXPECT_EQ(labelText("102/20"), "Ravi Kumar");
  // The money display form; the host groups the digits.
  EXPECT_EQ(labelText("23/21"), rummy_test::AppUnderTest::getMoneyInFormat("1250.50"));
  // The rupee sign takes three bytes in UTF-8, so the first three bytes are exactly that one
  // character.
  EXPECT_EQ(labelText("23/21").substr(0, 3), "\u20b9");
  EXPECT_NE(driver_->findByTagPath("102/22/110/109", lobby()), nullptr);
  for (int tag : {MainScene::kMenuButtonTag, MainScene::kGameScrollViewTag, MainScene::kMyAccountButtonTag}) {
    ASSERT_NE(child(tag), nullptr) << tag;
    EXPECT_TRUE(child(tag)->isVisible()) << tag;
  }
  // These are built hidden rather than left out, so they can be shown later by visibility alone,
  // as the requests pair is when an invitation arrives.
  for (int tag : {MainScene::kInviteButtonTag, MainScene::kMessagesButtonTag, MainScene::kMessagesIconTag,
                  MainScene::kRequestsButtonTag, MainScene::kRequestsIconTag}) {
    ASSERT_NE(child(tag), nullptr) << tag;
    EXPECT_FALSE(child(tag)->isVisible()) << tag;
  }
  // Landscape: no scroll arrows; the menu button in the lower right corner.
  EXPECT_EQ(child(MainScene::kScrollDownTag), nullptr);
  EXPECT_GT(child(MainScene::kMenuButtonTag)->getPositionX(), 800);
  EXPECT_LT(child(MainScene::kMenuButtonTag)->getPositionY(), 100);
  EXPECT_FALSE(lobby()->isEnteredInPortrait());
  screenshot("lobby", "lobby");
}

TEST_F(MainSceneTest, ALongNameIsCutToFitAndMissingFactsLeaveEmptyLabels) {
  app_->setMyName("Venkataraghavan Subramaniam Iyer the Third");
  runLobby();
  const std::string shown = labelText("102/20");
  EXPECT_LT(shown.size(), std::string("Venkataraghavan Subramaniam Iyer the Third").size());
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  screenshot("lobby", "lobby_long_name");

  app_->setMyName("");
  app_->setMyMoney("");
  runLobby();
  EXPECT_EQ(labelText("102/20"), "");
  EXPECT_EQ(labelText("23/21"), "\u20b90");
}

TEST_F(MainSceneTest, TheBackKeyAsksBeforeExiting) {
  runLobby();
  // A release without a press seen by this lobby does nothing.
  engine::Director::getInstance()->getEventDispatcher()->dispatchKey(engine::KeyCode::KEY_BACK, false);
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr);

  driver_->pressBack();
  auto* question = dynamic_cast<PopUpDialog*>(child(MainScene::kExitDialogTag));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getMessage(), "Are you sure you want to exit?");
  EXPECT_NE(driver_->findByTagPath("10100/10101/2120", question), nullptr);  // the cross
  screenshot("lobby", "lobby_exit_question");
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", question));  // "No"
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr);
  EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());

  driver_->pressBack();
  // The first question was removed by "No", so the pointer has to be fetched again.
  question = dynamic_cast<PopUpDialog*>(child(MainScene::kExitDialogTag));
  ASSERT_NE(question, nullptr);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question));  // "Yes"
  EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(MainSceneTest, TheBackKeyClosesTheTournamentDialogFirst) {
  runLobby();
  // A bare Layer with the right tag is enough, because the lobby finds the dialog by its tag.
  lobby()->addChild(engine::Layer::create(), 50, MainScene::kTournamentDialogTag);
  driver_->pressBack();
  EXPECT_EQ(child(MainScene::kTournamentDialogTag), nullptr);
  // One press does one thing: closing the dialog uses it up, and only the next press asks.
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr);
  driver_->pressBack();
  EXPECT_NE(child(MainScene::kExitDialogTag), nullptr);
}

// A loading box over the lobby's in-app page takes the back key; the lobby still asks before exiting.
TEST_F(MainSceneTest, TheBackKeyOverTheLobbysWebPageAsksBeforeExiting) {
  runLobby();
  driver_->pressBack();
  ASSERT_NE(child(MainScene::kExitDialogTag), nullptr);
  // The first question is taken away so that the null check below can only speak of the press made
  // under the loading box.
  child(MainScene::kExitDialogTag)->removeFromParent();
  app_->showMessageDialog("Processing...");
  ASSERT_NE(app_->getMessageDialog(), nullptr);
  driver_->pressBack();
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr) << "no page: the loading box keeps the key";

  lobby()->addChild(engine::Layer::create(), 50, 9999999);  // the in-app page
  driver_->pressBack();
  auto* question = dynamic_cast<PopUpDialog*>(child(MainScene::kExitDialogTag));
  ASSERT_NE(question, nullptr) << "the back key over the page asked nothing";
  EXPECT_EQ(question->getMessage(), "Are you sure you want to exit?");
  // Asking the question leaves the loading box in place.
  EXPECT_NE(app_->getMessageDialog(), nullptr);
}

TEST_F(MainSceneTest, LosingTheConnectionRemovesTheTutorialOverlay) {
  runLobby();
  lobby()->addChild(engine::Layer::create(), 60, MainScene::kGuidedOverlayTag);
  // A layer with an unrelated tag shows that only the overlay is removed, not everything added to
  // the lobby.
  lobby()->addChild(engine::Layer::create(), 50, 4242);
  app_->getMainScene()->onConnectionLost();
  EXPECT_EQ(child(MainScene::kGuidedOverlayTag), nullptr);
  EXPECT_NE(child(4242), nullptr);
  EXPECT_NE(child(MainScene::kGameScrollViewTag), nullptr);
}

TEST_F(MainSceneTest, LeavingTheSceneTakesThePromotionalGamesViewAndTheListeners) {
  runLobby();
  lobby()->addChild(engine::Layer::create(), 50, MainScene::kPromotionalGamesTag);
  // Holding a reference keeps the lobby alive after the scene changes. Its children can then still
  // be inspected, and what has gone was removed by leaving the scene, not by the lobby's
  // destruction.
  engine::RefPtr<MainScene> held(lobby());
  // Taken while the lobby is still running; the later count only has to be lower, whatever else is
  // listening.
  const std::size_t withLobby = engine::Director::getInstance()->getEventDispatcher()->getListenerCount();
  runPlainScene();
  EXPECT_EQ(held->getChildByTag(MainScene::kPromotionalGamesTag), nullptr);
  EXPECT_LT(engine::Director::getInstance()->getEventDispatcher()->getListenerCount(), withLobby);
}

struct ArrowCase {
  // Becomes part of the test's name, where googletest accepts only letters, digits and
  // underscores, hence "99_9" for 99.9.
  const char* name;
  float percent;
  bool down;
  bool scrolls;
  // Read only when scrolls is true; the rows that do not scroll carry 0 as filler.
  float target;
};

class ScrollArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ScrollArrowTest, ArrowsMoveHalfAViewAtATime) {
  const ArrowCase& c = GetParam();
  // An empty optional means the arrow has nowhere to go, which differs from a target of 0, the
  // top.
  const std::optional<float> target =
      c.down ? LobbyLayout::scrollDownTarget(c.percent) : LobbyLayout::scrollUpTarget(c.percent);
  // Has to be an ASSERT: the dereference below needs a value whenever scrolls is true.
  ASSERT_EQ(target.has_value(), c.scrolls);
  if (c.scrolls) {
    EXPECT_FLOAT_EQ(*target, c.target);
  }
}

// The percent loses its fraction before the step of 50, and the result stays within 0 to 100. Up
// from 75.5 counts as 75 and gives 25, not 25.5; up from 0.5 counts as 0 and does not move. Down
// from 99.9 counts as 99, so it still scrolls, to 100, while 100 itself does not. Down from 60
// would reach 110 and is capped at 100.
INSTANTIATE_TEST_SUITE_P(Lobby, ScrollArrowTest,
                         ::testing::Values(ArrowCase{"down_at_0", 0, true, true, 50},
                                           ArrowCase{"down_at_60_caps", 60, true, true, 100},
                                           ArrowCase{"down_at_99", 99, true, true, 100},
                                           ArrowCase{"down_at_99_9_truncates", 99.9f, true, true, 100},
                                           ArrowCase{"down_at_100", 100, true, false, 0},
                                           ArrowCase{"up_at_1", 1, false, true, 0},
                                           ArrowCase{"up_at_0_5", 0.5f, false, false, 0},
                                           ArrowCase{"up_at_75_5", 75.5f, false, true, 25},
                                           ArrowCase{"up_at_100", 100, false, true, 50}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LobbyLayoutTest, NameWidthAndProfilePlace) {
  EXPECT_FLOAT_EQ(LobbyLayout::nameWidth(false, 0), 150);
  // With the flag false the second argument makes no difference: 0 and 400 both give 150.
  EXPECT_FLOAT_EQ(LobbyLayout::nameWidth(false, 400), 150);
  EXPECT_FLOAT_EQ(LobbyLayout::nameWidth(true, 300), 190);
  // The step lies just above 300: 300 itself still gives 190, and 301 gives 210.
  EXPECT_FLOAT_EQ(LobbyLayout::nameWidth(true, 301), 210);
  EXPECT_FLOAT_EQ(LobbyLayout::profileButtonX(0), 20);
  EXPECT_FLOAT_EQ(LobbyLayout::profileButtonX(44), 40);
}

}  // namespace
