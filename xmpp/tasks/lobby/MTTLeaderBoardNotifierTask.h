#pragma once
// The leaderboard of a multi-table tournament ("rummy:iq:mttleaderboard").
// The callback's record is never null; a failed reply carries `error`.
// Lives on the XMPP thread.

#include <string>

#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class MTTLeaderBoardNotifierTask : public buzz::XmppNotifierTask<MttLeaderBoardInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:mttleaderboard";
  static constexpr char kDefaultError[] = "Some error occured. Please try after some time.";

  MTTLeaderBoardNotifierTask() = default;
  ~MTTLeaderBoardNotifierTask() override = default;

  // "eventId" and "tableId", to `to`.
  void sendLeaderInfoToServer(const std::string& to, const std::string& eventId, const std::string& tableId);

  static MttLeaderBoardInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  MttLeaderBoardInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
