/*
 * Draws one seat at the table: the player's avatar and name, a small fan of cards, and the marks
 * for turn, crown, gift, pool points, absence and reporting. The seat owns its player and its own
 * copies of the cards, and its pictures are rebuilt from these. create() hands over the player and
 * records the seat's size, and addChilds() then builds the standing parts. Most marks are children
 * found again by tag, so showing one replaces or reuses the earlier one. Card changes go through
 * redrawHandSprite(), which draws the whole fan anew.
 */
#include "PlayerSprite.h"

#include <optional>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GamePlayLayer.h"
#include "SeatGeometry.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerColor.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kCrashTag = "PlayerSprite";
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kSeatFrame = "player_background.png";
constexpr const char* kHandFrame = "playerhandsprite.png";
constexpr const char* kGlowFrame = "player_background_glow.png";
constexpr const char* kCrownFrame = "player_crown.png";
constexpr const char* kGiftFrame = "player_gift.png";
constexpr const char* kAwayIcon = "ir_awayIcon.png";
constexpr const char* kPoolWinner = "pool_winner_points_placeholder.png";
constexpr const char* kPoolOther = "pool_looser_points_placeholder.png";
constexpr const char* kReportOverlay = "Report_Issue_Submit_Disable_Btn.png";
constexpr const char* kGiftHint = "You can purchase gift for self as well as other players";
constexpr int kMessageTag = 3211;

// A missing node counts as not hit, so callers can pass the result of getChildByTag directly.
bool boxContains(engine::Node* node, const engine::Vec2& point) {
  return node && node->getBoundingBox().containsPoint(point);
}

}  // namespace

// Takes ownership of the player even on failure, when it is deleted along with the seat. The seat
// returned is autoreleased, so the caller has to add it to a parent or retain it.
PlayerSprite* PlayerSprite::create(RummyPlayer* player, RummyViewController* controller) {
  auto* seat = new PlayerSprite();
  if (!seat->initWithSpriteFrameName(kSeatFrame)) {
    delete seat;
    delete player;
    return nullptr;
  }
  seat->autorelease();
  seat->initwithplayer(player, controller);
  return seat;
}

PlayerSprite::~PlayerSprite() = default;

void PlayerSprite::initwithplayer(RummyPlayer* player, RummyViewController* controller) {
  // Taken before create() returns the seat, so before a caller can scale it; the children are laid
  // out in this size.
  spriteSize_ = getBoundingBox().size;
  viewController_ = controller;
  handSprite_.reset();
  setRummyPlayer(player);
}

void PlayerSprite::setRummyPlayer(RummyPlayer* player) {
  // Resetting a unique_ptr to the pointer it already holds would delete the player and keep a
  // dangling pointer, hence the test.
  if (rummyPlayer_.get() != player) rummyPlayer_.reset(player);
}

// May be called repeatedly: the holder is created once, added once and then only placed again. Its
// order of -1 puts it behind the seat's own picture, with its bottom middle at the seat's centre.
void PlayerSprite::addHandHolder() {
  if (!handSprite_) handSprite_ = engine::Sprite::createWithSpriteFrameName(kHandFrame);
  if (!handSprite_) return;
  if (!handSprite_->getParent()) addChild(handSprite_.get(), -1, kHandTag);
  handSprite_->setAnchorPoint({0.5f, 0});
  handSprite_->setPosition(spriteSize_.width / 2, spriteSize_.height / 2);
}

std::string PlayerSprite::fittedName(const std::string& name, float width, float size) {
  // Each candidate text is measured with a real label in the font and size of the name label, so
  // the width matches what is drawn. An empty optional tells the trimming function that no width
  // could be measured.
  return appcore::getTrimmedStringToFitIn(name, width, [size](const std::string& text) -> std::optional<float> {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    if (!label) return std::nullopt;
    return label->getContentSize().width;
  });
}

void PlayerSprite::addChilds() {
  // The away layer has to exist first, because blurPlayerProfile() does nothing without it. A
  // player who is not in the game is dimmed this way, except on a tutorial table.
  createAwayLayer();
  if (rummyPlayer_ && !rummyPlayer_->isPlaying() && !(viewController_ && viewController_->isTutorialTable())) {
    blurPlayerProfile();
  }
  addHandHolder();
  updateAvtarImage(false);
  const float w = spriteSize_.width;
  const float h = spriteSize_.height;
  std::string name = rummyPlayer_ ? rummyPlayer_->getPlayerName() : std::string();
  if (name.empty()) name = " ";
  if (!nameLabel_) {
    const float size = ScreenContext::smaller();
    nameLabel_ = engine::Label::createWithSystemFont(fittedName(name, getBoundingBox().size.width, size), kFont, size);
  }
  if (nameLabel_) {
    nameLabel_->setColor({255, 255, 255});
    nameLabel_->setAnchorPoint({0.5f, 1});
    nameLabel_->setPosition(w / 2, h);
    if (!nameLabel_->getParent()) addChild(nameLabel_, kNameZ);
  }
  if (viewController_ && viewController_->isPoolTable()) showPoolPoint();
}

// The old avatar goes first, so a seat for which no picture is found ends up without one.
void PlayerSprite::updateAvtarImage(bool dim) {
  if (!rummyPlayer_) return;
  GameHelper::logCrash(kCrashTag, "updateAvtarImage 1");
  removeChildByTag(kAvatarTag, true);
  GameHelper::logCrash(kCrashTag, "updateAvtarImage 2");
  TableFace* app = TableFace::current();
  engine::Sprite* avatar = app ? app->getSpriteForId(rummyPlayer_->getPlayerId()) : nullptr;
  GameHelper::logCrash(kCrashTag, "updateAvtarImage 3");
  if (!avatar) return;
  const float w = spriteSize_.width;
  addChild(avatar, 0, kAvatarTag);
  avatar->setAnchorPoint({0.5f, 0});
  avatar->setPosition(w / 2, 4);
  const float width = avatar->getContentSize().width;
  // Scales by width to leave 4 on either side: on a seat 100 wide, a picture 184 wide gets 92 /
  // 184 = 0.5. The width test avoids a division by zero.
  if (width > 0) avatar->setScale((w - 8) / width);
  GameHelper::logCrash(kCrashTag, "updateAvtarImage 4");
  if (dim) avatar->setOpacity(122);
  GameHelper::logCrash(kCrashTag, "updateAvtarImage 5");
}

void PlayerSprite::startTurnAnimation() {
  if (!getChildByTag(kGlowTag)) {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(kGlowFrame);
    if (!glow) return;
    glow->setPosition(spriteSize_.width / 2, spriteSize_.height / 2);
    addChild(glow, kGlowTag, kGlowTag);
  }
  engine::Node* glow = getChildByTag(kGlowTag);
  glow->setVisible(true);
  // Without this, every further call would add another endless action to the same glow. The new
  // one takes two seconds a round and, after its first step, swings between 1.2 and 1.1.
  glow->stopAllActions();
  glow->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.2f), engine::ScaleTo::create(1.0f, 1.1f))));
}

void PlayerSprite::stopTurnAnimation() { removeChildByTag(kGlowTag, true); }

void PlayerSprite::showCrown() {
  // Removing the earlier crown first keeps it to one crown per seat.
  hideCrown();
  engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName(kCrownFrame);
  if (!crown) return;
  crown->setPosition(spriteSize_.width / 2, 0);
  addChild(crown, kCrownTag, kCrownTag);
}

void PlayerSprite::showCrown(const engine::Vec2& position) {
  showCrown();
  // The crown is looked up again because showCrown() may have failed to create one. Its anchor
  // moves to the bottom middle, so the position names the crown's foot rather than its centre.
  if (engine::Node* crown = getChildByTag(kCrownTag)) {
    crown->setAnchorPoint({0.5f, 0});
    crown->setPosition(position);
  }
}

void PlayerSprite::hideCrown() { removeChildByTag(kCrownTag, true); }

void PlayerSprite::showGift() {
  if (!rummyPlayer_) return;
  TableFace* app = TableFace::current();
  engine::Sprite* icon = app ? app->getVirutalItemImageForItemAtIndex(rummyPlayer_->getGiftIndex()) : nullptr;
  if (!icon) icon = engine::Sprite::createWithSpriteFrameName(kGiftFrame);
  if (!icon) return;
  // The old icon is removed only once a new one is at hand, so a failed load leaves the seat as it
  // was.
  hideGift();
  icon->setPosition(spriteSize_.width / 2, spriteSize_.height / 2);
  addChild(icon, kGiftTag, kGiftTag);
  const engine::Size size = icon->getContentSize();
  // Width and height are scaled separately, so an icon of any shape fills a square of kGiftSide.
  if (size.width > 0 && size.height > 0) icon->setScale(kGiftSide / size.width, kGiftSide / size.height);
}

// The icon stands at the place the ring chose for the seat's gift (the corner
// that faces the table), as the crown does; a player without a gift shows none.
void PlayerSprite::showGift(const engine::Vec2& position) {
  if (!rummyPlayer_ || rummyPlayer_->getGiftIndex() < 0) return;
  showGift();
  if (engine::Node* icon = getChildByTag(kGiftTag)) icon->setPosition(position);
}

