// Tournament status on the table: the leaderboard button, the ranking
// panel's opening, refreshing and timed close, the sliding leaderboards and
// their replies, and the information page behind the info button. The
// texts are in TournamentInfoRules.h.
//
// The ranking panel, the sliding leaderboards and the information page
// (1403, 1392, 2006) come from the table screens' makers (TableScreens),
// which also carry what only their classes can do; otherwise the panels are
// looked up and removed, hidden or shown like any node.
#include "GamePlayLayer.h"

#include <memory>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "Classes/ui/table/TableInfoRules.h"
#include "Classes/ui/table/TournamentInfoRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItem.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"


namespace {
// The running application's table face, or null (tests without one).
TableFace* app() { return TableFace::current(); }
}  // namespace

namespace {

constexpr const char* kCrumbKey = "GamePlayLayer";
constexpr int kCppRankTag = 10094;

bool isKnockout(const RummyViewController& c) { return c.isMTTTournamentTable() && c.isMTTKnockoutTable(); }

TableScreens* makers() {
  TableFace* a = app();
  return a ? a->getTableScreens() : nullptr;
}

// The ranking panel from the table screens' maker, titled once it is in
// the scene unless the title is empty; a positive time closes it after that long.
void openTournamentRanking(GamePlayLayer& table, RummyViewController* controller, const std::string& message,
                           double seconds, const std::string& title) {
  if (engine::Node* open = table.getTournamentRanking()) {
    if (makers()) makers()->setTournamentRankingInfoLine(open, message);
    return;
  }
  table.removeAllGamePlayMenuItemLayer();
  engine::Node* panel = makers() ? makers()->createTournamentRanking(controller, message) : nullptr;
  if (!panel) return;
  table.addChild(panel, GamePlayLayer::kTournamentRankingTag, GamePlayLayer::kTournamentRankingTag);
  if (!title.empty()) makers()->setTournamentRankingTitle(panel, title);
  if (seconds <= 0) return;
  GamePlayLayer* self = &table;
  table.runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(seconds)),
                                           engine::CallFunc::create([self] { self->hideTournamentRanking(); }),
                                           nullptr));
}

RummyGameScene* sceneOf(const RummyViewController* c) {
  return c ? dynamic_cast<RummyGameScene*>(c->getGameScene()) : nullptr;
}

// A sliding panel from the table screens' maker, just off the right edge
// with its tab showing; it replaces any earlier one. While it opens the
// table records it as shown, hides its add-cash button and hint and closes
// its menus; once it is out again the add-cash button comes back, and so do
// the information lines that the previous hand's result board took away.
void addSlidingLeaderBoard(GamePlayLayer& table, engine::Node* board) {
  table.removeChildByTag(GamePlayLayer::kSlidingLeaderBoardTag);
  if (!board) return;
  board->setAnchorPoint(engine::Vec2(0, 0));
  board->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
  table.addChild(board, GamePlayLayer::kSlidingLeaderBoardTag, GamePlayLayer::kSlidingLeaderBoardTag);
  GamePlayLayer* self = &table;
  if (!makers()) return;
  auto linesShown = std::make_shared<bool>(false);
  makers()->setSlidingPanelSteps(
      board,
      [self, linesShown](bool opening) {
        self->setSlideLeaderBoadVisiblity(opening);
        if (!opening) return;
        *linesShown = self->getChildByTag(GamePlayLayer::kInfoLinesTag) != nullptr;
        if (RummyGameScene* scene = sceneOf(self->getParentViewController())) {
          scene->createAddCashButton(false, false);
          self->hideAddCashIndication();
        }
        self->removeAllGamePlayMenuItemLayer();
      },
      [self, linesShown] {
        if (RummyGameScene* scene = sceneOf(self->getParentViewController())) scene->createAddCashButton(true, false);
        if (*linesShown && !self->getChildByTag(GamePlayLayer::kInfoLinesTag)) self->showGameInfoLines();
      });
}

}  // namespace

// ---- Leaderboard button and ranking panel ----

