/*
 * Sends the player's pick to the table and turns the answer into a PickCardStruct. The source is
 * expressed by the element name, both in the query and in the reply, and a card from the deck
 * becomes known through the reply.
 */
#include "PickCardTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:cardpick";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCardFromTable(kNs, "cardfromtable");
const buzz::QName kCardFromDeck(kNs, "cardfromdeck");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kError(kNs, "error");
const buzz::QName kCardsHash(kNs, "cardshash");

}  // namespace

using namespace internal;

void PickCardTask::SendPick(const std::string& to, const std::string& card, bool fromTable,
                            const std::string& movecount) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  if (fromTable) {
    AddText(query, kCardFromTable, card);
  } else {
    // The empty element stands for the choice itself; the card argument is ignored on this path.
    AddText(query, kCardFromDeck, "");
  }
  if (!movecount.empty()) AddQuery(query, kMoveCount)->SetBodyText(movecount);
}

PickCardStruct* PickCardTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (!ok) {
    auto* record = new PickCardStruct();
    // The address and the error lookup are left out here, so the fields keep their constructed
    // values.
    if (!query) return record;
    record->table_jid = BareFrom(reply);
    record->error = Text(query, kError);
    return record;
  }
  if (!query) return nullptr;
  auto* record = new PickCardStruct();
  record->table_jid = BareFrom(reply);
  if (Has(query, kCardFromTable)) {
    record->card = CardText(query, kCardFromTable);
    record->cardfromtable = true;
  }
  if (Has(query, kCardFromDeck)) {
    record->card = CardText(query, kCardFromDeck);
    record->cardfromtable = false;
  }
  TextIfPresent(query, kCardsHash, &record->cardshash);
  return record;
}

}  // namespace Zuver_Ediriz
