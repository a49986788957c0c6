/*
 * Sends an empty query as the whole message and turns the reply into a record naming the table,
 * with an error text on failure.
 */
#include "SendIAmBackTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:iamback";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kError(kNs, "error");

const char kBackFailed[] = "Some error occured. Please try again.";

}  // namespace

using namespace internal;

void SendIAmBackTask::sendIAmBack(const std::string& to) { AddQuery(MakePacket("set", buzz::Jid(to)), kQuery); }

BackOnTableStruct* SendIAmBackTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new BackOnTableStruct();
  record->table_jid = BareFrom(reply);
  if (ok) return record;
  const buzz::XmlElement* query = Child(reply, kQuery);
  // The reply's own error wins over one in query. The fixed message needs a query without an
  // error; with no query either, error keeps its default.
  if (Has(reply, kError)) {
    record->error = Text(reply, kError);
  } else if (query) {
    record->error = Has(query, kError) ? Text(query, kError) : kBackFailed;
  }
  return record;
}

}  // namespace Zuver_Ediriz
