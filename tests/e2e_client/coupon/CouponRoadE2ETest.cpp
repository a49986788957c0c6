// A coupon redeemed on the lobby's road, only through the screens: the
// lobby's offers banner opens the offers page in the in-app web view, whose
// "Redeem a code" link opens the coupon entry; a code typed there and
// submitted reaches the game service as typed. The service's outcome push
// shows the result screen with the reward written as money, and its money
// push the new chips on the lobby (redeemed.json). A refused code shows the
// server's own text and the entry, opened again from the page, redeems the
// next code (refused.json). An empty entry is refused on the phone. The
// page's link of a friend's invitation redeems its code at once.

#include "CouponRoadFixture.h"

#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/social/CouponCodeResponseLayer.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "engine/gfx/Label.h"

namespace coupon_e2e {
namespace {

constexpr char kRedeem[] = "rummy:iq:redeemcoupon";

class CouponRoadE2ETest : public CouponRoadFixture {
 protected:
  // The result screen, once the outcome came, with its title and message.
  void expectResult(std::string* title, std::string* message) {
    CouponCodeResponseLayer* result = nullptr;
    ASSERT_TRUE(playUntil([&] {
      result = dynamic_cast<CouponCodeResponseLayer*>(client_.app()->getCouponCodeResponseLayer());
      return result != nullptr;
    }));
    playFor(0.3);
    *title = labelAt("1/2/3/4", result);
    *message = labelAt("1/2/5", result);
  }
  std::string labelAt(const std::string& path, engine::Node* root) {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, root));
    return label ? label->getString() : std::string();
  }
};

TEST_F(CouponRoadE2ETest, ACodeTypedInTheEntryFromTheOffersPageIsRedeemedAndItsRewardShown) {
  ASSERT_NO_FATAL_FAILURE(begin("redeemed.json"));
  EXPECT_TRUE(playUntil([&] { return lobbyChips() == "\u20b9" "500"; })) << lobbyChips();
  ASSERT_TRUE(openOffersPage());
  screenshot("offers_page");
  ASSERT_TRUE(tapRedeemLink());
  playFor(0.3);
  const std::string reward =
      std::to_string(RedeemCouponCodeLayer::kPanelTag) + "/" + std::to_string(RedeemCouponCodeLayer::kRewardTag);
  EXPECT_EQ(labelAt(reward, couponEntry()), "You and your friend will get " + rummy_test::AppUnderTest::getMoneyInFormat(500.f) +
                                               " chips.");  // the configuration's invite incentive
  screenshot("entry");

  // Submit on the empty entry: refused on the phone, nothing sent, the entry stays.
  ASSERT_NO_FATAL_FAILURE(tapSubmit());
  ASSERT_NE(messagePopup(), nullptr);
  EXPECT_EQ(messagePopup()->getMessage(), "Please enter code to submit");
  playFor(0.5);
  screenshot("entry_empty_refused");
  EXPECT_TRUE(requests(kRedeem).empty());
  ASSERT_NO_FATAL_FAILURE(closeMessagePopup());
  ASSERT_NE(couponEntry(), nullptr);

  // A typed code goes out as typed; the outcome shows the reward as money and the new chips.
  ASSERT_NO_FATAL_FAILURE(typeCode("Frnd-AB12cd"));
  playFor(0.2);
  screenshot("entry_typed");
  ASSERT_NO_FATAL_FAILURE(tapSubmit());
  ASSERT_TRUE(playUntil([&] { return requests(kRedeem).size() == 1; }));
  EXPECT_NE(requests(kRedeem).front().find("<coupon_code>Frnd-AB12cd</coupon_code>"), std::string::npos)
      << requests(kRedeem).front();
  std::string title, message;
  ASSERT_NO_FATAL_FAILURE(expectResult(&title, &message));
  EXPECT_EQ(title, "Congrats");
  EXPECT_EQ(message, "Your friend's code gave you " + rummy_test::AppUnderTest::getMoneyInFormat("500") + " chips!");
  EXPECT_TRUE(playUntil([&] { return lobbyChips() == "\u20b9" "1,000"; })) << lobbyChips();
  EXPECT_EQ(messagePopup(), nullptr);
  screenshot("redeemed");
}

TEST_F(CouponRoadE2ETest, ARefusedCodeShowsTheServersTextAndTheEntryRedeemsTheNextCode) {
  ASSERT_NO_FATAL_FAILURE(begin("refused.json"));
  ASSERT_NO_FATAL_FAILURE(reachCouponEntry());
  ASSERT_NO_FATAL_FAILURE(typeAndSubmit("OLD-CODE-7"));
  ASSERT_TRUE(playUntil([&] { return messagePopup() != nullptr; }));
  EXPECT_EQ(messagePopup()->getMessage(), "This code has expired.");
  ASSERT_EQ(requests(kRedeem).size(), 1u);
  EXPECT_NE(requests(kRedeem).front().find("<coupon_code>OLD-CODE-7</coupon_code>"), std::string::npos);
  playFor(0.5);
  screenshot("refused");
  EXPECT_EQ(client_.app()->getCouponCodeResponseLayer(), nullptr);
  ASSERT_NO_FATAL_FAILURE(closeMessagePopup());

  // The entry closed with its Submit; the page opens it again and the next code is redeemed.
  EXPECT_EQ(couponEntry(), nullptr);
  ASSERT_NO_FATAL_FAILURE(reachCouponEntry());
  ASSERT_NO_FATAL_FAILURE(typeAndSubmit("Frnd-AB12cd"));
  ASSERT_TRUE(playUntil([&] { return requests(kRedeem).size() == 2; }));
  EXPECT_NE(requests(kRedeem).back().find("<coupon_code>Frnd-AB12cd</coupon_code>"), std::string::npos);
  std::string title, message;
  ASSERT_NO_FATAL_FAILURE(expectResult(&title, &message));
  EXPECT_EQ(title, "Congrats");
  screenshot("refused_then_redeemed");
}

TEST_F(CouponRoadE2ETest, AFriendsInvitationLinkOnThePageRedeemsItsCodeWithoutTheEntry) {
  ASSERT_NO_FATAL_FAILURE(begin("redeemed.json"));
  ASSERT_TRUE(openOffersPage());
  ASSERT_TRUE(tapPageLink("invite"));
  ASSERT_TRUE(playUntil([&] { return requests(kRedeem).size() == 1; }));
  EXPECT_NE(requests(kRedeem).front().find("<coupon_code>Meera-77xk</coupon_code>"), std::string::npos)
      << requests(kRedeem).front();
  EXPECT_EQ(couponEntry(), nullptr);
  std::string title, message;
  ASSERT_NO_FATAL_FAILURE(expectResult(&title, &message));
  EXPECT_EQ(title, "Congrats");
  screenshot("invitation_redeemed");
}

}  // namespace
}  // namespace coupon_e2e
