// The seat ring: its creation, seats, lookups, turn timer and seat events.
#include "RummyTableSprite.h"

namespace {

constexpr const char* kTablePicture = "Quan-drelo-Game_Table.png";

}  // namespace

RummyTableSprite* RummyTableSprite::create(RummyViewController* controller) {
  auto* ring = new RummyTableSprite();
  if (!ring->initWithFile(kTablePicture)) {
    delete ring;
    return nullptr;
  }
  ring->controller_ = controller;
  ring->autorelease();
  return ring;
}

// ---- Seats ----

float RummyTableSprite::redrawTableSprite() { return 0; }
void RummyTableSprite::iSitOnTheTableAtIndex(int index, bool flag) {}
void RummyTableSprite::createAndAddPlayerSpriteWithSeatInfo(Zuver_Ediriz::SeatInfoStruct* seat) {}
void RummyTableSprite::removePlayerSpriteAtIndex(int index) {}

void RummyTableSprite::removeTemporaryObjectsFormTable() {
  while (getChildByTag(kTemporaryItemTag)) removeChildByTag(kTemporaryItemTag, true);
}

void RummyTableSprite::clearPlayersHands() {}

// ---- Lookups ----

engine::Node* RummyTableSprite::getMyPlayerObject() { return nullptr; }
RummyPlayer* RummyTableSprite::getMyRummyPlayer() { return nullptr; }
PlayerSprite* RummyTableSprite::getPlayerSpriteAtIndex(int index) { return nullptr; }
RummyPlayer* RummyTableSprite::getPlayerAtIndex(int index) { return nullptr; }
PlayerSprite* RummyTableSprite::getPlayerSpriteForPlayer(RummyPlayer* player) { return nullptr; }
RummyPlayer* RummyTableSprite::getPlayerForPlayerId(const std::string& playerId) { return nullptr; }
PlayerSprite* RummyTableSprite::getPlayerSpriteForPlayerId(const std::string& playerId) { return nullptr; }
int RummyTableSprite::getIndexForPlayerId(const std::string& playerId) { return -1; }
int RummyTableSprite::getPlayerCount() const { return 0; }
int RummyTableSprite::getSizeOfPlayerSprite() const { return 0; }
engine::Vec2 RummyTableSprite::positionForPlayer(RummyPlayer* player) { return engine::Vec2(); }

// ---- Seat appearance ----

void RummyTableSprite::setTransparency(int opacity, RummyPlayer* player) {}
void RummyTableSprite::setDroppedPlayerTransparency(RummyPlayer* player) {}
void RummyTableSprite::setAllPlayerSpritesTransparency(int opacity) {}
void RummyTableSprite::updateMoneyInMyPlayerSprite() {}
void RummyTableSprite::checkChatBtnStatus() {}
void RummyTableSprite::setAwayMarkForPlayerId(const std::string& playerId, bool shown) {}
void RummyTableSprite::refreshSeatAfterSeatSelection(int index) {}

// ---- Turn timer ----

void RummyTableSprite::animatePlayerByTurn(CPPTurnReceived* turn) {}
void RummyTableSprite::animatePlayerAtIndexOnTable(int index) {}
void RummyTableSprite::scheduleTickTick(int delay) {}
void RummyTableSprite::unscheduleTickTick() {}
void RummyTableSprite::stopAnimatingTurnTimer() {}
void RummyTableSprite::stopAnimatingPlayers() {}

// ---- Seat events ----

void RummyTableSprite::animateGift(CPPGiftReceived* gift) {}
float RummyTableSprite::animatePurchasedGiftFromInfo(GiftInfo* gift) { return 0; }
void RummyTableSprite::setCrownForPlayerSpriteWithPlayerId(const std::string& playerId) {}
void RummyTableSprite::hideCrownForAllPlayers() {}
void RummyTableSprite::updatePoolPointsOnPlyaerSprite(Zuver_Ediriz::PoolRummyPointsStruct* points) {}
void RummyTableSprite::showDeclarationPointsOfMyPlayer(int points) {}
void RummyTableSprite::hideDeclarationPointsOfMyPlayer() {}
float RummyTableSprite::animatePlayerDroppedCards(RummyPlayer* player) { return 0; }
