/*
 * Copies matching friends out of the session's store into plain records. The lookup goes from
 * application to session to store, and a null at any step gives an empty list.
 */
#include "SessionFriends.h"

#include <utility>

#include "RummyApplication.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace appcore {

std::vector<SessionFriend> sessionFriendsMatching(const std::string& search) {
  std::vector<SessionFriend> friends;
  const RummyApplication* app = RummyApplication::getDelegate();
  const CMainApp* session = app ? app->getSession() : nullptr;
  const CFriendStore* store = session ? session->GetFriendStore() : nullptr;
  if (!store) return friends;
  for (const CFriend* contact : store->GetFriendListContainingString(search)) {
    if (!contact) continue;
    SessionFriend entry;
    entry.name = contact->GetFriendName();
    entry.id = contact->GetFriendId();
    // The resource part of the JID is dropped, so "ann@host/phone" gives "ann@host"; screens can
    // test for "" to recognise a friend who does not play.
    entry.address = contact->isGameFriend() ? contact->GetJid().BareJid().Str() : std::string();
    entry.pictureLink = contact->getImageLink();
    entry.online = contact->isOnline();
    friends.push_back(std::move(entry));
  }
  return friends;
}

}  // namespace appcore
