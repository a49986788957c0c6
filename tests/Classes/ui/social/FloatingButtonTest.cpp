// The table's add-cash button: taps by add-funds status, the 5-unit tap
// slop, dragging only while the page is minimised, clamping inside the
// screen, and the places it comes back to. Screenshots go to screenshots/social/.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/social/FloatingButton.h"
#include "SocialFixture.h"
#include "engine/core/Layer.h"
#include "xmpp/records/GameStuffStruct.h"

using Texts = std::vector<std::string>;

class FloatingButtonTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    runPlainScene();
    FloatingButton::Hooks hooks;
    hooks.restorePage = [this](engine::Node* page) {
      page->setVisible(true);
      ++restored_;
    };
    hooks.openPage = [this](const std::string& address, const std::string& title) { opened_.emplace_back(address, title); };
    FloatingButton::setHooks(hooks);
    button_ = FloatingButton::create("AddCashBtn.png", "AddCashBtn.png", "AddCashBtn.png");
    button_->setSwallowTouches(false);
    button_->setPosition(engine::Vec2(880, 560));
    button_->setOriginalPosition(engine::Vec2(880, 560));
    sceneLayer()->addChild(button_, FloatingButton::kTag, FloatingButton::kTag);
    driver_->tick();
  }
  void TearDown() override {
    FloatingButton::setHooks({});
    SocialFixture::TearDown();
  }
  // The add-cash page on the table scene, minimised (hidden) or shown.
  engine::Node* addPage(bool minimised) {
    engine::Node* page = engine::Layer::create();
    page->setVisible(!minimised);
    sceneLayer()->addChild(page, 99999, FloatingButton::kPageTag);
    return page;
  }
  void configure(const std::string& status) {
    Zuver_Ediriz::GameStuffStruct stuff;
    stuff.add_funds_status = status;
    stuff.add_funds_message = "Adding cash is paused";
    stuff.add_funds_url_deeplink = "https://www.velmorummy.com/addMoney.php";
    stuff.add_funds_header = "Add Cash";
    app_->OnGetRummyGameStuffSuccess(&stuff);
    app_->setAddFundsRelatedData(stuff);
  }
  engine::Vec2 centre() const { return button_->getParent()->convertToWorldSpace(button_->getPosition()); }

  FloatingButton* button_ = nullptr;
  int restored_ = 0;
  std::vector<std::pair<std::string, std::string>> opened_;
};

TEST_F(FloatingButtonTest, TapsByAddFundsStatus) {
  screenshot("social", "floating_button_normal");
  struct Case {
    const char* status;
    std::size_t opened;
    bool popup;
  };
  for (const Case& c : {Case{"active", 1, false}, Case{"inactive", 0, true}, Case{"paused", 0, false}, Case{"", 0, false}}) {
    opened_.clear();
    if (*c.status) configure(c.status);
    button_->setVisible(true);
    app_->setWebviewMinimizable(false);
    app_->journeyEvents.clear();
    ASSERT_TRUE(driver_->tap(button_)) << c.status;
    EXPECT_EQ(opened_.size(), c.opened) << c.status;
    if (c.opened) {
      EXPECT_EQ(opened_[0], (std::pair<std::string, std::string>{"https://www.velmorummy.com/addMoney.php", "Add Cash"}));
    }
    EXPECT_EQ(child(3211) != nullptr, c.popup) << c.status;
    if (engine::Node* popup = child(3211)) popup->removeFromParent();
    // Only a page on its way may be minimised; without one the flag stays as it was.
    EXPECT_EQ(app_->getWebviewMinimizable(), c.opened > 0) << c.status;
    EXPECT_FALSE(button_->isVisible()) << c.status << ": the button hides after every tap";
    EXPECT_EQ(app_->journeyEvents, Texts{"Add_Cash_Icon_Game_Table"}) << c.status;
  }
}

