#pragma once
// The text a screen shows for the XMPP client's state on entering: 1
// "Connecting...", 2 "Logging In...", 0 and 4 "Logged Out" with a network or
// "Waiting for network..." without, 3 (open) and anything else none.

#include <string>

namespace screen_text {

std::string sessionStateText(int clientState, bool networkAvailable);

}  // namespace screen_text
