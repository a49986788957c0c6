// The game layer's holders on 21-card tables: the pass of the two lanes
// (a group running from the upper lane into the lower one gets a holder in
// each, linked by a join piece) and the pass of one row, both numbering the
// groups, rating them with the 21-card types and showing the 21-card
// points; the zivezi information button and bubble; the holders under a
// card carried over the two lanes, and the glow of a group that received one.
#include "GamePlayLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/SpriteBase.h"
#include "velmo/LuaHelper.h"
#include "velmo/Scale9SpriteBase.h"

namespace {

// The tags from here to kJoinPieceTag are looked up on a holder, so they must differ only among
// one holder's children; the holder, result board and bubble tags are looked up on the layer
// itself.
constexpr int kNumberLabelTag = 5;
constexpr int kMoveLeftTag = 7;
constexpr int kMoveRightTag = 8;
constexpr int kAddHereTag = 9;
constexpr int kZiveziInfoTag = 51;
constexpr int kJoinPieceTag = 1382;
// Holder e carries the tag kHolderTagBase + e. The loops that hide or repaint holders run up to
// and including this tag, so a holder beyond it would stay on screen untouched.
constexpr int kLastHolderTag = 3031;
constexpr int kPointsNoticeAction = 1001;
constexpr int kResultBoardTag = 1433;
constexpr int kBubbleTag = 11001;
constexpr int kBubbleCloseAction = 1101;
constexpr int kPointsCap = 120;
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kPlainLeft = "movegroup_left.png";
constexpr const char* kPlainRight = "movegroup_right.png";

TableFace* app() { return TableFace::current(); }

// Null when there is no table face, no helper or a Lua state that is not initialised, so callers
// need only one test.
velmo::LuaHelper* loadedRulesScript() {
  velmo::LuaHelper* helper = app() ? app()->getLuaHelperObject() : nullptr;
  return helper && helper->isLuaInitialized() ? helper : nullptr;
}

engine::ui::Widget::TextureResType pictureKind(const std::string& name) {
  // Sheet frames have plain names; pictures in folders are files of their own.
  return name.find('/') == std::string::npos ? engine::ui::Widget::TextureResType::PLIST
                                             : engine::ui::Widget::TextureResType::LOCAL;
}

// A move button shows its normal pictures again after a highlight.
void plainButton(engine::Node* node, const std::string& normal, const std::string& pressed) {
  // The button's name records which picture it shows. An equal name ends the call, so repeated
  // passes do not load the same textures again.
  auto* button = dynamic_cast<engine::ui::Button*>(node);
  if (!button || button->getName() == normal) return;
  button->loadTextures(normal, pressed, pressed, engine::ui::Widget::TextureResType::PLIST);
  button->setName(normal);
}

void brightButton(engine::Node* node, const std::string& picture) {
  auto* button = dynamic_cast<engine::ui::Button*>(node);
  if (!button) return;
  button->loadTextures(picture, picture, picture, pictureKind(picture));
  // The name now differs from the plain picture's, and that difference is what makes plainButton
  // load the normal pictures again in the next pass.
  button->setName(picture);
}

// The join piece of a holder's colour, read from the picture it shows.
std::string joinPieceFor(const std::string& picture) {
  // Tested in this order, with brown for whatever is left: "red_grouping.png" holds none of the
  // three words and gets the brown piece.
  if (picture.find("dual") != std::string::npos || picture.find("purple") != std::string::npos) {
    return "rummy_purple_join.png";
  }
  if (picture.find("green") != std::string::npos) return "rummy_green_join.png";
  return "rummy_brown_join.png";
}

// A holder and its move buttons in a picture set; the holder keeps the
// picture's name as its colour marker, the buttons theirs.
void paintSet(engine::Node* node, const table_hand::HolderPictures& pictures) {
  auto* holder = dynamic_cast<engine::Scale9Sprite*>(node);
  // An empty strip name means there is no set to show, and then the buttons keep their pictures
  // too.
  if (!holder || pictures.strip.empty()) return;
  if (SpriteBase* picture = SpriteBase::spriteWithKey(pictures.strip)) holder->setSpriteFrame(picture->getSpriteFrame());
  // drawTwentyOneHolder compares this name with the join name of the group's look; a different
  // name makes it put the normal band back.
  holder->setName(pictures.strip);
  brightButton(holder->getChildByTag(kMoveLeftTag), pictures.left);
  brightButton(holder->getChildByTag(kMoveRightTag), pictures.right);
}

void setJoinPiece(engine::Node& holder, bool lowerPart, const std::string& picture) {
  // The old piece goes first in every case, so a call with lowerPart false is the way to clear it,
  // and a call with true can change its colour without leaving two pieces.
  if (holder.getChildByTag(kJoinPieceTag)) holder.removeChildByTag(kJoinPieceTag, true);
  if (!lowerPart) return;
  engine::Sprite* join = engine::Sprite::createWithSpriteFrameName(joinPieceFor(picture));
  if (!join) return;
  join->setAnchorPoint(engine::Vec2(1, 0));
  // The piece's bottom right corner stands at the holder's right edge, half way up. The place
  // comes from the content size, so the holder must have its final width before this call.
  join->setPosition(holder.getContentSize().width, holder.getContentSize().height * 0.5f);
  holder.addChild(join, kJoinPieceTag, kJoinPieceTag);
}

}  // namespace

