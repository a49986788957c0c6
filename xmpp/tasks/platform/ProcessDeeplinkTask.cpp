/*
 * Gives the listener base the query name to listen for, and copies the deeplink text of a push
 * into a new record through Parse, which can also be called without a task.
 */
#include "ProcessDeeplinkTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const buzz::QName kQnQuery(ProcessDeeplinkTask::kNamespace, "query");
const buzz::QName kQnDeeplink(ProcessDeeplinkTask::kNamespace, "deeplink");
}  // namespace

ProcessDeeplinkTask::ProcessDeeplinkTask() : XmppListenerTask(kQnQuery) {}

DeeplinkData* ProcessDeeplinkTask::Parse(const buzz::XmlElement* push) {
  auto* record = new DeeplinkData();
  record->deeplink = Zuver_Ediriz::internal::Text(Zuver_Ediriz::internal::Child(push, kQnQuery), kQnDeeplink);
  return record;
}

}  // namespace talk_common
