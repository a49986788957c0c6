// Every table protocol parser over one arbitrary stanza: none may crash, leak
// or read out of bounds, for a reply (ok or failed) or a push.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "../XmppFuzzSupport.h"
#include "AutoSplitListnerTask.h"
#include "CMainApp.h"
#include "CreatePoolRummyTableNotifierTask.h"
#include "CreatePrivateRummyTableTask.h"
#include "GameMessageListenerTask.h"
#include "GameResultListenerTask.h"
#include "GameSendMessageTask.h"
#include "GameStartListenerTask.h"
#include "GameTaskHooks.h"
#include "GetInfoForReplayTableNotifierTask.h"
#include "GetPreviousHandInfoNotifierTask.h"
#include "GetRummyLevelsTask.h"
#include "GroupingFeatureListenerTask.h"
#include "GroupingFeatureUpdateTask.h"
#include "HandCardsReceivedListenerTask.h"
#include "IAmBackListenerTask.h"
#include "JoinBackAfterAddCashNotifierTask.h"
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
#include "SelectDesiredSeatTask.h"
#include "SendDeclareCardsTask.h"
#include "SendGroupedCardsNotifierTask.h"
#include "SendIAmBackTask.h"
#include "SignalDeclareTask.h"
#include "StartGameTask.h"
#include "SwitchTableTask.h"
#include "TableAddCashMsgListenerTask.h"
#include "TableCardListenerTask.h"
#include "TableCenterMsgListenerTask.h"
#include "TableInformationListenerTask.h"
#include "TableJoinConfirmTask.h"
#include "TableLeaveConfirmationNotifierTask.h"
#include "TableShufflePopUpListenerTask.h"
#include "TableUpdateListenerTask.h"
#include "ThrowCardTask.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/TaskRunner.h"

namespace {

using namespace Zuver_Ediriz;

class IdleRunner : public talk_base::TaskRunner {
 public:
  void WakeTasks() override {}
};

// The tasks need a client to hang from; it never connects.
buzz::XmppClient* Client() {
  static IdleRunner* runner = new IdleRunner();
  static buzz::XmppClient* client = new buzz::XmppClient(runner);
  return client;
}

using xmpp_fuzz::Push;
using xmpp_fuzz::Reply;

template <typename... Tasks>
void Replies(const buzz::XmlElement* iq) {
  (Reply<Tasks>(iq), ...);
}

template <typename... Tasks>
void Pushes(const buzz::XmlElement* iq) {
  (Push<Tasks>(iq), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    buzz::GameTaskHooks::SetParent(Client());
    return true;
  }();
  (void)ready;
  auto iq = xmpp_fuzz::StanzaOf(data, size);
  if (!iq) return 0;
  Replies<JoinPublicTableTask, CreatePoolRummyTableNotifierTask, CreatePrivateRummyTableTask, TableJoinConfirmTask,
          JoinBackAfterAddCashNotifierTask, PickCardTask, ThrowCardTask, SignalDeclareTask, SendDeclareCardsTask,
          PlayerDropCardsTask, SelectDesiredSeatTask, StartGameTask, PlayerStandUpTableTask, PlayerLeaveTableTask,
          TableLeaveConfirmationNotifierTask, SwitchTableTask, SendGroupedCardsNotifierTask, GroupingFeatureUpdateTask,
          SendIAmBackTask, GameSendMessageTask, GetRummyLevelsTask, GetPreviousHandInfoNotifierTask,
          GetInfoForReplayTableNotifierTask>(iq.get());
  Pushes<TableInformationListenerTask, PlayerTurnListenerTask, PickCardListenerTask, TableCardListenerTask,
         PlayerDeclaringListenerTask, PlayerDeclareListenerTask, PlayerInvalidDeclareListenerTask,
         TableUpdateListenerTask, GameStartListenerTask, HandCardsReceivedListenerTask, TableShufflePopUpListenerTask,
         GameResultListenerTask, MoneyDistributionListenertTask, PoolPointsListnerTask, AutoSplitListnerTask,
         PlayerUpdateMoneyListenerTask, GroupingFeatureListenerTask, IAmBackListenerTask, GameMessageListenerTask,
         TableAddCashMsgListenerTask, TableCenterMsgListenerTask, RealMoneyRummyTablePointsInfoListenerTask>(iq.get());
  return 0;
}
