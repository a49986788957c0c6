#include "CFriendStore.h"

#include "XmppAddress.h"

void CFriendStore::AddFriend(std::unique_ptr<CFriend> contact) {
  if (!contact) return;
  const std::string bareJid = XmppAddress::bare(contact->GetJid());
  for (auto& existing : m_friends) {
    if (XmppAddress::bare(existing->GetJid()) == bareJid) {
      existing = std::move(contact);
      return;
    }
  }
  m_friends.push_back(std::move(contact));
}

CFriend* CFriendStore::GetFriendByJabberId(const std::string& jid) const {
  const std::string bareJid = XmppAddress::bare(jid);
  for (const auto& contact : m_friends) {
    if (XmppAddress::bare(contact->GetJid()) == bareJid) return contact.get();
  }
  return nullptr;
}

CFriend* CFriendStore::GetFriendByNode(const std::string& node) const {
  if (node.empty()) return nullptr;
  for (const auto& contact : m_friends) {
    if (XmppAddress::node(contact->GetJid()) == node) return contact.get();
  }
  return nullptr;
}
