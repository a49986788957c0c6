// Every table task speaks the namespace its row names, under its own class
// name, and no two rows share a namespace.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AutoSplitListnerTask.h"
#include "CreatePoolRummyTableNotifierTask.h"
#include "CreatePrivateRummyTableTask.h"
#include "GameMessageListenerTask.h"
#include "GameResultListenerTask.h"
#include "GameStartListenerTask.h"
#include "GameTaskHarness.h"
#include "GetInfoForReplayTableNotifierTask.h"
#include "GetPreviousHandInfoNotifierTask.h"
#include "GetRummyLevelsTask.h"
#include "GroupingFeatureListenerTask.h"
#include "GroupingFeatureUpdateTask.h"
#include "HandCardsReceivedListenerTask.h"
#include "IAmBackListenerTask.h"
#include "JoinPublicTableTask.h"
#include "MoneyDistributionListenertTask.h"
#include "PickCardListenerTask.h"
#include "PickCardTask.h"
#include "PlayerDeclareListenerTask.h"
#include "PlayerDeclaringListenerTask.h"
#include "PlayerDropCardsTask.h"
#include "PlayerInvalidDeclareListenerTask.h"
#include "PlayerLeaveTableTask.h"
#include "PlayerStandUpTableTask.h"
#include "PlayerTurnListenerTask.h"
#include "PlayerUpdateMoneyListenerTask.h"
#include "PoolPointsListnerTask.h"
#include "RealMoneyRummyTablePointsInfoListenerTask.h"
#include "ReplayTableRoundNotifierTask.h"
#include "SelectDesiredSeatTask.h"
#include "SendDeclareCardsTask.h"
#include "SendGroupedCardsNotifierTask.h"
#include "SendIAmBackTask.h"
#include "SignalDeclareTask.h"
#include "StartGameTask.h"
#include "SwitchTableListenerTask.h"
#include "SwitchTableTask.h"
#include "TableAddCashMsgListenerTask.h"
#include "TableCardListenerTask.h"
#include "TableCenterMsgListenerTask.h"
#include "TableInformationListenerTask.h"
#include "TableJoinConfirmTask.h"
#include "TableLeaveConfirmationNotifierTask.h"
#include "TableProtocolNames.h"
#include "TableShufflePopUpListenerTask.h"
#include "TableUpdateListenerTask.h"
#include "ThrowCardTask.h"
#include "TierSelectionNotifierTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::GameTaskTest;

// Table address given to the requests that take one. Some builders turn it into a buzz::Jid, so it
// keeps the node@domain form; the checks never compare it with anything.
const char kT[] = "t1@game.localhost";

// Builds a request and returns (namespace of its query, id prefix).
template <typename Task>
std::function<std::pair<std::string, std::string>()> Request(std::function<void(Task&)> send) {
  // The task is created inside the returned function, so filling the map builds nothing and each
  // call works on a fresh task. The send function has to run before packet() is read, as it is
  // what fills the packet. The stanza is only inspected here, and its first child is taken as the
  // query.
  return [send] {
    Task task;
    send(task);
    const buzz::XmlElement* query = task.packet()->FirstElement();
    // A packet without a child gives an empty namespace, which shows up as a mismatch in the test
    // instead of a null dereference.
    return std::make_pair(query ? query->Name().Namespace() : std::string(), task.ClassName());
  };
}

// A listener needs no message to be checked: a temporary task is constructed and asked for the
// query name it listens to. The namespace is returned by value, so it outlives that temporary.
template <typename Task>
std::function<std::string()> Listener() {
  return [] { return Task().query_name().Namespace(); };
}

// Spells a class name as the Itanium C++ ABI encodes it, the form GCC and Clang return from
// typeid: N, each name preceded by its length, then E. The namespace Zuver_Ediriz has 12
// characters, hence the fixed 12. For example, StartGameTask has 13 and becomes
// "N12Zuver_Ediriz13StartGameTaskE". Renaming the namespace means changing both the text and that
// number.
std::string Mangled(const std::string& task) { return "N12Zuver_Ediriz" + std::to_string(task.size()) + task + "E"; }

