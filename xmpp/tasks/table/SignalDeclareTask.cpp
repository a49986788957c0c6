/*
 * Sends the card that opens a declaration and reads the reply into a record with the card, a
 * deadline and the cards hash, or an error text.
 */
#include "SignalDeclareTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:declaring";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCard(kNs, "card");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kGroupIndex(kNs, "group_index");
const buzz::QName kError(kNs, "error");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kCardsHash(kNs, "cardshash");

const char kSyncFailed[] = "Error occured while syncing game";

}  // namespace

using namespace internal;

void SignalDeclareTask::SignalDeclaring(const std::string& to, const std::string& card, const std::string& movecount,
                                        const std::string& groupIndex) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  AddText(query, kCard, card);
  AddText(query, kMoveCount, movecount);
  if (!groupIndex.empty()) AddQuery(query, kGroupIndex)->SetBodyText(groupIndex);
}

PlayerDeclaringStruct* SignalDeclareTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  // A failed reply without query still yields a record, but a blank one: neither the table nor the
  // fixed message is set.
  if (!query) return ok ? nullptr : new PlayerDeclaringStruct();
  auto* record = new PlayerDeclaringStruct();
  record->table_jid = BareFrom(reply);
  // Read before the ok check, so a failed reply also reports its card.
  CardIfPresent(query, kCard, &record->card);
  if (!ok) {
    record->error = Has(query, kError) ? Text(query, kError) : kSyncFailed;
    return record;
  }
  // The timeout is relative, so it is fixed to the local clock on arrival: 2500 gives Now() + 2.5.
  if (Has(query, kTimeout)) record->declare_deadline = Now() + ReadInt64(Text(query, kTimeout)) / 1000.0;
  TextIfPresent(query, kCardsHash, &record->cardshash);
  return record;
}

}  // namespace Zuver_Ediriz
