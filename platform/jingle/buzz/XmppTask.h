#ifndef JINGLE_BUZZ_XMPPTASK_H_
#define JINGLE_BUZZ_XMPPTASK_H_

#include <deque>
#include <memory>
#include <string>

#include "jingle/buzz/HandOverBudget.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/buzz/XmppTaskParentInterface.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class XmppClient;

// A protocol task on an XmppClient: it sends stanzas through the client and,
// when given a handler level, is offered incoming stanzas (HandleStanza)
// from construction until it ends or calls StopWatchingStanzas. A stanza it
// takes usually goes into its queue (QueueStanza, which wakes it) and is
// worked off in its steps (NextStanza).
//
// A request registers its reply matcher and its time-out together: keep
// the request's id and addressee, arm the time-out with
// set_timeout_seconds, and accept a reply only through MatchResponseIq,
// which checks both (a reply from another sender is dropped and logged).
//
// When the session closes, OnDisconnect ends the task in STATE_ERROR.
// Lives on the XMPP thread, like its client.
class XmppTask : public XmppTaskParentInterface,
                 public XmppStanzaHandler,
                 public sigslot::has_slots<> {
 public:
  // `parent` is the client or another XmppTask; with a level other than
  // HL_NONE the task registers as a stanza handler at that level.
  explicit XmppTask(XmppTaskParentInterface* parent,
                    XmppEngine::HandlerLevel level = XmppEngine::HL_NONE);
  ~XmppTask() override;

  // An id from the client (unique within the connection); tasks often use
  // it as their request's id.
  const std::string& task_id() const { return id_; }
  void set_task_id(std::string id) { id_ = std::move(id); }

  XmppClient* GetClient() override { return client_; }

  // Takes nothing by default.
  bool HandleStanza(const XmlElement* stanza) override { return false; }

  // True for an iq of `type` ("get" or "set") with a child named `name`.
  static bool MatchRequestIq(const XmlElement* stanza, const std::string& type,
                             const QName& name);

  // An iq of `type` with "to" (when `to` is valid) and "id".
  static std::unique_ptr<XmlElement> MakeIq(const std::string& type, const Jid& to,
                                            const std::string& id);
  // The empty result for a request: type "result", "to" its sender (when it
  // has one) and its id.
  static std::unique_ptr<XmlElement> MakeIqResult(const XmlElement* query);

 protected:
  // Ending the task also stops its stanza watching.
  void Stop() override;

  // Fails (BADSTATE) when the client is gone, never connected or closed.
  XmppReturnStatus SendStanza(const XmlElement* stanza);
  XmppReturnStatus SendStanzaError(const XmlElement* original, StanzaErrorCondition condition,
                                   const std::string& text);
  // The session closed: by default the task ends in STATE_ERROR.
  virtual void OnDisconnect();
  // Keeps `stanza` and wakes the task. Called from HandleStanza for the
  // stanza being dispatched, the stanza itself is taken from the engine
  // (XmppEngine::TakeStanza) rather than copied: HandleStanza must then
  // return true, and `stanza` stays valid until it leaves the queue. At
  // HL_PEEK, or for any other element, a copy is kept.
  virtual void QueueStanza(const XmlElement* stanza);
  // The oldest queued stanza, or null; valid until the next call. Its
  // HandOverBudget charge is this thread's current one meanwhile, so what
  // the task posts for it to the main thread holds the charge on.
  const XmlElement* NextStanza();
  // No more stanzas are offered to this task.
  void StopWatchingStanzas();

  // True for an iq of type "result" or "error" with that id from `to`: the
  // same address, or for a request to our own server or account (`to`
  // empty, our domain or our bare JID) no sender, our domain or our bare
  // JID. A matching id from another sender is dropped with a warning.
  bool MatchResponseIq(const XmlElement* stanza, const Jid& to, const std::string& id);
  // As MatchResponseIq, but any sender on `domain` (its subdomains not
  // included) is accepted: for requests that a service answers from one of
  // its addresses.
  bool MatchResponseIqFromDomain(const XmlElement* stanza, const std::string& domain,
                                 const std::string& id);
 private:
  friend class XmppClient;
  void OnClientDisconnected() { OnDisconnect(); }

  XmppClient* client_;  // borrowed; cleared when the client goes first
  std::string id_;
  bool watching_ = false;
  struct Queued {
    std::unique_ptr<XmlElement> stanza;
    std::shared_ptr<HandOverBudget::Charge> charge;  // may be null
  };
  std::deque<Queued> stanza_queue_;
  std::unique_ptr<XmlElement> next_stanza_;
  std::shared_ptr<HandOverBudget::Charge> next_charge_;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPTASK_H_