// ---- The broken group ----

bool GamePlayLayer::isGroupBreakage_MultiLineCardsRummy(int* brokenGroup, int* biggerPart) {
  const table_hand::LaneBreak found = table_hand::laneBreak(handGroupSizes(), getRummyCardCount());
  // The group is written whenever the caller asks for it, but the bigger part only when a group is
  // really broken; otherwise the caller's own value stays. Either pointer may be null.
  if (brokenGroup) *brokenGroup = found.group;
  if (biggerPart && found.broken) *biggerPart = found.bigger;
  return found.broken;
}

// ---- The holder passes ----

void GamePlayLayer::showHolders_MultiLineCardsRummy(bool rate, const std::vector<RummyCard*>&, int leaving,
                                                    int joining) {
  // The card list passed in is not used: the pass reads the groups from getCardsInHolderMap
  // itself.
  twentyOneHolderPass(rate, true, leaving, joining);
}

void GamePlayLayer::showHolders_MultiLineCardsRummy_SingleTier(bool rate, const std::vector<RummyCard*>&, int,
                                                               int) {
  // In one row the pass gets -1 for both groups, whatever the caller gave, so no card counts as
  // leaving or joining.
  twentyOneHolderPass(rate, false, -1, -1);
}

// Joins three lists by index: the spans in holderPositions, the groups in key order and the plan
// made from both. A rated pass works out the types and stores them in groupTypeNames; an unrated
// one reuses those names and leaves the points alone.
void GamePlayLayer::twentyOneHolderPass(bool rate, bool twoLane, int leaving, int joining) {
  if (!handGroupingOn() || doesCardsHaveNotGroupingSet()) return;
  // Without the rules script the pass ends before hiding anything, so the holders on screen stay
  // as they were, and the flag tells that they are not rated.
  if (!loadedRulesScript()) {
    holdersRatedByScript = false;
    return;
  }
  // Every holder is hidden, not removed: drawTwentyOneHolder shows the ones still in use again and
  // reuses their children, while a holder whose group is gone stays hidden.
  for (int tag = table_hand::kHolderTagBase; tag <= kLastHolderTag; ++tag) {
    if (engine::Node* holder = getChildByTag(tag)) {
      holder->setVisible(false);
      if (engine::Node* add = holder->getChildByTag(kAddHereTag)) add->setVisible(false);
    }
  }
  const std::map<int, std::vector<RummyCard*>> byKey = getCardsInHolderMap();
  std::vector<std::vector<RummyCard*>> groups;
  std::vector<int> sizes;
  // The map runs in ascending key order, so groups and sizes share one index, which is the index
  // holder.group refers to below.
  for (const auto& group : byKey) {
    groups.push_back(group.second);
    sizes.push_back(static_cast<int>(group.second.size()));
  }
  std::vector<bool> drawn;
  std::vector<table_hand::Span> spans;
  for (const auto& entry : holderPositions) {
    // In holderPositions x is the left edge and y the right edge of a span, not a point on the
    // screen.
    spans.push_back({entry.second.x, entry.second.y});
    drawn.push_back(spans.back().drawn());
  }
  const std::vector<table_hand::PlannedHolder> plan =
      table_hand::twentyOneHolders(drawn, sizes, getRummyCardCount(), twoLane, leaving, joining);
  // Cleared only when rated, because an unrated pass still has to read the names of the last
  // rating.
  if (rate) groupTypeNames.clear();
  std::vector<table_hand::TypedGroup> typed;
  bool red = false;
  for (size_t e = 0; e < plan.size(); ++e) {
    const table_hand::PlannedHolder& holder = plan[e];
    // Skipping keeps e unchanged for the others, so each holder still matches spans[e] and its own
    // tag.
    if (!holder.drawn) continue;
    // Stands in for the cards when the plan names a group past the end of the list, so that
    // nothing is read out of range and the group is not rated.
    const std::vector<RummyCard*> none;
    const std::vector<RummyCard*>& cards =
        holder.group < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(holder.group)] : none;
    std::string type;
    if (rate && holder.cards > 0 && !cards.empty()) {
      type = table_hand::groupType(evaluateCardsBlockVector(cards));
      // A broken group comes up twice, once for each part. Leaving out the upper part records its
      // name and its points once, and keeps groupTypeNames at one entry per group.
      if (!holder.upperPart) {
        groupTypeNames.push_back(type);
        // The points are counted without the cards that withoutLaneWildCards takes out, while the
        // size beside them counts the whole group. The points arrive as text, and atoi turns text
        // that is no number into 0.
        typed.push_back({type, std::atoi(countPointsForCardsBlockVector(withoutLaneWildCards(cards)).c_str()),
                         static_cast<int>(cards.size())});
      }
      holdersRatedByScript = true;
    } else if (!rate && holder.number - 1 < static_cast<int>(groupTypeNames.size())) {
      // Names are found by group number, so holder number 3 reads entry 2, and both parts of a
      // broken group get the same name. A number past the list leaves the type empty, which keeps
      // a band's present colour.
      const std::string& kept = groupTypeNames[static_cast<size_t>(holder.number - 1)];
      // While nothing is rated, only invalid and zivezi groups keep their own look; any other
      // stored name is drawn as PURE.
      type = kept == "INVALID" || kept == "ZIVEZI" ? kept : "PURE";
    }
    // An empty type says nothing about the group, so it must not count as red and hold back the
    // notice of points.
    if (!type.empty()) red |= table_hand::twentyOneLook(type).holder == "red_grouping.png";
    TwentyOneHolder draw;
    // The left and right edges come from the stored spans, while the height, number and buttons
    // come from the plan.
    draw.start = spans[e].start;
    draw.end = spans[e].end;
    draw.y = holder.y;
    draw.number = holder.number;
    draw.cards = holder.cards;
    draw.lowerPart = holder.lowerPart;
    draw.left = holder.buttons.left;
    draw.right = holder.buttons.right;
    drawTwentyOneHolder(static_cast<int>(e), draw, type, rate, twoLane);
  }
  // An unrated pass leaves typed empty, so writing points then would replace the real total with
  // that of an empty hand.
  if (rate) showTwentyOnePoints(table_hand::twentyOneCardPoints(typed, controller->getNewZiveziRuleVal()), red,
                                twoLane);
  cardHoldersPlacedSuccessfully = true;
}

