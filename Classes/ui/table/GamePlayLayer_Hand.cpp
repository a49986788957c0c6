// The game layer's hand: my card sprites in hand order, the selection, the
// group keys kept contiguous, adding and removing cards, moving one card,
// and the layout of the one-line and two-lane hands.
#include "GamePlayLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Director.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace {

// The table type that plays with 21 cards; every other type counts as a 13-card table here.
constexpr int kTwentyOneCardsTable = 5;

TableFace* app() { return TableFace::current(); }

// Compares by value and suit, so two equal cards in one hand cannot be told apart. A null on
// either side never matches, not even another null.
bool sameCard(const Card* a, const Card* b) {
  return a && b && a->getvalue() == b->getvalue() && a->getsuit() == b->getsuit();
}

}  // namespace

// ---- Facts ----

bool GamePlayLayer::handGroupingOn() const { return app() && app()->isGroupingEnabledOnTable(); }

// The two-lane layout is the controller's choice and does not depend on grouping, so each method
// has to test the two separately.
bool GamePlayLayer::handTwoLane() const { return controller && controller->isItMultiLineCardsRummy(); }

// The strip the hand lies on: the layer's width when none was given, narrowed
// so that the last card of the widest row still lies inside the screen. The
// widest row is a full hand with one card more (a picked card, or a gap kept
// for a carried card): 14 slots on a 13-card table, 22 in one line on a
// 21-card table, 12 in the lower lane of the two-lane layout.
float GamePlayLayer::handAreaWidth() const {
  if (handAreaSize.width > 0) return handAreaSize.width;
  const float width = getContentSize().width;
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Club_1.png");
  if (!frame) return width;
  const int cards = getNumberOfCardsByGameMode();
  const int slots = handTwoLane() ? cards / 2 + 2 : cards + 1;
  const float margin = handTwoLane() ? handLaneMargin() : 2.0f;
  // Solved so that the last slot's card ends at the right edge. On a 13-card table with a width of
  // 1000 and a card 100 wide, the strip is 898 * 14 / 13 = 967; its step of about 69.08 puts the
  // last card at 13 * 69.08 + 2 = 900, ending at 1000.
  const float fitting = (width - margin - frame->getOriginalSize().width) * static_cast<float>(slots) /
                        static_cast<float>(slots - 1);
  // A layer too narrow for a card and the margin gives no positive strip, and then the full width
  // is used.
  return fitting > 0 ? std::min(width, fitting) : width;
}

int GamePlayLayer::getNumberOfCardsByGameMode() const {
  return controller && controller->getTableType() == kTwentyOneCardsTable ? 21 : 13;
}

// ---- The cards ----

RummyCard* GamePlayLayer::getRummyCardAtIndex(int index) const {
  // Any index outside the hand gives null, so callers can pass an outdated or foreign index and
  // only have to test the result.
  if (index < 0 || index >= static_cast<int>(handCardSprites.size())) return nullptr;
  return handCardSprites[index];
}

TableHandCard* GamePlayLayer::getCardSpriteAtIndex(int index) { return getRummyCardAtIndex(index); }

int GamePlayLayer::getRummyCardCount() const { return static_cast<int>(handCardSprites.size()); }

std::vector<Card> GamePlayLayer::getCardsArray() const {
  std::vector<Card> cards;
  for (RummyCard* sprite : handCardSprites) {
    // Sprites without a card are skipped, so a position in this list can differ from the position
    // in the hand.
    if (sprite->card()) cards.push_back(*sprite->card());
  }
  return cards;
}

RummyCard* GamePlayLayer::getRummyCardSpriteForCard(const Card* card) const {
  for (RummyCard* sprite : handCardSprites) {
    // Returns the leftmost match when the hand holds equal cards, whereas removeCardSpriteForCard
    // takes the rightmost.
    if (sameCard(sprite->card(), card)) return sprite;
  }
  return nullptr;
}

void GamePlayLayer::removeCardSpriteAtIndex(int index) {
  RummyCard* sprite = getRummyCardAtIndex(index);
  if (!sprite) return;
  // The sprite leaves the list before the holders are resized, so they are measured from the cards
  // that remain. The local pointer keeps it reachable for removeFromParent below.
  handCardSprites.erase(handCardSprites.begin() + index);
  if (handGroupingOn()) {
    resizeCardHolders();
    showHolders(true, {}, -1, -1);
  }
  sprite->removeFromParent();
  // The cards to the right close the gap now: the controller's own redraw
  // after a throw lays out nothing.
  redrawHandCards(-1, -1);
}

