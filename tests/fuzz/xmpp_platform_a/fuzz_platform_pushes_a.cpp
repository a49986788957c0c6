// Every parser of the gift, chat-action, admin-message, Facebook, predefined
// message, active-table, promotion, analytics, registration, theme-store,
// games-list and ad tasks over one arbitrary stanza, as an ok reply, a
// failed reply and a push: none may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "../XmppFuzzSupport.h"
#include "AnalyticsParameterTask.h"
#include "BuyGiftItemResponseListenerTask.h"
#include "BuyGiftItemTask.h"
#include "CMainApp.h"
#include "CheckActiveGameTask.h"
#include "DiscoInfoTask.h"
#include "FacebookInvitationTask.h"
#include "FeaturedThemeListenerTask.h"
#include "GameAdminMessageListenerTask.h"
#include "GameChatActionsTask.h"
#include "GameFBPostListenerTask.h"
#include "GamePromotionsTask.h"
#include "GamePurchaseThemeTask.h"
#include "GameRequestListenerTask.h"
#include "GameRequestResponseListenerTask.h"
#include "GameTaskHooks.h"
#include "GetGamesListTask.h"
#include "GetGiftStoreHashTask.h"
#include "GetGiftStoreItemsTask.h"
#include "GetPdmsTask.h"
#include "GetThemeStoreHashTask.h"
#include "GetThemeStoreItemsTask.h"
#include "JoinActiveGameTask.h"
#include "ReceiveGiftItemListenerTask.h"
#include "ShowAdListenerTask.h"
#include "VelmoAdListenerTask.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using buzz::XmlElement;

using xmpp_fuzz::Push;
using xmpp_fuzz::Reply;

// Opens the directly written requests' reply handlers.
template <typename Task>
struct RequestProbe : Task {
  RequestProbe() : Task(buzz::GameTaskHooks::Parent()) {}
  using Task::OnReplyArrived;
  using Task::OnReplyProcessed;
};

template <typename Task>
void DirectReply(const XmlElement* iq) {
  if (!iq) return;
  RequestProbe<Task> task;
  task.OnReplyArrived(*iq);
  task.OnReplyProcessed(*iq);
}

// Opens the directly written listeners' push handler.
template <typename Task>
struct ListenerProbe : Task {
  ListenerProbe() : Task(buzz::GameTaskHooks::Parent()) {}
  using Task::OnPush;
};

template <typename Task>
void DirectPush(const XmlElement* iq) {
  if (!iq) return;
  ListenerProbe<Task> task;
  if (const XmlElement* query = iq->FirstNamed(task.query_name())) task.OnPush(*iq, *query);
}

// Every registration kind over the reply.
struct DiscoProbe : buzz::DiscoInfoTask {
  DiscoProbe() : DiscoInfoTask(buzz::GameTaskHooks::Parent()) {}
  using DiscoInfoTask::ReportReply;
};

void Disco(const XmlElement* iq) {
  if (!iq) return;
  for (int kind = 0; kind <= buzz::DISCO_UNREGISTER; ++kind) {
    DiscoProbe task;
    task.SendRequest(static_cast<buzz::DiscoQueryType>(kind), buzz::Jid("localhost"), "u", "p");
    task.ReportReply(*iq);
  }
}

void RunAll(const XmlElement* iq) {
  Reply<talk_common::BuyGiftItemTask>(iq);
  Reply<talk_common::GetGiftStoreHashTask>(iq);
  Reply<talk_common::GetGiftStoreItemsTask>(iq);
  Reply<talk_common::GameChatActionsTask>(iq);
  Reply<buzz::FacebookInvitationTask>(iq);
  Reply<talk_common::GetPdmsTask>(iq);
  Reply<talk_common::CheckActiveGameTask>(iq);
  Reply<talk_common::JoinActiveGameTask>(iq);
  Reply<buzz::GamePromotionsTask>(iq);
  Push<talk_common::ReceiveGiftItemListenerTask>(iq);
  Push<talk_common::BuyGiftItemResponseListenerTask>(iq);
  Push<talk_common::GameAdminMessageListenerTask>(iq);
  Push<buzz::GameFBPostListenerTask>(iq);
  Push<talk_common::AnalyticsParameterTask>(iq);
  DirectReply<buzz::GetThemeStoreHashTask>(iq);
  DirectReply<buzz::GetThemeStoreItemsTask>(iq);
  DirectReply<buzz::GamePurchaseThemeTask>(iq);
  DirectReply<buzz::GetGamesListTask>(iq);
  DirectPush<buzz::FeaturedThemeListenerTask>(iq);
  DirectPush<buzz::GameRequestListenerTask>(iq);
  DirectPush<buzz::GameRequestResponseListenerTask>(iq);
  DirectPush<buzz::VelmoAdListenerTask>(iq);
  DirectPush<buzz::ShowAdListenerTask>(iq);
  Disco(iq);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunAll(xmpp_fuzz::StanzaOf(data, size).get());
  return 0;
}
