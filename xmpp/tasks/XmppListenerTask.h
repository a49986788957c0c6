#pragma once
// The push task of the game protocol: takes every iq of type "set" or "get"
// that carries a direct child named `query_name` (the message's "query"),
// parses it into a new record of type T, hands it to `callback` on the main
// thread, and then answers a "set" with an empty result (a push without an
// id, which no answer could name, is not answered).
//
// Lives on the XMPP thread for the whole connection; registered at the game
// level (HL_TYPE) when built, so push tasks made at login are asked before
// any later request task, and a reply that carries a push's "query" is taken
// by the push task.
//
// Only pushes from the connected server itself (its bare domain, or without
// "from") and from the game service's domain (tables included) are taken;
// others are left to the engine, which answers them with an error, and logged.
// The receiver owns each record; an empty callback frees it. Ends only when
// the session closes or its client is torn down.

#include <functional>
#include <string>

#include "GameTaskHooks.h"
#include "jingle/talk_base/Thread.h"
#include "PlatformPush_internal.h"
#include "PostOnMainThread.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

template <typename T>
class XmppListenerTask : public PostOnMainThread, public XmppTask {
 public:
  using Callback = std::function<void(T* record)>;

  explicit XmppListenerTask(const QName& query_name,
                            XmppTaskParentInterface* parent = GameTaskHooks::ParentForNewTask())
      : XmppTask(parent, XmppEngine::HL_TYPE), query_name_(query_name) {}
  ~XmppListenerTask() override = default;

  // Set before Start; called on the main thread once per push.
  Callback callback;

  const QName& query_name() const { return query_name_; }

  bool HandleStanza(const XmlElement* stanza) override {
    if (!stanza || stanza->Name() != QN_IQ || !stanza->FirstNamed(query_name_)) return false;
    const std::string& type = stanza->Attr(QN_TYPE);
    if (type != STR_SET && type != STR_GET) return false;
    if (!SenderAccepted(stanza->Attr(QN_FROM))) {
      LOG(LS_WARNING) << "dropped push " << query_name_.Namespace() << " from unexpected sender '"
                      << stanza->Attr(QN_FROM) << "'";
      return false;
    }
    QueueStanza(stanza);
    PostToMain(callback, ExtractFromPacket(stanza));
    return true;
  }

 protected:
  // Parses the whole push iq; returns a new record or null. Must not throw.
  virtual T* ExtractFromPacket(const XmlElement* push) = 0;

  // Answers the queued pushes of type "set"; never ends by itself.
  int ProcessStart() override {
    JINGLE_DCHECK_ON_MSG(GameTaskHooks::TaskThread(), GameTaskHooks::kOffThreadFix);
    const XmlElement* push = NextStanza();
    if (!push) return STATE_BLOCKED;
    if (push->Attr(QN_TYPE) == STR_SET) SendResponseToServer(push);
    return STATE_START;
  }

  void SendResponseToServer(const XmlElement* push) {
    // Every iq carries an id and its answer the same one: a push without
    // one is worked off, but an answer could be matched to nothing.
    if (!push->HasAttr(QN_ID)) {
      LOG(LS_WARNING) << "push " << query_name_.Namespace() << " without an id left unanswered";
      return;
    }
    auto result = MakeIqResult(push);
    SendStanza(result.get());
  }

 private:
  bool SenderAccepted(const std::string& from_text) {
    return internal::PushSenderAllowed(GetClient(), from_text);
  }

  QName query_name_;
};

}  // namespace buzz
