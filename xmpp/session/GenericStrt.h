#pragma once
// The general payload of a request message posted to the XMPP thread: each
// sender fills the fields its request names and leaves the rest empty. Owned
// by the message; released by CJabber::OnMessage.

#include <string>
#include <vector>

#include "jingle/buzz/Jid.h"

struct GenericStrt {
  buzz::Jid jid;
  std::string str1, str2, str3, str4, str5, str6, str7;
  std::vector<std::string> strList;
};
