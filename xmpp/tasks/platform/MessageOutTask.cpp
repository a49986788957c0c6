/*
 * Builds one message stanza and sends it in a single step, without waiting for an answer. Send or
 * SendGroup must run before the task starts, because the start step ends in error when there is no
 * stanza. Both go through the same builder and differ only in the type and the extra group
 * element.
 */
#include "MessageOutTask.h"

#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const QName kQnGroupX("jisp:x:jep-0038", "x");
}  // namespace

MessageOutTask::MessageOutTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_NONE) {}

MessageOutTask::~MessageOutTask() = default;

XmppReturnStatus MessageOutTask::Send(const Jid& to, const std::string& text) {
  return Build(to, STR_CHAT, text);
}

XmppReturnStatus MessageOutTask::SendGroup(const Jid& to, const std::string& text) {
  XmppReturnStatus status = Build(to, STR_GROUPCHAT, text);
  // Build always creates the stanza, so m_stanza cannot be null here.
  m_stanza->AddElement(new XmlElement(kQnGroupX, true));
  return status;
}

XmppReturnStatus MessageOutTask::Build(const Jid& to, const std::string& type, const std::string& text) {
  m_stanza = std::make_unique<XmlElement>(QN_MESSAGE);
  m_stanza->SetAttr(QN_TO, to.Str());
  m_stanza->SetAttr(QN_TYPE, type);
  auto* body = new XmlElement(QN_BODY);
  body->SetBodyText(text);
  m_stanza->AddElement(body);
  return XMPP_RETURN_OK;
}

int MessageOutTask::ProcessStart() {
  if (!m_stanza) return STATE_ERROR;
  return SendStanza(m_stanza.get()) == XMPP_RETURN_OK ? STATE_DONE : STATE_ERROR;
}

}  // namespace buzz
