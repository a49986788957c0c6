/*
 * Turns a low-money push into a record holding the text, two times and the address of the table
 * that sent it.
 */
#include "TableAddCashMsgListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:lowmoneynotification";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kText(kNs, "text");
const buzz::QName kDelay(kNs, "delay");
const buzz::QName kTimeout(kNs, "timeout");

}  // namespace

using namespace internal;

TableAddCashMsgListenerTask::TableAddCashMsgListenerTask() : XmppListenerTask(kQuery) {}

TableAddCashMsgStruct* TableAddCashMsgListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableAddCashMsgStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  TextIfPresent(query, kText, &r->text);
  // The wire value is divided by 1000, so 2500 becomes 2.5. Without the element the record keeps
  // its own default, which the Has check protects.
  if (Has(query, kDelay)) r->delay = ReadDouble(Text(query, kDelay)) / 1000;
  if (Has(query, kTimeout)) r->timeout = ReadDouble(Text(query, kTimeout)) / 1000;
  r->table_jid = BareFrom(push);
  return r;
}

}  // namespace Zuver_Ediriz
