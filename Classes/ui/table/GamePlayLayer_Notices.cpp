// Notices about the table's players and their states.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::showJoinNotficationForPlayer(RummyPlayer* player) {}
void GamePlayLayer::showWatchingNotficationForPlayer(RummyPlayer* player) {}
void GamePlayLayer::showDroppedNotficationForPlayer(RummyPlayer* player) {}
void GamePlayLayer::showLeaveNotficationForPlayer(RummyPlayer* player) {}
void GamePlayLayer::showAwayNotficationForPlayer(RummyPlayer* player) {}
void GamePlayLayer::stopAnimatingPlayers() {}
void GamePlayLayer::updateStateOfPlayersTo(int playerState) {}
void GamePlayLayer::updateWithDownloadedAvatar(const std::string& playerId) {}
void GamePlayLayer::updatePlayerInfo(Zuver_Ediriz::GamePlayerInfoStruct* info) {}
void GamePlayLayer::sitOnTableAtEmptyIndex() {}
