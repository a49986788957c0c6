// The game layer's deal of my hand and the other seats' card backs, the
// hand's background in the two-lane layout, clearing my hand at the end of a
// round, my drop, and sorting the hand with the sort button.
#include "GamePlayLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/GameHelper.h"
#include "velmo/LuaHelper.h"
#include "velmo/Scale9SpriteBase.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"

namespace {

// Matched against getTableType(). The value is also written as a plain 5 in
// sortHandCardsInUIStateWithGrouping and in the other file of this class, so a change here has to
// be made there too.
constexpr int kTwentyOneCardsTable = 5;
constexpr int kTierPopupTag = 6999;
constexpr int kFlyingCardZOrder = 1383;
constexpr int kHandBackgroundZOrder = 1004;
constexpr int kDimmed = 160;
// Seconds a card takes from the deck to its place. The delay before the holders are built, 0.3 s
// in dealMyCards, has to stay longer than this so that the cards have landed first.
constexpr float kDealFlight = 0.2f;
constexpr const char* kCrashTag = "-GamePlayLayer-";

void step(int n) { GameHelper::logCrash(kCrashTag, "distribute HandCards " + std::to_string(n)); }

}  // namespace

// The node and the flag change together; code that asks the flag would otherwise believe in a
// button that is no longer on the layer.
void GamePlayLayer::hideStartGameButton() {
  removeChildByTag(kStartGameButtonTag, true);
  startGameButtonShown = false;
}

// Walks the seats once: my seat gets the cards of the hand, other playing seats get backs, the
// rest are shown as dropped. The result is the time to wait for the flights, 0.2 when at least one
// seat was dealt and 0 when none was. The hand may be null; then no seat is dealt.
float GamePlayLayer::distributeHandCards(const Zuver_Ediriz::RummyHandCardsInfoStruct* hand, bool animate) {
  step(1);
  hideStartGameButton();
  RummyTableSprite* ring = getTableSprite();
  // Leaving here comes after the start button was removed, so the button is gone even when nothing
  // can be dealt.
  if (!ring || !controller) return 0;
  step(2);
  RummyPlayerWithCards* mine = controller->getMyPlayer();
  // The popup needs a 21-card table that is no tutorial, my player playing, and the stored flag; a
  // flag that was never stored reads as false.
  if (controller->getTableType() == kTwentyOneCardsTable && !controller->isTutorialTable() && mine &&
      mine->isPlaying() && engine::UserDefault::getInstance()->getBoolForKey("is_Watcher_User_FTUE", false)) {
    PopUpDialog::createTierSelectionPopup(kTierPopupTag);
  }
  GameSoundManager::getInstance()->playCardDealSound();
  ring->setAllPlayerSpritesTransparency(255);
  GameSoundManager::getInstance()->playCardDealSound();
  step(3);
  bool dealt = false;
  // Seats count from 1 and the maximum is included. An index without a sprite is passed over.
  for (int seat = 1; seat <= controller->getmaxPlayers(); ++seat) {
    PlayerSprite* sprite = ring->getPlayerSpriteAtIndex(seat);
    if (!sprite) continue;
    RummyPlayer* player = sprite->getRummyPlayer();
    // My seat is found by player id, not by comparing pointers. Without a player of mine this is
    // false for all seats, and my cards are not dealt.
    const bool myseat = player && mine && player->getPlayerId() == mine->getPlayerId();
    if (!player || !hand) {
      if (myseat) ring->setTransparency(kDimmed, player);
      continue;
    }
    player->setSubstate("");
    if (myseat) {
      removeChildByTag(kDeclareMessageTag, true);
      // A tutorial table deals my cards even when my player is not marked as playing.
      if (mine->isPlaying() || controller->isTutorialTable()) dealt |= dealMyCards(*hand, animate);
    } else if (player->isPlaying() && controller->gettableState() != GAME_RESET) {
      // The other seats' cards are unknown here, so each gets 13 identical backs; the number is
      // fixed and does not come from the hand.
      for (int i = 0; i < 13; ++i) {
        const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
        distributeCard(&back, sprite, animate);
      }
      dealt = true;
    } else {
      // Reached by a seat whose player is not playing, and by all other players' seats while the
      // table is in GAME_RESET.
      ring->setDroppedPlayerTransparency(player);
    }
  }
  step(18);
  removeItemsWithTemporaryItemTag();
  removeItemsWithTemporaryTag();
  // handCardSprites is filled while the cards are being dealt, not when they land, so this test
  // works even with the flights still running.
  if (mine && !handCardSprites.empty()) showSortButton(true);
  step(20);
  return dealt ? kDealFlight : 0.0f;
}

