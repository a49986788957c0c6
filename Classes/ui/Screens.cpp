#include "Screens.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "Classes/ui/login/ApplicationLoginPort.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/ProminentDisclosure.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/social/ChipsWinLosePopUp.h"
#include "Classes/ui/social/CouponCodeResponseLayer.h"
#include "Classes/ui/social/DailyBonusLayer.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/social/RummyPromotionalGamesLayer.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Scene.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

#include <memory>

// ---- The login screens ----
// The login web protocol over the application (the controller's port, the
// resume of a pending step, the screens' submissions) and the application's
// hooks and seams that the login screens answer; those already filled by
// someone else are kept. One port at a time, for the application last
// installed; it goes before its application does (uninstall).
namespace {

std::unique_ptr<ApplicationLoginPort>& loginPort() {
  static std::unique_ptr<ApplicationLoginPort> port;
  return port;
}

void installLogin(RummyApplication* app) {
  loginPort().reset();
  if (!app) return;
  loginPort() = std::make_unique<ApplicationLoginPort>(*app);
  loginPort()->install();

  LifeCycleHooks hooks = app->getLifeCycleHooks();
  LifeCycleHooks login;
  LoginScene::fillLifeCycleHooks(login);
  if (!hooks.rebuildOtpPanel) hooks.rebuildOtpPanel = login.rebuildOtpPanel;
  if (!hooks.showDisplayNameLayer) hooks.showDisplayNameLayer = login.showDisplayNameLayer;
  if (!hooks.dropLoginController) hooks.dropLoginController = [] { LoginController::deleteLoginControllerInstance(); };
  app->setLifeCycleHooks(std::move(hooks));

  RummyApplication::SessionSeams seams = app->getSessionSeams();
  if (!seams.postSessionIdRequest) {
    seams.postSessionIdRequest = [](const std::string& address, const std::string& body) {
      LoginController::getInstance()->sessionIdAPI(address, body);
    };
  }
  if (!seams.loginDeviceFields) {
    seams.loginDeviceFields = [] { return LoginController::getInstance()->getUserLoginInfo(); };
  }
  app->setSessionSeams(std::move(seams));
}

void uninstallLogin() { loginPort().reset(); }

}  // namespace
// ---- end of the login screens ----

Screens* Screens::install(RummyApplication* app) {
  static Screens screens;
  static TableScreensMaker tableScreens;
  if (app) app->setScreens(&screens);
  if (app) app->setTableScreens(&tableScreens);
  // -- dialogs' hooks: what the application answers (read at each call, so a
  // replaced application object is the one asked) --
  {
    DialogHooks hooks = PopUpDialog::hooks();
    hooks.welcomePages = []() -> const std::vector<Zuver_Ediriz::WelcomePopupData>* {
      RummyApplication* current = RummyApplication::getDelegate();
      const Zuver_Ediriz::WelcomePopupDataStruct* kept = current ? current->getWelcomePopupDataStruct() : nullptr;
      return kept ? &kept->popups : nullptr;
    };
    hooks.setTableShufflingPopupStatus = [](bool showing) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setTableShufflingPopupStatus(showing);
    };
    hooks.tutorialRunning = [] {
      RummyApplication* current = RummyApplication::getDelegate();
      return current && current->isInteractiveTutorialStarted();
    };
    PopUpDialog::setHooks(std::move(hooks));
  }
  // -- the friends list reads the session's friends through the application --
  RummyFriendListLayer::setFriendSource([](const std::string& search) {
    std::vector<FriendListEntry> entries;
    RummyApplication* current = RummyApplication::getDelegate();
    if (!current) return entries;
    for (const RummyApplication::FriendSummary& f : current->getFriendsMatching(search)) {
      FriendListEntry entry;
      entry.name = f.name;
      entry.id = f.id;
      entry.address = f.address;
      entry.pictureLink = f.pictureLink;
      entry.online = f.online;
      entries.push_back(std::move(entry));
    }
    return entries;
  });
  installLogin(app);
  return &screens;
}

void Screens::uninstall(RummyApplication* app) {
  if (app) app->setScreens(nullptr);
  if (app) app->setTableScreens(nullptr);
  if (app) uninstallLogin();
}

engine::Scene* Screens::createLobbyScene() { return MainScene::createScene(); }

engine::Scene* Screens::createLoginScene() { return LoginScene::createScene(); }

// The dialog attaches itself; one that found no scene layer goes with the
// autorelease pool and the caller gets none.
engine::Node* Screens::createLoadingDialog(const std::string& text, bool showCancel) {
  auto* dialog = new LoadingDialog(text, showCancel);
  dialog->autorelease();
  return dialog->getParent() ? dialog : nullptr;
}

engine::Node* Screens::createMessagePopup(const std::string& title, const std::string& text) {
  return new PopUpDialog(title, text);
}

void Screens::createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) {
  PopUpDialog::createAndShowPopUpDialog(title, text, tag);
}

void Screens::createAndShowPopUpDialog(const TwoButtonPopup& dialog) {
  PopUpDialog::createAndShowPopUpDialog(dialog.title, dialog.message, dialog.firstButton, dialog.secondButton, dialog.cross,
                                        dialog.callback, dialog.tag, false);
}

void Screens::createPersonalisedExpPopup(const std::string& header, const std::string& message,
                                         const std::string& button, bool flag, int tag) {
  PopUpDialog::createPersonalisedExpPopup(header, message, button, flag, tag);
}

engine::Node* Screens::createNotificationLayer(const std::string& text, bool onTable) {
  return NotificationLayer::createNotificationLayer(text, onTable);
}

engine::Node* Screens::createProminentDisclosure() { return ProminentDisclosure::create(); }

engine::Node* Screens::createForcePopupLayer() { return ForcePopupLayer::createForcePopupLayer(); }

void Screens::createAndShowCustomPopUpDialog(const CustomPopup& dialog) {
  PopUpDialog::createAndShowCustomPopUpDialog(dialog.heading, dialog.subheading, dialog.message, dialog.positive,
                                              dialog.negative, dialog.callback, dialog.crossCallback, dialog.tag,
                                              dialog.acceptTouches, dialog.showCross);
}

void Screens::createAndShowPopUpDialog(const SubtitledPopup& dialog) {
  PopUpDialog::createAndShowPopUpDialog(dialog.title, dialog.subtitle, dialog.message, dialog.positive,
                                        dialog.negative, dialog.callback, dialog.tag);
}

void Screens::createTierSelectionPopup(int tag) { PopUpDialog::createTierSelectionPopup(tag); }

void Screens::createPersonalisedTableShufflePopup(const std::string& title, const std::string& message, float seconds,
                                                  int tag) {
  PopUpDialog::createPersonalisedTableShufflePopup(title, message, seconds, tag);
}

void Screens::createAndShowTourneyWinenrPopup(const std::string& url) { PopUpDialog::createAndShowTourneyWinenrPopup(url); }

void Screens::createAndShowWelcomePopup() { PopUpDialog::createAndShowWelcomePopup(); }

void Screens::createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message,
                                                      float seconds, int tag) {
  PopUpDialog::createAndShowPopUpDialogWithAutoDismiss(title, message, seconds, tag);
}

// ---- The lobby's friends list and invite-a-friend popups ----

engine::Node* Screens::createFriendListLayer() { return RummyFriendListLayer::createRummyFriendListLayer(); }

engine::Node* Screens::createInviteFeatureLayer() {
  auto* layer = new InviteFeatureLayer();
  layer->autorelease();
  return layer;
}

// ---- The chat, bonus, promotions and coupon screens (ui/social) ----

engine::Node* Screens::createDailyBonusDialog(const CPPAdminMessage& message) {
  return DailyBonusLayer::createDailyBonusDialog(message);
}

engine::Node* Screens::createChatLayer(const std::string& peer, bool closeOnSend) {
  return ChatLayer::createLayer(peer, closeOnSend);
}

engine::Node* Screens::createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games) {
  return RummyPromotionalGamesLayer::createPromotionalGamesLayer(games);
}

engine::Node* Screens::createChipsWinLosePopUp(const std::string& message, const std::string& actionKey, bool win,
                                               const std::vector<CPPPromotionalGame*>& games) {
  return ChipsWinLosePopUp::createChipsWinLosePopUp(message, actionKey, win, games);
}

engine::Node* Screens::createRedeemCouponCodeLayer() { return RedeemCouponCodeLayer::create(); }

engine::Node* Screens::createCouponCodeResponseLayer() { return CouponCodeResponseLayer::create(); }

// ---- The table screens (ui/table) ----

engine::Scene* TableScreensMaker::createTableScene(RummyViewController* controller) {
  return RummyGameScene::createScene(controller);
}

engine::Node* TableScreensMaker::createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result,
                                                               const Card& wildCard, RummyViewController* controller) {
  return InvalidDeclarationLayerNew::createLayer(&result, &wildCard, controller);
}
