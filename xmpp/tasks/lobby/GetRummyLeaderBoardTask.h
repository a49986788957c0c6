#pragma once
// The friends' leaderboard ("rummy:iq:leaderboard"), asked of the game
// service. The callback's record is null only for a "result" without
// "query". Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetRummyLeaderBoardTask : public buzz::XmppNotifierTask<LeaderInfoStructList> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:leaderboard";
  static constexpr char kDefaultError[] = "Error occured while retrieving leaderboard";

  GetRummyLeaderBoardTask() = default;
  ~GetRummyLeaderBoardTask() override = default;

  // An empty "query" to `to`.
  void getLeaderBoard(const std::string& to);

  static LeaderInfoStructList* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  LeaderInfoStructList* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
