#pragma once
// The settings menu banners ("rummy:iq:adimagelistinmenu"); a record always.
// Lives on the XMPP thread for the connection; the callback's receiver owns
// the record.

#include <string>

#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class BannerDataListenerTask : public buzz::XmppListenerTask<SettingBannerStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:adimagelistinmenu";

  BannerDataListenerTask();
  ~BannerDataListenerTask() override = default;

  // Never throws; returns a new record.
  static SettingBannerStruct* Parse(const buzz::XmlElement* push);

 protected:
  SettingBannerStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
