// The 21-card declare screen built from the hand's groups, and its
// automatic melding of those groups into blocks.
#include "RearrangeCardsLayerMultiLineCards.h"

#include <algorithm>
#include <string>

#include "Classes/app/RummyViewController.h"
#include "engine/gfx/Sprite.h"

namespace {
// The key RearrangeCardsLayer::setAutoGroupingEnabled(false) stops too.
constexpr const char* kMeldKey = "declareMeld";
constexpr float kMeldInterval = 0.5f;
}  // namespace

// Init comes before autorelease, so a layer that fails it is deleted directly and the caller gets
// null. On success the layer is autoreleased: the caller must add it to a parent or retain it.
RearrangeCardsLayerMultiLineCards* RearrangeCardsLayerMultiLineCards::createLayer(
    RummyViewController* controller, const std::map<int, std::vector<Card*>>& groups, const Card* wild,
    const Card* upper, const Card* lower) {
  auto* layer = new RearrangeCardsLayerMultiLineCards(controller);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->initWithViewController(controller, groups, wild, upper, lower);
  return layer;
}

// Fills cardArray and cardGroups side by side, so that the loose cards are the groups laid end to
// end. Null cards and groups left empty by them drop out and the rest are renumbered from 0:
// {2:[a,b], 5:[null], 7:[c]} becomes {0:[a,b], 1:[c]} with cardArray a, b, c.
bool RearrangeCardsLayerMultiLineCards::initWithViewController(RummyViewController* controller,
                                                               const std::map<int, std::vector<Card*>>& groups,
                                                               const Card* wild, const Card* upper,
                                                               const Card* lower) {
  viewController = controller;
  builtFromGroups = true;
  if (wild) wildCard = std::make_unique<Card>(*wild);
  if (upper) upperWildCard = std::make_unique<Card>(*upper);
  if (lower) lowerWildCard = std::make_unique<Card>(*lower);
  // The loose cards stand in group order, so each tick takes the first ones.
  std::map<int, std::vector<std::string>> offer;
  // Keys must run without gaps, because meldNextGroup looks groups up by a counter that grows by
  // one.
  int key = 0;
  for (const auto& group : groups) {
    std::vector<Card*> kept;
    for (const Card* card : group.second) {
      if (card) kept.push_back(keepCard(card));
    }
    if (kept.empty()) continue;
    for (Card* card : kept) {
      cardArray.push_back(card);
      offer[key].push_back(std::to_string(card->getbaseVal()));
    }
    cardGroups[key++] = kept;
  }
  addTitleBar("9greenpatch.png", 10);
  sendGroupingCardStructsToServer(offer);
  startTimeoutTimer();
  showWildCard(wildCard.get());
  showHelpButton();
  redrawCards();
  // Melding puts cards into the last block, so one is requested before the ticks start.
  addABlock();
  addCardsFromGroupsToBlocks(true);
  return true;
}

// Animated, a timer melds one group per tick; otherwise the groups still in cardGroups become
// closed blocks in this one call.
void RearrangeCardsLayerMultiLineCards::addCardsFromGroupsToBlocks(bool animated) {
  autoGroupingEnabled = true;
  if (animated) {
    schedule([this](float) { meldNextGroup(); }, kMeldInterval, kMeldKey);
    return;
  }
  // This call may take over from an animated run, so its timer stops first. Groups already melded
  // were erased from cardGroups and are not built twice.
  unschedule(kMeldKey);
  for (const auto& group : cardGroups) {
    NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("card_block_noStroke.png", this);
    // Without a block the group's cards stay in cardArray and remain loose.
    if (!block) continue;
    std::vector<Card*> cards;
    for (Card* card : group.second) {
      // Cards that have already left cardArray for a block are passed over.
      if (std::find(cardArray.begin(), cardArray.end(), card) != cardArray.end()) cards.push_back(card);
    }
    if (cards.empty()) continue;
    block->addCardArray(cards);
    block->setAnchorPoint(engine::Vec2(0, 1));
    block->setIsBlockOpen(false);
    addChild(block, 1);
    // The waiting block stays last.
    cardBlocks.insert(cardBlocks.empty() ? cardBlocks.end() : cardBlocks.end() - 1, block);
    for (Card* card : cards) removeCardFromCardArray(card);
  }
  cardGroups.clear();
  for (engine::Sprite* picture : cardSpriteArray) picture->removeFromParentAndCleanup(true);
  cardSpriteArray.clear();
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  redrawCards();
  finishMelding();
}

// Melds one group per tick by selecting its cards and sending them to the last block. Ticks that
// fall while something moves do nothing, so a group waits until the previous one has landed.
void RearrangeCardsLayerMultiLineCards::meldNextGroup() {
  if (isMoving) return;
  if (cardArray.empty() || cardGroups.empty()) {
    finishMelding();
    return;
  }
  auto group = cardGroups.find(nextGroupIndex);
  // Just the group's size is used, limited to the cards left. With groups of 3 and 4, the first
  // tick takes cardArray[0..2]; once those are removed the next takes cardArray[0..3].
  const size_t count = std::min(group == cardGroups.end() ? 0 : group->second.size(), cardArray.size());
  // The upper line shows its cards in reverse: each picture is found by the card it carries.
  for (size_t i = 0; i < count; ++i) {
    auto picture = std::find_if(cardSpriteArray.begin(), cardSpriteArray.end(),
                                [card = cardArray[i]](engine::Sprite* shown) { return shown->getUserData() == card; });
    if (picture == cardSpriteArray.end()) continue;
    selectedCardsArray.push_back(cardArray[i]);
    selectedCardSpritesArray.push_back(*picture);
  }
  // The first key equals nextGroupIndex, since both start at 0 and advance together here.
  cardGroups.erase(cardGroups.begin());
  ++nextGroupIndex;
  if (!selectedCardsArray.empty() && !cardBlocks.empty()) addSelectedCardsToBlock(cardBlocks.back());
}

void RearrangeCardsLayerMultiLineCards::finishMelding() {
  nextGroupIndex = 0;
  autoGroupingEnabled = false;
  unschedule(kMeldKey);
  resetBlocksPositions(false);
  if (cardArray.empty()) showDeclareHandCardsButton();
}
