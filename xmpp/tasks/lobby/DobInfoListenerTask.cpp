/*
 * Reads a single status text from a push into a new string.
 */
#include "DobInfoListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(DobInfoListenerTask::kNamespace);
  return names;
}
}  // namespace

DobInfoListenerTask::DobInfoListenerTask() : XmppListenerTask(N()("query")) {}

std::string* DobInfoListenerTask::Parse(const buzz::XmlElement* push) {
  // Starts empty and is filled in place, so a push without "dob_status" hands over an empty
  // string.
  auto* record = new std::string();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("dob_status"), record);
  return record;
}

}  // namespace Zuver_Ediriz
