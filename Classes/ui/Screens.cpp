/*
 * Joins the application object to the screen classes through tables of callbacks, so that neither
 * side has to call the other directly. Screens::install walks the screen groups one after another
 * and for each reads the current table, sets entries in it and writes it back; many entries are
 * set only when still empty, so the order of the groups decides who answers. The callbacks look up
 * the running application or scene when they are called and do little or nothing when it is
 * absent. The Screens and TableScreensMaker methods after it are thin makers that forward to the
 * concrete screen classes and hand back plain nodes or scenes. Screens::uninstall takes back the
 * pointers and the login port that depend on the application.
 */
#include "Screens.h"

#include "ScreensLobbyPages.h"
#include "ScreensWebActions.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/app/DialogRules.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/ApplicationRatingManager.h"
#include "Classes/ui/common/CommonViewLayer.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "Classes/ui/lobby/LobbyScreens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "Classes/ui/login/ApplicationLoginPort.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginPageViews.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/ProminentDisclosure.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/SettingsWidgets.h"
#include "Classes/ui/settings/SoundOptionLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/social/BuyChipsDialog.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/social/ChipsWinLosePopUp.h"
#include "Classes/ui/social/CouponCodeResponseLayer.h"
#include "Classes/ui/social/CreatePrivateChatDialog.h"
#include "Classes/ui/social/DailyBonusLayer.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "Classes/ui/social/FloatingButton.h"
#include "Classes/ui/social/GuestPicture.h"
#include "Classes/ui/social/ImagePicker.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/social/RummyPromotionalGamesLayer.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/DeclarationHelpLayer.h"
#include "Classes/ui/tutorial/GameRulesLayer.h"
#include "Classes/ui/tutorial/HelpHooks.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "Classes/ui/tutorial/MultilineCardsRummyTutorial.h"
#include "Classes/ui/tutorial/RummyTutorialGameScene.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "Classes/ui/web/MinimizableWebviewLayer.h"
#include "Classes/ui/web/WebActionDispatcher.h"
#include "Classes/ui/web/WebArea.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebPages.h"
#include "Classes/ui/web/WebSettings.h"
#include "Classes/ui/web/WebShares.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "velmo/InstallTracker.h"
#include "velmo/WebManager.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

#include <memory>

// ---- The login screens ----
// The login web protocol over the application (the controller's port, the
// resume of a pending step, the screens' submissions) and the application's
// hooks and seams that the login screens answer; those already filled by
// someone else are kept. One port at a time, for the application last
// installed; it goes before its application does (uninstall).
namespace {

// The sound options popup's tag on the lobby.
constexpr int kLobbySoundOptionsTag = 1427;
// The popup that stands for the system message box.
constexpr int kSystemMessageBoxTag = 0;

// Holds the single port in a function-local static, created empty on first use. It is returned by
// reference so that installLogin can replace it and uninstallLogin can empty it.
std::unique_ptr<ApplicationLoginPort>& loginPort() {
  static std::unique_ptr<ApplicationLoginPort> port;
  return port;
}

// Fills the application's login-related tables in three rounds: life cycle hooks, login hooks,
// session seams. Each round takes a copy, changes it and moves the whole copy back, so entries not
// mentioned here keep their values. With a null application only the old port is dropped.
void installLogin(RummyApplication* app) {
  // The old port is destroyed before the new one is built. Assigning the new one directly would
  // construct it while the old one was still installed, and the two would overlap.
  loginPort().reset();
  if (!app) return;
  loginPort() = std::make_unique<ApplicationLoginPort>(*app);
  loginPort()->install();

  LifeCycleHooks hooks = app->getLifeCycleHooks();
  // A scratch table: LoginScene writes its own answers here, and the lines below copy over just
  // those the application's table lacks. Filling the application's table directly could overwrite
  // hooks that are already set.
  LifeCycleHooks login;
  LoginScene::fillLifeCycleHooks(login);
  if (!hooks.rebuildOtpPanel) hooks.rebuildOtpPanel = login.rebuildOtpPanel;
  if (!hooks.showDisplayNameLayer) hooks.showDisplayNameLayer = login.showDisplayNameLayer;
  if (!hooks.dropLoginController) hooks.dropLoginController = [] { LoginController::deleteLoginControllerInstance(); };
  // The login screen's own panels, reopened after it was rebuilt; other codes go on down the chain.
  hooks.reopenSubLayer = [earlier = hooks.reopenSubLayer](SubLayer code, engine::Node* layer) {
    // The cast gives null both for a null layer and for a node that is not the login screen, so
    // one test covers both. When reopenPanel returns false the code was not one of its panels and
    // the request moves on.
    auto* screen = dynamic_cast<LoginScene*>(layer);
    if (screen && screen->reopenPanel(code)) return;
    // The handler found at install time was copied into the capture before this one replaced it.
    // It may be empty, and calling an empty std::function throws, hence the test.
    if (earlier) earlier(code, layer);
  };
  app->setLifeCycleHooks(std::move(hooks));

  // The system message box: the desktop has none of its own, so the game's
  // message popup stands for it on the running scene.
  LoginHooks loginHooks = app->getLoginHooks();
  // The hook receives the text first and the title second, while the popup wants the title first.
  // Both are strings, so the compiler would not notice if the two were swapped.
  if (!loginHooks.messageBox) loginHooks.messageBox = [](const std::string& text, const std::string& title) {
    PopUpDialog::createAndShowPopUpDialog(title, text, kSystemMessageBoxTag);
  };
  app->setLoginHooks(std::move(loginHooks));

  RummyApplication::SessionSeams seams = app->getSessionSeams();
  if (!seams.postSessionIdRequest) {
    // The controller is fetched inside each call and not captured, because dropLoginController
    // above deletes that instance and a kept pointer would then dangle.
    seams.postSessionIdRequest = [](const std::string& address, const std::string& body) {
      LoginController::getInstance()->sessionIdAPI(address, body);
    };
  }
  if (!seams.loginDeviceFields) {
    seams.loginDeviceFields = [] { return LoginController::getInstance()->getUserLoginInfo(); };
  }
  if (!seams.installTrackerReply) {
    seams.installTrackerReply = [] { return velmo::InstallTracker::getInstance()->getResponseString(); };
  }
  app->setSessionSeams(std::move(seams));
}

// Emptying an already empty port does nothing, so this may run without an earlier install or twice
// in a row.
void uninstallLogin() { loginPort().reset(); }

}  // namespace
// ---- end of the login screens ----

