// The table screens' makers of the table's own panels that reach into the
// panels' classes while they are open (the ranking popup's lines and rows,
// the sliding panels' steps, the previous hand's board and friend reply) and
// of the table's information page. Main thread; see Screens.h.
#include "Screens.h"

#include <utility>
#include <vector>

#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "xmpp/records/GameRulesStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {
TournamentRanking* rankingOf(engine::Node* panel) { return dynamic_cast<TournamentRanking*>(panel); }
}  // namespace

void TableScreensMaker::setSlidingPanelSteps(engine::Node* panel, std::function<void(bool opening)> starts,
                                             std::function<void()> closed) {
  sliding_panel::SlideSteps steps{std::move(starts), std::move(closed)};
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) {
    board->setSlideSteps(std::move(steps));
  } else if (auto* standings = dynamic_cast<TournamentSlideLeaderBoardLayer*>(panel)) {
    standings->setSlideSteps(std::move(steps));
  }
}

void TableScreensMaker::setTournamentRankingInfoLine(engine::Node* panel, const std::string& text) {
  if (TournamentRanking* ranking = rankingOf(panel)) ranking->setInfoMessage2(text);
}

void TableScreensMaker::setTournamentRankingTimeout(engine::Node* panel, const std::string& text) {
  if (TournamentRanking* ranking = rankingOf(panel)) ranking->updateTimeoutStringInTournamentRanking(text);
}

void TableScreensMaker::reloadTournamentRanking(engine::Node* panel) {
  if (TournamentRanking* ranking = rankingOf(panel)) ranking->reloadMyTable();
}

void TableScreensMaker::showTournamentRankingAgain(engine::Node* panel) {
  if (TournamentRanking* ranking = rankingOf(panel)) ranking->showTournamentRanking();
}

void TableScreensMaker::showLeaderboardFriendInfo(engine::Node* panel, const Zuver_Ediriz::PlayerTableInfo& info) {
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) board->OnGetLeaderboardFriendInfoSuccess(info);
}

void TableScreensMaker::refreshLeaderboardPanel(engine::Node* panel) {
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) board->refreshLeaderboardList();
}

// Always a last hand's board: a round's countdown would close the table's
// own boards when it ran out.
engine::Node* TableScreensMaker::createPreviousHandBoard(RummyViewController* controller,
                                                         const Zuver_Ediriz::RummyResultStruct& result) {
  Zuver_Ediriz::RummyResultStruct lastHand = result;
  lastHand.last_hand_info = true;
  return ResultScrolling::createLayer(controller, &lastHand);
}

engine::Node* TableScreensMaker::createInformationView(const std::string& title, const std::string& description,
                                                       const std::string& text,
                                                       const std::vector<Zuver_Ediriz::GameRulesStruct>* rules) {
  return InformationViewLayer::createInformationViewWithOwnRules(title, description, text,
                                                                rules ? *rules
                                                                      : std::vector<Zuver_Ediriz::GameRulesStruct>());
}
