// Chat bubbles over the seats, the gift purchase started from a seat and the
// player information asked for from a seat.
#include "GamePlayLayer.h"

#include <cstdint>
#include <memory>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GiftLayer.h"
#include "NewPlayerInformationViewLayer.h"
#include "PlayerInformationViewLayer.h"
#include "PlayerSprite.h"
#include "RummyTableSprite.h"
#include "SeatEventRules.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/VirtualGift.h"

namespace {

constexpr float kBubbleWidth = 200.0f;
constexpr float kBubbleSeconds = 4.0f;
constexpr int kMessageTag = 3211;

TableFace* application() { return TableFace::current(); }

// The bubble: the text on the bubble picture, with its pointer below.
engine::Scale9Sprite* makeBubble(const std::string& text) {
  engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName("chat_bubble.png");
  if (!bubble) return nullptr;
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", ScreenContext::smallest(),
                                                             engine::Size(0.95f * kBubbleWidth, 0),
                                                             engine::TextHAlignment::CENTER);
  const float height = seat_events::chatBubbleHeight(label ? label->getContentSize().height : 0);
  bubble->setContentSize({kBubbleWidth, height});
  if (label) {
    label->setColor({0, 0, 0});
    label->setPosition(kBubbleWidth / 2, height / 2);
    bubble->addChild(label);
  }
  if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("chat_bubble_arrow.png")) {
    arrow->setPosition(kBubbleWidth * 0.5f, 5 - 0.5f * arrow->getContentSize().height);
    bubble->addChild(arrow);
    arrow->runAction(engine::RotateBy::create(0.01f, -90.0f));
  }
  return bubble;
}

}  // namespace

// A message whose sender has no seat shows nowhere (never on my own seat).
bool GamePlayLayer::showChatBubble(Zuver_Ediriz::GameMessageStruct* message) {
  RummyTableSprite* ring = getTableSprite();
  if (!message || !ring) return false;
  RummyPlayer* player = ring->getPlayerForPlayerId(message->sender_id);
  PlayerSprite* seat = player ? ring->getPlayerSpriteForPlayer(player) : nullptr;
  if (!seat) return false;
  seat->removeChildByTag(RummyTableSprite::kChatBubbleTag, true);
  engine::Scale9Sprite* bubble = makeBubble(seat_events::chatBubbleText(message->text));
  if (!bubble) return false;
  const engine::Size size = bubble->getContentSize();
  engine::MenuItemSprite* button =
      engine::MenuItemSprite::create(bubble, nullptr, [this](engine::Ref*) { chatButtonPressed(); });
  engine::Menu* menu = engine::Menu::createWithItem(button);
  menu->setContentSize(size);
  menu->setIgnoreAnchorPointForPosition(false);
  menu->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(size.width / 2, size.height / 2);
  const engine::Size seatSize = seat->getContentSize();
  const bool twentyOne = controller && controller->getTableType() == 5;
  menu->setPosition(twentyOne ? engine::Vec2(seatSize.width, seatSize.height / 2)
                              : engine::Vec2(seatSize.width / 2, seatSize.height / 2));
  seat->addChild(menu, RummyTableSprite::kChatBubbleTag, RummyTableSprite::kChatBubbleTag);
  // The timer lives on the bubble: a newer bubble that replaces it stops it.
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleSeconds),
                                           engine::CallFuncN::create([this](engine::Node* node) { removeChatBubble(node); })));
  return true;
}

void GamePlayLayer::removeChatBubble(engine::Ref* sender) {
  GameHelper::logCrash("GamePlayLayer", "Crash Check 29");
  if (auto* node = dynamic_cast<engine::Node*>(sender)) node->removeFromParent();
  GameHelper::logCrash("GamePlayLayer", "Crash Check 30");
}

// The gift store for the player: opening it closes the layer's menus and
// pop-ups; the store's purchase callback is onGiftItemChosen.
void GamePlayLayer::showGiftLayer(RummyPlayer* player) {
  removeAllGamePlayMenuItemLayer();
  if (!player) return;
  GiftLayer* store = GiftLayer::createGiftLayer();
  if (!store) return;
  // The purchase acts only on the player the store was opened for, found on
  // the ring again when the gift is chosen (the seat may have changed hands).
  // A gift for everyone goes to whoever is seated then, so it does not need
  // that player to be still there.
  const std::string playerId = player->getPlayerId();
  store->buyGiftCallBack([this, playerId](bool forAll, const VirtualGift& gift) {
    RummyTableSprite* ring = getTableSprite();
    PlayerSprite* seat = ring ? ring->getPlayerSpriteForPlayerId(playerId) : nullptr;
    RummyPlayer* named = seat ? seat->getRummyPlayer() : nullptr;
    if (!named && forAll && ring) named = ring->getMyRummyPlayer();
    if (named) onGiftItemChosen(named, forAll, gift);
  });
  store->setTag(kGiftLayerTag);
  addChild(store, kGiftLayerTag);
}

void GamePlayLayer::showSeatGifts() {
  if (RummyTableSprite* ring = getTableSprite()) ring->showGiftsOnAllSeats();
}

void GamePlayLayer::onGiftItemChosen(RummyPlayer* player, bool forEveryone, const VirtualGift& item) {
  TableFace* app = application();
  RummyTableSprite* ring = getTableSprite();
  if (!app || !ring || !player) return;
  RummyPlayer* me = ring->getMyRummyPlayer();
  if (!me) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "You can't buy gifts while watching the game.", kMessageTag);
    return;
  }
  const int count = forEveryone ? ring->getPlayerCount() : 1;
  int64_t cost = 0;
  const double chips = me->getChipsForPurchases();
  // A price that is no number, or a cost beyond 64 bits, buys nothing.
  const bool priced = seat_events::giftCost(item.cost, count, &cost);
  if (!priced || !(chips >= static_cast<double>(cost))) {
    if (priced) app->showGetChipsAlertWithMessage("You don't have sufficient chips to buy gifts. Get chips now?", 4);
    return;
  }
  app->purchaseGiftAtIndex(item, player->getPlayerId(), forEveryone);
}

void GamePlayLayer::openPlayerInfoDialog(RummyPlayer* player) {
  if (getChildByTag(kDeclarationDialogTag)) return;
  removeAllGamePlayMenuItemLayer();
  TableFace* app = application();
  if (!player || !app || !controller) return;
  // The dialog fills itself from the answer (the player-information events).
  if (!app->willShowOldProfile()) {
    if (NewPlayerInformationViewLayer* dialog = NewPlayerInformationViewLayer::createPlayerInformationView()) {
      dialog->setInnerPlayerInfoDialog(true, new RummyPlayer(player));
      addChild(dialog, kPlayerInfoDialogTag, kPlayerInfoDialogTag);
    }
  } else if (PlayerInformationViewLayer* dialog = PlayerInformationViewLayer::createPlayerInformationView()) {
    dialog->setInnerPlayerInfoDialog(true, new RummyPlayer(player));
    addChild(dialog, kPlayerInfoDialogTag, kPlayerInfoDialogTag);
  }
  app->GetPlayerInfo(controller->getTableId(), player->getPlayerId());
}
