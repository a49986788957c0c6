// TableSelectionLayer: the play status of a level, a tap on a level, the
// add-money path, the server's join confirmation and the answer to it.
#include "TableSelectionLayer.h"

#include <map>

#include "Classes/app/MoneyFormat.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "LobbyWidgets_internal.h"
#include "TableSelectionRules.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ListView.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/ValidationDataStruct.h"

using namespace lobby::internal;

namespace {

constexpr int kConfirmValue = 2;

// The facts of one level as the application holds them now.
TableSelectionRules::LevelFacts factsFor(const RummyApplication& current, const std::string& level, bool twentyOne,
                                         bool guided) {
  TableSelectionRules::LevelFacts facts;
  facts.guided = guided;
  facts.hasConfiguration = current.getGameStuff() != nullptr;
  facts.twentyOneCards = twentyOne;
  facts.validation = current.getValidationData();
  if (facts.validation) {
    facts.shortOfMoney = TableSelectionRules::requirementFor(*facts.validation, level, twentyOne,
                                                             appcore::readDecimal(current.getMyTotatlMoney()),
                                                             current.getIsMoneyDeposited())
                             .shortOfMoney;
  }
  facts.dobStatus = current.getDobStatus();
  const Zuver_Ediriz::KycInfoStruct* kyc = current.getKycInfoStruct();
  facts.kycRecord = kyc != nullptr;
  facts.kycComplete = kyc && kyc->kyc_status;
  const int n = TableSelectionRules::levelNumber(level);
  facts.inMobileList = twentyOne ? current.checkCurrntLvlMobileVerifyStatus21Cards(n)
                                 : current.checkCurrntLvlMobileVerifyStatus13Cards(n);
  facts.inDobList = twentyOne ? current.checkCurrntLvlDobInfoStatus21Cards(n) : current.checkCurrntLvlDobInfoStatus13Cards(n);
  facts.inGamesList = twentyOne ? current.checkCurrntLvlGamesCountStatus21Cards(n)
                                : current.checkCurrntLvlGamesCountStatus13Cards(n);
  facts.inKycList = twentyOne ? current.checkCurrntLvlKycStaus21Cards(n) : current.checkCurrntLvlKycStaus13Cards(n);
  return facts;
}

void openSigned(const std::string& address) {
  RummyApplication* current = app();
  if (!address.empty() && current && current->getLobbySeams().openSignedPage) {
    current->getLobbySeams().openSignedPage(address);
  }
}

void openKyc() {
  RummyApplication* current = app();
  if (current && current->getLobbySeams().openKycWebPage) current->getLobbySeams().openKycWebPage();
}

// The amount the player needs for the level, as the pending deposit's text.
std::string amountFor(const RummyApplication& current, const std::string& level, bool twentyOne) {
  const Zuver_Ediriz::ValidationDataStruct* data = current.getValidationData();
  if (!data) return "";
  const auto need = TableSelectionRules::requirementFor(*data, level, twentyOne,
                                                        appcore::readDecimal(current.getMyTotatlMoney()),
                                                        current.getIsMoneyDeposited());
  return TableSelectionRules::amountText(need.rupeesNeeded);
}

}  // namespace

int TableSelectionLayer::getPlayNowButtonStatus(int index) const {
  const RummyApplication* current = app();
  const auto record = getDataAtIndex(index);
  if (!current || !record) return TableSelectionRules::kPlay;
  return TableSelectionRules::playNowStatus(factsFor(*current, record->level, isTwentyOneCards(), guided()));
}

void TableSelectionLayer::PlayNowBtnTapped(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::Node* root = backdrop();
  if (auto* list = root ? dynamic_cast<engine::ui::ListView*>(root->getChildByTag(kListTag)) : nullptr) {
    if (list->isScrolling()) return;
  }
  auto* node = dynamic_cast<engine::Node*>(sender);
  const int index = node ? TableSelectionRules::levelNumber(node->getName()) : -1;
  RummyApplication* current = app();
  if (!current || index < 0) return;
  if (guided()) {
    if (index != 0) return;
    if (gameType_.empty()) {
      current->setLayerState(19);
    } else if (isTwentyOneCards()) {
      current->setLayerState(18);
    } else {
      return;
    }
    current->setTableLandscape(true, false, "");
    current->tableSwitchToLandscape(true);
    const bool twentyOne = isTwentyOneCards();
    if (auto* lobby = dynamic_cast<engine::Node*>(current->getMainScene())) {
      lobby->scheduleOnce(
          [twentyOne](float) {
            RummyApplication* now = app();
            if (!now) return;
            const RummyApplication::LobbySeams& seams = now->getLobbySeams();
            if (twentyOne && seams.show21InteractiveTutorialGame) seams.show21InteractiveTutorialGame();
            if (!twentyOne && seams.showInteractiveTutorialGame) seams.showInteractiveTutorialGame();
          },
          0.5f, "startTutorialTable");
    }
    return;
  }
  const auto record = getDataAtIndex(index);
  if (!record) return;
  switch (getPlayNowButtonStatus(index)) {
    case TableSelectionRules::kKyc:
      openKyc();
      break;
    case TableSelectionRules::kPlay: {
      sendJourney(isTwentyOneCards() ? "21_Per_Point_" + record->money : "Click_" + record->money + "_PP");
      std::string point = record->money;
      RummyApplication::moneyInFormat(point);
      current->showMessageDialog("Loading...");
      current->tableJoinConfirmation(isTwentyOneCards() ? kTwentyOneCards : "Public", point, record->level);
      break;
    }
    case TableSelectionRules::kAddCash:
      handleAddMoneyOpeningCB(index);
      break;
    case TableSelectionRules::kMobile:
      if (const auto* data = current->getValidationData()) openSigned(data->mobile_verification_url);
      break;
    case TableSelectionRules::kDateOfBirth:
      if (const auto* data = current->getValidationData()) openSigned(data->dob_url);
      break;
    default:
      break;
  }
}

