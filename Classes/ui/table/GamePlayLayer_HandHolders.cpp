// The game layer's group holders: their spans, the holder pass that rates
// every group through the rules script and shows types, lives and points,
// the "Group" and add-here buttons, moving the selection into a group,
// moving whole groups, and the holder glow under a carried card.
#include "GamePlayLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "velmo/LuaHelper.h"
#include "velmo/Scale9SpriteBase.h"

namespace {

constexpr int kTwentyOneCardsTable = 5;
// The child tags 5, 7, 8 and 9 are also defined in GamePlayLayer_HandGroups.cpp, which looks up
// the label and buttons made here. Both sets must be changed together.
constexpr int kTypeLabelTag = 5;
constexpr int kMoveLeftTag = 7;
constexpr int kMoveRightTag = 8;
constexpr int kAddHereTag = 9;
constexpr int kLifeNoticeAction = 1001;
constexpr int kLastHolderTag13 = 3023;
constexpr const char* kBoldFont = "helvetica-bold.ttf";

TableFace* app() { return TableFace::current(); }

float smallerFont() { return app() ? app()->GET_FONT_SIZE_SMALLER() : 12.0f; }

// Gives the rules script only once it is initialized, and null before that. The callers test for
// null and fall back: a group rates as "invalid", its points are an empty string, and the 13-card
// holder pass stops.
velmo::LuaHelper* rulesScript() {
  velmo::LuaHelper* helper = app() ? app()->getLuaHelperObject() : nullptr;
  return helper && helper->isLuaInitialized() ? helper : nullptr;
}

engine::ui::Button* pictureButton(const std::string& normal, const std::string& pressed) {
  // The pressed picture is also passed for the third button state, so two picture names are
  // enough.
  auto* button = engine::ui::Button::create(normal, pressed, pressed, engine::ui::Widget::TextureResType::PLIST);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  // A nine-slice button starts without a size: it takes its picture's.
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(normal)) {
    button->setContentSize(frame->getOriginalSize());
  }
  return button;
}

std::string codeText(const Card* card) { return card ? std::to_string(card->getbaseVal()) : "0"; }

}  // namespace

// ---- Spans ----

void GamePlayLayer::resizeCardHolders() {
  if (!handGroupingOn()) return;
  const std::vector<int> sizes = handGroupSizes();
  const int count = getRummyCardCount();
  std::vector<table_hand::Span> spans;
  if (handTwoLane()) {
    // This return leaves the spans of the previous layout in holderPositions, so a caller that
    // must not see them has to clear the map itself, as moveCardsTo does.
    if (doesCardsHaveNotGroupingSet()) return;
    const float safe = app() ? app()->getSafeArea().leftInset : 0;
    spans = table_hand::twoLaneSpans(sizes, count, handAreaWidth(), safe, handAreaWidth() + safe);
  } else {
    spans = table_hand::oneLineSpans(sizes, handAreaWidth(), count);
  }
  // The new list may be shorter than the old one. Without the clear, spans of vanished groups
  // would remain behind it and be drawn.
  holderPositions.clear();
  for (size_t i = 0; i < spans.size(); ++i) holderPositions[static_cast<int>(i)] = engine::Vec2(spans[i].start, spans[i].end);
}

// An unknown key gives a zero Vec2, the same as a span from 0 to 0, so the caller cannot tell a
// missing holder from an empty one.
engine::Vec2 GamePlayLayer::getCardHolderValueForKey(int key) const {
  if (!handGroupingOn()) return engine::Vec2();
  auto found = holderPositions.find(key);
  return found == holderPositions.end() ? engine::Vec2() : found->second;
}

// Adds the span if the key is new and overwrites it otherwise; the neighbouring spans are not
// adjusted.
void GamePlayLayer::setCardHolderValueForKey(int key, const engine::Vec2& span) {
  if (handGroupingOn()) holderPositions[key] = span;
}

// ---- Rating through the rules script ----

