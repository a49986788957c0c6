// The game layer's group operations: the selection moved into a new or an
// existing group, the "Group" and add-here buttons, whole groups moved left
// or right, the holder under a carried card, and the rules script's ready call.
#include "GamePlayLayer.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "velmo/LuaHelper.h"
#include "velmo/SpriteBase.h"
#include "engine/gfx/Scale9Sprite.h"

namespace {

// This 5 is a table type, compared with getTableType(), while the 5 on the next line is a child
// tag inside a holder. The two share nothing but the value.
constexpr int kTwentyOneCardsTable = 5;
// These child tags must stay equal to those used where the holder's label and buttons are made. A
// lookup with a different tag finds nothing, and the visibility changes below then do nothing.
constexpr int kTypeLabelTag = 5;
constexpr int kAddHereTag = 9;
constexpr int kMoveLeftTag = 7;
constexpr int kMoveRightTag = 8;
constexpr int kZiveziInfoTag = 51;
constexpr int kScriptRetryAction = 1100;

TableFace* app() { return TableFace::current(); }

}  // namespace

// ---- The selection into a group ----

void GamePlayLayer::groupCards(int key) {
  if (handGroupingOn()) moveCardsTo(key, false);
}

// Moves the selection into group key, where -1 asks for a new group. The cards are re-keyed and
// placed behind the group's last card, the whole hand is refreshed, and then the receiving holder
// and the moved cards bounce.
void GamePlayLayer::moveCardsTo(int key, bool fromHolderButton) {
  // In two lanes a holder button gives its holder index: one above the group
  // key after a group broken across the lanes.
  int broken = -1;
  // With group 1 broken, holders 1 and 2 are its two parts. Index 2 becomes key 1 and index 3
  // becomes key 2, while index 1 stays as it is because broken < key fails.
  if (handTwoLane() && fromHolderButton && isGroupBreakage_MultiLineCardsRummy(&broken, nullptr) && broken < key) {
    --key;
  }
  if (!handGroupingOn() || (controller && controller->isThrowingState()) || selectedCardIndices.empty()) return;
  // A second -1 after this lookup means that no further group can be opened. The dialog then
  // explains the limit, and the hand and the selection stay untouched.
  if (key == -1) key = getGroupIdIfUserCanMoveCardsToGroup();
  if (key == -1) {
    const bool twentyOne = controller && controller->getTableType() == kTwentyOneCardsTable;
    PopUpDialog::createAndShowPopUpDialog("Quan Drelo",
                                          "You can only create upto " +
                                              std::to_string(table_hand::groupLimit(twentyOne)) +
                                              " groups.\n\nKindly arrange your cards accordingly.",
                                          kApplicationDialogTag);
    return;
  }
  // The selection is turned into card pointers first, because handCardSprites is reordered below
  // and the refresh empties selectedCardIndices. The bounce at the end still needs to know which
  // cards moved.
  std::vector<RummyCard*> moved;
  for (int index : selectedCardIndices) {
    RummyCard* card = getRummyCardAtIndex(index);
    // Indices without a sprite, sprites without a card and a sprite that was already taken are
    // passed over. A repeated index would otherwise put the same sprite into the hand twice.
    if (!card || !card->card() || std::find(moved.begin(), moved.end(), card) != moved.end()) continue;
    card->setKeys(key);
    moved.push_back(card);
  }
  if (moved.empty()) return;
  std::vector<RummyCard*> rest;
  for (RummyCard* card : handCardSprites) {
    if (std::find(moved.begin(), moved.end(), card) == moved.end()) rest.push_back(card);
  }
  // The insertion point is just behind the last remaining card of the group. With remaining keys
  // 0, 0, 1, 2 and key 1, the cards go in at position 3. If no remaining card has the key, they go
  // to the front of the hand.
  auto after = rest.begin();
  for (auto it = rest.begin(); it != rest.end(); ++it) {
    if ((*it)->getCardGroupKey() == key) after = it + 1;
  }
  rest.insert(after, moved.begin(), moved.end());
  handCardSprites = rest;
  // The old spans are dropped before the refresh because resizeCardHolders can return early in two
  // lanes and would then leave them in place.
  holderPositions.clear();
  refreshAfterGroupChange();
  // The refresh runs updateGroupKeys, so the key asked for may no longer be the group's key. It is
  // read back from a moved card.
  const int newKey = moved.front()->getHolderKey();
  int below = -1;
  // This is the opposite step to the one at the top, from group key to holder index. With group 1
  // broken, key 2 is found in holder 3, while key 1 itself means its first part, holder 1.
  const bool brokenBelow =
      handTwoLane() && isGroupBreakage_MultiLineCardsRummy(&below, nullptr) && below < newKey;
  engine::Node* holder = getChildByTag(table_hand::kHolderTagBase + newKey + (brokenBelow ? 1 : 0));
  if (!holder) return;
  holder->setScaleY(0.85f);
  // The offsets cancel out: 13 up at once, 25 down, 12 up. The cards therefore end exactly where
  // the refresh laid them out, and changing one number alone would leave them displaced.
  for (RummyCard* card : moved) {
    card->setPositionY(card->getPositionY() + 13);
    card->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                             engine::MoveBy::create(0.2f, engine::Vec2(0, -25)),
                                             engine::MoveBy::create(0.15f, engine::Vec2(0, 12))));
  }
  engine::Node* target = holder;
  // The holder starts squashed to 0.85 of its height, stretches to 1.2 and settles at 1.0 after
  // half a second. The glow starts only then, so it crosses the holder at its final size.
  holder->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f, 1.2f),
                                             engine::ScaleTo::create(0.3f, 1.0f),
                                             engine::CallFunc::create([target] { sweepGlowOver(target); })));
}