// My cards, in the order the sort gives them; true when any was dealt.
bool GamePlayLayer::dealMyCards(const Zuver_Ediriz::RummyHandCardsInfoStruct& hand, bool animate) {
  // A copy, because the sort below reorders the cards and the hand belongs to the caller.
  std::vector<Zuver_Ediriz::CardInfoStruct> cards = hand.hand_cards;
  const bool grouping = handGroupingOn();
  // A tutorial table keeps the cards in the order they came in.
  if (!controller->isTutorialTable()) {
    // The sort must be stable: cards of the same group compare as equal and keep the order they
    // had within it.
    std::stable_sort(cards.begin(), cards.end(), [grouping](const auto& a, const auto& b) {
      // A negative group is read as 1 << 30 and so goes behind the real groups: groups 2, -1, 0
      // come out as 0, 2, -1.
      if (grouping) return (a.group < 0 ? 1 << 30 : a.group) < (b.group < 0 ? 1 << 30 : b.group);
      return table_hand::heartsLast(std::atoi(a.card.c_str()), std::atoi(b.card.c_str()));
    });
  }
  const int count = static_cast<int>(cards.size());
  if (count > 0) createCardsHolderBG();
  for (int i = 0; i < count; ++i) {
    Card card(std::atoi(cards[i].card.c_str()));
    // Has to be set before the card is dealt, since distributeCardToMyPlayer copies the key to the
    // sprite as its holder key.
    card.setGroupKey(cards[i].group);
    distributeCardToMyPlayer(&card, i, count, animate);
  }
  // The holders wait 0.3 s, until the 0.2 s flights are over. The callback checks its conditions
  // again when it fires.
  if (count > 0 && grouping && !doesCardsHaveNotGroupingSet()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create([this] { createNewHoldersAfterCardDistribute(); })));
    // Exactly 13 cards in group 0 means the hand has not been split yet, so the plain sort gives
    // it keys at once. With 12 cards in group 0 and one in group 1 the groups stay as they came.
    // The sort moves no sprite; it changes order and keys before the delayed holder step uses
    // them.
    const auto zero = std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c.group == 0; });
    if (zero == 13) sortHandCardsInUIState();
  }
  return count > 0;
}

// Sends one card to another seat. The flying sprite is only for show: the seat gets its own card
// when the flight ends, or at once without animation. The returned time is the same in all cases,
// even when nothing flew.
float GamePlayLayer::distributeCard(const Card* card, PlayerSprite* seat, bool animate) {
  if (!card || !seat) return kDealFlight;
  if (!animate) {
    seat->addCardInHandSprite(card);
    return kDealFlight;
  }
  RummyCard* flying = RummyCard::create(card, controller, true, false, false);
  // Without a sprite to fly, the seat still gets its card, so its count stays right.
  if (!flying) {
    seat->addCardInHandSprite(card);
    return kDealFlight;
  }
  // The callback runs 0.2 s later, when the caller's card, a local variable of the deal loop, no
  // longer exists. Hence the copy here and the counted reference that keeps the seat alive until
  // the card lands.
  const Card kept = *card;
  engine::RefPtr<PlayerSprite> target(seat);
  flying->setPosition(deckPosition);
  addChild(flying, kFlyingCardZOrder);
  // Started as an action of its own so that the card shrinks while it moves; inside the sequence
  // below, the two would run one after the other.
  flying->runAction(engine::ScaleTo::create(kDealFlight, 0.5f));
  flying->runAction(engine::Sequence::create(
      engine::MoveTo::create(kDealFlight, positionForPlayer(seat->getRummyPlayer())),
      engine::CallFunc::create([flying, target, kept] {
        GameHelper::logCrash("GamePlayLayer", "Crash Check 11");
        target->addCardInHandSprite(&kept);
        flying->removeFromParent();
        GameHelper::logCrash("GamePlayLayer", "Crash Check 12");
      })));
  return kDealFlight;
}

