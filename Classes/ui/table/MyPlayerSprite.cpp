/*
 * Draws a player's own seat: avatar, name, money or pool points, turn glow, crown and declaration
 * points. Most entry points first ask twoLane() and branch to a separate layout when the
 * controller reports a multi-line table. Child nodes are found again by tag, while the labels and
 * the pool holder are kept in member pointers that must be cleared when their node is removed.
 * Order matters while building: the avatar comes before the name, and the name before the money or
 * pool points, because each is placed from the size of the one before. The away banner and the
 * hand glows live outside the seat and are reached through the controller.
 */
#include "MyPlayerSprite.h"

#include <cmath>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GamePlayLayer.h"
#include "SeatEventRules.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kSeatFrame = "playing_player_bg.png";
constexpr const char* kTwoLaneFrame = "playerhandsprite.png";
constexpr const char* kGlowFrame = "playing_player_glow_bg.png";
constexpr const char* kTwoLaneGlowFrame = "player_background_glow.png";
// Same picture as kSeatFrame but a separate constant, so changing the one-lane seat leaves the
// two-lane panel as it is.
constexpr const char* kPanelFrame = "playing_player_bg.png";
constexpr const char* kCrownFrame = "player_crown.png";
constexpr const char* kHandGlowFrame = "rummy_cardglow_a.png";
constexpr const char* kPoolWinner = "pool_winner_points_placeholder.png";
constexpr const char* kPoolOther = "pool_looser_points_placeholder.png";

// May return null, so callers check the label before placing it.
engine::Label* whiteLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
  if (label) label->setColor({255, 255, 255});
  return label;
}

// Builds a new action on each call because a running action is bound to one node, so every glow
// needs its own. One blink lasts 1.2 seconds.
engine::Action* blinkForever() {
  return engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.7f)));
}

}  // namespace

// Takes the player over even on failure: when the frame cannot be loaded the player is deleted
// along with the seat, so the caller must not touch it after a null result. A null controller
// selects the one-lane frame.
MyPlayerSprite* MyPlayerSprite::create(RummyPlayer* player, RummyViewController* controller) {
  auto* seat = new MyPlayerSprite();
  const bool twoLane = controller && controller->isItMultiLineCardsRummy();
  if (!seat->initWithSpriteFrameName(twoLane ? kTwoLaneFrame : kSeatFrame)) {
    delete seat;
    delete player;
    return nullptr;
  }
  // Only a seat that initialised is autoreleased; the failure path above deletes it directly, and
  // doing both would free it twice.
  seat->autorelease();
  seat->initwithplayer(player, controller);
  return seat;
}

bool MyPlayerSprite::twoLane() const { return controller() && controller()->isItMultiLineCardsRummy(); }

// One-lane text only; the two-lane layout formats its chips with twoLaneMoneyText. Without a
// player the amount is 0, and without a controller both tournament flags are false.
std::string MyPlayerSprite::moneyText() const {
  const double chips = getRummyPlayer() ? getRummyPlayer()->getChipsForGamePlay() : 0;
  RummyViewController* table = controller();
  return seat_events::seatMoneyText(chips, table && table->isTournamentTable(), table && table->isLadderTournament());
}

// Uses the avatar's scaled width, so the avatar must already be placed; without one the text
// starts at 0.
float MyPlayerSprite::textStartX() const {
  engine::Node* avatar = getChildByTag(kAvatarTag);
  return avatar ? avatar->getBoundingBox().size.width + 10 : 0;
}

void MyPlayerSprite::addChilds() {
  if (twoLane()) {
    addChilds_MultiLineCardsRummy();
    createAwayLayer();
    return;
  }
  createAwayLayer();
  addHandHolder();
  // Has to run before textStartX() below, which measures the avatar this call adds.
  updateAvtarImage(false);
  const float h = getSpriteSize().height;
  const float x0 = textStartX();
  std::string name = getRummyPlayer() ? getRummyPlayer()->getPlayerName() : std::string();
  if (name.empty()) name = " ";
  const float size = ScreenContext::small();
  // The name is fitted to the room right of the avatar, less a margin of 5. An existing label is
  // only moved on a later call and keeps its text, whereas the money text is set again each time.
  if (!nameLabel_) nameLabel_ = whiteLabel(fittedName(name, getBoundingBox().size.width - (x0 + 5), size), size);
  if (!nameLabel_) return;
  nameLabel_->setAnchorPoint({0, 1});
  nameLabel_->setPosition(x0, h - 5);
  if (!nameLabel_->getParent()) addChild(nameLabel_, kNameZ);
  // A pool table shows points in place of money, so moneyLabel_ is not created here and the
  // methods that use it must accept null.
  if (controller() && controller()->isPoolTable()) {
    showPoolPoint();
    return;
  }
  GameHelper::logCrash("POPUP DIALOG", "shownextLayer 2");
  GameHelper::logCrash("MyPLayerSprite", "money 1");
  if (!moneyLabel_) moneyLabel_ = whiteLabel(moneyText(), size);
  GameHelper::logCrash("POPUP DIALOG", "shownextLayer 4");
  if (!moneyLabel_) return;
  moneyLabel_->setString(moneyText());
  moneyLabel_->setAnchorPoint({0, 1});
  // The top of the money line sits at the bottom of the name: with a seat 100 high and a name 25
  // high, y is 70.
  moneyLabel_->setPosition(x0, h - nameLabel_->getContentSize().height - 5);
  if (!moneyLabel_->getParent()) addChild(moneyLabel_, kMoneyZ);
}

void MyPlayerSprite::addChilds_MultiLineCardsRummy() {
  const engine::Size box = getBoundingBox().size;
  // Removed first so that a repeated call does not stack a second panel.
  removeChildByTag(kPanelTag, true);
  engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName(kPanelFrame);
  if (panel) {
    panel->setScale(0.43f, 1.2f);
    panel->setPosition(box.width / 1.5f, box.height / 2);
    addChild(panel, 0, kPanelTag);
  }
  // The bounding box includes the 0.43 by 1.2 scale, so the texts below follow the panel as drawn.
  // Without a panel the seat's own box is used.
  const engine::Size panelBox = panel ? panel->getBoundingBox().size : box;
  addHandHolder();
  updateAvtarImage(false);
  std::string name = getRummyPlayer() ? getRummyPlayer()->getPlayerName() : std::string();
  if (name.empty()) name = " ";
  const float size = ScreenContext::smaller();
  if (!nameLabel_) nameLabel_ = whiteLabel(fittedName(name, panelBox.width, size), size);
  if (nameLabel_) {
    nameLabel_->setAnchorPoint({0.5f, 1});
    // Both texts are anchored at their top and hang down from these heights: on a panel 100 high
    // the name starts at 20 and the money at 3.
    nameLabel_->setPosition(panelBox.width - 5, 0.2f * panelBox.height);
    if (!nameLabel_->getParent()) addChild(nameLabel_, kNameZ);
  }
  const std::string money =
      seat_events::twoLaneMoneyText(getRummyPlayer() ? getRummyPlayer()->getChipsForGamePlay() : 0);
  if (!moneyLabel_) moneyLabel_ = whiteLabel(money, size);
  if (!moneyLabel_) return;
  moneyLabel_->setString(money);
  moneyLabel_->setAnchorPoint({0.5f, 1});
  moneyLabel_->setPosition(panelBox.width - 5, 0.03f * panelBox.height);
  if (!moneyLabel_->getParent()) addChild(moneyLabel_, kMoneyZ);
}

// Replaces the avatar instead of changing it. The dim flag works only in the one-lane layout,
// since the two-lane branch does not pass it on.
void MyPlayerSprite::updateAvtarImage(bool dim) {
  if (twoLane()) {
    updateAvtarImage_MultiLineCardsRummy();
    return;
  }
  GameHelper::logCrash("MyPlayerSprite", "updateAvtarImage 1");
  // Comes before the player check, so a seat that has lost its player also loses the old picture.
  removeChildByTag(kAvatarTag, true);
  if (!getRummyPlayer()) return;
  TableFace* app = TableFace::current();
  engine::Sprite* avatar = app ? app->getSpriteForId(getRummyPlayer()->getPlayerId()) : nullptr;
  GameHelper::logCrash("MyPlayerSprite", "updateAvtarImage 2");
  if (!avatar) return;
  const engine::Size seat = getSpriteSize();
  const engine::Size size = avatar->getContentSize();
  // Width and height are scaled separately to fill 35% and 75% of the seat: a 100 by 100 picture
  // on a 200 by 100 seat becomes 70 by 75. The size test avoids dividing by zero.
  if (size.width > 0 && size.height > 0) avatar->setScale(0.35f * seat.width / size.width, 0.75f * seat.height / size.height);
  avatar->setAnchorPoint({0.5f, 1});
  // Needs the scale set above. An avatar 70 wide then spans x 4 to 74, and textStartX() returns
  // 80, leaving a gap of 6.
  avatar->setPosition(4 + avatar->getBoundingBox().size.width / 2, seat.height - 4);
  // The tag serves as the z-order too, so changing its value also changes what the avatar is drawn
  // over.
  if (!avatar->getParent()) addChild(avatar, kAvatarTag, kAvatarTag);
  if (dim) avatar->setOpacity(122);
  GameHelper::logCrash("ANIMATE_SEAT_SELECTION_SUCCESS", "update avatar image 2");
}

void MyPlayerSprite::updateAvtarImage_MultiLineCardsRummy() {
  GameHelper::logCrash("MyPlayerSprite", "updateAvtarImage_MultiLineCardsRummy 1");
  removeChildByTag(kAvatarTag, true);
  if (!getRummyPlayer()) return;
  TableFace* app = TableFace::current();
  engine::Sprite* avatar = app ? app->getSpriteForId(getRummyPlayer()->getPlayerId()) : nullptr;
  if (!avatar) return;
  const engine::Size box = getBoundingBox().size;
  // Both sides come from the seat's height, so the picture is forced into a square whatever its
  // own proportions.
  const float side = 0.6f * getSpriteSize().height;
  const engine::Size size = avatar->getContentSize();
  if (size.width > 0 && size.height > 0) avatar->setScale(side / size.width, side / size.height);
  avatar->setAnchorPoint({0.5f, 0.5f});
  avatar->setPosition(0.67f * box.width, 0.6f * box.height);
  addChild(avatar, kAvatarTag, kAvatarTag);
}

void MyPlayerSprite::startTurnAnimation() {
  if (twoLane()) {
    startTurnAnimation_MultiLineCardsRummy();
    return;
  }
  // The glow is created once and reused when the turn starts again before stopTurnAnimation() has
  // removed it.
  if (!getChildByTag(kGlowTag)) {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(kGlowFrame);
    if (!glow) return;
    glow->setPosition(getSpriteSize().width / 2, getSpriteSize().height / 2);
    addChild(glow, kGlowTag, kGlowTag);
  }
  engine::Node* glow = getChildByTag(kGlowTag);
  glow->setVisible(true);
  // Without this a second call would leave two scale actions pulling on the same glow.
  glow->stopAllActions();
  // After the first growth to 1.2 the glow swings between 1.1 and 1.2, two seconds per round.
  glow->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.2f), engine::ScaleTo::create(1.0f, 1.1f))));
}

// The seat's blinking glow, and two glows along my hand on the hand's
// background when the hand shows one.
void MyPlayerSprite::startTurnAnimation_MultiLineCardsRummy() {
  RummyViewController* table = controller();
  auto* layer = table ? dynamic_cast<GamePlayLayer*>(table->getGamePlayLayer()) : nullptr;
  // Without the game layer or its table sprite nothing is shown, not even the seat's own glow.
  if (!layer || !layer->getTableSprite()) return;
  const engine::Size box = getBoundingBox().size;
  if (engine::Node* hand = layer->getChildByTag(GamePlayLayer::kHandBackgroundTag)) {
    const float visible = ScreenContext::visibleSize().width;
    const float ring = layer->getTableSprite()->getBoundingBox().size.width;
    // The seat and the hand have different parents, so the seat's position goes through world
    // space before it is used as an x on the hand.
    const float x = convertToWorldSpace(getAnchorPointInPoints()).x;  // the seat's place in the world
    const float handHeight = hand->getContentSize().height;
    struct Glow {
      int tag;
      float width;
      engine::Vec2 anchor;
      engine::Vec2 place;
    };
    // The first glow is anchored at its left end and runs right from beside the seat; the second
    // is anchored at its right end and runs left. Both sit at the hand's top edge. With a visible
    // width of 1000 and a table 600 wide, the first is 500 + 300 = 800 long.
    const Glow glows[] = {
        {kHandGlowLeftTag, std::floor(visible / 2 + ring / 2), {0, 0}, {std::floor(x) + box.width / 2, handHeight}},
        {kHandGlowRightTag, getSpriteSize().width, {1, 0}, {std::floor(x) - box.height / 2 + 20, handHeight}},
    };
    for (const Glow& g : glows) {
      // Clears the glow of an earlier turn, so repeated starts do not pile up on the hand.
      hand->removeChildByTag(g.tag, true);
      engine::Scale9Sprite* glow = engine::Scale9Sprite::createWithSpriteFrameName(kHandGlowFrame);
      if (!glow) continue;
      // Only the width is stretched; the frame keeps its own height.
      glow->setContentSize({g.width, glow->getContentSize().height});
      glow->setAnchorPoint(g.anchor);
      glow->setPosition(g.place);
      hand->addChild(glow, 0, g.tag);
      glow->runAction(blinkForever());
    }
  }
  removeChildByTag(kGlowTag, true);
  engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(kTwoLaneGlowFrame);
  if (!glow) return;
  glow->setScale(1.35f);
  glow->setPosition(box.width / 1.5f, box.height / 2);
  addChild(glow, kGlowTag, kGlowTag);
  glow->setVisible(true);
  glow->runAction(blinkForever());
}

