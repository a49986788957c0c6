#include "ClientSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/NotificationHelper.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "MainThread.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace e2e_client {

namespace {
constexpr const char* kSheets[] = {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"};

// A table without the rules scripts, as a phone whose shipped copy is missing: the
// start-up's scripts folder leaves the search paths (the sandbox's close resets them).
void hideShippedScripts() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string scripts = files->fullPathForFilename("scripts");
  std::vector<std::string> kept;
  for (const std::string& path : files->getSearchPaths()) {
    if (scripts.empty() || path != scripts + "/") kept.push_back(path);
  }
  files->setSearchPaths(kept);
}
}  // namespace

bool ClientSession::Open(ClientOptions options, const rummy_test::XmppTestEnv& env, std::string* why) {
  if (!sandbox_.Open(options.prefix)) return *why = "no sandbox folder", false;
  open_ = true;
  rummy_test::TrustRoots(env.ca);
  // The shipped files are found as the program finds them (the start-up's search paths);
  // the sheets load before the screens are installed.
  Screens::findShippedFiles();
  for (const char* sheet : kSheets) {
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) {
      return *why = std::string("no sprite sheet ") + sheet, false;
    }
  }
  session_ = std::make_unique<rummy_test::OnlineMainApp>();
  CMainApp::Config config = rummy_test::MainAppConfig(env);
  if (options.port != 0) config.serverPort = options.port;
  session_->SetConfig(config);
  app_ = options.app ? std::move(options.app) : rummy_test::AppUnderTest::make();
  Screens::install(app_->get());  // the one start-up: screens and every hook, as tools/rummy has them
  if (!options.rulesScripts) hideShippedScripts();
  app_->registerWithSession(session_.get());
  session_->StartApp();
  return true;
}

bool ClientSession::Open(const std::string& prefix, const rummy_test::XmppTestEnv& env) {
  ClientOptions options;
  options.prefix = prefix;
  std::string why;
  const bool opened = Open(std::move(options), env, &why);
  if (!opened) ADD_FAILURE() << why;
  return opened;
}

void ClientSession::StartStoredLogin(const std::string& user, const std::string& token) {
  if (!app_) return;
  rummy_test::StoreAccountLogin(user, token);
  session_->DoLoginMainApp();
}

bool ClientSession::LogInStored(const std::string& user, const std::string& token) {
  if (!app_) return false;
  StartStoredLogin(user, token);
  return rummy_test::TickUntil([&] {
    return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo() && app_->getGameStuff() != nullptr;
  });
}

void ClientSession::Close() {
  if (!open_) return;
  open_ = false;
  if (app_) app_->setRummyGame(nullptr);
  for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
  if (app_) Screens::uninstall(app_->get());
  app_.reset();
  // The banner queue is the process's: banners a test left waiting would show in the next one.
  NotificationHelper::getInstance()->unscheduleShowingNotifications();
  session_.reset();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  sandbox_.Close();
}

}  // namespace e2e_client