void PlayerSprite::hideGift() { removeChildByTag(kGiftTag, true); }

// Rebuilds the holder each time, since its picture depends on whether the player leads. The label
// is the holder's child and goes with it, so both pointers are cleared together.
void PlayerSprite::showPoolPoint() {
  if (poolPointsHolder_) {
    poolPointsHolder_->removeFromParent();
    poolPointsHolder_ = nullptr;
    poolPointsLabel_ = nullptr;
  }
  engine::Scale9Sprite* holder = makePoolPointsHolder();
  if (!holder) return;
  const float w = spriteSize_.width;
  holder->setContentSize({0.8f * w, holder->getContentSize().height});
  holder->setAnchorPoint({1, 0.5f});
  const std::string points = rummyPlayer_ ? rummyPlayer_->getpoolPoints() : std::string();
  poolPointsLabel_ = engine::Label::createWithSystemFont("Pts: " + points, kFont, ScreenContext::smallest());
  if (poolPointsLabel_) {
    poolPointsLabel_->setColor({255, 255, 255});
    poolPointsLabel_->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(poolPointsLabel_);
  }
  // With the anchor at the right middle, the holder ends at the seat's right edge and rests on its
  // bottom: on a seat 100 wide it spans 20 to 100.
  holder->setPosition(w, holder->getContentSize().height / 2);
  addChild(holder, kNameZ);
  poolPointsHolder_ = holder;
}

engine::Scale9Sprite* PlayerSprite::makePoolPointsHolder() const {
  const bool leading = rummyPlayer_ && rummyPlayer_->getIsPoolHeighestScorer();
  return engine::Scale9Sprite::createWithSpriteFrameName(leading ? kPoolWinner : kPoolOther);
}

void PlayerSprite::updatePoolPoint(const std::string& points, bool highestScorer) {
  // The player is updated first, because showPoolPoint() reads the points and the leading flag
  // from it.
  if (rummyPlayer_) {
    rummyPlayer_->setPoolPoints(points);
    rummyPlayer_->setIsPoolHighestScorer(highestScorer);
  }
  showPoolPoint();
}

void PlayerSprite::blurHandsprite() {
  if (handSprite_) handSprite_->setOpacity(120);
}

void PlayerSprite::createAwayLayer() {
  if (awayLayer_) {
    awayLayer_->removeFromParent();
    awayLayer_ = nullptr;
  }
  awayLayer_ = engine::LayerColor::create({0, 0, 0, 150}, spriteSize_.width, spriteSize_.height);
  if (!awayLayer_) return;
  addChild(awayLayer_, kAwayZ);
  if (engine::Sprite* icon = engine::Sprite::create(kAwayIcon)) {
    icon->setPosition(spriteSize_.width, icon->getContentSize().height);
    awayLayer_->addChild(icon, 0, kAwayIconTag);
  }
  if (!rummyPlayer_ || !rummyPlayer_->isAway()) awayLayer_->setVisible(false);
}

// The same layer serves two states: away, with the icon, and not playing, without it. The icon is
// switched on again here because blurPlayerProfile() may have hidden it.
void PlayerSprite::setVisibleAwayLayer(bool visible) {
  if (!awayLayer_) return;
  if (engine::Node* icon = awayLayer_->getChildByTag(kAwayIconTag)) icon->setVisible(true);
  awayLayer_->setVisible(visible);
}

void PlayerSprite::setAwaySpritePosition(float x) {
  if (!awayLayer_) return;
  if (engine::Node* icon = awayLayer_->getChildByTag(kAwayIconTag)) icon->setPositionX(x);
}

void PlayerSprite::blurPlayerProfile() {
  if (!awayLayer_) return;
  if (engine::Node* icon = awayLayer_->getChildByTag(kAwayIconTag)) icon->setVisible(false);
  awayLayer_->setVisible(true);
}

void PlayerSprite::setTransparency(float alpha) {
  // Converting a float outside 0 to 255 to an 8-bit integer is undefined, so 300 becomes 255 and
  // -5 becomes 0 before the cast.
  const float clamped = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
  const auto opacity = static_cast<std::uint8_t>(clamped);
  setOpacity(opacity);
  if (engine::Node* avatar = getChildByTag(kAvatarTag)) avatar->setOpacity(opacity);
}

// ---- The small hand ----

void PlayerSprite::addCardInHandSprite(const Card* card) {
  // Cards are ignored unless the player is in the game. The seat stores a copy, so the caller
  // keeps its card.
  if (!card || !rummyPlayer_ || !rummyPlayer_->isPlaying()) return;
  handCards_.push_back(std::make_unique<Card>(*card));
  redrawHandSprite();
}

