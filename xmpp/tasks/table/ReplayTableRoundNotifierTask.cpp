/*
 * Builds a set request that names one hand and its table, and takes no data from the reply.
 */
#include "ReplayTableRoundNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:replaytable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kHandId(kNs, "handid");
const buzz::QName kTableId(kNs, "tableid");

}  // namespace

using namespace internal;

void ReplayTableRoundNotifierTask::playTable(const std::string& tableid, const std::string& handid) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(GameServiceAddress())), kQuery);
  // The parameters come table first, the elements hand first. Both are plain strings, so the
  // compiler cannot catch a swapped call.
  AddText(query, kHandId, handid);
  AddText(query, kTableId, tableid);
}

std::string* ReplayTableRoundNotifierTask::ExtractFromPacket(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
