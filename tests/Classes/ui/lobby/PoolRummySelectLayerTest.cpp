// The pool variant chooser: its order, row and tap decisions as tables; on
// the lobby its waiting view, the buttons the application hands it, a pool
// variant opening the pool-table picker as the chooser goes, a promotion
// opening its page, drags, the back key and a touch outside; and the
// auto-split scorecard's play again leaving the picker open on the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/PoolRummySelectLayer.h"
#include "Classes/ui/lobby/PoolSelectRules.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/TournamentLevelsListStruct.h"

namespace {

using Entry = Zuver_Ediriz::ButtonOrderStruct;
using TouchType = engine::ui::Widget::TouchEventType;

// Builds one button as the application receives it. The index and the brightness are texts, not a
// number and a flag, and the page title is made from the type.
Entry entry(const std::string& type, const std::string& index, const std::string& link = "",
            const std::string& brightness = "false") {
  Entry e;
  e.type = type;
  e.index = index;
  e.actionurl_deeplink = link;
  e.brightness = brightness;
  e.actionurl_header = type + " page";
  return e;
}

TEST(PoolSelectRulesTest, OrderRowAndKinds) {
  std::vector<std::string> order;
  for (const Entry& e : pool_select::sortedByIndex({entry("a", "2"), entry("b", "10"), entry("c", "9")})) {
    order.push_back(e.type);
  }
  // The input order a, b, c differs from the sorted one, so an untouched list would not pass.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));  // as text: "10" < "2" < "9"

  // Two buttons of 200 in 700: three equal gaps of 100.
  const float first = pool_select::firstX(2, 200, 700);
  const float second = pool_select::nextX(2, first, 200, 700);
  EXPECT_FLOAT_EQ(first, 100);
  EXPECT_FLOAT_EQ(second - (first + 200), 100);
  // The gap after the last button must equal the two before it: (700 - 2 * 200) / 3 = 100.
  EXPECT_FLOAT_EQ(700 - (second + 200), 100);
  // Three or more: a margin of 0.05 W, then button width + 0.025 W apart.
  EXPECT_FLOAT_EQ(pool_select::firstX(3, 200, 700), 35);
  // From the first button's 35 the next is 200 for the width plus 0.025 * 700 = 17.5 further on.
  EXPECT_FLOAT_EQ(pool_select::nextX(3, 35, 200, 700), 252.5f);
  // The container takes the margin, the three widths and a third part that grows with the number
  // of buttons: 35 + 600 + 34.65 = 669.65.
  EXPECT_FLOAT_EQ(pool_select::containerWidth(3, 200, 700), 35 + 600 + 0.33f * 35 * 3);

  // A kind counts as pool when it holds "Pool" written just so, at the start or at the end.
  // "pool201" and "POOL" fail on case alone.
  const struct { const char* kind; bool pool; } kinds[] = {
      {"Pool101", true}, {"DealsPool", true}, {"pool201", false}, {"POOL", false}, {"TwentyOneCards", false}};
  for (const auto& k : kinds) EXPECT_EQ(pool_select::isPoolKind(k.kind), k.pool) << k.kind;
}

// Gives the application a levels list for Pool101 before each test, so that a tap on that variant
// has tables to show in the picker.
class PoolRummySelectLayerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    list_.levels = {level("1", "10000"), level("2", "50000")};
    // The map carries the address of list_, not a copy, which is why the list is a member and not
    // a local of SetUp.
    app_->OnGetRummyPoolLevelsListSuccess({{"Pool101", &list_}});
  }
  // The win amount is the buy-in with a zero appended as text, so "10000" gives "100000".
  static Zuver_Ediriz::TournamentLevelsStruct level(const std::string& number, const std::string& buyIn) {
    Zuver_Ediriz::TournamentLevelsStruct l;
    l.level = number;
    l.buyin = buyIn;
    l.rake = "1000";
    l.winamount = buyIn + "0";
    return l;
  }
  // Hands over the button order first, then puts the chooser on the lobby. The lobby is started
  // only when none is running, so a test may call this several times. The chooser comes back still
  // waiting: its buttons appear only after updateButtonsOfPoolSelect.
  PoolRummySelectLayer* open(std::vector<Entry> entries) {
    app_->onPoolButtonOrderSuccess(new std::vector<Entry>(std::move(entries)));
    if (!lobby()) runLobby();
    PoolRummySelectLayer* shown = PoolRummySelectLayer::createPoolRummySelectLayer();
    lobby()->addChild(shown, 50, PoolRummySelectLayer::kTag);
    driver_->tick();
    return shown;
  }
  // Null once the chooser has left the lobby, which is how the tests see that it closed.
  PoolRummySelectLayer* chooser() const { return dynamic_cast<PoolRummySelectLayer*>(child(PoolRummySelectLayer::kTag)); }
  // The buttons in the row, left to right as placed.
  static std::vector<engine::Node*> buttons(PoolRummySelectLayer* shown) {
    return shown->getScrollView()->getInnerContainer()->getChildren();
  }
  // A row entry is a plain node and the part that takes the touch is a button among its children.
  // Returns the first such child, or null if the entry has none.
  static engine::ui::Button* targetOf(engine::Node* button) {
    for (engine::Node* c : button->getChildren()) {
      if (auto* target = dynamic_cast<engine::ui::Button*>(c)) return target;
    }
    return nullptr;
  }
  Zuver_Ediriz::TournamentLevelsListStruct list_;
};

