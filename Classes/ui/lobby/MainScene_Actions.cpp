// MainScene: what a tap on a game button does, and the lobby's entries
// behind the buttons that links and reopened screens also use: 13-card and
// 21-card play-now, the knock-out tournament and private table dialogs, and
// joining a points table by its id.
#include "MainScene.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "CreatePoolTable.h"
#include "CreatePrivateTable.h"
#include "CreateTournamentTable.h"
#include "GameButtonRules.h"
#include "LobbyWidgets_internal.h"
#include "TableSelectionLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

using namespace lobby::internal;

namespace {

// One stored flag serves the tournament, private and join-by-id entries together: once
// "playtourney" has used up the offer, "playprivate" goes straight on.
constexpr const char* kTutorialSeenKey = "HasSeenTutorial";
constexpr const char* kTitle = "Quandrelo";

// Sends the event with an empty second argument; without an application it is dropped silently.
void serverEvent(const std::string& name) {
  if (LobbyFace* current = app()) current->LogEventToServer(name, std::string());
}

bool guided() {
  const LobbyFace* current = app();
  return current && current->isInteractiveTutorialStarted();
}

// The first visit of a table kind offers the tutorial instead (once).
bool offeredTutorialInstead(const std::string& eventType) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  if (store->getBoolForKey(kTutorialSeenKey, false)) return false;
  // The flag is stored and flushed before the offer is made, and true is returned even when no
  // offer function is set. The caller must stop on true, so the first press never reaches its
  // dialog or table.
  store->setBoolForKey(kTutorialSeenKey, true);
  store->flush();
  LobbyFace* current = app();
  if (current && current->getTableSeams().showAskForTutorial) {
    current->getTableSeams().showAskForTutorial(eventType, "interactive_tutorial_not_complete");
  }
  return true;
}

}  // namespace

void MainScene::sendUserJourneyEvent(const std::string& event) { journey(event); }

// Runs for every touch phase of a game button. Only an ended touch gets past the switch, and it
// must then pass the scrolling, forced-update and cancelled-touch checks before GameButtonRules
// plans what happens.
void MainScene::PlayActionButtonCB(engine::Ref*, engine::ui::Widget::TouchEventType type, const std::string& kind,
                                   const std::string& pageAddress, const std::string& pageTitle) {
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag));
  // In portrait the last recorded touch must lie inside the scroll view's box, and a missing
  // scroll view drops the touch. This comes before the switch, so a BEGAN outside the box does not
  // reset the cancelled count either. Landscape skips the test.
  if (ScreenContext::isPortrait(visibleSize_) && (!scroll || !scroll->getBoundingBox().containsPoint(lastTouch_))) return;
  switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
      cancelledTouches_ = 0;
      return;
    case engine::ui::Widget::TouchEventType::CANCELED:
      ++cancelledTouches_;
      return;
    case engine::ui::Widget::TouchEventType::MOVED:
      return;
    case engine::ui::Widget::TouchEventType::ENDED:
      break;
  }
  // A touch that ends while the list is still moving belongs to the scroll, not to the button.
  if (scroll && scroll->isScrolling()) return;
  // Sent ahead of the two checks below, so a missions tap is logged even when a forced update or
  // the tap limit then stops it.
  if (GameButtonRules::isMissions(kind)) sendUserJourneyEvent("Lobby_mission_button");
  LobbyFace* current = app();
  if (current && current->getGameUpdateRelatedInfo().update_force) {
    showForcedUpdatePopup();
    return;
  }
  // The count covers cancels since the last BEGAN, for all game buttons together. With the limit
  // at 7, seven cancels still let the tap through; an eighth drops it and starts the count again
  // from 0.
  if (cancelledTouches_ > tapLimit_) {
    cancelledTouches_ = 0;
    return;
  }
  // The plan depends on guided mode and the guided kind as well as on the button. Its events are
  // sent even when it does not act.
  const GameButtonRules::TapPlan plan = GameButtonRules::planTap(kind, pageTitle, guided(), guidedGameKind_);
  for (const std::string& event : plan.journeyEvents) sendUserJourneyEvent(event);
  if (!plan.serverEvent.empty()) serverEvent(plan.serverEvent);
  if (!plan.acts) return;
  switch (plan.action) {
    case GameButtonRules::Action::kPublic:
      quandreloNowCB(nullptr);
      break;
    case GameButtonRules::Action::kTournament:
      joinTournamentTableCB(nullptr);
      break;
    case GameButtonRules::Action::kPrivate:
      createAPrivateTableCB(nullptr);
      break;
    case GameButtonRules::Action::kPool:
      openPoolChooser();
      break;
    case GameButtonRules::Action::kTwentyOneCards:
      play21CardRummyNowCB(nullptr);
      break;
    case GameButtonRules::Action::kPage:
      openPage(pageAddress, pageTitle, 1, true);
      break;
  }
}

