// The table reply relay: each call becomes the record a server reply makes
// and reaches the table listener in a later scheduler pass, in call order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppTableListener.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "engine/core/Director.h"

namespace {

struct RecordingTableListener : CMainAppTableListener {
  void OnThrowCardSuccess(CPPThrowCard* reply) override {
    events.push_back("throw " + reply->from + " " + reply->card + " [" + reply->cardshash + "]");
    delete reply;
  }
  void OnPlayerTurnReceived(CPPTurnReceived* turn) override {
    const int seconds = static_cast<int>(turn->turn_deadline - turn->turn_start_time);
    events.push_back("turn " + turn->table_jid + " " + turn->player + " " + turn->playerindex + " " +
                     turn->movecount + " " + std::to_string(seconds));
    delete turn;
  }
  void OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* update) override {
    events.push_back("update " + update->table_jid + " " + update->seat->player + (update->kill ? " killed" : ""));
    delete update;
  }
  void OnPickCardReceived(CPPPickCardReceived* pick) override {
    events.push_back("pick " + pick->player + " " + pick->card + (pick->cardfromtable ? " table" : " deck"));
    delete pick;
  }
  void OnStartGameSuccess(std::string tableId) override { events.push_back("start " + tableId); }
  std::vector<std::string> events;
};

class CMainAppRelayTest : public ::testing::Test {
 protected:
  void SetUp() override { app_.SetTableListener(&listener_); }
  void TearDown() override { engine::Director::getInstance()->resetForTesting(); }
  void Tick() { engine::Director::getInstance()->tick(); }

  RecordingTableListener listener_;
  CMainApp app_;
};

TEST_F(CMainAppRelayTest, RepliesArriveInALaterPassInCallOrder) {
  app_.OnThrowCardSuccess("tutorial", "5H", "");
  app_.OnPlayerTurnReceived(new std::string("tutorial"), new std::string("bot"), new std::string("2"), 1000.0, 1030.0,
                            new std::string("7"));
  app_.OnStartGameSuccess("tutorial");
  EXPECT_TRUE(listener_.events.empty());  // never inside the call
  Tick();
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"throw tutorial 5H []", "turn tutorial bot 2 7 30",
                                                         "start tutorial"}));
}

TEST_F(CMainAppRelayTest, ATableUpdateHoldsItsOwnSeatAndAPickFromTheDeckIsNotFromTheTable) {
  auto seat = std::make_unique<Zuver_Ediriz::SeatInfoStruct>();
  seat->player = "bot@rummy.test";
  app_.OnTableUpdateReceived("tutorial", seat.get(), false);
  seat.reset();  // the caller's seat goes; the queued record keeps its copy
  app_.OnPickCardReceived("tutorial", "bot", "KS", false, true);
  Tick();
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"update tutorial bot@rummy.test", "pick bot KS deck"}));
}

TEST_F(CMainAppRelayTest, WithoutAListenerTheRecordsAreFreed) {
  app_.SetTableListener(nullptr);
  app_.OnThrowCardSuccess("tutorial", "5H", "");
  app_.OnPlayerTurnReceived(new std::string("t"), new std::string("p"), new std::string("1"), 0, 30,
                            new std::string("1"));
  app_.OnPlayerLeaveTableSuccess("tutorial");
  Tick();  // the sanitizer build reports anything left
  EXPECT_TRUE(listener_.events.empty());
}

TEST_F(CMainAppRelayTest, AListenerThatDetachesAndDiesBeforeTheNextPassIsNotReached) {
  // The offline table's listener can go (the player leaves the tutorial)
  // between a reply and the next pass: its jobs free their records instead.
  auto gone = std::make_unique<RecordingTableListener>();
  app_.SetTableListener(gone.get());
  app_.OnThrowCardSuccess("tutorial", "5H", "");
  app_.OnPickCardReceived("tutorial", "bot", "KS", true, true);
  app_.OnStartGameSuccess("tutorial");
  app_.SetTableListener(nullptr);
  gone.reset();
  Tick();  // the sanitizer build reports a use after free or a leak
  // A listener attached later receives only what is relayed after it.
  app_.SetTableListener(&listener_);
  app_.OnStartGameSuccess("again");
  Tick();
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"start again"}));
}

}  // namespace
