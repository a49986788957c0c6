// Lookups over the table of the table's requests.

#include "TableRequests.h"

namespace table_requests {

// Finds requests by kind or by reply code with a linear scan of kRows, where the first match wins.
const Row* rowFor(OutgoingNetworkEventForGame kind) {
  for (const Row& row : kRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

OutgoingNetworkEventForGame answeredKind(IncomingNetworkEventForGame code) {
  // Rows without a reply hold kNoReply in both columns, so without this test code 0 would match
  // GET_PREVIOUS_HAND_INFO.
  if (code == kNoReply) return OUTGOING_NONE;
  for (const Row& row : kRows) {
    if (row.success == code || row.error == code) return row.kind;
  }
  return OUTGOING_NONE;
}

bool awaitsReply(OutgoingNetworkEventForGame kind) {
  const Row* row = rowFor(kind);
  // A kind without a row counts as not waiting.
  return row && row->awaitsReply;
}

}  // namespace table_requests