// A glow runs once along the holder that received the cards, left to right.
void GamePlayLayer::sweepGlowOver(engine::Node* holder) {
  engine::Sprite* glow = SpriteBase::spriteWithKey("btn_glow1.png");
  if (!holder || !glow) return;
  const engine::Size size = holder->getContentSize();
  glow->setAnchorPoint(engine::Vec2(0, 0));
  glow->setPosition(engine::Vec2(0, size.height / 2));
  glow->setRotation(90);
  holder->addChild(glow, 0, kHolderGlowTag);
  // RemoveSelf takes the glow off the holder after its 0.3 second run. Without it, one more sprite
  // would stay on the holder after every move.
  glow->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Vec2(size.width, size.height / 2)),
                                           engine::RemoveSelf::create()));
}

// Places the "Group" button, making it on first use, once at least two cards are selected. Only
// the height comes from position; the horizontal place is worked out from the right edge of the
// screen.
void GamePlayLayer::changeCreateNewGroupButtonPos(const engine::Vec2& position) {
  if (!handGroupingOn() || selectedCardIndices.size() < 2) return;
  const float y = position.y + (handTwoLane() ? table_hand::kUpperLaneY : 0.0f);
  auto* button = dynamic_cast<engine::ui::Button*>(getChildByTag(kRearrangeButtonTag));
  if (!button) {
    button = engine::ui::Button::create("group_btn.png", "group_btn.png", "group_btn.png",
                                        engine::ui::Widget::TextureResType::PLIST);
    if (!button) return;
    button->setScale9Enabled(true);
    const float font = app() ? app()->GET_FONT_SIZE_SMALL() : 14.0f;
    if (engine::Label* label = engine::Label::createWithSystemFont("Group", "helvetica.ttf", font)) {
      const engine::Size size = label->getContentSize();
      button->setContentSize(engine::Size(size.width + 20, size.height + 10));
      label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      button->addChild(label);
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 0));
    addChild(button, kRearrangeButtonTag, kRearrangeButtonTag);
  }
  const float safe = app() ? app()->getSafeArea().leftInset : 0;
  // The anchor is at the middle of the button's lower edge, so x is its centre. With a visible
  // width of 1000, a button 80 wide and an inset of 50, x is 1000 - 80 - 20 = 900.
  const float x = engine::Director::getInstance()->getVisibleSize().width - button->getContentSize().width - safe / 2.5f;
  button->setPosition(engine::Vec2(x, y));
  button->setVisible(true);
  // The vacant key is looked up now and captured by value, so the click passes the key found by
  // this call and not one looked up at the press.
  const int vacant = getVacantNode();
  button->addClickEventListener([this, vacant](engine::Ref*) { groupCards(vacant); });
}