// ---- The settings drawer ----
// Its pages, signing and mail come from the web side; the application's
// banner downloads reach the drawer that is open at that moment.
namespace {

// Finds the drawer by walking down from the scene layer: the side menu by its tag, then the drawer
// by its tag among the menu's children. Null means one of the steps failed, for example when the
// menu is open without a drawer. Callers ask afresh each time, since a kept pointer would not
// survive the drawer's closing.
CommonSettingLayer* openDrawer() {
  engine::Node* lobby = ScreenContext::sceneLayer();
  engine::Node* menu = lobby ? lobby->getChildByTag(SettingLayer::kTag) : nullptr;
  return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(CommonSettingLayer::kTag)) : nullptr;
}

// Maps a drawer page to its web address. The game stuff may be null when there is no application;
// it is passed on as it is, and fixedPageAddress has to cope with that.
std::string drawerPage(CommonSettingLayer::Page page) {
  using Page = CommonSettingLayer::Page;
  RummyApplication* current = RummyApplication::getDelegate();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  const web::WebSettings& settings = web::webSettings();
  switch (page) {
    case Page::kSupport: return web::fixedPageAddress(web::FixedPage::kQueryAndSupport, stuff, settings);
    case Page::kPrivacyAndLegal: return web::fixedPageAddress(web::FixedPage::kPrivacyAndLegal, stuff, settings);
    case Page::kLearnRummy: return web::fixedPageAddress(web::FixedPage::kLearnRummyTutorial, stuff, settings);
    case Page::kFraudPrevention: return web::fixedPageAddress(web::FixedPage::kFraudPrevention, stuff, settings);
    case Page::kDeckShuffle: return web::fixedPageAddress(web::FixedPage::kDeckShuffle, stuff, settings);
    // This address comes straight from the settings, so it does not depend on the session's game
    // stuff as the pages above do.
    case Page::kProductSite: return settings.productSite;
  }
  // Reached only for a value outside the listed pages. The switch has no default, so a compiler
  // that checks enum switches can point out a newly added page.
  return "";
}

// Works in two halves. The drawer's and the login background's hooks belong to their classes and
// are set even without an application; the banner hooks live in the application's picture table
// and need one.
void installDrawer(RummyApplication* app) {
  CommonSettingLayer::Hooks hooks;
  hooks.pageAddress = drawerPage;
  hooks.openPage = [](const std::string& address, const std::string& title) {
    web::WebArea::processWebViewWithData(address, title, 1, "", false);
  };
  hooks.openWebOutside = [](const std::string& address) { web::WebArea::openWebOutside(address); };
  hooks.signAddress = [](const std::string& address) { return web::WebArea::geturlWithSecuritySalt(address, "0", "0"); };
  hooks.isSendingEmailAllowed = [] {
    RummyApplication* current = RummyApplication::getDelegate();
    return web::isSendingEmailAllowed(current ? current->getGameStuff() : nullptr);
  };
  hooks.helpHeading = [] {
    RummyApplication* current = RummyApplication::getDelegate();
    return web::messageHeadingForHelpAndSupport(current ? current->getGameStuff() : nullptr);
  };
  hooks.supportMailBody = [] { return web::WebShares::getSupportEmailMessageBody(); };
  // "Enable Portrait": the running scene is rebuilt in the other orientation.
  hooks.switchOrientation = [] {
    if (RummyApplication* current = RummyApplication::getDelegate()) current->removeSceneAndUpdateOrientation();
  };
  // The set was built from an empty one, so this replaces the drawer's hooks as a whole. An entry
  // not assigned above is empty afterwards, even if it was filled before.
  CommonSettingLayer::setHooks(std::move(hooks));
  // The login screens' common background opens the certificate and help pages.
  CommonViewLayer::Hooks login;
  login.openRngCertificateWebView = [] { web::WebPages::openRngCertificateWebView(); };
  login.openHelpBtnWebView = [] { web::WebPages::openHelpBtnWebView(); };
  CommonViewLayer::setHooks(std::move(login));
  if (!app) return;
  PictureHooks pictures = app->getPictureHooks();
  // The picture hooks share openDrawer, so whether settings are open and which drawer receives a
  // banner are decided by the same lookup.
  if (!pictures.isSettingsOpen) pictures.isSettingsOpen = [] { return openDrawer() != nullptr; };
  if (!pictures.settingsBannerCount) pictures.settingsBannerCount = [] {
    RummyApplication* current = RummyApplication::getDelegate();
    const Zuver_Ediriz::SettingBannerStruct* banners = current ? current->getBannerData() : nullptr;
    // Minus one means there is no banner data at all, which differs from zero, a record with an
    // empty list. Past this line the application is known to exist, because the banners could only
    // have come from it.
    if (!banners) return -1;
    const bool upright = current->isPortraitMode();
    // The two orientations have separate lists. With 3 portrait and 2 landscape addresses the
    // count is 3 when upright and 2 otherwise, so it can change when the screen is turned.
    return static_cast<int>(upright ? banners->image_url_portrait.size() : banners->image_url_landscape.size());
  };
  if (!pictures.showSettingsBanner) pictures.showSettingsBanner = [](engine::Sprite* sprite, const std::string& link,
                                                                     int index) {
    // The drawer may have been closed while the picture was loading. Then there is no place to
    // show it and the call does nothing.
    if (CommonSettingLayer* drawer = openDrawer()) drawer->showPromotionBtn(sprite, link, index);
  };
  if (!pictures.allSettingsBannersDownloaded) pictures.allSettingsBannersDownloaded = [](int count) {
    if (CommonSettingLayer* drawer = openDrawer()) drawer->allPromotionalSpriteDownloaded(count);
  };
  app->setPictureHooks(std::move(pictures));
}

}  // namespace
// ---- end of the settings drawer ----

