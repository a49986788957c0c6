// Table chat, the user's card groups and the picture map of the table model.

#include <algorithm>

#include "xmpp/records/CPPMessageReceived.h"
#include "xmpp/records/CardInfoStruct.h"
#include "CardUtils.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "RummyGame.h"
#include "xmpp/records/XmppAddress.h"

namespace {

// The chat window's layout kinds of a line (GameMessageStruct::msgReceivedType).
constexpr int kOwnLineKind = 3;
constexpr int kReceivedLineKind = 4;

}  // namespace

// The sender comes in two forms. If the bare address is the table's own, the resource names the
// player; otherwise the bare address is the player's, who must be known to the table. Until one of
// the lookups succeeds, the line keeps the name "Player" and the raw resource as sender_id.
void RummyGame::handleMessageReceived(const CPPMessageReceived* message) {
  if (!message) return;
  const std::string sender = XmppAddress::bare(message->from);
  const std::string senderId = XmppAddress::resource(message->from);
  const RummyPlayerWithCards* player = getPlayerForJabberIdFromAll(sender);
  auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  line->sender = sender;
  line->sender_id = senderId;
  std::string name = "Player";
  if (sender == m_tableId) {
    // Relayed by the table: the resource names the player.
    const RummyPlayerWithCards* relayed = senderId.empty() ? nullptr : getPlayerForFbId(senderId);
    TableContact contact;
    if (!relayed) {
      // A relayed sender whom the table does not know may still be a contact, so the name and
      // address come from there. If that fails too, the line is still shown under "Player".
      if (!senderId.empty() && facts() && facts()->findContactByNode(senderId, &contact)) {
        name = contact.name;
        line->sender_name = name;
        line->sender_id = contact.address;
      }
    } else if (!relayed->getJid().empty()) {
      name = relayed->getPlayerName();
      line->sender_name = name;
      line->sender_id = relayed->getJid();
    }
  } else {
    if (!player) return;  // not at this table: no line, no bubble
    if (!player->getJid().empty()) {
      name = player->getPlayerName();
      line->sender_name = name;
      line->sender_id = player->getJid();
    }
  }
  line->text = message->message;
  line->message_type = Zuver_Ediriz::GameMessageStruct::kTableChat;
  // Another player's line is laid out as received (the chat window's left
  // side); the table's echo of my own line keeps the side of my lines.
  const RummyPlayerWithCards* me = myPlayer();
  const bool mine = me && (player == me || (sender == m_tableId && !senderId.empty() && getPlayerForFbId(senderId) == me));
  line->msgReceivedType = mine ? kOwnLineKind : kReceivedLineKind;
  // The bubble gets the bare message, so it must be shown before the text below gains its "says"
  // prefix for the chat list. The controller only borrows the line here, as ownership moves to
  // m_tableChat afterwards.
  if (controller()) controller()->showChatBubble(line.get());
  line->text = name + " says : " + message->message;
  addMessageToTableChatVector(std::move(line));
}

void RummyGame::addMessageToTableChatVector(std::unique_ptr<Zuver_Ediriz::GameMessageStruct> line) {
  if (!line) return;
  m_tableChat.push_back(std::move(line));
  if (controller()) controller()->updateChatTable();
}

void RummyGame::setGroupsOfCards(const std::vector<Zuver_Ediriz::CardInfoStruct>& cards) {
  RummyPlayerWithCards* me = myPlayer();
  if (cards.empty() || !me || me->getCardCount() == 0) return;
  // A list holding a code outside 0..52 is refused whole: the hand stays as dealt.
  for (const auto& entry : cards) {
    // The whole list is checked before the hand is emptied, because the second loop uses each card
    // without a null test.
    if (!CardUtils::IsValidCardCodeText(entry.card)) return;
  }
  me->removeAllCardsFromHand();
  for (const auto& entry : cards) {
    std::unique_ptr<Card> card = cardFromCodeText(entry.card);
    card->setGroupKey(entry.group);
    me->addCardInHand(std::move(card));
  }
}

void RummyGame::setGroupingCardsStruct(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups) {
  RummyPlayerWithCards* me = myPlayer();
  if (!me || me->getCardCount() == 0 || !groups) return;
  std::size_t count = 0;
  for (const auto& group : groups->group) {
    for (const auto& code : group) {
      if (!CardUtils::IsValidCardCodeText(code)) return;  // refused whole, hand unchanged
      ++count;
    }
  }
  // The groups must cover the hand exactly in number: for 13 cards, groups of 3, 4 and 6 pass,
  // while 3, 4 and 5 make 12 and leave the hand as it was.
  if (count != static_cast<std::size_t>(me->getCardCount())) return;
  me->removeAllCardsFromHand();
  int key = 0;
  for (const auto& group : groups->group) {
    // Empty groups use up no key, so keys stay consecutive: sizes 3, 0, 4 give keys 0 and 1.
    if (group.empty()) continue;
    for (const auto& code : group) {
      auto card = std::make_unique<Card>(CardUtils::ReadCardCode(code));  // checked above
      card->setGroupKey(key);
      me->addCardInHand(std::move(card));
    }
    ++key;
  }
}

int RummyGame::getLastGroupKey() const {
  const RummyPlayerWithCards* me = myPlayer();
  int last = -1;
  if (!me) return last;
  for (const auto& card : me->gethandCards()) {
    if (card->getGroupKey() >= 0) last = std::max(last, card->getGroupKey());
  }
  return last;
}

// In the multi-line game a picked card goes to group 0, otherwise it joins the last group. A hand
// without groups yields -1, so the card stays ungrouped.
int RummyGame::getGroupKeyForNewPickedCard() const { return isItMultiLineCardsRummy() ? 0 : getLastGroupKey(); }

// Restarts the countdown and reports whether there is a delay to count at all.
bool RummyGame::resetGroupingCardCounter() {
  m_groupingCounter = m_groupingDelay;
  return m_groupingDelay > 0;
}

// Stops the timer and also drops grouping events already queued, which would otherwise still go
// out. The other queued events keep their order.
void RummyGame::stopSendingGroupsToServer() {
  if (controller()) controller()->stopSendCardsGroupingTimer();
  m_outgoing.erase(std::remove_if(m_outgoing.begin(), m_outgoing.end(),
                                  [](const std::unique_ptr<OutgoingNetworkEvent>& event) {
                                    return event->getEvent() == SEND_GROUPED_CARDS;
                                  }),
                   m_outgoing.end());
}

// Resets the keys "0" to "5" to an empty path; entries under other keys stay.
void RummyGame::initialisePlayerImageMapVector() {
  for (const char* key : {"0", "1", "2", "3", "4", "5"}) m_pictureMap[key] = "";
}

std::string RummyGame::getPlayerImagePathForId(const std::string& jid) const {
  // Uses find because operator[] would add an entry and is not allowed on a const map. An unknown
  // id and an unset picture both give an empty string.
  auto it = m_pictureMap.find(jid);
  return it == m_pictureMap.end() ? std::string() : it->second;
}