void GamePlayLayer::showRearrangeButton() {
  if (!handGroupingOn()) return;
  // Everything is put back to the unselected state first, so an add-here button left over from an
  // earlier selection does not stay on a holder that now contains a selected card.
  hideRearrangeButton();
  if (selectedCardIndices.empty()) return;
  int counted = 0;
  int position = 0;
  // In two lanes the holders after a broken group are one above their group keys.
  int broken = -1;
  const bool split = handTwoLane() && isGroupBreakage_MultiLineCardsRummy(&broken, nullptr);
  for (const auto& entry : holderPositions) {
    // The position advances before undrawn spans are skipped, so it keeps matching the holder
    // tags, which count those spans too.
    const int index = position++;
    const int tag = table_hand::kHolderTagBase + index;
    if (!table_hand::Span{entry.second.x, entry.second.y}.drawn()) continue;
    engine::Node* holder = getChildByTag(tag);
    const int key = split && index > broken ? index - 1 : index;
    // A holder that already contains part of the selection offers no add-here button, since its
    // cards would be moved into their own group.
    if (!holder || isContainsSelectedCard(key)) {
      ++counted;
      continue;
    }
    if (split && index == broken + 1) continue;  // the broken group's lower part
    if (engine::Node* add = holder->getChildByTag(kAddHereTag)) add->setVisible(true);
    // The zivezi information button sits where "Add Here" shows; it waits
    // until the selection is over.
    if (engine::Node* info = holder->getChildByTag(kZiveziInfoTag)) info->setVisible(false);
    // In one row the type label gives way to the add-here button; in two lanes it stays visible
    // beside it.
    if (!handTwoLane()) {
      if (engine::Node* label = holder->getChildByTag(kTypeLabelTag)) label->setVisible(false);
    }
  }
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(false);
  if (selectedCardIndices.size() >= 2) {
    const bool wholeGroup = counted <= 1 && getGroupIdIfUserCanMoveCardsToGroup() != -1;
    if (engine::Node* button = getChildByTag(kRearrangeButtonTag)) button->setVisible(!wholeGroup);
  }
}

// Returns the holders to their look without a selection: add-here buttons hidden, information
// buttons and labels shown. The sort button comes back only if there are cards to sort.
void GamePlayLayer::hideRearrangeButton() {
  // The nodes are probed by tag and not through holderPositions, because that map is rebuilt with
  // every layout and can have fewer entries than there are holder nodes.
  for (int tag = table_hand::kHolderTagBase; tag <= table_hand::kHolderTagBase + 22; ++tag) {
    engine::Node* holder = getChildByTag(tag);
    if (!holder) continue;
    if (engine::Node* add = holder->getChildByTag(kAddHereTag)) add->setVisible(false);
    if (engine::Node* info = holder->getChildByTag(kZiveziInfoTag)) info->setVisible(true);
    if (engine::Node* label = holder->getChildByTag(kTypeLabelTag)) label->setVisible(true);
  }
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(!handCardSprites.empty());
  if (engine::Node* button = getChildByTag(kRearrangeButtonTag)) button->setVisible(false);
}

void GamePlayLayer::removeGroupCardsButton() { removeChildByTag(kRearrangeButtonTag, true); }

// ---- Whole groups ----

// Re-keys, lays the hand out, redraws the holders and restarts the grouping countdown.
void GamePlayLayer::refreshAfterGroupChange() {
  // The keys come first because the layout and the spans are built from the groups.
  // resizeCardHolders must also run before showHolders, which draws whatever holderPositions
  // contains at that moment.
  updateGroupKeys();
  rearrangeHandCards();
  selectedCardIndices.clear();
  hideRearrangeButton();
  resizeCardHolders();
  redrawHandCards(-1, -1);
  showHolders(true, {}, -1, -1);
  restartGroupingCountdown();
}

// ---- The holders under a carried card ----

namespace {

// A span travels as a Vec2 whose x is the left edge and whose y is the right edge. The y is not a
// height here or anywhere in holderPositions.
std::vector<engine::Vec2> edges(const std::vector<table_hand::Span>& spans) {
  std::vector<engine::Vec2> out;
  for (const table_hand::Span& span : spans) out.emplace_back(span.start, span.end);
  return out;
}

engine::ui::Widget::TextureResType pictureKind(const std::string& name) {
  // Sheet frames have plain names; pictures in folders are files of their own.
  return name.find('/') == std::string::npos ? engine::ui::Widget::TextureResType::PLIST
                                             : engine::ui::Widget::TextureResType::LOCAL;
}

}  // namespace

