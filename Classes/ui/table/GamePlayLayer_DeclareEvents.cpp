// The UI event cases from the first declaration to the results.
#include "GamePlayLayer.h"

#include "Classes/model/RummyAnimations.h"

void GamePlayLayer::playDeclaringStarted(const RummyAnimations& event) {}
void GamePlayLayer::playDeclaringAccepted(const RummyAnimations& event) {}
void GamePlayLayer::playDeclared(const RummyAnimations& event) {}
void GamePlayLayer::playDeclareAccepted(const RummyAnimations& event) {}
void GamePlayLayer::playInvalidDeclaration(const RummyAnimations& event) {}
void GamePlayLayer::playResults(const RummyAnimations& event) {}
void GamePlayLayer::playCatchUpDeclaration() {}
void GamePlayLayer::checkHandAtDeclaration(const std::string& serverHash) {}
