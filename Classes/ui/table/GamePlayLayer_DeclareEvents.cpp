// The UI event cases from the first declaration to the results: a player
// starts to declare (14) or my declaring is accepted (15), a player has
// declared (16), my declared cards are accepted (17), an invalid declaration
// (18), the results (19) and the catch-up of a re-synced table (20). None
// holds the queue.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/CardSprite.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/MainPageAdInformationStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kCountdownTail = " is declaring, time left 888 seconds.";
constexpr int kMultiLineTableType = 5;

void crumb(const char* step) { GameHelper::logCrash(step, step); }

TableFace* app() { return TableFace::current(); }

bool groupingOn() { return app() && app()->isGroupingEnabledOnTable(); }

// The width of a label of the text in the countdown's font, or none.
std::optional<float> labelWidth(const std::string& text) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, ScreenContext::small());
  if (!label) return std::nullopt;
  return label->getContentSize().width;
}

}  // namespace

void GamePlayLayer::checkHandAtDeclaration(const std::string& serverHash) {
  checkHandHash(handCardHash(), serverHash);
  const int count = getRummyCardCount();
  const int full = controller->getTableType() == kMultiLineTableType ? 21 : 13;
  if (count >= 1 && count < full && app()) app()->getActiveTabeldatafromServer("Hand Card Mismatch Error");
}

// ---- Code 14: a player starts to declare ----

void GamePlayLayer::playDeclaringStarted(const RummyAnimations& event) {
  crumb("ANIMATE_DECLARING_RECEIVED");
  while (getChildByTag(kFriendsListTag)) removeChildByTag(kFriendsListTag, true);
  hideClickHereToPickAnimationNote();
  closeSubmitViewBtnPressed();
  hideMenuLayer();
  controller->setDeclaring();
  if (app()) app()->removePopupDialogsIfAny();
  auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
  RummyTableSprite* ring = getTableSprite();
  if (!declaring || !ring) return;
  declaringPlayerName = "Someone";
  controller->setDeclarerPlayer(declaring->player);
  if (RummyPlayer* declarer = ring->getPlayerForPlayerId(declaring->player)) {
    declarer->setDeclarer();
    declaringPlayerName = fittedDeclarerName(declarer->getPlayerName());
  }
  controller->setdeclareTimeoutTime(declaring->deadline);
  if (ring->getMyPlayerObject() && getRummyCardCount() > 0 && controller->getGameScene()) {
    if (app()) app()->removeChatLayer();
    controller->showDeclareLayer();
  } else {
    showTimeDelayLabelAndStartUpdate();
  }
  checkHandAtDeclaration(declaring->cardshash);
}

// The name cut so that it, the countdown's words and a margin of 20 fit in
// the visible width on one line.
std::string GamePlayLayer::fittedDeclarerName(const std::string& name) const {
  const float visible = engine::Director::getInstance()->getVisibleSize().width;
  const float tail = labelWidth(kCountdownTail).value_or(0);
  return appcore::getTrimmedStringToFitIn(name, visible - tail - 20, labelWidth);
}

// ---- Code 15: the server accepted my declaring ----

void GamePlayLayer::playDeclaringAccepted(const RummyAnimations& event) {
  crumb("ANIMATE_DECLARING_SUCCESS");
  RummyTableSprite* ring = getTableSprite();
  if (RummyPlayer* mine = ring ? ring->getMyRummyPlayer() : nullptr) mine->setDeclarer();
  auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
  if (!declaring) return;
  controller->setdeclareTimeoutTime(declaring->deadline);
  checkHandAtDeclaration(declaring->cardshash);
  // Neither the declare screen nor the declaration box is up: the table was
  // built again (the phone turned) after my drop and before this answer,
  // from a model that was not declaring yet, so it shows my card back in the
  // hand and no declaration. It is built again from the model, declaring now.
  TableFace* application = app();
  if (application && !application->isTutorialTable() && !controller->isShowingDeclareLayer() &&
      !getDeclarationDialogBox()) {
    application->syncRummyTable("");
  }
}

// ---- Code 16: a player has declared ----

void GamePlayLayer::playDeclared(const RummyAnimations& event) {
  GameHelper::logCrash("ANIMATE_DECLARE_RECEIVED", "ANIMATE_DECLARE_RECEIVED 1");
  auto* declared = event.getItemAs<Zuver_Ediriz::PlayerDeclareStruct>();
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* player = declared && ring ? ring->getPlayerForPlayerId(declared->player) : nullptr;
  if (!player) return;
  player->setDeclared();
  player->setSubstate("declare");
  closeSubmitViewBtnPressed();
  controller->refreshDeclarationStatusPage();
  GameHelper::logCrash("ANIMATE_DECLARE_RECEIVED", "ANIMATE_DECLARE_RECEIVED 2");
}

// ---- Code 17: my declared cards were accepted ----