void Screens::findShippedFiles() {
  // Looks for the two shipped folders through the search paths known so far and adds each one
  // found, so that files inside can be named without the folder. A missing folder, or a plain file
  // of that name, is skipped without an error.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  for (const char* folder : {"art", "scripts"}) {
    const std::string found = files->fullPathForFilename(folder);
    if (!found.empty() && files->isDirectoryExist(found)) files->addSearchPath(found);
  }
}

// Connects the screens to the application and returns the one Screens object. The application may
// be null: the hooks kept by the screen classes are still set, and the steps that write into the
// application are skipped. The order matters where a table is visited more than once, because
// later steps build on what earlier ones stored.
Screens* Screens::install(RummyApplication* app) {
  findShippedFiles();
  static Screens screens;
  static TableScreensMaker tableScreens;
  // The application receives the address of a function-local static, not ownership. The object is
  // built on the first call and lives until the program ends, so it must not be deleted, and a
  // second install hands out the same address.
  if (app) app->setScreens(&screens);
  if (app) app->setTableScreens(&tableScreens);
  TableScreens::setPanelMakers(&tableScreens);  // the table's own panels, behind any wrapper
  if (app) app->setDeclarationHelpMaker([] { return DeclarationHelpLayer::createDeclarationHelpLayer(); });
  if (app) app->setSettingMenuMaker([] { return SettingLayer::createSettingLayer(); });
  // -- dialogs' hooks: what the application answers (read at each call, so a
  // replaced application object is the one asked) --
  {
    // Starts from the hooks already in place and not from an empty set. Some entries below are
    // assigned outright and so replace an earlier answer, while those behind a test keep it.
    DialogHooks hooks = PopUpDialog::hooks();
    hooks.welcomePages = []() -> const std::vector<Zuver_Ediriz::WelcomePopupData>* {
      RummyApplication* current = RummyApplication::getDelegate();
      const Zuver_Ediriz::WelcomePopupDataStruct* kept = current ? current->getWelcomePopupDataStruct() : nullptr;
      // The result points into the application's own record, so nothing is copied and it is good
      // only as long as that record stays. Null covers both a missing application and missing
      // popup data.
      return kept ? &kept->popups : nullptr;
    };
    hooks.setTableShufflingPopupStatus = [](bool showing) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setTableShufflingPopupStatus(showing);
    };
    // A join-error button's action runs as the application's deep link.
    if (!hooks.processDeepLink) hooks.processDeepLink = [](const std::string& action) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->processDeepLink(action);
    };
    hooks.tutorialRunning = [] {
      RummyApplication* current = RummyApplication::getDelegate();
      // Without an application the answer is false, the same as for a tutorial that has not
      // started.
      return current && current->isInteractiveTutorialStarted();
    };
    if (!hooks.tierType) hooks.tierType = [] {
      RummyApplication* current = RummyApplication::getDelegate();
      return current ? current->getTierType() : std::string();
    };
    // An address of the game's own scheme opens in the in-app web view.
    if (!hooks.openInGame) hooks.openInGame = [](const std::string& address) {
      web::WebArea::processWebViewWithData(address, "", 1, "", false);
    };
    if (!hooks.localFileFor) hooks.localFileFor = [](const std::string& address) {
      return velmo::WebManager::getInstance()->getCompleteFileName(address, "");
    };
    PopUpDialog::setHooks(std::move(hooks));
  }
  // -- the friends list reads the session's friends through the application --
  RummyFriendListLayer::setFriendSource([](const std::string& search) {
    // The entries are built field by field as copies, so the list screen keeps no reference into
    // the session and does not need the application's friend type. Without an application the list
    // is empty.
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
  // The login step comes before the settings and tutorial steps further down, which wrap the same
  // reopenSubLayer hook. The latest wrapper is asked first, so a code passes the tutorial, then
  // the settings, then the login screen, then whatever was there before.
  installLogin(app);
  // -- the launch counts for the rate-the-app bookkeeping --
  if (app) {
    // The table is read again here because installLogin has just stored a new one. Writing back a
    // copy taken earlier would undo its hooks.
    LifeCycleHooks life = app->getLifeCycleHooks();
    life.countLaunchForRating = [] { ApplicationRatingManager::getInstance()->applicationLaunched(); };
    app->setLifeCycleHooks(std::move(life));
  }
  // These three calls run before the web action and web view hooks are read further down. Those
  // later steps fill only entries that are still empty, so whatever is set here keeps precedence.
  web::WebArea::install(app);  // the web actions, pages and downloads
  screens_web::installWebScreenActions();  // what the web actions ask of the lobby and login screens
  screens_lobby::installLobbyPages();      // the lobby's own web view
  // -- the login screen's pages open in the in-app web view --
  {
    // This is a reference to the shared object, unlike the tables that are read as copies, so the
    // assignments take effect at once and nothing is written back.
    LoginPageViews& views = LoginPageViews::get();
    if (!views.createPageWithHeader) views.createPageWithHeader = [](const std::string& address, const std::string& title) {
      return web::WebArea::createWebViewLayer(address, title);
    };
    if (!views.openPageLayer) views.openPageLayer = [](engine::Node* parent, int z, int tag,
                                                       const std::string& address) -> engine::Node* {
      // The parent is checked before the page is created, so no page is made that could not be
      // attached. The caller gets null when there is no parent or creation failed.
      WebViewLayer* page = parent ? WebViewLayer::create() : nullptr;
      if (!page) return nullptr;
      page->setContentSize(ScreenContext::visibleSize());
      page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      parent->addChild(page, z, tag);
      // The address is given last, once the page has its size and its place in the parent.
      page->setURLToWebView(address, "0.0", "0.0");
      return page;
    };
  }
  // -- end of the login screen's pages --
  // -- the settings screens: the web actions' sound options on the lobby --
  {
    web::WebActionHooks hooks = web::webActionHooks();
    if (!hooks.showSoundOptions) hooks.showSoundOptions = [] {
      // The popup is created only if there is a layer to hold it; a null from either step ends the
      // call.
      engine::Node* lobby = ScreenContext::sceneLayer();
      SoundOptionLayer* popup = lobby ? SoundOptionLayer::createSoundOption() : nullptr;
      if (!popup) return;
      // Its overlay lies one screen width right of its origin (the drawer's
      // place for it); on the lobby it is moved back so it covers the screen.
      popup->setPosition(-ScreenContext::visibleSize().width, 0);
      lobby->addChild(popup, 50, kLobbySoundOptionsTag);
    };
    // The web actions' "open settings" and a lobby rebuild (sub-layers 6 to 9)
    // open the side menu on the lobby; its channel row opens the channel.
    auto openMenu = [](engine::Node* lobby) -> SettingLayer* {
      if (!lobby) return nullptr;
      // A menu that is already open is returned as it is, so repeated requests do not stack a
      // second one under the same tag. The reopen handler below relies on this to pick a section
      // in the existing menu.
      if (auto* open = dynamic_cast<SettingLayer*>(lobby->getChildByTag(SettingLayer::kTag))) return open;
      SettingLayer* menu = SettingLayer::createSettingLayer();
      if (!menu) return nullptr;
      // The menu's origin is put one visible width to the right: on a screen 1280 wide that is x =
      // 1280. It is placed before it joins the lobby.
      menu->setPosition(ScreenContext::visibleSize().width, 0);
      lobby->addChild(menu, 50, SettingLayer::kTag);
      return menu;
    };
    if (!hooks.openSettings) hooks.openSettings = [openMenu] {
      // 6 is also the code for which the reopen handler below opens the menu without a section.
      // The state is recorded before the menu opens.
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setLayerState(6);
      openMenu(ScreenContext::sceneLayer());
    };
    web::setWebActionHooks(std::move(hooks));
    SettingLayer::Hooks menuHooks;
    menuHooks.openTelegram = [] {
      // The web action hook is looked up when the row is tapped and not copied now, so one that is
      // filled or replaced later is still found. If there is none, the tap does nothing.
      if (web::webActionHooks().openTelegram) web::webActionHooks().openTelegram();
    };
    menuHooks.createDrawer = [](const std::string& section) -> engine::Node* {
      return CommonSettingLayer::createCommonSettingLayer(section);
    };
    SettingLayer::setHooks(std::move(menuHooks));
    installDrawer(app);
    // The settings screens' account line and the card layout choice of the
    // dialogs read and write the application.
    settings::setOwnAccountIdSource([] {
      RummyApplication* current = RummyApplication::getDelegate();
      return current ? current->getOwnAccountId() : std::string();
    });
    // The dialogs' hooks are read back a second time, because the first round above has already
    // stored its answers. Starting from an empty set here would lose the welcome pages, the deep
    // link and the others.
    DialogHooks dialogs = PopUpDialog::hooks();
    dialogs.setTierType = [](const std::string& layout) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setTierType(layout);
    };
    dialogs.sendTierSelectionInfoToServer = [](const std::string& layout) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->sendTierSelectionInfoToServer(layout);
    };
    dialogs.setTutorialWatchedStatus = [](bool watched) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setTutorialWatchedStatus(watched);
    };
    dialogs.setTierWatchedStatus = [](bool watched) {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->setTierWatchedStatus(watched);
    };
    PopUpDialog::setHooks(std::move(dialogs));
    // The table's settings panel tucks the table's add-cash button away while
    // open and gives the table its buttons back once it has slid shut.
    TableSettingLayer::Hooks panelHooks;
    // One hook serves both directions. With restore false, as the panel opens, the add-cash button
    // call gets false, the table's setting status becomes true and the add-cash indication is
    // hidden. With restore true the button call gets true, the status becomes false and the table
    // setting status is updated.
    panelHooks.tableButtons = [](bool restore) {
      RummyApplication* current = RummyApplication::getDelegate();
      RummyViewController* controller = current ? current->getTableController() : nullptr;
      auto* scene = dynamic_cast<RummyGameScene*>(controller ? controller->getGameScene() : nullptr);
      GamePlayLayer* table = scene ? scene->getGamePlayLayer() : nullptr;
      // A null at any step of the lookup ends up here, so one test covers no application, no
      // controller, another kind of scene and a missing game layer. The scene is known to exist
      // below, since the layer came from it.
      if (!table) return;
      scene->createAddCashButton(restore, false);
      // Stores the opposite of restore, so the status is true while the panel is open. The
      // floating button's tableHidesButton reads the same status to decide whether to stay hidden.
      table->setSettingLayerStatus(!restore);
      if (restore) table->updateTableSettingStatus(true);
      if (!restore) table->hideAddCashIndication();
    };
    TableSettingLayer::setHooks(std::move(panelHooks));
    if (app) {
      LifeCycleHooks life = app->getLifeCycleHooks();
      // Kept so that codes outside 6 to 9 still reach the login screen's handler and those before
      // it.
      auto earlier = life.reopenSubLayer;
      life.reopenSubLayer = [earlier, openMenu](SubLayer code, engine::Node* layer) {
        static const char* const kSections[] = {"User Manual", "Settings", "About"};
        if (code < 6 || code > 9) {
          if (earlier) earlier(code, layer);
          return;
        }
        SettingLayer* menu = openMenu(layer);
        // Code 6 opens the menu alone. Codes 7 to 9 also press a row, with code minus 7 as the
        // index: 7 gives "User Manual", 8 gives "Settings", 9 gives "About". The range test above
        // keeps the index within the three names, so changing one means changing the other.
        if (menu && code > 6) menu->menu_btnPressed(kSections[code - 7]);
      };
      app->setLifeCycleHooks(std::move(life));
    }
  }
  // -- end of the settings screens --
  // -- the minimisable add-cash page and the table's floating button reach each other --
  {
    web::WebViewHooks hooks = web::webViewHooks();
    // Returns null for a null table, a table without the button, or a child of another class under
    // that tag. The two hooks below capture this small function by value, because the local itself
    // is gone by the time they run.
    auto floating = [](engine::Node* table) {
      return table ? dynamic_cast<FloatingButton*>(table->getChildByTag(FloatingButton::kTag)) : nullptr;
    };
    if (!hooks.floatingButtonMinimized) hooks.floatingButtonMinimized = [floating](engine::Node* table) {
      if (FloatingButton* button = floating(table)) button->setWebviewMinimized(true);
    };
    if (!hooks.floatingButtonClosed) hooks.floatingButtonClosed = [floating](engine::Node* table) {
      if (FloatingButton* button = floating(table)) button->setWebviewClosed();
    };
    // A page shown on the table gives the table its add-cash button back.
    if (!hooks.createAddCashButton) hooks.createAddCashButton = [](engine::Node* table) {
      if (auto* scene = dynamic_cast<RummyGameScene*>(table)) scene->createAddCashButton(true, true);
    };
    web::setWebViewHooks(std::move(hooks));
    FloatingButton::Hooks button = FloatingButton::hooks();
    if (!button.restorePage) button.restorePage = [](engine::Node* page) {
      // The button knows its page only as a plain node. A page of another class, or a null one, is
      // left alone.
      if (auto* minimised = dynamic_cast<MinimizableWebviewLayer*>(page)) minimised->setToNormalPosition();
    };
    if (!button.openPage) button.openPage = [](const std::string& address, const std::string& title) {
      web::WebArea::openWeb(address, title, "0", "0");
    };
    // The table shows the declaration status, the result board, the
    // declaration dialog, the sliding leaderboard or its settings panel.
    if (!button.tableHidesButton) button.tableHidesButton = [] {
      RummyApplication* current = RummyApplication::getDelegate();
      auto* scene = current ? dynamic_cast<RummyGameScene*>(current->getRummyGameScene()) : nullptr;
      GamePlayLayer* table = scene ? scene->getGamePlayLayer() : nullptr;
      // Without a table there is nothing that could cover the button, so the answer is false.
      if (!scene || !table) return false;
      // Any one of the five is enough. The status and the result board are children of the scene,
      // while the declaration dialog is a child of the game layer; looking for a tag on the wrong
      // one of the two would not find it.
      return scene->getChildByTag(RummyGameScene::kDeclarationStatusTag) != nullptr ||
             scene->getChildByTag(RummyGameScene::kResultBoardTag) != nullptr ||
             table->getChildByTag(GamePlayLayer::kDeclarationDialogTag) != nullptr ||
             table->isSlideLeaderBoadVisible() || table->getSettingLayerStatus();
    };
    FloatingButton::setHooks(std::move(button));
    // The buy-chips dialog's advertisement taps run as web actions.
    BuyChipsDialog::Hooks chips = BuyChipsDialog::webManagerHooks();
    chips.advertisementTapped = [](const std::string& action) {
      // The port is a pointer that may be null and is dereferenced for the call, so a tap without
      // a port is ignored.
      if (web::actionPort()) web::performEventOnAdvertismentClick(action, web::kBuyChipsDialog, *web::actionPort());
    };
    BuyChipsDialog::setHooks(std::move(chips));
  }
  // -- the private chat dialog's line shows as a bubble on the table screen --
  {
    CreatePrivateChatDialog::Hooks chat;
    chat.showChatBubble = [](const Zuver_Ediriz::GameMessageStruct& line) {
      engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
      // The table is taken from index 1 of the running scene's children, so at least two are
      // needed before the index may be used. With one child, or no scene, the line is not shown.
      if (!scene || scene->getChildrenCount() < 2) return;
      auto* table = dynamic_cast<RummyGameScene*>(scene->getChildren()[1]);
      if (!table || !table->getGamePlayLayer()) return;
      Zuver_Ediriz::GameMessageStruct shown = line;  // the bubble copies what it shows
      table->showChatBubble(&shown);
    };
    CreatePrivateChatDialog::setHooks(std::move(chat));
  }
  // -- end of the private chat dialog --
  // -- the table screen's hooks: the application's and the dialogs' roads to
  // the running table scene and its game layer (nothing without them) --
  {
    // This and tableScene below fetch the table anew on each call. Table scenes come and go while
    // the hooks stay, so a stored pointer could outlive its table.
    auto gameLayer = []() -> GamePlayLayer* {
      RummyApplication* current = RummyApplication::getDelegate();
      return current ? dynamic_cast<GamePlayLayer*>(current->getGamePlayLayer()) : nullptr;
    };
    auto tableScene = []() -> RummyGameScene* {
      RummyApplication* current = RummyApplication::getDelegate();
      return current ? dynamic_cast<RummyGameScene*>(current->getRummyGameScene()) : nullptr;
    };
    DialogHooks dialogs = PopUpDialog::hooks();
    if (!dialogs.checkAndCallAddCashPopUp) dialogs.checkAndCallAddCashPopUp = [gameLayer] {
      if (GamePlayLayer* table = gameLayer()) table->checkAndCallAddCashPopUp();
    };
    if (!dialogs.startTableSettingIndicator) dialogs.startTableSettingIndicator = [gameLayer] {
      if (GamePlayLayer* table = gameLayer()) table->startTableSettingIndicator();
    };
    // The lobby's in-app web page is its child 9999999.
    if (!dialogs.lobbyWebPageBackKey) dialogs.lobbyWebPageBackKey = [] {
      auto* lobby = dynamic_cast<MainScene*>(ScreenContext::sceneLayer());
      // The back key is passed on only while the lobby really has the web page as a child.
      // Otherwise the press would act on the lobby itself.
      if (lobby && lobby->getChildByTag(appcore::kWebViewLayerTag)) lobby->androidBackButtonPressed();
    };
    PopUpDialog::setHooks(std::move(dialogs));
    if (app) {
      JoinHooks joins = app->getJoinHooks();
      if (!joins.sitOnTableAtEmptyIndex) joins.sitOnTableAtEmptyIndex = [gameLayer] {
        if (GamePlayLayer* table = gameLayer()) table->sitOnTableAtEmptyIndex();
      };
      // The server asked to confirm leaving: the in-table menu asks the player.
      if (!joins.showLeaveConfirmation) joins.showLeaveConfirmation = [gameLayer](const std::string& message) {
        GamePlayLayer* table = gameLayer();
        auto* menu = table ? dynamic_cast<BackMenuLayer*>(table->getChildByTag(GamePlayLayer::kBackMenuTag)) : nullptr;
        // The result tells the caller whether the player is being asked. False means there was no
        // table or no open in-table menu to ask through, and true means the menu has taken the
        // question.
        if (!menu) return false;
        menu->showConfirmationPopupForPointRummy(message);
        return true;
      };
      if (!joins.restoreFloatingButton) joins.restoreFloatingButton = [tableScene] {
        RummyGameScene* scene = tableScene();
        if (engine::Node* button = scene ? scene->getChildByTag(RummyGameScene::kAddCashButtonTag) : nullptr) {
          // 255 is full opacity, so a button that was faded or made invisible by its opacity shows
          // again. Nothing is created here: if the button is not on the scene there is nothing to
          // restore.
          button->setOpacity(255);
        }
      };
      app->setJoinHooks(std::move(joins));
      ServerContentHooks content = app->getServerContentHooks();
      if (!content.rulesScriptChanged) content.rulesScriptChanged = [tableScene] {
        RummyGameScene* scene = tableScene();
        // Only a table that is open now is told about the changed rules script. With no table the
        // call does nothing.
        if (GamePlayLayer* table = scene ? scene->getGamePlayLayer() : nullptr) table->luaInitializationSuccess();
      };
      app->setServerContentHooks(std::move(content));
    }
  }
  // -- end of the table screen's hooks --
  ImagePicker::installHostCallback();  // the host's picked photo reaches the picker on the main thread
  MainScene::setPictureChooser(guest_picture::choose);  // the lobby's photo buttons
  // -- the lobby button pictures asked for again when they did not all arrive --
  if (app) {
    // A fresh copy is taken because installDrawer has already put its banner hooks into this
    // table, and they must survive the write below.
    PictureHooks pictures = app->getPictureHooks();
    if (!pictures.retryButtonDownload) pictures.retryButtonDownload = [] {
      if (RummyApplication* current = RummyApplication::getDelegate()) current->retryButtonDownload();
    };
    app->setPictureHooks(std::move(pictures));
    // The in-app review push falls back to the lobby's rate action.
    app->setLobbyRateAction([] {
      if (auto* lobby = dynamic_cast<MainScene*>(ScreenContext::sceneLayer())) lobby->rateButtonCB(nullptr);
    });
  }

  // -- the tutorial offers and help screens (ui/tutorial): the lobby's
  // actions and the fixed pages they open, the offer on the table's and the
  // rebuild's roads, and the lobby's makers of the 21-card chooser, the rules
  // popup and the information popup; only empty seams are filled --
  {
    // Built from empty and handed over as one set, so a help hook that is not assigned in this
    // block is left empty.
    HelpHooks help;
    help.pageAddress = [](HelpPage page) -> std::string {
      const RummyApplication* current = RummyApplication::getDelegate();
      const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
      switch (page) {
        case HelpPage::kVideoTutorial:
          return web::fixedPageAddress(web::FixedPage::kVideoTutorial, stuff, web::webSettings());
        case HelpPage::kInfo21RummyTutorial:
          return web::fixedPageAddress(web::FixedPage::kInfo21RummyTutorial, stuff, web::webSettings());
        case HelpPage::kLearnRummyTutorial:
          return web::fixedPageAddress(web::FixedPage::kLearnRummyTutorial, stuff, web::webSettings());
        case HelpPage::kFraudPrevention:
          return web::fixedPageAddress(web::FixedPage::kFraudPrevention, stuff, web::webSettings());
        case HelpPage::kDeckShuffle:
          return web::fixedPageAddress(web::FixedPage::kDeckShuffle, stuff, web::webSettings());
        case HelpPage::kTwentyOneRules:
          // This address is not made by fixedPageAddress: it is the host from the settings with
          // the path joined on as plain text, and the game stuff plays no part in it.
          return web::webSettings().developmentHost + "/quandreloprod/howtoplay21s.php";
      }
      return std::string();
    };
    // Gives the lobby only while it is the current scene layer, and null on the login or table
    // screen. The actions below then do nothing, and a caller that needs to know beforehand can
    // ask lobbyShown.
    auto lobby = [] { return dynamic_cast<MainScene*>(ScreenContext::sceneLayer()); };
    help.lobbyShown = [lobby] { return lobby() != nullptr; };
    help.playNow = [lobby] {
      // The lobby's button callbacks are reused here with a null argument, because no button was
      // pressed.
      if (MainScene* scene = lobby()) scene->quandreloNowCB(nullptr);
    };
    help.createPrivateTable = [lobby] {
      if (MainScene* scene = lobby()) scene->createAPrivateTableCB(nullptr);
    };
    help.joinTournamentTable = [lobby] {
      if (MainScene* scene = lobby()) scene->joinTournamentTableCB(nullptr);
    };
    help.start21CardTutorial = [lobby] {
      if (MainScene* scene = lobby()) scene->start21CardTutorial();
    };
    help.updateOrientation = [lobby] {
      if (MainScene* scene = lobby()) scene->updateOrientation();
    };
    help.setLobbyNotLandscape = [lobby](bool notLandscape) {
      if (MainScene* scene = lobby()) scene->setEnteredInPortrait(notLandscape);
    };
    HelpHooks::set(std::move(help));
    if (app) {
      // The application's own opener of the offer (the way back from a tutorial table) makes it here.
      RummyApplication::TutorialOfferMaker offers;
      // The dialog type comes first here, but showOnScene and the showAskForTutorial seam below
      // take the event type first. All are strings, so a mix-up would compile without a word.
      offers.create = [](const std::string& dialogType, const std::string& eventType) -> engine::Node* {
        AskForInteractiveTutorialLayer* dialog = AskForInteractiveTutorialLayer::create();
        if (dialog) {
          dialog->setDialogType(dialogType);
          dialog->setEventType(eventType);
        }
        return dialog;
      };
      offers.isOffer = [](const engine::Node* node) {
        // Recognises the offer by its class and not by a tag. A null node gives false.
        return dynamic_cast<const AskForInteractiveTutorialLayer*>(node) != nullptr;
      };
      app->setTutorialOfferMaker(std::move(offers));
      RummyApplication::TableSeams table = app->getTableSeams();
      if (!table.showAskForTutorial) {
        table.showAskForTutorial = [](const std::string& eventType, const std::string& dialogType) {
          AskForInteractiveTutorialLayer::showOnScene(eventType, dialogType);
        };
      }
      app->setTableSeams(std::move(table));
      LifeCycleHooks life = app->getLifeCycleHooks();
      auto earlier = life.reopenSubLayer;
      life.reopenSubLayer = [earlier](SubLayer code, engine::Node* layer) {
        // This handler was installed last, so it sees each code first. It keeps 5 for the tutorial
        // offer and hands on the rest: code 8, for example, goes to the settings handler, which
        // opens the menu and presses "Settings".
        if (code != 5) {
          if (earlier) earlier(code, layer);
          return;
        }
        AskForInteractiveTutorialLayer::showOnScene("playpool", "interactive_tutorial_not_complete");
      };
      app->setLifeCycleHooks(std::move(life));
      RummyApplication::LobbySeams seams = app->getLobbySeams();
      if (!seams.createTwentyOneTutorialChooser) {
        // The return type is spelled out so that the lambda yields a plain node pointer and not
        // the concrete layer class.
        seams.createTwentyOneTutorialChooser = []() -> engine::Node* { return MultilineCardsRummyTutorial::createLayer(); };
      }
      if (!seams.createGameRulesLayer) {
        seams.createGameRulesLayer = [](const std::string& gameType) -> engine::Node* {
          return GameRulesLayer::createRulesLayer(gameType);
        };
      }
      if (!seams.createInformationView) {
        seams.createInformationView = [](const std::string& title, const std::string& text) -> engine::Node* {
          return InformationViewLayer::createInformationView(title, "", text, nullptr);
        };
      }
      app->setLobbySeams(std::move(seams));
    }
  }
  // -- end of the tutorial offers and help screens --

  // -- the lobby's seams: its pages through the web area, the session's facts
  // through the application (read at each call, so a replaced application
  // object is the one asked); seams filled before are kept --
  if (app) {
    // The second visit to the lobby seams in this function. The copy already holds the tutorial,
    // rules and information makers stored above, and writing it back keeps them.
    RummyApplication::LobbySeams seams = app->getLobbySeams();
    if (!seams.openPage) {
      seams.openPage = [](const std::string& address, const std::string& title, int kind, const std::string& extra,
                          bool signedPage) { web::WebArea::processWebViewWithData(address, title, kind, extra, signedPage); };
    }
    if (!seams.openSignedPage) {
      seams.openSignedPage = [](const std::string& address) {
        // The address is signed first and the signed form is opened. This signing goes through
        // getPromotionalSalt, whereas signAddress below uses geturlWithSecuritySalt, so the two
        // seams are not interchangeable.
        web::WebArea::openWeb(web::WebArea::getPromotionalSalt(address), "", "0", "0");
      };
    }
    if (!seams.signAddress) {
      seams.signAddress = [](const std::string& address) { return web::WebArea::geturlWithSecuritySalt(address, "0", "0"); };
    }
    if (!seams.openKycWebPage) seams.openKycWebPage = [] { web::WebPages::openKycWebPage(); };
    // Reads the game stuff and the web settings when a page is asked for, so the address follows
    // their current values. The two seams below hold copies of this function, as the local ends
    // with this block.
    const auto fixedPage = [](web::FixedPage page) {
      const RummyApplication* current = RummyApplication::getDelegate();
      return web::fixedPageAddress(page, current ? current->getGameStuff() : nullptr, web::webSettings());
    };
    if (!seams.twentyOneRulesPage) {
      seams.twentyOneRulesPage = [fixedPage] { return fixedPage(web::FixedPage::kZiveziRule21Rummy); };
    }
    if (!seams.twentyOneInfoPage) {
      seams.twentyOneInfoPage = [fixedPage] { return fixedPage(web::FixedPage::kLearn21RummyTutorial); };
    }
    if (!seams.jabberState) {
      seams.jabberState = [] {
        const RummyApplication* current = RummyApplication::getDelegate();
        // Minus one stands for having no application to ask.
        return current ? current->getJabberStateForLobby() : -1;
      };
    }
    if (!seams.installNotify) {
      seams.installNotify = [] {
        if (RummyApplication* current = RummyApplication::getDelegate()) current->sendInstallNotify();
      };
    }
    if (!seams.tournamentInfoText) {
      seams.tournamentInfoText = [] {
        const RummyApplication* current = RummyApplication::getDelegate();
        return current ? current->getTournamentInfoText() : std::string();
      };
    }
    app->setLobbySeams(std::move(seams));
  }
  // -- end of the lobby's seams --

  LobbyScreens::install(app);  // the lobby's choosers and hooks
  // What the application answers itself, where no screen filled it (last).
  if (app) app->fillOwnHooks();
  return &screens;
}

