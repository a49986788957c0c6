// Seat events on the table screen: the leader's crown, pool points and the
// leaders' mark, chat bubbles over a seat, a player's drop, gifts bought from
// a seat and the player information asked for from a seat.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/CPPGiftStoreItemSuccess.h"

#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "tests/Classes/ui/table/GiftSheet.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/VirtualGift.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace table_screen {
namespace {

std::string address(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

// Reaches seats by their index on a shown table. showTable has to come first in each test, because
// the helpers below use the layer and the ring without a null check.
class SeatEvents : public TableScreenFixture {
 protected:
  // Me at seat 1 (unless watching), others at 2, 3 and 5.
  void showTable(const std::string& type, bool seated = true) {
    auto info = snapshot("waiting_player_to_join", "0");
    info->type = type;
    info->roundno = "1";
    info->seats.clear();
    if (seated) info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing"));
    for (int index : {2, 3, 5}) info->seats.push_back(table_test::seatRecord(index, address(index), "playing"));
    show(std::move(info));
    advance(1.0);
  }
  RummyTableSprite* ring() const { return layer() ? layer()->getTableSprite() : nullptr; }
  // Null for an index where no player sits, such as 4, so hasCrown and bubble may only be asked
  // about occupied seats.
  PlayerSprite* seat(int index) const { return ring()->getPlayerSpriteAtIndex(index); }
  bool hasCrown(int index) const { return seat(index)->getChildByTag(PlayerSprite::kCrownTag) != nullptr; }
  engine::Node* bubble(int index) const { return seat(index)->getChildByTag(RummyTableSprite::kChatBubbleTag); }
  // Returns what showChatBubble reports: true when a bubble was put over the sender's seat, false
  // when the sender has none. The message lives only for this call.
  bool chat(const std::string& sender, const std::string& text) {
    Zuver_Ediriz::GameMessageStruct message;
    message.sender_id = sender;
    message.text = text;
    return layer()->showChatBubble(&message);
  }
  // The text of the label inside a bubble.
  static std::string bubbleText(engine::Node* node) {
    // Depth first: a label answers with its own text and its children are not searched; other
    // nodes pass on the first text found below them that is not empty.
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
    for (engine::Node* child : node->getChildren()) {
      const std::string text = bubbleText(child);
      if (!text.empty()) return text;
    }
    return std::string();
  }
};

TEST_F(SeatEvents, TheCrownGoesToTheLeaderOnly) {
  showTable("Public");
  ring()->setCrownForPlayerSpriteWithPlayerId(address(2));
  EXPECT_TRUE(hasCrown(2));
  EXPECT_TRUE(seat(2)->getRummyPlayer()->getisLeader());
  const engine::Node* crown = seat(2)->getChildByTag(PlayerSprite::kCrownTag);
  EXPECT_NEAR(crown->getPositionX(), seat(2)->getBoundingBox().size.width / 2, 0.01);
  EXPECT_EQ(crown->getPositionY(), 0);
  // Naming a new leader also takes the crown and the leader flag from the old one, so both seats
  // are checked.
  ring()->setCrownForPlayerSpriteWithPlayerId(address(3));
  EXPECT_FALSE(hasCrown(2));
  EXPECT_FALSE(seat(2)->getRummyPlayer()->getisLeader());
  EXPECT_TRUE(hasCrown(3));
  // The walk after a layout stops at the leader: a crown further on stays.
  seat(5)->showCrown();
  // showCrown only draws. Seats 2 and 5 now wear crowns while the model still names seat 3 as
  // leader.
  seat(2)->showCrown();
  // The walk clears seat 2, reaches the leader at 3 and ends there, so it never gets to seat 5.
  ring()->showCrownForLeaderPlayer();
  EXPECT_FALSE(hasCrown(2));
  EXPECT_TRUE(hasCrown(3));
  EXPECT_TRUE(hasCrown(5));
  // Unlike the walk above, this clears the crown from the leader and from the seats beyond as
  // well.
  ring()->hideCrownForAllPlayers();
  for (int index : {1, 2, 3, 5}) EXPECT_FALSE(hasCrown(index)) << index;
}

TEST_F(SeatEvents, EveryPlayerWithTheFewestPoolPointsIsMarked) {
  showTable("Pool 101");
  Zuver_Ediriz::PoolRummyPointsStruct points;
  points.players = {{table_test::kMe, "35"}, {address(2), "12"}, {address(3), "12"}, {address(5), "80"}};
  ring()->updatePoolPointsOnPlyaerSprite(&points);
  const std::vector<std::pair<int, bool>> marks = {{1, false}, {2, true}, {3, true}, {5, false}};
  for (const auto& [index, leading] : marks) {
    // Despite its name, this flag is true for the players with the fewest points: seats 2 and 3
    // share the lowest 12, and seat 5 with 80 is not marked.
    EXPECT_EQ(seat(index)->getRummyPlayer()->getIsPoolHeighestScorer(), leading) << index;
  }
  EXPECT_EQ(seat(5)->getRummyPlayer()->getpoolPoints(), "80");
  ring()->setCrownForPlayerSpriteWithPlayerId(address(2));
  screenshot("seat_pool_points");
}

TEST_F(SeatEvents, ChatBubblesLastFourSecondsEach) {
  showTable("Public");
  const std::string eightyOne(81, 'x');
  ASSERT_TRUE(chat(address(2), eightyOne));
  ASSERT_NE(bubble(2), nullptr);
  EXPECT_EQ(bubbleText(bubble(2)), std::string(77, 'x') + "...");
  screenshot("seat_chat_bubble");
  advance(2.0);
  // A second line replaces the first at once and lasts its own 4 s.
  ASSERT_TRUE(chat(address(2), "again"));
  int bubbles = 0;
  // Counted by tag over all children, because getChildByTag returns a single node and would not
  // reveal a second bubble.
  for (engine::Node* child : seat(2)->getChildren()) bubbles += child->getTag() == RummyTableSprite::kChatBubbleTag;
  EXPECT_EQ(bubbles, 1);
  EXPECT_EQ(bubbleText(bubble(2)), "again");
  // Now 5 s after the first line and 3 s after the second. A timer left from the first bubble
  // would have fired at 4 s and removed the new one.
  advance(3.0);
  EXPECT_NE(bubble(2), nullptr) << "the first bubble's time does not end the second";
  // 4.1 s after the second line, just past its own time.
  advance(1.1);
  EXPECT_EQ(bubble(2), nullptr);
}

TEST_F(SeatEvents, ALineFromSomeoneWithoutASeatShowsNowhere) {
  struct Case {
    bool seated;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    showTable("Public", c.seated);
    EXPECT_FALSE(chat("stranger@rummy.test", "hello")) << c.seated;
    EXPECT_FALSE(chat("", "hello")) << c.seated;
    if (c.seated) {
      EXPECT_EQ(bubble(1), nullptr) << "not on my own seat";
    }
  }
}

TEST_F(SeatEvents, ADropFliesThirteenCardsToTheMiddle) {
  showTable("Public");
  const std::size_t before = ring()->getChildrenCount();
  const float wait = ring()->animatePlayerDroppedCards(seat(3)->getRummyPlayer());
  RummyViewController* controller = app->getTableController();
  // The expected wait follows the controller's state: nothing while a card is being picked or
  // thrown, otherwise half a second.
  const bool playing = controller->isPickState() || controller->isThrowingState() || controller->isThrowState();
  EXPECT_EQ(wait, playing ? 0.0f : 0.5f);
  // The flying cards are children of the ring, not of the seat, so the child count shows how many
  // are under way. The seat itself is emptied and marked away at once.
  EXPECT_EQ(ring()->getChildrenCount(), before + 13);
  EXPECT_TRUE(seat(3)->getAwayLayer()->isVisible());
  EXPECT_EQ(seat(3)->getCardsCount(), 0);
  advance(0.25);
  screenshot("seat_drop");
  // 0.6 s since the drop: the cards have landed and removed themselves, and the ring is back to
  // its earlier count.
  advance(0.35);
  EXPECT_EQ(ring()->getChildrenCount(), before);
  // A player without a seat shows nothing.
  RummyPlayer stranger;
  ring()->animatePlayerDroppedCards(&stranger);
  EXPECT_EQ(ring()->getChildrenCount(), before);
}

// The gift pictures of a store of eight gifts, four to a row of 96 x 96 cells.
void loadGiftPictures(table_test::TableApp* application, const std::string& folder) {
  auto item = std::make_unique<CPPGiftStoreItemSuccess>();
  item->hash = "h1";
  item->store = std::make_unique<VirtualGiftStore>();
  item->store->count = "4";
  item->store->url = "http://127.0.0.1:9/gifts.png";
  item->store->category.resize(1);
  for (int i = 0; i < 8; ++i) item->store->category[0].giftitem.push_back({"gift", "10", std::to_string(i)});
  // release() gives up ownership, so the item is no longer freed here.
  application->OnGetGiftStoreItemsSuccess(item.release());
  loadGiftSheet(application, folder, 8);
}

TEST_F(SeatEvents, GiftsFlyFromSeatToSeatAndStay) {
  showTable("Public");
  // The pictures have to be there before any gift is sent, since a gift without a picture does not
  // fly.
  loadGiftPictures(app.get(), folder_);
  const std::size_t before = ring()->getChildrenCount();
  CPPGiftReceived gift{address(2), address(5), "3"};
  ring()->animateGift(&gift);
  ASSERT_EQ(ring()->getChildrenCount(), before + 1);
  // The picture was added last, so it is the last child. It is a 96-unit cell scaled to 55 and
  // starts at the giver's seat.
  engine::Node* flying = ring()->getChildren().back();
  EXPECT_NEAR(flying->getBoundingBox().size.width, 55, 0.01);
  EXPECT_EQ(flying->getPosition().x, seat(2)->getPosition().x);
  advance(0.25);
  screenshot("seat_gift_flying");
  // 0.55 s in all, past the half-second flight. Only on landing is the flying picture replaced by
  // the icon on the receiver's seat.
  advance(0.3);
  EXPECT_EQ(ring()->getChildrenCount(), before) << "the picture lands and goes";
  EXPECT_NE(seat(5)->getChildByTag(PlayerSprite::kGiftTag), nullptr);
  EXPECT_EQ(seat(5)->getRummyPlayer()->getGiftIndex(), 3);

  // A gift to oneself shows at once.
  CPPGiftReceived own{address(3), address(3), "1"};
  ring()->animateGift(&own);
  advance(1.0 / 60);
  EXPECT_NE(seat(3)->getChildByTag(PlayerSprite::kGiftTag), nullptr);
  EXPECT_EQ(ring()->getChildrenCount(), before);

  // Gifts I bought fly to every seated receiver at once; the wait is a flight and 0.2 s.
  GiftInfo bought;
  bought.index = "2";
  bought.friend_id = {address(2), "nobody@rummy.test", address(3), address(5)};
  // Four receivers are named but one has no seat, so three pictures fly. The wait is 0.5 + 0.2 =
  // 0.7 s, however many there are.
  EXPECT_FLOAT_EQ(ring()->animatePurchasedGiftFromInfo(&bought), 0.7f);
  EXPECT_EQ(ring()->getChildrenCount(), before + 3);
  // A gift whose picture does not exist flies nowhere.
  CPPGiftReceived unknown{address(2), address(5), "99"};
  // The store holds indexes 0 to 7. No time has passed since the purchase, so its three pictures
  // are still in the air and the count must stay at before + 3.
  ring()->animateGift(&unknown);
  EXPECT_EQ(ring()->getChildrenCount(), before + 3);
  // From a giver without a seat here nothing flies, and the receiver's seat
  // shows the gift it now holds.
  seat(5)->getRummyPlayer()->setGiftIndex(4);
  CPPGiftReceived fromAway{"far@rummy.test", address(5), "4"};
  ring()->animateGift(&fromAway);
  EXPECT_EQ(ring()->getChildrenCount(), before + 3);
  auto* icon = dynamic_cast<engine::Sprite*>(seat(5)->getChildByTag(PlayerSprite::kGiftTag));
  ASSERT_NE(icon, nullptr);
  // Seat 5 already wore gift 3, so finding an icon proves nothing; its texture rectangle has to be
  // that of picture 4.
  EXPECT_TRUE(icon->getTextureRect().equals(app->getVirutalItemImageForItemAtIndex(4)->getTextureRect()));
}

TEST_F(SeatEvents, BuyingAGiftChecksMySeatAndMyChips) {
  showTable("Public");
  VirtualGift item;
  item.index = "2";
  item.cost = "25";
  // Four players at the table: a gift for everybody costs 100.
  struct Case {
    float chips;
    bool forEveryone;
    bool buys;
  };
  // Exactly enough chips buys: 100 for four gifts at 25, or 25 for one. 99 and 24.5 fall just
  // short and send no request.
  const std::vector<Case> cases = {{100, true, true}, {99, true, false}, {25, false, true}, {24.5f, false, false}};
  for (const auto& c : cases) {
    ring()->getMyRummyPlayer()->setChipsForPurchases(c.chips);
    game()->setPendingKindForTesting(0);  // the previous purchase was answered
    // The log is emptied before each case, so a request counted below belongs to this purchase
    // alone.
    app->clear();
    layer()->onGiftItemChosen(seat(2)->getRummyPlayer(), c.forEveryone, item);
    EXPECT_EQ(app->lines("BuyGiftItem").size(), c.buys ? 1u : 0u) << c.chips << (c.forEveryone ? " for all" : "");
  }
  // A price that is no number buys nothing.
  item.cost = "free";
  app->clear();
  layer()->onGiftItemChosen(seat(2)->getRummyPlayer(), false, item);
  EXPECT_TRUE(app->lines("BuyGiftItem").empty());
}

TEST_F(SeatEvents, WatchersCannotBuyGifts) {
  showTable("Public", false);
  VirtualGift item;
  item.index = "2";
  item.cost = "1";
  app->clear();
  layer()->onGiftItemChosen(seat(2)->getRummyPlayer(), false, item);
  EXPECT_TRUE(app->lines("BuyGiftItem").empty());
  // The refusal is not silent: the pop-up is added to the scene, not to the table layer, and is
  // found there by its tag.
  EXPECT_NE(scene()->getChildByTag(3211), nullptr) << "the watcher's pop-up";
}

TEST_F(SeatEvents, PlayerInformationIsAskedForUnlessTheDeclareBoxIsOpen) {
  showTable("Public");
  app->clear();
  layer()->openPlayerInfoDialog(seat(2)->getRummyPlayer());
  ASSERT_EQ(app->lines("GetPlayerInfo").size(), 1u);
  EXPECT_EQ(app->lines("GetPlayerInfo")[0], "GetPlayerInfo " + address(2));
  // A plain layer stands in for the declare box, as the box is recognised by its tag alone.
  layer()->addChild(engine::LayerColor::create(), 0, GamePlayLayer::kDeclarationDialogTag);
  // Drops the request for seat 2, so the empty log below speaks for seat 3 only.
  app->clear();
  layer()->openPlayerInfoDialog(seat(3)->getRummyPlayer());
  EXPECT_TRUE(app->lines("GetPlayerInfo").empty());
}

TEST_F(SeatEvents, SeatsShowTheirGiftAndMyPoints) {
  showTable("Public");
  seat(3)->getRummyPlayer()->setGiftIndex(4);
  // Setting the index changes only the player record; this call draws the icon on the seat.
  ring()->showGiftForPlayerSpriteWithPlayer(seat(3)->getRummyPlayer());
  engine::Node* gift = seat(3)->getChildByTag(PlayerSprite::kGiftTag);
  ASSERT_NE(gift, nullptr);
  const engine::Vec2 corner = ring()->getGiftPositionForPlayerSprite(seat(3));
  EXPECT_EQ(gift->getPosition().x, corner.x);
  EXPECT_EQ(gift->getPosition().y, corner.y);
  ring()->showDeclarationPointsOfMyPlayer(95);
  seat(5)->getRummyPlayer()->setAway();
  // The away state is set on the player first, then its mark is shown on the seat found by the
  // player's id.
  ring()->setAwayMarkForPlayerId(address(5), true);
  EXPECT_TRUE(seat(5)->getAwayLayer()->isVisible());
  screenshot("seat_gift_points_away");
  ring()->hideDeclarationPointsOfMyPlayer();
}

}  // namespace
}  // namespace table_screen
