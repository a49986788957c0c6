#pragma once
// Asks for the friends' leaderboard ("tolvik:iq:leaderboard"). The callback
// gets (ok, a new LeaderBoardInfo); CJabber::OnLeaderBoardReceived is the
// receiver made for it. Nothing in the game starts this request today.
//
// Lives on the XMPP thread (a request on XmppNotifierTask, 30 s); the
// receiver owns the record.

#include "xmpp/records/LeaderBoardInfo.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GetLeaderBoardTask : public buzz::XmppNotifierTask<LeaderBoardInfo> {
 public:
  static constexpr char kNamespace[] = "tolvik:iq:leaderboard";
  static constexpr char kDefaultError[] = "Error retrieving leaderboard";

  GetLeaderBoardTask() = default;
  ~GetLeaderBoardTask() override = default;

  // An iq "get" to `to` with an empty "query".
  void GetLeaderBoard(const buzz::Jid& to);

  // Never null, never throws. A result: one row per "leader" of "query"
  // (none without "query"). Otherwise: the text of the reply's own "error"
  // in the leaderboard namespace, or kDefaultError.
  static LeaderBoardInfo* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  LeaderBoardInfo* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace talk_common
