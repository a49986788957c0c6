// What the chat screens read of the application object beyond the chat store.
#include "RummyApplication.h"

#include "xmpp/session/CFriend.h"

std::string RummyApplication::getMyUserId() const { return m_mineInfo ? m_mineInfo->GetFriendId() : std::string(); }
