// The daily bonus calendar as the admin message handler opens it on the
// lobby: the cells' states, labels and pictures, the scroll position, the
// offer strip, "Buy Chips" and closing, in both orientations.

#include "Classes/ui/social/DailyBonusLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SocialFixture.h"
#include "engine/ui/extension/ScrollView.h"
#include "xmpp/records/CPPAdminMessage.h"

namespace {

// dialog() looks the popup up by this tag, so it has to equal the tag the message handler gives
// the layer; otherwise dialog() stays null.
constexpr int kBonusTag = 115;

class DailyBonusLayerTest : public SocialFixture {
 protected:
  // Searches the scene anew on each call, so a null result is how the tests see that the popup has
  // closed.
  DailyBonusLayer* dialog() const { return dynamic_cast<DailyBonusLayer*>(child(kBonusTag)); }
  // Day n is worth 100 * n: ten days carry 100 to 1000. The value of today counts from 1, so 3
  // marks the third entry and 0 marks none. An empty offer stands for no offer.
  void open(int days, int today, const std::string& offer) {
    auto message = std::make_shared<CPPAdminMessage>();
    message->message = "Come back every day for bigger bonuses!";
    message->offer = offer;
    message->loyalty_bonus.today = today;
    for (int i = 0; i < days; ++i) message->loyalty_bonus.bonuses.push_back({"", 100 * (i + 1)});
    app_->processAdminMsgData(message);
  }
  // Cells are tagged 100 plus a zero-based index, so day 3 is cell 102; part is the tag of a label
  // inside it. A missing cell comes back as text, so the comparison fails readably. The dialog
  // must be open.
  std::string textOfCell(int index, int part) const {
    engine::Node* cell = dialog()->calendar()->getContainer()->getChildByTag(100 + index);
    return cell ? textOf(std::to_string(part), cell) : "<no cell>";
  }
};

TEST_F(DailyBonusLayerTest, TenDaysFromDayThreeOpenScrolledRightWithTheOfferStrip) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    open(10, 3, "Buy now and get double chips");
    ASSERT_NE(dialog(), nullptr);
    engine::Node* cells = dialog()->calendar()->getContainer();
    EXPECT_EQ(cells->getChildrenCount(), 10u);
    // With today at 3, indexes 0 and 1 are earned, 2 is today, 3 is tomorrow and the later ones
    // are plain.
    const struct { int index; const char* day; bool earned, tomorrow; } expected[] = {
        {0, "Day 1", true, false}, {1, "Day 2", true, false}, {2, "Today", false, false},
        {3, "Day 4", false, true}, {7, "Day 8", false, false}, {9, "Day 10", false, false}};
    for (const auto& e : expected) {
      EXPECT_EQ(textOfCell(e.index, DailyBonusLayer::kDayTag), e.day);
      EXPECT_EQ(textOfCell(e.index, DailyBonusLayer::kAmountTag),
                rummy_test::AppUnderTest::getMoneyInFormat(static_cast<float>(100 * (e.index + 1))));
      engine::Node* overlay = cells->getChildByTag(100 + e.index)->getChildByTag(DailyBonusLayer::kOverlayTag);
      // Earned days and tomorrow both carry an overlay; today and the days after tomorrow have
      // none.
      EXPECT_EQ(overlay != nullptr, e.earned || e.tomorrow) << e.day;
    }
    // The minimum offset is the far end of the scroll range, which is the calendar's right edge.
    EXPECT_EQ(dialog()->calendar()->getContentOffset(), dialog()->calendar()->minContainerOffset());
    ASSERT_NE(driver_->findByTagPath("2/12", dialog()), nullptr);
    driver_->advance(0.2);  // the grey tints
    screenshot("social/bonus", "ten_days" + suffix(upright));
    driver_->pressBack();
    EXPECT_EQ(dialog(), nullptr);
  }
}

TEST_F(DailyBonusLayerTest, FromDayOneTheCalendarStartsAtItsLeftAndBuyChipsOpensTheStore) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    // Taken anew in each pass, because the counter keeps the opening from the first orientation.
    const int before = app()->storeOpenings;
    open(3, 1, "");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(driver_->findByTagPath("2/12", dialog()), nullptr);  // no offer, no strip
    EXPECT_EQ(textOfCell(0, DailyBonusLayer::kDayTag), "Today");
    EXPECT_EQ(textOfCell(1, DailyBonusLayer::kDayTag), "Day 2");
    engine::extension::ScrollView* calendar = dialog()->calendar();
    // As wide as its cells when they fit in the panel, else the panel less 30.
    const float cells = calendar->getContainer()->getContentSize().width;
    const float panel = dialog()->panel()->getContentSize().width;
    // With a panel of 600, cells of 450 give a view of 450, while cells of exactly 600 already
    // give 570.
    EXPECT_FLOAT_EQ(calendar->getViewSize().width, cells < panel ? cells : panel - 30);
    EXPECT_EQ(calendar->getContentOffset(), engine::Vec2());
    driver_->advance(0.2);
    screenshot("social/bonus", "three_days" + suffix(upright));
    driver_->tap(dialog()->panel());
    ASSERT_NE(dialog(), nullptr);  // a tap inside keeps it
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath("2/11/11", dialog())));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(app()->storeOpenings, before + 1);
    // Opening again in the same pass also shows that the purchase left the lobby able to show a
    // new calendar.
    open(3, 0, "");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOfCell(0, DailyBonusLayer::kDayTag), "Day 1");  // day 0: nobody is today
    tapOutside();
    EXPECT_EQ(dialog(), nullptr);
  }
}

}  // namespace
