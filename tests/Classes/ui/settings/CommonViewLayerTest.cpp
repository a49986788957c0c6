// The login screens' common background: the components it puts on its
// parent with their tags, the advertisement pages from the stored picture
// files turning every 4 s with the repeat of the first, the wrapping fling
// of its page view, its buttons, and the login screen that carries it.
#include "Classes/ui/common/CommonViewLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Classes/ui/common/CustomsPageView.h"
#include "SettingsFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"

namespace {

TEST(CommonViewPicturesTest, NumberedFilesUntilTheFirstMissingOneAndTheFirstRepeated) {
  const struct { std::set<std::string> files; std::vector<std::string> pictures; } cases[] = {
      {{}, {}},
      {{"/ads/ads_image_1.png"}, {"/ads/ads_image_1.png", "/ads/ads_image_1.png"}},
      {{"/ads/ads_image_1.png", "/ads/ads_image_2.png", "/ads/ads_image_4.png"},
       {"/ads/ads_image_1.png", "/ads/ads_image_2.png", "/ads/ads_image_1.png"}},
      {{"/ads/ads_image_2.png"}, {}},
  };
  for (const auto& c : cases) {
    const auto exists = [&c](const std::string& file) { return c.files.count(file) > 0; };
    EXPECT_EQ(common_view::adsPictures("/ads/", exists), c.pictures);
  }
  EXPECT_TRUE(common_view::adsPictures("", [](const std::string&) { return true; }).empty());
  const struct { long current, pages, next; } turns[] = {{0, 4, 1}, {2, 4, 3}, {3, 4, 0}, {0, 1, 0}, {0, 0, 0}};
  for (const auto& t : turns) EXPECT_EQ(common_view::nextAdsPage(t.current, t.pages), t.next);
}

class CommonViewLayerTest : public SettingsFixture {
 protected:
  void TearDown() override {
    CommonViewLayer::setHooks({});
    SettingsFixture::TearDown();
  }
  // A login-like background (tag 62) carrying the layer under tag 3500.
  engine::Node* showOnBackground() {
    runPlainScene();
    engine::Sprite* bg = engine::Sprite::create("bg_portrait1.png");
    bg->setContentSize(engine::Director::getInstance()->getVisibleSize());
    bg->setAnchorPoint(engine::Vec2::ZERO);
    sceneLayer()->addChild(bg, 0, 62);
    bg->addChild(CommonViewLayer::createCommonViewLayer(), bg->getLocalZOrder() - 1, CommonViewLayer::kTag);
    driver_->tick();
    return bg;
  }
  // Writes n advertisement pictures into the writable folder and stores their prefix.
  void storeAdsPictures(int n) {
    const std::string prefix = engine::FileUtils::getInstance()->getWritablePath() + "ads/";
    std::filesystem::create_directories(prefix);
    const std::string art = std::string(RUMMY_RESOURCES_DIR) + "/art/";
    const char* sources[] = {"portrait_a.png", "landscape_a.png", "blue.png"};
    for (int i = 1; i <= n; ++i) {
      std::filesystem::copy_file(art + sources[(i - 1) % 3], prefix + "ads_image_" + std::to_string(i) + ".png");
    }
    engine::UserDefault::getInstance()->setStringForKey(CommonViewLayer::kAdsPathKey, prefix);
  }
  static CustomsPageView* adsOf(engine::Node* bg) {
    return dynamic_cast<CustomsPageView*>(bg->getChildByTag(CommonViewLayer::kAdsTag));
  }
  // One finger from `from` to `to` over `seconds` on the virtual clock.
  void swipe(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, from));
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, touch.get());
    for (int i = 1; i <= 4; ++i) {
      driver_->clock().advance(seconds / 4);
      touch->moveTo(from + (to - from) * (i / 4.f));
      dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, touch.get());
    }
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, touch.get());
  }
};

