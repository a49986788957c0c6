#pragma once
// Asks for the server's screen-orientation setting ("rummy:iq:orientationdata").
// The callback gets (false, null) on failure and a record otherwise. Lives
// on the XMPP thread; the receiver owns the record.

#include "xmpp/records/GameOrientationStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class RummyOrientationNotifierTask : public buzz::XmppNotifierTask<GameOrientationStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:orientationdata";

  RummyOrientationNotifierTask() = default;
  ~RummyOrientationNotifierTask() override = default;

  // An empty "query" to the game-service address.
  void notifyOrintationStatus();

  static GameOrientationStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  GameOrientationStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
