// The card-flow cases of the UI event queue: the turn, the deal, picks, the
// echo of a throw and the server's acceptance of my throw.
#include "GamePlayLayer.h"

#include "Classes/model/RummyAnimations.h"

void GamePlayLayer::playTurn(const RummyAnimations& event, bool live) {}
void GamePlayLayer::playDealStarting() {}
void GamePlayLayer::playDeal(const RummyAnimations& event, bool live) {}
void GamePlayLayer::playPick(const RummyAnimations& event) {}
void GamePlayLayer::playThrowEcho(const RummyAnimations& event) {}
void GamePlayLayer::playThrowAccepted(const RummyAnimations& event) {}
