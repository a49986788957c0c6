/*
 * Turns a pushed tournament message into a new record, adding the sender's bare address and a
 * deadline worked out from the time left.
 */
#include "RummyTournamentInfoListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(RummyTournamentInfoListenerTask::kNamespace);
  return names;
}
}  // namespace

RummyTournamentInfoListenerTask::RummyTournamentInfoListenerTask() : XmppListenerTask(N()("query")) {}

TournamentInfoStruct* RummyTournamentInfoListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new TournamentInfoStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // Read before the fields, so the deadline counts from the start of parsing.
  const double now = internal::Now();
  record->table_jid = internal::BareFrom(push);
  internal::TextIfPresent(query, N()("message"), &record->message);
  internal::TextIfPresent(query, N()("current_cpp"), &record->current_cpp);
  // Stays 0 when there is no "timeout" element, which makes the deadline equal to `now`.
  double remaining = 0;
  if (const buzz::XmlElement* timeout = internal::Child(query, N()("timeout"))) {
    record->timeout = timeout->BodyText();
    // Milliseconds become seconds: "15000" gives 15.0, so with `now` at 100.0 the deadline is
    // 115.0. Dividing as double keeps fractions of a second.
    remaining = static_cast<double>(internal::ReadInt64(record->timeout)) / 1000.0;
  }
  record->timeout_deadline = now + remaining;
  return record;
}

}  // namespace Zuver_Ediriz
