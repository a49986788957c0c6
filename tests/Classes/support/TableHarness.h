#pragma once
// Event-trace harness for the table model.
//
// The tests reach the application as a TableApp (an AppUnderTest), whose
// recording application (TableRecordingApplication.h, made in
// TableHarness.cpp) stands in for the application object: its senders,
// re-synchronising and notices write one line each into a trace instead of
// reaching the XMPP thread or a screen, and UI events still reach the real
// table controller, whose queue the tests read. A test replaces more of the
// application's members through the TableApp's hooks. TableFixture builds a
// table from a snapshot with the user at seat 1 (13 cards) and another
// player at seat 2, and offers helpers to feed incoming events the way the
// application handlers do (replies at the front, pushes at the back).
//
// Only TableHarness.cpp and the application's own tests include
// TableRecordingApplication.h (and so RummyApplication.h).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "Classes/model/CardUtils.h"
#include "xmpp/records/GiftInfo.h"
#include "Classes/model/RummyGame.h"
#include "Classes/app/RummyViewController.h"
#include "xmpp/records/TableInfoStruct.h"
#include "tests/support/AppUnderTest.h"
#include "tests/support/TestClocks.h"

class Card;
class CMainAppPushListener;
struct CPPAdminMessage;
struct CPPPickCardReceived;
struct CPPPickCardSuccess;
struct CPPStandupSuccess;
struct CPPTournamentInfoStruct;
class TableScreens;
namespace engine {
class Sprite;
}
namespace velmo {
class LuaHelper;
class VResponse;
}  // namespace velmo
namespace Zuver_Ediriz {
struct GroupingCardsStruct;
struct InvalidDeclareResult;
struct JoinPublicTableStruct;
struct MttLeaderBoardInfoStruct;
struct PlayerTableInfo;
struct PoolRummyPointsStruct;
struct RummyResultStruct;
struct WinnerPopupStruct;
}  // namespace Zuver_Ediriz

namespace table_test {

constexpr const char* kTable = "table1@rummy.test";
constexpr const char* kMe = "me@rummy.test";
constexpr const char* kOther = "bob_42@rummy.test";

inline std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out;
}

// What a test puts in place of the recording application's members, each
// with the member's signature. A hook named after a member replaces it while
// set; unset, the application's own member runs. A hook named onX runs
// before the application's own X (or X's hook), which still runs.
struct TableHooks {
  // Notices, pop-ups and timers of the table screen.
  std::function<void(const std::string& text)> showTopAnimatedNotificationWithMessage;
  std::function<void(const std::string& text)> onShowTopAnimatedNotificationWithMessage;
  std::function<void()> startHandsValueCardBaseGlowTimer;
  std::function<void(const std::string& text, int source)> showGetChipsAlertWithMessage;
  std::function<void(const std::string& b1, const std::string& switchTableId, const std::string& unused,
                     const std::string& title, const std::string& b2, const std::string& b3)>
      showAddCashPopupOnTable;
  std::function<void(const std::string& text)> showMessageDialog;
  // showMessageDialog(text, showCancel).
  std::function<void(const std::string& text, bool showCancel)> showMessageDialogWithCancel;
  std::function<void()> onRemovePopupDialogsIfAny;
  std::function<void()> onStartSendCardsGroupingTimer;
  // Requests and analytics.
  std::function<void(const std::string& event)> sendUserJourneyEvent;
  std::function<std::string(const std::string& name)> addTableTypeAndChipsToEventName;
  std::function<void(const std::string& issue, const std::string& playerId)> sendReportIssueString;
  std::function<void(const std::string& tableId, const std::string& roundNumber)> getPreviousHandInfo;
  std::function<void(const std::string& eventId, const std::string& tableId)> getLeaderBoardInfo;
  std::function<void(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups, const std::string& tableId)>
      sendGroupedCardsToServer;
  std::function<void(const std::string& eventId, const std::string& tableId,
                     std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> arrived)>
      requestKnockOutRank;
  // Leaving, switching and joining tables; other screens.
  std::function<void(const std::string& tableId)> leaveTable;
  std::function<void(int type, const std::string& data)> hideRummyTableWithEventTypeAndPerformEventWithData;
  std::function<void(const std::string& tableId)> askTableLeaveConfirmationNotifier;
  std::function<void(const std::string& level)> switchRummyTable;
  std::function<void(const std::string& tableId)> leaveCurrentTableAndJoinNewTableWithId;
  std::function<void(bool twentyOneCards, const std::string& tableId, const std::string& level,
                     const std::string& source)>
      joinTable;
  std::function<void(const std::string& peer, bool closeOnSend)> showChatLayerFor;
  std::function<void()> showRummyInAppLayer;
};

