#include "ChatScreenFacts.h"

#include "LoginDecisions.h"
#include "RummyApplication.h"
#include "StartupDecisions.h"
#include "engine/core/UserDefault.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace {

// The running application's session, else null (as the friends list reads it).
CMainApp* runningSession() {
  const RummyApplication* app = RummyApplication::getDelegate();
  return app ? app->getSession() : nullptr;
}

}  // namespace

namespace chat_facts {

std::string myChatName(const SocialFace& app) {
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  // The stored screen name, which the own friend entry and the profile update write.
  if (!stored->getStringForKey("UserScreenName", "").empty()) return app.getMyName();
  // The own record's name (the own vCard's nickname), when the server never
  // sent the own friend entry.
  const CFriend* mine = app.getMineInfo();
  if (mine && !mine->GetFriendName().empty()) return mine->GetFriendName();
  // An account login names its user; a guest is "Guest".
  if (stored->getStringForKey(appcore::kLoginKindKey, "") == appcore::kLoginKindAccount) {
    const std::string user = stored->getStringForKey(appcore::kStoredUserIdKey, "");
    if (!user.empty()) return user;
  }
  return app.getMyName();
}

std::string myChatAddress(const SocialFace& app) {
  const CFriend* mine = app.getMineInfo();
  return mine ? mine->GetJid().Str() : std::string();
}

std::string friendNameFor(const std::string& address) {
  const CMainApp* session = runningSession();
  const CFriendStore* store = session ? session->GetFriendStore() : nullptr;
  const CFriend* contact = store && !address.empty() ? store->GetFriendByJabberId(address) : nullptr;
  return contact ? contact->GetFriendName() : std::string();
}

void setSessionChatEnabled(bool enabled) {
  if (CMainApp* session = runningSession()) session->m_chatActivityEnabled = enabled;
}

double now() { return CMainApp::GetUTCTimeIntervalSince1970(); }

}  // namespace chat_facts
