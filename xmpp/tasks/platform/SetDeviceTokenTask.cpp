/*
 * Checks the state before drawing an id, so a refused call uses up no number; the empty platform
 * makes Build omit that element.
 */
#include "SetDeviceTokenTask.h"

namespace buzz {

XmppReturnStatus SetDeviceTokenTask::SendSetDeviceToken(const std::string& token) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  static int next_id = 0;
  return Build("SetDeviceTokenTask" + std::to_string(next_id++), kNamespace, token, "");
}

}  // namespace buzz