// Adds copies of the whole batch and redraws once. Null entries are skipped and, unlike for a
// single card, the player's state is not tested.
void PlayerSprite::addCardsInHandSprite(const std::vector<Card*>& cards) {
  for (const Card* card : cards) {
    if (card) handCards_.push_back(std::make_unique<Card>(*card));
  }
  redrawHandSprite();
}

// Takes away the card at the front whichever card is passed, as the argument is not read. An empty
// hand is only redrawn.
void PlayerSprite::removeCardFromHand(const Card* /*card*/) {
  if (!handCards_.empty()) handCards_.erase(handCards_.begin());
  redrawHandSprite();
}

void PlayerSprite::removeAllCards() {
  handCards_.clear();
  redrawHandSprite();
}

// Turns the holder alone. The fan's layout follows the angle at the next redrawHandSprite().
void PlayerSprite::setHandRotation(float angle) {
  if (handSprite_) handSprite_->setRotation(angle);
}

void PlayerSprite::redrawHandSprite() {
  if (!handSprite_) return;
  handSprite_->removeAllChildren();
  const engine::Size box = handSprite_->getBoundingBox().size;
  const float rotation = handSprite_->getRotation();
  // The bounding box of a holder turned by a quarter has its sides swapped: 60 by 40 becomes 40 by
  // 60. Swapping them back gives the fan the holder's own width and height.
  const bool turned = rotation == 90 || rotation == -90;
  const float width = turned ? box.height : box.width;
  const float height = turned ? box.width : box.height;
  const std::vector<seat_geometry::FanCard> fan =
      seat_geometry::handFan(static_cast<int>(handCards_.size()), width, height);
  // Relies on handFan() giving one entry per card. A card without a picture is skipped but keeps
  // its place in the fan, and later cards lie over earlier ones.
  for (std::size_t i = 0; i < handCards_.size(); ++i) {
    const Card& card = *handCards_[i];
    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(card.getvalue(), card.getsuit()));
    if (!picture) continue;
    picture->setAnchorPoint({0.5f, 0});
    picture->setScale(0.5f);
    picture->setRotation(fan[i].angle);
    picture->setPosition(fan[i].position);
    handSprite_->addChild(picture, static_cast<int>(i) + 1);
  }
}

// ---- Touch ----

engine::Vec2 PlayerSprite::convertLocationToLocalPoint(const engine::Vec2& location) const {
  const engine::Rect box = getBoundingBox();
  return {location.x - box.origin.x, location.y - box.origin.y};
}

// True means the touch is used up. The crown is tested first and triggers nothing itself, so where
// the two overlap a touch does not open the gift.
bool PlayerSprite::checkIfClickedOnCrownOrGift(const engine::Vec2& location) {
  const engine::Vec2 point = convertLocationToLocalPoint(location);
  if (boxContains(getChildByTag(kCrownTag), point)) return true;
  if (!boxContains(getChildByTag(kGiftTag), point)) return false;
  if (viewController_ && viewController_->isTutorialTable()) {
    const char* title = viewController_->getTableType() == 5 ? "21 Card Rummy Interactive Tutorial"
                                                              : "13 Card Rummy Interactive Tutorial";
    PopUpDialog::createAndShowPopUpDialog(title, kGiftHint, kMessageTag);
  } else {
    showGiftsPurchaseView();
  }
  return true;
}

// ---- Reporting players ----

void PlayerSprite::addReportIssueSprite() {
  if (reportIssueSprite_) {
    reportIssueSprite_->removeFromParent();
    reportIssueSprite_ = nullptr;
  }
  engine::Scale9Sprite* overlay = engine::Scale9Sprite::createWithSpriteFrameName(kReportOverlay);
  if (!overlay) return;
  overlay->setContentSize(getBoundingBox().size);
  overlay->setPosition(spriteSize_.width / 2, spriteSize_.height / 2);
  addChild(overlay);
  reportIssueSprite_ = overlay;
}

void PlayerSprite::removeReportIssueSprite() {
  if (!rummyPlayer_ || !getChildByTag(kAvatarTag) || !reportIssueSprite_) return;
  reportIssueSprite_->removeFromParent();
  reportIssueSprite_ = nullptr;
}

void PlayerSprite::showGiftsPurchaseView() {
  engine::Node* ring = getParent();
  // The layer is expected two levels up, as the parent of the seat's parent. If it is not there
  // the cast gives null and nothing happens. The layer gets a plain pointer, and the seat goes on
  // owning the player.
  if (auto* layer = dynamic_cast<GamePlayLayer*>(ring ? ring->getParent() : nullptr)) {
    layer->showGiftLayer(rummyPlayer_.get());
  }
}
