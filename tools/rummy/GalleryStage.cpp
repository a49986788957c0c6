/*
 * Sets up a complete application inside the process for one gallery picture, and takes it down
 * again so that the next picture starts afresh. The constructor makes a temporary folder, a test
 * driver that moves time, an open session that needs no login and the application, then installs
 * the screens on it. The run methods switch scenes and advance lets time pass; most of the rest
 * hands calls straight to the application. Much of the state is in shared singletons, so the
 * destructor has to release or reset them in an order that keeps each alive while others still use
 * it.
 */
#include "GalleryStage.h"

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/NotificationHelper.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "velmo/LuaManager.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"

namespace rummy_tool {

namespace {

// The application of a gallery picture: what would leave the process (the
// journey events, links opened in a browser) stays in it.
class GalleryApplication : public RummyApplication {
 public:
    // The event is dropped, so no journey reaches a server from a picture.
    void sendUserJourneyEvent(const std::string&) override {}
    // Returning true tells the caller the link was opened, so it carries on as after a success.
    bool openURL(const std::string&) override { return true; }
};

// The session of a gallery picture: open, and knowing my address as a login
// would tell it (screens that pick out my own entries compare with it).
class GallerySession : public CJabber {
 public:
    GallerySession() : CJabber(new buzz::XmppClientSettings()) {}
    // The address carries the "/Rummy" resource, like the CFriend the constructor gives the
    // application, so comparisons of full addresses match.
    buzz::Jid GetMyJid() const override { return buzz::Jid(std::string(GalleryStage::kMyAddress) + "/Rummy"); }
};

// Frames from these sheets are looked up by name in a shared cache; the constructor loads them and
// the destructor clears the cache.
constexpr const char* kSheets[] = {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist",
                                   "plist_3_rummy.plist"};

// Frame and design size are set to the same numbers, 640 by 960 upright or 960 by 640 lying, so
// SHOW_ALL scales by 1 and leaves no borders.
void orient(bool portrait) {
    engine::Director* director = engine::Director::getInstance();
    const float width = portrait ? 640 : 960;
    const float height = portrait ? 960 : 640;
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
}

}  // namespace

// The order matters: the folder comes before the stores that are reloaded, the screen size before
// the application, and the session before the application that works with it.
GalleryStage::GalleryStage(bool portrait) : portrait_(portrait) {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array and
    // not a literal. If it fails, folder_ stays empty, the writable path is left alone and the
    // destructor has nothing to delete.
    char pattern[] = "/tmp/rummy-gallery-XXXXXX";
    if (::mkdtemp(pattern)) folder_ = std::string(pattern) + "/";
    driver_ = std::make_unique<engine::TestDriver>();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!folder_.empty()) files->setWritablePath(folder_);
    // The sheets load before the screens are installed: the shipped files are found
    // through the start-up's own search paths, as the program finds them.
    Screens::findShippedFiles();
    // Both stores are reloaded after the writable path has changed, so values held from an earlier
    // stage are not carried into this one.
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    orient(portrait);
    // The host's later answers (location, advertising id, ...) never come:
    // a picture is the screen as it first shows.
    host::HostBridge::getInstance().clear();
    // The bridge is cleared just above, so handlers left by an earlier host are gone before this
    // one is attached.
    phoneHost_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    phoneHost_->setAutoAnswer(false);
    (new GallerySession())->SetStateForTesting(CJabber::kStateOpen);
    app_ = std::make_unique<GalleryApplication>();
    app_->setMineInfo(std::make_unique<CFriend>("Me", "", std::string(kMyAddress) + "/Rummy", ""));
    app_->setMyName("Me");
    // Screens receives a plain pointer while app_ keeps ownership, so the destructor must call
    // uninstall before it resets app_.
    Screens::install(app_.get());
}

