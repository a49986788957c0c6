/*
 * Keeps the contacts in one owned list in display order and merges a repeated record into the
 * entry held. Precedes defines the order and AddFriendToSortedList applies it, both to the store
 * and to the lists handed out. AddFriend either inserts a new contact or copies its data into the
 * held entry, deletes it and moves that entry to its new place. Lookups scan from the front, so
 * the first of several matches wins.
 */
#include "CFriendStore.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte order over the shorter length, then the shorter first.
int CompareNames(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  // memcmp compares bytes as unsigned values. "Ann" against "Anna" has three equal bytes, then the
  // sizes 3 and 4 give -1.
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Two invalid JIDs do not match, or contacts without a JID would all count as one person.
bool SameBareJid(const buzz::Jid& a, const buzz::Jid& b) {
  return a.IsValid() && b.IsValid() && a.BareEquals(b);
}

}  // namespace

CFriendStore::~CFriendStore() { ClearStore(); }

bool CFriendStore::Precedes(const CFriend* a, const CFriend* b) {
  if (a->isOnline() != b->isOnline()) return a->isOnline();
  // Both have the same online state here; among online people this test is skipped and the name
  // alone decides.
  if (!a->isOnline() && a->isGameFriend() != b->isGameFriend()) return a->isGameFriend();
  return CompareNames(a->GetFriendName(), b->GetFriendName()) < 0;
}

void CFriendStore::AddFriendToSortedList(FriendList& list, CFriend* contact) {
  // Needs a list that is already sorted. Precedes is false for equal ranks, so a newcomer lands
  // behind its equals.
  auto at = std::find_if(list.begin(), list.end(), [contact](const CFriend* e) { return Precedes(contact, e); });
  list.insert(at, contact);
}

CFriend* CFriendStore::AddFriend(std::unique_ptr<CFriend> contact) {
  CFriend* raw = contact.release();
  return AddFriend(raw);
}

CFriend* CFriendStore::AddFriend(CFriend*& contact) {
  if (!contact) return nullptr;
  CFriend* incoming = contact;
  auto match = std::find_if(m_friends.begin(), m_friends.end(), [incoming](const CFriend* e) {
    return (e->GetFriendId().empty() && SameBareJid(e->GetJid(), incoming->GetJid())) ||
           e->GetFriendId() == incoming->GetFriendId();
  });
  if (match == m_friends.end()) {
    AddFriendToSortedList(m_friends, incoming);
    return incoming;
  }
  CFriend* held = *match;
  if (!held->GetJid().IsValid()) held->SetJid(incoming->GetJid());
  if (incoming->isGameFriend()) held->setStatus(incoming->status());
  if (held->GetFriendId().empty() && SameBareJid(held->GetJid(), incoming->GetJid())) {
    held->SetFriendId(incoming->GetFriendId());
    held->SetFriendName(incoming->GetFriendName());
  }
  if (!incoming->isMe()) {
    held->setXp(incoming->xp());
    held->setMoney(incoming->money());
    held->setLevel(incoming->level());
  }
  delete incoming;
  // The caller's pointer named the record just deleted, so it is turned to the held entry.
  contact = held;
  // A merged status or name can change the entry's rank, so it is taken out and inserted afresh.
  m_friends.erase(match);
  AddFriendToSortedList(m_friends, held);
  return held;
}

CFriend* CFriendStore::GetFriend(const std::string& id) const {
  for (CFriend* e : m_friends) {
    if (e->GetFriendId() == id) return e;
  }
  return nullptr;
}

CFriend* CFriendStore::GetFriendByNode(const std::string& node) const {
  for (CFriend* e : m_friends) {
    if (e->GetJid().node() == node) return e;
  }
  return nullptr;
}

CFriend* CFriendStore::GetFriendByJabberId(const buzz::Jid& jid) const {
  if (!jid.IsValid()) return nullptr;
  for (CFriend* e : m_friends) {
    if (SameBareJid(e->GetJid(), jid)) return e;
  }
  return nullptr;
}

CFriend* CFriendStore::GetFriendByJabberId(const std::string& jid) const {
  return GetFriendByJabberId(buzz::Jid(jid));
}

void CFriendStore::RemoveFriend(const std::string& jidText) {
  const buzz::Jid jid(jidText);
  if (!jid.IsValid()) return;
  // Runs from the back, since erasing entry i shifts only entries already checked.
  for (std::size_t i = m_friends.size(); i-- > 0;) {
    if (SameBareJid(m_friends[i]->GetJid(), jid)) {
      delete m_friends[i];
      m_friends.erase(m_friends.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

CFriendStore::FriendList CFriendStore::GetFriendListContainingString(const std::string& text) const {
  const std::string needle = LowerAscii(text);
  FriendList out;
  for (CFriend* e : m_friends) {
    // An empty text is found in every name and so selects all entries.
    if (LowerAscii(e->GetFriendName()).find(needle) != std::string::npos) AddFriendToSortedList(out, e);
  }
  return out;
}

// Built by insertion, not copied: setStatus on an entry does not move it within m_friends, yet the
// new list still comes out in order.
CFriendStore::FriendList CFriendStore::GetFriendList() const {
  FriendList out;
  for (CFriend* e : m_friends) {
    if (!e->isMe()) AddFriendToSortedList(out, e);
  }
  return out;
}

CFriendStore::FriendList CFriendStore::GetFriendsLeaderBoard() const {
  FriendList out;
  for (CFriend* e : m_friends) AddFriendToSortedList(out, e);
  return out;
}

void CFriendStore::ClearStore() {
  for (CFriend* e : m_friends) delete e;
  m_friends.clear();
}