namespace {

// The group's cards object for the rules script: {"cards": the codes in group order}.
void groupCardsObject(const std::vector<RummyCard*>& cards, velmo::LuaObject& object) {
  std::vector<std::string> codes;
  for (RummyCard* card : cards) {
    if (card->card()) codes.push_back(codeText(card->card()));
  }
  object.insertVal("cards", velmo::LuaParam(codes));
}

// The table's wild card code as the rules script takes it: the cut wild
// card, else the other wild card, else "0".
std::string wildText(const RummyViewController& controller) {
  const Card* wild = controller.getWildCard();
  // A code of 0 counts as no wild card, just like a null pointer, so a cut card with code 0 also
  // falls through to the other wild card.
  if (!wild || wild->getbaseVal() == 0) wild = controller.getOtherWildCard();
  return wild && wild->getbaseVal() != 0 ? codeText(wild) : "0";
}

}  // namespace

// Asks the script for the word describing a group, which table_hand::groupType then turns into a
// holder type. Without a script or controller the answer is "invalid", so the caller still gets a
// word to work with.
std::string GamePlayLayer::evaluateCardsBlockVector(const std::vector<RummyCard*>& cards) const {
  velmo::LuaHelper* script = rulesScript();
  if (!script || !controller) return "invalid";
  velmo::LuaObject object;
  groupCardsObject(cards, object);
  // The parameters are built from the addresses of object and wild, so both are named locals that
  // last until the call has returned. The closing nullptr ends the parameter list.
  velmo::LuaParam table(&object);
  const std::string wild = wildText(*controller);
  velmo::LuaParam wildParam(wild.c_str());
  if (controller->getTableType() != kTwentyOneCardsTable) {
    return script->callStringLuaFuncWithParam("validate_meld", &wildParam, &table, nullptr).stringValue;
  }
  const Card* upper = getUpperWildCard();
  const Card* lower = getLowerWildCard();
  // A missing upper or lower wild card is sent as "-1", whereas a missing main wild card is sent
  // as "0". The two markers are not interchangeable here.
  const std::string upperText = upper && upper->getbaseVal() != 0 ? codeText(upper) : "-1";
  const std::string lowerText = lower && lower->getbaseVal() != 0 ? codeText(lower) : "-1";
  velmo::LuaParam upperParam(upperText.c_str());
  velmo::LuaParam lowerParam(lowerText.c_str());
  return script->callStringLuaFuncWithParam("variation_validate_meld", &wildParam, &upperParam, &lowerParam, &table,
                                            nullptr)
      .stringValue;
}

// Returns the points as the script's text. The empty string given without a script becomes 0 in
// the caller's atoi, so it adds nothing to the total.
std::string GamePlayLayer::countPointsForCardsBlockVector(const std::vector<RummyCard*>& cards) const {
  velmo::LuaHelper* script = rulesScript();
  if (!script || !controller) return "";
  velmo::LuaObject object;
  groupCardsObject(cards, object);
  velmo::LuaParam table(&object);
  const std::string wild = wildText(*controller);
  velmo::LuaParam wildParam(wild.c_str());
  // The cards come before the wild card in this call, the reverse of validate_meld.
  return script->callStringLuaFuncWithParam("count_points", &table, &wildParam, nullptr).stringValue;
}

// The strength of my hand without the card being thrown (every copy of its
// code; none for -1), rated by the hand-strength script. Read from the
// script itself: the application asks the layer, so asking it back would loop.
int GamePlayLayer::getHandCardStrength(int cardCode) const {
  velmo::LuaHelper* script = app() ? app()->getLuaHelperForStrengthCalcObject() : nullptr;
  RummyPlayerWithCards* mine = controller ? controller->getMyPlayer() : nullptr;
  if (!script || !script->isLuaInitialized() || !mine) return 0;
  std::string hand;
  for (const auto& card : mine->gethandCards()) {
    // The comparison is by code, so with codes 5, 5 and 9 and cardCode 5 the script receives just
    // "9". An empty remainder returns 0 below without calling the script.
    if (!card || card->getbaseVal() == cardCode) continue;
    hand += (hand.empty() ? "" : ",") + std::to_string(card->getbaseVal());
  }
  if (hand.empty()) return 0;
  const Card* wild = controller->getWildCard();
  velmo::LuaParam wildParam(wild ? wild->getbaseVal() : -1);
  velmo::LuaParam handParam(hand.c_str());
  const velmo::Response answer = script->callLuaObjectFuncWithParam("checkForBestHandTest", &wildParam, &handParam,
                                                                    nullptr);
  const velmo::LuaParam strength = answer.object.getVal("4");
  // The strength may arrive as an integer or as text, so both are read. Text that does not start
  // with a number gives 0.
  if (strength.kind == velmo::LuaParam::KIND_INT) return strength.intValue;
  return std::atoi(strength.stringValue.c_str());
}