// Goes through the request table row by row, builds the request of the class the row names and
// compares the namespace and class name found in the task with the row. The namespace is read from
// the finished packet, so a task that put a different one into its stanza is caught here.
TEST_F(GameTaskTest, EveryRequestSpeaksItsRowsNamespace) {
  // Keys must match the task text of the table rows exactly, and a new row needs an entry here.
  // Most arguments are empty, zero or null because only the namespace and class name are compared,
  // not the content of the query.
  const std::map<std::string, std::function<std::pair<std::string, std::string>()>> builders = {
      {"PickCardTask", Request<PickCardTask>([](auto& t) { t.SendPick(kT, "1", true, ""); })},
      {"SendGroupedCardsNotifierTask",
       Request<SendGroupedCardsNotifierTask>([](auto& t) { t.sendGroupedCards(nullptr, kT); })},
      {"ThrowCardTask", Request<ThrowCardTask>([](auto& t) { t.SendThrow(kT, "1", {}, "", "", 0, ""); })},
      {"SelectDesiredSeatTask",
       Request<SelectDesiredSeatTask>([](auto& t) { t.SelectDesiredSeat(kT, "", "", "", "", false); })},
      {"CreatePrivateRummyTableTask", Request<CreatePrivateRummyTableTask>([](auto& t) {
         t.createPrivateRummyTable(buzz::Jid(kT), "", "", "", false, "");
       })},
      {"SendDeclareCardsTask", Request<SendDeclareCardsTask>([](auto& t) { t.SendDeclareCards(kT, "", "", {}, ""); })},
      {"SignalDeclareTask", Request<SignalDeclareTask>([](auto& t) { t.SignalDeclaring(kT, "", "", ""); })},
      {"PlayerDropCardsTask", Request<PlayerDropCardsTask>([](auto& t) { t.DropCards(kT); })},
      {"GroupingFeatureUpdateTask",
       Request<GroupingFeatureUpdateTask>([](auto& t) { t.sendGroupingInfoToServer(kT, nullptr); })},
      {"SendIAmBackTask", Request<SendIAmBackTask>([](auto& t) { t.sendIAmBack(kT); })},
      {"JoinPublicTableTask",
       Request<JoinPublicTableTask>([](auto& t) { t.requestPublicTable("", {}, "", "", "", false); })},
      {"CreatePoolRummyTableNotifierTask",
       Request<CreatePoolRummyTableNotifierTask>([](auto& t) { t.createPoolRummyTable("", "", "", {}, ""); })},
      {"TableLeaveConfirmationNotifierTask",
       Request<TableLeaveConfirmationNotifierTask>([](auto& t) { t.askIfMatchMakingDone(kT); })},
      {"PlayerLeaveTableTask", Request<PlayerLeaveTableTask>([](auto& t) { t.LeaveTable(kT, 0); })},
      {"GetRummyLevelsTask", Request<GetRummyLevelsTask>([](auto& t) { t.getRummyLevels(buzz::Jid(kT)); })},
      {"GetPreviousHandInfoNotifierTask",
       Request<GetPreviousHandInfoNotifierTask>([](auto& t) { t.getPreviousHandInfo(kT, "1"); })},
      {"ReplayTableRoundNotifierTask", Request<ReplayTableRoundNotifierTask>([](auto& t) { t.playTable("", ""); })},
      {"GetInfoForReplayTableNotifierTask",
       Request<GetInfoForReplayTableNotifierTask>([](auto& t) { t.requestPreviouslyPlayedTable(); })},
      {"PlayerStandUpTableTask", Request<PlayerStandUpTableTask>([](auto& t) { t.StandUpFromTable(kT, true, 0); })},
      {"StartGameTask", Request<StartGameTask>([](auto& t) { t.StartGame(kT); })},
      {"SwitchTableTask", Request<SwitchTableTask>([](auto& t) { t.switchTable(kT, "", "", "", ""); })},
      {"TableJoinConfirmTask",
       Request<TableJoinConfirmTask>([](auto& t) { t.getJoinConfirmationMsg(kT, "", "", ""); })},
      {"TierSelectionNotifierTask", Request<TierSelectionNotifierTask>([](auto& t) { t.notifyTierStatus("", kT); })},
  };
  std::set<std::string> namespaces;
  for (const TableMessageName& row : kTableRequestNames) {
    // insert() reports false in second when the namespace is already in the set, so the later of
    // two rows sharing one is named in the failure. EXPECT lets the loop go on and list further
    // duplicates.
    EXPECT_TRUE(namespaces.insert(row.ns).second) << row.ns;
    auto it = builders.find(row.task);
    // This has to be an ASSERT because the iterator is dereferenced on the next line. A row
    // without a builder ends the test here.
    ASSERT_NE(it, builders.end()) << row.task;
    // The builder runs here, once for the row, and its pair is split into the namespace and the
    // class name.
    auto [ns, class_name] = it->second();
    EXPECT_EQ(ns, row.ns) << row.task;
    EXPECT_EQ(class_name, Mangled(row.task));
  }
  // The loop only finds rows without a builder. The size comparison catches the reverse: if a row
  // is removed and its builder stays, the 23 builders face 22 rows and the check fails.
  EXPECT_EQ(builders.size(), std::size(kTableRequestNames));
}

