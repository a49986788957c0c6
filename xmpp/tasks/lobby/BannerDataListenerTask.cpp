/*
 * Flattens the "image_item" elements of a push into three string lists of one new record, handling
 * the items one after another.
 */
#include "BannerDataListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(BannerDataListenerTask::kNamespace);
  return names;
}

// A missing child adds nothing, so the lists can differ in length: if the second of three items
// lacks "image_cta", that list gets two entries and its index 1 holds the third item's text.
void AppendIfPresent(const buzz::XmlElement& item, const char* name, std::vector<std::string>* list) {
  if (const buzz::XmlElement* child = internal::Child(&item, N()(name))) list->push_back(child->BodyText());
}
}  // namespace

BannerDataListenerTask::BannerDataListenerTask() : XmppListenerTask(N()("query")) {}

SettingBannerStruct* BannerDataListenerTask::Parse(const buzz::XmlElement* push) {
  auto* banners = new SettingBannerStruct();
  const buzz::XmlElement* images = internal::Child(internal::Query(push, N()), N()("images"));
  internal::ForEachNamed(images, N()("image_item"), [banners](const buzz::XmlElement& item) {
    AppendIfPresent(item, "image_url_portrait", &banners->image_url_portrait);
    AppendIfPresent(item, "image_url_landscape", &banners->image_url_landscape);
    AppendIfPresent(item, "image_cta", &banners->image_cta);
  });
  return banners;
}

}  // namespace Zuver_Ediriz