// One holder of a 21-card hand: the band in its group's colour, the group
// number, the join piece under the lower part of a broken group, the move
// and add-here buttons and, for a zivezi rated now, the information button.
void GamePlayLayer::drawTwentyOneHolder(int index, const TwentyOneHolder& plan, const std::string& type,
                                        bool rated, bool twoLane) {
  const int tag = table_hand::kHolderTagBase + index;
  const table_hand::TwentyOneLook look = table_hand::twentyOneLook(type);
  auto* strip = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(tag));
  bool changed = false;
  // The name holds the look's join name as a marker, although the band itself shows look.holder.
  // An empty type or an equal marker leaves the band alone; a name left by paintSet differs and
  // brings the normal band back.
  if (strip && !type.empty() && strip->getName() != look.join) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(look.holder)) {
      strip->setSpriteFrame(frame);
    }
    strip->setName(look.join);
    changed = true;
  } else if (!strip && !type.empty()) {
    strip = Scale9SpriteBase::scale9SpriteWithKey(look.holder);
    if (!strip) return;
    strip->setName(look.join);
    // In two lanes each later holder lies above the one before it; in one row all of them share
    // the same depth.
    addChild(strip, table_hand::kHolderZOrder + (twoLane ? index : 0), tag);
    changed = true;
  }
  // With no band yet and no type to choose a colour from, there is nothing to draw.
  if (!strip) return;
  const float width = plan.end - plan.start;
  // The size is set before the children are placed, since the join piece and the number label take
  // their positions from it.
  strip->setContentSize(engine::Size(width, table_hand::kHolderHeight));
  strip->setAnchorPoint(engine::Vec2(0, 0));
  strip->setPosition(plan.start, plan.y);
  const std::string number = std::to_string(plan.number);
  auto* label = dynamic_cast<engine::Label*>(strip->getChildByTag(kNumberLabelTag));
  if (!label && (label = engine::Label::createWithSystemFont(number, kBoldFont, app() ? app()->GET_FONT_SIZE_SMALLER()
                                                                                       : 12.0f))) {
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setColor(engine::Color3B::WHITE);
    strip->addChild(label, 2, kNumberLabelTag);
  }
  if (label && (changed || label->getString() != number)) label->setString(number);
  // Called on every pass, also for holders that are no lower part, because a reused holder may
  // still carry a piece from an earlier layout.
  setJoinPiece(*strip, twoLane && plan.lowerPart, look.holder);
  holderAddHere(strip, index);
  // Either button of the pair may be null, so each use below tests it.
  const std::pair<engine::Node*, engine::Node*> moves = holderMoveButtons(strip, index);
  plainButton(moves.first, kPlainLeft, "movegroup_left_pressed.png");
  plainButton(moves.second, kPlainRight, "movegroup_right_pressed.png");
  // The number stands level with the middle of the left move button: a button at height 4 and 20
  // high gives 4 + 10 = 14. Without that button the middle of the holder is used.
  const float labelY = moves.first ? moves.first->getPositionY() + moves.first->getContentSize().height * 0.5f
                                    : table_hand::kHolderHeight / 2;
  if (label) {
    label->setPosition(width * 0.5f, labelY);
    label->setVisible(true);
  }
  // One button per zivezi group: a broken group shows it on its upper part only. Unrated passes,
  // such as those made while a card is carried, take it away, and the label is required because
  // the button is placed from it.
  const bool info = twoLane && rated && type == "ZIVEZI" && !plan.lowerPart && label;
  engine::Node* infoButton = strip->getChildByTag(kZiveziInfoTag);
  if (!info && infoButton) strip->removeChildByTag(kZiveziInfoTag, true);
  if (info && !infoButton) {
    auto* button = engine::ui::Button::create("rummy_info_btn.png", "rummy_info_btn.png", "rummy_info_btn.png",
                                              engine::ui::Widget::TextureResType::PLIST);
    if (button) {
      button->setScale(1.5f);
      button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      // The button sent with the click gives the bubble its place; the index is passed along but
      // infoBtnClickedOnGroupHolder does not read it.
      button->addClickEventListener([this, index](engine::Ref* sender) { infoBtnClickedOnGroupHolder(index, sender); });
      strip->addChild(button, 3, kZiveziInfoTag);
      infoButton = button;
    }
  }
  // Beside the number, clear of it: the button's middle half its own width past the number's end.
  if (info && infoButton) {
    // The bounding box includes the scale of 1.5, which the content size would miss. With a label
    // at 50, 10 wide, and a scaled button 18 wide, the button's middle is at 50 + 5 + 9 + 2 = 66.
    infoButton->setPosition(label->getPositionX() + label->getContentSize().width * 0.5f +
                                infoButton->getBoundingBox().size.width * 0.5f + 2.0f,
                            labelY);
  }
  if (moves.first) moves.first->setVisible(plan.left);
  if (moves.second) moves.second->setVisible(plan.right);
  // A holder that the plan gives no cards is kept with its children but stays hidden.
  strip->setVisible(plan.cards != 0);
}

