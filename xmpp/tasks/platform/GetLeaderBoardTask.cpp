/*
 * Requests the leaderboard and turns the reply into a record that holds either rows or an error
 * text. The parsing sits in the static Parse, which uses no task state and so needs no live task;
 * ExtractFromPacket only forwards to it.
 */
#include "GetLeaderBoardTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {

const buzz::QName kQuery(GetLeaderBoardTask::kNamespace, "query");
const buzz::QName kLeader(GetLeaderBoardTask::kNamespace, "leader");
const buzz::QName kError(GetLeaderBoardTask::kNamespace, "error");
const buzz::QName kLevel(GetLeaderBoardTask::kNamespace, "level");
const buzz::QName kUser(GetLeaderBoardTask::kNamespace, "user");
const buzz::QName kName(GetLeaderBoardTask::kNamespace, "name");
const buzz::QName kGender(GetLeaderBoardTask::kNamespace, "gender");
const buzz::QName kHash(GetLeaderBoardTask::kNamespace, "hash");
const buzz::QName kMoney(GetLeaderBoardTask::kNamespace, "money");

}  // namespace

namespace internal = Zuver_Ediriz::internal;

void GetLeaderBoardTask::GetLeaderBoard(const buzz::Jid& to) {
  internal::AddQuery(MakePacket(buzz::STR_GET, to), kQuery);
}

LeaderBoardInfo* GetLeaderBoardTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* info = new LeaderBoardInfo();
  if (!ok) {
    const buzz::XmlElement* error = internal::Child(reply, kError);
    // An "error" element without text gives an empty error, not the default.
    info->error = error ? error->BodyText() : std::string(kDefaultError);
    return info;
  }
  const buzz::XmlElement* query = internal::Child(reply, kQuery);
  // Leaves no rows and sets no error, so the record looks like that of an empty leaderboard.
  if (!query) return info;
  for (const buzz::XmlElement* row = query->FirstNamed(kLeader); row; row = row->NextNamed(kLeader)) {
    ::LeaderInfoStruct entry;
    // Values stay texts, with no conversion or check; a row with missing fields is still added.
    entry.level = internal::Text(row, kLevel);
    entry.user = internal::Text(row, kUser);
    entry.name = internal::Text(row, kName);
    entry.gender = internal::Text(row, kGender);
    entry.hash = internal::Text(row, kHash);
    entry.money = internal::Text(row, kMoney);
    info->leader.push_back(entry);
  }
  return info;
}

}  // namespace talk_common
