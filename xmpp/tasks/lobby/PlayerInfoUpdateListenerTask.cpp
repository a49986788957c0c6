/*
 * Turns a push into an update record where absent parts keep their defaults, so one push may carry
 * just a name or just a picture.
 */
#include "PlayerInfoUpdateListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(PlayerInfoUpdateListenerTask::kNamespace);
  return names;
}
}  // namespace

PlayerInfoUpdateListenerTask::PlayerInfoUpdateListenerTask() : XmppListenerTask(N()("query")) {}

PlayerInfoUpdateStruct* PlayerInfoUpdateListenerTask::Parse(const buzz::XmlElement* push) {
  auto* update = new PlayerInfoUpdateStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("name"), &update->name);
  if (const buzz::XmlElement* image = internal::Child(query, N()("image"))) {
    // The flag tells an image sent empty from one not sent: both give empty text, but only the
    // first sets imageChanged.
    update->imageChanged = true;
    update->image = image->BodyText();
  }
  internal::TextIfPresent(query, N()("expiry_token"), &update->expiry_token);
  return update;
}

}  // namespace Zuver_Ediriz
