#pragma once
// Joins a public points table ("rummy:iq:jointable"); sent to the game service.
// Lives on the XMPP thread (see XmppNotifierTask).

#include <map>
#include <string>

#include "xmpp/records/JoinPublicTableStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class JoinPublicTableTask : public buzz::XmppNotifierTask<JoinPublicTableStruct> {
 public:
  // Empty texts, an empty location and a false flag are left out of the query.
  void requestPublicTable(const std::string& table_id, const std::map<std::string, std::string>& location,
                          const std::string& network_type, const std::string& extra, const std::string& level,
                          bool twenty_one_cards);

 protected:
  // ok: a record with the table (null without "query"); else the iq's
  // "error" text and the buy-chips flag.
  JoinPublicTableStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
