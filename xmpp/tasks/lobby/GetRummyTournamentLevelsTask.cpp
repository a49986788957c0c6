/*
 * Asks for the tournament levels with an empty query and turns the reply into a heap record.
 * ExtractFromPacket hands the reply to Parse, which builds one entry per "level" element under the
 * query.
 */
#include "GetRummyTournamentLevelsTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(GetRummyTournamentLevelsTask::kNamespace);
  return names;
}
}  // namespace

void GetRummyTournamentLevelsTask::getRummyTournamentLevels(const buzz::Jid& to) {
  internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
}

TournamentLevelsListStruct* GetRummyTournamentLevelsTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* list = new TournamentLevelsListStruct();
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!query) return list;
  if (!ok) {
    // The default goes in first, so it stays when the reply has no "error" element.
    list->text = kDefaultError;
    internal::TextIfPresent(reply, N()("error"), &list->text);
    return list;
  }
  internal::ForEachNamed(query, N()("level"), [list](const buzz::XmlElement& element) {
    TournamentLevelsStruct level;
    internal::TextIfPresent(&element, N()("level"), &level.level);  // the nested "level"
    internal::TextIfPresent(&element, N()("buyin"), &level.buyin);
    internal::TextIfPresent(&element, N()("rake"), &level.rake);
    internal::TextIfPresent(&element, N()("winamount"), &level.winamount);
    // Presence alone counts: a "disable" element turns the level off whatever its body says, and a
    // level without one is enabled.
    level.enabled = !internal::Has(&element, N()("disable"));
    list->levels.push_back(std::move(level));
  });
  return list;
}

}  // namespace Zuver_Ediriz
