#pragma once
// What the scripted game service received, read from its stanza log (the
// set-up's service_log) while it runs. Any thread; each call reads the file.

#include <cstddef>
#include <string>
#include <vector>

#include "ServiceLog.h"

namespace e2e_client {

// True once the service received an iq in namespace `ns`; the first one's
// XML goes into `body` (when given).
bool serviceReceived(const std::string& serviceLog, const std::string& ns, std::string* body = nullptr);

// The last iq in namespace `ns` the service received (all fields empty before the first).
rummy_test::ServiceLogLine serviceLastReceived(const std::string& serviceLog, const std::string& ns);

// The XML of every iq in namespace `ns` the service received, in order.
std::vector<std::string> serviceReceivedAll(const std::string& serviceLog, const std::string& ns);

// The get and set requests in namespace `ns` the service received so far.
std::size_t serviceRequestCount(const std::string& serviceLog, const std::string& ns);

}  // namespace e2e_client
