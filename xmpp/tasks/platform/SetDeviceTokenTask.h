#pragma once
// Registers a device token ("jabber:iq:deviceid", the token only). Ids are "SetDeviceTokenTask" followed by a counter shared by
// every task of this class, from 0. See TokenRequestTask for the working.

#include <string>

#include "TokenRequestTask.h"

namespace buzz {

class SetDeviceTokenTask : public TokenRequestTask {
 public:
  static constexpr char kNamespace[] = "jabber:iq:deviceid";

  explicit SetDeviceTokenTask(XmppTaskParentInterface* parent) : TokenRequestTask(parent) {}
  ~SetDeviceTokenTask() override = default;

  // Builds the request (an empty token is sent as an empty "token");
  // XMPP_RETURN_BADSTATE once the task has left its initial state.
  XmppReturnStatus SendSetDeviceToken(const std::string& token);
};

}  // namespace buzz
