/*
 * Sends a chat block or unblock and reads back which of the two the table confirms. Callers and
 * the record hold the action as text, while the stanza carries it as an empty element; the two
 * text constants link both forms.
 */
#include "GameChatActionsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:chatactions";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kBlock(kNs, "block");
const buzz::QName kUnblock(kNs, "unblock");
const char kBlockText[] = "block";
const char kUnblockText[] = "unblock";
}  // namespace

using namespace Zuver_Ediriz::internal;

void GameChatActionsTask::performChatActionFor(const std::string& to, const std::string& playerid,
                                               const std::string& action) {
  buzz::XmlElement* query = AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), kQuery);
  AddText(query, kPlayerId, playerid);
  // The comparison is exact and minds the case: "Block" matches neither test, and the request then
  // goes out with "playerid" alone.
  if (action == kBlockText) AddText(query, kBlock, "");
  if (action == kUnblockText) AddText(query, kUnblock, "");
}

GameChatActionStruct* GameChatActionsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new GameChatActionStruct();
  // Filled before `ok` is tested, so a failure still tells the receiver which table answered.
  record->from = BareFrom(reply);
  if (!ok) return record;
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (!query) return record;
  TextIfPresent(query, kPlayerId, &record->playerid);
  // The order of these two tests matters, since the second overwrites the first. With neither
  // element in the reply, the action stays as the record was constructed.
  if (Has(query, kBlock)) record->action = kBlockText;
  if (Has(query, kUnblock)) record->action = kUnblockText;
  return record;
}

}  // namespace talk_common
