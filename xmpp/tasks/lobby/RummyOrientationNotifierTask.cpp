/*
 * Sends an empty "set" query to the game service and turns a good reply into an orientation
 * record. Request and parser take their element names from one shared table, so both stay in the
 * same namespace.
 */
#include "RummyOrientationNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  // Built on the first call and reused afterwards, so it does not depend on the order of static
  // initialisation.
  static const internal::Names names(RummyOrientationNotifierTask::kNamespace);
  return names;
}
}  // namespace

void RummyOrientationNotifierTask::notifyOrintationStatus() {
  internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(internal::GameServiceAddress())), N());
}

GameOrientationStruct* RummyOrientationNotifierTask::Parse(bool ok, const buzz::XmlElement* reply) {
  if (!ok) return nullptr;
  auto* record = new GameOrientationStruct();
  const buzz::XmlElement* query = internal::Query(reply, N());
  internal::TextIfPresent(query, N()("orientation_value"), &record->orientationValue);
  // The text must equal "true" exactly; "1", for instance, leaves the toggle false.
  record->settingToggleButton = internal::Text(query, N()("setting_toggle_button")) == "true";
  return record;
}

}  // namespace Zuver_Ediriz
