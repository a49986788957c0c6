#ifndef JINGLE_BUZZ_XMPPSESSIONHANDLER_H_
#define JINGLE_BUZZ_XMPPSESSIONHANDLER_H_

namespace buzz {

// Told of every change of the engine's state (XmppEngine::State values).
// Called on the engine's thread, from inside engine calls.
class XmppSessionHandler {
 public:
  virtual ~XmppSessionHandler() = default;
  virtual void OnStateChange(int state) = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPSESSIONHANDLER_H_
