/*
 * Turns a client state number into a fixed caption, consulting the network flag for states 0 and 4
 * alone.
 */
#include "SessionStateText.h"

namespace screen_text {

std::string sessionStateText(int clientState, bool networkAvailable) {
  switch (clientState) {
    case 1:
      return "Connecting...";
    case 2:
      return "Logging In...";
    case 0:
    case 4:
      return networkAvailable ? "Logged Out" : "Waiting for network...";
    default:
      return "";
  }
}

}  // namespace screen_text
