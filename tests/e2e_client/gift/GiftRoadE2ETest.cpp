// A gift sent at the table, only through the screens (GiftRoadFixture.h):
// the gift icon on giftmeera's seat opens the gift store, a category tab
// shows its gifts, a tapped gift opens the confirmation, and its Purchase
// (or Purchase for all) sends the purchase to the service; the gift the
// service pushes lands on the seats, drawn from the sheet the HTTP peer
// served. A refusal shows the server's own text and takes no chips.

#include "GiftRoadFixture.h"

#include <string>

#include "ClientScreens.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/GiftBuyLayer.h"
#include "Classes/ui/table/GiftCatagories.h"
#include "Classes/ui/table/GiftLayer.h"
#include "Classes/ui/table/GiftTableScrollViewTouchHandler.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/records/VirtualGift.h"

namespace gift_e2e {
namespace {

constexpr int kMessagePopupTag = 3211;

// The sheet's cell of gift `index` (four cells of 96 a row).
engine::Rect cellOf(int index) { return engine::Rect((index % 4) * 96.0f, (index / 4) * 96.0f, 96, 96); }

int occurrences(const std::string& text, const std::string& part) {
  int found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
  return found;
}

class GiftRoadE2ETest : public GiftRoadFixture {
 protected:
  GiftLayer* store() const {
    return table() ? dynamic_cast<GiftLayer*>(table()->getChildByTag(GiftLayer::kTag)) : nullptr;
  }
  // The picture the seat shows as its gift, when it is a cell of the gift sheet.
  engine::Sprite* giftIcon(const char* user) const {
    PlayerSprite* seat = seatOf(user);
    auto* icon = seat ? dynamic_cast<engine::Sprite*>(seat->getChildByTag(PlayerSprite::kGiftTag)) : nullptr;
    return icon && icon->getTexture() ? icon : nullptr;
  }
  bool showsGift(const char* user, int index) const {
    engine::Sprite* icon = giftIcon(user);
    return icon && icon->isVisible() && icon->getTextureRect().equals(cellOf(index));
  }
  double myChips() const {
    RummyPlayer* me = table()->getTableSprite()->getMyRummyPlayer();
    return me ? me->getChipsForPurchases() : -1;
  }

  // From giftmeera's gift icon to the confirmation of the Flowers tab's Lily.
  void chooseLilyFromHerSeat() {
    ASSERT_TRUE(showsGift(kOther, 0)) << "her seat shows the gift she holds, cut from the sheet";
    e2e_client::screenshot(kArea, "gift_table");
    ASSERT_TRUE(tap(giftIcon(kOther)));
    ASSERT_NE(store(), nullptr) << "the gift icon opened no store";
    playFor(0.3);
    EXPECT_EQ(store()->getCurrentTab(), 1);
    e2e_client::screenshot(kArea, "gift_store");

    auto* column = dynamic_cast<engine::ui::ScrollView*>(store()->getChildByTag(GiftLayer::kCategoryListTag));
    ASSERT_NE(column, nullptr);
    // The tabs hang from the column's top, right under its header.
    engine::Node* drinks = column->getInnerContainer()->getChildByTag(1);
    ASSERT_NE(drinks, nullptr);
    EXPECT_NEAR(drinks->convertToWorldSpace(engine::Vec2(0, drinks->getContentSize().height)).y,
                column->convertToWorldSpace(engine::Vec2(0, column->getContentSize().height)).y, 1);
    auto* flowers = dynamic_cast<GiftCatagories*>(column->getInnerContainer()->getChildByTag(2));
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->getName(), "Flowers");
    ASSERT_TRUE(tap(flowers));
    ASSERT_EQ(store()->getCurrentTab(), 2);
    playFor(0.3);
    e2e_client::screenshot(kArea, "gift_store_flowers");

    auto* lily = dynamic_cast<GiftTableScrollViewTouchHandler*>(
        e2e_client::findNode(store()->getChildByTag(GiftLayer::kGridTag), [](engine::Node* node) {
          auto* slot = dynamic_cast<GiftTableScrollViewTouchHandler*>(node);
          return slot && slot->getGift().name == "Lily";
        }));
    ASSERT_NE(lily, nullptr) << "no Lily in the Flowers grid";
    ASSERT_TRUE(tap(lily));
    ASSERT_NE(store()->getChildByTag(GiftLayer::kBuyLayerTag), nullptr) << "the tap opened no confirmation";
    EXPECT_EQ(store()->getChosenGift().index, "4");
    playFor(0.3);
    e2e_client::screenshot(kArea, "gift_confirm");
  }
  // Taps the confirmation's button of that tag; the store closes after it.
  void confirm(int buttonTag) {
    engine::Node* confirmation = store()->getChildByTag(GiftLayer::kBuyLayerTag);
    engine::Node* menu = e2e_client::findNode(confirmation, [buttonTag](engine::Node* node) {
      return node->getTag() == buttonTag && !node->getChildren().empty();
    });
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tap(menu->getChildren().front()));
    ASSERT_TRUE(play([&] { return store() == nullptr; })) << "the store stayed open";
  }
};

