/*
 * Turns a pushed ad into a new AdDetailStruct: the flag comes from an element's mere presence, the
 * provider texts from children of "query", the items from the nested "ad_provider".
 */
#include "AdDetailListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(AdDetailListenerTask::kNamespace);
  return names;
}
}  // namespace

AdDetailListenerTask::AdDetailListenerTask() : XmppListenerTask(N()("query")) {}

AdDetailStruct* AdDetailListenerTask::Parse(const buzz::XmlElement* push) {
  auto* ad = new AdDetailStruct();
  // Query can return null and is passed on untested, so the helpers below must accept null.
  const buzz::XmlElement* query = internal::Query(push, N());
  ad->shownow = internal::Has(query, N()("shownow"));
  internal::TextIfPresent(query, N()("ad_provider_id"), &ad->ad_provider_id);
  internal::TextIfPresent(query, N()("ad_provider_saas"), &ad->ad_provider_saas);
  ad->ad_items = internal::DfpItems(internal::Child(query, N()("ad_provider")), N());
  return ad;
}

}  // namespace Zuver_Ediriz