// Takes back what refers to the application and must therefore run while it still exists. With a
// null application only the lobby part is called. The hooks given to the dialogs and settings
// screens are not cleared here; they look up the application on each call.
void Screens::uninstall(RummyApplication* app) {
  LobbyScreens::uninstall(app);
  if (app) app->setScreens(nullptr);
  if (app) app->setTableScreens(nullptr);
  if (app) TableScreens::setPanelMakers(nullptr);
  if (app) uninstallLogin();
  // Assigning a fresh object empties both page makers. A later install fills only empty ones, so
  // without this it would keep the old makers.
  if (app) LoginPageViews::get() = LoginPageViews();
  if (app) web::WebArea::uninstall(app);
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

// Chooses between two kinds of dialog. If there are link buttons, the error-button dialog is shown
// with the title, message, callback and tag, and the first and second button, the cross and the
// cancelable flag are not used. Otherwise the ordinary dialog gets the two buttons and the cross.
void Screens::createAndShowPopUpDialog(const TwoButtonPopup& dialog) {
  if (!dialog.linkButtons.empty()) {
    PopUpDialog::createAndShowPopUpDialogWithErrorBtns(dialog.title, dialog.message, dialog.linkButtons, dialog.callback,
                                                       dialog.tag);
    return;
  }
  PopUpDialog* shown = PopUpDialog::createAndShowPopUpDialog(dialog.title, dialog.message, dialog.firstButton,
                                                             dialog.secondButton, dialog.cross, dialog.callback,
                                                             dialog.tag, false);
  // The dialog may be null, so it is tested first. The flag is only ever switched off here; when
  // the request is cancelable the dialog keeps its own default.
  if (shown && !dialog.cancelable) shown->setIsCancelable(false);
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

engine::Node* Screens::createGameRequestList() { return GameRequestLayer::createGameRequest(); }

// The layer is handed to the autorelease pool, so the caller has to attach or retain it before the
// pool is next emptied.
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

// ---- The tutorial table (ui/tutorial): the offline table's own scene ----
engine::Scene* TableScreensMaker::createTutorialTableScene(RummyViewController* controller) {
  return RummyTutorialGameScene::createtutorialScene(controller);
}
// ---- end of the tutorial table ----

engine::Node* TableScreensMaker::createWebViewLayer(const std::string& address, const std::string& title) {
  return web::WebArea::createWebViewLayer(address, title);
}

std::string TableScreensMaker::signPageAddress(const std::string& address) {
  return web::WebArea::geturlWithSecuritySalt(address, "0", "0");
}

engine::Node* TableScreensMaker::createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) {
  // The layer receives the address of the caller's record, so the pointer is not null, but the
  // record stays the caller's.
  return AutoSplitWinnerLayer::createAutoSplitWinnerLayer(&result);
}

engine::Node* TableScreensMaker::createTournamentWinLoseLayer(const std::string& text) {
  return TournamentWinLoseLayer::createLayer(text);
}

engine::Node* TableScreensMaker::createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result,
                                                               const Card& wildCard, RummyViewController* controller) {
  return InvalidDeclarationLayerNew::createLayer(&result, &wildCard, controller);
}

