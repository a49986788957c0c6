/*
 * Sends the player's card groups and keeps a copy of them in sent_groups_, which later becomes the
 * reply record, so the groups reported back are those sent and not read from the reply.
 */
#include "SendGroupedCardsNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:cardsaftergrouping";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kGroup(kNs, "group");
const buzz::QName kCard(kNs, "card");
const buzz::QName kError(kNs, "error");

const char kGroupingFailed[] = "Some error occured while sending grouping. Please try again.";

}  // namespace

using namespace internal;

void SendGroupedCardsNotifierTask::sendGroupedCards(const GroupingCardsStruct* groups, const std::string& to) {
  // A new send replaces the copy of an earlier one that has not been handed out yet.
  sent_groups_ = std::make_unique<GroupingCardsStruct>(groups);
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  for (const std::vector<std::string>& cards : sent_groups_->group) {
    buzz::XmlElement* group = AddQuery(query, kGroup);
    for (const std::string& code : cards) AddQuery(group, kCard)->SetBodyText(code);
  }
}

GroupingCardsStruct* SendGroupedCardsNotifierTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  // The release below empties the member, so a further reply without a new send gets an empty
  // record here.
  if (!sent_groups_) sent_groups_ = std::make_unique<GroupingCardsStruct>();
  if (!ok) {
    const buzz::XmlElement* query = Child(reply, kQuery);
    // An error on the reply itself wins over one inside query. With neither element the text is
    // left empty.
    if (Has(reply, kError)) {
      sent_groups_->error = Text(reply, kError);
    } else if (!query) {
      sent_groups_->error.clear();
    } else {
      sent_groups_->error = Has(query, kError) ? Text(query, kError) : kGroupingFailed;
    }
  }
  return sent_groups_.release();
}

}  // namespace Zuver_Ediriz
