/*
 * Connects the application to the lobby's screens. install places one shared object in front of
 * the application's table screens, remembers the earlier one as inner_ for the calls it passes on,
 * and fills the application's hook sets with functions that open or update lobby screens. These
 * functions look up the application, the lobby or the chooser at the moment they are called and do
 * nothing, or answer null, zero or false, when it isn't there. uninstall puts the earlier table
 * screens back.
 */
#include "LobbyScreens.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/SessionFriends.h"
#include "xmpp/records/GameStuffStruct.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "CreatePoolTable.h"
#include "MTTNotificationInfoBanner.h"
#include "MainScene.h"
#include "MoneyRummyTableMoneyInfoLayer.h"
#include "PoolRummySelectLayer.h"
#include "PreviouslyPlayedTablesInfoLayer.h"
#include "RummyFriendListLayer.h"
#include "TableSelectionLayer.h"

namespace {

// Above the lobby's own widgets, as its other popups.
constexpr int kHistoryPopupZOrder = 50;

// Declared ahead because fillLobbyHooks uses it before its definition.
MainScene* runningLobby();

// One object for the whole process: install and uninstall recognise their own registration by
// comparing its address.
LobbyScreens& instance() {
  static LobbyScreens screens;
  return screens;
}

// This and levelChooser ask the application for the same layer; the cast tells which kind of
// chooser it is, and gives null for the other kind or when none is open.
TableSelectionLayer* pointsChooser() {
  LobbyFace* app = LobbyFace::current();
  return app ? dynamic_cast<TableSelectionLayer*>(app->getMoneyRummyPointsTableInfoLayer()) : nullptr;
}

MoneyRummyTableMoneyInfoLayer* levelChooser() {
  LobbyFace* app = LobbyFace::current();
  return app ? dynamic_cast<MoneyRummyTableMoneyInfoLayer*>(app->getMoneyRummyPointsTableInfoLayer()) : nullptr;
}

CreatePoolTable* poolChooser() {
  LobbyFace* app = LobbyFace::current();
  return app ? dynamic_cast<CreatePoolTable*>(app->getPoolTableInfoLayer()) : nullptr;
}

// Works on a copy of the hook set and writes it back at the end. A slot that is already filled is
// left alone, so a hook set earlier by someone else wins and a repeated install changes nothing
// here. The other fill functions follow the same pattern, except fillReopenHook.
void fillJoinHooks(LobbyFace& app) {
  JoinHooks hooks = app.getJoinHooks();
  if (!hooks.isPointsChooserShowing) {
    // Captures nothing and looks the chooser up on each call, so it can't hold on to a layer that
    // has since been closed.
    hooks.isPointsChooserShowing = [] { return pointsChooser() != nullptr || levelChooser() != nullptr; };
  }
  // The answer goes to whichever points chooser holds the tag 107.
  if (!hooks.pointsChooserConfirmation) {
    hooks.pointsChooserConfirmation = [](const std::string& heading, const std::string& msg, const std::string& level,
                                         const std::string& point) {
      if (TableSelectionLayer* chooser = pointsChooser()) chooser->tableJoinConfirmationRecieved(heading, msg, level, point);
      if (MoneyRummyTableMoneyInfoLayer* chooser = levelChooser()) {
        chooser->tableJoinConfirmationRecieved(heading, msg, level, point);
      }
    };
  }
  if (!hooks.isPoolChooserShowing) hooks.isPoolChooserShowing = [] { return poolChooser() != nullptr; };
  if (!hooks.poolChooserConfirmation) {
    // The pool's confirmation takes the point before the level, while the points chooser's takes
    // the level first. All the arguments are strings, so the compiler wouldn't notice a swap.
    hooks.poolChooserConfirmation = [](const std::string& heading, const std::string& msg, const std::string& point,
                                       const std::string& level) {
      if (CreatePoolTable* picker = poolChooser()) picker->onConfirmationRecieved(heading, msg, point, level);
    };
  }
  if (!hooks.addFundsOnLobby) {
    hooks.addFundsOnLobby = [] {
      LobbyFace* current = LobbyFace::current();
      if (auto* lobby = current ? dynamic_cast<MainScene*>(current->getMainScene()) : nullptr) {
        lobby->addFundsBtnPressed();
      }
    };
  }
  // The history of played hands on the running lobby. The popup borrows the
  // application's kept list and reorders it in place as it sorts; an earlier
  // popup goes first, so none is left reading a list that was replaced.
  if (!hooks.showPreviouslyPlayedTables) {
    hooks.showPreviouslyPlayedTables = [](const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct& list) {
      LobbyFace* current = LobbyFace::current();
      auto* lobby = current ? dynamic_cast<MainScene*>(current->getMainScene()) : nullptr;
      if (!lobby) return;
      // The old popups are collected first and removed afterwards, because removing a child inside
      // the loop would change the list being walked.
      std::vector<engine::Node*> earlier;
      for (engine::Node* child : lobby->getChildren()) {
        if (dynamic_cast<PreviouslyPlayedTablesInfoLayer*>(child)) earlier.push_back(child);
      }
      for (engine::Node* child : earlier) child->removeFromParentAndCleanup(true);
      // The popup needs a list it can write to. The caller must therefore pass an object that
      // isn't itself const and that outlives the popup; a temporary would leave the popup with a
      // dangling pointer.
      auto* kept = const_cast<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct*>(&list);
      if (PreviouslyPlayedTablesInfoLayer* popup = PreviouslyPlayedTablesInfoLayer::createPreviouslyPlayedTables(kept)) {
        lobby->addChild(popup, kHistoryPopupZOrder);
      }
    };
  }
  app.setJoinHooks(std::move(hooks));
}

// Fills one slot in each of two separate hook sets, so each set is fetched and written back on its
// own.
void fillLobbyHooks(LobbyFace& app) {
  LoginHooks login = app.getLoginHooks();
  if (!login.hideLeaderboardLayer) login.hideLeaderboardLayer = [] {
    if (MainScene* lobby = runningLobby()) lobby->hideLeaderboardLayer();
  };
  app.setLoginHooks(std::move(login));
  ServerContentHooks content = app.getServerContentHooks();
  if (!content.showStoreConfirmation) content.showStoreConfirmation = [] {
    if (MainScene* lobby = runningLobby()) lobby->showConfirmationPopup();
  };
  app.setServerContentHooks(std::move(content));
}

void fillTournamentHooks(LobbyFace& app) {
  TournamentHooks hooks = app.getTournamentHooks();
  if (!hooks.createNotificationInfoBanner) {
    hooks.createNotificationInfoBanner = [](bool fromServer) -> engine::Node* {
      return MTTNotificationInfoBanner::createNotificationInfoBanner(fromServer);
    };
  }
  if (!hooks.updateMttNotificationInfo) {
    hooks.updateMttNotificationInfo = [](engine::Node* banner) {
      // The cast filters the node: null or a node of another type is ignored.
      if (auto* shown = dynamic_cast<MTTNotificationInfoBanner*>(banner)) shown->updateMttNotificationInfo();
    };
  }
  app.setTournamentHooks(std::move(hooks));
}

// Null without an application, and also while its main scene isn't a MainScene, so the hooks use
// it both to reach the lobby and to test whether it is there.
MainScene* runningLobby() {
  LobbyFace* app = LobbyFace::current();
  return app ? dynamic_cast<MainScene*>(app->getMainScene()) : nullptr;
}

void fillPictureHooks(LobbyFace& app) {
  PictureHooks hooks = app.getPictureHooks();
  if (!hooks.updateButtonsOfMainScene) {
    hooks.updateButtonsOfMainScene = [] {
      if (MainScene* lobby = runningLobby()) lobby->createButtonScrollView(false);
    };
  }
  if (!hooks.isLobbyRunning) hooks.isLobbyRunning = [] { return runningLobby() != nullptr; };
  if (!hooks.promotionPictureCount) {
    hooks.promotionPictureCount = [] {
      LobbyFace* current = LobbyFace::current();
      const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
      // The shorter of the two lists counts, so each index below the answer has both a picture and
      // an action: 3 pictures with 2 actions give 2.
      return stuff ? static_cast<int>(std::min(stuff->image_url.size(), stuff->action_url_deeplink.size())) : 0;
    };
  }
  if (!hooks.showPromotionBtn) {
    hooks.showPromotionBtn = [](engine::Sprite* sprite, const std::string& action, int index) {
      if (MainScene* lobby = runningLobby()) lobby->showPromotionBtn(sprite, action, index);
    };
  }
  if (!hooks.allPromotionalSpriteDownloaded) {
    hooks.allPromotionalSpriteDownloaded = [](int count) {
      if (MainScene* lobby = runningLobby()) lobby->allPromotionalSpriteDownloaded(count);
    };
  }
  // The header's avatar picture (109 in the clip node 110 of the avatar 22 of the profile button).
  if (!hooks.lobbyAvatarSprite) {
    hooks.lobbyAvatarSprite = []() -> engine::Sprite* {
      MainScene* lobby = runningLobby();
      return lobby ? lobby->getplayerAvtarSprite() : nullptr;
    };
  }
  app.setPictureHooks(std::move(hooks));
}

// The lobby's secondary screens that a rebuilt lobby (a rotation, a return
// from the background) opens again from the recorded sub-layer code; the
// application reopens the choosers itself (codes 2, 4, 20, 30, 31), and the
// codes of other screens go on to the reopeners filled before.
void reopenOnLobby(LobbyFace& current, MainScene& lobby, SubLayer code) {
  // Runs for the codes that reopensOnLobby lets through.
  switch (code) {
    case 17:
      lobby.showForcedUpdatePopup();
      // The layer is fetched after the popup call above, since that call is what should have put
      // it there; if it is of another type or missing, the download isn't resumed.
      if (auto* update = dynamic_cast<ForceUpdateLayer*>(lobby.getForceUpdateLayer())) {
        if (current.isApkDownloadStarted()) update->startDownloadApk();
      }
      break;
    case 18: current.showInteractiveTutorialGame(); break;
    case 19: current.show21InteractiveTutorialGame(); break;
    case 21: lobby.start21CardTutorial(); break;
    case 22: lobby.start13CardTutorial(); break;
    case 23: lobby.userStartedTutorial(); break;
    case 24: lobby.userStarted13CardTutorial(); break;
    case 25: lobby.play21CardRummyNowCB(nullptr); break;
    case 26: lobby.quandreloNowCB(nullptr); break;
    case 27:
      PopUpDialog::createPersonalisedTableShufflePopup("Table Shuffling", "Please wait, we are shuffling the tables", 1.0f,
                                                       6000);
      break;
    default: break;
  }
}

// The range must cover the cases of reopenOnLobby: a new case outside it would never be reached.
// Code 20 lies inside it, so it ends in the default case there and isn't passed to the earlier
// reopener.
bool reopensOnLobby(SubLayer code) {
  return code >= 17 && code <= 27;
}

// Wraps the reopener already set instead of filling an empty slot. After a second install the
// newest wrapper handles the lobby's codes and returns, so a screen is still opened once, while
// other codes travel down the chain to the first reopener.
void fillReopenHook(LobbyFace& app) {
  LifeCycleHooks life = app.getLifeCycleHooks();
  auto earlier = life.reopenSubLayer;
  life.reopenSubLayer = [earlier](SubLayer code, engine::Node* layer) {
    LobbyFace* current = LobbyFace::current();
    auto* lobby = dynamic_cast<MainScene*>(layer);
    // A lobby code also goes to the earlier reopener when the layer isn't a MainScene or no
    // application is current.
    if (!reopensOnLobby(code) || !lobby || !current) {
      if (earlier) earlier(code, layer);
      return;
    }
    reopenOnLobby(*current, *lobby, code);
  };
  app.setLifeCycleHooks(std::move(life));
}

void fillPanelMakers(LobbyFace& app) {
  appcore::LobbyPanelMakers makers = app.getLobbyPanelMakers();
  if (!makers.createPoolTable) {
    makers.createPoolTable = [](const std::string& poolType) -> engine::Node* {
      return CreatePoolTable::createLayer(poolType);
    };
  }
  if (!makers.fillPoolChooser) {
    makers.fillPoolChooser = [](engine::Node* node) {
      if (auto* chooser = dynamic_cast<PoolRummySelectLayer*>(node)) {
        // The waiting view goes before the buttons are built in its place.
        chooser->removeWaitingView();
        chooser->createButtonScrollView();
      }
    };
  }
  app.setLobbyPanelMakers(std::move(makers));
}

// The friends list reads the session's friend store: the friends whose name
// holds the search text, in the store's order.
std::vector<FriendListEntry> storeFriends(const std::string& search) {
  std::vector<FriendListEntry> entries;
  for (appcore::SessionFriend& contact : appcore::sessionFriendsMatching(search)) {
    FriendListEntry entry;
    entry.name = std::move(contact.name);
    entry.id = std::move(contact.id);
    entry.address = std::move(contact.address);
    entry.pictureLink = std::move(contact.pictureLink);
    entry.online = contact.online;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

// May be called again: the table screens are taken over once, and filled hook slots stay as they
// are. A null application is ignored.
void LobbyScreens::install(LobbyFace* app) {
  if (!app) return;
  LobbyScreens& screens = instance();
  // Without this test a second install would store the object as its own inner_, and each
  // forwarded call would then call itself without end.
  if (app->getTableScreens() != &screens) {
    screens.inner_ = app->getTableScreens();
    app->setTableScreens(&screens);
  }
  fillJoinHooks(*app);
  fillPictureHooks(*app);
  fillTournamentHooks(*app);
  fillLobbyHooks(*app);
  fillPanelMakers(*app);
  fillReopenHook(*app);
  // Unlike the hook slots, the friend source is replaced on each install, whatever was set before.
  RummyFriendListLayer::setFriendSource(storeFriends);
}

// Gives the table screens back if this object is still the registered one; a different one set in
// the meantime stays. The hooks are not taken out, and they go on looking up their targets at each
// call.
void LobbyScreens::uninstall(LobbyFace* app) {
  LobbyScreens& screens = instance();
  if (app && app->getTableScreens() == &screens) app->setTableScreens(screens.inner_);
  // Cleared after the line above has handed it back. From here on the forwarding methods answer
  // null, and signPageAddress returns its input.
  screens.inner_ = nullptr;
  if (app) RummyFriendListLayer::setFriendSource(nullptr);
}

// Like the other forwarding methods below, answers null when there were no earlier table screens,
// so the caller must be ready for that.
engine::Scene* LobbyScreens::createTableScene(RummyViewController* controller) {
  return inner_ ? inner_->createTableScene(controller) : nullptr;
}

engine::Scene* LobbyScreens::createTutorialTableScene(RummyViewController* controller) {
  return inner_ ? inner_->createTutorialTableScene(controller) : nullptr;
}

engine::Node* LobbyScreens::createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result,
                                                          const Card& wildCard, RummyViewController* controller) {
  return inner_ ? inner_->createInvalidDeclarationLayer(result, wildCard, controller) : nullptr;
}

engine::Node* LobbyScreens::createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) {
  return inner_ ? inner_->createAutoSplitWinnerLayer(result) : nullptr;
}

engine::Node* LobbyScreens::createTournamentWinLoseLayer(const std::string& text) {
  return inner_ ? inner_->createTournamentWinLoseLayer(text) : nullptr;
}

// Built here without asking inner_, so this screen is available even when no earlier table screens
// were set.
engine::Node* LobbyScreens::createTableSelectionLayer(const std::string& tableType, bool flag) {
  return TableSelectionLayer::createTableSelectionLayer(tableType, flag);
}

engine::Node* LobbyScreens::createWebViewLayer(const std::string& address, const std::string& title) {
  return inner_ ? inner_->createWebViewLayer(address, title) : nullptr;
}

// Without inner_ the address comes back unchanged, so the result can't be taken as proof that it
// was signed.
std::string LobbyScreens::signPageAddress(const std::string& address) {
  return inner_ ? inner_->signPageAddress(address) : address;
}