// The hand's points by the 21-card rule (shown at most 120) and, unless a
// group is red, the notice of the points still to lose half a second later.
void GamePlayLayer::showTwentyOnePoints(int points, bool redGroup, bool twoLane) {
  // Only the upper end is limited: 150 points are shown as 120, and the log line keeps both
  // numbers.
  const int shown = std::min(points, kPointsCap);
  if (getTableSprite()) {
    showHandPoints(shown);
    velmo::Log::getInstance()->writeLog(4, "rc-2672", "%d lost points : %d", points, shown);
  }
  if (points <= 0 || redGroup) return;
  // A notice still waiting is dropped, so several passes within half a second end in one notice
  // with the latest points.
  stopActionByTag(kPointsNoticeAction);
  // The two texts frame the notice in the crash log and differ by layout, so the log tells which
  // pass queued it.
  const std::string before = twoLane ? "Crash Check 31" : "Crash Check 33";
  const std::string after = twoLane ? "Crash Check 32" : "Crash Check 34";
  auto* notice = engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this, shown,
                                                                                                   before, after] {
    // Tested when the half second is over, not when the notice is queued: by then the player may
    // have declared or the result board may be up.
    if (!controller || controller->isDeclaring() || controller->hasDeclared() || getChildByTag(kResultBoardTag)) return;
    GameHelper::logCrash("GamePlayLayer", before);
    if (app()) app()->showTopAnimatedNotificationWithMessage("You Will Still Loose " + std::to_string(shown) + " points");
    GameHelper::logCrash("GamePlayLayer", after);
  }));
  notice->setTag(kPointsNoticeAction);
  runAction(notice);
}

