/*
 * Turns a table notification push into a record with the text, two times, a position flag and the
 * sending table's address.
 */
#include "TableCenterMsgListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:tablenotification";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kText(kNs, "text");
const buzz::QName kDelay(kNs, "delay");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kPosition(kNs, "position");

}  // namespace

using namespace internal;

TableCenterMsgListenerTask::TableCenterMsgListenerTask() : XmppListenerTask(kQuery) {}

TableNotificationStruct* TableCenterMsgListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableNotificationStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  TextIfPresent(query, kText, &r->text);
  // Scaled by 1000, so 1500 becomes 1.5; an absent element leaves the default.
  if (Has(query, kDelay)) r->delay = ReadDouble(Text(query, kDelay)) / 1000;
  if (Has(query, kTimeout)) r->timeout = ReadDouble(Text(query, kTimeout)) / 1000;
  // Any text other than exactly "0" gives true; without the element the default stays.
  if (Has(query, kPosition)) r->position = Text(query, kPosition) != "0";
  r->table_jid = BareFrom(push);
  return r;
}

}  // namespace Zuver_Ediriz
