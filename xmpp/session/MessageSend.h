#pragma once
// The payload of a chat message posted to the XMPP thread.

#include <string>

#include "jingle/buzz/Jid.h"

struct MessageSend {
  buzz::Jid to;  // bare
  std::string text;
};