// Scene first, then the links between application and session, then the objects themselves, then
// the shared caches and stores, and the folder last. Moving a step can leave something calling
// into an object already destroyed.
GalleryStage::~GalleryStage() {
    // The stage's scene leaves while the application it calls is still there.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    // The empty scene takes the place of the stage's own, and the tick that follows carries out
    // the switch, so the old scene goes while app_ still exists.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    driver_->tick();
    // The application lets go of the session here, well before destroyInstance ends it further
    // down.
    app_->registerWithSession(nullptr);
    kept_.clear();
    MainScene::setButtonOrderSourceForTesting(nullptr);
    Screens::uninstall(app_.get());
    // A picture a screen asked for may have started the network thread: it
    // stops before the application's records go.
    velmo::VHttpClient::destroyInstance();
    // Banners still queued would show on the next picture.
    NotificationHelper::getInstance()->unscheduleShowingNotifications();
    // The picture cache lives in the stage's folder: the next stage makes its own.
    velmo::WebManager::destroyInstanceForTesting();
    // The game is dropped while the application is still whole, so whatever its removal touches
    // there is still present.
    app_->setRummyGame(nullptr);
    app_.reset();
    phoneHost_.reset();
    // This ends the GallerySession that the constructor made with a bare new and did not keep a
    // pointer to.
    CJabber::destroyInstance();
    velmo::LuaManager::destruct();
    driver_.reset();
    GameSoundManager::resetForTesting();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // File settings are reset before the two stores reload, so the stores no longer read through
    // the stage's folder, which is about to be deleted.
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    // The size goes back to 960 by 640 whatever this stage used, so a portrait picture does not
    // affect what follows.
    orient(false);
    std::error_code ec;
    // The error_code form reports a failed delete in ec and does not throw it out of the
    // destructor. The test skips the call when no folder was made.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

// The first scene must be started with runWithScene and later ones replace it, since the director
// outlives a stage and may already be running one. The tick completes the switch, so sceneLayer
// can be asked right after. A null scene changes nothing.
void GalleryStage::run(engine::Scene* scene) {
    if (!scene) return;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    driver_->tick();
}

void GalleryStage::runLobby() { run(app_->getScreens()->createLobbyScene()); }
void GalleryStage::runLogin() { run(app_->getScreens()->createLoginScene()); }

// A scene with one bare layer, for content that needs neither the lobby nor a table behind it.
void GalleryStage::runPlainScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    run(scene);
}

// Time moves through the driver, so animations and timers run for the given seconds without the
// caller handling frames.
void GalleryStage::advance(double seconds) { driver_->advance(seconds); }

// Null once the application is gone or while it has no layer, so callers test it. The layer
// remains the scene's.
engine::Node* GalleryStage::sceneLayer() const { return app_ ? app_->getSceneLayer() : nullptr; }

void GalleryStage::OnFriendInvitationReceived(CPPInviteReceived* invite) { app_->OnFriendInvitationReceived(invite); }
// The pointer is passed on untouched. showGiftStore releases its unique_ptr into this call, so the
// caller no longer owns the item afterwards.
void GalleryStage::OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item) { app_->OnGetGiftStoreItemsSuccess(item); }
void GalleryStage::OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record) {
    app_->OnGetRummyGameStuffSuccess(record);
}
void GalleryStage::OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels) {
    app_->OnGetRummyLevelsListSuccess(levels);
}
// The map is lent by reference and holds plain pointers; the stage neither copies nor frees the
// records.
void GalleryStage::OnGetRummyPoolLevelsListSuccess(
    const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels) {
    app_->OnGetRummyPoolLevelsListSuccess(levels);
}
void GalleryStage::OnGetRummyTournamentLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels) {
    app_->OnGetRummyTournamentLevelsListSuccess(levels);
}
void GalleryStage::OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record) {
    app_->OnPlayerUpdateMoneyReceived(record);
}
void GalleryStage::initializeDefaultRummyBrainLua() { app_->initializeDefaultRummyBrainLua(); }
void GalleryStage::parseJsonforForceUpdate(const std::string& text) { app_->parseJsonforForceUpdate(text); }
void GalleryStage::registerWithSession(CMainApp* session) { app_->registerWithSession(session); }
void GalleryStage::setGroupingEnabledOnTable(bool enabled) { app_->setGroupingEnabledOnTable(enabled); }
// The 21-card table sets this before it shows the table, so the value is already there when the
// table is built.
void GalleryStage::setInteractive21TutorialFromLink(bool fromLink) { app_->setInteractive21TutorialFromLink(fromLink); }
void GalleryStage::setMyMoney(const std::string& money) { app_->setMyMoney(money); }
void GalleryStage::setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info) {
    app_->setRealMoneyRummyPointsTableInfoStruct(info);
}
// Ownership moves through to the application, and the destructor passes null the same way to drop
// the game.
void GalleryStage::setRummyGame(std::unique_ptr<RummyGame> game) { app_->setRummyGame(std::move(game)); }
void GalleryStage::showCouponCodeResponseLayer(const std::string& message, const std::string& incentive) {
    app_->showCouponCodeResponseLayer(message, incentive);
}
void GalleryStage::showForcePopupLayer() { app_->showForcePopupLayer(); }
void GalleryStage::showFriendList() { app_->showFriendList(); }
void GalleryStage::showRummyTable(RummyGame* game) { app_->showRummyTable(game); }
// The three arguments go on in the same order; win separates the chips_won picture from
// chips_lost.
void GalleryStage::showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey, bool win) {
    app_->showWinLoseChipsPopupDialog(message, actionKey, win);
}
void GalleryStage::welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow) {
    app_->welcomePopupDataInfoRecived(data, showNow);
}

}  // namespace rummy_tool
