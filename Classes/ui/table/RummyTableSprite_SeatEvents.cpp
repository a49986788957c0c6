// Things that happen to one seat and are shown on the ring: gifts flying
// between seats and the icon that stays, the leader's crown, pool points,
// my arrangement's points, a player's drop, and the ring's own bubbles.
#include <cstdlib>
#include <vector>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GamePlayLayer.h"
#include "PlayerSprite.h"
#include "RummyTableSprite.h"
#include "SeatEventRules.h"
#include "SeatGeometry.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PoolRummyPointsStruct.h"

namespace {

constexpr float kGiftFlight = 0.5f;
// This is both the flight time of the card backs and the wait animatePlayerDroppedCards reports,
// so a change moves the two together.
constexpr float kDropFlight = 0.5f;
constexpr int kDroppedCards = 13;
constexpr const char* kMessageBubbleKey = "Message_Bubble_Key";

TableFace* app() { return TableFace::current(); }

// A gift index text read as a whole number (non-digits end it).
int giftIndex(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

// ---- Gifts ----

float RummyTableSprite::animateGiftItemOnIndex(int item, PlayerSprite* from, PlayerSprite* to) {
  // A missing seat, application or picture ends here with 0 and nothing added to the ring, so the
  // caller has no flight to wait for.
  if (!from || !to || !app()) return 0;
  engine::Sprite* picture = app()->getVirutalItemImageForItemAtIndex(item);
  if (!picture) return 0;
  const engine::Size size = picture->getContentSize();
  // The picture is stretched to a square of kGiftSide by separate x and y factors: at half of
  // kGiftSide wide and a quarter high it gets 2 and 4. A picture without a size keeps its scale,
  // which avoids dividing by zero.
  if (size.width > 0 && size.height > 0) {
    picture->setScale(PlayerSprite::kGiftSide / size.width, PlayerSprite::kGiftSide / size.height);
  }
  picture->setPosition(from->getPosition());
  addChild(picture);
  // A gift to oneself has no way to travel. The sequence still runs with a zero duration, because
  // its last step stores the gift and removes the picture.
  const float duration = from == to ? 0.0f : kGiftFlight;
  RummyPlayer* receiver = to->getRummyPlayer();
  const std::string receiverId = receiver ? receiver->getPlayerId() : std::string();
  // The receiver is found again when the flight lands: its seat may be gone by then.
  picture->runAction(engine::Sequence::create(
      engine::MoveTo::create(duration, to->getPosition()), engine::CallFuncN::create([this, receiverId, item](engine::Node* node) {
        if (PlayerSprite* seat = getPlayerSpriteForPlayerId(receiverId)) {
          // The index goes into the player before the seat is redrawn: the show call is handed
          // only the player, so this is how the new item reaches it.
          seat->getRummyPlayer()->setGiftIndex(item);
          showGiftForPlayerSpriteWithPlayer(seat->getRummyPlayer());
        }
        // The flying picture goes whether or not the receiver was found, otherwise it would stay
        // on the ring.
        node->removeFromParent();
      })));
  return duration;
}

void RummyTableSprite::animateGift(CPPGiftReceived* gift) {
  if (!gift) return;
  PlayerSprite* from = getPlayerSpriteForPlayerId(gift->from_id);
  PlayerSprite* to = getPlayerSpriteForPlayerId(gift->to_id);
  // The giver may be absent, but without a seat for the receiver there is nowhere to show the
  // gift.
  if (!to) return;
  const int item = giftIndex(gift->index);
  // The picture is asked for here first, since a return of 0 from the flight could also mean a
  // gift to oneself.
  if (from && app() && app()->getVirutalItemImageForItemAtIndex(item)) {
    animateGiftItemOnIndex(item, from, to);
    return;
  }
  // Nothing to fly (a giver without a seat here, or no picture): the
  // receiver's seat still shows the gift it now holds.
  showGiftForPlayerSpriteWithPlayer(to->getRummyPlayer());
}

float RummyTableSprite::animatePurchasedGiftFromInfo(GiftInfo* gift) {
  if (!gift) return 0;
  float wait = 0;
  for (const std::string& receiver : gift->friend_id) {
    PlayerSprite* to = getPlayerSpriteForPlayerId(receiver);
    if (!to || !mySeat_) continue;
    // The flights start together, so the waits are not added up: three receivers at other seats
    // give 0.5 + 0.2 = 0.7 seconds, not 2.1. Receivers without a seat are skipped and leave the
    // value alone.
    wait = animateGiftItemOnIndex(giftIndex(gift->index), mySeat_, to) + 0.2f;
  }
  return wait;
}

void RummyTableSprite::showGiftForPlayerSpriteWithPlayer(RummyPlayer* player) {
  PlayerSprite* seat = getPlayerSpriteForPlayer(player);
  if (seat) seat->showGift(getGiftPositionForPlayerSprite(seat));
}

void RummyTableSprite::showGiftForPlayerSpriteWithPlayerId(const std::string& playerId) {
  if (RummyPlayer* player = getPlayerForPlayerId(playerId)) showGiftForPlayerSpriteWithPlayer(player);
}

void RummyTableSprite::showGiftsOnAllSeats() {
  for (const auto& entry : seats_) {
    // The map also holds places without a player and can hold empty entries; the cast turns both
    // kinds of non-seat into null.
    auto* seat = dynamic_cast<PlayerSprite*>(entry.second.get());
    if (seat && seat->getRummyPlayer()) showGiftForPlayerSpriteWithPlayer(seat->getRummyPlayer());
  }
}

engine::Vec2 RummyTableSprite::getGiftPositionForPlayerSprite(PlayerSprite* seat) const {
  if (!seat) return {};
  // The bounding box is used rather than the content size, so the seat's scale counts. The place
  // also depends on where the seat stands in the ring, unlike the crown's, which needs the seat's
  // size alone.
  return seat_geometry::giftPosition(seat->getPosition(), size_, seat->getBoundingBox().size);
}

engine::Vec2 RummyTableSprite::getCrownPositionForPlayerSprite(PlayerSprite* seat) const {
  return seat ? seat_geometry::crownPosition(seat->getBoundingBox().size) : engine::Vec2();
}

// ---- The crown ----

void RummyTableSprite::hideCrownForAllPlayers() {
  for (auto& [index, widget] : seats_) {
    auto* seat = dynamic_cast<PlayerSprite*>(widget.get());
    if (!seat) continue;
    // The flag is cleared along with the picture, because showCrownForLeaderPlayer goes by the
    // flag and would bring the old crown back.
    if (seat->getRummyPlayer()) seat->getRummyPlayer()->setLeader(false);
    seat->hideCrown();
  }
}

void RummyTableSprite::setCrownForPlayerSpriteWithPlayerId(const std::string& playerId) {
  // Clearing every seat first keeps the crown on one seat at most. An empty or unseated id
  // therefore leaves the ring with no crown.
  hideCrownForAllPlayers();
  if (playerId.empty()) return;
  PlayerSprite* seat = getPlayerSpriteForPlayerId(playerId);
  if (!seat) return;
  seat->getRummyPlayer()->setLeader(true);
  seat->showCrown(getCrownPositionForPlayerSprite(seat));
}

// Walks the seats in index order up to the leader's; seats after it keep
// whatever crown they show.
void RummyTableSprite::showCrownForLeaderPlayer() {
  if (!controller_) return;
  // Seats count from 1 up to and including the maximum. widgetAt may add an empty entry for an
  // index the map lacks; it casts to null and is skipped.
  for (int index = 1; index <= controller_->getmaxPlayers(); ++index) {
    auto* seat = dynamic_cast<PlayerSprite*>(widgetAt(index));
    if (!seat) continue;
    if (seat->getRummyPlayer() && seat->getRummyPlayer()->getisLeader()) {
      seat->showCrown(getCrownPositionForPlayerSprite(seat));
      return;
    }
    seat->hideCrown();
  }
}

// ---- Points ----

void RummyTableSprite::updatePoolPointsOnPlyaerSprite(Zuver_Ediriz::PoolRummyPointsStruct* points) {
  if (!points || points->players.empty()) return;
  std::vector<seat_events::PoolPointsEntry> entries;
  // The leading mark starts as false for everyone, since it can only be settled by markPoolLeaders
  // with the whole list at hand.
  for (const auto& entry : points->players) entries.push_back({entry.playerid, entry.poolpoints, false});
  entries = seat_events::markPoolLeaders(std::move(entries));
  TableFace* application = app();
  // In the background the points go into the game's active players and no seat widget is touched;
  // in the foreground the seats get them instead.
  if (application && application->IsApplicationRunningInBackground()) {
    RummyGame* game = application->getRummyGame();
    for (const auto& entry : entries) {
      RummyPlayerWithCards* player = game ? game->getPlayerForJabberIdFromActive(entry.playerId) : nullptr;
      if (!player) continue;
      player->setPoolPoints(entry.points);
      player->setIsPoolHighestScorer(entry.leading);
    }
    return;
  }
  for (const auto& entry : entries) {
    if (PlayerSprite* seat = getPlayerSpriteForPlayerId(entry.playerId)) seat->updatePoolPoint(entry.points, entry.leading);
  }
}

void RummyTableSprite::showDeclarationPointsOfMyPlayer(int points) {
  if (mySeat_) mySeat_->showDeclarationPointsOfMyPlayer(points);
}

void RummyTableSprite::hideDeclarationPointsOfMyPlayer() {
  if (mySeat_) mySeat_->hideDeclarationPointsOfMyPlayer();
}

// ---- A player's drop ----

float RummyTableSprite::animatePlayerDroppedCards(RummyPlayer* player) {
  PlayerSprite* seat = getPlayerSpriteForPlayer(player);
  if (seat) {
    seat->blurPlayerProfile();
    seat->removeAllCards();
    const std::string back = CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE);
    const engine::Vec2 middle(size_.width * 0.5f, size_.height * 0.5f);
    // All the backs start from the seat at the same moment and meet in the ring's middle, each
    // removing itself on arrival.
    for (int i = 0; i < kDroppedCards; ++i) {
      engine::Sprite* card = engine::Sprite::createWithSpriteFrameName(back);
      if (!card) break;
      card->setScale(0.7f);
      card->setPosition(seat->getPosition());
      addChild(card);
      card->runAction(engine::Sequence::create(engine::MoveTo::create(kDropFlight, middle), engine::RemoveSelf::create()));
    }
  }
  // The wait does not depend on the flight above: in these states, or without a controller, the
  // caller gets 0 at once while the cards still fly.
  if (!controller_ || controller_->isPickState() || controller_->isThrowingState() || controller_->isThrowState()) {
    return 0;
  }
  return kDropFlight;
}

// ---- The ring's own bubbles ----

bool RummyTableSprite::showChatBubble(Zuver_Ediriz::GameMessageStruct* message) {
  if (!message) return false;
  PlayerSprite* seat = getPlayerSpriteForPlayerId(message->sender_id);
  if (!seat) return false;
  // A seat carries one bubble at a time, so a new message replaces the one still showing.
  seat->removeChildByTag(kChatBubbleTag, true);
  engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName("chat_bubble.png");
  if (!bubble) return false;
  const float width = 250;
  engine::Label* label = engine::Label::createWithSystemFont(message->text, "helvetica.ttf", ScreenContext::smallest(),
                                                             engine::Size(0.95f * width, 0),
                                                             engine::TextHAlignment::CENTER);
  if (!label) return false;
  label->setColor({0, 0, 0});
  // The label wraps at 0.95 * 250 = 237.5 and its height is left open, so the bubble's height can
  // only be worked out once the label exists.
  const float height = seat_events::chatBubbleHeight(label->getContentSize().height);
  bubble->setContentSize({width, height});
  label->setPosition(width / 2, height / 2);
  bubble->addChild(label);
  if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("chat_bubble_arrow.png")) {
    // The arrow hangs below the bubble: with a height of 20 its centre is at -10, so its top edge
    // meets the bubble's bottom.
    arrow->setPosition(width * 0.5f, -0.5f * arrow->getContentSize().height);
    bubble->addChild(arrow);
  }
  engine::MenuItemSprite* button =
      engine::MenuItemSprite::create(bubble, nullptr, [this](engine::Ref* sender) { chatButtonPressed(sender); });
  engine::Menu* menu = engine::Menu::createWithItem(button);
  menu->setContentSize({width, height});
  button->setPosition(width / 2, height / 2);
  menu->setPosition(seat->getPositionX(), seat->getPositionY() / 2);
  seat->addChild(menu, kChatBubbleTag, kChatBubbleTag);
  // The timer runs on the menu and removes the node it is given, so it can never take away a later
  // bubble of the same seat.
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(5.0f), engine::CallFuncN::create([this](engine::Node* node) {
                                             removeChatBubble(node);
                                           })));
  return true;
}

