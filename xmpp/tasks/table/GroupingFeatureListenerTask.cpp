/*
 * Turns a grouping push into a record with a status text, a flag derived from it and a flag for
 * the button.
 */
#include "GroupingFeatureListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:groupinginfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kGrouping(kNs, "grouping");
const buzz::QName kGroupingStatus(kNs, "grouping_status");
const buzz::QName kGroupingBtnShow(kNs, "grouping_btn_show");

}  // namespace

using namespace internal;

GroupingFeatureListenerTask::GroupingFeatureListenerTask() : XmppListenerTask(kQuery) {}

GroupingFeatureStruct* GroupingFeatureListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* record = new GroupingFeatureStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  const buzz::XmlElement* grouping = Child(query, kGrouping);
  // Without "grouping" the defaults are returned and the button element is not looked at either.
  if (!grouping) return record;
  if (Has(grouping, kGroupingStatus)) {
    record->grouping_status = Text(grouping, kGroupingStatus);
    // An exact text match: "1" enables, while "01" or "true" does not.
    record->enabled = record->grouping_status == "1";
  }
  // Looked up beside "grouping" in the query, not inside it.
  record->grouping_btn_show = Has(query, kGroupingBtnShow);
  return record;
}

}  // namespace Zuver_Ediriz
