#pragma once
// The request task of the game protocol: sends one iq, waits at most 30 s
// for its reply, parses the reply into a new record of type T and hands
// (ok, record) to `callback` on the main thread.
//
// Lives on the XMPP thread: built, sent, matched and parsed there; only the
// callback runs on the main thread. Start it inside a CJabber job:
//   auto* task = new Zuver_Ediriz::PickCardTask();
//   task->SendPick(...);           // builds the iq through MakePacket
//   task->callback = ...;          // may stay empty
//   task->Start();                 // the runner owns and deletes it from here
//
// A reply is taken when it is an iq of type "result" or "error" with the
// request's id, sent by the address the request went to (or, for requests to
// our own server, by the server) or by any address on the game service's
// domain (tables answer for the service). Anything else with that id is
// dropped with a warning. The callback then gets ok == (type is "result")
// and whatever ExtractFromPacket made (it may be null); the receiver owns
// the record. An empty callback frees the record.
//
// The task ends without a callback when the send fails (error state), when
// the session closes (error state) and when no reply comes within 30 s: then
// GameTaskHooks::ReportTimeout gets the task, which treats the connection as
// lost.
//
// Ids are the run-time class name of the most-derived task ("N12Zuver_
// Ediriz19JoinPublicTableTaskE") followed by a counter that starts at 0 and
// is shared by every request class over the same payload type T.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "GameTaskHooks.h"
#include "jingle/talk_base/Thread.h"
#include "PostOnMainThread.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

template <typename T>
class XmppNotifierTask : public PostOnMainThread, public XmppTask {
 public:
  using Callback = std::function<void(bool ok, T* record)>;
  static constexpr int kReplyTimeoutSeconds = 30;

  // `parent` defaults to the session's client (GameTaskHooks::ParentForNewTask(),
  // which checks that the task is built on the XMPP thread).
  explicit XmppNotifierTask(XmppTaskParentInterface* parent = GameTaskHooks::ParentForNewTask())
      : XmppTask(parent, XmppEngine::HL_TYPE) {
    set_timeout_seconds(kReplyTimeoutSeconds);
  }
  ~XmppNotifierTask() override = default;

  // Set before Start; called at most once, on the main thread.
  Callback callback;

  // Builds the request iq with a fresh id (the task keeps it; the caller adds
  // children to it). "to" is set when `to` is a valid address. A second call
  // replaces the first packet.
  XmlElement* MakePacket(const std::string& type, const Jid& to) {
    packet_id_ = NextId();
    to_ = to;
    packet_ = MakeIq(type, to, packet_id_);
    return packet_.get();
  }

  // The class name followed by the shared counter, which it advances.
  std::string NextId() { return ClassName() + std::to_string(Counter()++); }

  // The run-time type name of the most-derived class.
  std::string ClassName() const { return typeid(*this).name(); }

  const std::string& packet_id() const { return packet_id_; }
  const XmlElement* packet() const { return packet_.get(); }

  bool HandleStanza(const XmlElement* stanza) override {
    if (taken_ || packet_id_.empty() || !stanza || stanza->Name() != QN_IQ || stanza->Attr(QN_ID) != packet_id_) {
      return false;
    }
    if (!SenderAccepted(stanza)) return false;
    taken_ = true;
    StopWatchingStanzas();
    QueueStanza(stanza);
    const bool ok = stanza->Attr(QN_TYPE) == STR_RESULT;
    T* record = ExtractFromPacket(ok, stanza);
    PostToMain(callback, ok, record);
    return true;
  }

 protected:
  // Parses the whole reply iq; returns a new record or null. Must not throw.
  virtual T* ExtractFromPacket(bool ok, const XmlElement* reply) = 0;

  int ProcessStart() override {
    JINGLE_DCHECK_ON_MSG(GameTaskHooks::TaskThread(), GameTaskHooks::kOffThreadFix);
    if (!packet_) return STATE_ERROR;
    return SendStanza(packet_.get()) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
  }

  int ProcessResponse() override { return NextStanza() ? STATE_DONE : STATE_BLOCKED; }

  int OnTimeout() override {
    StopWatchingStanzas();
    GameTaskHooks::ReportTimeout(this, ClassName());
    return STATE_DONE;
  }

 private:
  static int& Counter() {
    static int next_id = 0;
    return next_id;
  }

  bool SenderAccepted(const XmlElement* stanza) {
    const std::string& type = stanza->Attr(QN_TYPE);
    if (type != STR_RESULT && type != STR_ERROR) return false;
    const std::string service = GameTaskHooks::GameServiceDomain();
    if (!service.empty()) {
      Jid from(stanza->Attr(QN_FROM));
      Jid service_jid(service);
      if (from.IsValid() && service_jid.IsValid() && from.domain() == service_jid.domain()) return true;
    }
    return MatchResponseIq(stanza, to_, packet_id_);  // logs the refusal
  }

  std::string packet_id_;
  std::unique_ptr<XmlElement> packet_;
  Jid to_;
  bool taken_ = false;
};

}  // namespace buzz