class RecordingApplication;  // TableRecordingApplication.h

// The application of a table test, reached as the tests do (AppUnderTest),
// with its recording application's trace, switches and hooks.
class TableApp : public rummy_test::AppUnderTest {
 public:
  // A fresh recording application, owned (the process's delegate while it lives).
  TableApp();
  ~TableApp();

  // One line per call the recording application took in.
  std::vector<std::string>& trace;
  // A table screen whose rules script rates a card at twice its code.
  bool& gameLayer;
  // The application's own chat bubble instead of a "bubble" line in the trace.
  bool& ownChatBubbles;
  TableHooks& hooks;

  // Lines of the trace that start with `prefix`.
  std::vector<std::string> lines(const std::string& prefix) const;
  void clear();

  // The application as the session's push listener (the session hands it pushes).
  CMainAppPushListener* pushListener() const;


 private:
  explicit TableApp(RecordingApplication* app);  // takes it over
  RecordingApplication* recording_;
};

// A seat record of the snapshot.
inline Zuver_Ediriz::SeatInfoStruct seatRecord(int index, const std::string& player, const std::string& state,
                                               const std::vector<std::string>& cards = {}) {
  Zuver_Ediriz::SeatInfoStruct seat;
  seat.index = index;
  seat.player = player;
  seat.name = player.substr(0, player.find('@'));
  seat.state = state;
  for (const auto& card : cards) seat.hand_cards.emplace_back(card, -1);
  return seat;
}

// 13 distinct cards: clubs 1..13 (codes "1".."13").
inline std::vector<std::string> clubs() {
  std::vector<std::string> cards;
  for (int code = 1; code <= 13; ++code) cards.push_back(std::to_string(code));
  return cards;
}

// The fixture over an application of type App: a TableApp (TableFixture) or,
// for the application's own tests, the recording application itself
// (RecordingTableFixture, TableRecordingApplication.h).
template <class App>
class BasicTableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
    app = std::make_unique<App>();
    app->setMineInfo(std::make_unique<CFriend>("me", "", std::string(kMe) + "/Rummy", ""));
  }

  void TearDown() override {
    app->setRummyGame(nullptr);
    app.reset();
    CJabber::destroyInstance();
  }

  // A snapshot of a running points table: the user at seat 1 holding clubs,
  // another player at seat 2; `state` and `turn` as the server sends them.
  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> snapshot(const std::string& state = "waiting_player_to_pickcard",
                                                          const std::string& turn = "1") {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = kTable;
    info->type = "Public";
    info->maxplayers = "6";
    info->roundno = "2";
    info->movecount = "4";
    info->floorcard = "40";
    info->wildcard = "27";
    info->tablestate = state;
    info->current_index = turn;
    info->sync_card_groups_time = 5;
    info->seats.push_back(seatRecord(1, kMe, "playing", clubs()));
    info->seats.push_back(seatRecord(2, kOther, "playing"));
    return info;
  }

  // Builds the table from a snapshot and shows it (the controller starts its queue).
  RummyGame* open(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    app->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app->tableServices()));
    app->showRummyTable(app->getRummyGame());
    app->clear();
    return game();
  }
  RummyGame* openDefault() { return open(snapshot()); }

  RummyGame* game() const { return app->getRummyGame(); }
  RummyPlayerWithCards* me() const { return game()->myPlayer(); }

  void push(IncomingNetworkEventForGame code, TableEventItem item = nullptr) {
    game()->addOnIncomingNetworkEvent(std::make_unique<IncomingNetworkEvent>(code, std::move(item)));
  }
  void reply(IncomingNetworkEventForGame code, TableEventItem item = nullptr) {
    game()->insertOnIncomingNetworkEvent(std::make_unique<IncomingNetworkEvent>(code, std::move(item)));
  }

  // The codes of the UI events waiting in the controller's queue, oldest first.
  std::vector<int> uiQueue() const {
    std::vector<int> codes;
    if (auto* queue = app->getTableController()->getanimationArray()) {
      for (const auto& animation : *queue) codes.push_back(animation->getEvent());
    }
    return codes;
  }

  // The wall clock starts at 1000 s (the table model's request times).
  testing_support::TestClocks clocks{1000.0};
  std::unique_ptr<App> app;
};

class TableFixture : public BasicTableFixture<TableApp> {};

}  // namespace table_test
