/*
 * Sends an empty query and reduces the reply to one heap string. A failed reply is not read at all
 * and gives the empty text.
 */
#include "GetGiftStoreHashTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:giftshash";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kHash(kNs, "giftshash");
}  // namespace

using namespace Zuver_Ediriz::internal;

void GetGiftStoreHashTask::GetGiftStoreHash(buzz::Jid to) { AddQuery(MakePacket(buzz::STR_GET, to), kQuery); }

std::string* GetGiftStoreHashTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  return new std::string(ok ? Text(Child(reply, kQuery), kHash) : std::string());
}

}  // namespace talk_common
