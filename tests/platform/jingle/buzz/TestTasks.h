#ifndef TESTS_PLATFORM_JINGLE_BUZZ_TESTTASKS_H_
#define TESTS_PLATFORM_JINGLE_BUZZ_TESTTASKS_H_

#include <string>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {
namespace testing {

// Sends one iq to `to` and takes only the reply that MatchResponseIq accepts.
class RequestTask : public XmppTask {
 public:
  RequestTask(XmppTaskParentInterface* parent, const Jid& to)
      : XmppTask(parent, XmppEngine::HL_SINGLE), to_(to) {}
  ~RequestTask() override {
    if (final_state) *final_state = GetState();
  }

  bool HandleStanza(const XmlElement* stanza) override {
    if (!MatchResponseIq(stanza, to_, task_id())) return false;
    QueueStanza(stanza);
    return true;
  }
  int ProcessStart() override {
    auto iq = MakeIq(STR_GET, to_, task_id());
    iq->AddElement(new XmlElement(QName("rummy:iq:levels", "query"), true));
    return SendStanza(iq.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
  }
  int ProcessResponse() override {
    const XmlElement* reply = NextStanza();
    if (!reply) return STATE_BLOCKED;
    reply_type = reply->Attr(QN_TYPE);
    if (reply_type_out) *reply_type_out = reply_type;
    return STATE_DONE;
  }
  int OnTimeout() override {
    ++timeouts;
    return STATE_DONE;
  }

  std::string reply_type;
  int timeouts = 0;
  int* final_state = nullptr;  // receives the state the task ended in
  std::string* reply_type_out = nullptr;  // receives the reply's type

 private:
  Jid to_;
};

// A push listener at HL_TYPE: takes every iq with a `query` child and
// answers the pushes of type "set" with an empty result.
class ListenerTask : public XmppTask {
 public:
  ListenerTask(XmppTaskParentInterface* parent, QName query)
      : XmppTask(parent, XmppEngine::HL_TYPE), query_(std::move(query)) {}
  bool HandleStanza(const XmlElement* stanza) override {
    if (!stanza || stanza->Name() != QN_IQ || !stanza->FirstNamed(query_)) return false;
    QueueStanza(stanza);
    return true;
  }
  int ProcessStart() override {
    const XmlElement* push = NextStanza();
    if (!push) return STATE_BLOCKED;
    ++pushes;
    if (pushes_out) ++*pushes_out;
    if (push->Attr(QN_TYPE) == STR_SET) {
      auto result = MakeIqResult(push);
      SendStanza(result.get());
    }
    return STATE_START;
  }
  int pushes = 0;
  int* pushes_out = nullptr;  // counts the pushes too, beyond the task's life

 private:
  QName query_;
};

}  // namespace testing
}  // namespace buzz

#endif  // TESTS_PLATFORM_JINGLE_BUZZ_TESTTASKS_H_
