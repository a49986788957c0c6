/*
 * Checks each iq on arrival, shows it to the subclass at once and leaves the acknowledgement to a
 * later step. The stanza queue links the two halves. OnPush therefore runs before the sender has
 * been answered.
 */
#include "PlatformIqListener_internal.h"

#include "xmpp/tasks/PlatformPush_internal.h"
#include "jingle/buzz/Constants.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {
namespace internal {

PlatformIqListener::PlatformIqListener(XmppTaskParentInterface* parent, const QName& query)
    : XmppTask(parent, XmppEngine::HL_TYPE), query_(query) {}

PlatformIqListener::~PlatformIqListener() = default;

bool PlatformIqListener::HandleStanza(const XmlElement* stanza) {
  if (!stanza || stanza->Name() != QN_IQ) return false;
  const XmlElement* query = stanza->FirstNamed(query_);
  if (!query) return false;
  if (!PushSenderAllowed(GetClient(), stanza->Attr(QN_FROM))) {
    LOG(LS_WARNING) << "dropped push " << query_.Namespace() << " from unexpected sender '"
                    << stanza->Attr(QN_FROM) << "'";
    return false;
  }
  QueueStanza(stanza);
  OnPush(*stanza, *query);
  return true;
}

int PlatformIqListener::ProcessStart() {
  const XmlElement* push = NextStanza();
  if (!push) return STATE_BLOCKED;
  // Other types, such as a "get", leave the queue unanswered, although OnPush has already seen
  // them.
  if (push->Attr(QN_TYPE) == STR_SET) {
    auto result = MakeIqResult(push);
    SendStanza(result.get());
  }
  // Goes round again until the queue is empty, so several waiting pushes are each handled in turn.
  return STATE_START;
}

}  // namespace internal
}  // namespace buzz