void GamePlayLayer::removeCardSpriteForCard(const Card* card) {
  // Searches from the right and stops after one card: with equal cards at 2 and 9 only the one at
  // 9 goes. Going on after the erase would remove both.
  for (int i = getRummyCardCount() - 1; i >= 0; --i) {
    RummyCard* sprite = handCardSprites[i];
    if (!sameCard(sprite->card(), card)) continue;
    handCardSprites.erase(handCardSprites.begin() + i);
    sprite->removeFromParent();
    if (handGroupingOn()) {
      resizeCardHolders();
      showHolders(true, {}, -1, -1);
    }
    break;
  }
  // The hand is laid out again even when no card matched.
  redrawHandCards(-1, -1);
}

// Adds a card without a chosen place. It goes to the right end, joining the last group when
// grouping is on, but in the two-lane layout with grouping it goes to the front, into group 0.
void GamePlayLayer::addCardSpriteForCard(const Card* card) {
  RummyCard* sprite = card ? RummyCard::create(card, controller, true, false, false) : nullptr;
  if (!sprite) return;
  int key = -1;
  if (!handGroupingOn()) {
    handCardSprites.push_back(sprite);
  } else if (!handTwoLane()) {
    // With four groups the card gets key 3; an empty hand gives 0 and not -1, so the first card
    // opens group 0.
    key = std::max(getNumberOfGroups() - 1, 0);
    sprite->setKeys(key);
    handCardSprites.push_back(sprite);
  } else {
    key = 0;
    sprite->setKeys(key);
    handCardSprites.insert(handCardSprites.begin(), sprite);
  }
  if (handGroupingOn()) {
    // The holders are sized before they are shown, and the new card must already be in the list
    // with its key, since it can widen its group's holder.
    resizeCardHolders();
    showHolders(true, {}, -1, -1);
    if (handTwoLane()) highlightTemporaryCardHolderForMultiLine(false, {}, -1, key, sprite);
  }
  redrawHandCards(-1, -1);
  checkHandSizeAfterPick();
}

// Adds a card at the place where it was dropped. The index gives the place in the hand; on one
// line the drop's x chooses the group, in two lanes the left neighbour does.
void GamePlayLayer::addCardSpriteForCard(const Card* card, int index, const engine::Vec2& drop) {
  RummyCard* sprite = card ? RummyCard::create(card, controller, true, true, false) : nullptr;
  if (!sprite) return;
  // The upper limit is the count itself, not the last position, so a drop past the right end
  // appends the card.
  const int at = std::clamp(index, 0, getRummyCardCount());
  if (handGroupingOn()) {
    int key = -1;
    const int groups = getNumberOfGroups();
    if (handTwoLane()) {
      // A neighbour without a group has a negative key, which is raised to 0; at the left end
      // there is no neighbour and the card joins group 0.
      key = at == 0 ? 0 : std::max(getRummyCardAtIndex(at - 1)->getHolderKey(), 0);
    } else {
      const std::vector<int> sizes = handGroupSizes();
      // The spans are measured before the card is inserted, so they match the hand the player saw
      // while dropping. A drop outside every span goes to the last group.
      const int span = table_hand::spanAt(table_hand::oneLineSpans(sizes, handAreaWidth(), getRummyCardCount()), drop.x);
      key = span >= 0 ? span : std::max(groups - 1, 0);
    }
    sprite->setKeys(key);
  }
  handCardSprites.insert(handCardSprites.begin() + at, sprite);
  if (handGroupingOn()) {
    // Rekeying may change the order of the hand, so the card need not stand at the index it was
    // inserted at; the code below goes on with the sprite and not with the index.
    updateGroupKeys();
    resizeCardHolders();
    showHolders(true, {}, -1, -1);
    if (controller && controller->isCardPicked()) {
      // The glow runs for the table's own time and is left out when that time is below 1.
      if (app() && app()->getTableValueCardsGlowTimer() >= 1) {
        sprite->addHighlightedBaseToCard(static_cast<float>(app()->getTableValueCardsGlowTimer()));
      }
      highlightCardHolderforSingleLineRummy(sprite->getHolderKey());
    }
  }
  // The insertion shifts the positions to its right, so the selection would name other cards.
  selectedCardIndices.clear();
  redrawHandCards(-1, -1);
  if (!handTwoLane()) checkHandSizeAfterPick();
}