// ---- The zivezi information bubble ----

void GamePlayLayer::infoBtnClickedOnGroupHolder(int, engine::Ref* sender) {
  // The old bubble goes before anything else is tested, so there is never a second one under this
  // tag.
  if (getChildByTag(kBubbleTag)) removeChildByTag(kBubbleTag, true);
  auto* button = dynamic_cast<engine::Node*>(sender);
  const std::string text = controller ? controller->getZiveziInfo() : std::string();
  if (!button || !button->getParent() || text.empty()) return;
  // The button's position is relative to its holder, so the holder converts it. The arrow is then
  // added to the layer with these world coordinates, which fits while the layer's origin is the
  // window's.
  const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
  engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("rummy_dual_info_arrow.png");
  engine::Scale9Sprite* panel = Scale9SpriteBase::scale9SpriteWithKey("rummy_dual_info_bg.png");
  if (!arrow || !panel) return;
  arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
  arrow->setPosition(at.x, at.y + 20);
  addChild(arrow, 100000, kBubbleTag);
  // The bubble is limited to 30 percent of the hand area each way, with 200 in place of a height
  // not yet known: an area 1000 wide with height 0 gives 300 by 60.
  const engine::Size largest(0.3f * handAreaWidth(), 0.3f * (handAreaSize.height > 0 ? handAreaSize.height : 200));
  // The text wraps at 90 percent of the widest panel, and the height 0 lets it grow as long as it
  // needs; that height then decides the panel's.
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf",
                                                             app() ? app()->GET_FONT_SIZE_SMALL() : 14.0f,
                                                             engine::Size(0.9f * largest.width, 0));
  if (!label) return;
  const float labelHeight = label->getContentSize().height;
  // With a limit of 60, a text 30 high makes a panel of 50, while a text 90 high gets the full 60
  // and has to be scrolled.
  const engine::Size size = labelHeight < largest.height ? engine::Size(largest.width, labelHeight + 20) : largest;
  panel->setContentSize(size);
  panel->setAnchorPoint(engine::Vec2(0, 0));
  // The text scrolls inside the panel: a text taller than the panel stays in it.
  auto* scroll = engine::ui::ScrollView::create();
  if (!scroll) return;
  scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scroll->setContentSize(engine::Size(0.95f * size.width, 0.95f * size.height));
  scroll->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  scroll->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  scroll->setInnerContainerSize(engine::Size(size.width, labelHeight));
  label->setAnchorPoint(engine::Vec2(0, 1));
  // The height is read back from the container instead of using labelHeight, so the first line
  // stands at the container's top whatever height the scroll view settled on.
  label->setPosition(0, scroll->getInnerContainerSize().height);
  scroll->addChild(label);
  panel->addChild(scroll);
  // In an area 1000 wide, a button at 600 with a panel of 300 ends at 900 and fits, so the panel
  // starts 30 left of the arrow. At 800 it would end at 1100, so it is shifted by -270 and reaches
  // left.
  const bool fitsRight = at.x + size.width < handAreaWidth();
  panel->setPosition(fitsRight ? -30.0f : -(size.width - 30), arrow->getContentSize().height);
  // As the arrow's child, the panel goes away with it: removing kBubbleTag takes down the whole
  // bubble.
  arrow->addChild(panel);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // Together with a began handler that accepts every touch, this keeps touches from the listeners
  // behind the bubble while it is open.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  // The touch is judged where it ends, in the panel's own coordinates: inside, the bubble stays;
  // outside, it closes.
  listener->onTouchEnded = [this, panel](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = panel->convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(engine::Vec2(), panel->getContentSize()).containsPoint(point)) {
      removeChildByTag(kBubbleTag, true);
    }
  };
  // Bound to the panel, the listener ends with it, so the panel pointer it holds is not used after
  // the bubble is gone.
  panel->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
  auto* close = engine::Sequence::create(engine::DelayTime::create(7.0f),
                                         engine::CallFunc::create([this] { removeChildByTag(kBubbleTag, true); }));
  close->setTag(kBubbleCloseAction);
  // The seven seconds run on the arrow, not on the layer, so a bubble closed early takes its timer
  // along and cannot close the next one.
  arrow->runAction(close);
}