void TableSelectionLayer::handleAddMoneyOpeningCB(int index) {
  RummyApplication* current = app();
  const auto record = getDataAtIndex(index);
  if (!current || !record || !current->getValidationData()) return;
  current->setPendingDepositValue(amountFor(*current, record->level, isTwentyOneCards()));
  current->removeMessageDialog();
  if (isTwentyOneCards()) sendJourney("Point_Table_Insufficient_Funds");
  addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}

void TableSelectionLayer::tableJoinConfirmationRecieved(const std::string& heading, const std::string& msg,
                                                        const std::string& level, const std::string& point) {
  RummyApplication* current = app();
  if (!current) return;
  current->removeMessageDialog();
  engine::Node* lobby = current->getSceneLayer();
  if (!lobby || lobby->getChildByTag(kConfirmationTag)) return;
  // The answer may come after the chooser closed: it holds the chooser only while it lives.
  engine::RefPtr<TableSelectionLayer> self(this);
  PopUpDialog::createAndShowPopUpDialog(
      heading, msg, "Confirm", "Cancel",
      [self, level, point](int value) {
        RummyApplication* now = app();
        if (!now) return;
        now->clearTableConfirmation();
        if (value != kConfirmValue) {
          lobby::internal::journey("Points_Rummy_Cancel_Table_" + point);
          return;
        }
        self->joinConfirmed(level, point);
      },
      kConfirmationTag);
}

void TableSelectionLayer::joinConfirmed(const std::string& level, const std::string& point) {
  RummyApplication* current = app();
  if (!current || level.empty() || !current->getGameStuff() || !current->getValidationData()) return;
  const bool twentyOne = isTwentyOneCards();
  TableSelectionRules::LevelFacts facts = factsFor(*current, level, twentyOne, false);
  const TableSelectionRules::Refusal refusal = TableSelectionRules::firstRefusal(facts);
  if (refusal != TableSelectionRules::Refusal::kNone) {
    current->removeMessageDialog();
    showRefusal(static_cast<int>(refusal), level);
    return;
  }
  lobby::internal::journey("Points_Rummy_Confirm_Table_" + point);
  current->setLayerState(appcore::kSubLayerJoiningPointsTable);
  current->showMessageDialog("Connecting to rummy tables...");
  current->joinTable(twentyOne, "", level, point);
  if (twentyOne) {
    const std::string key =
        "MoneyRummyTableMoneyInfoLayer userid= " + engine::UserDefault::getInstance()->getStringForKey("");
    GameHelper::logCrash(key, "tableJoinConfirmationRecieved 19");
  }
  const std::map<std::string, std::string> launched = {{"value", "Yes"}};
  current->sendEventsToAppsFlyerAndSingular("Game Launched", launched);
  current->logConfiguredEvent("gamelaunch", launched);
}

void TableSelectionLayer::showRefusal(int refusalValue, const std::string& level) {
  RummyApplication* current = app();
  const Zuver_Ediriz::ValidationDataStruct* data = current ? current->getValidationData() : nullptr;
  if (!data) return;
  const auto refusal = static_cast<TableSelectionRules::Refusal>(refusalValue);
  std::string title = "Quandrelo";
  std::string message;
  std::string button;
  std::function<void()> onFirst;
  switch (refusal) {
    case TableSelectionRules::Refusal::kMobile:
      title = data->mobile_verification_header;
      message = data->mobile_verification_msg;
      button = "OK";
      onFirst = [address = data->mobile_verification_url] { openSigned(address); };
      break;
    case TableSelectionRules::Refusal::kDateOfBirth:
      message = data->dob_info_error_msg;
      button = "Next";
      onFirst = [address = data->dob_url] {
        if (!address.empty()) openPage(address, "", 1, true);
      };
      break;
    case TableSelectionRules::Refusal::kGamesCount:
      message = data->game_count_msg;
      button = "Ok";
      break;
    case TableSelectionRules::Refusal::kKyc: {
      const Zuver_Ediriz::KycInfoStruct* kyc = current->getKycInfoStruct();
      message = kyc ? kyc->kyc_msg : "";
      button = "Complete KYC";
      onFirst = [] { openKyc(); };
      break;
    }
    case TableSelectionRules::Refusal::kMoney: {
      const std::string amount = amountFor(*current, level, isTwentyOneCards());
      current->setPendingDepositValue(amount);
      message = TableSelectionRules::withAmount(data->addfund_msg, amount);
      button = "Add Funds";
      engine::RefPtr<TableSelectionLayer> self(this);
      onFirst = [self] {
        RummyApplication* now = app();
        if (!now || now->getSceneLayerKind() != appcore::SceneLayerKind::kLobby) return;
        lobby::internal::journey("Point_Table_Insufficient_Funds");
        self->addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
      };
      break;
    }
    case TableSelectionRules::Refusal::kNone:
      return;
  }
  const bool money = refusal == TableSelectionRules::Refusal::kMoney;
  PopUpDialog::createAndShowPopUpDialog(
      title, message, button, "",
      [onFirst, money](int value) {
        RummyApplication* now = app();
        if (now && !now->getGamePlayLayer() && now->isTableLandscape()) now->setTableLandscape(false, false, "");
        if (value == kConfirmValue) {
          if (onFirst) onFirst();
        } else if (money) {
          if (now) now->setPendingDepositValue("");
          lobby::internal::journey("Point_Table_Insufficient_Funds_Cancel");
        }
      },
      kRefusalTag);
}