void MainScene::quandreloNowCB(engine::Ref*) {
  serverEvent("PlayNow_Home_Screen");
  LobbyFace* current = app();
  if (!current) return;
  // Outside guided mode the chooser opens only once the points-table info is there; until then the
  // tap shows nothing. Guided mode opens it regardless, because the pointer needs a tile to hang
  // on.
  if (!guided()) {
    if (current->getRealMoneyRummyPointsTableInfoStruct()) current->showPointsTable("", false);
    return;
  }
  current->showPointsTable("", false);
  pointAtChooserTutorialTile();
}

// Three outcomes, tested in this order: guided mode opens the chooser for the 21-card kind, an
// unwatched tutorial opens the tutorial chooser, and otherwise the rules page opens.
void MainScene::play21CardRummyNowCB(engine::Ref*) {
  LobbyFace* current = app();
  if (!current) return;
  if (guided()) {
    current->showPointsTable(TableSelectionLayer::kTwentyOneCards, false);
    pointAtChooserTutorialTile();
    return;
  }
  if (!current->getTutorialWatchedStatus()) {
    const appcore::LobbySeams& seams = current->getLobbySeams();
    if (engine::Node* chooser = seams.createTwentyOneTutorialChooser ? seams.createTwentyOneTutorialChooser() : nullptr) {
      addChild(chooser, kGameDialogZOrder, kTwentyOneTutorialTag);
    }
    return;
  }
  const appcore::LobbySeams& seams = current->getLobbySeams();
  const Zuver_Ediriz::GameStuffStruct* stuff = current->getGameStuff();
  // The address function wins when it is set; the address in the game stuff record is the
  // fallback, and without that record the address is empty.
  openPage(seams.twentyOneRulesPage ? seams.twentyOneRulesPage()
                                    : (stuff ? stuff->twenty_one_rummy_zivezi_rule_url : ""),
           "", 1, false);
}

// The guided tutorial: the chooser's highlight tile gets the "Click Here" pointer.
void MainScene::pointAtChooserTutorialTile() {
  // Relies on showPointsTable having already hung the chooser on this lobby. If it is not found,
  // the lobby's own guided overlay stays up.
  auto* chooser = dynamic_cast<TableSelectionLayer*>(getChildByTag(kPointsChooserTag));
  if (!chooser) return;
  if (dynamic_cast<engine::Layer*>(getChildByTag(kGuidedOverlayTag))) removeChildByTag(kGuidedOverlayTag, true);
  engine::LayerColor* dark =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), visibleSize_.width, visibleSize_.height);
  chooser->addChild(dark, getLocalZOrder() + 1, 1018);
  chooser->createCellforTutorial();
  engine::Node* root = chooser->getChildByTag(TableSelectionLayer::kBackdropTag);
  engine::Node* tile = chooser->getChildByTag(TableSelectionLayer::kTutorialTileTag);
  if (!root || !tile) return;
  engine::Label* hint = label("Click Here", "helvetica-bold.ttf", ScreenContext::large());
  engine::Sprite* arrow = picture("tutorial-arrow-click-here.png");
  if (!hint || !arrow) return;
  // Positions are in the tile's coordinates, with centre anchors. An arrow 60 high sits at y -30,
  // so its top touches the tile's bottom edge; a label 20 high then sits at -70, right under the
  // arrow. A label 100 wide is shifted 35 to the right of the arrow's centre.
  arrow->setPosition(tile->getContentSize().width / 2, -arrow->getContentSize().height / 2);
  hint->setPosition(arrow->getPositionX() + 0.35f * hint->getContentSize().width,
                    arrow->getPositionY() - arrow->getContentSize().height / 2 - hint->getContentSize().height / 2);
  tile->addChild(arrow, root->getLocalZOrder() + 1);
  tile->addChild(hint, root->getLocalZOrder() + 1);
}