TEST_F(CommonViewLayerTest, PutsEachComponentOnItsParentAtItsStartingPlace) {
  engine::Node* bg = showOnBackground();
  engine::Node* layer = bg->getChildByTag(CommonViewLayer::kTag);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->getChildren().empty());  // the layer itself stays empty
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  for (int tag : {117, 104, 118, 119, 120, 121, 122, 132}) EXPECT_NE(bg->getChildByTag(tag), nullptr) << tag;
  EXPECT_EQ(bg->getChildByTag(117)->getPosition(), engine::Vec2(visible.width / 2, 0.725f * visible.height));
  EXPECT_FALSE(bg->getChildByTag(CommonViewLayer::kHelpButtonTag)->isVisible());
  EXPECT_LT(bg->getChildByTag(118)->getPositionX(), 0);  // the row waits off both sides
  EXPECT_GT(bg->getChildByTag(121)->getPositionX(), visible.width);
  CustomsPageView* ads = adsOf(bg);
  ASSERT_NE(ads, nullptr);
  EXPECT_LT(ads->getPositionY(), 0);  // below the bottom edge
  // No picture stored: the one built-in picture, no dots; turning changes nothing.
  EXPECT_EQ(ads->getPageCount(), 1u);
  EXPECT_FALSE(ads->getIndicatorEnabled());
  EXPECT_EQ(CustomsPageView::pageDots(ads), nullptr);
  driver_->advance(4.1);
  EXPECT_EQ(ads->getCurrentPageIndex(), 0);
  // Brought on screen as the login screen's opening does, for the picture.
  for (int tag : {118, 119, 120, 121, 122}) {
    engine::Node* part = bg->getChildByTag(tag);
    part->setPositionX(part->getPositionX() + (tag == 120 || tag == 121 ? -0.3f : 0.5f) * visible.width);
  }
  ads->setPositionY(0.3f * visible.height);
  bg->getChildByTag(CommonViewLayer::kHelpButtonTag)->setVisible(true);
  screenshot("settings", "login_background");
}

TEST_F(CommonViewLayerTest, ThreePicturesTurnInOrderAndTheRepeatJumpsBackUnseen) {
  storeAdsPictures(3);
  engine::Node* bg = showOnBackground();
  CustomsPageView* ads = adsOf(bg);
  ASSERT_NE(ads, nullptr);
  ASSERT_EQ(ads->getPageCount(), 4u);
  EXPECT_TRUE(ads->getIndicatorEnabled());
  // Landscape dots: centred 6 above the bottom, one per page, 40 - 10 apart,
  // drawn on the view itself so that they stay while the pages scroll.
  engine::Node* dots = CustomsPageView::pageDots(ads);
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(dots->getParent(), ads);
  EXPECT_EQ(dots->getPosition(), engine::Vec2(ads->getContentSize().width / 2, 6));
  ASSERT_EQ(dots->getChildrenCount(), 4u);
  EXPECT_FLOAT_EQ(dots->getChildByTag(0)->getPositionX(), -45);
  EXPECT_FLOAT_EQ(dots->getChildByTag(3)->getPositionX(), 45);
  EXPECT_FLOAT_EQ(dots->getChildByTag(0)->getScale(), 0.3f);
  ads->setPositionY(0.5f * engine::Director::getInstance()->getVisibleSize().height);
  std::vector<long> seen;
  std::vector<int> opaqueDot;
  for (int turn = 0; turn < 4; ++turn) {
    driver_->advance(4.0);
    driver_->advance(0.5);  // the scroll settles
    seen.push_back(static_cast<long>(ads->getCurrentPageIndex()));
    for (int i = 0; i < 4; ++i) {
      if (dots->getChildByTag(i)->getOpacity() == 255) opaqueDot.push_back(i);
    }
  }
  EXPECT_EQ(opaqueDot, (std::vector<int>{1, 2, 0, 1}));
  // Reaching the repeat of the first picture lands on page 0 at once, unseen.
  EXPECT_EQ(seen, (std::vector<long>{1, 2, 0, 1}));
  screenshot("settings", "login_background_ads");
}

