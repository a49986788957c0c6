/*
 * Turns a pushed ad message into a new record holding its two links and, when the push has a
 * provider element, the ad items.
 */
#include "RummyVelmoAdListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(RummyVelmoAdListenerTask::kNamespace);
  return names;
}
}  // namespace

RummyVelmoAdListenerTask::RummyVelmoAdListenerTask() : XmppListenerTask(N()("query")) {}

MainPageAdInformationStruct* RummyVelmoAdListenerTask::Parse(const buzz::XmlElement* push) {
  auto* ad = new MainPageAdInformationStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("link"), &ad->link);
  internal::TextIfPresent(query, N()("clicklink"), &ad->clicklink);
  if (const buzz::XmlElement* provider = internal::Child(query, N()("ad_provider"))) {
    // The name is fixed, whatever the provider element says. Without that element `adprovider` and
    // `ad_items` keep the values the new record started with.
    ad->adprovider = "dfp";
    ad->ad_items = internal::DfpItems(provider, N());
  }
  return ad;
}

}  // namespace Zuver_Ediriz
