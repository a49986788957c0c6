/*
 * Draws a group of cards as a fanned row, or a hint and a done picture while the group is empty.
 * createCardBlock makes the block and initBlock gives it its empty look; after that addCardArray
 * extends the borrowed list and redraw rebuilds the children from it. A change made to the list by
 * clearAllCards shows only after a redraw. The size is shared state: emptySize keeps the full
 * empty box, while showText shrinks the current one, so redraw restores emptySize before the hint
 * returns.
 */
#include "NewCardBlockSprite.h"

#include "Classes/app/TableFace.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/GameHelper.h"

namespace {
constexpr const char* kBlockFrame = "card_block.png";

// Null when the card has no picture name, so callers must test the result before using it.
engine::Sprite* cardPicture(CardValue value, CardSuit suit) {
  const std::string name = CardUtils::getCardName(value, suit);
  return name.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(name);
}
}  // namespace

NewCardBlockSprite* NewCardBlockSprite::createCardBlock(const std::string& pictureName, engine::Node* owner) {
  auto* block = new NewCardBlockSprite();
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBlockFrame);
  if (!frame || !block->initWithSpriteFrame(frame, engine::Rect())) {
    // The block is not in the autorelease pool yet, so a plain delete is the right way to drop it.
    delete block;
    return nullptr;
  }
  // Must be set before initBlock, which reads it to decide whether the hint appears.
  block->skipHintOnInit = !pictureName.empty();
  block->ownerLayer = owner;
  block->autorelease();
  block->initBlock();
  return block;
}

NewCardBlockSprite::~NewCardBlockSprite() { cards.clear(); }

float NewCardBlockSprite::cardWidth() {
  engine::Sprite* back = cardPicture(CARD_VALUE_BACK, CARD_SUIT_NONE);
  return back ? back->getContentSize().width : 0;
}

float NewCardBlockSprite::cardHeight() {
  engine::Sprite* back = cardPicture(CARD_VALUE_BACK, CARD_SUIT_NONE);
  return back ? back->getContentSize().height : 0;
}

void NewCardBlockSprite::initBlock() {
  blockOpen = true;
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBlockFrame);
  const engine::Size picture = frame ? frame->getOriginalSize() : getContentSize();
  setContentSize(engine::Size(2 * picture.width, picture.height));
  // Recorded before showText shrinks the box; redraw takes the height of the card row from it.
  emptySize = getContentSize();
  if (skipHintOnInit) return;
  showText();
  showDoneButton();
}

void NewCardBlockSprite::addCardArray(const std::vector<Card*>& added) {
  cards.insert(cards.end(), added.begin(), added.end());
  redraw();
}

Card* NewCardBlockSprite::getCardAtIndex(int index) const {
  return index < 0 || index >= static_cast<int>(cards.size()) ? nullptr : cards[index];
}

void NewCardBlockSprite::redraw() {
  removeAllChildrenWithCleanup(true);
  hideText();
  hideDoneButton();
  if (cards.empty()) {
    // showText multiplies the current height by 0.4, so without this reset a box of height 100
    // would go to 40 and then to 16 on repeated redraws.
    setContentSize(emptySize);
    showDoneButton();
    showText();
    return;
  }
  const float w = cardWidth();
  const float n = static_cast<float>(cards.size());
  // Half a card for each card but the last, one whole card, and a quarter card of margin at both
  // ends. With w = 100 and three cards the width is 250; the cards start at 25, 75 and 125 and the
  // last ends at 225.
  setContentSize(engine::Size(w * 0.5f * (n - 1) + w + w * 0.5f, emptySize.height));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card* card = cards[i];
    engine::Sprite* picture = card ? cardPicture(card->getvalue(), card->getsuit()) : nullptr;
    // A skipped card leaves its place empty, because width and positions count list indexes and
    // not pictures drawn.
    if (!picture) continue;
    addSmallJokerIfJokerCard(card, picture);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0.25f * w + static_cast<float>(i) * picture->getContentSize().width / 2, 1);
    addChild(picture);
  }
}

void NewCardBlockSprite::showText() {
  TableFace* a = TableFace::current();
  engine::Label* label = engine::Label::createWithSystemFont("Select cards of a valid run or set and tap here.",
                                                             "helvetica.ttf",
                                                             a ? a->GET_FONT_SIZE_REGULAR() : ScreenContext::regular());
  if (!label) return;
  label->setTextColor({0, 0, 0, 255});
  setContentSize(engine::Size(1.35f * label->getContentSize().width, 0.4f * getContentSize().height));
  const engine::Size size = getContentSize();
  float x = 1.2f * cardWidth() + 0.5f * (a ? a->getSafeArea().first : 0);
  if (a && GameHelper::isNotchType() && a->getSafeArea().first == 0 && a->getSafeArea().second == 0 &&
      GameHelper::getDeviceType() == 3) {
    x += 112;
  }
  setPosition(x, cardHeight() + 1.3f * size.height);
  // In redraw the done picture is added before the hint, so it has to follow the new right edge
  // here.
  if (engine::Node* done = getChildByTag(kDoneTag)) done->setPosition(size.width - 7, 5);
  label->setPosition(0.42f * size.width, 0.55f * size.height);
  addChild(label, 1, kHintTag);
}

void NewCardBlockSprite::hideText() {
  if (getChildByTag(kHintTag)) removeChildByTag(kHintTag, true);
}

void NewCardBlockSprite::showDoneButton() {
  // Removing the old picture first keeps a single child under this tag.
  hideDoneButton();
  engine::Sprite* done = engine::Sprite::createWithSpriteFrameName("done_button.png");
  if (!done) return;
  done->setAnchorPoint({1, 0});
  done->setScale(1);
  done->setPosition(getContentSize().width - 7, 5);
  addChild(done, 1, kDoneTag);
}

void NewCardBlockSprite::hideDoneButton() {
  if (getChildByTag(kDoneTag)) removeChildByTag(kDoneTag, true);
}

bool NewCardBlockSprite::addSmallJokerIfJokerCard(const Card* card, engine::Sprite* picture) {
  // The owner is a plain pointer and must outlive the block's redraws. A null owner, or one that
  // marks no jokers, gives false.
  auto* marker = dynamic_cast<CardBlockJokerMarker*>(ownerLayer);
  return marker ? marker->addSmallJokerIfJokerCard(card, picture) : false;
}

std::string NewCardBlockSprite::blockDescription() const {
  std::string text;
  for (const Card* card : cards) {
    if (card) text += " " + CardUtils::getCardName(card->getvalue(), card->getsuit());
  }
  return text;
}
