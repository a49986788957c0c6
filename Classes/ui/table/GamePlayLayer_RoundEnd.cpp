// The round's end on the table: results, the countdown to the next round, replays.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::handleResultsReceived(Zuver_Ediriz::RummyResultStruct* result) {}
void GamePlayLayer::updateUserRank(Zuver_Ediriz::RummyResultStruct* result) {}
void GamePlayLayer::showTimeDelayLabelAndStartUpdate() {}
void GamePlayLayer::setDelayInStartingNewRound() {}
void GamePlayLayer::updateTimeDelayLabel() {}
void GamePlayLayer::hideTimeDelayLabel() {}
void GamePlayLayer::showReplayBtn() {}
void GamePlayLayer::showCloseButton() {}