void GamePlayLayer::playDeclareAccepted(const RummyAnimations& event) {
  crumb("ANIMATE_DECLARE_SUCCESS");
  auto* accepted = event.getItemAs<CPPDeclareSuccess>();
  if (!accepted) return;
  const std::string link = accepted->ad_info ? accepted->ad_info->link : std::string();
  auto* scene = dynamic_cast<RummyGameScene*>(controller->getGameScene());
  if (scene && scene->getRummyDeclarationStatusLayer() && !link.empty()) {
    controller->setDeclarationAdlink(link);
    scene->openDeclarationStatusWebView(link);
  }
  while (getChildByTag(kDeclarationDialogTag)) removeChildByTag(kDeclarationDialogTag, true);
}

// ---- Code 18: a declaration was invalid ----

void GamePlayLayer::playInvalidDeclaration(const RummyAnimations& event) {
  crumb("ANIMATE_INVALID_DECLARATION_RECEIVED");
  if (app()) app()->removePopupDialogsIfAny();
  controller->setGameStarted();
  controller->dismissDeclarationStatusLayer();
  auto* scene = dynamic_cast<RummyGameScene*>(controller->getGameScene());
  if (scene && scene->isShowingDeclareLayer()) controller->showGamePlayLayer();
  if (scene) scene->createAddCashButton(true, false);
  const CardSprite* wildSprite = wildCardSprite;
  const Card* wild = wildSprite ? wildSprite->card() : nullptr;
  if (auto* invalid = event.getItemAs<Zuver_Ediriz::InvalidDeclareResult>()) {
    if (!invalid->players.empty() && app()) app()->storeInvalidDeclareData(invalid, wild);
    controller->showInvalidDeclareNotification(std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(invalid), wild);
  }
  while (getChildByTag(kDeclarationDialogTag)) removeChildByTag(kDeclarationDialogTag, true);
  if (groupingOn()) restoreTableAfterInvalidDeclaration();
  if (getTableSprite() && controller->isItMultiLineCardsRummy()) showHolders(true, {}, -1, -1);
}

void GamePlayLayer::restoreTableAfterInvalidDeclaration() {
  showRummyTable();
  showHideButtons();
  if ((controller->isTournamentTable() || controller->isLadderTournament()) && !controller->isMTTKnockoutTable()) {
    showTournamentStatsButton(true);
  }
  resizeCardHolders();
  showHolders(true, {}, -1, -1);
  DisplayHideItems();
  addTemporaryDeckCard();
  if (engine::Node* sort = getSortButton()) sort->setVisible(false);
  showSlidingLeaderBoardLayer();
  // The sort button comes back for a player still in the hand.
  RummyPlayerWithCards* mine = controller->getMyPlayer();
  if (mine && !mine->getisDeclarer() && !mine->getIsPlayerWatching()) showSortButton();
}

// ---- Code 19: the hand's results ----

void GamePlayLayer::playResults(const RummyAnimations& event) {
  const char* tag = "GamePlayLayer-Apply Animate ";
  GameHelper::logCrash(tag, "ANIMATE_RESULTS_RECEIVED 1");
  if (app()) app()->removePopupDialogsIfAny();
  hideMenuLayer();
  auto* result = event.getItemAs<Zuver_Ediriz::RummyResultStruct>();
  if (!result) {
    controller->settableState(static_cast<RummyTableState>(0));
    return;
  }
  if (controller->isMTTTournamentTable() && controller->isMTTKnockoutTable()) updateUserRank(result);
  while (getChildByTag(kRearrangeButtonTag)) removeChildByTag(kRearrangeButtonTag, true);
  while (getChildByTag(kDeclarationDialogTag)) removeChildByTag(kDeclarationDialogTag, true);
  RummyPlayerWithCards* mine = controller->getMyPlayer();
  if (mine && mine->getIsPlayerWatching()) return;
  while (getChildByTag(kWebPageTag)) removeChildByTag(kWebPageTag, true);
  if (RummyTableSprite* ring = getTableSprite()) ring->hideDeclarationPointsOfMyPlayer();
  GameHelper::logCrash(tag, "ANIMATE_RESULTS_RECEIVED 2");
  handleResultsReceived(result);
  GameHelper::logCrash(tag, "ANIMATE_RESULTS_RECEIVED 2");
  if (app() && app()->isShowingVideo()) showReplayBtn();
  controller->setPreviousHandInfo(nullptr);
  if (groupingOn()) {
    showRummyTable();
    showHideButtons();
    while (getChildByTag(kGroupingButtonTag)) removeChildByTag(kGroupingButtonTag, true);
    showHolders(true, {}, -1, -1);
    DisplayHideItems();
    addTemporaryDeckCard();
    while (getChildByTag(kSortButtonTag)) removeSortBtn();
    if (controller->isPoolTable()) showSlidingLeaderBoardLayer();
  }
  GameHelper::logCrash(tag, "ANIMATE_RESULTS_RECEIVED 3");
}

// ---- Code 20: catching up with a declaration ----

void GamePlayLayer::playCatchUpDeclaration() {
  crumb("ANIMATE_CHECK_FOR_DECLARING_OR_DECLARED");
  if (controller->isMTTTournamentTable() && controller->isMTTKnockoutTable()) {
    RummyPlayerWithCards* mine = controller->getMyPlayer();
    if (!mine || mine->getIsPlayerWatching()) return;
  }
  controller->checkIfDeclaringOrWaitingForResults();
}
