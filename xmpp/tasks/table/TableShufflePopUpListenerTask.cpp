/*
 * Turns a shuffle notice push into a heap record with the message, the header and the address of
 * the table it came from.
 */
#include "TableShufflePopUpListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:showtableshufflepopup";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kMsg(kNs, "msg");
const buzz::QName kHeader(kNs, "header");

}  // namespace

using namespace internal;

TableShufflePopUpListenerTask::TableShufflePopUpListenerTask() : XmppListenerTask(kQuery) {}

TableShufflePopUpStruct* TableShufflePopUpListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableShufflePopUpStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  // Both texts are optional; a missing one keeps the record's default, so the popup's user must
  // cope with that.
  TextIfPresent(query, kMsg, &r->msg);
  TextIfPresent(query, kHeader, &r->header);
  return r;
}

}  // namespace Zuver_Ediriz
