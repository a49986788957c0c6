/*
 * Requests the standings of one tournament, named by event and table, and converts the reply into
 * a board with a player per row. Parse takes one of two paths: a failed reply yields a record with
 * an error text, a successful one yields the user total and the rows.
 */
#include "MTTLeaderBoardNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(MTTLeaderBoardNotifierTask::kNamespace);
  return names;
}
}  // namespace

void MTTLeaderBoardNotifierTask::sendLeaderInfoToServer(const std::string& to, const std::string& eventId,
                                                        const std::string& tableId) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddOwn(query, N()("eventId"), eventId);
  internal::AddOwn(query, N()("tableId"), tableId);
}

MttLeaderBoardInfoStruct* MTTLeaderBoardNotifierTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* board = new MttLeaderBoardInfoStruct();
  if (!ok) {
    // The server's own text replaces the default when the reply has an "error" element; otherwise
    // the default stays.
    board->error = kDefaultError;
    internal::TextIfPresent(reply, N()("error"), &board->error);
    return board;
  }
  const buzz::XmlElement* query = internal::Query(reply, N());
  internal::TextIfPresent(query, N()("total_users"), &board->total_users);
  // Every "leaderboard" element is one row, not a container of rows. The rank comes from the row's
  // own field, not from its position in the list.
  internal::ForEachNamed(query, N()("leaderboard"), [board](const buzz::XmlElement& row) {
    MttPlayerInfoStruct player;
    internal::TextIfPresent(&row, N()("rank"), &player.rank);
    internal::TextIfPresent(&row, N()("id"), &player.id);
    internal::TextIfPresent(&row, N()("name"), &player.name);
    internal::TextIfPresent(&row, N()("chips"), &player.chips);
    board->players.push_back(std::move(player));
  });
  return board;
}

}  // namespace Zuver_Ediriz