void MyPlayerSprite::stopTurnAnimation() {
  RummyViewController* table = controller();
  auto* layer = table ? dynamic_cast<GamePlayLayer*>(table->getGamePlayLayer()) : nullptr;
  engine::Node* hand = layer ? layer->getChildByTag(GamePlayLayer::kHandBackgroundTag) : nullptr;
  // These two glows are children of the hand, so removing the seat's glow does not take them
  // along.
  if (twoLane() && hand) {
    hand->removeChildByTag(kHandGlowLeftTag, true);
    hand->removeChildByTag(kHandGlowRightTag, true);
  }
  removeChildByTag(kGlowTag, true);
}

void MyPlayerSprite::showCrown() {
  // Keeps it to one crown when called twice.
  hideCrown();
  if (engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName(kCrownFrame)) {
    addChild(crown, kCrownTag, kCrownTag);
  }
}

// The position passed in is ignored: the crown goes to the seat's left edge at half height.
void MyPlayerSprite::showCrown(const engine::Vec2& /*position*/) {
  showCrown();
  // Looked up again because the crown is missing when its frame could not be loaded.
  if (engine::Node* crown = getChildByTag(kCrownTag)) crown->setPosition(0, getSpriteSize().height / 2);
}

void MyPlayerSprite::updateMoneyInPlayerSprite() {
  if (!moneyLabel_) return;
  // The formatter must match the layout that created the label, or the amount would change its
  // form on the first update.
  moneyLabel_->setString(twoLane() ? seat_events::twoLaneMoneyText(
                                         getRummyPlayer() ? getRummyPlayer()->getChipsForGamePlay() : 0)
                                   : moneyText());
}

// Rebuilds the holder from scratch, because a change of leader also changes the picture.
void MyPlayerSprite::showPoolPoint() {
  if (poolPointsHolder_) {
    poolPointsHolder_->removeFromParent();
    poolPointsHolder_ = nullptr;
    // The label is a child of the holder and goes with it, so both pointers are cleared together.
    poolPointsLabel_ = nullptr;
  }
  const bool leading = getRummyPlayer() && getRummyPlayer()->getIsPoolHeighestScorer();
  engine::Scale9Sprite* holder = engine::Scale9Sprite::createWithSpriteFrameName(leading ? kPoolWinner : kPoolOther);
  if (!holder) return;
  if (!leading) {
    // The winner frame is loaded here only to be measured, so both kinds of holder have the same
    // size and do not jump when the lead changes.
    if (engine::Scale9Sprite* winner = engine::Scale9Sprite::createWithSpriteFrameName(kPoolWinner)) {
      holder->setContentSize(winner->getContentSize());
    }
  }
  holder->setAnchorPoint({0, 1});
  const std::string points = getRummyPlayer() ? getRummyPlayer()->getpoolPoints() : std::string();
  poolPointsLabel_ = whiteLabel("Pts: " + points, ScreenContext::smallest());
  const engine::Size size = holder->getContentSize();
  if (poolPointsLabel_) {
    poolPointsLabel_->setPosition(size.width / 2, size.height / 1.8f);
    holder->addChild(poolPointsLabel_);
  }
  engine::Node* avatar = getChildByTag(kAvatarTag);
  const float x = avatar ? avatar->getContentSize().width : 0;
  const float nameHeight = nameLabel_ ? nameLabel_->getContentSize().height : 0;
  // Leaves 5 above and 5 below the name: a seat 100 high with a name 20 high puts the holder's top
  // at 70.
  holder->setPosition(x, getSpriteSize().height - 5 - nameHeight - 5);
  addChild(holder, 0);
  poolPointsHolder_ = holder;
}

