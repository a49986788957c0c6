#include "ChatScreenFacts.h"

#include "RummyApplication.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace chat_facts {

std::string myChatName(const RummyApplication& app) { return app.getMyName(); }

std::string myChatAddress(const RummyApplication& app) {
  const CFriend* mine = app.getMineInfo();
  return mine ? mine->GetJid().Str() : std::string();
}

std::string friendNameFor(const RummyApplication& app, const std::string& address) {
  const CMainApp* session = app.getSession();
  const CFriendStore* store = session ? session->GetFriendStore() : nullptr;
  const CFriend* contact = store && !address.empty() ? store->GetFriendByJabberId(address) : nullptr;
  return contact ? contact->GetFriendName() : std::string();
}

void setSessionChatEnabled(const RummyApplication& app, bool enabled) {
  if (CMainApp* session = app.getSession()) session->m_chatActivityEnabled = enabled;
}

double now() { return CMainApp::GetUTCTimeIntervalSince1970(); }

}  // namespace chat_facts
