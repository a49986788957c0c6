#ifndef JINGLE_BUZZ_XMPPLOGINHOOK_H_
#define JINGLE_BUZZ_XMPPLOGINHOOK_H_

namespace buzz {

class XmlElement;
class XmppEngine;

// The login task's seat in the engine. The engine opens the stream, checks
// the server's stream header and reads its features; from the first
// features on, the hook drives the login (STARTTLS, SASL, binding) with the
// engine's login operations:
//   XmppEngine::SendLoginStanza   send now (other senders queue until open)
//   XmppEngine::StartTls          secure the output
//   XmppEngine::RestartStream     new stream header; the next features come
//                                 back through OnStreamFeatures
//   XmppEngine::LoginSucceeded    bound: the engine opens and flushes its queue
//   XmppEngine::LoginFailed       the engine closes with that error
// Owned by the engine; called on its thread. Elements are borrowed for the
// call.
class XmppLoginHook {
 public:
  virtual ~XmppLoginHook() = default;
  // The features of each stream the login opens (the first stream, and the
  // one after each RestartStream).
  virtual void OnStreamFeatures(XmppEngine* engine, const XmlElement& features) = 0;
  // Every other element that arrives while the login runs.
  virtual void OnElement(XmppEngine* engine, const XmlElement& element) = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPLOGINHOOK_H_
