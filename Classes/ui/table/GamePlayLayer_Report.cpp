// Reporting a problem with the players at the table: the report-a-problem
// button and the report page it opens (the page's address is built by
// ReportPageAddress.h), or, at a table without a report page, the in-table
// flow of GamePlayLayer_ReportFlow.cpp.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/ReportPageAddress.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/ui/MenuItem.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"

namespace {
// The running application's table face, or null (tests without one).
TableFace* app() { return TableFace::current(); }
}  // namespace

void GamePlayLayer::showReportAProblemButton() {
  if (!controller || !controller->getReportStatus() || getChildByTag(kReportButtonTag)) return;
  engine::MenuItem* item =
      table_hud::addMenuButton(*this, "qn_support_btn.png", "qn_support_btn.png", kReportButtonTag, kReportButtonTag,
                               {}, [this](engine::Ref*) { showReportAProblemButtonPressed(); });
  item->setTag(kReportItemTag);
  const engine::Size size = item->getContentSize();
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  engine::Vec2 centre(size.width / 2 + 8, win.height - 1.5f * size.height - 16);
  if (TableFace* a = app()) centre = a->getUpdatedLeftPositionAsPerSafeArea(centre, {0.5f, 0.5f}, size);
  getChildByTag(kReportButtonTag)->setPosition(centre);
}

// The page is made by the web views' maker, which loads the address under
// the report header. The ids in the address are encoded; device values are
// filled in only for the game's own hosts.
void GamePlayLayer::showReportAProblemButtonPressed() {
  TableFace* a = app();
  if (!a || !controller) return;
  // While the next page may be minimised (an add-cash page is on its way)
  // the press opens nothing.
  if (a->getWebviewMinimizable()) return;
  sendUserEvent("Table_Support_");
  // A table without a report page reports in-table instead: check boxes on
  // the other seats, then the report screen's reasons.
  if (controller->getReportUrl().empty()) {
    reportIssueBtnPressed();
    return;
  }
  if (auto* scene = dynamic_cast<RummyGameScene*>(controller->getGameScene())) scene->createAddCashButton(false, true);
  TableScreens* makers = a->getTableScreens();
  if (!makers) return;
  table_hud::ReportFacts facts;
  facts.baseAddress = controller->getReportUrl();
  facts.reporter = a->getMyJidString();
  // Between sessions the JID has no node; my seat's player id names me too.
  if (facts.reporter.empty() && controller->getMyPlayer()) facts.reporter = controller->getMyPlayer()->getPlayerId();
  facts.isMe = [a](const std::string& id) { return a->isMe(id); };
  facts.platform = GameHelper::getPlatform();
  facts.tableId = controller->getTableId();
  facts.roundCount = controller->getRoundCount();
  facts.seatedIds = getPlayersIdsOnTable();
  std::string address = table_hud::reportPageAddress(facts);
  velmo::UrlPlaceholders::formatUrl(address);
  engine::Node* page = makers->createWebViewLayer(address, controller->getReportHeader());
  if (!page) return;
  removeChildByTag(kWebPageTag);
  addChild(page, kWebPageTag, kWebPageTag);
}

std::vector<std::string> GamePlayLayer::getPlayersIdsOnTable() const {
  std::vector<std::string> ids;
  auto* seats = dynamic_cast<RummyTableSprite*>(getChildByTag(kTableSpriteTag));
  if (!seats || !controller) return ids;
  for (int index = 1; index <= controller->getmaxPlayers(); ++index) {
    if (RummyPlayer* player = seats->getPlayerAtIndex(index)) ids.push_back(player->getPlayerId());
  }
  return ids;
}

engine::Node* GamePlayLayer::getReportIssueWebLayer() { return getChildByTag(kWebPageTag); }


