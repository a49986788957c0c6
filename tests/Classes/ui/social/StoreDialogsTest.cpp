// The coupon result, the chips won or lost popup, the coupon entry screen
// and the promoted games popup, opened as the application opens them, in
// both orientations, and each way of closing them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/CPPPromotionalGame.h"
#include "Classes/ui/social/ChipsWinLosePopUp.h"
#include "Classes/ui/social/CouponCodeResponseLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/social/RummyPromotionalGamesLayer.h"
#include "Classes/ui/social/SpritePromotion.h"
#include "SocialFixture.h"
#include "engine/ui/EditBox.h"

namespace {

// The tags under which the dialogs hang in the scene layer. The first three must equal those the
// application adds its dialogs with, or the lookups below find nothing.
constexpr int kWinLoseTag = 116;
constexpr int kCouponEntryTag = 1315;
constexpr int kCouponResultTag = 1316;
// The test itself adds the promotions popup under this tag, and hidePromotionalGamesView must find
// it there.
constexpr int kPromotionsTag = 1313;

class StoreDialogsTest : public SocialFixture {};

// The message carries two marks, so the reward must fill the first and leave the second as text.
// The orientation is set before the scene runs, because the dialog takes its size from the visible
// size at that moment.
TEST_F(StoreDialogsTest, CouponResultShowsTheRewardAsMoneyAndClosesOnlyOutsideItsPanel) {
  for (bool upright : {false, true}) {
    orient(upright);
    runPlainScene();
    app_->showCouponCodeResponseLayer("You won % chips, % off next time", "500");
    auto* result = dynamic_cast<CouponCodeResponseLayer*>(child(kCouponResultTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(app_->getCouponCodeResponseLayer(), result);
    EXPECT_EQ(textOf("1/2/5", result),
              "You won " + rummy_test::AppUnderTest::getMoneyInFormat("500") + " chips, % off next time");
    EXPECT_EQ(textOf("1/2/3/4", result), "Congrats");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(result->panel()->getContentSize().width, 0.6f * visible.width);
    screenshot("social/coupon", "result" + suffix(upright));

    // The result pointer is good only up to the outside tap, which removes the dialog; after that
    // the test looks it up by tag.
    driver_->tap(result->panel());  // inside: stays
    EXPECT_NE(child(kCouponResultTag), nullptr);
    tapOutside();
    EXPECT_EQ(child(kCouponResultTag), nullptr);
    // A message without a mark, opened afresh to try the back key as the other way of closing.
    app_->showCouponCodeResponseLayer("Coupon applied", "500");
    driver_->pressBack();
    EXPECT_EQ(child(kCouponResultTag), nullptr);
  }
}

TEST_F(StoreDialogsTest, WinAndLossPanelsPlatesAndTheAdvertisementFlag) {
  struct Case {
    bool win, upright;
    float width, height;
    const char* title;
  };
  // Width and height are fractions of the visible size. The upright win must stay ahead of the
  // upright loss, because the loss compares its title with the height kept from the win.
  const Case cases[] = {
      {true, false, 0.7f, 0.5f, "CONGRATULATIONS"}, {false, false, 0.7f, 0.6f, "YOU LOSE"},
      {true, true, 0.9f, 0.35f, "CONGRATULATIONS"}, {false, true, 0.9f, 0.35f, "YOU LOSE"},
  };
  float portraitWinTitle = 0;
  for (const Case& c : cases) {
    orient(c.upright);
    runPlainScene();
    // The flag is set before the popup opens and differs between wins and losses, so a popup that
    // ignored it would fail one of the two.
    app_->setShowAdOnTopOnWinLossWindow(c.win);
    app_->showWinLoseChipsPopupDialog("You have 1,200 chips now", "key", c.win);
    auto* popup = dynamic_cast<ChipsWinLosePopUp*>(child(kWinLoseTag));
    ASSERT_NE(popup, nullptr) << c.title;
    EXPECT_EQ(popup->showAdOnTop(), c.win);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(popup->panel()->getContentSize().width, c.width * visible.width) << c.title;
    EXPECT_FLOAT_EQ(popup->panel()->getContentSize().height, c.height * visible.height) << c.title;
    EXPECT_EQ(textOf("1/3/4", popup), c.title);
    EXPECT_EQ(textOf("1/2", popup), "You have 1,200 chips now");
    const float titleHeight = driver_->findByTagPath("1/3/4", popup)->getContentSize().height;
    if (c.upright && c.win) portraitWinTitle = titleHeight;
    // Upright, the loss title must be taller than the win title, though both panels have the same
    // size.
    if (c.upright && !c.win) {
      EXPECT_GT(titleHeight, portraitWinTitle);
    }
    screenshot("social/winlose", std::string(c.win ? "win" : "loss") + suffix(c.upright));
    driver_->tap(popup->panel());
    EXPECT_NE(child(kWinLoseTag), nullptr);
    tapOutside();
    EXPECT_EQ(child(kWinLoseTag), nullptr) << c.title;
  }
}

// The invite-code entry: the prefilled code is submitted as typed and the
// dialog closes; an empty box, or the placeholder typed literally, is refused
// with a message and the dialog stays; the return key submits on the next
// frame; codes are cut at 20 characters.
TEST_F(StoreDialogsTest, CodeEntrySubmitsTheCodeAsTypedAndRefusesAnEmptyOrPlaceholderCode) {
  for (bool upright : {false, true}) {
    orient(upright);
    runPlainScene();
    // One application serves both orientations, so the codes of the first pass are dropped; the
    // size checks below count on exactly one code per pass.
    app()->coupons.clear();
    app_->showRedeemCouponCodeLayer("  WELCOME50 ");
    auto* entry = dynamic_cast<RedeemCouponCodeLayer*>(child(kCouponEntryTag));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(app_->getRedeemCouponCodeLayer(), entry);
    auto* box = dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath("1/3", entry));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getText(), "  WELCOME50 ");
    EXPECT_EQ(textOf("1/6", entry), "You and your friend will get upto $100,000 chips.");
    screenshot("social/coupon", "entry" + suffix(upright));
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath("1/4/4", entry)));
    // The spaces around the code are kept: nothing trims it on the way to the application.
    EXPECT_EQ(app()->coupons, std::vector<std::string>{"  WELCOME50 "});
    EXPECT_EQ(child(kCouponEntryTag), nullptr);

