// The table's information lines, the chips-per-point box and the ladder time box.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::showGameInfoLines() {}
void GamePlayLayer::hideGameInfoLines() {}
void GamePlayLayer::doCPPLogicCalculation() {}
void GamePlayLayer::showChipsPerPointLabel() {}
void GamePlayLayer::updateCppBoxValues() {}
void GamePlayLayer::createTimeLeftForLadderTournamentTable() {}
void GamePlayLayer::showMsgToWatcherUserInMTT() {}
void GamePlayLayer::updatePoolTimeDelay() {}
