/*
 * Hands on the "cost" of a pushed gift purchase as a newly allocated string.
 */
#include "BuyGiftItemResponseListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:buygiftRes";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCost(kNs, "cost");
}  // namespace

using namespace Zuver_Ediriz::internal;

BuyGiftItemResponseListenerTask::BuyGiftItemResponseListenerTask() : XmppListenerTask(kQuery) {}

std::string* BuyGiftItemResponseListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  // The cost is not converted to a number, and nothing else in the push is read.
  return new std::string(Text(Child(push, kQuery), kCost));
}

}  // namespace talk_common
