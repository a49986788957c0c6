// The notification banners: texts queued on NotificationHelper are shown at
// once, one banner per call in call order (tag and z-order 3000 on the scene
// layer, the table flag on the table scene), nothing is drawn in the
// background though the text still leaves the queue, and the 3.0 s tick stops
// itself once it finds the queue empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Classes/app/SessionTestSupport.h"
#include "host/HostClasses.h"
#include "velmo/GameHelper.h"

namespace session_test {
namespace {

class BannerQueueTest : public SessionFixture {
 protected:
  // The names (texts) of the scene layer's children tagged 3000, in child order.
  std::vector<std::string> bannersOn(engine::Node* layer) const {
    std::vector<std::string> texts;
    for (engine::Node* child : layer->getChildren()) {
      if (child->getTag() == 3000) {
        EXPECT_EQ(child->getLocalZOrder(), 3000);
        texts.push_back(child->getName());
      }
    }
    return texts;
  }
};

TEST_F(BannerQueueTest, EachCallShowsItsBannerAtOnceInCallOrder) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  app_->showTopAnimatedNotificationWithMessage("Ravi left");
  // Both in the same frame: the second above the first, the queue already empty.
  EXPECT_EQ(bannersOn(lobby), (std::vector<std::string>{"Asha joined", "Ravi left"}));
  EXPECT_EQ(screens_.banners, (Log{"Asha joined", "Ravi left"}));
  NotificationHelper* queue = NotificationHelper::getInstance();
  EXPECT_TRUE(queue->getMessageList().empty());
  EXPECT_TRUE(queue->isTickRunning());
  driver_->advance(3.0);
  EXPECT_FALSE(queue->isTickRunning());
  EXPECT_EQ(screens_.banners.size(), 2u);
  app_->removeNotificationMessage();
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"Ravi left"});
}

TEST_F(BannerQueueTest, OnlyTheTableSceneGetsTheTableFlag) {
  for (auto kind : {appcore::SceneLayerKind::kLobby, appcore::SceneLayerKind::kLogin,
                    appcore::SceneLayerKind::kTableScene}) {
    showScreen(kind);
    app_->showMessageNotification("notice");
  }
  EXPECT_EQ(screens_.banners, (Log{"notice", "notice", "notice (table)"}));
}

TEST_F(BannerQueueTest, InTheBackgroundTheTextLeavesTheQueueButNoBannerIsMade) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  app_->setApplicationRunningInBackground(true);
  app_->showTopAnimatedNotificationWithMessage("while away");
  EXPECT_TRUE(NotificationHelper::getInstance()->getMessageList().empty());
  EXPECT_TRUE(bannersOn(lobby).empty());
  app_->setApplicationRunningInBackground(false);
  app_->showTopAnimatedNotificationWithMessage("back");
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"back"});
  // A name that is not UTF-8 is shown as it came.
  app_->showTopAnimatedNotificationWithMessage("\xff joined");
  EXPECT_EQ(bannersOn(lobby), (std::vector<std::string>{"back", "\xff joined"}));
}

TEST_F(BannerQueueTest, WithoutABannerOrASceneNothingHappens) {
  app_->showMessageNotification("no scene");
  EXPECT_TRUE(screens_.banners.empty());
  app_->removeNotificationMessage();
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  const std::size_t children = lobby->getChildrenCount();
  app_->removeNotificationMessage();
  EXPECT_EQ(lobby->getChildrenCount(), children);
}

TEST_F(BannerQueueTest, TheQueueKeepsItsOrderAndStopsClearingIt) {
  NotificationHelper* queue = NotificationHelper::getInstance();
  for (const char* text : {"a", "b", "c"}) queue->pushMessage(text);
  queue->eraseMessageAt(5);
  queue->eraseMessageAt(-1);
  queue->eraseMessageAt(1);
  EXPECT_EQ(queue->getMessageList(), (std::vector<std::string>{"a", "c"}));
  queue->scheduleNewSelector();
  queue->scheduleNewSelector();
  EXPECT_TRUE(queue->isTickRunning());
  // The tick shows the oldest text each time, then stops once it finds none.
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  driver_->advance(3.0);
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"a"});
  driver_->advance(3.0);
  EXPECT_EQ(bannersOn(lobby), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(queue->isTickRunning());
  driver_->advance(3.0);
  EXPECT_FALSE(queue->isTickRunning());
  queue->pushMessage("left");
  queue->unscheduleShowingNotifications();
  EXPECT_TRUE(queue->getMessageList().empty());
}

TEST_F(BannerQueueTest, TheNotificationBarNoticesGoToTheHostInTheirOrder) {
  app_->ShowActionBarNotification("You have a message", true, "Asha", "avatar.png");
  app_->ShowActionBarRequestNotification("a", "b", "c", "d", "e");
  const auto bar = desktop_->calls(host::classes::kActivity, "generateNotification");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].args, (host::Args{std::string("You have a message"), std::string("Asha"),
                                     std::string("avatar.png"), true}));
  EXPECT_EQ(desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size(), 1u);
}

}  // namespace
}  // namespace session_test
