/*
 * Turns a pushed friends list into a new record, one entry for each "friend" element, plus a flag
 * for "end". The element names come from the shared constants, so a change there reaches this
 * parser.
 */
#include "FriendsInfoTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
using Zuver_Ediriz::internal::Child;
using Zuver_Ediriz::internal::Text;

FriendInfo ReadFriend(const XmlElement& element) {
  FriendInfo info;
  info.name = Text(&element, QN_VELMO_FRIENDS_NAME);
  info.fb_id = Text(&element, QN_VELMO_FRIENDS_FBID);
  info.jabber_id = Text(&element, QN_VELMO_FRIENDS_JABBERID);
  info.vcard = Text(&element, QN_VELMO_FRIENDS_VCARD);
  info.status = Text(&element, QN_VELMO_FRIENDS_STATUS);
  info.money = Text(&element, QN_VELMO_FRIENDS_MONEY);
  // Tells apart two cases that both leave `vcard` empty: an empty "vcard" element gives false, a
  // missing one gives true.
  info.noVcard = element.FirstNamed(QN_VELMO_FRIENDS_VCARD) == nullptr;
  return info;
}
}  // namespace

FriendsInfoTask::FriendsInfoTask() : XmppListenerTask(QN_VELMO_FRIENDS_QUERY) {}

FriendInfoStrct* FriendsInfoTask::Parse(const XmlElement* push) {
  auto* record = new FriendInfoStrct();
  const XmlElement* query = Child(push, QN_VELMO_FRIENDS_QUERY);
  if (!query) return record;
  for (const XmlElement* f = query->FirstNamed(QN_VELMO_FRIENDS_FRIEND); f; f = f->NextNamed(QN_VELMO_FRIENDS_FRIEND)) {
    // The list is reached through a pointer that is not set here, so the record has to bring it
    // along when constructed. Entries keep document order, and duplicates stay.
    record->friends->push_back(ReadFriend(*f));
  }
  // The presence of "end" is what counts; its text is not read.
  record->end = query->FirstNamed(QN_VELMO_FRIENDS_END) != nullptr;
  return record;
}

}  // namespace buzz
