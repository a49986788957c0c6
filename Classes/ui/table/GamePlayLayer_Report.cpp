// Reporting a problem with the players at the table: the report-a-problem
// button, the report page it opens, and the state of the in-table report
// flow. The page's address is built by ReportPageAddress.h.
#include "GamePlayLayer.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/ReportPageAddress.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"

using table_hud::app;

namespace {

constexpr int kReportOverlayTag = 75;
constexpr int kSubmitViewTag = 72;
constexpr int kSubmitButtonTag = 73;
constexpr int kReportPanelTag = 74;
constexpr int kReportTextBoxTag = 76;
constexpr const char* kTutorialReportText =
    "If you think someone is cheating ,You can report those players after clicking on this Button.";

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
  if (RummyApplication* a = app()) centre = a->getUpdatedLeftPositionAsPerSafeArea(centre, {0.5f, 0.5f}, size);
  getChildByTag(kReportButtonTag)->setPosition(centre);
}

// The page is made by the web views' maker, which loads the address under
// the report header. The ids in the address are encoded; device values are
// filled in only for the game's own hosts.
void GamePlayLayer::showReportAProblemButtonPressed() {
  RummyApplication* a = app();
  if (!a || !controller) return;
  sendUserEvent("Table_Support_");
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

// The in-table flow: the seats' report check boxes belong to the seat
// widgets, which have not joined yet, so the flow stops after the tutorial's
// explanation and the check for an open submit view.
void GamePlayLayer::reportIssueBtnPressed() {
  if (controller && controller->isTutorialTable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", kTutorialReportText, kApplicationDialogTag);
    return;
  }
  if (getChildByTag(kSubmitViewTag)) return;
}

void GamePlayLayer::pushInreportIssueVector(const std::string& playerId) {
  if (!reportIssuePlayers) reportIssuePlayers = std::make_unique<std::vector<std::string>>();
  reportIssuePlayers->push_back(playerId);
}

void GamePlayLayer::reportIssueSubmitBtnEnable(bool enabled) {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  engine::Node* view = overlay ? overlay->getChildByTag(kSubmitViewTag) : nullptr;
  auto* button = view ? dynamic_cast<engine::ui::Button*>(view->getChildByTag(kSubmitButtonTag)) : nullptr;
  if (!button) return;
  if (!button->isEnabled()) {
    button->loadTextureNormal("Report_Issue_Submit_Btn.png", engine::ui::Widget::TextureResType::PLIST);
    button->setEnabled(enabled);
  } else if (!enabled) {
    button->setEnabled(false);
  }
}

void GamePlayLayer::closeSubmitViewBtnPressed() {
  reportCheckBoxPlayers.clear();
  reportIssuePlayers.reset();
  removeChildByTag(kReportOverlayTag);
}

void GamePlayLayer::showReportIssueView(const std::string& reason) {
  removeChildByTag(kReportOverlayTag);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visible.width, visible.height);
  // Above the table (the seat ring's z-order + 1000), so it covers the table and its buttons.
  addChild(overlay, kTableSpriteTag + 1000, kReportOverlayTag);
  reportIssueReason = reason;
}

bool GamePlayLayer::isSubmitIssueViewShowing() const { return getChildByTag(kSubmitViewTag) != nullptr; }

void GamePlayLayer::sendIssueBtnPressed(const std::string& text) {
  RummyApplication* a = app();
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (!a || !a->getRummyGame() || !overlay) return;
  std::string report;
  if (engine::Node* panel = overlay->getChildByTag(kReportPanelTag)) {
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(panel->getChildByTag(kReportTextBoxTag))) {
      report = box->getText();
      overlay->removeChild(panel, true);
    }
  }
  if (!text.empty()) report = text;
  sendEmail(report, reportIssueReason);
  reportIssuePlayers.reset();
  closeSubmitViewBtnPressed();
}

// No mail is composed: the report goes to the table's support messages.
void GamePlayLayer::sendEmail(const std::string& text, const std::string& reason) {
  if (RummyApplication* a = app()) a->sendReportIssueString(text, reason);
}

void GamePlayLayer::closeReportIssueOverLayLayer() { removeChildByTag(kReportOverlayTag); }

void GamePlayLayer::moveViewUp(float keyboardHeight, float /*duration*/) {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (overlay && overlay->getChildByTag(kReportPanelTag)) setPositionY(getPositionY() + keyboardHeight);
}

void GamePlayLayer::moveViewDown(float /*unusedHeight*/, float /*unusedDuration*/) { setPositionY(0); }
