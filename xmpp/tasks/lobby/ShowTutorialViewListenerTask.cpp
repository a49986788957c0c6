/*
 * Waits for the tutorial push and extracts nothing from it, since its arrival is the whole
 * message.
 */
#include "ShowTutorialViewListenerTask.h"

namespace Zuver_Ediriz {

ShowTutorialViewListenerTask::ShowTutorialViewListenerTask()
    : XmppListenerTask(buzz::QName(kNamespace, "query")) {}

void* ShowTutorialViewListenerTask::Parse(const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
