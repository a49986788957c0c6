/*
 * Requests the leaderboard and turns each "leader" element into a row. Rows are appended as they
 * are visited and not sorted by rank here. A successful reply with no leaders gives an empty list,
 * while one without "query" gives null.
 */
#include "GetRummyLeaderBoardTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(GetRummyLeaderBoardTask::kNamespace);
  return names;
}
}  // namespace

void GetRummyLeaderBoardTask::getLeaderBoard(const std::string& to) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(to));
  iq->AddElement(new buzz::XmlElement(N()("query"), true));
}

LeaderInfoStructList* GetRummyLeaderBoardTask::Parse(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!ok) {
    auto* failed = new LeaderInfoStructList();
    if (query) {
      // The default text stands unless the reply itself has an "error" child.
      failed->error = kDefaultError;
      internal::TextIfPresent(reply, N()("error"), &failed->error);
    }
    return failed;
  }
  if (!query) return nullptr;
  auto* list = new LeaderInfoStructList();
  internal::ForEachNamed(query, N()("leader"), [list](const buzz::XmlElement& element) {
    LeaderInfoStruct row;
    // The rank is an attribute without a namespace, unlike the other values, which are child
    // elements. Testing for it first keeps the row's initial rank when it is missing, instead of
    // overwriting it with an empty text.
    if (element.HasAttr(buzz::QName("", "rank"))) row.rank = element.Attr(buzz::QName("", "rank"));
    internal::TextIfPresent(&element, N()("user"), &row.user);
    internal::TextIfPresent(&element, N()("name"), &row.name);
    internal::TextIfPresent(&element, N()("gender"), &row.gender);
    internal::TextIfPresent(&element, N()("hash"), &row.hash);
    internal::TextIfPresent(&element, N()("money"), &row.money);
    list->leaders.push_back(std::move(row));
  });
  return list;
}

}  // namespace Zuver_Ediriz
