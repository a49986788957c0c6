#pragma once
// The fixture of the tutorial offer and help screen tests: the screen harness
// with an application that records the table chooser, the landscape switch
// and the pages and tutorials these screens open; the lobby's actions
// recorded through the help hooks (the lobby is taken as shown unless a test
// says otherwise); the two orientations; and the configuration's tutorial flags.

#include <string>
#include <utility>
#include <vector>

#include "Classes/app/LobbySeams.h"
#include "Classes/ui/tutorial/HelpHooks.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/tutorial/TutorialTestApp.h"
#include "xmpp/records/GameStuffStruct.h"

struct OpenedPage {
  std::string address;
  std::string title;
};

class HelpFixture : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The application records the table chooser, and the landscape switch, which turns the table at once.
    TutorialTestApp::Hooks& app = useApplication<TutorialTestApp>()->hooks;
    app.showPointsTable = [this](const std::string& tableType, bool) { pointsTables_.push_back(tableType); };
    app.tableSwitchToLandscape = [this](bool) {
      ++landscapeSwitches_;
      app_->setTableLandscape(true, app_->isKeepLandscape(), app_->getSelectedLearnItem());
    };
    // The sheets the running app has loaded by the time these screens open.
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    savedHooks_ = HelpHooks::get();
    HelpHooks hooks = savedHooks_;
    hooks.pageAddress = [](HelpPage page) { return "https://pages.example/" + std::to_string(static_cast<int>(page)); };
    hooks.lobbyShown = [this] { return lobbyShown_; };
    hooks.playNow = [this] { lobbyActions_.push_back("playNow"); };
    hooks.createPrivateTable = [this] { lobbyActions_.push_back("privateTable"); };
    hooks.joinTournamentTable = [this] { lobbyActions_.push_back("tournament"); };
    hooks.start21CardTutorial = [this] { lobbyActions_.push_back("start21CardTutorial"); };
    hooks.updateOrientation = [this] { ++orientationUpdates_; };
    HelpHooks::set(std::move(hooks));
    appcore::LobbySeams seams = app_->getLobbySeams();
    seams.openPage = [this](const std::string& address, const std::string& title, int, const std::string&, bool) {
      pages_.push_back({address, title});
    };
    seams.showInteractiveTutorialGame = [this] { ++tutorialGames_; };
    app_->setLobbySeams(std::move(seams));
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    HelpHooks::set(savedHooks_);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    orient(false);
    ScreenHarness::TearDown();
  }

  void enableTutorials(bool interactive, bool video) {
    Zuver_Ediriz::GameStuffStruct config;
    config.interactive_tutorial = interactive;
    config.video_tutorial = video;
    app_->OnGetRummyGameStuffSuccess(&config);
  }
  engine::Node* named(const std::string& name, engine::Node* root = nullptr) const {
    return driver_->findByName(name, root);
  }

  HelpHooks savedHooks_;
  bool lobbyShown_ = true;
  std::vector<std::string> lobbyActions_;
  std::vector<OpenedPage> pages_;
  int orientationUpdates_ = 0;
  int tutorialGames_ = 0;
  std::vector<std::string> pointsTables_;
  int landscapeSwitches_ = 0;
};
