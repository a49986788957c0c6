// Picks, throws and drops on the table, and the tap-to-play hint.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

float GamePlayLayer::animatePickCardFromTable() { return 0; }
void GamePlayLayer::animatePickCardFromDeck() {}
float GamePlayLayer::movePickedCardFromDeckToHand() { return 0; }
float GamePlayLayer::animatePlayerThrowCard(const std::string& playerId, CardValue value, CardSuit suit, bool showFaceup) { return 0; }
float GamePlayLayer::animateOtherPlayerPickCard(const std::string& playerId, bool fromFaceup) { return 0; }
float GamePlayLayer::animatePlayerDroppedCards(RummyPlayer* player) { return 0; }
float GamePlayLayer::animateMySelectedCardToTable() { return 0; }
void GamePlayLayer::showTapToPlayWithSelectedCard() {}
void GamePlayLayer::hideTapToPlay() {}
engine::Vec2 GamePlayLayer::positionForPlayer(RummyPlayer* player) { return {}; }
void GamePlayLayer::redrawHandCards() {}
void GamePlayLayer::checkMyHandCards(const std::vector<Card>& cards) {}
int GamePlayLayer::getHandCardHash() { return 0; }