// Rates the groups in ascending key order and reports the lives as positions in that order. The
// outputs are written only for lives that were found, so the caller must preset them, as
// showHolders does with -1.
void GamePlayLayer::findRummyLifesinGroupsFunction(int* first, int* second) {
  std::vector<table_hand::RatedGroup> rated;
  const std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  for (const auto& group : groups) {
    rated.push_back({evaluateCardsBlockVector(group.second), static_cast<int>(group.second.size())});
  }
  const table_hand::Lives lives = table_hand::findLives(rated);
  if (lives.first < 0) return;
  if (first) *first = lives.first;
  if (second && lives.second >= 0) *second = lives.second;
}

// ---- The holder pass ----

namespace {

// Hides the holders up to and including lastTag without removing them. drawHolder shows again
// those that have cards, and a holder whose group is gone stays hidden.
void hideHolders(engine::Node& layer, int lastTag) {
  for (int tag = table_hand::kHolderTagBase; tag <= lastTag; ++tag) {
    if (engine::Node* holder = layer.getChildByTag(tag)) {
      holder->setVisible(false);
      if (engine::Node* add = holder->getChildByTag(kAddHereTag)) add->setVisible(false);
    }
  }
}

}  // namespace

// 13-card tables here; 21-card tables have passes of their own, in two
// lanes or in one row as the card layout says.
void GamePlayLayer::showHolders(bool rate, const std::vector<Card>&, int first, int second) {
  if (!handGroupingOn() || doesCardsHaveNotGroupingSet()) return;
  if (controller && controller->getTableType() == kTwentyOneCardsTable) {
    if (handTwoLane()) {
      showHolders_MultiLineCardsRummy(rate, {}, first, second);
    } else {
      showHolders_MultiLineCardsRummy_SingleTier(rate, {}, first, second);
    }
    return;
  }
  // The pass stops before anything is hidden, so existing holders stay as they are. The cleared
  // flag makes luaInitializationSuccess run a rated pass once the script is ready.
  if (!rulesScript()) {
    holdersRatedByScript = false;
    return;
  }
  hideHolders(*this, kLastHolderTag13);
  std::map<int, std::vector<RummyCard*>> groups = getCardsInHolderMap();
  int lives[2] = {-1, -1};
  if (rate) {
    // The lives are needed before the loop because they depend on all groups together, while the
    // loop sees one group at a time.
    findRummyLifesinGroupsFunction(&lives[0], &lives[1]);
    groupTypeNames.clear();
  }
  int unmatched = 0;
  bool invalidGroup = false;
  int index = -1;
  for (const auto& entry : holderPositions) {
    // The index also advances for undrawn spans, because it selects both the group in the map and
    // the holder tag. A group missing from the map appears as an empty list.
    ++index;
    const table_hand::Span span{entry.second.x, entry.second.y};
    if (!span.drawn()) continue;
    const std::vector<RummyCard*>& cards = groups[index];
    const int key = cards.empty() ? index : cards.front()->getHolderKey();
    std::string word;
    std::string type;
    if (rate && !cards.empty()) {
      word = evaluateCardsBlockVector(cards);
      type = table_hand::groupType(word);
      // With lives {0, 2}, a pure group at 0 becomes FIRST_LIFE and an impure one at 2 becomes
      // SECOND_LIFE. Other types are not renamed, and word keeps the script's answer for the
      // label.
      if (index == lives[0] && (type == "PURE" || type == "IMPURE")) type = "FIRST_LIFE";
      if (index == lives[1] && (type == "PURE" || type == "IMPURE")) type = "SECOND_LIFE";
      // Only unmatched groups count: two of them worth 12 and 7 points give 19. thirteenCardPoints
      // then turns that sum and the lives into the points shown.
      if (!table_hand::isMatchedType(type)) unmatched += std::atoi(countPointsForCardsBlockVector(cards).c_str());
      invalidGroup |= !table_hand::isMatchedType(type);
      groupTypeNames.push_back(type);
      holdersRatedByScript = true;
    }
    drawHolder(index, span.start, span.end, key, cards, word, type);
  }
  if (rate) {
    const table_hand::Lives found{lives[0], lives[1]};
    showHandPoints(table_hand::thirteenCardPoints(unmatched, found));
    // The notice about lives is given only when every rated group is matched; a single unmatched
    // group suppresses it.
    if (!invalidGroup) showLifeNotice(table_hand::lifeNotice(found));
  }
  cardHoldersPlacedSuccessfully = true;
}

