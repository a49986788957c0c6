#pragma once
// The fixture of the tutorial offer and help screen tests: the screen harness
// with an application that records the table chooser, the landscape switch
// and the pages and tutorials these screens open; the lobby's actions
// recorded through the help hooks (the lobby is taken as shown unless a test
// says otherwise); the two orientations; and the configuration's tutorial flags.

#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/tutorial/HelpHooks.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "xmpp/records/GameStuffStruct.h"

class HelpRecordingApplication : public ScreenRecordingApplication {
 public:
  void showPointsTable(const std::string& tableType, bool flag) override { pointsTables.push_back(tableType); }
  void tableSwitchToLandscape(bool toTable) override {
    ++landscapeSwitches;
    setTableLandscape(true, isKeepLandscape(), getSelectedLearnItem());
  }
  std::vector<std::string> pointsTables;
  int landscapeSwitches = 0;
};

struct OpenedPage {
  std::string address;
  std::string title;
};

class HelpFixture : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    useApplication<HelpRecordingApplication>();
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
    RummyApplication::LobbySeams seams = app_->recording()->getLobbySeams();
    seams.openPage = [this](const std::string& address, const std::string& title, int, const std::string&, bool) {
      pages_.push_back({address, title});
    };
    seams.showInteractiveTutorialGame = [this] { ++tutorialGames_; };
    app_->recording()->setLobbySeams(std::move(seams));
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    HelpHooks::set(savedHooks_);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    orient(false);
    ScreenHarness::TearDown();
  }
  HelpRecordingApplication* app() const { return static_cast<HelpRecordingApplication*>(app_->recording()); }

  void enableTutorials(bool interactive, bool video) {
    Zuver_Ediriz::GameStuffStruct config;
    config.interactive_tutorial = interactive;
    config.video_tutorial = video;
    app_->recording()->OnGetRummyGameStuffSuccess(&config);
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
};
