/*
 * Copies the "imageurl" text of a push into a newly allocated string, so the receiver has an
 * object to own even without a picture.
 */
#include "ClubsListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ClubsListenerTask::kNamespace);
  return names;
}
}  // namespace

ClubsListenerTask::ClubsListenerTask() : XmppListenerTask(N()("query")) {}

std::string* ClubsListenerTask::Parse(const buzz::XmlElement* push) {
  return new std::string(internal::Text(internal::Query(push, N()), N()("imageurl")));
}

}  // namespace Zuver_Ediriz
