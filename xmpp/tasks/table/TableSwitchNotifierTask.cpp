/*
 * Sends one table value inside a query as an iq "set" and reports nothing from the reply.
 */
#include "TableSwitchNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:tableswitch";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTable(kNs, "table");

}  // namespace

using namespace internal;

void TableSwitchNotifierTask::notifySwitchTable(const std::string& to, const std::string& table) {
  AddText(AddQuery(MakePacket("set", buzz::Jid(to)), kQuery), kTable, table);
}

// Success and failure look the same to the receiver, since both arguments are ignored.
void* TableSwitchNotifierTask::ExtractFromPacket(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
