#pragma once
// The seat tests' fixture: the screen harness with the placeholder sprite
// sheets loaded, my account known, and a table opened from a snapshot so the
// seat widgets have a real controller (table kind, seats, my index).

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"

namespace seats_test {

constexpr const char* kTable = "table1@rummy.test";
constexpr const char* kMe = "me@rummy.test";

inline std::string player(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

struct SeatSpec {
  int index;
  std::string address;
  std::string state = "playing";
};

class SeatsFixture : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet)) << sheet;
    }
    // The desktop host answers as a phone would (number formats, vibration).
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
    app_->setMineInfo(std::make_unique<CFriend>("me", "", std::string(kMe) + "/Rummy", ""));
  }

  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    app_->setRummyGame(nullptr);
    CJabber::destroyInstance();
    desktop_.reset();
    host::HostBridge::getInstance().clear();
    ScreenHarness::TearDown();
  }

  // Opens a table of that kind word ("Public", "Pool 101", "Tournament",
  // "TwentyOneCards") with the seats given; returns its controller.
  RummyViewController* openTable(const std::string& type, int maxPlayers, const std::vector<SeatSpec>& seats,
                                 const std::string& state = "waiting_player_to_pickcard") {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = kTable;
    info->type = type;
    info->maxplayers = std::to_string(maxPlayers);
    info->roundno = "1";
    info->tablestate = state;
    info->current_index = "1";
    info->pointvalue = "100";
    for (const auto& seat : seats) {
      Zuver_Ediriz::SeatInfoStruct record;
      record.index = seat.index;
      record.player = seat.address;
      record.name = seat.address.substr(0, seat.address.find('@'));
      record.state = seat.state;
      info->seats.push_back(record);
    }
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    return app_->getTableController();
  }

  RummyViewController* controller() const { return app_->getTableController(); }

  std::unique_ptr<host::DesktopHost> desktop_;
};

}  // namespace seats_test