// ---- Drop targets in two lanes ----

void GamePlayLayer::changeHolderAtPositionWithOldCardHolder_MultiLineCardsRummy(RummyCard* card) {
  if (!card || !handGroupingOn()) return;
  // A key of -1 marks a card that belongs to no group, so no group shrinks and the other path
  // shows the targets.
  if (card->getHolderKey() == -1) {
    createAndShowfourteenCardHolderWithPos(card);
    return;
  }
  const int from = card->getHolderKey();
  // An earlier call may have stored spans that already count the move. They are reset to the hand
  // as it is before the card is tested against them.
  resizeCardHolders();
  const int target = twoLaneTargetGroup(*card);
  // Over its own group or over none, the card would change nothing, so the holders go back to the
  // plain unrated layout.
  if (target == from || target == -1) {
    showHolders(false, {}, -1, -1);
    return;
  }
  // Only this copy of the sizes changes, not the hand. Sizes 4, 3, 3 with a card going from group
  // 0 to group 2 become 3, 3, 4, and the holders are laid out for that.
  std::vector<int> sizes = handGroupSizes();
  if (from < static_cast<int>(sizes.size())) --sizes[static_cast<size_t>(from)];
  if (target < static_cast<int>(sizes.size())) ++sizes[static_cast<size_t>(target)];
  // The spans must be stored before the pass, which takes every left and right edge from
  // holderPositions.
  storeTwoLaneSpans(sizes);
  showHolders_MultiLineCardsRummy(false, {}, from, target);
}

void GamePlayLayer::createAndShowfourteenCardHolderWithPos_MultiLineCardsRummy(RummyCard* card) {
  if (!card || !handGroupingOn()) return;
  // Keys first, then spans, then the target: the highlight matches the target with the numbers on
  // the holders, so the keys have to be up to date.
  updateGroupKeys();
  resizeCardHolders();
  const int target = twoLaneTargetGroup(*card);
  highlightTemporaryCardHolderForMultiLine(false, {}, -1, target, card);
}