// Follows the whole path: the waiting view, the buttons arriving, the layout of three buttons, and
// a tap that swaps the chooser for the picker.
TEST_F(PoolRummySelectLayerTest, WaitsThenShowsTheButtonsByIndexAndAPoolVariantOpensItsPicker) {
  PoolRummySelectLayer* shown =
      open({entry("Pool101", "2", "", "true"), entry("Pool201", "10"), entry("Offers", "3", "https://rummy.test/offer")});
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->getChildByTag(PoolRummySelectLayer::kWaitingLabelTag), nullptr);
  EXPECT_NE(shown->getChildByTag(PoolRummySelectLayer::kSpinnerTag), nullptr);
  // The button order is already with the application here, yet the row stays empty until the
  // update call.
  EXPECT_TRUE(buttons(shown).empty());
  screenshot("lobby", "pool_chooser_waiting");

  app_->updateButtonsOfPoolSelect();
  EXPECT_EQ(shown->getChildByTag(PoolRummySelectLayer::kWaitingLabelTag), nullptr);
  EXPECT_EQ(shown->getChildByTag(PoolRummySelectLayer::kSpinnerTag), nullptr);
  std::vector<engine::Node*> row = buttons(shown);
  // Asserted, not just expected, because the lines below index the row up to 1.
  ASSERT_EQ(row.size(), 3u);
  const float viewWidth = shown->getScrollView()->getContentSize().width;
  const float bw = row[0]->getContentSize().width;
  // Three buttons use the fixed margin of 0.05 of the view's width and not equal gaps.
  EXPECT_FLOAT_EQ(row[0]->getPositionX(), 0.05f * viewWidth);
  EXPECT_LT(row[0]->getPositionX(), row[1]->getPositionX());
  // The container is never narrower than the view.
  EXPECT_FLOAT_EQ(shown->getScrollView()->getInnerContainerSize().width,
                  std::max(viewWidth, pool_select::containerWidth(3, bw, viewWidth)));
  driver_->advance(1.0);  // the glow of the bright button runs
  screenshot("lobby", "pool_chooser");

  // "2" sorts after "10": the middle button is Pool101.
  app()->journeyEvents.clear();
  ASSERT_TRUE(driver_->tap(targetOf(row[1])));
  driver_->tick();
  EXPECT_EQ(chooser(), nullptr);
  // The tapped button's type becomes the application's pool type.
  EXPECT_EQ(app_->getPoolType(), "Pool101");
  auto* picker = dynamic_cast<CreatePoolTable*>(child(CreatePoolTable::kTag));
  ASSERT_NE(picker, nullptr);
  // The picker's tag doubles as its z order when the chooser opens it. The scorecard test at the
  // end expects a different z for the same picker.
  EXPECT_EQ(picker->getLocalZOrder(), CreatePoolTable::kTag);
  // The layer state is 4 while the picker is open. Closing the chooser without a picker leaves it
  // at 0.
  EXPECT_EQ(app_->getLayerState(), 4);
  EXPECT_EQ(app()->journeyEvents.back(), "Play_Now_Pool_Rummy_202");
  screenshot("lobby", "pool_chooser_picker");
}