void GamePlayLayer::showTournamentStatsButton(bool show) {
  if (!show) {
    removeChildByTag(kTournamentStatsButtonTag);
    return;
  }
  if (getChildByTag(kTournamentStatsButtonTag)) return;
  engine::MenuItem* item =
      table_hud::addMenuButton(*this, "leader_board.png", "leader_board_pressed.png", kTournamentStatsButtonTag,
                               kTournamentStatsButtonTag, {0, 0}, [this](engine::Ref* s) { tournamentStatsBtnPressed(s); });
  engine::MenuItem* report = table_hud::menuItemOf(*this, kReportButtonTag);
  item->setScale(report && report->getTag() == kReportItemTag ? report->getScale() : 0.85f);
  item->setAnchorPoint(engine::Vec2(0, 0));
  const float settingsX = getChildByTag(kSettingsButtonTag) ? getChildByTag(kSettingsButtonTag)->getPosition().x : 0;
  const float height = engine::Director::getInstance()->getWinSize().height;
  item->setPosition(settingsX - (1.5f * settingButtonSize.width + 8), height - settingButtonSize.height - 8);
}

void GamePlayLayer::tournamentStatsBtnPressed(engine::Ref* sender) {
  removeAllGamePlayMenuItemLayer();
  table_hud::playButtonSound();
  if (engine::Node* open = getTournamentRanking()) {
    if (makers()) makers()->showTournamentRankingAgain(open);
    return;
  }
  if (!controller) return;
  openTournamentRanking(*this, controller,
                        table_hud::rankingMessage(controller->getPointValue(), controller->isLadderTournament()), 0,
                        table_hud::rankingRoundLine(controller->getRoundCount()));
}

// An open panel takes the message as its top line; no close is timed then.
void GamePlayLayer::showTournamentRankingWithMessageForTime(const std::string& message, double seconds) {
  openTournamentRanking(*this, controller, message, seconds, "");
}

void GamePlayLayer::hideTournamentRanking() {
  GameHelper::logCrash(kCrumbKey, "Crash Check 27");
  removeChildByTag(kTournamentRankingTag);
  GameHelper::logCrash(kCrumbKey, "Crash Check 28");
}

// The open panel's lines and rows; without it there is nothing to refresh.
// An empty text leaves a line as it is (every table update sends one, to
// re-sort the rows by the players' chips).
void GamePlayLayer::updateTournamentStatisticsView(const std::string& text) {
  engine::Node* panel = getTournamentRanking();
  if (!panel || !makers()) return;
  makers()->setTournamentRankingInfoLine(panel, text);
  makers()->reloadTournamentRanking(panel);
}

void GamePlayLayer::updateRoundInfoInTournamentStatisticsView(const std::string& text) {
  engine::Node* panel = getTournamentRanking();
  if (panel && makers()) makers()->setTournamentRankingTitle(panel, text);
}

void GamePlayLayer::updateTimeoutStringInTournamentRanking(const std::string& text) {
  engine::Node* panel = getTournamentRanking();
  if (panel && makers()) makers()->setTournamentRankingTimeout(panel, text);
}

// ---- Sliding leaderboards ----

void GamePlayLayer::showSlidingLeaderBoard(bool /*show*/) {
  GameHelper::logCrash(kCrumbKey, "show Sliding LeaderBoard 1");
  if (controller && isKnockout(*controller)) {
    showTournamentSlidingLeaderBoard();
    GameHelper::logCrash(kCrumbKey, "show Sliding LeaderBoard 2");
    return;
  }
  addSlidingLeaderBoard(*this, makers() ? makers()->createSlideLeaderBoardLayer() : nullptr);
  slidingLeaderBoardVisible = false;
  GameHelper::logCrash(kCrumbKey, "show Sliding LeaderBoard 3");
}

void GamePlayLayer::showTournamentSlidingLeaderBoard() {
  addSlidingLeaderBoard(*this, makers() ? makers()->createTournamentSlideLeaderBoardLayer() : nullptr);
}

void GamePlayLayer::showSlidingLeaderBoardLayer() {
  if (engine::Node* board = getChildByTag(kSlidingLeaderBoardTag)) {
    board->setVisible(true);
  } else {
    showSlidingLeaderBoard(true);
  }
}

void GamePlayLayer::removeSlidingLeaderBoardLayer() { removeChildByTag(kSlidingLeaderBoardTag); }

