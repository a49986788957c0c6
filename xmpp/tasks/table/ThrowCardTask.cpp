/*
 * Builds the request that throws one card and turns the table's reply into a
 * TableCardReceivedStruct. SendThrow writes the details as children of one query element.
 * ExtractFromPacket looks for a query of the same qualified name in the reply and fills the record
 * from it, branching on ok.
 */
#include "ThrowCardTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:cardthrow";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCard(kNs, "card");
const buzz::QName kHandCards(kNs, "handcards");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kGroupIndex(kNs, "group_index");
const buzz::QName kHandStrength(kNs, "hand_strength");
const buzz::QName kHandStrengthLuaVersion(kNs, "hand_strength_lua_version");
const buzz::QName kCardsHash(kNs, "cardshash");
const buzz::QName kError(kNs, "error");

const char kSyncFailed[] = "Error occured while syncing game";

}  // namespace

using namespace internal;

void ThrowCardTask::SendThrow(const std::string& to, const std::string& card, const std::vector<std::string>& handcards,
                              const std::string& movecount, const std::string& groupIndex, int handStrength,
                              const std::string& handStrengthVersion) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  AddText(query, kCard, card);
  // The empty body makes this a container: the hand's codes nest inside it under the same element
  // name as the thrown card, so only the parent tells them apart.
  buzz::XmlElement* hand = AddText(query, kHandCards, "");
  for (const std::string& code : handcards) AddText(hand, kCard, code);
  AddText(query, kHandStrength, std::to_string(handStrength));
  AddText(query, kHandStrengthLuaVersion, handStrengthVersion);
  if (!movecount.empty()) AddQuery(query, kMoveCount)->SetBodyText(movecount);
  if (!groupIndex.empty()) AddQuery(query, kGroupIndex)->SetBodyText(groupIndex);
}

TableCardReceivedStruct* ThrowCardTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  // A failure without a query still yields a record, but table_jid and error are not filled in on
  // this path.
  if (!query) return ok ? nullptr : new TableCardReceivedStruct();
  auto* record = new TableCardReceivedStruct();
  record->table_jid = BareFrom(reply);
  if (ok) {
    record->card = CardText(query, kCard);
    record->cardshash = Text(query, kCardsHash);
  } else {
    CardIfPresent(query, kCard, &record->card);
    // The fixed message stands in only when the error element is absent; cardshash is not read on
    // failure.
    record->error = Has(query, kError) ? Text(query, kError) : kSyncFailed;
  }
  return record;
}

}  // namespace Zuver_Ediriz
