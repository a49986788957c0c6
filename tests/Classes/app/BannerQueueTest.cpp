// The notification banners: texts queued on NotificationHelper are shown one
// banner at a time in call order (tag and z-order 3000 on the scene layer,
// the table flag on the table scene): at once when no banner shows, else by
// the 3.0 s tick once it has gone. Nothing is drawn in the background though
// the text still leaves the queue, and the tick stops itself once it finds
// the queue empty.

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

TEST_F(BannerQueueTest, TheFirstShowsAtOnceTheNextWaitsForTheScreenToBeFree) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  app_->showTopAnimatedNotificationWithMessage("Ravi left");
  // One banner on screen; the second text waits in the queue.
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"Asha joined"});
  EXPECT_EQ(screens_.banners, Log{"Asha joined"});
  NotificationHelper* queue = NotificationHelper::getInstance();
  EXPECT_EQ(queue->getMessageList(), std::vector<std::string>{"Ravi left"});
  EXPECT_TRUE(queue->isTickRunning());
  // The stand-in banner never leaves by itself: the tick finds the screen taken.
  driver_->advance(3.0);
  EXPECT_EQ(screens_.banners, Log{"Asha joined"});
  app_->removeNotificationMessage();
  driver_->advance(3.0);
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"Ravi left"});
  EXPECT_EQ(screens_.banners, (Log{"Asha joined", "Ravi left"}));
  EXPECT_TRUE(queue->getMessageList().empty());
  driver_->advance(3.0);
  EXPECT_FALSE(queue->isTickRunning());
  app_->removeNotificationMessage();
  EXPECT_TRUE(bannersOn(lobby).empty());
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
  // A name that is not UTF-8 is shown as it came, once the screen is free.
  app_->showTopAnimatedNotificationWithMessage("\xff joined");
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"back"});
  app_->removeNotificationMessage();
  driver_->advance(3.0);
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"\xff joined"});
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
  app_->removeNotificationMessage();  // the stand-in banner never leaves by itself
  driver_->advance(3.0);
  EXPECT_EQ(bannersOn(lobby), std::vector<std::string>{"c"});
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
