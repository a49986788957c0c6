// The tournament banner of the lobby: its size by orientation, the page
// signed only on the game's own hosts, and, on the virtual clock, the strip
// showing the server's message for its display time, the check-it button
// opening the page, and a tap elsewhere dismissing it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/lobby/MTTNotificationInfoBanner.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/MTTNotificationStruct.h"

namespace {

TEST(MTTBannerRulesTest, SizeByOrientation) {
  const engine::Size visible(960, 640);
  struct Case {
    bool portrait, notched;
    float inset, width, height;
  };
  // Landscape takes 0.6 of the visible width (0.6 * 960 = 576) and portrait all of it. The third
  // row passes an inset of 30 without a notch and still expects 160, so the inset alone must not
  // change the height; in landscape a notch leaves it at 80.
  for (const Case& c : {Case{false, false, 0, 576, 80}, Case{false, true, 30, 576, 80}, Case{true, false, 30, 960, 160},
                        Case{true, true, 30, 960, 170}}) {
    const engine::Size size = mttBannerSize(visible, c.portrait, c.notched, c.inset);
    EXPECT_FLOAT_EQ(size.width, c.width);
    EXPECT_FLOAT_EQ(size.height, c.height);
  }
}

// The decision rests on the host part of the address: a subdomain counts, but the game's domain as
// the front of a longer host, or inside the query, does not. An empty address is unsigned.
TEST(MTTBannerRulesTest, OnlyOwnHostsAreSigned) {
  EXPECT_TRUE(mttBannerPageSigned("https://www.velmorummy.com/mtt?id=4"));
  EXPECT_TRUE(mttBannerPageSigned("https://cdn.velmo.com/mtt"));
  EXPECT_FALSE(mttBannerPageSigned("https://velmorummy.com.example.org/mtt"));
  EXPECT_FALSE(mttBannerPageSigned("https://example.org/?r=velmorummy.com"));
  EXPECT_FALSE(mttBannerPageSigned(""));
}

class MTTBannerTest : public ScreenHarness {
 protected:
  struct Page {
    std::string address, title;
    int kind;
    bool signedPage;
  };
  void SetUp() override {
    ScreenHarness::SetUp();
    // Only openPage is set, so a tap on the banner ends in a recorded Page instead of a real one.
    // The lambda captures this fixture and drops the fourth argument.
    appcore::LobbySeams seams;
    seams.openPage = [this](const std::string& address, const std::string& title, int kind, const std::string&,
                            bool signedPage) { pages.push_back({address, title, kind, signedPage}); };
    app_->setLobbySeams(std::move(seams));
    runPlainScene();
  }
  // Puts a banner into the running scene, then hands it the record. Tests look up tag 1407 again
  // to see whether it has gone, since the returned pointer may not outlive its removal.
  MTTNotificationInfoBanner* show(bool checkIt, const std::string& address, double seconds) {
    auto* banner = MTTNotificationInfoBanner::createNotificationInfoBanner(checkIt);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // With a visible size of 960 x 640 and a height of 80 this gives (480, 560).
    banner->setPosition(visible.width / 2, visible.height - banner->getContentSize().height);
    sceneLayer()->addChild(banner, 10, 1407);
    driver_->tick();
    Zuver_Ediriz::MTTNotificationStruct record;
    record.msg = "Your tournament starts in 5 minutes";
    record.action_url = address;
    record.header = "Sunday Special";
    record.timeout = seconds;
    banner->setMttNotificationInfo(record);
    return banner;
  }
  std::vector<Page> pages;
};

TEST_F(MTTBannerTest, ShowsTheMessageForItsTimeThenGoes) {
  MTTNotificationInfoBanner* banner = show(true, "https://www.velmorummy.com/mtt?id=4", 3);
  EXPECT_FLOAT_EQ(banner->getContentSize().width, 0.6f * 960);
  EXPECT_FLOAT_EQ(banner->getContentSize().height, 80);
  auto* message = dynamic_cast<engine::Label*>(driver_->findByTagPath("1990/1991", banner));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getString(), "Your tournament starts in 5 minutes");
  driver_->advance(1);
  screenshot("lobby", "mtt_banner");
  // 1 + 2.3 = 3.3 s on the virtual clock, just past the timeout of 3.
  driver_->advance(2.3);
  EXPECT_EQ(child(1407), nullptr);
}

TEST_F(MTTBannerTest, CheckItOpensThePageSignedOnlyOnOwnHosts) {
  for (const std::string& address : {std::string("https://www.velmorummy.com/mtt?id=4"),
                                     std::string("https://partner.example.org/mtt")}) {
    pages.clear();
    // The 30 s timeout keeps the display time from removing the banner, so its absence below is
    // due to the tap. It must be gone before the next round reuses the tag.
    MTTNotificationInfoBanner* banner = show(true, address, 30);
    engine::Node* item = driver_->findByTagPath("1990/1993/1992", banner);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(driver_->tap(item));
    driver_->tick();
    ASSERT_EQ(pages.size(), 1u) << address;
    EXPECT_EQ(pages[0].address, address);
    EXPECT_EQ(pages[0].title, "Sunday Special");
    EXPECT_EQ(pages[0].kind, MTTNotificationInfoBanner::kPageKind);
    // A plain search is enough for these two addresses; look-alike hosts are covered by the rules
    // test above.
    EXPECT_EQ(pages[0].signedPage, address.find("velmorummy.com") != std::string::npos) << address;
    EXPECT_EQ(child(1407), nullptr);
  }
}

TEST_F(MTTBannerTest, WithoutCheckItATapOnlyDismisses) {
  MTTNotificationInfoBanner* banner = show(false, "https://www.velmorummy.com/mtt", 30);
  engine::Node* item = driver_->findByTagPath("1990/1993/1992", banner);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isVisible());
  // The hidden button's position is relative to its parent, so the parent converts it. Tapping
  // that very point shows that an invisible button opens nothing while the banner still closes.
  const engine::Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
  driver_->tap(at);
  driver_->tick();
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(child(1407), nullptr);
}

}  // namespace
