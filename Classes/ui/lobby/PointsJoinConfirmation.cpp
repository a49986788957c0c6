/*
 * Carries a points-table join from the server's answer to the join itself. show asks the player to
 * confirm, and its callback leads to confirm, which gathers the facts, takes the first refusal and
 * either joins the table or passes the refusal to showRefusal. Nothing is stored here between the
 * steps: the facts are read from the application when needed, and the next step travels along as a
 * callback. Since a dialog can stay open for long, its callbacks fetch the application again
 * instead of keeping a pointer.
 */
#include "PointsJoinConfirmation.h"

#include <map>
#include <utility>

#include "Classes/app/MoneyFormat.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/ValidationDataStruct.h"

using lobby::internal::app;

namespace {

// The value the dialog reports for its first button: Confirm in show, the single action button in
// showRefusal. Any other value is handled as a cancel.
constexpr int kConfirmValue = 2;

}  // namespace

// Only collects; the decision is left to TableSelectionRules::firstRefusal. The mode picks the
// 13-card or the 21-card variant of each list check, and the level text is turned into a number
// for them.
TableSelectionRules::LevelFacts PointsJoinConfirmation::factsFor(const LobbyFace& current,
                                                                 const std::string& level, bool twentyOne,
                                                                 bool guided) {
  TableSelectionRules::LevelFacts facts;
  facts.guided = guided;
  facts.hasConfiguration = current.getGameStuff() != nullptr;
  facts.twentyOneCards = twentyOne;
  facts.validation = current.getValidationData();
  // Without validation data no requirement can be worked out, and shortOfMoney keeps its default.
  if (facts.validation) {
    facts.shortOfMoney = TableSelectionRules::requirementFor(*facts.validation, level, twentyOne,
                                                             appcore::readDecimal(current.getMyTotatlMoney()),
                                                             current.getIsMoneyDeposited())
                             .shortOfMoney;
  }
  facts.dobStatus = current.getDobStatus();
  const Zuver_Ediriz::KycInfoStruct* kyc = current.getKycInfoStruct();
  facts.kycRecord = kyc != nullptr;
  // A missing record counts as not complete; kycRecord lets the rules tell the two cases apart.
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

std::string PointsJoinConfirmation::amountFor(const LobbyFace& current, const std::string& level,
                                              bool twentyOne) {
  const Zuver_Ediriz::ValidationDataStruct* data = current.getValidationData();
  if (!data) return "";
  // Takes the same inputs as the check in factsFor, so the amount offered matches the shortage
  // that led to the refusal.
  const auto need = TableSelectionRules::requirementFor(*data, level, twentyOne,
                                                        appcore::readDecimal(current.getMyTotatlMoney()),
                                                        current.getIsMoneyDeposited());
  return TableSelectionRules::amountText(need.rupeesNeeded);
}

void PointsJoinConfirmation::openSigned(const std::string& address) {
  LobbyFace* current = app();
  // Does nothing for an empty address or when the application has not set the opener.
  if (!address.empty() && current && current->getLobbySeams().openSignedPage) {
    current->getLobbySeams().openSignedPage(address);
  }
}

void PointsJoinConfirmation::openKyc() {
  LobbyFace* current = app();
  if (current && current->getLobbySeams().openKycWebPage) current->getLobbySeams().openKycWebPage();
}

void PointsJoinConfirmation::show(const std::string& heading, const std::string& message, const std::string& point,
                                  std::function<void()> onConfirm) {
  LobbyFace* current = app();
  if (!current) return;
  // Comes before the checks below so that the loading dialog goes away even when no confirmation
  // is shown.
  current->removeMessageDialog();
  engine::Node* lobby = current->getSceneLayer();
  // One confirmation at a time: while one is open, a further answer is dropped and its onConfirm
  // never runs.
  if (!lobby || lobby->getChildByTag(kConfirmationTag)) return;
  PopUpDialog::createAndShowPopUpDialog(
      heading, message, "Confirm", "Cancel",
      [onConfirm = std::move(onConfirm), point](int value) {
        LobbyFace* now = app();
        if (!now) return;
        // Cleared for either button and before onConfirm runs; otherwise the chooser would show
        // the same answer again the next time it enters the scene.
        now->clearTableConfirmation();
        if (value != kConfirmValue) {
          lobby::internal::journey("Points_Rummy_Cancel_Table_" + point);
          return;
        }
        if (onConfirm) onConfirm();
      },
      kConfirmationTag);
}

void PointsJoinConfirmation::confirm(const std::string& level, const std::string& point, bool twentyOne,
                                     std::function<void()> addFunds) {
  LobbyFace* current = app();
  // Returns silently, without dialog or join, if the level is empty or the configuration or
  // validation data is absent.
  if (!current || level.empty() || !current->getGameStuff() || !current->getValidationData()) return;
  const TableSelectionRules::Refusal refusal = TableSelectionRules::firstRefusal(factsFor(*current, level, twentyOne, false));
  if (refusal != TableSelectionRules::Refusal::kNone) {
    // A refusal ends the attempt here, before the sub-layer is changed or a join is sent. addFunds
    // is handed on and is used for the money refusal alone.
    current->removeMessageDialog();
    showRefusal(refusal, level, twentyOne, std::move(addFunds));
    return;
  }
  lobby::internal::journey("Points_Rummy_Confirm_Table_" + point);
  // The state and the waiting dialog are set before the request goes out, so they are in place by
  // the time a reply can come.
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

void PointsJoinConfirmation::showRefusal(TableSelectionRules::Refusal refusal, const std::string& level,
                                         bool twentyOne, std::function<void()> addFunds) {
  LobbyFace* current = app();
  const Zuver_Ediriz::ValidationDataStruct* data = current ? current->getValidationData() : nullptr;
  if (!data) return;
  // Stays the title for every refusal except the mobile one, which brings its own header.
  std::string title = "Quandrelo";
  std::string message;
  std::string button;
  std::function<void()> onFirst;
  switch (refusal) {
    case TableSelectionRules::Refusal::kMobile:
      title = data->mobile_verification_header;
      message = data->mobile_verification_msg;
      button = "OK";
      // The address is copied into the callback, because the validation data may have been
      // replaced by the time the button is pressed.
      onFirst = [address = data->mobile_verification_url] { openSigned(address); };
      break;
    case TableSelectionRules::Refusal::kDateOfBirth:
      message = data->dob_info_error_msg;
      button = "Next";
      onFirst = [address = data->dob_url] {
        if (!address.empty()) lobby::internal::openPage(address, "", 1, true);
      };
      break;
    case TableSelectionRules::Refusal::kGamesCount:
      message = data->game_count_msg;
      // onFirst stays empty here, so the button merely closes the dialog.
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
      const std::string amount = amountFor(*current, level, twentyOne);
      // Recorded before the dialog opens, so the amount is waiting when the funds page is reached.
      // Cancelling sets it back to empty text; pressing the button keeps it.
      current->setPendingDepositValue(amount);
      message = TableSelectionRules::withAmount(data->addfund_msg, amount);
      button = "Add Funds";
      onFirst = [addFunds = std::move(addFunds)] {
        LobbyFace* now = app();
        // The player may have left the lobby while the dialog was open; then nothing is logged and
        // no page opens.
        if (!now || now->getSceneLayerKind() != appcore::SceneLayerKind::kLobby) return;
        lobby::internal::journey("Point_Table_Insufficient_Funds");
        if (addFunds) addFunds();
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
        LobbyFace* now = app();
        // Runs for both outcomes: if no game is on screen but the table is still marked as
        // landscape, that mark is taken back.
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
