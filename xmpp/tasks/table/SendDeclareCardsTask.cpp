/*
 * Sends a declared hand as nested house and card elements, then reads the reply into one record. A
 * successful reply goes through ReadAd for the ad details, a failed one fills the error text.
 */
#include "SendDeclareCardsTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:declare";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCard(kNs, "card");
const buzz::QName kHouse(kNs, "house");
const buzz::QName kPlatform(kNs, "platform");
const buzz::QName kVersion(kNs, "version");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kError(kNs, "error");
const buzz::QName kLink(kNs, "link");
const buzz::QName kAdProvider(kNs, "adprovider");
const buzz::QName kAdProvider1(kNs, "adprovider1");
const buzz::QName kAdProviderSaas(kNs, "ad_provider_saas");
const buzz::QName kAdId(kNs, "ad_id");
const buzz::QName kLocation(kNs, "location");
const buzz::QName kAdProviderItem(kNs, "ad_provider_item");
const buzz::QName kAdProviderBlock(kNs, "ad_provider");

const char kSyncFailed[] = "Error occured while syncing game";

using namespace internal;

// Needs a query that is present and a record whose ad_info is already set. The ad pointer is
// borrowed; the record keeps ownership.
void ReadAd(const buzz::XmlElement* query, DeclareSuccessStruct* record) {
  MainPageAdInformationStruct* ad = record->ad_info.get();
  TextIfPresent(query, kLink, &ad->link);
  // This choice is provisional. With adprovider1 "a" and adprovider "b", "a" is set here, but a
  // reply without the block ends with "b", and one whose block has items ends with the last item's
  // value.
  if (Has(query, kAdProvider1)) {
    ad->adprovider = Text(query, kAdProvider1);
  } else {
    TextIfPresent(query, kAdProvider, &ad->adprovider);
  }
  const buzz::XmlElement* block = Child(query, kAdProviderBlock);
  if (!block) {
    TextIfPresent(query, kAdProvider, &ad->adprovider);  // "adprovider" wins here
    return;
  }
  // An item at "declare_small" fills declare_small_ad_id, one at another location fills ad_id.
  // Later items overwrite earlier ones, and adprovider ends as the last item's whatever its
  // location.
  for (const buzz::XmlElement* item = block->FirstNamed(kAdProviderItem); item;
       item = item->NextNamed(kAdProviderItem)) {
    (Text(item, kLocation) == "declare_small" ? record->declare_small_ad_id : record->ad_id) = Text(item, kAdId);
    ad->adprovider = Text(item, kAdProviderSaas);
  }
  ad->ad_items = DfpItems(block, Names(kNs));
}

}  // namespace

void SendDeclareCardsTask::SendDeclareCards(const std::string& to, const std::string& platform,
                                            const std::string& version,
                                            const std::vector<std::vector<std::string>>& groups,
                                            const std::string& movecount) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  AddText(query, kPlatform, platform);
  AddText(query, kVersion, version);
  for (const std::vector<std::string>& group : groups) {
    // AddText returns the new element, so the cards nest under their own house and group order is
    // kept.
    buzz::XmlElement* house = AddText(query, kHouse, "");
    for (const std::string& code : group) AddText(house, kCard, code);
  }
  AddText(query, kMoveCount, movecount);
}

DeclareSuccessStruct* SendDeclareCardsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new DeclareSuccessStruct();
  const buzz::XmlElement* query = Child(reply, kQuery);
  // Without query the record goes back blank, with neither table nor error, whether or not the
  // reply was ok.
  if (!query) return record;
  record->table_jid = BareFrom(reply);
  if (ok) {
    ReadAd(query, record);
  } else {
    record->error = Has(query, kError) ? Text(query, kError) : kSyncFailed;
  }
  return record;
}

}  // namespace Zuver_Ediriz
