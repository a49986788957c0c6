#ifndef JINGLE_BUZZ_XMPPSTANZAHANDLER_H_
#define JINGLE_BUZZ_XMPPSTANZAHANDLER_H_

namespace buzz {

class XmlElement;

// Something the engine offers incoming stanzas to (tasks, mostly). See
// XmppEngine::AddStanzaHandler for levels and order.
class XmppStanzaHandler {
 public:
  virtual ~XmppStanzaHandler() = default;
  // Returns true when the handler takes the stanza, which ends its dispatch
  // (except at HL_PEEK, where the result is ignored). The stanza is freed
  // after the call; copy what you keep.
  //
  // The result says "taken", not how long the handler stays: a handler stays
  // registered until RemoveStanzaHandler (an XmppTask removes itself when it
  // ends), which fits tasks that take many stanzas or one.
  virtual bool HandleStanza(const XmlElement* stanza) = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPSTANZAHANDLER_H_
