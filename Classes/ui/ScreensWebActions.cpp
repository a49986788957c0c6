/*
 * Connects actions asked for by web pages to the lobby and login screens. Each hook finds the
 * current scene layer when it is called and casts it to the screen it needs; on another screen the
 * cast gives null and the hook does nothing, or returns an empty string where text is wanted. The
 * reset password hook differs: it works on the running scene, whichever screen that is.
 */
#include "ScreensWebActions.h"

#include <climits>
#include <string>
#include <utility>

#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/RestPasswordLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace screens_web {

namespace {

MainScene* lobby() { return dynamic_cast<MainScene*>(ScreenContext::sceneLayer()); }
LoginScene* login() { return dynamic_cast<LoginScene*>(ScreenContext::sceneLayer()); }

// Raises the tutorial flag at once but starts the tutorial 0.3 seconds later, on the lobby's own
// scheduler. True picks the 21 card tutorial, false the 13 card one.
void startTutorialLater(bool twentyOneCards) {
  if (TutorialFace* current = TutorialFace::current()) current->setInteractiveTutorialStarted(true);
  MainScene* now = lobby();
  if (!now) return;
  now->scheduleOnce(
      [twentyOneCards](float) {
        // Looked up again, because the scene layer may have changed during the delay; the earlier
        // pointer is not captured.
        MainScene* then = lobby();
        if (!then) return;
        // The side menu goes before the tutorial's offer opens.
        if (engine::Node* menu = then->getChildByTag(SettingLayer::kTag)) menu->removeFromParentAndCleanup(true);
        if (twentyOneCards) {
          then->start21CardTutorial();
        } else {
          then->start13CardTutorial();
        }
      },
      0.3f, "web_action_tutorial");
}

}  // namespace

// Hooks that already hold a function are left alone, so calling this again replaces nothing it
// filled before.
void installWebScreenActions() {
  web::WebActionHooks hooks = web::webActionHooks();
  if (!hooks.createAPrivateTable) hooks.createAPrivateTable = [] {
    if (MainScene* screen = lobby()) screen->createAPrivateTableCB(nullptr);
  };
  if (!hooks.joinTableWithId) hooks.joinTableWithId = [](const std::string& id) {
    if (MainScene* screen = lobby()) screen->JoinRummyTableWithId(id);
  };
  if (!hooks.playNow) hooks.playNow = [] {
    if (MainScene* screen = lobby()) screen->quandreloNowCB(nullptr);
  };
  if (!hooks.joinTournamentWithLevel) hooks.joinTournamentWithLevel = [](long long level) {
    // The lobby takes an int, so a larger level is capped before the cast: 3000000000 becomes
    // 2147483647, while 12 passes unchanged.
    if (MainScene* screen = lobby()) screen->joinTournamentTableWithLevel(level > INT_MAX ? INT_MAX : static_cast<int>(level));
  };
  if (!hooks.joinTournament) hooks.joinTournament = [] {
    if (MainScene* screen = lobby()) screen->joinTournamentTableCB(nullptr);
  };
  // The leaderboard link only marks the lobby's message badge.
  if (!hooks.showLeaderboard) hooks.showLeaderboard = [] {
    if (MainScene* screen = lobby()) screen->modifyUnreadMsgCount("1");
  };
  if (!hooks.rate) hooks.rate = [] {
    if (MainScene* screen = lobby()) screen->rateButtonCB(nullptr);
  };
  // A plain function rather than a lambda, since its work goes on after the hook returns.
  if (!hooks.startTutorial) hooks.startTutorial = &startTutorialLater;
  if (!hooks.promotionalUrl) hooks.promotionalUrl = [] {
    MainScene* screen = lobby();
    return screen ? screen->getPromotionalUrl() : std::string();
  };
  if (!hooks.promotionalHeader) hooks.promotionalHeader = [] {
    MainScene* screen = lobby();
    return screen ? screen->getPromotionalHeader() : std::string();
  };
  if (!hooks.continueLoginRequest) hooks.continueLoginRequest = [](const std::string& layer, const std::string& type) {
    if (LoginScene* screen = login()) screen->conitnueRqstAfterCaptcha(layer, type);
  };
  if (!hooks.showResetPassword) hooks.showResetPassword = [] {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The layer is made only when there is a running scene to hold it.
    RestPasswordLayer* layer = running ? RestPasswordLayer::createRestPasswordLayer() : nullptr;
    if (layer) running->addChild(layer);
  };
  web::setWebActionHooks(std::move(hooks));
}

}  // namespace screens_web
