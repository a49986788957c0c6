#pragma once
// What the scripted game service received, read from its stanza log (the
// set-up's service_log) while it runs. Any thread; each call reads the file.

#include <cstddef>
#include <string>

namespace e2e_client {

// True once the service received an iq in namespace `ns`; the first one's
// XML goes into `body` (when given).
bool serviceReceived(const std::string& serviceLog, const std::string& ns, std::string* body = nullptr);

// The get and set requests in namespace `ns` the service received so far.
std::size_t serviceRequestCount(const std::string& serviceLog, const std::string& ns);

}  // namespace e2e_client