// A hand of 1 to 12 cards (1 to 20 on 21-card tables) after a pick lost a
// card on the way: the table is loaded again from the server.
void GamePlayLayer::checkHandSizeAfterPick() {
  const int count = getRummyCardCount();
  // An empty hand does not count as a loss, and neither does a hand above the full size: on a
  // 13-card table 12 cards load the table again, while 0, 13 and 14 do not.
  if (count >= 1 && count < getNumberOfCardsByGameMode() && app()) {
    app()->getActiveTabeldatafromServer("Hand Card Mismatch Error");
  }
}

void GamePlayLayer::replaceHandCardFromIndex(int from, int to) {
  const int count = getRummyCardCount();
  if (from >= 0 && from < count && to >= 0 && to < count) {
    RummyCard* moved = handCardSprites[from];
    // Read before the erase, which shifts the cards and would put another one at this index.
    const int keyAtTarget = handCardSprites[to]->getHolderKey();
    handCardSprites.erase(handCardSprites.begin() + from);
    // The index counts after the erase. Moving 2 to 5 in A B C D E F gives A B D E F C, to the
    // right of the card at the target; moving 5 to 2 gives A B F C D E, to its left.
    handCardSprites.insert(handCardSprites.begin() + to, moved);
    if (handGroupingOn()) regroupMovedCard(moved, from, to, keyAtTarget);
  }
  // Also runs for indices outside the hand, so a carried card returns to its slot after a drop
  // that leads nowhere.
  redrawHandCards(-1, -1);
}

// The moved card takes the group of the holder under it.
void GamePlayLayer::regroupMovedCard(RummyCard* moved, int from, int to, int keyAtTarget) {
  const int oldKey = moved->getHolderKey();
  // The sprite still stands where the finger let it go. That holds only before the redraw, so this
  // method has to run ahead of redrawHandCards.
  const float x = moved->getPositionX();
  int key = -1;
  // The height as drawn, without its fraction, is the line between the hand and the space above
  // it, or between the lower and the upper lane.
  const float height = std::trunc(moved->getContentSize().height * moved->getScaleY());
  if (!handTwoLane() && moved->getPositionY() > height) {
    // Let go above the hand: the card lands in the slot the hand opened for
    // it and joins the group of the card that stood there, wherever along
    // the table the finger was.
    key = keyAtTarget;
  } else if (!handTwoLane()) {
    for (const auto& entry : holderPositions) {
      // In holderPositions x is a holder's left edge and y its right edge. The right edge is
      // excluded, so a card dropped on a shared edge belongs to the right-hand holder.
      if (entry.second.x <= x && x < entry.second.y) {
        key = entry.first;
        break;
      }
    }
  } else {
    // The target card's group stays the answer when the card is let go above both lanes or beside
    // every holder.
    key = keyAtTarget;
    const float y = moved->getPositionY();
    const bool lower = y <= height;
    const bool upper = y > height && y < height + table_hand::kUpperLaneY;
    if (lower) {
      // Past a group broken across the lanes the lower lane's holders are
      // one above their group keys, as for the holders lit while carrying.
      const bool broken = table_hand::laneBreak(handGroupSizes(), getRummyCardCount()).broken;
      // Holders of both lanes can cover the same x. The search from the highest key meets the
      // lower lane's holder first, while the upper lane's search below runs from the lowest key.
      for (auto entry = holderPositions.rbegin(); entry != holderPositions.rend(); ++entry) {
        if (entry->second.x <= x && x < entry->second.y) {
          // With a broken group, a hit on holder 4 means group 3; without one the holder and the
          // group have the same number.
          key = entry->first - (broken ? 1 : 0);
          break;
        }
      }
    } else if (upper) {
      for (const auto& entry : holderPositions) {
        if (entry.second.x <= x && x < entry.second.y) {
          key = entry.first;
          break;
        }
      }
    }
  }
  // On one line a drop beside every holder leaves -1, and the card then joins the last group.
  if (key < 0) key = std::max(getNumberOfGroups() - 1, 0);
  moved->setKeys(key);
  // A card put back in its own place and group keeps the selection; any real move changes
  // positions or groups and clears it.
  if (!(from == to && key == oldKey)) selectedCardIndices.clear();
  if (!handTwoLane()) updateGroupKeys();
  // Counted before the map is emptied; the comparison below needs it to see whether the move
  // changed the number of holders.
  const size_t holdersBefore = holderPositions.size();
  holderPositions.clear();
  resizeCardHolders();
  showHolders(true, {}, -1, -1);
  if (moved->getHolderKey() != oldKey) {
    // The light goes one holder lower when the card came from a group with a smaller key and the
    // number of holders changed.
    const bool fewer = oldKey < key && holderPositions.size() != holdersBefore;
    highlightCardHolderforSingleLineRummy(moved->getHolderKey() - (fewer ? 1 : 0));
  }
}

