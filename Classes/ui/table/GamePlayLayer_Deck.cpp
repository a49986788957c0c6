// The deck, the face-up card, the wild cards and the pick hint.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::setDeckCard(const Card* card) {}
void GamePlayLayer::hideDeckCard() {}
void GamePlayLayer::addTemporaryDeckCard() {}
void GamePlayLayer::showTemporaryCardOnCardDeckToPick() {}
engine::Node* GamePlayLayer::getTemporaryCard() { return nullptr; }
void GamePlayLayer::settempDeckCard(std::unique_ptr<Card> card) {}
void GamePlayLayer::setFaceupCard(const Card* card) {}
const Card* GamePlayLayer::getfaceupCard() const { return nullptr; }
void GamePlayLayer::hideFaceupCard() {}
void GamePlayLayer::setWildCard(const Card* card) {}
void GamePlayLayer::ShowWildCards() {}
void GamePlayLayer::removeWcardScrollView() {}
void GamePlayLayer::hideWildCard() {}
void GamePlayLayer::removeWildCard() {}
const Card* GamePlayLayer::getWildCard() const { return nullptr; }
void GamePlayLayer::setUpperWildCard(const Card* card) {}
void GamePlayLayer::setLowerWildCard(const Card* card) {}
void GamePlayLayer::setOtherWildCards(const Card* card) {}
bool GamePlayLayer::isWildCard(int value, int code) const { return false; }
bool GamePlayLayer::isValueCard(int value, int code, int suit) const { return false; }
void GamePlayLayer::showCanNotPickJokerAlert() {}
void GamePlayLayer::showPickWildCardConfirmationAlert() {}
void GamePlayLayer::showClickHereToPickAnimationNote() {}
void GamePlayLayer::hideClickHereToPickAnimationNote() {}
void GamePlayLayer::removeItemsWithTemporaryTag() {}
void GamePlayLayer::removeItemsWithTemporaryItemTag() {}
void GamePlayLayer::removeTemporaryObjectsFromGameLayer() {}
void GamePlayLayer::removeTempObjectsFromTable() {}
