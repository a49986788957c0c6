// The 21-card point summary's money box and its joker marks. No flow of the
// board opens them today; they are the board's own pieces for a caller.
#include "Classes/ui/table/ResultLayerMultilineCards.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/MultiLineResultRules.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/Scale9SpriteBase.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreen(28, 145, 34, 255);
const engine::Color4B kRed(220, 30, 30, 255);
}  // namespace

// Returns null, with nothing added to the parent, when the box picture can't be made; otherwise
// the box is already a child of `parent`. The call rewrites `rowTotals`, so `totals()` afterwards
// speaks of this player.
engine::Node* ResultLayerMultilineCards::getMoneyTable(engine::Node& parent, const engine::Vec2& at, int index,
                                                       int /*unused*/) {
  Scale9SpriteBase* box = Scale9SpriteBase::scale9SpriteWithKey("9greenpatch_new.png");
  if (!box) return nullptr;
  // The size is a share of the screen, not of `parent`. The parts inside are placed by `B`, so
  // they follow the box if this size changes.
  box->setContentSize({0.18f * visibleSize.width, 0.34f * visibleSize.height});
  box->setAnchorPoint({0, 0});
  box->setPosition(at);
  parent.addChild(box);
  const engine::Size B = box->getContentSize();
  // Cut into four through its centre.
  if (engine::Sprite* down = engine::Sprite::createWithSpriteFrameName("pool_vertical_line_new.png")) {
    down->setPosition(B.width / 2, B.height / 2);
    // The line picture is stretched to the box's full height; the floor of 1 keeps a picture of
    // zero height from dividing by zero.
    down->setScaleY(B.height / std::max(1.0f, down->getContentSize().height));
    box->addChild(down);
  }
  if (engine::Sprite* across = engine::Sprite::createWithSpriteFrameName("pool_vertical_line_new.png")) {
    across->setPosition(B.width / 2, B.height / 2);
    across->setRotation(90);
    // Turned by 90 degrees, the picture's height runs sideways, so its y scale is taken from the
    // box's width.
    across->setScaleY(B.width / std::max(1.0f, across->getContentSize().height));
    box->addChild(across);
  }
  const float smallest = table_hud::fontSmallest();
  const struct {
    const char* text;
    float y;
    engine::Color4B colour;
  } heads[] = {{"Points", 0.86f, kWhite}, {"Win/Loss", 0.66f, kGreen}, {"Money", 0.36f, kWhite}, {"Win/Loss", 0.16f, kGreen}};
  for (const auto& head : heads) createLabelAtPos(*box, {0.25f * B.width, head.y * B.height}, head.text, head.colour, smallest);
  getDataForTable(index);  // the totals of that player
  // 0.76 lies midway between the heads at 0.86 and 0.66, as 0.26 below does between 0.36 and 0.16,
  // so each value faces its pair of heads.
  createLabelAtPos(*box, {0.75f * B.width, 0.76f * B.height}, std::to_string(rowTotals.totalPoints), kGreen, smallest);
  // The money text has its sign taken off, so a loss shows by colour alone: "-250" is red, while
  // an empty result or an index outside the players is green. The bounds and empty tests must stay
  // ahead of the subscripts.
  const bool lost = index >= 0 && index < static_cast<int>(result->players.size()) &&
                    !result->players[static_cast<std::size_t>(index)].winloss.empty() &&
                    result->players[static_cast<std::size_t>(index)].winloss[0] == '-';
  createLabelAtPos(*box, {0.75f * B.width, 0.26f * B.height}, getRakeAdjustedMoney(index), lost ? kRed : kGreen, smallest);
  return box;
}

bool ResultLayerMultilineCards::isJokerInResult(int code) const {
  return multiline_results::isJokerInResult(code, result->wildcard_value, result->upperwildcard, result->lowerwildcard);
}

// Without a controller the table's mini joker setting can't be asked, and the card stays unmarked.
void ResultLayerMultilineCards::ifJokerThenAddJokerImage(engine::Node& card, int code) {
  if (isJokerInResult(code) && controller && controller->getMiniJokerShowStatus()) addJoker(card);
}

void ResultLayerMultilineCards::addJoker(engine::Node& card) {
  engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("jocker.png");
  if (!mark) return;
  const engine::Size size = card.getContentSize();
  // Anchored by its top right corner, the mark hangs inward from the card's corner at any scale.
  mark->setAnchorPoint({1, 1});
  mark->setPosition(0.96f * size.width, 0.99f * size.height);
  card.addChild(mark);
  if (!controller) return;  // stays as first placed, unscaled
  // A multi-line game, or a table type other than 5, keeps "jocker.png" slightly shrunk. Otherwise
  // the picture is swapped at full scale and moved flush to the corner; if that frame isn't
  // loaded, the first picture and place remain.
  if (controller->isItMultiLineCardsRummy() || controller->getTableType() != 5) {
    mark->setScale(0.9f);
  } else if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Joker_New.png")) {
    mark->setSpriteFrame(frame);
    mark->setPosition(size.width, size.height);
  }
}
