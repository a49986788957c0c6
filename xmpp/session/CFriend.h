#pragma once
// One person the player knows about: a friend from the friends-info push, a
// leaderboard entry, a player met at a table, or the local player.
//
// Plain data with accessors; used on the main thread. Owned by a CFriendStore
// once added there, otherwise by whoever made it.

#include <cstdint>
#include <string>

#include "jingle/buzz/Jid.h"

class CFriend {
 public:
  // `jid` is parsed only when it is not empty; an empty text leaves the JID
  // invalid (a contact who does not play the game).
  CFriend(std::string name, std::string id, const std::string& jid, std::string status);
  virtual ~CFriend();
  CFriend(const CFriend&) = delete;
  CFriend& operator=(const CFriend&) = delete;

  // True only for the local player's own record (CurrentUser).
  virtual bool isMe() const { return false; }

  const std::string& GetFriendName() const { return m_name; }
  // An empty name is ignored.
  void SetFriendName(const std::string& name);
  const std::string& GetFriendId() const { return m_id; }
  void SetFriendId(const std::string& id) { m_id = id; }
  const buzz::Jid& GetJid() const { return m_jid; }
  void SetJid(const buzz::Jid& jid) { m_jid = jid; }
  // Not used by the game; the record owns the block and frees it when replaced or destroyed.
  unsigned char* GetAvatarImage() const { return m_avatarImage; }
  void SetAvatarImage(unsigned char* image);
  const std::string& GetAvatarImagePath() const { return m_avatarImagePath; }
  void SetAvatarImagePath(const std::string& path) { m_avatarImagePath = path; }
  const std::string& status() const { return m_status; }
  // Stores `status`; returns true when it equals the status held before,
  // false when it changed.
  bool setStatus(const std::string& status);
  const std::string& getImageLink() const { return m_imageLink; }
  void setImageLink(const std::string& link) { m_imageLink = link; }
  int64_t money() const { return m_money; }
  void setMoney(int64_t money) { m_money = money; }
  int64_t xp() const { return m_xp; }
  void setXp(int64_t xp) { m_xp = xp; }
  int32_t level() const { return m_level; }
  void setLevel(int32_t level) { m_level = level; }
  const std::string& GetFriendDisplayName() const { return m_displayName; }
  void SetFriendDisplayName(const std::string& name) { m_displayName = name; }

  // Plays the game: the JID is valid.
  bool isGameFriend() const { return m_jid.IsValid(); }
  bool isLocalFriend() const { return !m_jid.IsValid(); }
  // The status is exactly "online" (case-sensitive).
  bool isOnline() const { return m_status == "online"; }

 private:
  std::string m_name;
  std::string m_id;
  buzz::Jid m_jid;
  unsigned char* m_avatarImage = nullptr;  // owned
  std::string m_avatarImagePath;
  std::string m_status;
  std::string m_imageLink;
  int64_t m_money = 0;
  int64_t m_xp = 0;
  int32_t m_level = 0;
  std::string m_displayName;
};