// -- the table's own panels: the leaderboards and the ranking (ui/lobby) and
// the settings panel (ui/settings), which the table room cannot link --

engine::Node* TableScreensMaker::createSlideLeaderBoardLayer() { return SlideLeaderBoardLayer::createLeaderBoard(); }

engine::Node* TableScreensMaker::createTournamentSlideLeaderBoardLayer() {
  return TournamentSlideLeaderBoardLayer::createLeaderBoard();
}

engine::Node* TableScreensMaker::createTournamentRanking(RummyViewController* controller, const std::string& message) {
  return TournamentRanking::createLeaderBoard(controller, message);
}

// The caller holds its panels as plain nodes, so this method and the other panel methods below
// find the real class with a cast. A null panel or one of another class is ignored, which lets the
// caller pass whatever it has without checking.
void TableScreensMaker::setTournamentRankingTitle(engine::Node* panel, const std::string& title) {
  if (auto* ranking = dynamic_cast<TournamentRanking*>(panel)) ranking->setInfoMessage1(title);
}

// A previous hand goes to the ordinary sliding leaderboard only. The tournament board is a class
// of its own and takes its data through showTournamentStandings, so a result sent to the wrong one
// has no effect.
void TableScreensMaker::showPreviousHand(engine::Node* panel, const Zuver_Ediriz::RummyResultStruct& result) {
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) board->setPreviousHandInfoData(result);
}

