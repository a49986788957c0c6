/*
 * Filters message stanzas as they arrive, queues them, and sorts each one into a signal in a later
 * step of the task. Errors are dealt with before the message type is looked at, so the typed part
 * only sees messages without error details that have a body or a subject. Some messages raise no
 * signal, for instance a chat message that has only a subject.
 */
#include "MessagePushTask.h"

#include "xmpp/tasks/PlatformPush_internal.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

namespace {
const QName kQnBot(NS_CLIENT, "bot");
const QName kQnDelay("jabber:x:delay", "x");

std::string TextOf(const XmlElement* element) { return element ? element->BodyText() : std::string(); }

// "code:" + stanza text + ":" (or the error's own text), "error" without a
// code; empty when the message carries no error.
bool ErrorDetails(const XmlElement& stanza, std::string* text) {
  if (stanza.Attr(QN_TYPE) != STR_ERROR) return false;
  const XmlElement* error = stanza.FirstNamed(QN_ERROR);
  // A message typed as an error but lacking the error child counts as having no error; its body,
  // if present, is then reported as plain chat by the last branch of ProcessTyped.
  if (!error) return false;
  *text = "error";
  // With code 404 and a stanza text "gone" this gives "404:gone:". ProcessMessage puts "error:" in
  // front and the body behind, so a body "hi" is reported as "error:404:gone:hi".
  if (error->HasAttr(QN_CODE)) {
    *text = error->Attr(QN_CODE) + ":";
    const XmlElement* stanza_text = error->FirstNamed(QN_STANZA_TEXT);
    *text += stanza_text ? stanza_text->BodyText() + ":" : error->BodyText();
  }
  return true;
}
}  // namespace

MessagePushTask::MessagePushTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_TYPE) {}

MessagePushTask::~MessagePushTask() = default;

bool MessagePushTask::HandleStanza(const XmlElement* stanza) {
  if (!stanza || stanza->Name() != QN_MESSAGE) return false;
  if (!internal::MessageSenderAllowed(GetClient(), stanza->Attr(QN_FROM))) {
    LOG(LS_WARNING) << "dropped message from unexpected sender '" << stanza->Attr(QN_FROM) << "'";
    return false;
  }
  QueueStanza(stanza);
  return true;
}

int MessagePushTask::ProcessStart() {
  const XmlElement* stanza = NextStanza();
  if (!stanza) return STATE_BLOCKED;
  ProcessMessage(*stanza);
  // Returning to the start state drains the queue one message per step, until NextStanza gives
  // null and the task blocks.
  return STATE_START;
}

void MessagePushTask::ProcessMessage(const XmlElement& stanza) {
  const Jid from(stanza.Attr(QN_FROM));
  std::string error_text;
  const bool has_error = ErrorDetails(stanza, &error_text);
  const XmlElement* body = stanza.FirstNamed(QN_BODY);
  const XmlElement* bot = stanza.FirstNamed(kQnBot);
  const XmlElement* subject = stanza.FirstNamed(QN_SUBJECT);
  const XmlElement* delay = stanza.FirstNamed(kQnDelay);
  const bool delayed = delay != nullptr;
  const MessageReceivedType error_kind = bot ? MESSAGE_TYPE_ERROR_BOT : MESSAGE_TYPE_ERROR;
  // Past this check at least one of body and subject exists, which ProcessTyped relies on when it
  // reads the subject without testing it.
  if (!body && !subject) {
    if (has_error) SignalMessageReceived(from, "error:" + error_text, error_kind, delayed);
    return;
  }
  if (has_error) {
    SignalMessageReceived(from, "error:" + error_text + TextOf(body), error_kind, delayed);
    return;
  }
  ProcessTyped(from, stanza.Attr(QN_TYPE), body, subject, bot, delay);
}

void MessagePushTask::ProcessTyped(const Jid& from, const std::string& kind, const XmlElement* body,
                                   const XmlElement* subject, const XmlElement* bot, const XmlElement* delay) {
  const bool delayed = delay != nullptr;
  if (kind == STR_NORMAL) {
    SignalNormalMessage(from, TextOf(body), TextOf(subject));
  } else if (kind == STR_GROUPCHAT) {
    if (body && subject) {
      SignalMessageReceived(from, body->BodyText(), MESSAGE_TYPE_GROUPCHAT_BODY_SUBJECT, delayed);
    } else if (body) {
      SignalMessageReceived(from, body->BodyText(), MESSAGE_TYPE_GROUPCHAT_BODY, delayed);
    } else {
      // The body is null here, so the subject must be present, because ProcessMessage returns
      // early when both are missing.
      SignalMessageReceived(from, subject->BodyText(), MESSAGE_TYPE_GROUPCHAT_SUBJECT, delayed);
    }
  } else if (kind == STR_CHAT) {
    if (body) SignalMessageReceived(from, body->BodyText(), bot ? MESSAGE_TYPE_CHAT_BOT : MESSAGE_TYPE_CHAT, delayed);
  } else if (body) {
    // Missing and unrecognised types end up here. A delay element without a stamp only sets the
    // delayed flag; with a stamp, the other signal is raised instead, as it has room for the
    // stamp.
    if (delay && delay->HasAttr(QN_STAMP)) {
      SignalDelayedMessage(from, body->BodyText(), MESSAGE_TYPE_CHAT, true, delay->Attr(QN_STAMP));
    } else {
      SignalMessageReceived(from, body->BodyText(), MESSAGE_TYPE_CHAT, delayed);
    }
  }
}

}  // namespace buzz
