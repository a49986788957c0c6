/*
 * Matches the push by its query name alone and yields null for it, since none of its payload is
 * read.
 */
#include "SwitchTableListenerTask.h"

namespace Zuver_Ediriz {

namespace {
const buzz::QName kQuery("rummy:iq:broadcast:switchtable", "query");
}  // namespace

SwitchTableListenerTask::SwitchTableListenerTask() : XmppListenerTask(kQuery) {}

void* SwitchTableListenerTask::ExtractFromPacket(const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
