#pragma once
// Registers the device's push-notification token ("jabber:iq:devicetoken",
// platform "android_fcm"). Ids are "SetPushTokenTask" followed by a counter shared by
// every task of this class, from 0. See TokenRequestTask for the working.

#include <string>

#include "TokenRequestTask.h"

namespace buzz {

class SetPushTokenTask : public TokenRequestTask {
 public:
  static constexpr char kNamespace[] = "jabber:iq:devicetoken";

  explicit SetPushTokenTask(XmppTaskParentInterface* parent) : TokenRequestTask(parent) {}
  ~SetPushTokenTask() override = default;

  // Builds the request (an empty token is sent as an empty "token");
  // XMPP_RETURN_BADSTATE once the task has left its initial state.
  XmppReturnStatus SendSetPushToken(const std::string& token);
};

}  // namespace buzz
