#pragma once
// The user's contacts.

#include <memory>
#include <string>
#include <vector>

#include "CFriend.h"

// Owns its contacts. Main thread only. Pointers it hands out stay valid until
// the contact is removed or the store is destroyed.
class CFriendStore {
 public:
  virtual ~CFriendStore() = default;

  // Adds a contact; a contact with the same bare address is replaced.
  virtual void AddFriend(std::unique_ptr<CFriend> contact);
  virtual void Clear() { m_friends.clear(); }

  // The contact whose bare address equals the bare form of `jid`, or none.
  virtual CFriend* GetFriendByJabberId(const std::string& jid) const;
  // The contact whose address has `node` as its user part, or none (also for an empty node).
  virtual CFriend* GetFriendByNode(const std::string& node) const;

 private:
  std::vector<std::unique_ptr<CFriend>> m_friends;
};
