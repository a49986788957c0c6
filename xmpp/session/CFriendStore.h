#pragma once
// The people the player knows about, in one list always sorted for display:
// online people first, then people who play the game, then other contacts,
// each group by name (bytes compared unsigned; a prefix first; equal names in
// order of arrival). A record that arrives again is merged into the entry
// already held, so that everyone is listed once.
//
// Main thread only, no locking. The store owns its entries; the lists it
// returns borrow them until the entry is removed, the store cleared or
// destroyed.

#include <memory>
#include <string>
#include <vector>

#include "CFriend.h"

class CFriendStore {
 public:
  using FriendList = std::vector<CFriend*>;

  CFriendStore() = default;
  virtual ~CFriendStore();
  CFriendStore(const CFriendStore&) = delete;
  CFriendStore& operator=(const CFriendStore&) = delete;

  // True when `a` comes before `b` in display order.
  static bool Precedes(const CFriend* a, const CFriend* b);
  // Inserts `contact` into `list` before the first entry it precedes, or at the end.
  static void AddFriendToSortedList(FriendList& list, CFriend* contact);

  // Takes ownership of `contact`. A new person is inserted by display order;
  // a known one (same id, or same bare JID for an entry without id) is merged
  // into the held entry and `contact` is deleted. On return `contact` points
  // to the record now held, which is also returned. Null is ignored.
  CFriend* AddFriend(CFriend*& contact);
  // The same for an owned record.
  CFriend* AddFriend(std::unique_ptr<CFriend> contact);

  // The first entry with this id, or null.
  CFriend* GetFriend(const std::string& id) const;
  // The first entry whose JID node equals `node` (no JID counts as ""), or null.
  CFriend* GetFriendByNode(const std::string& node) const;
  // Null for an invalid JID; else the first entry with the same bare JID.
  CFriend* GetFriendByJabberId(const buzz::Jid& jid) const;
  CFriend* GetFriendByJabberId(const std::string& jid) const;
  // Removes and deletes every entry with this bare JID; nothing for an invalid one.
  void RemoveFriend(const std::string& jid);

  // New lists in display order, borrowing the entries.
  // Entries whose name contains `text`, both lower-cased (A-Z only) first.
  FriendList GetFriendListContainingString(const std::string& text) const;
  // Every entry but the local player's own.
  FriendList GetFriendList() const;
  // Every entry, the local player's own included.
  FriendList GetFriendsLeaderBoard() const;
  FriendList GetGlobalLeaderBoard() const { return {}; }

  // Deletes every entry.
  void ClearStore();
  void Clear() { ClearStore(); }
  std::size_t size() const { return m_friends.size(); }

 private:
  FriendList m_friends;  // owned entries, in display order
};
