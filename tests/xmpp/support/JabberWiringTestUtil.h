#pragma once
// Helpers for the client tests over JabberSessionHarness: every session that
// opens asks for the store's product list, and an unanswered request closes
// the session after 30 s, so tests that run longer answer it.

#include <string>

#include "JabberSessionHarness.h"

namespace session_testing {

// The id of the first iq in `written` whose id contains `marker`; empty when none.
inline std::string IqIdContaining(const std::string& written, const std::string& marker) {
  for (std::size_t at = written.find("id=\""); at != std::string::npos; at = written.find("id=\"", at + 4)) {
    const std::size_t end = written.find('"', at + 4);
    if (end == std::string::npos) break;
    const std::string id = written.substr(at + 4, end - at - 4);
    if (id.find(marker) != std::string::npos) return id;
  }
  return std::string();
}

// After OpenSession: waits for the product-list request, answers it with
// `query` (the children of its "query"), and returns what was written
// before the answer (the request included).
inline std::string AnswerProductList(JabberSessionHarness& h, const std::string& query = "") {
  h.Flush();
  const std::string written = h.TakeWritten();
  const std::string id = IqIdContaining(written, "GetProductListTask");
  EXPECT_FALSE(id.empty()) << written;
  // From where the request went: the game service, or the server without one.
  const std::string service = h.jabber->GetSettings()->gameServiceDomain;
  h.Receive("<iq type='result' id='" + id + "' from='" + (service.empty() ? "localhost" : service) +
            "'><query xmlns='game:iq:productlist'>" + query + "</query></iq>");
  return written;
}

}  // namespace session_testing