// Replaces all spans and numbers them from 0 in list order. Undrawn spans must stay in the list,
// or the later holders would shift to the wrong tags.
void GamePlayLayer::storeSpans(const std::vector<engine::Vec2>& spans) {
  holderPositions.clear();
  for (size_t i = 0; i < spans.size(); ++i) holderPositions[static_cast<int>(i)] = spans[i];
}

void GamePlayLayer::changeHolderAtPositionWithOldCardHolder(RummyCard* card) {
  if (!card || !handGroupingOn() || handCardSprites.empty()) return;
  const int old = card->getHolderKey();
  // A card with no holder key, or one not from the hand, has no group to leave, so it is handled
  // as an additional card.
  if (old == -1 || !card->cardFromHand()) {
    createAndShowfourteenCardHolderWithPos(card);
    return;
  }
  if (handTwoLane()) {
    changeHolderAtPositionWithOldCardHolder_MultiLineCardsRummy(card);
    return;
  }
  const float x = card->getPositionX();
  // The resting spans are restored before the hit test, because the previous call may have left
  // them widened for the group that was then under the card.
  resizeCardHolders();
  int target = -1;
  for (const auto& entry : holderPositions) {
    // The left edge belongs to the span and the right edge does not. With spans 0 to 200 and 200
    // to 500, a card at exactly 200 is over the second one.
    if (entry.second.x <= x && x < entry.second.y) {
      target = entry.first;
      break;
    }
  }
  // A card outside every span counts as being over the last group. With no groups the result is -1
  // again, and the next test then leaves the spans alone.
  if (target == -1) target = getNumberOfGroups() - 1;
  // Over its own group the card changes no sizes, so the resting spans stand. Otherwise they are
  // laid out as if it had left old and joined target.
  if (target != old && target != -1) {
    const float step = handAreaWidth() / static_cast<float>(getRummyCardCount());
    storeSpans(edges(table_hand::spansWhileMoving(handGroupSizes(), old, target, step)));
  }
  showHolders(false, {}, -1, -1);
}

void GamePlayLayer::createAndShowfourteenCardHolderWithPos(RummyCard* card) {
  if (!handGroupingOn() || !card) return;
  if (handTwoLane()) {
    createAndShowfourteenCardHolderWithPos_MultiLineCardsRummy(card);
    return;
  }
  updateGroupKeys();
  resizeCardHolders();
  const float x = card->getPositionX();
  int target = -1;
  for (const auto& entry : holderPositions) {
    if (entry.second.x < x && x < entry.second.y) {
      target = entry.first;
      break;
    }
  }
  // The carried card is counted in addition to the hand, so the step shrinks: an area 980 wide
  // with 13 cards gives 980 / 14 = 70 for each card.
  const float step = handAreaWidth() / static_cast<float>(getRummyCardCount() + 1);
  storeSpans(edges(table_hand::spansWithNewCard(handGroupSizes(), target, step)));
  highlightTemporaryCardHolderForSingleLine(target, card);
}

// Every holder in the colour of what its group would become: the target
// group with the carried card in the bright set, the others in the plain one.
void GamePlayLayer::highlightTemporaryCardHolderForSingleLine(int target, RummyCard* card) {
  std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  if (groups.find(target) == groups.end() || holderPositions.empty()) return;
  const bool twentyOne = controller && controller->getTableType() == kTwentyOneCardsTable;
  // The number of drawn holders and the last of them must be known before painting starts, because
  // the move buttons of the first holder already depend on them.
  int drawn = 0;
  int lastDrawn = -1;
  for (const auto& entry : holderPositions) {
    if (table_hand::Span{entry.second.x, entry.second.y}.drawn()) {
      ++drawn;
      lastDrawn = entry.first;
    }
  }
  bool first = true;
  for (const auto& entry : holderPositions) {
    const int key = entry.first;
    if (!table_hand::Span{entry.second.x, entry.second.y}.drawn()) continue;
    std::vector<RummyCard*> cards = groups[key];
    table_hand::HolderPictures pictures;
    if (key == target) {
      // The carried card joins the rating only while the hand count equals
      // getNumberOfCardsByGameMode(). At other counts the target group is rated as it stands.
      if (getRummyCardCount() == getNumberOfCardsByGameMode()) cards.push_back(card);
      pictures = table_hand::highlightPictures(table_hand::groupType(evaluateCardsBlockVector(cards)), twentyOne);
    } else {
      pictures = table_hand::plainPictures(table_hand::groupType(evaluateCardsBlockVector(cards)));
    }
    paintHolder(key, pictures.strip, pictures.left, pictures.right);
    auto* strip = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(table_hand::kHolderTagBase + key));
    if (!strip) continue;
    strip->setContentSize(engine::Size(entry.second.y - entry.second.x, table_hand::kHolderHeight));
    strip->setPosition(entry.second.x, 0);
    const table_hand::MoveButtons buttons =
        table_hand::moveButtons(drawn, static_cast<int>(cards.size()), first, key == lastDrawn);
    if (engine::Node* left = strip->getChildByTag(kMoveLeftTag)) left->setVisible(buttons.left);
    if (engine::Node* right = strip->getChildByTag(kMoveRightTag)) {
      right->setVisible(buttons.right);
      // The strip has just changed width, so the right button is placed again. On a strip 300 wide
      // a button 40 wide is centred at 300 - 22 = 278, which leaves 2 free at the edge.
      right->setPosition(engine::Vec2(strip->getContentSize().width - right->getContentSize().width * 0.55f, 0));
    }
    strip->setVisible(!cards.empty());
    first = false;
  }
}

