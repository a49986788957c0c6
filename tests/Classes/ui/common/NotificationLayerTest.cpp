// The notice banner: its box around the text, its slide in, hold and slide
// out on the virtual clock, and its removal of itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/NotificationHelper.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

class NotificationLayerTest : public ScreenHarness {
 protected:
  // Adds the banner as the application does: tag and z-order 3000 on the scene layer.
  NotificationLayer* showBanner(const std::string& text) {
    auto* banner = dynamic_cast<NotificationLayer*>(app_->getScreens()->createNotificationLayer(text, false));
    if (banner) sceneLayer()->addChild(banner, 3000, 3000);
    return banner;
  }
  NotificationLayer* banner() const { return dynamic_cast<NotificationLayer*>(child(3000)); }
  // The texts of the banners on the scene layer, in child order.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (engine::Node* node : sceneLayer()->getChildren()) {
      if (auto* shown = dynamic_cast<NotificationLayer*>(node)) texts.push_back(shown->getMessage());
    }
    return texts;
  }
  void TearDown() override {
    NotificationHelper::getInstance()->unscheduleShowingNotifications();
    ScreenHarness::TearDown();
  }
};

TEST_F(NotificationLayerTest, SlidesInHoldsASecondSlidesOutAndGoes) {
  runLobby();
  NotificationLayer* shown = showBanner("Rahul joined the table");
  ASSERT_NE(shown, nullptr);
  const engine::Vec2 hidden = shown->getHiddenPosition();
  const engine::Vec2 onScreen = shown->getShownPosition();
  EXPECT_FLOAT_EQ(shown->getContentSize().height, 96);  // 0.15 of 640
  EXPECT_FLOAT_EQ(onScreen.y, 640 - 96);
  EXPECT_FLOAT_EQ(hidden.y, 640 + 96);
  EXPECT_EQ(shown->getPosition(), hidden);
  engine::Node* box = shown->getChildByTag(NotificationLayer::kBoxTag);
  ASSERT_NE(box, nullptr);
  auto* label = dynamic_cast<engine::Label*>(box->getChildByTag(NotificationLayer::kLabelTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Rahul joined the table");
  EXPECT_FLOAT_EQ(box->getContentSize().width, 1.2f * label->getContentSize().width);
  EXPECT_FLOAT_EQ(box->getContentSize().height, 1.8f * label->getContentSize().height);

  driver_->advance(0.4);
  EXPECT_LT(shown->getPositionY(), hidden.y);
  EXPECT_GT(shown->getPositionY(), onScreen.y);
  driver_->advance(0.4);  // 0.8 s: arrived, holding
  EXPECT_FLOAT_EQ(shown->getPositionY(), onScreen.y);
  screenshot("common", "notification_banner");
  driver_->advance(0.9);  // 1.7 s: still holding
  EXPECT_FLOAT_EQ(shown->getPositionY(), onScreen.y);
  driver_->advance(0.3);  // 2.0 s: sliding out
  EXPECT_GT(shown->getPositionY(), onScreen.y);
  ASSERT_EQ(banner(), shown);
  driver_->advance(0.55);  // 2.55 s: gone
  EXPECT_EQ(banner(), nullptr);
}

TEST_F(NotificationLayerTest, ALongTextWrapsInABoxAsWideAsTheScreen) {
  runLobby();
  std::string text;
  for (int i = 0; i < 12; ++i) text += "Your friend invited you to a private table. ";
  NotificationLayer* shown = showBanner(text);
  ASSERT_NE(shown, nullptr);
  engine::Node* box = shown->getChildByTag(NotificationLayer::kBoxTag);
  ASSERT_NE(box, nullptr);
  auto* label = dynamic_cast<engine::Label*>(box->getChildByTag(NotificationLayer::kLabelTag));
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(box->getContentSize().width, 960);
  EXPECT_LE(label->getContentSize().width, 0.9f * 960);
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(box->getContentSize().height, 1.5f * label->getContentSize().height);
}

TEST_F(NotificationLayerTest, AnEmptyTextShowsNothing) {
  runLobby();
  EXPECT_EQ(showBanner(""), nullptr);
  EXPECT_EQ(banner(), nullptr);
  // Through the application neither: nothing queued, nothing holding up the next notice.
  app_->showTopAnimatedNotificationWithMessage("");
  EXPECT_EQ(banner(), nullptr);
  EXPECT_TRUE(NotificationHelper::getInstance()->getMessageList().empty());
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(banner()->getMessage(), "Asha joined");
}

TEST_F(NotificationLayerTest, RemovedEarlyItStopsWithoutTouchingAnything) {
  runLobby();
  showBanner("Rahul left the table");
  driver_->advance(0.5);
  sceneLayer()->removeChildByTag(3000);
  driver_->advance(3);
  EXPECT_EQ(banner(), nullptr);
}

struct ReplaceCase {
  const char* name;
  const char* text;
  const char* from;
  const char* to;
  bool replaced;
  const char* result;
};

class BannerReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(BannerReplaceTest, ReplacesTheFirstOccurrenceOnly) {
  const ReplaceCase& c = GetParam();
  std::string text = c.text;
  EXPECT_EQ(NotificationLayer::replace(text, c.from, c.to), c.replaced);
  EXPECT_EQ(text, c.result);
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerReplaceTest,
                         ::testing::Values(ReplaceCase{"first_only", "a-b-c", "-", "+", true, "a+b-c"},
                                           ReplaceCase{"absent", "abc", "x", "y", false, "abc"},
                                           ReplaceCase{"empty_from_goes_in_front", "abc", "", ">", true, ">abc"},
                                           ReplaceCase{"to_empty", "Hello NAME!", "NAME", "", true, "Hello !"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

namespace {

using Texts = std::vector<std::string>;

// One banner at a time: a notice that arrives while one shows waits for the
// queue's tick after the shown banner has gone (0.75 + 1.0 + 0.75 s).
TEST_F(NotificationLayerTest, NoticesShowOneAtATimeInTheirOrder) {
  runLobby();
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  app_->showTopAnimatedNotificationWithMessage("Ravi left");
  app_->showTopAnimatedNotificationWithMessage("Meena dropped");
  EXPECT_EQ(shownTexts(), Texts{"Asha joined"});
  EXPECT_EQ(NotificationHelper::getInstance()->getMessageList(), (Texts{"Ravi left", "Meena dropped"}));
  driver_->advance(2.0);
  EXPECT_EQ(shownTexts(), Texts{"Asha joined"});
  screenshot("common", "notification_queue_first");
  driver_->advance(1.05);  // the first tick (3.0 s): the first banner has gone, the second shows
  EXPECT_EQ(shownTexts(), Texts{"Ravi left"});
  driver_->advance(3.0);
  EXPECT_EQ(shownTexts(), Texts{"Meena dropped"});
  EXPECT_TRUE(NotificationHelper::getInstance()->getMessageList().empty());
  EXPECT_TRUE(NotificationHelper::getInstance()->isTickRunning());
  driver_->advance(3.0);  // a tick that finds the queue empty stops the timer
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_FALSE(NotificationHelper::getInstance()->isTickRunning());
  // With the screen free again a notice shows at once.
  app_->showTopAnimatedNotificationWithMessage("Kiran joined");
  EXPECT_EQ(shownTexts(), Texts{"Kiran joined"});
}

// The table-shuffle notice holds for its show time and holds up the next
// notice that long; the one after holds 1.0 s again.
TEST_F(NotificationLayerTest, TheTableShuffleNoticeHoldsItsTimeAndTheNextWaits) {
  runLobby();
  app_->setTableShuffleNotification(true);
  app_->setTableShuffleNotificationShowTime(4.0f);
  app_->showTopAnimatedNotificationWithMessage("Shuffling tables");
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  EXPECT_FALSE(app_->isTableShuffleNotification());
  EXPECT_FLOAT_EQ(app_->getTableShuffleNotificationShowTime(), 0);
  NotificationLayer* shuffle = banner();
  ASSERT_NE(shuffle, nullptr);
  driver_->advance(4.5);  // slid in (0.75 s), still holding at 4.5 s
  EXPECT_FLOAT_EQ(shuffle->getPositionY(), shuffle->getShownPosition().y);
  screenshot("common", "notification_table_shuffle");
  EXPECT_EQ(shownTexts(), Texts{"Shuffling tables"});  // the 3.0 s tick found it still showing
  driver_->advance(1.6);  // 6.1 s: gone at 5.5 s, and the 6.0 s tick showed the next one
  EXPECT_EQ(shownTexts(), Texts{"Asha joined"});
  NotificationLayer* next = banner();
  driver_->advance(0.8);  // 0.9 s after it came: arrived, holding
  EXPECT_FLOAT_EQ(next->getPositionY(), next->getShownPosition().y);
  driver_->advance(1.0);  // 1.9 s after it came: its 1.0 s hold is over
  ASSERT_EQ(banner(), next);
  EXPECT_GT(next->getPositionY(), next->getShownPosition().y);
}

// In the background the text leaves the queue without a banner, also while
// one waits; back in the foreground notices show again.
TEST_F(NotificationLayerTest, InTheBackgroundTextsLeaveTheQueueWithoutABanner) {
  runLobby();
  app_->showTopAnimatedNotificationWithMessage("Asha joined");
  app_->showTopAnimatedNotificationWithMessage("while away");
  app_->setApplicationRunningInBackground(true);
  app_->showTopAnimatedNotificationWithMessage("also away");
  driver_->advance(3.0);  // the tick in the background: one text gone, nothing drawn
  EXPECT_EQ(NotificationHelper::getInstance()->getMessageList(), Texts{"also away"});
  EXPECT_TRUE(shownTexts().empty());
  driver_->advance(3.0);
  EXPECT_TRUE(NotificationHelper::getInstance()->getMessageList().empty());
  EXPECT_TRUE(shownTexts().empty());
  app_->setApplicationRunningInBackground(false);
  app_->showTopAnimatedNotificationWithMessage("back");
  EXPECT_EQ(shownTexts(), Texts{"back"});
}

}  // namespace
