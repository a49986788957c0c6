// TableSelectionLayer: the play status of a level, a tap on a level, the
// add-money path, the server's join confirmation and the answer to it.
#include "TableSelectionLayer.h"

#include "Classes/app/AppScreens.h"
#include "Classes/app/LobbyFace.h"
#include "LobbyWidgets_internal.h"
#include "PointsJoinConfirmation.h"
#include "TableSelectionRules.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/ListView.h"
#include "xmpp/records/ValidationDataStruct.h"

using namespace lobby::internal;

namespace {

// Turns a tap on a level into one of several outcomes: the tutorial table, a verification page,
// the add-money path or a join request. The level comes from the tapped node's name, and the
// record and status are looked up again at the tap, not taken from what the tile shows. A join
// takes two steps: the tap sends the request, and the answer arrives in
// tableJoinConfirmationRecieved, whose dialog leads to joinConfirmed. The facts, amounts and
// address opening are delegated to PointsJoinConfirmation, which also shows the dialog and carries
// out the confirmation.
TableSelectionRules::LevelFacts factsFor(const LobbyFace& current, const std::string& level, bool twentyOne,
                                         bool guided) {
  return PointsJoinConfirmation::factsFor(current, level, twentyOne, guided);
}
void openSigned(const std::string& address) { PointsJoinConfirmation::openSigned(address); }
void openKyc() { PointsJoinConfirmation::openKyc(); }
std::string amountFor(const LobbyFace& current, const std::string& level, bool twentyOne) {
  return PointsJoinConfirmation::amountFor(current, level, twentyOne);
}

}  // namespace

// Without an application or a record the answer is kPlay, a default for drawing only. It cannot
// start a join, because PlayNowBtnTapped checks both for itself before it asks for the status.
int TableSelectionLayer::getPlayNowButtonStatus(int index) const {
  const LobbyFace* current = app();
  const auto record = getDataAtIndex(index);
  if (!current || !record) return TableSelectionRules::kPlay;
  return TableSelectionRules::playNowStatus(factsFor(*current, record->level, isTwentyOneCards(), guided()));
}

void TableSelectionLayer::PlayNowBtnTapped(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::Node* root = backdrop();
  if (auto* list = root ? dynamic_cast<engine::ui::ListView*>(root->getChildByTag(kListTag)) : nullptr) {
    // The tile buttons let touches through to the list, so a drag can end on a tile. That is a
    // scroll and not a choice. When the backdrop has no list the check is skipped.
    if (list->isScrolling()) return;
  }
  auto* node = dynamic_cast<engine::Node*>(sender);
  const int index = node ? TableSelectionRules::levelNumber(node->getName()) : -1;
  LobbyFace* current = app();
  if (!current || index < 0) return;
  if (guided()) {
    // The tutorial accepts the first level alone. An empty game type sets state 19 and the 21-card
    // type state 18; any other type ends here with nothing changed.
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
    // Copied by value, and the task is scheduled on the main scene, because the chooser may be
    // gone when it runs half a second later. The closure holds no pointer to the layer and fetches
    // the application afresh.
    const bool twentyOne = isTwentyOneCards();
    if (auto* lobby = dynamic_cast<engine::Node*>(current->getMainScene())) {
      lobby->scheduleOnce(
          [twentyOne](float) {
            LobbyFace* now = app();
            if (!now) return;
            const appcore::LobbySeams& seams = now->getLobbySeams();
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
      // The event carries the amount as the record has it, before formatting: "0.5" gives
      // "Click_0.5_PP" for 13 cards and "21_Per_Point_0.5" for 21.
      sendJourney(isTwentyOneCards() ? "21_Per_Point_" + record->money : "Click_" + record->money + "_PP");
      std::string point = record->money;
      // Changes its argument in place, hence the separate copy of the amount.
      LobbyFace::moneyInFormat(point);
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
  LobbyFace* current = app();
  const auto record = getDataAtIndex(index);
  // Without validation data nothing happens at all: no pending amount is set and the add-money
  // step does not open.
  if (!current || !record || !current->getValidationData()) return;
  // Stored before the add-money step is opened, so the amount for this level is already in place
  // by then.
  current->setPendingDepositValue(amountFor(*current, record->level, isTwentyOneCards()));
  current->removeMessageDialog();
  if (isTwentyOneCards()) sendJourney("Point_Table_Insufficient_Funds");
  addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}

void TableSelectionLayer::tableJoinConfirmationRecieved(const std::string& heading, const std::string& msg,
                                                        const std::string& level, const std::string& point) {
  // The answer may come after the chooser closed: it holds the chooser only while it lives.
  engine::RefPtr<TableSelectionLayer> self(this);
  // The level and the point are captured as copies, since the references passed in need not
  // outlive this call while the dialog waits for an answer.
  PointsJoinConfirmation::show(heading, msg, point, [self, level, point] { self->joinConfirmed(level, point); });
}

void TableSelectionLayer::joinConfirmed(const std::string& level, const std::string& point) {
  engine::RefPtr<TableSelectionLayer> self(this);
  // The game type is read when the player confirms, not when the dialog opened. The closure holds
  // its own reference, so the chooser is still alive if the add-money step is called for later.
  PointsJoinConfirmation::confirm(level, point, isTwentyOneCards(), [self] {
    self->addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  });
}
