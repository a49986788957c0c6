/*
 * Sends the tier data and the table id as two text children of one query, addressed to the game
 * service, so the id is what names the table.
 */
#include "TierSelectionNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:tierselection";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTierData(kNs, "tier_data");
const buzz::QName kTableId(kNs, "tableid");

}  // namespace

using namespace internal;

void TierSelectionNotifierTask::notifyTierStatus(const std::string& tier_data, const std::string& tableid) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(GameServiceAddress())), kQuery);
  AddText(query, kTierData, tier_data);
  AddText(query, kTableId, tableid);
}

// Both arguments are ignored, so any content in the reply is dropped.
std::string* TierSelectionNotifierTask::ExtractFromPacket(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