void MyPlayerSprite::blurHandsprite() {
  // The hand sprite is only the condition; the opacity is set on the seat itself.
  if (getHandSprite()) setOpacity(120);
}

void MyPlayerSprite::showDeclarationPointsOfMyPlayer(int points) {
  if (twoLane()) {
    showDeclarationPointsOfMyPlayer_MultiLineCardsRummy(points);
    return;
  }
  // Removes the previous label first; otherwise the pointer would be overwritten and the old text
  // would stay on the seat.
  hideDeclarationPointsOfMyPlayer();
  const int tableType = controller() ? controller()->getTableType() : 0;
  const std::string text =
      seat_events::declarationPointsText(points, seat_events::declarationPointsCap(tableType, false));
  declarationPointsLabel_ = engine::Label::createWithSystemFont(text, kFont, ScreenContext::small());
  if (!declarationPointsLabel_) return;
  declarationPointsLabel_->setAnchorPoint({0, 1});
  const float h = getSpriteSize().height;
  float x = nameLabel_ ? nameLabel_->getPositionX() : textStartX();
  float y = h - 5;
  // Both branches start from the bottom edge of the item above. With a seat 100 high, a money
  // label at 70 and 20 high has its bottom at 50, giving y = 95 - 55 = 40. A pool holder at 70 and
  // 40 high gives 95 - 35 - 20 = 40, shifted right by 3.
  if (moneyLabel_ && moneyLabel_->getParent()) {
    y = (h - 5) - (moneyLabel_->getPositionY() - moneyLabel_->getContentSize().height + 5);
  } else if (poolPointsHolder_) {
    y = (h - 5) - (poolPointsHolder_->getPositionY() - poolPointsHolder_->getContentSize().height + 5) - 20;
    x += 3;
  }
  declarationPointsLabel_->setPosition(x, y);
  addChild(declarationPointsLabel_);
}

void MyPlayerSprite::showDeclarationPointsOfMyPlayer_MultiLineCardsRummy(int points) {
  hideDeclarationPointsOfMyPlayer();
  const std::string text =
      seat_events::declarationPointsText(points, seat_events::declarationPointsCap(5, true));
  declarationPointsLabel_ = engine::Label::createWithSystemFont(text, kFont, ScreenContext::smaller());
  if (!declarationPointsLabel_) return;
  declarationPointsLabel_->setAnchorPoint({0.5f, 1});
  engine::Node* panel = getChildByTag(kPanelTag);
  const float y = panel ? std::floor(panel->getBoundingBox().size.height) - 30 : getSpriteSize().height - 30;
  // Shares the name's x and centred anchor, so the points line up with the name.
  declarationPointsLabel_->setPosition(nameLabel_ ? nameLabel_->getPositionX() : 0, y);
  addChild(declarationPointsLabel_);
}

void MyPlayerSprite::hideDeclarationPointsOfMyPlayer() {
  if (!declarationPointsLabel_) return;
  declarationPointsLabel_->removeFromParent();
  // Removal may free the label, so the pointer must not outlive it; null also makes a second call
  // do nothing.
  declarationPointsLabel_ = nullptr;
}

// Only ever shows the banner; a player who is not away leaves its state untouched.
void MyPlayerSprite::createAwayLayer() {
  if (getRummyPlayer() && getRummyPlayer()->isAway()) setVisibleAwayLayer(true);
}

void MyPlayerSprite::setVisibleAwayLayer(bool visible) {
  RummyViewController* table = controller();
  // A request made before the controller has a game layer is dropped, not remembered.
  if (!table || !table->getGamePlayLayer()) return;
  if (visible) {
    table->showIAmBackLayer();
  } else {
    table->hideIAmBackLayer();
  }
}

// Only sends the message; the banner is not hidden here.
void MyPlayerSprite::iAmBackButtonPressed() {
  if (TableFace* app = TableFace::current()) app->SendIAmBack();
}