void RummyTableSprite::chatButtonPressed(engine::Ref* /*sender*/) {
  // The tap is passed on only while the ring's direct parent is the game layer; under another
  // parent it does nothing.
  if (auto* layer = dynamic_cast<GamePlayLayer*>(getParent())) layer->chatButtonPressed();
}

void RummyTableSprite::removeChatBubble(engine::Ref* sender) {
  if (auto* node = dynamic_cast<engine::Node*>(sender)) node->removeFromParent();
}

float RummyTableSprite::showMessage(const std::string& text, const engine::Vec2& /*unused*/, int z) {
  // The bubble's texture must already be in the cache under this key. Without it nothing is shown
  // and the wait is 0.
  auto texture = engine::TextureCache::getInstance()->getTextureForKey(kMessageBubbleKey);
  engine::Sprite* bubble = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
  if (!bubble) return 0;
  // A text of 75 bytes is shown whole; one of 76 is cut to 71 plus three dots, 74 in all.
  const std::string shown = text.size() >= 76 ? text.substr(0, 71) + "..." : text;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 place(window.width * 0.25f, window.height * 0.25f);
  // The bubble stands a quarter into the window. At a window width of 1000 that is 250, so it is
  // mirrored only when the ring is narrower than 500; the anchor then moves to the right edge and
  // the bubble extends leftwards.
  const bool mirrored = place.x > size_.width * 0.5f;
  bubble->setFlippedX(mirrored);
  bubble->setAnchorPoint({mirrored ? 1.0f : 0.0f, 0.7f});
  bubble->setPosition(place);
  bubble->setOpacity(0);
  const engine::Size box = bubble->getContentSize();
  engine::Label* label = engine::Label::createWithSystemFont(
      shown, "helvetica.ttf", ScreenContext::regular(), engine::Size(box.width - 22, box.height - 14),
      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (label) {
    label->setColor({255, 255, 255});
    label->setAnchorPoint({0, 1});
    // With the anchor at the top left, the 22 and 14 taken off the box leave margins of 15 left, 7
    // right, and 7 above and below.
    label->setPosition(15, box.height - 7);
    bubble->addChild(label, 201, 201);
  }
  addChild(bubble, z, z);
  bubble->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f),
                                             engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
  // The sum of the steps above, 0.5 + 1.0 + 0.5; change it together with them.
  return 2.0f;
}
