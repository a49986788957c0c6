#pragma once
// The contact record of the user and of the user's contacts.

#include <string>

// Plain data with accessors; lives on the main thread. Owned by the contact
// store, or by whoever made a temporary one.
class CFriend {
 public:
  CFriend(std::string name, std::string accountId, std::string jid, std::string text);
  virtual ~CFriend() = default;

  // The contact's XMPP address as text (possibly with a resource).
  virtual const std::string& GetJid() const { return m_jid; }
  virtual const std::string& GetFriendName() const { return m_name; }
  virtual const std::string& GetFriendDisplayName() const { return m_displayName; }
  virtual const std::string& GetAccountId() const { return m_accountId; }
  virtual const std::string& GetText() const { return m_text; }
  virtual void SetFriendDisplayName(const std::string& displayName) { m_displayName = displayName; }

 private:
  std::string m_name;
  std::string m_accountId;
  std::string m_jid;
  std::string m_text;
  std::string m_displayName;
};