TEST_F(CommonViewLayerTest, AFastForwardFlingOnTheLastPageLandsOnTheFirstAtOnce) {
  storeAdsPictures(3);
  engine::Node* bg = showOnBackground();
  CustomsPageView* ads = adsOf(bg);
  ASSERT_NE(ads, nullptr);
  ads->stopAllActions();  // no automatic turns in the way
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  ads->setPosition(visible.width / 2, visible.height / 2);
  const engine::Vec2 centre = ads->convertToWorldSpace(
      engine::Vec2(ads->getContentSize().width / 2, ads->getContentSize().height / 2));
  const engine::Vec2 left = centre - engine::Vec2(60, 0);
  const engine::Vec2 right = centre + engine::Vec2(60, 0);
  struct Case { long start; engine::Vec2 from, to; double seconds; long settles; } cases[] = {
      {3, right, left, 0.05, 0},  // forward fling on the last page: the first page
      {0, left, right, 0.05, 0},  // backward fling on the first page stays there
      {1, right, left, 1.0, 1},   // a slow swipe snaps back
      {1, right, left, 0.05, 2},  // a fast one steps a page
  };
  for (const Case& c : cases) {
    ads->setCurrentPageIndex(c.start);
    swipe(c.from, c.to, c.seconds);
    if (c.start == 3) {
      EXPECT_EQ(ads->getCurrentPageIndex(), 0);  // no scroll: at once
    }
    driver_->advance(0.5);
    EXPECT_EQ(ads->getCurrentPageIndex(), c.settles) << c.start << " over " << c.seconds;
  }
}

TEST_F(CommonViewLayerTest, TheCertificateAndHelpButtonsActOnTheReleasedTouch) {
  int certificate = 0;
  int help = 0;
  CommonViewLayer::setHooks({[&certificate] { ++certificate; }, [&help] { ++help; }});
  engine::Node* bg = showOnBackground();
  auto* rng = dynamic_cast<engine::ui::Button*>(bg->getChildByTag(CommonViewLayer::kRngButtonTag));
  auto* helpButton = dynamic_cast<engine::ui::Button*>(bg->getChildByTag(CommonViewLayer::kHelpButtonTag));
  ASSERT_TRUE(rng && helpButton);
  auto* layer = dynamic_cast<CommonViewLayer*>(bg->getChildByTag(CommonViewLayer::kTag));
  layer->rngButtonSelector(rng, engine::ui::Widget::TouchEventType::BEGAN);
  layer->helpButtonPressed(helpButton, engine::ui::Widget::TouchEventType::BEGAN);
  EXPECT_EQ(certificate + help, 0);
  rng->setPositionX(0.5f * engine::Director::getInstance()->getVisibleSize().width);
  ASSERT_TRUE(driver_->tap(rng));
  helpButton->setVisible(true);
  ASSERT_TRUE(driver_->tap(helpButton));
  EXPECT_EQ(certificate, 1);
  EXPECT_EQ(help, 1);
}

TEST_F(CommonViewLayerTest, TheLoginScreenCarriesItAndItsAdvertisementPages) {
  runLogin();
  engine::Node* bg = sceneLayer() ? sceneLayer()->getChildByTag(62) : nullptr;
  ASSERT_NE(bg, nullptr);
  ASSERT_NE(dynamic_cast<CommonViewLayer*>(bg->getChildByTag(CommonViewLayer::kTag)), nullptr);
  EXPECT_NE(adsOf(bg), nullptr);
  // The login screen's own logo and row stay single.
  int logos = 0;
  for (engine::Node* node : bg->getChildren()) logos += node->getTag() == CommonViewLayer::kLogoTag ? 1 : 0;
  EXPECT_EQ(logos, 1);
  driver_->advance(1.5);
  screenshot("settings", "login_with_common_background");
}

}  // namespace