// The pool picker for the kept pool kind, or for the first kind the server
// sent levels of when the kept one has none (a fresh login keeps no kind).
void MainScene::openPoolChooser() {
  LobbyFace* current = app();
  if (!current || getChildByTag(CreatePoolTable::kTag)) return;
  const LobbyFace::PoolLevelMap* pools = current->getPoolLevelMap();
  // Without a level map, or with an empty one, the kept kind stays and is passed to the picker as
  // it is.
  if (pools && !pools->empty() && !pools->count(current->getPoolType())) current->setPoolType(pools->begin()->first);
  if (CreatePoolTable* picker = CreatePoolTable::createLayer(current->getPoolType())) {
    addChild(picker, CreatePoolTable::kTag, CreatePoolTable::kTag);
    // Recorded only when a picker was really added, so the stored sub-layer matches what is on
    // screen.
    current->setLayerState(kPoolChooserSubLayer);
  }
}

// The event and the sound come before every check, so they happen even when a popup or the
// tutorial offer takes the dialog's place.
void MainScene::joinTournamentTableCB(engine::Ref*) {
  serverEvent("PlayTourney_Home_Screen");
  GameSoundManager::getInstance()->playButtonSound();
  if (offeredTutorialInstead("playtourney")) return;
  LobbyFace* current = app();
  if (!current) return;
  // A missing key reads as false, so until it is stored as true the info text shows instead of the
  // dialog.
  if (!engine::UserDefault::getInstance()->getBoolForKey("TournamentEnabledKey", false)) {
    const appcore::LobbySeams& seams = current->getLobbySeams();
    PopUpDialog::createAndShowPopUpDialog(kTitle, seams.tournamentInfoText ? seams.tournamentInfoText() : "", "Ok", "",
                                          [](int) {}, kExitDialogTag);
    return;
  }
  if (current->getTournamentLevelArray().empty()) {
    PopUpDialog::createAndShowPopUpDialog(kTitle, "Tournament levels are not retrieved from server. Please try again.",
                                          kExitDialogTag);
    return;
  }
  if (CreateTournamentTable* dialog = CreateTournamentTable::createLayer()) {
    addChild(dialog, kGameDialogZOrder, kTournamentDialogTag);
  }
}

void MainScene::joinTournamentTableWithLevel(int level) {
  joinTournamentTableCB(nullptr);
  // The call above returns nothing, so finding the dialog under its tag is the sign that it
  // opened. Tag 110 is also used by the avatar's clip node, but that hangs deeper than the lobby's
  // direct children.
  if (!dynamic_cast<CreateTournamentTable*>(getChildByTag(kTournamentDialogTag))) return;
  tournamentSliderLevel_ = level;
  // The dialog's slider moves once, 0.2 s after the dialog opened.
  scheduleOnce(
      [this](float) {
        // Looked up again instead of captured, because the dialog may have been closed during the
        // 0.2 s; the level is then simply forgotten.
        if (auto* dialog = dynamic_cast<CreateTournamentTable*>(getChildByTag(kTournamentDialogTag))) {
          dialog->setSliderLevel(tournamentSliderLevel_);
        }
        tournamentSliderLevel_ = 0;
      },
      0.2f, "setSliderLevel");
}

void MainScene::createAPrivateTableCB(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  serverEvent("PlayPrivate_Home_Screen");
  if (offeredTutorialInstead("playprivate")) return;
  // Tested after the tutorial offer, so a guest's first press may bring the tutorial and only the
  // next one this login question.
  if (engine::UserDefault::getInstance()->getStringForKey("GuestLoginKey") == "GUEST") {
    PopUpDialog::createAndShowPopUpDialog(
        kTitle, "To create a private table please login with facebook account!", "Login With Facebook", "",
        [](int value) {
          // The application is fetched again when the answer arrives, not kept from the press.
          // Only the answer 2 starts the login; any other value does nothing.
          LobbyFace* current = app();
          if (value == 2 && current) current->loginWithFbPressed();
        },
        kExitDialogTag);
    return;
  }
  if (CreatePrivateTable* dialog = CreatePrivateTable::createLayer()) {
    addChild(dialog, kGameDialogZOrder, kPrivateDialogTag);
  }
}

// Logs the same event as the play-now button, but skips the chooser and joins the given table
// directly.
void MainScene::JoinRummyTableWithId(const std::string& tableId) {
  serverEvent("PlayNow_Home_Screen");
  GameSoundManager::getInstance()->playButtonSound();
  if (offeredTutorialInstead("playpublic")) return;
  LobbyFace* current = app();
  if (!current) return;
  current->showMessageDialog("Connecting to rummy tables...");
  current->joinTable(false, tableId, "", "");
}
