/*
 * Waits for a "query" element in its namespace and copies the player and platform texts of a push
 * into a new record.
 */
#include "ShowInAppReviewTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ShowInAppReviewTask::kNamespace);
  return names;
}
}  // namespace

ShowInAppReviewTask::ShowInAppReviewTask() : XmppListenerTask(N()("query")) {}

ShowInAppReviewStruct* ShowInAppReviewTask::Parse(const buzz::XmlElement* push) {
  auto* record = new ShowInAppReviewStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // A field missing from the push does not fail the parse; it keeps its initial value in the
  // record.
  internal::TextIfPresent(query, N()("player"), &record->player);
  internal::TextIfPresent(query, N()("platform"), &record->platform);
  return record;
}

}  // namespace Zuver_Ediriz