// The counterpart for pushed messages: each listener is compared with its row by the namespace it
// accepts. Class names are not compared here, unlike for requests.
TEST_F(GameTaskTest, EveryListenerTakesItsRowsNamespace) {
  // The spellings Listner and Listenert belong to the class names and must appear the same way in
  // the table rows, since the lookup is by exact text.
  const std::map<std::string, std::function<std::string()>> listeners = {
      {"IAmBackListenerTask", Listener<IAmBackListenerTask>()},
      {"PickCardListenerTask", Listener<PickCardListenerTask>()},
      {"TableCardListenerTask", Listener<TableCardListenerTask>()},
      {"PlayerDeclareListenerTask", Listener<PlayerDeclareListenerTask>()},
      {"PlayerDeclaringListenerTask", Listener<PlayerDeclaringListenerTask>()},
      {"GameStartListenerTask", Listener<GameStartListenerTask>()},
      {"GroupingFeatureListenerTask", Listener<GroupingFeatureListenerTask>()},
      {"PlayerInvalidDeclareListenerTask", Listener<PlayerInvalidDeclareListenerTask>()},
      {"AutoSplitListnerTask", Listener<AutoSplitListnerTask>()},
      {"PoolPointsListnerTask", Listener<PoolPointsListnerTask>()},
      {"GameResultListenerTask", Listener<GameResultListenerTask>()},
      {"RealMoneyRummyTablePointsInfoListenerTask", Listener<RealMoneyRummyTablePointsInfoListenerTask>()},
      {"SwitchTableListenerTask", Listener<SwitchTableListenerTask>()},
      {"PlayerTurnListenerTask", Listener<PlayerTurnListenerTask>()},
      {"HandCardsReceivedListenerTask", Listener<HandCardsReceivedListenerTask>()},
      {"TableAddCashMsgListenerTask", Listener<TableAddCashMsgListenerTask>()},
      {"TableShufflePopUpListenerTask", Listener<TableShufflePopUpListenerTask>()},
      {"TableInformationListenerTask", Listener<TableInformationListenerTask>()},
      {"TableCenterMsgListenerTask", Listener<TableCenterMsgListenerTask>()},
      {"PlayerUpdateMoneyListenerTask", Listener<PlayerUpdateMoneyListenerTask>()},
      {"TableUpdateListenerTask", Listener<TableUpdateListenerTask>()},
      {"MoneyDistributionListenertTask", Listener<MoneyDistributionListenertTask>()},
      {"GameMessageListenerTask", Listener<GameMessageListenerTask>()},
  };
  // This set is separate from the one for requests, so uniqueness is checked within the push table
  // only. A request and a listener may share a namespace without failing either test.
  std::set<std::string> namespaces;
  for (const TableMessageName& row : kTablePushNames) {
    EXPECT_TRUE(namespaces.insert(row.ns).second) << row.ns;
    auto it = listeners.find(row.task);
    // Stops before the call below would use an end iterator, and names the row that has no
    // listener in the map.
    ASSERT_NE(it, listeners.end()) << row.task;
    EXPECT_EQ(it->second(), row.ns) << row.task;
  }
  // Catches a listener left in the map after its row has gone, which the loop over the rows would
  // never visit.
  EXPECT_EQ(listeners.size(), std::size(kTablePushNames));
}

}  // namespace