// Creates one card of my hand, puts it into its slot or lets it fly there, and appends it to
// handCardSprites. Calls must come in rising index order, so that a card's index equals its place
// in that vector.
float GamePlayLayer::distributeCardToMyPlayer(const Card* card, int index, int count, bool animate) {
  RummyCard* sprite = card ? RummyCard::create(card, controller, true, false, false) : nullptr;
  if (!sprite) return kDealFlight;
  // Slots are given as the lower left corner of the card.
  sprite->setAnchorPoint(engine::Vec2(0, 0));
  sprite->setIndex(index);
  sprite->setReplaceIndex(index);
  sprite->setHolderKey(card->getGroupKey());
  engine::Vec2 slot;
  // In one lane the z order rises with the index, so each card lies over its left neighbour.
  int z = table_hand::kHandCardTagBase + index;
  if (handTwoLane()) {
    // The places are worked out for the whole hand, because a card's lane and spacing depend on
    // the count; index must be below count.
    const std::vector<table_hand::LanePlace> places =
        table_hand::twoLanePlaces(count, -1, -1, handAreaWidth(), handLaneMargin());
    slot = engine::Vec2(places[index].x, places[index].y);
    z = places[index].zOrder;
  } else {
    // Cards start 2 units from the left edge and follow at equal steps: with a step of 50, index 3
    // lies at 3 * 50 + 2 = 152.
    slot = engine::Vec2(static_cast<float>(index * table_hand::slotStep(handAreaWidth(), count) + 2), 0);
  }
  // The tag follows the index in both layouts, while in two lanes the z order comes from the
  // place.
  addChild(sprite, z, table_hand::kHandCardTagBase + index);
  if (animate) {
    sprite->setPosition(deckPosition);
    sprite->runAction(engine::MoveTo::create(kDealFlight, slot));
  } else {
    sprite->setPosition(slot);
  }
  handCardSprites.push_back(sprite);
  return kDealFlight;
}

// Builds the holders and lays the hand out over them. It is called through delayed actions, and by
// then the hand may have been cleared or grouping switched off, so everything is tested here and
// not only by the caller.
void GamePlayLayer::createNewHoldersAfterCardDistribute() {
  GameHelper::logCrash(kCrashTag, "createNewHolders AfterCardDistribute 1");
  if (!handGroupingOn() || handCardSprites.empty() || doesCardsHaveNotGroupingSet()) return;
  resizeCardHolders();
  showHolders(true, {}, -1, -1);
  cardsDistributedSuccessfully = true;
  rearrangeHandCards();
  GameHelper::logCrash(kCrashTag, "createNewHolders AfterCardDistribute 2");
}

// ---- The two-lane background ----

void GamePlayLayer::createCardsHolderBG() {
  // The tag doubles as the sign that the background exists, so repeated deals do not stack a
  // second one.
  if (!handTwoLane() || getChildByTag(kHandBackgroundTag)) return;
  auto* background = Scale9SpriteBase::scale9SpriteWithKey("rummy_cardholder_bg.png");
  if (!background) return;
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Club_12.png");
  // Two lanes need twice the height of a card, which is read from one card picture. If that frame
  // is not loaded, 120 is used and the background is 240 high.
  const float cardHeight = frame ? frame->getOriginalSize().height : 120.0f;
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setContentSize(
      engine::Size(engine::Director::getInstance()->getVisibleSize().width, 2 * cardHeight));
  addChild(background, kHandBackgroundZOrder, kHandBackgroundTag);
}