TEST_F(FloatingButtonTest, WithoutAMinimisedPageTheButtonNeverMoves) {
  const engine::Vec2 home = button_->getPosition();
  driver_->drag(centre(), centre() + engine::Vec2(-300, -300), 5);
  EXPECT_EQ(button_->getPosition(), home);
  EXPECT_FALSE(button_->isVisible()) << "every release is a tap";

  // A shown page: a tap restores it.
  engine::Node* page = addPage(false);
  button_->setVisible(true);
  ASSERT_TRUE(driver_->tap(button_));
  EXPECT_EQ(restored_, 1);
  EXPECT_TRUE(page->isVisible());
}

TEST_F(FloatingButtonTest, MinimisedIconDragsStaysInsideAndComesBackWhereLeft) {
  engine::Node* page = addPage(true);
  button_->setWebviewMinimized(true);
  EXPECT_EQ(button_->getLocalZOrder(), FloatingButton::kMinimizedZOrder);
  EXPECT_TRUE(button_->isVisible());

  // Small steps wander but stay a tap.
  driver_->drag(centre(), centre() + engine::Vec2(-20, -20), 5);
  EXPECT_FALSE(button_->isDragging());
  EXPECT_EQ(restored_, 1);
  page->setVisible(false);
  button_->setWebviewMinimized(true);

  // A real drag (move events of a few units, as a finger makes) ends centred on the release point.
  const engine::Vec2 drop(400, 300);
  driver_->drag(centre(), drop, 40);
  EXPECT_TRUE(button_->isDragging());
  EXPECT_EQ(restored_, 1) << "a drag restores nothing";
  EXPECT_NEAR(centre().x, drop.x, 0.01);
  EXPECT_NEAR(centre().y, drop.y, 0.01);
  screenshot("social", "floating_button_minimised_dragged");

  // Dropped past the lower left corner: pulled back inside.
  driver_->drag(centre(), engine::Vec2(2, 2), 40);
  const engine::Rect box = button_->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 0, 0.01);
  EXPECT_NEAR(box.getMinY(), 0, 0.01);
  const engine::Vec2 left = button_->currentPosition();

  // Restore, minimise again: the icon is where it was left.
  ASSERT_TRUE(driver_->tap(button_));
  EXPECT_EQ(restored_, 2);
  EXPECT_FALSE(button_->isVisible());
  page->setVisible(false);
  button_->setWebviewMinimized(true);
  EXPECT_EQ(button_->getPosition(), left);

  // Closing the page puts the button home in its normal look.
  page->removeFromParent();
  button_->setWebviewClosed();
  EXPECT_EQ(button_->getPosition(), engine::Vec2(880, 560));
  EXPECT_EQ(button_->getLocalZOrder(), FloatingButton::kTag);
  EXPECT_EQ(app_->journeyEvents.back(), "Cross_Add_Cash_Popup");
}

TEST_F(FloatingButtonTest, EachBorderPullsTheButtonBackOntoIt) {
  struct Case {
    engine::Vec2 at;
    engine::Vec2 expected;
  };
  FloatingButton* button = button_;
  const engine::Size size = button->getBoundingBox().size;
  const float halfW = size.width / 2;
  const float halfH = size.height / 2;
  const Case cases[] = {
      {{-50, 300}, {halfW, 300}},
      {{300, -50}, {300, halfH}},
      {{300, 700}, {300, 640 - halfH}},
      {{1000, 300}, {960 - halfW, 300}},
      {{-50, 700}, {halfW, 640 - halfH}},
      {{500, 300}, {500, 300}},
  };
  for (const Case& c : cases) {
    button->setPosition(c.at);
    button->checkPositionAndUpdate();
    EXPECT_NEAR(button->getPositionX(), c.expected.x, 0.01) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(button->getPositionY(), c.expected.y, 0.01) << c.at.x << "," << c.at.y;
    EXPECT_EQ(button->currentPosition(), button->getPosition());
  }
}
