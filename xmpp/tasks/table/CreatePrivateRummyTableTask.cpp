/*
 * Asks the given address to create a private table and reads the settings the server reports back.
 * The values in the record come from the reply, not from the request, so they may differ from what
 * was asked for.
 */
#include "CreatePrivateRummyTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:createtable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPointValue(kNs, "pointvalue");
const buzz::QName kExtra(kNs, "Extra");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kMaxPlayers(kNs, "maxplayers");
const buzz::QName kIndex(kNs, "index");
const buzz::QName kFast(kNs, "fast");
const buzz::QName kError(kNs, "error");
const buzz::QName kSyncCardGroupsTime(kNs, "sync_card_groups_time");

const char kCreateFailed[] = "Error occured while creating private table. Please try again.";

}  // namespace

using namespace internal;

void CreatePrivateRummyTableTask::createPrivateRummyTable(const buzz::Jid& to, const std::string& point_value,
                                                          const std::string& money, const std::string& max_players,
                                                          bool /*fast*/, const std::string& extra) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", to), kQuery);
  AddText(query, kPointValue, point_value);
  // An empty `extra` leaves the element out; the other texts are passed on whatever they hold.
  if (!extra.empty()) AddText(query, kExtra, extra);
  AddText(query, kMoney, money);
  AddText(query, kMaxPlayers, max_players);
}

PrivateTableInfoStruct* CreatePrivateRummyTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  // This test comes before `ok`, so a failed reply without "query" gives null and not the fixed
  // message.
  if (!query) return nullptr;
  auto* record = new PrivateTableInfoStruct();
  record->table_jid = BareFrom(reply);
  if (!ok) {
    // The fixed message stands in only for a missing "error" element.
    record->error = Has(query, kError) ? Text(query, kError) : kCreateFailed;
    return record;
  }
  record->pointvalue = Text(query, kPointValue);
  record->money = Text(query, kMoney);
  record->maxplayers = Text(query, kMaxPlayers);
  record->index = Text(query, kIndex);
  record->fast = Has(query, kFast);
  // Integer division drops the remainder: "15999" becomes 15 and "999" becomes 0. Dividing before
  // the cast to int lets larger values fit.
  record->sync_card_groups_time = static_cast<int>(ReadInt64(Text(query, kSyncCardGroupsTime)) / 1000);
  return record;
}

}  // namespace Zuver_Ediriz
