// The platform pushes and replies over one arbitrary stanza: chat message
// classification, deep links, friends, vCard replies, the product list and
// payment receipts, script packet replies. None may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tests/fuzz/XmppFuzzSupport.h"
#include "xmpp/tasks/platform/FriendsInfoTask.h"
#include "xmpp/tasks/GameTaskHooks.h"
#include "xmpp/tasks/platform/GetProductListTask.h"
#include "xmpp/tasks/platform/GetVcardInfoTask.h"
#include "xmpp/tasks/platform/MessagePushTask.h"
#include "xmpp/tasks/platform/PaymentRecieptTask.h"
#include "xmpp/tasks/platform/ProcessDeeplinkTask.h"
#include "xmpp/tasks/platform/SendLuaInfoTask.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using buzz::XmlElement;

// Opens the vCard parser; pictures go to a folder that does not exist, so
// nothing is ever written.
struct VcardProbe : buzz::GetVcardInfoTask {
  void Run(bool store, const XmlElement* iq) {
    auto* info = new VCardInfoStrt();
    info->photoPath = "/nonexistent-fuzz-folder/";
    info->fb_id = "1";
    if (store) {
      SendSetVcard(info, buzz::Jid("game.localhost"));
    } else {
      SendGetVcard(info, buzz::Jid("game.localhost"));
    }
    delete ExtractFromPacket(true, iq);
  }
};

void RunAll(const XmlElement* iq) {
  if (iq) {
    buzz::MessagePushTask messages(buzz::GameTaskHooks::Parent());
    messages.ProcessMessage(*iq);
  }
  std::unique_ptr<DeeplinkData>(talk_common::ProcessDeeplinkTask::Parse(iq));
  std::unique_ptr<FriendInfoStrct>(buzz::FriendsInfoTask::Parse(iq));
  for (bool ok : {true, false}) {
    std::unique_ptr<Zuver_Ediriz::ProductAndOfferInfoStruct>(talk_common::GetProductListTask::Parse(ok, iq));
    talk_common::PaymentRecieptTask receipt;
    std::unique_ptr<PaymentReceiptResult>(receipt.Parse(ok, iq));
    std::unique_ptr<velmo::LuaObject>(talk_common::SendLuaInfoTask::Parse(ok, iq));
  }
  for (bool store : {true, false}) VcardProbe().Run(store, iq);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunAll(xmpp_fuzz::StanzaOf(data, size).get());
  return 0;
}
