// Reporting a problem with the players at the table.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::showReportAProblemButton() {}
void GamePlayLayer::showReportAProblemButtonPressed() {}
void GamePlayLayer::reportIssueBtnPressed() {}
std::vector<std::string> GamePlayLayer::getPlayersIdsOnTable() const { return {}; }
engine::Node* GamePlayLayer::getReportIssueWebLayer() { return nullptr; }
void GamePlayLayer::pushInreportIssueVector(const std::string& playerId) {}
void GamePlayLayer::reportIssueSubmitBtnEnable(bool enabled) {}
void GamePlayLayer::closeSubmitViewBtnPressed() {}
