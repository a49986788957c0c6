/*
 * Runs the tutorial overlay in a real scene and checks which pages it keeps, how it turns them and
 * how it closes. Pictures are first fetched into the web manager's caches, then the overlay gets a
 * list of addresses and keeps the cached ones as pages. Buttons are found by node name and tapped
 * through the test driver. Closing takes the overlay out of the scene, so the tests hold their own
 * reference to it and release it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmo/TutorialOverlay.h"
#include "velmo/WebManager.h"
#include "WebTestSupport.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"

namespace {

using velmo::VRequest;
using velmo::VResponse;
using velmo::WebManager;

class TutorialOverlayTest : public velmo_web_test::WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    driver_->tick();
  }
  // The web manager is a singleton, so what it has cached would otherwise carry over into the next
  // test, where an address must count as uncached.
  void forgetManagers() override { WebManager::destroyInstanceForTesting(); }

  // Brings the picture into the web manager's caches.
  void cache(const std::string& address) {
    // The callback writes to this local through a reference, so the function pumps until the
    // callback has run.
    bool done = false;
    WebManager::getInstance()->getWebPage(
        new VRequest(address, [&done](VResponse*) { done = true; }, "", false, 86400, false));
    ASSERT_TRUE(pump([&] { return done; }));
  }

  // Shows an overlay (kept alive by the test too) in the scene.
  TutorialOverlay* show(const std::vector<std::string>& addresses) {
    // The extra retain keeps the overlay valid after it leaves the scene, when the tests still
    // read its parent and page set. A test that calls show() must therefore call release() once.
    TutorialOverlay* overlay = TutorialOverlay::create();
    overlay->retain();
    overlay->setTutHelper(addresses);
    scene_->addChild(overlay);
    driver_->tick();
    return overlay;
  }

  // Gives nullptr when either node is absent. Turning a page replaces the sprite, so ask again
  // after a tap instead of keeping the old pointer.
  engine::Node* page(TutorialOverlay* overlay) const {
    engine::Node* shade = overlay->getChildByName("ShadedOverlay");
    return shade ? shade->getChildByName("CurrentBG") : nullptr;
  }

  engine::Scene* scene_ = nullptr;
};

// Three addresses are given and two are cached, so there are two pages: the first tap on Next
// shows the second page, and the second tap closes the overlay.
TEST_F(TutorialOverlayTest, KeepsCachedPagesAndPagesThroughThemToTheEnd) {
  // The two addresses differ only in their query, which makes them two cache entries for the same
  // picture, 2 units wide.
  const std::string a = url("/pictures/red-2x2.png?a");
  const std::string b = url("/pictures/red-2x2.png?b");
  const std::string uncached = url("/slow?page");
  cache(a);
  cache(b);
  TutorialOverlay* overlay = show({a, uncached, b});
  ASSERT_NE(overlay->getTutHelper(), nullptr);
  EXPECT_EQ(overlay->getTutHelper()->pageCount(), 2u);
  engine::Node* first = page(overlay);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getContentSize().width, 2.f);  // the decoded picture
  // Marks the first sprite, so that a page without this tag is known to be a different node.
  first->setTag(77);

  EXPECT_TRUE(driver_->tap(driver_->findByName("NxtBtn", overlay)));
  engine::Node* second = page(overlay);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->getTag(), 77);  // a new page sprite
  EXPECT_EQ(second->getContentSize().width, 2.f);
  EXPECT_EQ(overlay->getParent(), scene_);

  EXPECT_TRUE(driver_->tap(driver_->findByName("NxtBtn", overlay)));
  EXPECT_EQ(overlay->getParent(), nullptr);    // all pages shown: closed
  EXPECT_EQ(overlay->getTutHelper(), nullptr);  // leaving destroyed the page set
  // The dropped page's fetch completes later and finds nothing to fill.
  ASSERT_TRUE(pump([&] { return WebManager::getInstance()->getAllRequestedUrls().empty(); }));
  overlay->release();
}

// An uncached address does not become a page. The page set then exists with a count of 0, and a
// page node of width 0 is still shown, so a caller cannot take the node's presence as proof of a
// picture.
TEST_F(TutorialOverlayTest, WithoutCachedPicturesShowsAnEmptyPageAndNextCloses) {
  TutorialOverlay* overlay = show({url("/slow?none")});
  EXPECT_EQ(overlay->getTutHelper()->pageCount(), 0u);
  ASSERT_NE(page(overlay), nullptr);
  EXPECT_EQ(page(overlay)->getContentSize().width, 0.f);
  EXPECT_EQ(overlay->getButtonOneName(), "button-green.png");
  EXPECT_EQ(overlay->getButtonTwoName(), "glossy-red-button.png");
  overlay->OnButtonOnePressed(nullptr);
  EXPECT_EQ(overlay->getParent(), nullptr);
  // The fetch started for the uncached address is still open after closing; waiting here keeps it
  // from running on into the next test.
  ASSERT_TRUE(pump([&] { return WebManager::getInstance()->getAllRequestedUrls().empty(); }));
  overlay->release();
}

TEST_F(TutorialOverlayTest, ExitButtonCloses) {
  TutorialOverlay* overlay = show({});
  EXPECT_TRUE(driver_->tap(driver_->findByName("ExitBtn", overlay)));
  EXPECT_EQ(overlay->getParent(), nullptr);
  overlay->release();
}

TEST_F(TutorialOverlayTest, TouchesNeverReachTheScreenBelow) {
  int below = 0;
  auto* screen = engine::Node::create();
  screen->setContentSize(engine::Director::getInstance()->getVisibleSize());
  scene_->addChild(screen, 0);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
    ++below;
    return true;
  };
  screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  // The tap before the overlay exists proves that the listener works and brings the count to 1.
  // The same tap under the overlay must leave it at 1; without the first tap, a dead listener
  // would pass too.
  driver_->tap(engine::Vec2(10, 300));
  EXPECT_EQ(below, 1);
  TutorialOverlay* overlay = show({});
  driver_->tap(engine::Vec2(10, 300));
  EXPECT_EQ(below, 1);
  overlay->closeTutorial();
  overlay->release();
}

}  // namespace