void GamePlayLayer::restartGroupingCountdown() {
  if (app()) app()->startSendCardsGroupingTimer();
}


// ---- The selection ----

void GamePlayLayer::setSelectedCardIndex(int index) {
  // The value -1 drops the whole selection and does not lay out the hand, so a caller that wants
  // the raised cards lowered has to redraw.
  if (index == -1) {
    selectedCardIndices.clear();
    return;
  }
  if (handGroupingOn()) {
    // With grouping a second tap takes the card out again, so several can be selected. Without
    // grouping the new card replaces the selection, and a second tap leaves it selected.
    if (isCardSelected(index)) {
      removeindexfromSelectdVector(index);
    } else {
      selectedCardIndices.push_back(index);
    }
  } else {
    selectedCardIndices.clear();
    selectedCardIndices.push_back(index);
  }
  rearrangeHandCards();
}

bool GamePlayLayer::isCardSelected(int index) const {
  return std::find(selectedCardIndices.begin(), selectedCardIndices.end(), index) != selectedCardIndices.end();
}

void GamePlayLayer::removeindexfromSelectdVector(int index) {
  selectedCardIndices.erase(std::remove(selectedCardIndices.begin(), selectedCardIndices.end(), index),
                            selectedCardIndices.end());
}

bool GamePlayLayer::isContainsSelectedCard(int key) const {
  if (!handGroupingOn()) return false;
  for (int index : selectedCardIndices) {
    // An index that no longer fits the hand gives null and is passed over.
    RummyCard* card = getRummyCardAtIndex(index);
    if (card && card->getHolderKey() == key) return true;
  }
  return false;
}

// ---- Group keys ----

void GamePlayLayer::updateGroupKeys() {
  // Brings the cards of each group together and renumbers the keys. Most group methods call this
  // first, because they rely on keys that rise from left to right without gaps.
  if (handCardSprites.empty()) return;
  std::vector<int> keys;
  for (RummyCard* card : handCardSprites) keys.push_back(card->getCardGroupKey());
  const table_hand::Rekeyed rekeyed = table_hand::rekey(keys);
  std::vector<RummyCard*> ordered;
  for (size_t i = 0; i < rekeyed.order.size(); ++i) {
    // The order holds positions in the old hand, so the new one is built in a separate list and
    // replaces the old one only after the loop.
    RummyCard* card = handCardSprites[rekeyed.order[i]];
    card->setKeys(rekeyed.keys[i]);
    ordered.push_back(card);
  }
  handCardSprites = ordered;
}

int GamePlayLayer::getNumberOfGroups() {
  updateGroupKeys();
  if (handCardSprites.empty()) return 0;
  // Counts by the outer keys, which is right only without gaps: the keys 0 0 1 2 give 2 - 0 + 1 =
  // 3. Since it rekeys first, even this count can reorder the hand.
  return handCardSprites.back()->getCardGroupKey() - handCardSprites.front()->getCardGroupKey() + 1;
}

std::vector<RummyCard*> GamePlayLayer::getVectorOfCardsByGroupKey(int key) {
  updateGroupKeys();
  std::vector<RummyCard*> cards;
  for (RummyCard* card : handCardSprites) {
    // The keys rise from left to right, so no card of the group can follow a higher key.
    if (card->getCardGroupKey() > key) break;
    if (card->getCardGroupKey() == key) cards.push_back(card);
  }
  return cards;
}

std::map<int, std::vector<RummyCard*>> GamePlayLayer::getCardsInHolderMap() {
  std::map<int, std::vector<RummyCard*>> groups;
  if (!handGroupingOn() || handCardSprites.empty()) return groups;
  updateGroupKeys();
  int position = -1;
  // The start value differs from -1, the key of a card without a group, so the first card opens
  // position 0 even then.
  int previous = -2;
  for (RummyCard* card : handCardSprites) {
    if (!card->card()) continue;
    if (card->getCardGroupKey() != previous) {
      ++position;
      previous = card->getCardGroupKey();
    }
    // The map's keys are the groups' places from the left, counted from 0, and not the cards' own
    // keys.
    groups[position].push_back(card);
  }
  return groups;
}