TEST_F(GiftRoadE2ETest, AGiftBoughtForHerFromHerSeatLandsOnHerSeat) {
  ASSERT_NO_FATAL_FAILURE(begin());
  ASSERT_NO_FATAL_FAILURE(chooseLilyFromHerSeat());
  ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kPurchaseTag));

  std::string sent;
  ASSERT_TRUE(requested("game:iq:giftbuy", &sent)) << received();
  EXPECT_NE(sent.find("type=\"set\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("<table_id>giftt@game.rummy.test</table_id>"), std::string::npos) << sent;
  EXPECT_EQ(occurrences(sent, "<friend_id>"), 1) << sent;
  EXPECT_NE(sent.find("<friend_id>" + address(kOther) + "</friend_id>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<index>4</index>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<cost>25</cost>"), std::string::npos) << sent;

  // The pushed gift flies to her seat and stays there; my chips pay for it.
  ASSERT_TRUE(play([&] { return showsGift(kOther, 4); })) << "her seat does not show the Lily";
  EXPECT_EQ(giftIcon(kMe), nullptr) << "my seat got a gift too";
  EXPECT_EQ(myChips(), 875);
  EXPECT_EQ(app()->getRummyGame()->getPendingKind(), 0);
  playFor(0.5);
  e2e_client::screenshot(kArea, "gift_on_her_seat");
}

TEST_F(GiftRoadE2ETest, AGiftBoughtForAllLandsOnEverySeat) {
  ASSERT_NO_FATAL_FAILURE(begin("gift_for_all.json"));
  ASSERT_NO_FATAL_FAILURE(chooseLilyFromHerSeat());
  ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kForAllTag));

  std::string sent;
  ASSERT_TRUE(requested("game:iq:giftbuy", &sent)) << received();
  // Every seated player, in seat order.
  const std::string receivers =
      "<friend_id>" + address(kMe) + "</friend_id><friend_id>" + address(kOther) + "</friend_id>";
  EXPECT_NE(sent.find(receivers), std::string::npos) << sent;
  EXPECT_EQ(occurrences(sent, "<friend_id>"), 2) << sent;
  EXPECT_NE(sent.find("<cost>25</cost>"), std::string::npos) << sent;

  ASSERT_TRUE(play([&] { return showsGift(kOther, 4) && showsGift(kMe, 4); })) << "a seat lacks the Lily";
  EXPECT_EQ(myChips(), 850);
  playFor(0.5);
  e2e_client::screenshot(kArea, "gift_on_every_seat");
}

TEST_F(GiftRoadE2ETest, ARefusedGiftShowsTheServersTextAndTakesNoChips) {
  ASSERT_NO_FATAL_FAILURE(begin("gift_refused.json"));
  const std::string balance = app()->getMyMoney();
  ASSERT_NO_FATAL_FAILURE(chooseLilyFromHerSeat());
  ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kPurchaseTag));
  ASSERT_TRUE(requested("game:iq:giftbuy")) << received();

  const std::string text = "You need 25 chips in your account to send this gift.";
  engine::Node* popup = nullptr;
  ASSERT_TRUE(play([&] {
    popup = e2e_client::findNode(engine::Director::getInstance()->getRunningScene(),
                                 [](engine::Node* node) { return node->getTag() == kMessagePopupTag; });
    return popup != nullptr;
  })) << "the refusal showed nothing";
  EXPECT_NE(e2e_client::findNode(popup,
                                 [&](engine::Node* node) {
                                   auto* label = dynamic_cast<engine::Label*>(node);
                                   return label && label->getString().find(text) != std::string::npos;
                                 }),
            nullptr)
      << "the pop-up lacks the server's text";
  EXPECT_EQ(app()->getRummyGame()->getPendingKind(), 0) << "the table still waits for the purchase";
  EXPECT_EQ(myChips(), 900);
  EXPECT_EQ(app()->getMyMoney(), balance);
  EXPECT_TRUE(showsGift(kOther, 0)) << "her seat changed its gift";
  EXPECT_EQ(requestCount("game:iq:giftbuy"), 1);
  playFor(0.3);
  e2e_client::screenshot(kArea, "gift_refused");
}

}  // namespace
}  // namespace gift_e2e
