#pragma once
// Sends the player's card groups to the table ("rummy:iq:cardsaftergrouping").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <memory>
#include <string>

#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SendGroupedCardsNotifierTask : public buzz::XmppNotifierTask<GroupingCardsStruct> {
 public:
  // Copies `groups` (the caller keeps its record); the copy becomes the reply record.
  void sendGroupedCards(const GroupingCardsStruct* groups, const std::string& to);

 protected:
  // The groups as sent; a failed reply adds its error text. Never null.
  GroupingCardsStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;

 private:
  // Owned until a reply hands it on; freed with the task otherwise.
  std::unique_ptr<GroupingCardsStruct> sent_groups_;
};

}  // namespace Zuver_Ediriz