std::vector<int> GamePlayLayer::handGroupSizes() {
  std::vector<int> sizes;
  const int groups = getNumberOfGroups();
  // Relies on keys that start at 0: the keys 0 0 0 1 1 give the sizes 3 and 2.
  for (int key = 0; key < groups; ++key) sizes.push_back(static_cast<int>(getVectorOfCardsByGroupKey(key).size()));
  return sizes;
}

bool GamePlayLayer::doesCardsHaveNotGroupingSet() const {
  if (handCardSprites.empty()) return true;
  const auto grouped = std::count_if(handCardSprites.begin(), handCardSprites.end(),
                                     [](RummyCard* card) { return card->getCardGroupKey() != -1; });
  // The hand counts as not grouped until more than half of its cards have a key. With 13 cards the
  // half is 6, so 6 grouped cards still give true and 7 give false.
  return grouped <= static_cast<long>(handCardSprites.size() / 2);
}

int GamePlayLayer::getVacantNode() {
  if (!handGroupingOn()) return -1;
  updateGroupKeys();
  // The next free key follows the last card's key, because rekeying leaves no gap to fill; an
  // empty hand starts at 0.
  const int next = handCardSprites.empty() ? 0 : handCardSprites.back()->getCardGroupKey() + 1;
  const bool twentyOne = controller && controller->getTableType() == kTwentyOneCardsTable;
  // The limit itself is excluded, since keys count from 0: a limit of 6 would allow the keys 0 to
  // 5. -1 means that no further group fits.
  return next < table_hand::groupLimit(twentyOne) ? next : -1;
}

// Looks for the first group whose cards are all selected, or gives -1. With the keys 0 0 1 1 1 and
// the cards 0 and 1 selected the answer is 0; with only card 0 selected it is -1.
int GamePlayLayer::getGroupIdIfUserCanMoveCardsToGroup() {
  if (selectedCardIndices.empty() || handCardSprites.empty()) return -1;
  // Without this a key that no card has could lie between the first and the last, and would pass
  // below as wholly selected.
  updateGroupKeys();
  const int first = handCardSprites.front()->getCardGroupKey();
  const int last = handCardSprites.back()->getCardGroupKey();
  for (int key = first; key <= last; ++key) {
    bool whole = true;
    for (RummyCard* card : handCardSprites) {
      // The card's own index is the one given by the last layout, so the selection must have been
      // made on the hand as it was laid out.
      if (card->getCardGroupKey() == key && !isCardSelected(card->getIndex())) whole = false;
    }
    if (whole) return key;
  }
  return -1;
}

// Replaces a group's cards. The new ones are appended and updateGroupKeys moves them to their
// group's place. A card passed in must not still stand in the hand under another key, or it would
// be listed twice; sprites that drop out keep their parent.
void GamePlayLayer::setCardsInCardsInHolder(int key, const std::vector<RummyCard*>& cards) {
  if (!handGroupingOn()) return;
  handCardSprites.erase(std::remove_if(handCardSprites.begin(), handCardSprites.end(),
                                       [key](RummyCard* card) { return card->getCardGroupKey() == key; }),
                        handCardSprites.end());
  for (RummyCard* card : cards) {
    card->setKeys(key);
    handCardSprites.push_back(card);
  }
  updateGroupKeys();
}

// ---- Layout ----

void GamePlayLayer::rearrangeHandCards() { redrawHandCards(-1, -1); }

void GamePlayLayer::placeHandCard(RummyCard* card, int i, const engine::Vec2& position, int zOrder) {
  // The sprite's index is renewed at every layout, which keeps it equal to the position in the
  // hand.
  card->setIndex(i);
  card->setReplaceIndex(i);
  card->setAnchorPoint(engine::Vec2(0, 0));
  card->setPosition(position);
  // A sprite already on this layer is only reordered, since adding a child twice is not allowed.
  // One with another parent gets its position but neither z-order nor tag.
  if (card->getParent() == this) {
    reorderChild(card, zOrder);
    card->setTag(table_hand::kHandCardTagBase + i);
  } else if (!card->getParent()) {
    addChild(card, zOrder, table_hand::kHandCardTagBase + i);
  }
}

