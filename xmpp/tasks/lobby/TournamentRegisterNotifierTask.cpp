/*
 * Builds the registration and withdrawal requests for a tournament and reads the replies to both
 * through one parser, which fills either the tournament fields or the error text of a new record.
 */
#include "TournamentRegisterNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(TournamentRegisterNotifierTask::kNamespace);
  return names;
}
}  // namespace

void TournamentRegisterNotifierTask::registerTournament(const std::string& to, const std::string& id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddOwn(query, N()("id"), id);
}

void TournamentRegisterNotifierTask::withdrawTournament(const std::string& to, const std::string& id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddOwn(query, N()("id"), id);
  // This empty element alone tells a withdrawal from a registration; without it the query would
  // match the one registerTournament builds.
  internal::AddOwn(query, N()("withdraw"));
}

LadderTournamentJoinStruct* TournamentRegisterNotifierTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* record = new LadderTournamentJoinStruct();
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (ok) {
    internal::TextIfPresent(query, N()("id"), &record->id);
    internal::TextIfPresent(query, N()("title"), &record->title);
    internal::TextIfPresent(query, N()("infostr1"), &record->infostr1);
    return record;
  }
  // An error directly under the reply takes precedence: the query's own error is looked at only
  // when this one is missing or empty.
  internal::TextIfPresent(reply, N()("error"), &record->error);
  if (query && record->error.empty()) {
    // The default goes in first and the query's "error", if present, replaces it, so a query
    // without one still yields a message.
    record->error = kDefaultError;
    internal::TextIfPresent(query, N()("error"), &record->error);
  }
  return record;
}

}  // namespace Zuver_Ediriz
