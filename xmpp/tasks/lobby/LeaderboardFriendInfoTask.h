#pragma once
// The table at which a leaderboard friend plays ("rummy:iq:playertableinfo"),
// asked of the game service. The callback's record is null when the reply
// has no "query". Lives on the XMPP thread; one instance per request (the
// requested player is kept for the parser).

#include <string>

#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class LeaderboardFriendInfoTask : public buzz::XmppNotifierTask<PlayerTableInfo> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:playertableinfo";
  static constexpr char kError[] = "Error while getting leaderboard friend info";

  LeaderboardFriendInfoTask() = default;
  ~LeaderboardFriendInfoTask() override = default;

  // "query" with one "player" holding `player_id`, to `to`.
  void GetLeaderboardFriendInfo(const std::string& to, const std::string& player_id);

  // `requested_player` fills `player` when the reply names none.
  static PlayerTableInfo* Parse(bool ok, const buzz::XmlElement* reply, const std::string& requested_player);

  std::string player;

 protected:
  PlayerTableInfo* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply, player);
  }
};

}  // namespace Zuver_Ediriz
