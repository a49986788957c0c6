// Every table task speaks the namespace its row names, under its own class
// name, and no two rows share a namespace.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "xmpp/tasks/table/AutoSplitListnerTask.h"
#include "xmpp/tasks/table/CreatePoolRummyTableNotifierTask.h"
#include "xmpp/tasks/table/CreatePrivateRummyTableTask.h"
#include "xmpp/tasks/table/GameMessageListenerTask.h"
#include "xmpp/tasks/table/GameResultListenerTask.h"
#include "xmpp/tasks/table/GameStartListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/GetInfoForReplayTableNotifierTask.h"
#include "xmpp/tasks/table/GetPreviousHandInfoNotifierTask.h"
#include "xmpp/tasks/table/GetRummyLevelsTask.h"
#include "xmpp/tasks/table/GroupingFeatureListenerTask.h"
#include "xmpp/tasks/table/GroupingFeatureUpdateTask.h"
#include "xmpp/tasks/table/HandCardsReceivedListenerTask.h"
#include "xmpp/tasks/table/IAmBackListenerTask.h"
#include "xmpp/tasks/table/JoinPublicTableTask.h"
#include "xmpp/tasks/table/MoneyDistributionListenertTask.h"
#include "xmpp/tasks/table/PickCardListenerTask.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "xmpp/tasks/table/PlayerDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclaringListenerTask.h"
#include "xmpp/tasks/table/PlayerDropCardsTask.h"
#include "xmpp/tasks/table/PlayerInvalidDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerLeaveTableTask.h"
#include "xmpp/tasks/table/PlayerStandUpTableTask.h"
#include "xmpp/tasks/table/PlayerTurnListenerTask.h"
#include "xmpp/tasks/table/PlayerUpdateMoneyListenerTask.h"
#include "xmpp/tasks/table/PoolPointsListnerTask.h"
#include "xmpp/tasks/table/RealMoneyRummyTablePointsInfoListenerTask.h"
#include "xmpp/tasks/table/ReplayTableRoundNotifierTask.h"
#include "xmpp/tasks/table/SelectDesiredSeatTask.h"
#include "xmpp/tasks/table/SendDeclareCardsTask.h"
#include "xmpp/tasks/table/SendGroupedCardsNotifierTask.h"
#include "xmpp/tasks/table/SendIAmBackTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/StartGameTask.h"
#include "xmpp/tasks/table/SwitchTableListenerTask.h"
#include "xmpp/tasks/table/SwitchTableTask.h"
#include "xmpp/tasks/table/TableAddCashMsgListenerTask.h"
#include "xmpp/tasks/table/TableCardListenerTask.h"
#include "xmpp/tasks/table/TableCenterMsgListenerTask.h"
#include "xmpp/tasks/table/TableInformationListenerTask.h"
#include "xmpp/tasks/table/TableJoinConfirmTask.h"
#include "xmpp/tasks/table/TableLeaveConfirmationNotifierTask.h"
#include "xmpp/tasks/table/TableProtocolNames.h"
#include "xmpp/tasks/table/TableShufflePopUpListenerTask.h"
#include "xmpp/tasks/table/TableUpdateListenerTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"
#include "xmpp/tasks/table/TierSelectionNotifierTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::GameTaskTest;

// Holds the table tasks against two name tables, kTableRequestNames for what is sent and
// kTablePushNames for what is received. Each test keeps a map from a class name to a function that
// creates the task and reports its namespace, then walks the rows, looks up the row's task and
// compares the result. Namespaces must be unique within one table; the two tables are not compared
// with each other. A new row needs an entry in the matching map and a new entry needs a row, or
// the lookup or the closing size check fails.
const char kT[] = "t1@game.localhost";

// Builds a request and returns (namespace of its query, id prefix).
template <typename Task>
std::function<std::pair<std::string, std::string>()> Request(std::function<void(Task&)> send) {
  // Captures send by copy, because the returned function is kept in a map and called long after
  // the argument is gone. No task exists until that call.
  return [send] {
    Task task;
    send(task);
    // The query is the first child of the stanza that the send function built, so send has to run
    // before this line.
    const buzz::XmlElement* query = task.packet()->FirstElement();
    // A stanza without a child gives an empty namespace instead of reading through a null pointer.
    // Both values are returned as strings, since the task and its packet are destroyed when the
    // function returns.
    return std::make_pair(query ? query->Name().Namespace() : std::string(), task.ClassName());
  };
}

