/*
 * Sends a chat text and a user id to an address in a "set" iq, then builds a GameMessageStruct
 * from the reply.
 */
#include "GameSendMessageTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "velmo:game:sendmessage";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kUserId(kNs, "userid");
const buzz::QName kChat(kNs, "chat");

}  // namespace

using namespace internal;

void GameSendMessageTask::gameSendMessage(const std::string& to, const std::string& chat, const std::string& userid) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  AddText(query, kUserId, userid);
  AddText(query, kChat, chat);
}

GameMessageStruct* GameSendMessageTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (!ok || !query) return nullptr;
  auto* r = new GameMessageStruct();
  // The record is built from the reply alone: its table is the address that answered and its chat
  // is the text sent back. The user id from the request is not carried over.
  r->table_jid = BareFrom(reply);
  r->chat = Text(query, kChat);
  r->msgReceivedType = 3;
  return r;
}

}  // namespace Zuver_Ediriz