// Gives the holder of that key the pictures; the strip keeps the strip picture's name as its colour marker.
void GamePlayLayer::paintHolder(int key, const std::string& stripPicture, const std::string& leftPicture,
                                const std::string& rightPicture) {
  auto* strip = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(table_hand::kHolderTagBase + key));
  if (!strip || stripPicture.empty()) return;
  if (SpriteBase* picture = SpriteBase::spriteWithKey(stripPicture)) strip->setSpriteFrame(picture->getSpriteFrame());
  // drawHolder swaps the strip's frame only when this name differs from the picture it wants. If
  // the name stayed the same here, a later rated pass would leave the bright strip in place.
  strip->setName(stripPicture);
  if (auto* left = dynamic_cast<engine::ui::Button*>(strip->getChildByTag(kMoveLeftTag))) {
    left->loadTextures(leftPicture, leftPicture, leftPicture, pictureKind(leftPicture));
  }
  if (auto* right = dynamic_cast<engine::ui::Button*>(strip->getChildByTag(kMoveRightTag))) {
    right->loadTextures(rightPicture, rightPicture, rightPicture, pictureKind(rightPicture));
  }
}

// The group that just received a card glows in its bright set until the glow
// countdown ends and the next rated pass puts the plain pictures back.
void GamePlayLayer::highlightCardHolderforSingleLineRummy(int key) {
  if (app()) app()->startGroupHolderGlowTimer();
  if (handTwoLane()) {
    highlightCardHolderforMultilineRummy(key);
    return;
  }
  std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  auto group = groups.find(key);
  if (group == groups.end()) return;
  const bool twentyOne = controller && controller->getTableType() == kTwentyOneCardsTable;
  const table_hand::HolderPictures pictures =
      table_hand::highlightPictures(table_hand::groupType(evaluateCardsBlockVector(group->second)), twentyOne);
  // An unrated pass on a 13-card table updates spans and visibility but chooses no pictures, so
  // the bright set painted next remains on the holder.
  showHolders(false, {}, -1, -1);
  paintHolder(key, pictures.strip, pictures.left, pictures.right);
}

// ---- The rules script ----

void GamePlayLayer::luaInitializationSuccess() {
  // A pending retry is cancelled first, so a direct call and a scheduled one cannot leave two
  // retry chains running.
  stopActionByTag(kScriptRetryAction);
  if (!handGroupingOn()) {
    showGameInfoLines();
    return;
  }
  // Until the cards are dealt there is nothing to rate, so the method schedules itself again every
  // 2 seconds. The tag lets the next call find and stop the sequence.
  if (!cardsDistributedSuccessfully) {
    auto* retry = engine::Sequence::create(engine::DelayTime::create(2.0f),
                                           engine::CallFunc::create([this] { luaInitializationSuccess(); }));
    retry->setTag(kScriptRetryAction);
    runAction(retry);
    return;
  }
  // The flag is false when an earlier holder pass found the script not ready. Holders already
  // rated are not rated again.
  if (!holdersRatedByScript) showHolders(true, {}, -1, -1);
}
