#pragma once
// Event-trace harness for the table model.
//
// RecordingApplication stands in for the application object: its senders,
// re-synchronising and notices write one line each into a trace instead of
// reaching the XMPP thread or a screen, and UI events still reach the real
// table controller, whose queue the tests read. TableFixture builds a table
// from a snapshot with the user at seat 1 (13 cards) and another player at
// seat 2, and offers helpers to feed incoming events the way the application
// handlers do (replies at the front, pushes at the back).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "Classes/model/CardUtils.h"
#include "xmpp/records/GiftInfo.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "Classes/app/RummyViewController.h"
#include "xmpp/records/TableInfoStruct.h"
#include "tests/support/TestClocks.h"

namespace table_test {

constexpr const char* kTable = "table1@rummy.test";
constexpr const char* kMe = "me@rummy.test";
constexpr const char* kOther = "bob_42@rummy.test";

inline std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out;
}

class RecordingApplication : public RummyApplication {
 public:
  std::vector<std::string> trace;

  void leavegame(const std::string& t, int reason) override { add("leavegame " + t); }
  void DropCards(const std::string& t) override { add("DropCards " + t); }
  void StandUpFromTable(const std::string& t, bool now, int next) override {
    add("StandUpFromTable " + t + " " + std::to_string(now) + " " + std::to_string(next));
  }
  void SelectDesiredSeat(const std::string& t, const std::string& seat, bool flag) override {
    add("SelectDesiredSeat " + seat);
  }
  void StartGame(const std::string& t) override { add("StartGame " + t); }
  void SendCardPick(const std::string& t, const std::string& card, bool faceUp, const std::string& moves) override {
    add("SendCardPick " + card + " " + std::to_string(faceUp) + " " + moves);
  }
  void SendCardThrow(const std::string& t, const std::string& card, const std::vector<std::string>& hand,
                     const std::string& moves, int strength, const std::string& version,
                     const std::string& group) override {
    add("SendCardThrow " + card + " [" + join(hand) + "] " + moves + " " + std::to_string(strength) + " " + group +
        (version.empty() ? "" : " v" + version));
  }
  void SignalDeclaring(const std::string& t, const std::string& card, const std::string& moves,
                       const std::string& group) override {
    add("SignalDeclaring " + card + " " + moves);
  }
  void SendDeclareCards(const std::string& t, const std::string& platform, const std::string& version,
                        CardGroups groups, const std::string& moves) override {
    std::vector<std::string> texts;
    for (const auto& g : groups) texts.push_back("(" + join(g) + ")");
    add("SendDeclareCards " + platform + " " + join(texts));
  }
  void GetPlayerInfo(const std::string& t, const std::string& address) override { add("GetPlayerInfo " + address); }
  void BuyGiftItem(std::unique_ptr<GiftInfo> gift) override {
    add("BuyGiftItem " + gift->index + " " + gift->cost + " [" + join(gift->friend_id) + "]");
  }
  void performChatActionFor(const std::string& t, const std::string& address, const std::string& action) override {
    add("performChatActionFor " + address + " " + action);
  }
  void sendIAmBack(const std::string& t) override { add("sendIAmBack " + t); }
  void sendGroupedCards() override { add("sendGroupedCards"); }
  void syncRummyTable(const std::string& message) override {
    add("resync: " + message);
    RummyApplication::syncRummyTable(message);
  }
  void getActiveTabeldatafromServer(const std::string& message) override { add("refetch: " + message); }
  void resyncAfterLostReply(const std::string& message) override { add("refetch: " + message); }
  void ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                 const std::string& avatar) override {
    add("notify: " + text + " | " + std::to_string(flag) + " | " + tag);
  }
  // A table screen whose rules script rates a card at twice its code.
  bool gameLayer = false;
  bool hasGamePlayLayer() const override { return gameLayer; }
  int getHandCardStrength(int cardCode) const override { return cardCode * 2; }
  void stopSendCardsGroupingTimer() override { add("stopGroupingTimer"); }
  void updateGroupingCardsStructInGame() override { add("updateGroupingCardsStructInGame"); }
  void showChatBubble(const Zuver_Ediriz::GameMessageStruct* line) override { add("bubble"); }
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override {
    add("ui " + std::to_string(animation->getEvent()));
    RummyApplication::updateUIOnNetworkEvent(std::move(animation));
  }

  // Lines of the trace that start with `prefix`.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  void clear() { trace.clear(); }

 private:
  void add(const std::string& line) { trace.push_back(line); }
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

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
    app = std::make_unique<RecordingApplication>();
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
  std::unique_ptr<RecordingApplication> app;
};

}  // namespace table_test