void GamePlayLayer::showHandPoints(int points) {
  RummyTableSprite* ring = getTableSprite();
  // Without the table sprite declarationPoints keeps its old value too, so the stored number and
  // the displayed one change together.
  if (!ring) return;
  ring->showDeclarationPointsOfMyPlayer(points);
  declarationPoints = points;
  if (getChildByTag(kDeclarationDialogTag)) modifyDeclarationPointsOfPlayerOnDeclarationBox(std::to_string(points));
}

// The group without the 21-card table's upper and lower wild cards (by code).
std::vector<RummyCard*> GamePlayLayer::withoutLaneWildCards(const std::vector<RummyCard*>& cards) const {
  std::vector<RummyCard*> kept;
  const Card* upper = getUpperWildCard();
  const Card* lower = getLowerWildCard();
  for (RummyCard* card : cards) {
    const int code = card->getCard().getbaseVal();
    // Either wild card may be null and is then ignored. With upper 20 and lower 22, a group 20,
    // 21, 22 is reduced to 21, and the remaining cards keep their order.
    if ((upper && upper->getbaseVal() == code) || (lower && lower->getbaseVal() == code)) continue;
    kept.push_back(card);
  }
  return kept;
}

void GamePlayLayer::showLifeNotice(const std::string& message) {
  // The pending notice is stopped before the test for an empty message, so an empty message
  // cancels it. A new message restarts the 2 second wait.
  stopActionByTag(kLifeNoticeAction);
  if (message.empty()) return;
  auto* notice = engine::Sequence::create(engine::DelayTime::create(2.0f), engine::CallFunc::create([this, message] {
                                            // The dialog is looked for when the delay ends and not
                                            // when the notice is scheduled, so a declaration
                                            // opened in between suppresses it.
                                            if (!getChildByTag(kDeclarationDialogTag) && app()) {
                                              app()->showTopAnimatedNotificationWithMessage(message);
                                            }
                                          }));
  notice->setTag(kLifeNoticeAction);
  runAction(notice);
}

// One holder: the strip in the type's colour under the span, its label and buttons.
void GamePlayLayer::drawHolder(int holderIndex, float start, float end, int key, const std::vector<RummyCard*>& cards,
                               const std::string& word, const std::string& type) {
  const int tag = table_hand::kHolderTagBase + holderIndex;
  // An empty type means that the group was not rated. An existing strip is then only moved and
  // resized, and a missing one is not created because no picture is known.
  const bool chosen = !type.empty();
  const std::string picture = chosen ? table_hand::holderPicture(type) : std::string();
  auto* strip = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(tag));
  if (!strip && chosen) {
    strip = Scale9SpriteBase::scale9SpriteWithKey(picture);
    if (!strip) return;
    addChild(strip, table_hand::kHolderZOrder, tag);
    strip->setName(picture);
  } else if (strip && chosen && strip->getName() != picture) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
      strip->setSpriteFrame(frame);
    }
    strip->setName(picture);
  }
  if (!strip) return;
  // The size must be set before the buttons are placed, because holderMoveButtons and
  // holderAddHere read the strip's width.
  strip->setContentSize(engine::Size(end - start, table_hand::kHolderHeight));
  strip->setAnchorPoint(engine::Vec2(0, 0));
  strip->setPosition(start, 0);
  const float stripWidth = end - start;
  const std::pair<engine::Node*, engine::Node*> moves = holderMoveButtons(strip, key);
  engine::Node* left = moves.first;
  engine::Node* right = moves.second;
  auto* label = dynamic_cast<engine::Label*>(strip->getChildByTag(kTypeLabelTag));
  if (!label && (label = engine::Label::createWithSystemFont(type, kBoldFont, smallerFont()))) {
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    strip->addChild(label, 2, kTypeLabelTag);
  }
  if (label) {
    if (chosen) label->setString(table_hand::holderLabel(word, type, static_cast<int>(cards.size())));
    // The label is centred at half the button's height so that it lines up with the arrows;
    // without a left button it sits at half the holder's height.
    const float buttonTop = left ? left->getContentSize().height * 0.5f : table_hand::kHolderHeight / 2;
    label->setPosition(stripWidth * 0.5f, buttonTop);
    label->setVisible(true);
  }
  holderAddHere(strip, key);
  int drawn = 0;
  int lastKey = -1;
  for (const auto& entry : holderPositions) {
    if (table_hand::Span{entry.second.x, entry.second.y}.drawn()) ++drawn;
    lastKey = entry.first;
  }
  const table_hand::MoveButtons buttons =
      table_hand::moveButtons(drawn, static_cast<int>(cards.size()), holderIndex == 0, holderIndex == lastKey);
  if (left) left->setVisible(buttons.left);
  if (right) right->setVisible(buttons.right);
  // A holder without cards stays hidden even though its span is drawn.
  strip->setVisible(!cards.empty());
}

