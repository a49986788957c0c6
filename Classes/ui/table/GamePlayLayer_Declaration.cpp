// Declaring on the table: the declare deck, its confirmations and the declaration box.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::declaringWithCardThrowFromIndex(int index, bool confirm, const std::string& groupKey) {}
void GamePlayLayer::showDeclareAlert(float unused, int index, const std::string& groupKey) {}
void GamePlayLayer::showDeclareAlert(int index, const std::string& groupKey) {}
void GamePlayLayer::showDeclareCardDeck() {}
void GamePlayLayer::hideDeclareCardDeck() {}
std::map<int, std::vector<Card>> GamePlayLayer::getCardsGroupsForDeclaration() const { return {}; }
void GamePlayLayer::showDeclareYourCardsDialogBox() {}
void GamePlayLayer::hideDeclareYourCardsDialogBox() {}
void GamePlayLayer::showTimerBox(bool visible) {}
void GamePlayLayer::hideItemsForDeclare() {}
void GamePlayLayer::showDeclareMsg(const std::string& text) {}
std::string GamePlayLayer::getDeclarationPointsOfPlayer() const { return {}; }
void GamePlayLayer::modifyDeclarationPointsOfPlayerOnDeclarationBox(const std::string& points) {}
