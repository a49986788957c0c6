#pragma once
// The lobby's button order ("rummy:iq:broadcast:buttonorder"). The record is
// two lists: [0] the lobby buttons ("button"), [1] the pool chooser buttons
// ("poolbutton"), each in document order. Lives on the XMPP thread; the
// callback's receiver owns the record.

#include <array>
#include <vector>

#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

using ButtonOrderLists = std::array<std::vector<ButtonOrderStruct>, 2>;

class ButtonOrderListenerTask : public buzz::XmppListenerTask<ButtonOrderLists> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:buttonorder";

  ButtonOrderListenerTask();
  ~ButtonOrderListenerTask() override = default;

  // Never throws; a new record, also for a push without "query".
  static ButtonOrderLists* Parse(const buzz::XmlElement* push);

 protected:
  ButtonOrderLists* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
