// The screens' makers as the application reaches them: installed and taken
// back, each maker's class, and who holds what each one returns.

#include <gtest/gtest.h>

#include "Classes/ui/Screens.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/ProminentDisclosure.h"
#include "engine/core/RefPtr.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

class ScreensTest : public ScreenHarness {};

TEST_F(ScreensTest, InstallHandsTheOneScreensToTheApplication) {
  AppScreens* installed = app_->getScreens();
  ASSERT_NE(installed, nullptr);
  // A second install on the same application hands back the object it already holds, so start-up
  // may run again without making another.
  EXPECT_EQ(Screens::install(app_->get()), installed);
  Screens::uninstall(app_->get());
  EXPECT_EQ(app_->getScreens(), nullptr);
  // Without the screens the application's dialogs do nothing.
  run(MainScene::createScene());
  app_->showMessageDialog("Connecting...");
  // The same call is made before and after the reinstall. Tag 3001 stays empty the first time and
  // is filled the second, so the difference comes from the screens alone.
  EXPECT_EQ(child(3001), nullptr);
  Screens::install(app_->get());
  app_->showMessageDialog("Connecting...");
  EXPECT_NE(child(3001), nullptr);
}

TEST_F(ScreensTest, EachMakerGivesItsScreen) {
  AppScreens* screens = app_->getScreens();
  engine::Scene* lobby = screens->createLobbyScene();
  ASSERT_NE(lobby, nullptr);
  // The maker returns the scene, and the screen's own class is on its second child. The index
  // depends on the order in which the scene gets its children.
  EXPECT_NE(dynamic_cast<MainScene*>(lobby->getChildren()[1]), nullptr);
  engine::Scene* login = screens->createLoginScene();
  ASSERT_NE(login, nullptr);
  EXPECT_NE(dynamic_cast<LoginScene*>(login->getChildren()[1]), nullptr);
  EXPECT_NE(dynamic_cast<NotificationLayer*>(screens->createNotificationLayer("hello", true)), nullptr);
  EXPECT_NE(dynamic_cast<ProminentDisclosure*>(screens->createProminentDisclosure()), nullptr);
  EXPECT_NE(dynamic_cast<ForcePopupLayer*>(screens->createForcePopupLayer()), nullptr);
  driver_->tick();  // the unused ones go with the autorelease pool
}

TEST_F(ScreensTest, TheLoadingDialogIsTheTreesTheMessagePopupAlsoTheCallers) {
  runLobby();
  engine::Node* loading = app_->getScreens()->createLoadingDialog("Connecting...", false);
  ASSERT_NE(dynamic_cast<LoadingDialog*>(loading), nullptr);
  EXPECT_EQ(loading->getParent(), sceneLayer());
  EXPECT_EQ(loading->getTag(), LoadingDialog::kBuildingTag);
  // The tick drains the autorelease pool first. Otherwise the count below could still include the
  // reference from creation.
  driver_->tick();
  EXPECT_EQ(loading->getReferenceCount(), 1u);  // the tree's only

  engine::Node* popup = app_->getScreens()->createMessagePopup("Quandrelo", "held");
  ASSERT_NE(dynamic_cast<PopUpDialog*>(popup), nullptr);
  EXPECT_EQ(popup->getParent(), sceneLayer());
  driver_->tick();
  EXPECT_EQ(popup->getReferenceCount(), 2u);  // the tree's and the caller's
  // Removal gives up the tree's reference, 2 down to 1. The popup can still be read afterwards
  // because the caller's reference keeps it alive.
  dynamic_cast<PopUpDialog*>(popup)->removeDialog();
  EXPECT_EQ(popup->getReferenceCount(), 1u);
  // The caller has to give back its own reference, the last one; without this the popup would
  // leak.
  popup->release();
}

}  // namespace
