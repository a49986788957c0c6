// Every table protocol parser over one arbitrary stanza: none may crash, leak
// or read out of bounds, for a reply (ok or failed) or a push.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tests/fuzz/XmppFuzzSupport.h"
#include "xmpp/tasks/table/AutoSplitListnerTask.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/table/CreatePoolRummyTableNotifierTask.h"
#include "xmpp/tasks/table/CreatePrivateRummyTableTask.h"
#include "xmpp/tasks/table/GameMessageListenerTask.h"
#include "xmpp/tasks/table/GameResultListenerTask.h"
#include "xmpp/tasks/table/GameSendMessageTask.h"
#include "xmpp/tasks/table/GameStartListenerTask.h"
#include "xmpp/tasks/GameTaskHooks.h"
#include "xmpp/tasks/table/GetInfoForReplayTableNotifierTask.h"
#include "xmpp/tasks/table/GetPreviousHandInfoNotifierTask.h"
#include "xmpp/tasks/table/GetRummyLevelsTask.h"
#include "xmpp/tasks/table/GroupingFeatureListenerTask.h"
#include "xmpp/tasks/table/GroupingFeatureUpdateTask.h"
#include "xmpp/tasks/table/HandCardsReceivedListenerTask.h"
#include "xmpp/tasks/table/IAmBackListenerTask.h"
#include "xmpp/tasks/table/JoinBackAfterAddCashNotifierTask.h"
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
#include "xmpp/tasks/table/SelectDesiredSeatTask.h"
#include "xmpp/tasks/table/SendDeclareCardsTask.h"
#include "xmpp/tasks/table/SendGroupedCardsNotifierTask.h"
#include "xmpp/tasks/table/SendIAmBackTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/StartGameTask.h"
#include "xmpp/tasks/table/SwitchTableTask.h"
#include "xmpp/tasks/table/TableAddCashMsgListenerTask.h"
#include "xmpp/tasks/table/TableCardListenerTask.h"
#include "xmpp/tasks/table/TableCenterMsgListenerTask.h"
#include "xmpp/tasks/table/TableInformationListenerTask.h"
#include "xmpp/tasks/table/TableJoinConfirmTask.h"
#include "xmpp/tasks/table/TableLeaveConfirmationNotifierTask.h"
#include "xmpp/tasks/table/TableShufflePopUpListenerTask.h"
#include "xmpp/tasks/table/TableUpdateListenerTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/TaskRunner.h"

namespace {

using namespace Zuver_Ediriz;

// A concrete runner exists only because XmppClient's constructor asks for one; no code here ever
// tells it to run its tasks.
class IdleRunner : public talk_base::TaskRunner {
 public:
  // In libjingle this call asks the host to schedule a RunTasks pass. Leaving it empty means that
  // waking a task starts no work, so the parsers are exercised without a message loop.
  void WakeTasks() override {}
};

// The tasks need a client to hang from; it never connects.
buzz::XmppClient* Client() {
  // Both objects are created on the first call and reused for every later input. The runner must
  // come first because the client is built on it. Neither is deleted, so no destructor runs at
  // exit while something still points to them, and the static pointers keep them reachable for a
  // leak checker.
  static IdleRunner* runner = new IdleRunner();
  static buzz::XmppClient* client = new buzz::XmppClient(runner);
  return client;
}

using xmpp_fuzz::Push;
using xmpp_fuzz::Reply;

// The fold over the comma operator calls Reply once per listed type, from left to right.
// Replies<A, B>(iq) expands to Reply<A>(iq), Reply<B>(iq), so covering another task only takes one
// more name in the list.
template <typename... Tasks>
void Replies(const buzz::XmlElement* iq) {
  (Reply<Tasks>(iq), ...);
}

// The same expansion for pushes, kept apart because one argument list can hold only tasks that fit
// the same helper.
template <typename... Tasks>
void Pushes(const buzz::XmlElement* iq) {
  (Push<Tasks>(iq), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A function-local static is initialised once per process, so the lambda runs on the first input
  // only and later inputs skip it.
  static const bool ready = [] {
    // The parent has to be set before the first parser runs, so that a task which takes its parent
    // from the hooks finds this client there.
    buzz::GameTaskHooks::SetParent(Client());
    return true;
  }();
  (void)ready;
  // Keeping the owner in a local holds the stanza alive until the function returns, across both
  // the Replies and the Pushes call.
  auto iq = xmpp_fuzz::StanzaOf(data, size);
  // Bytes that give no stanza leave nothing to parse, so the run ends normally and none of the
  // parsers below is handed a null pointer.
  if (!iq) return 0;
  // The types are given explicitly, as they cannot be deduced from the stanza argument. A task
  // belongs in this list if its parser takes the ok flag.
  Replies<JoinPublicTableTask, CreatePoolRummyTableNotifierTask, CreatePrivateRummyTableTask, TableJoinConfirmTask,
          JoinBackAfterAddCashNotifierTask, PickCardTask, ThrowCardTask, SignalDeclareTask, SendDeclareCardsTask,
          PlayerDropCardsTask, SelectDesiredSeatTask, StartGameTask, PlayerStandUpTableTask, PlayerLeaveTableTask,
          TableLeaveConfirmationNotifierTask, SwitchTableTask, SendGroupedCardsNotifierTask, GroupingFeatureUpdateTask,
          SendIAmBackTask, GameSendMessageTask, GetRummyLevelsTask, GetPreviousHandInfoNotifierTask,
          GetInfoForReplayTableNotifierTask>(iq.get());
  // Runs after all the replies and on the same stanza, so a single input reaches both kinds of
  // parser whatever its shape.
  Pushes<TableInformationListenerTask, PlayerTurnListenerTask, PickCardListenerTask, TableCardListenerTask,
         PlayerDeclaringListenerTask, PlayerDeclareListenerTask, PlayerInvalidDeclareListenerTask,
         TableUpdateListenerTask, GameStartListenerTask, HandCardsReceivedListenerTask, TableShufflePopUpListenerTask,
         GameResultListenerTask, MoneyDistributionListenertTask, PoolPointsListnerTask, AutoSplitListnerTask,
         PlayerUpdateMoneyListenerTask, GroupingFeatureListenerTask, IAmBackListenerTask, GameMessageListenerTask,
         TableAddCashMsgListenerTask, TableCenterMsgListenerTask, RealMoneyRummyTablePointsInfoListenerTask>(iq.get());
  return 0;
}
