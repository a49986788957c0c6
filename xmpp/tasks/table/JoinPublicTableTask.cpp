/*
 * Asks the game service to join a table and turns the answer into a JoinPublicTableStruct.
 * requestPublicTable builds the query from the arguments that hold something, and
 * ExtractFromPacket reads two quite different replies. Success yields the table's address from the
 * sender, while a refusal yields an error text, a flag and the buttons to offer.
 */
#include "JoinPublicTableTask.h"

#include <utility>

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:jointable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTableId(kNs, "tableid");
const buzz::QName kExtra(kNs, "Extra");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kPosition(kNs, "position");
const buzz::QName kLatitude(kNs, "latitude");
const buzz::QName kLongitude(kNs, "longitude");
const buzz::QName kNetworkType(kNs, "network_type");
const buzz::QName kTableType(kNs, "tabletype");
const buzz::QName kError(kNs, "error");
const buzz::QName kBuyChips(kNs, "buy_chips");
const buzz::QName kButton(kNs, "btn");
const buzz::QName kButtonText(kNs, "btn_text");
const buzz::QName kButtonLink(kNs, "btn_link");

}  // namespace

using namespace internal;

void JoinPublicTableTask::requestPublicTable(const std::string& table_id,
                                             const std::map<std::string, std::string>& location,
                                             const std::string& network_type, const std::string& extra,
                                             const std::string& level, bool twenty_one_cards) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(GameServiceAddress())), kQuery);
  if (!table_id.empty()) AddText(query, kTableId, table_id);
  if (!extra.empty()) AddText(query, kExtra, extra);
  if (!level.empty()) AddText(query, kLevel, level);
  if (twenty_one_cards) AddText(query, kTableType, "TwentyOneCards");
  AddPosition(query, {kPosition, kLatitude, kLongitude}, location);
  if (!network_type.empty()) AddText(query, kNetworkType, network_type);
}

JoinPublicTableStruct* JoinPublicTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (ok) {
    // Tested before the record is allocated, so this early return leaves nothing behind.
    if (!query) return nullptr;
    auto* record = new JoinPublicTableStruct();
    record->table_jid = BareFrom(reply);
    return record;
  }
  auto* record = new JoinPublicTableStruct();
  // The error is looked up beside the query, as a child of the reply, while the buttons are
  // children of the query.
  record->error = Text(reply, kError);
  // The presence of the element sets the flag; its text is not read.
  record->buy_chips = Has(query, kBuyChips);
  // The refusal's own buttons: every "btn" of the query with its text and
  // link; one without a text has nothing to show and is left out.
  for (const buzz::XmlElement* button = query ? query->FirstNamed(kButton) : nullptr; button;
       button = button->NextNamed(kButton)) {
    JoinTableErrorButtons read{Text(button, kButtonText), Text(button, kButtonLink)};
    // The text is tested before the move, since read must not be relied on afterwards.
    if (!read.btn_text.empty()) record->buttons.push_back(std::move(read));
  }
  return record;
}

}  // namespace Zuver_Ediriz
