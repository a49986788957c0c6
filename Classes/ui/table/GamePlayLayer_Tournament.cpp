// Tournament status, rankings and the sliding leaderboards on the table.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::showTournamentStatsButton(bool show) {}
void GamePlayLayer::showTournamentRankingWithMessageForTime(const std::string& message, double seconds) {}
void GamePlayLayer::hideTournamentRanking() {}
void GamePlayLayer::updateTournamentStatisticsView(const std::string& text) {}
void GamePlayLayer::updateRoundInfoInTournamentStatisticsView(const std::string& text) {}
void GamePlayLayer::updateTimeoutStringInTournamentRanking(const std::string& text) {}
void GamePlayLayer::showSlidingLeaderBoard(bool show) {}
void GamePlayLayer::showTournamentSlidingLeaderBoard() {}
void GamePlayLayer::showSlidingLeaderBoardLayer() {}
void GamePlayLayer::removeSlidingLeaderBoardLayer() {}
void GamePlayLayer::OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info) {}
void GamePlayLayer::refreshLeaderboard() {}
void GamePlayLayer::showPreviousHandInfoBtnPressed() {}
void GamePlayLayer::OnGetPreviousHandInfoError(const std::string& text) {}
void GamePlayLayer::showLeaderBoardInfoBtnPressed() {}
void GamePlayLayer::OnGetLeaderBoardInfoError(const std::string& text) {}
void GamePlayLayer::infoButtonPressed(engine::Ref* sender) {}
