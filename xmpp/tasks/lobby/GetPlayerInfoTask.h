#pragma once
// A player's profile ("rummy:iq:playerinfo"), asked of the table the player
// sits at. The callback's record is never null: on a failed reply `error`
// says why. Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetPlayerInfoTask : public buzz::XmppNotifierTask<GamePlayerInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:playerinfo";
  static constexpr char kDefaultError[] = "Error occured while retrieving player info";

  GetPlayerInfoTask() = default;
  ~GetPlayerInfoTask() override = default;

  // "query" with one "player" holding `player_id`, to `to`.
  void getPlayerInfo(const std::string& to, const std::string& player_id);

  static GamePlayerInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  GamePlayerInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
