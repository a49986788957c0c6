#ifndef JINGLE_BUZZ_XMPPTASKPARENTINTERFACE_H_
#define JINGLE_BUZZ_XMPPTASKPARENTINTERFACE_H_

#include "jingle/talk_base/Task.h"

namespace buzz {

class XmppClient;

// A task that XMPP tasks can hang from: the XmppClient itself, or another
// XmppTask. Lives on the XMPP thread.
class XmppTaskParentInterface : public talk_base::Task {
 public:
  explicit XmppTaskParentInterface(talk_base::TaskParent* parent) : talk_base::Task(parent) {}
  // The client the tasks below send through; null once it is gone.
  virtual XmppClient* GetClient() = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPTASKPARENTINTERFACE_H_
