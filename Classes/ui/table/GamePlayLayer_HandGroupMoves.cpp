// The game layer's whole-group moves (the move buttons of the holders swap
// a group with its neighbour on the screen, the holders and cards sliding
// into each other's places first) and the player's switch of grouping.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/LuaHelper.h"
#include "velmo/SpriteBase.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
// Longer than the slide, so that the keys change and the hand is laid out again only after cards
// and holders have arrived.
constexpr float kSwapDelay = 0.3f;
constexpr int kFirstExtraGroupingTag = 1024;
// In these two table states showGroupingStatusButton does not put up the button.
constexpr int kStateDeclaringTwelve = 12;
constexpr int kStateDeclaringThirteen = 13;

// Can be null, so each caller tests the result before using it.
TableFace* app() { return TableFace::current(); }

}  // namespace

// ---- Whole groups ----

void GamePlayLayer::moveGroupToLeft(int holderIndex) {
  if (!handGroupingOn()) return;
  startGroupMove(true, holderIndex);
}

void GamePlayLayer::moveGroupToRight(int holderIndex) {
  if (!handGroupingOn() || handCardSprites.empty()) return;
  startGroupMove(false, holderIndex);
}

// The move of the holder at that index: which groups swap depends on the
// lane it lies in (the lower lane runs right to left).
void GamePlayLayer::startGroupMove(bool left, int holderIndex) {
  // The groups are looked up by key from here on, so the keys are brought up to date first.
  updateGroupKeys();
  int broken = -1;
  const bool twoLane = handTwoLane();
  // The question about a broken group is asked only in two lanes; in one lane broken stays -1 and
  // isBroken false.
  const bool isBroken = twoLane && isGroupBreakage_MultiLineCardsRummy(&broken, nullptr);
  // Groups and holders are separate numbers in the result: from and to are the keys to swap,
  // fromHolder and toHolder the strips that slide. The last argument is the index of the last
  // group.
  const table_hand::GroupMove move =
      table_hand::groupMove(left, twoLane, holderIndex, broken, isBroken, getNumberOfGroups() - 1);
  if (twoLane) {
    animateAndMoveCardsFromGroupToGroup_MultiLineCardsRummy(move.from, move.to, move.fromHolder, move.toHolder);
  } else {
    animateAndMoveCardsFromGroupToGroup(move.from, move.to, move.fromHolder, move.toHolder);
  }
}

void GamePlayLayer::animateAndMoveCardsFromGroupToGroup(int from, int to, int fromHolder, int toHolder) {
  slideGroupsThenSwap(false, from, to, fromHolder, toHolder);
}

void GamePlayLayer::animateAndMoveCardsFromGroupToGroup_MultiLineCardsRummy(int from, int to, int fromHolder,
                                                                           int toHolder) {
  slideGroupsThenSwap(true, from, to, fromHolder, toHolder);
}

// The two holders slide into each other's places and their cards follow
// them slot by slot in 0.2 s; 0.3 s after the start the groups swap keys.
// Without cards in either group, or without either holder, they swap at once.
void GamePlayLayer::slideGroupsThenSwap(bool twoLane, int from, int to, int fromHolder, int toHolder) {
  const std::vector<RummyCard*> moving = getVectorOfCardsByGroupKey(from);
  const std::vector<RummyCard*> other = getVectorOfCardsByGroupKey(to);
  engine::Node* fromStrip = getChildByTag(table_hand::kHolderTagBase + fromHolder);
  engine::Node* toStrip = getChildByTag(table_hand::kHolderTagBase + toHolder);
  if (moving.empty() || other.empty() || !fromStrip || !toStrip) {
    moveGroupFromGroupIndexToGroupIndex(from, to);
    return;
  }
  // Both targets are computed from the strips' present positions before either one starts to move.
  const table_hand::SwapPlaces places = table_hand::swapPlaces(
      twoLane, from, to, fromStrip->getPositionX(), fromStrip->getPositionY(), fromStrip->getContentSize().width,
      toStrip->getPositionX(), toStrip->getPositionY(), toStrip->getContentSize().width);
  fromStrip->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(places.fromX, places.fromY)));
  toStrip->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(places.toX, places.toY)));
  // The step between cards during the slide: with a width of 910 and 13 cards it is 70, so the
  // third card of a group sliding to x = 100 goes to 100 + 2 * 70 = 240.
  const float step = handAreaWidth() / static_cast<float>(getRummyCardCount());
  auto slide = [step](const std::vector<RummyCard*>& cards, float x) {
    for (size_t k = 0; k < cards.size(); ++k) {
      // Only x changes; each card keeps its own height while it slides.
      const engine::Vec2 slot(x + static_cast<float>(k) * step, cards[k]->getPositionY());
      cards[k]->runAction(engine::MoveTo::create(kSlideSeconds, slot));
    }
  };
  slide(moving, places.fromX);
  slide(other, places.toX);
  // The callback holds just the two keys, not the card pointers, and finds the cards again when it
  // runs. The hand may have changed in those 0.3 s.
  runAction(engine::Sequence::create(engine::DelayTime::create(kSwapDelay), engine::CallFunc::create([this, from, to] {
                                       moveGroupFromGroupIndexToGroupIndex(from, to);
                                     })));
}

// A group swapped with itself changes nothing, but the hand is laid out and
// offered again all the same.
void GamePlayLayer::moveGroupFromGroupIndexToGroupIndex(int first, int second) {
  // Tested again because grouping can be switched off while the slide is still running.
  if (!handGroupingOn()) return;
  // One pass with an else branch, so a card that was just given the other key is not turned back.
  // Swapping 1 and 3 makes keys 1, 1, 2, 3 into 3, 3, 2, 1.
  for (RummyCard* card : handCardSprites) {
    if (card->getCardGroupKey() == first) {
      card->setKeys(second);
    } else if (card->getCardGroupKey() == second) {
      card->setKeys(first);
    }
  }
  refreshAfterGroupChange();
}

