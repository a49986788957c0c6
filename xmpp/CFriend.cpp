#include "CFriend.h"

CFriend::CFriend(std::string name, std::string accountId, std::string jid, std::string text)
    : m_name(std::move(name)),
      m_accountId(std::move(accountId)),
      m_jid(std::move(jid)),
      m_text(std::move(text)),
      m_displayName(m_name) {}