void GamePlayLayer::hideSlidingLeaderBoardLayer() {
  if (engine::Node* board = getChildByTag(kSlidingLeaderBoardTag)) board->setVisible(false);
}

// Where a friend plays, and a redraw, for the previous hand's panel; dropped
// while that panel is not here.
void GamePlayLayer::OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info) {
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (info && panel && makers()) makers()->showLeaderboardFriendInfo(panel, *info);
}

void GamePlayLayer::refreshLeaderboard() {
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (panel && makers()) makers()->refreshLeaderboardPanel(panel);
}

// The previous hand's result, kept by the controller, goes to the sliding
// panel that asked for it; the error text too.
void GamePlayLayer::showPreviousHandInfoBtnPressed() {
  const Zuver_Ediriz::RummyResultStruct* result = controller ? controller->getPreviousHandInfo() : nullptr;
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (result && panel && makers()) makers()->showPreviousHand(panel, *result);
}

void GamePlayLayer::OnGetPreviousHandInfoError(const std::string& text) {
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (panel && makers()) makers()->showPreviousHandError(panel, text);
}

void GamePlayLayer::OnGetLeaderBoardInfoError(const std::string& text) {
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (panel && makers()) makers()->showTournamentStandingsError(panel, text);
}

// My rank and the number of players come with the tournament leaderboard of
// a knock-out table; they go into the controller and the chips-per-point
// box's rank label whether or not the leaderboard panel is up to take the rows.
void GamePlayLayer::showLeaderBoardInfoBtnPressed() {
  if (!controller || !isKnockout(*controller)) return;
  const Zuver_Ediriz::MttLeaderBoardInfoStruct* board = controller->getLeaderBoardInfo();
  if (!board) return;
  engine::Node* panel = getChildByTag(kSlidingLeaderBoardTag);
  if (panel && makers()) makers()->showTournamentStandings(panel, *board);
  if (board->players.empty()) return;
  controller->setCurrentUserRank(board->players.front().rank);
  controller->setTotalUsers(board->total_users);
  engine::Node* box = getChildByTag(kChipsPerPointBoxTag);
  if (auto* rank = box ? dynamic_cast<engine::Label*>(box->getChildByTag(kCppRankTag)) : nullptr) {
    rank->setString(controller->getCurrentUserRank() + "/" + controller->getTotalUsers());
  }
}

// ---- Information page ----

// The information page: the table's description under the title, and the
// configured rules paragraphs for this kind of table (the fixed rules text
// before the configuration arrived).
void GamePlayLayer::infoButtonPressed(engine::Ref* /*sender*/) {
  removeAllGamePlayMenuItemLayer();
  table_hud::playButtonSound();
  if (!controller) return;
  const RummyViewController& c = *controller;
  const std::string deck = table_hud::deckPhrase(c.gettableState(), c.getdeckCount());
  const bool chips = c.isTournamentTable() || c.isLadderTournament();
  const table_hud::InfoPageKind kind = table_hud::infoPageKind(c.isPoolTable(), chips);
  std::string value;
  if (kind == table_hud::InfoPageKind::kPool) {
    sendUserEvent("Play_Now_Info_");
    value = table_hud::spacedPoolType(app() ? app()->getPoolType() : "");
  } else if (kind == table_hud::InfoPageKind::kChips) {
    value = GameHelper::getChipsInFormattedForm(table_hud::wholeNumber(std::to_string(c.getPointValue())));
  } else {
    sendUserEvent("Table_Rummy_Info_");
    value = table_hud::moneyText(std::to_string(c.getPointValue()));
  }
  std::string description = table_hud::infoPageDescription(kind, value, deck);
  if (c.isTournamentTable() || c.isPoolTable()) {
    description += "\n Buy-in value : " + table_hud::moneyText(c.getTournamentBuyInAmt()) +
                   "\n Win amount : " + table_hud::moneyText(c.getTournamentWinAmt());
  }
  TableFace* a = app();
  engine::Node* page = makers() ? makers()->createInformationView("Information", description,
                                                                  table_hud::infoPageRulesText(),
                                                                  a ? a->getRummyGameInfoRules() : nullptr)
                                : nullptr;
  if (page) addChild(page, kInformationPageTag, kInformationPageTag);
}