// The move buttons of a holder (made when missing), placed at its ends and
// bound to that index; the left one, then the right one (null without pictures).
std::pair<engine::Node*, engine::Node*> GamePlayLayer::holderMoveButtons(engine::Node* strip, int index) {
  auto* left = dynamic_cast<engine::ui::Button*>(strip->getChildByTag(kMoveLeftTag));
  if (!left && (left = pictureButton("movegroup_left.png", "movegroup_left_pressed.png"))) {
    left->setAnchorPoint(engine::Vec2(0.5f, 0));
    left->setName("movegroup_left.png");
    strip->addChild(left, 1, kMoveLeftTag);
  }
  auto* right = dynamic_cast<engine::ui::Button*>(strip->getChildByTag(kMoveRightTag));
  if (!right && (right = pictureButton("movegroup_right.png", "movegroup_right_pressed.png"))) {
    right->setAnchorPoint(engine::Vec2(0.5f, 0));
    right->setName("movegroup_right.png");
    strip->addChild(right, 1, kMoveRightTag);
  }
  const float width = strip->getContentSize().width;
  if (left) {
    // The anchor is the middle of the lower edge, so 0.55 of the width leaves a small margin: a
    // button 40 wide is centred at 22 and starts at 2.
    left->setPosition(engine::Vec2(left->getContentSize().width * 0.55f, 0));
    // The listener is set on every call and not only when the button is made, because the index
    // passed in can differ from the one of an earlier pass.
    left->addClickEventListener([this, index](engine::Ref*) { moveGroupToLeft(index); });
  }
  if (right) {
    right->setPosition(engine::Vec2(width - right->getContentSize().width * 0.55f, 0));
    right->addClickEventListener([this, index](engine::Ref*) { moveGroupToRight(index); });
  }
  return {left, right};
}

// The hidden add-here button of a holder (made once), bound to that index.
void GamePlayLayer::holderAddHere(engine::Node* strip, int index) {
  if (engine::Node* add = strip->getChildByTag(kAddHereTag)) {
    add->setPosition(engine::Vec2(strip->getContentSize().width * 0.5f, 0));
    return;
  }
  auto* add = pictureButton("Add_here_btn.png", "Add_here_btn.png");
  if (!add) return;
  if (engine::Label* text = engine::Label::createWithSystemFont("Add\nHere", kBoldFont, smallerFont())) {
    const engine::Size size = text->getContentSize();
    // The button is sized around its text before the text is centred in it: a text of 50 by 30
    // gives a button of 75 by 40.
    add->setContentSize(engine::Size(size.width + 25, size.height + 10));
    text->setPosition(add->getContentSize().width / 2, add->getContentSize().height / 2);
    add->addChild(text);
  }
  add->setAnchorPoint(engine::Vec2(0.5f, 0));
  add->setPosition(engine::Vec2(strip->getContentSize().width * 0.5f, 0));
  // Passing true marks the number as coming from a holder button, so in two lanes moveCardsTo
  // lowers it by one past a broken group.
  add->addClickEventListener([this, index](engine::Ref*) { moveCardsTo(index, true); });
  // The button stays hidden until showRearrangeButton offers it for a selection. Its order of 3
  // puts it above the label at 2 and the move buttons at 1.
  add->setVisible(false);
  strip->addChild(add, 3, kAddHereTag);
}
