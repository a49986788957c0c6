/*
 * Checks the state before drawing an id, so a refused call uses up no number, then lets Build add
 * the token and platform.
 */
#include "SetPushTokenTask.h"

namespace buzz {

XmppReturnStatus SetPushTokenTask::SendSetPushToken(const std::string& token) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  static int next_id = 0;
  return Build("SetPushTokenTask" + std::to_string(next_id++), kNamespace, token, "android_fcm");
}

}  // namespace buzz