    for (const char* refused : {"", "ENTER CODE"}) {
      app_->showRedeemCouponCodeLayer("");
      entry = dynamic_cast<RedeemCouponCodeLayer*>(child(kCouponEntryTag));
      ASSERT_NE(entry, nullptr);
      box = dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath("1/3", entry));
      // The text is set after opening, so the refusal is tested on what the box holds at the tap
      // and not on the prefilled code.
      box->setText(refused);
      driver_->tap(driver_->findByTagPath("1/4/4", entry));
      // The count is still 1 from the accepted code above, so a refused code was not passed on.
      EXPECT_EQ(app()->coupons.size(), 1u) << refused;
      EXPECT_EQ(child(kCouponEntryTag), entry) << refused;
      auto* message = dynamic_cast<PopUpDialog*>(child(RedeemCouponCodeLayer::kMissingCodeTag));
      ASSERT_NE(message, nullptr) << refused;
      // Both the message and the entry screen are taken down, so the next refused text starts with
      // neither and cannot pass on a message left from this one.
      sceneLayer()->removeChildByTag(RedeemCouponCodeLayer::kMissingCodeTag);
      app_->hideRedeemCouponCodeLayer();
    }

    app_->showRedeemCouponCodeLayer("");
    entry = dynamic_cast<RedeemCouponCodeLayer*>(child(kCouponEntryTag));
    box = dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath("1/3", entry));
    ASSERT_TRUE(driver_->tap(box));  // opens the keyboard on the box
    // 24 characters go in and the first 20 stay: the 12 of "FRIEND-CODE-" and the digits 1 to 8.
    box->insertText("FRIEND-CODE-123456789XYZ");
    EXPECT_STREQ(box->getText(), "FRIEND-CODE-12345678");
    box->pressReturn();
    EXPECT_EQ(app()->coupons.size(), 1u);  // not inside the keyboard's own call
    // The submission waits for this frame, which also closes the dialog; box and entry must not be
    // used after it.
    driver_->tick();
    EXPECT_EQ(app()->coupons.back(), "FRIEND-CODE-12345678");
    EXPECT_EQ(child(kCouponEntryTag), nullptr);
  }
}

TEST_F(StoreDialogsTest, PromotedGamesAreCopiedListedAndOpenTheirLinks) {
  for (bool upright : {false, true}) {
    orient(upright);
    runPlainScene();
    app()->links.clear();
    // Declared outside the block so that the popup outlives the games it was made from. They are
    // destroyed at the closing brace, and every check after it reads the popup's own copies.
    engine::Node* popup = nullptr;
    {
      // The application lends its list for the call only.
      auto first = std::make_unique<CPPPromotionalGame>(CPPPromotionalGame{"Marble Ridge", "", "https://g.example/tp"});
      auto second = std::make_unique<CPPPromotionalGame>(CPPPromotionalGame{"Lantern Quest", "", ""});
      // The null entry in the middle must be skipped, so three pointers give two games. The call
      // makes the popup without showing it; the test adds it to the scene layer.
      popup = storeScreens()->createPromotionalGamesLayer({first.get(), nullptr, second.get()});
      ASSERT_NE(popup, nullptr);
    }
    sceneLayer()->addChild(popup, 50, kPromotionsTag);
    auto* games = dynamic_cast<RummyPromotionalGamesLayer*>(popup);
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(games->games().size(), 2u);
    EXPECT_EQ(textOf("1001/400", popup), "Try other exciting products");
    // Side by side: one picture and one name per game, in list order.
    std::vector<SpritePromotion*> pictures;
    std::vector<std::string> names;
    // A breadth-first walk from the popup: nodes are taken from the front and their children added
    // at the back, so siblings are met in child order and the names can be compared with the list.
    std::vector<engine::Node*> open = {popup};
    while (!open.empty()) {
      engine::Node* node = open.front();
      open.erase(open.begin());
      if (auto* picture = dynamic_cast<SpritePromotion*>(node)) pictures.push_back(picture);
      if (auto* text = dynamic_cast<engine::Label*>(node); text && node->getTag() == RummyPromotionalGamesLayer::kNameTag) {
        names.push_back(text->getString());
      }
      for (engine::Node* below : node->getChildren()) open.push_back(below);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Marble Ridge", "Lantern Quest"}));
    ASSERT_EQ(pictures.size(), 2u);
    // The position is read from each picture's parent, since that is what is placed along the row.
    EXPECT_LT(pictures[0]->getParent()->getPositionX(), pictures[1]->getParent()->getPositionX());
    screenshot("social/promotions", "games" + suffix(upright));
    ASSERT_TRUE(driver_->tap(pictures[0]));
    driver_->tap(pictures[1]);  // no link: nothing opens
    // Selecting nothing must be harmless too: after this and the tap on the game with no link, the
    // list still holds the first game's link alone.
    games->itemSelected(nullptr);
    EXPECT_EQ(app()->links, std::vector<std::string>{"https://g.example/tp"});
    EXPECT_NE(child(kPromotionsTag), nullptr) << "the popup stays open";
    app_->hidePromotionalGamesView();
    EXPECT_EQ(child(kPromotionsTag), nullptr);
  }
}

// Cells 10 apart and from the edges, centred while they are narrower than the view.
TEST(PromotedGamesLayout, CellsSitCentredOrScroll) {
  // Three cells need 3 * 275 + 4 * 10 = 865, leaving 35 of 900. Half of that, 17.5, plus the gap
  // of 10 and half a cell, 137.5, gives 165.
  EXPECT_FLOAT_EQ(RummyPromotionalGamesLayer::cellCentre(0, 3, 275, 900), 165);
  EXPECT_FLOAT_EQ(RummyPromotionalGamesLayer::contentWidth(3, 275, 900), 900);
  EXPECT_FLOAT_EQ(RummyPromotionalGamesLayer::cellCentre(0, 1, 275, 900), 450);
  // Five cells need 1435, more than the view, so the content takes its full width and scrolls.
  EXPECT_FLOAT_EQ(RummyPromotionalGamesLayer::contentWidth(5, 275, 900), 5 * 275 + 6 * 10);
  // With no spare width to share out, the second centre lies past two gaps, one whole cell and
  // half of its own: 432.5.
  EXPECT_FLOAT_EQ(RummyPromotionalGamesLayer::cellCentre(1, 5, 275, 900), 20 + 275 + 137.5f);
}

}  // namespace