float GamePlayLayer::handLaneMargin() const {
  const float f = app() ? app()->getSafeArea().leftInset : 0;
  return f > 0 ? f : 2.0f;
}

// Lays out the hand from the list. The excluded tag names a carried card, which stays where it is,
// and the gap index a slot kept open for it; -1 means none for either.
void GamePlayLayer::redrawHandCards(int excludedTag, int gapIndex) {
  showTapToPlayWithSelectedCard();
  const int count = getRummyCardCount();
  // A card's tag is the base plus its position, so the subtraction gives the position back. This
  // holds only as long as the list has not changed since the tags were set.
  const int carried = excludedTag == -1 ? -1 : excludedTag - table_hand::kHandCardTagBase;
  if (handTwoLane()) {
    const std::vector<table_hand::LanePlace> places =
        table_hand::twoLanePlaces(count, carried, gapIndex, handAreaWidth(), handLaneMargin());
    const bool grouping = handGroupingOn();
    for (int i = 0; i < count; ++i) {
      if (!places[i].placed) continue;
      const bool selected = isCardSelected(i);
      const float raise = selected ? table_hand::kSelectedRaise : 0.0f;
      // A raised lower-lane card reaches into the upper lane's holders: it
      // stands at the level of the upper lane's last holder.
      const int z = selected && places[i].lower && grouping ? getLastGroupZOrderInUpperRow() : places[i].zOrder;
      placeHandCard(handCardSprites[i], i, engine::Vec2(places[i].x, places[i].y + raise), z);
    }
    showSortButton(count > 0);
    return;
  }
  if (count > 0) {
    // A gap adds a slot and a carried card frees one: 13 cards with one carried and a gap take 13
    // + 1 - 1 = 13 slots, so the step stays the same during a drag.
    const int slots = count + (gapIndex != -1 ? 1 : 0) - (carried != -1 ? 1 : 0);
    const int step = table_hand::slotStep(handAreaWidth(), slots);
    const std::vector<int> slot = table_hand::oneLineSlots(count, carried, gapIndex);
    for (int i = 0; i < count; ++i) {
      if (slot[i] < 0) continue;
      const float y = isCardSelected(i) ? table_hand::kSelectedRaise : 0.0f;
      // Slots start 2 from the left edge: with a step of 69, slot 2 stands at 2 * 69 + 2 = 140.
      // The z-order rises with the position, so each card covers the one to its left.
      placeHandCard(handCardSprites[i], i, engine::Vec2(static_cast<float>(slot[i] * step + 2), y),
                    table_hand::kHandCardTagBase + i);
    }
  }
  showRearrangeButton();
}

int GamePlayLayer::getLastGroupZOrderInUpperRow() const {
  const float safe = app() ? app()->getSafeArea().leftInset : 0;
  const float laneEnd = handAreaWidth() + safe;
  int position = 0;
  for (const auto& entry : holderPositions) {
    // The upper lane's last holder is the one ending at the lane's right edge, with 2 allowed for
    // rounding: for an edge at 1000, one ending at 998.5 matches. If it is the third in the map,
    // the result is kHolderZOrder + 2; without a match it is 0.
    if (std::fabs(entry.second.y - laneEnd) <= 2.0f) return table_hand::kHolderZOrder + position;
    ++position;
  }
  return 0;
}

engine::Vec2 GamePlayLayer::getCardPosForIndex_MultiLineCardsRummy(int index) const {
  // An index equal to the count asks for the place of a card still to be added, so the lanes are
  // divided as if it were already there.
  const int count = getRummyCardCount() + (index == getRummyCardCount() ? 1 : 0);
  const float width = handAreaWidth();
  // Guards the divisions below. A single card has an upper lane of 0 but never reaches that
  // branch, and the lower lane then divides by 1.
  if (count <= 0) return engine::Vec2(2, 0);
  if (index < count / 2) {
    const float safe = app() ? app()->getSafeArea().leftInset : 0;
    return engine::Vec2(static_cast<float>(index) * (width / static_cast<float>(count / 2)) + 2 + 2 * safe,
                        table_hand::kUpperLaneY);
  }
  // The lower lane runs from right to left and takes the odd card. With 21 cards and a width of
  // 1100 the step is 1100 / 11 = 100: index 10 stands at 10 * 100 + 2 = 1002 and index 20 at 2.
  return engine::Vec2(static_cast<float>(count - 1 - index) * (width / static_cast<float>(count / 2 + count % 2)) + 2,
                      0);
}