// The lower-case "pool201" is no pool kind, so its button leads to a page even though the name
// looks like a variant.
TEST_F(PoolRummySelectLayerTest, AnyOtherKindOpensItsPageAndADragOpensNothing) {
  PoolRummySelectLayer* shown = open({entry("pool201", "1", "https://rummy.test/offer")});
  app_->updateButtonsOfPoolSelect();
  // The last ENDED below makes the chooser leave the lobby from inside its own callback. This
  // reference keeps the object alive until the test is over.
  engine::RefPtr<PoolRummySelectLayer> hold(shown);
  std::vector<engine::Node*> row = buttons(shown);
  ASSERT_EQ(row.size(), 1u);
  // One button: centred in the row.
  const engine::Size view = shown->getScrollView()->getContentSize();
  // A single button is placed by the middle of the view, in both directions.
  EXPECT_EQ(row[0]->getPosition(), engine::Vec2(0.5f * view.width, 0.5f * view.height));
  // Six moves make a drag; the next press starts counting afresh.
  shown->playButtonCB(nullptr, TouchType::BEGAN, "pool201", "https://rummy.test/offer", "Offer");
  // The touch callback is called directly, which gives exact control over the number of moves
  // between press and release.
  for (int i = 0; i < pool_select::kDragMoves; ++i) {
    shown->playButtonCB(nullptr, TouchType::MOVED, "pool201", "https://rummy.test/offer", "Offer");
  }
  shown->playButtonCB(nullptr, TouchType::ENDED, "pool201", "https://rummy.test/offer", "Offer");
  EXPECT_TRUE(pages.empty());
  // A drag neither opens the page nor closes the chooser.
  EXPECT_EQ(chooser(), shown);
  shown->playButtonCB(nullptr, TouchType::BEGAN, "pool201", "https://rummy.test/offer", "Offer");
  // One move short of the limit still counts as a tap. It also proves the reset: if the moves of
  // the first drag were still counted, this release would be taken for a drag too.
  for (int i = 0; i < pool_select::kDragMoves - 1; ++i) {
    shown->playButtonCB(nullptr, TouchType::MOVED, "pool201", "https://rummy.test/offer", "Offer");
  }
  shown->playButtonCB(nullptr, TouchType::ENDED, "pool201", "https://rummy.test/offer", "Offer");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].address, "https://rummy.test/offer");
  EXPECT_EQ(pages[0].title, "Offer");
  // The page is requested as a signed one, with the address and title that were passed to the
  // callback.
  EXPECT_TRUE(pages[0].signedPage);
  EXPECT_EQ(chooser(), nullptr);
  // Opening a page closes the chooser, but the picker stays out of it.
  EXPECT_EQ(child(CreatePoolTable::kTag), nullptr);
}

// Both ways of closing run one after the other on the same lobby, so the first must leave nothing
// behind that disturbs the second.
TEST_F(PoolRummySelectLayerTest, TheBackKeyAndATouchOutsideCloseWithoutThePicker) {
  for (bool backKey : {true, false}) {
    // The state is set to 4 beforehand, so the 0 checked at the end can only come from the
    // closing.
    app_->setLayerState(4);
    open({entry("Pool101", "1")});
    app_->updateButtonsOfPoolSelect();
    if (backKey) {
      driver_->pressBack();
    } else {
      // A point close to the corner of the screen, outside the chooser's panel.
      driver_->tap(engine::Vec2(4, 4));
    }
    driver_->tick();
    EXPECT_EQ(chooser(), nullptr) << backKey;
    EXPECT_EQ(child(CreatePoolTable::kTag), nullptr) << backKey;
    EXPECT_EQ(app_->getLayerState(), 0) << backKey;
  }
}

TEST_F(PoolRummySelectLayerTest, AutoSplitPlayAgainLeavesThePickerOfThePoolTypeOnTheLobby) {
  runLobby();
  // No chooser is involved here, so the pool type that a tap would have stored is set by hand.
  app_->setPoolType("Pool101");
  Zuver_Ediriz::AutoSplitPlayerResultStruct result;
  result.players.push_back({"asha", "12550", "asha@rummy.test", ""});
  result.players.push_back({"bob", "12550", "bob@rummy.test", ""});
  AutoSplitWinnerLayer* board = AutoSplitWinnerLayer::createAutoSplitWinnerLayer(&result);
  lobby()->addChild(board, AutoSplitWinnerLayer::kPoolPickerZ);
  driver_->tick();
  // The board removes itself on play again. Without this reference its parent could not be looked
  // up afterwards.
  engine::RefPtr<AutoSplitWinnerLayer> hold(board);
  engine::Node* again = board->getChildByTag(AutoSplitWinnerLayer::kPlayAgainTag);
  ASSERT_NE(again, nullptr);
  // The tagged node is only a container, and its first child is what takes the tap.
  ASSERT_TRUE(driver_->tap(again->getChildren()[0]));
  driver_->tick();
  EXPECT_EQ(board->getParent(), nullptr);
  auto* picker = dynamic_cast<CreatePoolTable*>(child(CreatePoolTable::kTag));
  ASSERT_NE(picker, nullptr);
  // The picker takes the z order the board was added with, not its own tag as when it is opened
  // from the chooser.
  EXPECT_EQ(picker->getLocalZOrder(), AutoSplitWinnerLayer::kPoolPickerZ);
  screenshot("lobby", "auto_split_play_again");
}

}  // namespace