// The group under the card, from the spans of the hand as it is.
int GamePlayLayer::twoLaneTargetGroup(const RummyCard& card) {
  std::vector<table_hand::Span> spans;
  for (const auto& entry : holderPositions) spans.push_back({entry.second.x, entry.second.y});
  // The break is worked out from the hand's present sizes, to match the spans read above. The drop
  // test needs it to tell how the spans map to groups.
  const bool broken = table_hand::laneBreak(handGroupSizes(), getRummyCardCount()).broken;
  return table_hand::twoLaneDropGroup(spans, broken, card.getPositionX(), card.getPositionY(),
                                      card.getContentSize().height, getNumberOfGroups());
}

void GamePlayLayer::storeTwoLaneSpans(const std::vector<int>& sizes) {
  const float safe = app() ? app()->getSafeArea().leftInset : 0;
  // The safe inset moves both edges: with an inset of 40 and a width of 1000 the lanes run from 40
  // to 1040. Without a table face the inset is 0.
  const std::vector<table_hand::Span> spans =
      table_hand::twoLaneSpans(sizes, getRummyCardCount(), handAreaWidth(), safe, handAreaWidth() + safe);
  std::vector<engine::Vec2> edges;
  // Start goes to x and end to y, the same layout in which the holder pass reads holderPositions.
  for (const table_hand::Span& span : spans) edges.emplace_back(span.start, span.end);
  storeSpans(edges);
}

// Every holder in the colour of what its group would become: the holders
// numbered target + 1 in the bright set with the carried card, the others
// in the plain set of their current type.
void GamePlayLayer::highlightTemporaryCardHolderForMultiLine(bool, const std::vector<RummyCard*>&, int, int target,
                                                             RummyCard* card) {
  if (app()) app()->startGroupHolderGlowTimer();
  if (!card) return;
  const std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  for (int e = 0; e <= kLastHolderTag - table_hand::kHolderTagBase; ++e) {
    engine::Node* holder = getChildByTag(table_hand::kHolderTagBase + e);
    auto* label = holder ? dynamic_cast<engine::Label*>(holder->getChildByTag(kNumberLabelTag)) : nullptr;
    // Hidden holders are left over from earlier layouts and may still carry an old number, so they
    // are passed over.
    if (!holder || !holder->isVisible() || !label) continue;
    // The number label is the link back to the group: "3" means key 2. Text that is no number
    // becomes -1 and is not found in the map.
    const int group = std::atoi(label->getString().c_str()) - 1;
    auto found = groups.find(group);
    if (found == groups.end()) continue;
    // A copy, so that the carried card added below counts for this rating only and does not enter
    // the hand.
    std::vector<RummyCard*> cards = found->second;
    const bool bright = group == target;
    if (bright) cards.push_back(card);
    const std::string type = table_hand::groupType(evaluateCardsBlockVector(cards));
    const table_hand::HolderPictures pictures =
        bright ? table_hand::twentyOneLook(type).highlight : table_hand::plainPictures(type);
    paintSet(holder, pictures);
    // Only a holder that already has a join piece gets a new one, so the piece follows the band's
    // colour and no upper part gains one.
    if (holder->getChildByTag(kJoinPieceTag)) setJoinPiece(*holder, true, pictures.strip);
  }
}

// The group that just received a card glows: every holder numbered key + 1
// (both parts of a broken group) takes the bright set until the glow
// countdown's rated pass finds the changed markers and restores them.
void GamePlayLayer::highlightCardHolderforMultilineRummy(int key) {
  const std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  auto group = groups.find(key);
  if (group == groups.end()) return;
  // Rated from the map as it stands, so the card must already be in its group when this is called.
  const table_hand::HolderPictures bright =
      table_hand::twentyOneLook(table_hand::groupType(evaluateCardsBlockVector(group->second))).highlight;
  // The pass has to come before the painting, because a rated pass puts the normal colour back on
  // a band whose marker differs.
  showHolders(true, {}, -1, -1);
  const std::string number = std::to_string(key + 1);
  for (int e = 0; e <= kLastHolderTag - table_hand::kHolderTagBase; ++e) {
    auto* holder = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(table_hand::kHolderTagBase + e));
    auto* label = holder ? dynamic_cast<engine::Label*>(holder->getChildByTag(kNumberLabelTag)) : nullptr;
    if (label && label->getString() == number) paintSet(holder, bright);
  }
}
