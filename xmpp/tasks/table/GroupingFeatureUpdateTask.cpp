/*
 * Sends the grouping texts to the server as an XMPP "set" query and turns the answer into a
 * GroupingFeatureStruct. The status element is written on the way out and read back on the way in,
 * so both directions share its QName.
 */
#include "GroupingFeatureUpdateTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:groupinginfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kGroupingStatus(kNs, "grouping_status");
const buzz::QName kTierSelectionStatus(kNs, "tier_selection_status");
const buzz::QName kError(kNs, "error");

const char kUpdateFailed[] = "Error occured while sending grouping info. Please try again.";

}  // namespace

using namespace internal;

void GroupingFeatureUpdateTask::sendGroupingInfoToServer(const std::string& to, const GroupingFeatureStruct* info) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  // Declared at function scope because info may point to it until the last SetBodyText call.
  const GroupingFeatureStruct defaults;
  if (!info) info = &defaults;
  AddQuery(query, kGroupingStatus)->SetBodyText(info->grouping_status);
  AddQuery(query, kTierSelectionStatus)->SetBodyText(info->tier_selection_status);
}

GroupingFeatureStruct* GroupingFeatureUpdateTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new GroupingFeatureStruct();
  const buzz::XmlElement* query = Child(reply, kQuery);
  // A failed reply is searched in order: an error beside the query, an error inside it, then the
  // fixed text. With neither error nor query, the error field keeps its default.
  if (ok) {
    if (Has(query, kGroupingStatus)) {
      record->grouping_status = Text(query, kGroupingStatus);
      record->enabled = record->grouping_status == "enabled";
    }
  } else if (Has(reply, kError)) {
    record->error = Text(reply, kError);
  } else if (query) {
    record->error = Has(query, kError) ? Text(query, kError) : kUpdateFailed;
  }
  return record;
}

}  // namespace Zuver_Ediriz