void GamePlayLayer::removeCardsBG() {
  GameHelper::logCrash("GamePlayLayer", "remove CardsBG -1");
  if (handTwoLane()) removeChildByTag(kHandBackgroundTag, true);
  GameHelper::logCrash("GamePlayLayer", "remove CardsBG -2");
}

// ---- Clearing ----

void GamePlayLayer::clearMyHandCards() {
  GameHelper::logCrash("GamePlayLayer", " clear MyHandCards -1");
  for (RummyCard* card : handCardSprites) {
    if (card->getParent()) card->removeFromParent();
  }
  // The vector holds plain pointers to sprites just taken off the layer, so it is emptied before
  // anything else can use them. The selection refers to places in this hand and goes with it.
  handCardSprites.clear();
  selectedCardIndices.clear();
  // A layer whose hand the table controller sees through other cards than
  // these sprites (getRummyCardCount is the controller's view) lets them go too.
  for (int i = getRummyCardCount() - 1; i >= 0; --i) removeCardSpriteAtIndex(i);
  clearCardHolder();
  GameHelper::logCrash("GamePlayLayer", " clear MyHandCards -2");
}

void GamePlayLayer::clearCardHolder() {
  GameHelper::logCrash("GamePlayLayer", " clear CardHolder -1");
  if (!handGroupingOn()) return;
  // The last holder tag, included in the loop; a 21-card table has nine more tags to clear than
  // the others.
  const int last = controller && controller->getTableType() == kTwentyOneCardsTable ? 3032 : 3023;
  for (int tag = table_hand::kHolderTagBase; tag <= last; ++tag) removeChildByTag(tag, true);
  holderPositions.clear();
  GameHelper::logCrash("GamePlayLayer", " clear CardHolder -2");
}

// Without a table sprite nothing is cleared at all. Otherwise the hand goes first, then its
// background, then the cards at my seat, which is left dimmed.
void GamePlayLayer::clearMyStuffFromGame() {
  RummyTableSprite* ring = getTableSprite();
  if (!ring) return;
  hideClickHereToPickAnimationNote();
  clearMyHandCards();
  removeCardsBG();
  RummyPlayerWithCards* mine = controller ? controller->getMyPlayer() : nullptr;
  if (PlayerSprite* seat = mine ? ring->getPlayerSpriteForPlayer(mine) : nullptr) {
    seat->removeAllCards();
    seat->setTransparency(kDimmed);
  }
  showSortButton(false);
}

void GamePlayLayer::dropMyHandCards() {
  RummyTableSprite* ring = getTableSprite();
  RummyPlayerWithCards* mine = controller ? controller->getMyPlayer() : nullptr;
  if (!ring || !mine) return;
  animatePlayerDroppedCards(mine);
  removeGroupCardsButton();
  removeSortBtn();
}

// Leaves cards wherever they are in mid-flight, so a caller has to place them again afterwards, as
// sortButtonPressed does.
void GamePlayLayer::stopAllActionsOnHandCards() {
  for (RummyCard* card : handCardSprites) card->stopAllActions();
}

// ---- Sorting ----

void GamePlayLayer::sortHandCardsAfterDistribution() {
  // Waits until the deal's flights are over, then takes the same path as a press of the button,
  // including its sound and the report to the application.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                       GameHelper::logCrash("GamePlayLayer", "Crash Check 36");
                                       sortButtonPressed(nullptr);
                                       GameHelper::logCrash("GamePlayLayer", "Crash Check 37");
                                     })));
}