void TableScreensMaker::showPreviousHandError(engine::Node* panel, const std::string& text) {
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) board->OnGetPreviousHandInfoError(text);
}

void TableScreensMaker::showTournamentStandings(engine::Node* panel,
                                                const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) {
  if (auto* standings = dynamic_cast<TournamentSlideLeaderBoardLayer*>(panel)) standings->setLeaderBoardInfoData(board);
}

void TableScreensMaker::showTournamentStandingsError(engine::Node* panel, const std::string& text) {
  if (auto* standings = dynamic_cast<TournamentSlideLeaderBoardLayer*>(panel)) standings->OnGetLeaderBoardInfoError(text);
}

engine::Node* TableScreensMaker::createTableSettingLayer() { return TableSettingLayer::createTableSettingLayer(); }

engine::Node* TableScreensMaker::createPrivateChatDialog(const RummyPlayer& player) {
  CreatePrivateChatDialog* dialog = CreatePrivateChatDialog::createPrivateChatDialog();
  // The dialog gets a RummyPlayer object of its own, built from the given one, and ownership moves
  // into it with the pointer. It can therefore stay open after the caller's object is gone.
  if (dialog) dialog->setRummyPlayer(std::make_unique<RummyPlayer>(&player));
  return dialog;
}

engine::Node* TableScreensMaker::createFloatingButton(const std::string& picture) {
  // The same picture is passed for all three image arguments, so the button does not change its
  // look between states.
  return FloatingButton::create(picture, picture, picture, engine::ui::Widget::TextureResType::LOCAL);
}

bool TableScreensMaker::isTableSettingLayerOut(engine::Node* panel) {
  auto* settings = dynamic_cast<TableSettingLayer*>(panel);
  // The answer is the reverse of getShowingLayer: the panel counts as out when that flag is false.
  // A null panel or another kind of node gives false, so false alone does not prove that a
  // settings panel exists.
  return settings && !settings->getShowingLayer();
}

void TableScreensMaker::pushBackSlideLeaderBoard(engine::Node* panel) {
  if (auto* board = dynamic_cast<SlideLeaderBoardLayer*>(panel)) board->pushBackLeaderBoard();
}

void TableScreensMaker::slideTableSettingLayer(engine::Node* panel) {
  if (auto* settings = dynamic_cast<TableSettingLayer*>(panel)) settings->slideSettingLayer();
}
// -- end of the table's own panels --