// ---- The grouping switch ----

// Switching makes the application show the table again from the held model,
// so the screen and the hand are rebuilt in the new mode.
void GamePlayLayer::updateGroupingStatus(bool on) {
  TableFace* application = app();
  if (!application) return;
  if (on) {
    // When switching on, the setting comes first, so that the table shown again and the hand laid
    // out after it are already in grouped mode.
    application->setGroupingEnabledForUser(true, true);
    application->syncRummyTable("Grouping Enabled");
    application->startSendCardsGroupingTimer();
    rearrangeHandCards();
    return;
  }
  // When switching off, the order is reversed: clearCardHolder does nothing once grouping is off,
  // so the holders have to go before the setting changes.
  clearCardHolder();
  rearrangeHandCards();
  application->setGroupingEnabledForUser(false, true);
  application->syncRummyTable("Grouping Disabled");
}

void GamePlayLayer::groupingStatusButtonPressed(engine::Ref*) {
  TableFace* application = app();
  // Grouping cannot be switched while the declare layer is showing.
  if (!application || (controller && controller->isShowingDeclareLayer())) return;
  application->setGroupingBtnPressedStatus(true);
  // Asks for the opposite of the present state, so one button serves both directions.
  updateGroupingStatus(!application->isGroupingEnabledOnTable());
  sendUserEvent("Table_Grouping_");
}

void GamePlayLayer::showGroupingStatusButton() {
  TableFace* application = app();
  if (!application || !controller) return;
  const int state = static_cast<int>(controller->gettableState());
  if (state == kStateDeclaringTwelve || state == kStateDeclaringThirteen || controller->isShowingDeclareLayer()) {
    return;
  }
  velmo::LuaHelper* script = application->getLuaHelperObject();
  if (!script || !script->isLuaInitialized()) {
    application->showAutoHideAdInfoPopupDialogWithTitleAndMessage(
        "Quan Drelo", "Grouping button will not show. Lua initialize error.");
  }
  // The old button goes first, because its picture may show the other state and its tag must
  // belong to one node only.
  removeGroupingStatusBtn();
  const bool on = application->isGroupingEnabledOnTable();
  SpriteBase* normal = SpriteBase::spriteWithKey(on ? "qn_grouping_on.png" : "qn_grouping_off.png");
  SpriteBase* pressed = SpriteBase::spriteWithKey(on ? "qn_grouping_on_pressed.png" : "qn_grouping_off_pressed.png");
  if (!normal || !pressed) return;
  auto* item = engine::MenuItemSprite::create(normal, pressed,
                                              [this](engine::Ref* sender) { groupingStatusButtonPressed(sender); });
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  const engine::Size itemSize = item->getContentSize();
  // The menu takes the size of its item and the item sits in its middle, so placing the menu
  // places the picture.
  menu->setContentSize(itemSize);
  item->setPosition(itemSize.width * 0.5f, itemSize.height * 0.5f);
  menu->setAnchorPoint(engine::Vec2(0, 0.5f));
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // One-lane place near the upper left, moved by the application to suit the safe area. An item of
  // 60 by 40 in a window 640 high asks for x = 30 + 8 = 38 and y = 640 - 120 - 32 = 488.
  engine::Vec2 place = application->getUpdatedLeftPositionAsPerSafeArea(
      engine::Vec2(itemSize.width * 0.5f + 8, window.height - 3 * itemSize.height - 32), engine::Vec2(0.5f, 0.5f),
      itemSize);
  if (handTwoLane()) {
    // The width of the "on" picture counts in both states, so the button does not shift when it is
    // switched. In a window 1000 wide, a picture of 60 gives x = 970.
    SpriteBase* onPicture = on ? normal : SpriteBase::spriteWithKey("qn_grouping_on.png");
    const float onWidth = onPicture ? onPicture->getContentSize().width : itemSize.width;
    place = engine::Vec2(window.width - onWidth * 0.5f, window.height * 0.78f);
  }
  menu->setPosition(place);
  // Presses are ignored for the first half second, so a quick second tap does not switch grouping
  // straight back. The action that enables the menu runs on the menu itself and ends with it.
  menu->setEnabled(false);
  addChild(menu, 1, kGroupingButtonTag);
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                           engine::CallFunc::create([menu] { menu->setEnabled(true); })));
}

// An existing button is left alone, and a 21-card table gets none from here.
void GamePlayLayer::showGroupingStatusBtnIfNot() {
  const bool twentyOne = controller && controller->getTableType() == 5;
  if (!getChildByTag(kGroupingButtonTag) && !twentyOne) showGroupingStatusButton();
}

void GamePlayLayer::hideGroupingStatusButton() {
  removeGroupingStatusBtn();
  // Extra nodes are expected under consecutive tags, and the loop ends at the first gap: with
  // 1024, 1025 and 1027 present, 1027 stays.
  for (int tag = kFirstExtraGroupingTag; getChildByTag(tag); ++tag) removeChildByTag(tag, true);
}

void GamePlayLayer::removeGroupingStatusBtn() {
  if (getChildByTag(kGroupingButtonTag)) removeChildByTag(kGroupingButtonTag, true);
}

// Grouping depends on the script, so a failed start takes the normal way of switching off, with
// holders cleared and the table synced.
void GamePlayLayer::luaInitializationFailed() { updateGroupingStatus(false); }