// Builds a function that creates a listener, asks it which query it takes and discards it. The
// listener is neither started nor given a push.
template <typename Task>
std::function<std::string()> Listener() {
  return [] { return Task().query_name().Namespace(); };
}

// Spells a class name the way the Itanium C++ ABI encodes a nested type: N, then each name with
// its length in front, then E. PickCardTask has 12 letters, so it becomes
// N12Zuver_Ediriz12PickCardTaskE. The expected text therefore holds just for compilers that follow
// this scheme, and renaming a class or its namespace changes it.
std::string Mangled(const std::string& task) { return "N12Zuver_Ediriz" + std::to_string(task.size()) + task + "E"; }

// Also checks the class name that serves as the id prefix, so renaming a request class alters what
// goes out on the wire and fails here.
TEST_F(GameTaskTest, EveryRequestSpeaksItsRowsNamespace) {
  // The arguments are mostly empty or zero, as only the namespace and the class name are compared.
  // Two entries pass a null record and must still produce a query. The task type is written out
  // for each entry because it can't be deduced from a lambda that takes auto&.
  const std::map<std::string, std::function<std::pair<std::string, std::string>()>> builders = {
      {"PickCardTask", Request<PickCardTask>([](auto& t) { t.SendPick(kT, "1", true, ""); })},
      {"SendGroupedCardsNotifierTask",
       Request<SendGroupedCardsNotifierTask>([](auto& t) { t.sendGroupedCards(nullptr, kT); })},
      {"ThrowCardTask", Request<ThrowCardTask>([](auto& t) { t.SendThrow(kT, "1", {}, "", "", 0, ""); })},
      {"SelectDesiredSeatTask",
       Request<SelectDesiredSeatTask>([](auto& t) { t.SelectDesiredSeat(kT, "", "", "", "", false); })},
      {"CreatePrivateRummyTableTask", Request<CreatePrivateRummyTableTask>([](auto& t) {
         // This call and getRummyLevels take a buzz::Jid, so the address is converted explicitly.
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
  // Collects the namespaces met so far; insert reports false in its second value when a row
  // repeats one.
  std::set<std::string> namespaces;
  for (const TableMessageName& row : kTableRequestNames) {
    EXPECT_TRUE(namespaces.insert(row.ns).second) << row.ns;
    // The key must match the row's task name letter for letter.
    auto it = builders.find(row.task);
    // Has to be an ASSERT: going on with a missing entry would call through the end iterator
    // below.
    ASSERT_NE(it, builders.end()) << row.task;
    // The request is built here, once for its row, and the pair is split into the namespace and
    // the class name.
    auto [ns, class_name] = it->second();
    EXPECT_EQ(ns, row.ns) << row.task;
    EXPECT_EQ(class_name, Mangled(row.task));
  }
  // The loop finds rows without a builder, and this line finds builders without a row. With three
  // rows and four builders, for example, the loop could pass and just this comparison would fail.
  EXPECT_EQ(builders.size(), std::size(kTableRequestNames));
}

TEST_F(GameTaskTest, EveryListenerTakesItsRowsNamespace) {
  // The keys repeat the class names exactly as they are spelled, as in AutoSplitListnerTask and
  // MoneyDistributionListenertTask, because they are looked up by the task text of the rows.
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
  // A fresh set, so a push may use a namespace that also appears among the requests without
  // failing this test.
  std::set<std::string> namespaces;
  for (const TableMessageName& row : kTablePushNames) {
    EXPECT_TRUE(namespaces.insert(row.ns).second) << row.ns;
    auto it = listeners.find(row.task);
    // Stops the test at an unknown task and prints its name, before the iterator is used.
    ASSERT_NE(it, listeners.end()) << row.task;
    // Calling the entry creates the listener at this point, so a failure belongs to the row being
    // checked.
    EXPECT_EQ(it->second(), row.ns) << row.task;
  }
  // Catches a listener that was added to the map but has no row in the name table.
  EXPECT_EQ(listeners.size(), std::size(kTablePushNames));
}

}  // namespace
