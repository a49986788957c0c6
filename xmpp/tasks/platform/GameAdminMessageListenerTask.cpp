/*
 * Flattens a pushed admin message into one record: texts are copied, marker elements become flags,
 * numbers are converted, and the repeated "loyalty_bonus" elements become entries of day and
 * amount. The order of the elements in the push does not matter for the single fields, since each
 * is looked up by name.
 */
#include "GameAdminMessageListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "velmo:game:adminmessage";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kHeading(kNs, "heading");
const buzz::QName kSubheading(kNs, "subheading");
const buzz::QName kPositiveBtn(kNs, "positivebtn");
const buzz::QName kOpenOutside(kNs, "open_outside");
const buzz::QName kActionUrl(kNs, "action_url");
const buzz::QName kNegativeBtn(kNs, "negativebtn");
const buzz::QName kMessage(kNs, "message");
const buzz::QName kType(kNs, "type");
const buzz::QName kToday(kNs, "today");
const buzz::QName kOffer(kNs, "offer");
const buzz::QName kTimeLeft(kNs, "time_left");
const buzz::QName kLoyaltyBonus(kNs, "loyalty_bonus");
const buzz::QName kDay(kNs, "day");
const buzz::QName kAmount(kNs, "amount");
}  // namespace

using namespace Zuver_Ediriz::internal;

GameAdminMessageListenerTask::GameAdminMessageListenerTask() : XmppListenerTask(kQuery) {}

AdminMessageInfo* GameAdminMessageListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* info = new AdminMessageInfo();
  const buzz::XmlElement* query = Child(push, kQuery);
  // Needed before the loop below, which calls FirstNamed on `query` directly. The record keeps its
  // constructed values in this case.
  if (!query) return info;
  TextIfPresent(query, kHeading, &info->heading);
  TextIfPresent(query, kSubheading, &info->subheading);
  TextIfPresent(query, kPositiveBtn, &info->positivebtn);
  // The element is a marker: its presence alone sets the flag, so one with the text "false" still
  // gives true.
  info->open_outside = Has(query, kOpenOutside);
  TextIfPresent(query, kActionUrl, &info->action_url);
  TextIfPresent(query, kNegativeBtn, &info->negativebtn);
  TextIfPresent(query, kMessage, &info->message);
  TextIfPresent(query, kType, &info->type);
  // The number is assigned in every case, unlike the texts around it: "12" gives 12, and a missing
  // element gives 0 whatever the record held before.
  info->today = ReadInt(Text(query, kToday));
  TextIfPresent(query, kOffer, &info->offer);
  info->time_left = ReadInt(Text(query, kTimeLeft));
  for (const buzz::XmlElement* bonus = query->FirstNamed(kLoyaltyBonus); bonus;
       bonus = bonus->NextNamed(kLoyaltyBonus)) {
    // A bonus with "day" 3 and "amount" 500 is passed on as the pair 3 and 500. One that lacks its
    // "day" is not skipped but goes in with 0 as the day.
    info->loyalty_bonus.emplace(ReadInt(Text(bonus, kDay)), ReadInt(Text(bonus, kAmount)));
  }
  return info;
}

}  // namespace talk_common
