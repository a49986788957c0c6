/*
 * Builds the switch request as an iq "set" with one query child, then reduces the reply to an
 * error text, where null stands for success.
 */
#include "SwitchTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:switchtable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTableLevel(kNs, "table_level");
const buzz::QName kLatitude(kNs, "latitude");
const buzz::QName kLongitude(kNs, "longitude");
const buzz::QName kNetworkType(kNs, "network_type");
const buzz::QName kError(kNs, "error");

const char kSwitchFailed[] = "Error occured while switching table. Please try again.";

}  // namespace

using namespace internal;

void SwitchTableTask::switchTable(const std::string& to, const std::string& table_level, const std::string& latitude,
                                  const std::string& longitude, const std::string& network_type) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  // Only the level is optional; the other three fields go through AddText even when they are
  // empty.
  if (!table_level.empty()) AddText(query, kTableLevel, table_level);
  AddText(query, kLatitude, latitude);
  AddText(query, kLongitude, longitude);
  AddText(query, kNetworkType, network_type);
}

std::string* SwitchTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  if (ok) return nullptr;
  // The error is looked for directly under the iq, not inside the query. A present element wins
  // over the fixed message.
  return new std::string(Has(reply, kError) ? Text(reply, kError) : kSwitchFailed);
}

}  // namespace Zuver_Ediriz