void GamePlayLayer::sortButtonPressed(engine::Ref*) {
  if (!controller) return;
  GameSoundManager::getInstance()->playButtonSound();
  TableGameScene* scene = controller->getGameScene();
  // An open declare layer blocks sorting only while grouping is off.
  if (handCardSprites.empty() || (scene && scene->isShowingDeclareLayer() && !handGroupingOn())) return;
  if (handGroupingOn()) {
    // Twice: the second run orders the groups by the types the first one found.
    sortHandCardsInUIStateWithGrouping();
    sortHandCardsInUIStateWithGrouping();
  } else {
    sortHandCardsInUIState();
  }
  // Must come before the redraw: a move still running would pull its card back to the slot it had
  // before the sort.
  stopAllActionsOnHandCards();
  redrawHandCards(-1, -1);
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this] { createNewHoldersAfterCardDistribute(); })));
  if (TableFace* a = TableFace::current()) {
    a->sortHandCardsInGameState();
    a->startSendCardsGroupingTimer();
  }
}

void GamePlayLayer::sortHandCardsInUIState() {
  if (handCardSprites.empty()) return;
  std::vector<int> codes;
  for (RummyCard* card : handCardSprites) codes.push_back(card->getCard().getbaseVal());
  // order[i] is the old index of the card that goes to place i, and keys[i] is that card's new
  // key. Order 2, 0, 1 puts the third card first, then the first and the second.
  const table_hand::Rekeyed sorted = table_hand::plainSort(codes);
  std::vector<RummyCard*> ordered;
  for (size_t i = 0; i < sorted.order.size(); ++i) {
    RummyCard* card = handCardSprites[sorted.order[i]];
    card->setKeys(sorted.keys[i]);
    ordered.push_back(card);
  }
  handCardSprites = ordered;
}

void GamePlayLayer::sortHandCardsInUIStateWithGrouping() {
  velmo::LuaHelper* script = TableFace::current() ? TableFace::current()->getLuaHelperObject()
                                                             : nullptr;
  // The group types of the previous run steer this sort, so with no types yet, or without a
  // running script, the hand stays as it is.
  if (handCardSprites.empty() || groupTypeNames.empty() || !script || !script->isLuaInitialized()) return;
  updateGroupKeys();
  std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  std::vector<std::vector<int>> codes;
  // codes[g] has to stand for group g. Reading a missing key adds an empty group: keys 0, 1, 3
  // give four lists, the third one empty.
  for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
    codes.emplace_back();
    for (RummyCard* card : groups[g]) codes.back().push_back(card->getCard().getbaseVal());
  }
  const bool twentyOne = controller && controller->getTableType() == 5;
  std::vector<RummyCard*> ordered;
  for (const table_hand::SortedCard& placed : table_hand::groupedSort(groupTypeNames, codes, twentyOne)) {
    // group and member are places in the lists built above, so the map must not be changed between
    // the two loops.
    RummyCard* card = groups[placed.group][placed.member];
    card->setKeys(placed.key);
    card->setIndex(static_cast<int>(ordered.size()));
    ordered.push_back(card);
  }
  handCardSprites = ordered;
  // Comes after the new order and keys are stored, and leaves the types that the next run sorts
  // by.
  rebuildGroupTypes(twentyOne);
}

// The types of the sorted groups, with the lives named on 13-card tables.
void GamePlayLayer::rebuildGroupTypes(bool twentyOne) {
  groupTypeNames.clear();
  // On a 21-card table both stay -1, which matches no key.
  int first = -1;
  int second = -1;
  if (!twentyOne) findRummyLifesinGroupsFunction(&first, &second);
  std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  // Stops at the first missing or empty key, so a name's place in groupTypeNames equals its group
  // key.
  for (int key = 0; groups.count(key) && !groups[key].empty(); ++key) {
    std::string type = table_hand::groupType(evaluateCardsBlockVector(groups[key]));
    // Only a PURE group can become the first life, while the second may also be IMPURE. If both
    // indexes named the same group it would stay FIRST_LIFE, as the next test no longer matches.
    if (!twentyOne && key == first && type == "PURE") type = "FIRST_LIFE";
    if (!twentyOne && key == second && (type == "PURE" || type == "IMPURE")) type = "SECOND_LIFE";
    groupTypeNames.push_back(type);
  }
}
