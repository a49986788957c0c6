/*
 * Turns a pushed "query" into a fresh record holding a page address and one flag.
 */
#include "OpenWebViewListnerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(OpenWebViewListnerTask::kNamespace);
  return names;
}
}  // namespace

OpenWebViewListnerTask::OpenWebViewListnerTask() : XmppListenerTask(N()("query")) {}

OpenWebViewStruct* OpenWebViewListnerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new OpenWebViewStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("url"), &record->url);
  // The flag depends on the element being there; its text is not looked at here.
  record->openin_gameplay = internal::Has(query, N()("openin_gameplay"));
  return record;
}

}  // namespace Zuver_Ediriz
