// Every parser of the gift, chat-action, admin-message, Facebook, predefined
// message, active-table, promotion, analytics, registration, theme-store,
// games-list and ad tasks over one arbitrary stanza, as an ok reply, a
// failed reply and a push: none may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "tests/fuzz/XmppFuzzSupport.h"
#include "xmpp/tasks/platform/AnalyticsParameterTask.h"
#include "xmpp/tasks/platform/BuyGiftItemResponseListenerTask.h"
#include "xmpp/tasks/platform/BuyGiftItemTask.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/platform/CheckActiveGameTask.h"
#include "xmpp/tasks/platform/DiscoInfoTask.h"
#include "xmpp/tasks/platform/FacebookInvitationTask.h"
#include "xmpp/tasks/platform/FeaturedThemeListenerTask.h"
#include "xmpp/tasks/platform/GameAdminMessageListenerTask.h"
#include "xmpp/tasks/platform/GameChatActionsTask.h"
#include "xmpp/tasks/platform/GameFBPostListenerTask.h"
#include "xmpp/tasks/platform/GamePromotionsTask.h"
#include "xmpp/tasks/platform/GamePurchaseThemeTask.h"
#include "xmpp/tasks/platform/GameRequestListenerTask.h"
#include "xmpp/tasks/platform/GameRequestResponseListenerTask.h"
#include "xmpp/tasks/GameTaskHooks.h"
#include "xmpp/tasks/platform/GetGamesListTask.h"
#include "xmpp/tasks/platform/GetGiftStoreHashTask.h"
#include "xmpp/tasks/platform/GetGiftStoreItemsTask.h"
#include "xmpp/tasks/platform/GetPdmsTask.h"
#include "xmpp/tasks/platform/GetThemeStoreHashTask.h"
#include "xmpp/tasks/platform/GetThemeStoreItemsTask.h"
#include "xmpp/tasks/platform/JoinActiveGameTask.h"
#include "xmpp/tasks/platform/ReceiveGiftItemListenerTask.h"
#include "xmpp/tasks/platform/ShowAdListenerTask.h"
#include "xmpp/tasks/platform/VelmoAdListenerTask.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using buzz::XmlElement;

using xmpp_fuzz::Push;
using xmpp_fuzz::Reply;

// Opens the directly written requests' reply handlers.
template <typename Task>
struct RequestProbe : Task {
  // Takes the parent from the hooks so that a probe can be built without arguments. The using
  // lines re-export the two handlers as public members of the struct, which lets a free function
  // call them.
  RequestProbe() : Task(buzz::GameTaskHooks::Parent()) {}
  using Task::OnReplyArrived;
  using Task::OnReplyProcessed;
};

// For tasks driven through their reply handlers instead of a static Parse. Both handlers run on
// one task object, so whatever the first leaves in the task is there for the second.
template <typename Task>
void DirectReply(const XmlElement* iq) {
  // The handlers take a reference, and dereferencing a null stanza would be undefined, so it stops
  // here.
  if (!iq) return;
  // A new task on the stack for each call, so no task state passes from one input to the next.
  RequestProbe<Task> task;
  // Arrival comes before processing; swapping the two calls would process a reply the task has not
  // yet received.
  task.OnReplyArrived(*iq);
  task.OnReplyProcessed(*iq);
}

// Opens the directly written listeners' push handler.
template <typename Task>
struct ListenerProbe : Task {
  ListenerProbe() : Task(buzz::GameTaskHooks::Parent()) {}
  using Task::OnPush;
};

// The task is built before the stanza is searched, because the task itself supplies the name of
// the child to look for.
template <typename Task>
void DirectPush(const XmlElement* iq) {
  if (!iq) return;
  ListenerProbe<Task> task;
  // OnPush needs a reference to the query element, so it runs only when the stanza has a child of
  // that name; other stanzas end here without reaching the handler.
  if (const XmlElement* query = iq->FirstNamed(task.query_name())) task.OnPush(*iq, *query);
}

// Every registration kind over the reply.
struct DiscoProbe : buzz::DiscoInfoTask {
  DiscoProbe() : DiscoInfoTask(buzz::GameTaskHooks::Parent()) {}
  using DiscoInfoTask::ReportReply;
};

// Repeats the same reply once per query kind, with a new task each time so that one kind's state
// cannot affect the next.
void Disco(const XmlElement* iq) {
  if (!iq) return;
  // Counts from 0 up to and including DISCO_UNREGISTER, so it relies on the kinds being
  // consecutive and on that one being the last. A kind added after it would not be run.
  for (int kind = 0; kind <= buzz::DISCO_UNREGISTER; ++kind) {
    DiscoProbe task;
    // ReportReply receives only the stanza, so the kind has to be given to the task beforehand by
    // this call. The address, "u" and "p" are fixed, leaving the stanza as the only varying input.
    task.SendRequest(static_cast<buzz::DiscoQueryType>(kind), buzz::Jid("localhost"), "u", "p");
    task.ReportReply(*iq);
  }
}

// The group helper follows the shape of the task: Reply and Push for a static Parse, DirectReply
// and DirectPush for handlers on an object. The direct helpers and Disco check for null
// themselves, while Reply and Push are given the pointer as it is.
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
  // These tasks are run through RequestProbe, so each must be constructible from a parent alone
  // and have both reply handlers.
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
  // The stanza's owner is a temporary that lasts until this statement ends, which covers every use
  // of the raw pointer inside RunAll.
  RunAll(xmpp_fuzz::StanzaOf(data, size).get());
  return 0;
}
