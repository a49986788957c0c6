// CMainApp: the login choice and the session events passed on to the application.

#include "CJabber.h"
#include "CMainApp.h"
#include "CMainAppListener.h"
#include "velmo/DeviceHelper.h"
#include "velmo/Log.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/talk_base/CryptString.h"

namespace {

void LogLine(const char* text) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "MainApp", "%s", text); }

// Tokens live in the protected store; ids and the login kind in the plain one.
std::string Secret(const char* key) { return engine::SecureStore::getInstance()->getStringForKey(key); }
std::string Plain(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

}  // namespace

void CMainApp::DoLoginMainApp() {
  // A login just started has a thread but no state yet: it counts as logging in.
  const bool starting = m_jabber && m_jabber->isMainThreadActive() && m_jabber->GetJabberState() == CJabber::kStateNone;
  if (!m_jabber || !m_jabber->IsLoggedOut() || starting) {
    LogLine("Returning MainApp DoLogin as already logging in");
    return;
  }
  if (m_listener && m_listener->IsApplicationRunningInBackground()) {
    LogLine("Returning MainApp DoLogin background = true");
    return;
  }
  if (!IsNetworkAvailable()) {
    ScheduleLoginRetry();
    if (m_listener) m_listener->showMessageDialog("Waiting for network...");
    LogLine("Returning MainApp DoLogin network Available = false");
    return;
  }
  LogLine("DOING LOGIN");
  m_clientSettings->adv_id = velmo::DeviceHelper::getInstance()->getAdvertisingId();
  if (m_listener) m_listener->showMessageDialog("Connecting...");
  const std::string kind = Plain(kLoginKey);
  LogLine("DOING LOGIN 1");
  if (kind == "google") {
    const std::string token = Secret("googleauthtoken");
    if (token.empty()) {
      engine::UserDefault::getInstance()->setStringForKey(kLoginKey, "");
      DoLoginMainApp();
      return;
    }
    m_jabber->LoginGoogle(Plain("googleuserid"), token);
    return;
  }
  if (kind == "VelmoLogin") {
    LogLine("DOING LOGIN 3");
    const std::string token = Secret("Velmo_access_token_key");
    if (token.empty()) {
      LogLine("DOING LOGIN 4");
      engine::UserDefault::getInstance()->setStringForKey(kLoginKey, "");
      DoLoginMainApp();
      return;
    }
    m_clientSettings->host = m_config.xmppDomain;
    m_jabber->LoginGuest(Plain(""), token);  // the account's user id is stored under the empty key
    return;
  }
  LoginWithFacebookKind();
}

void CMainApp::LoginWithFacebookKind() {
  LogLine("DOING LOGIN 5");
  const std::string token = Secret("FB_AccessTokenKey");
  const std::string accountId = Plain("FB_AccountIdKey");
  engine::UserDefault::getInstance()->flush();
  if (token.empty() || accountId.empty()) return;
  if (m_listener) m_listener->restoreFacebookSession(accountId, token);
  const std::string user = "fb_" + accountId;
  m_clientSettings->user = user;
  m_clientSettings->pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl(token));
  m_clientSettings->host = m_config.xmppDomain;
  Configure();
  m_jabber->LoginFacebook(user, token);
}

void CMainApp::ScheduleLoginRetry() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  scene->stopActionByTag(kRetryActionTag);
  auto* retry = engine::Sequence::create(engine::DelayTime::create(kRetrySeconds), engine::CallFunc::create([this] {
                                           engine::Scene* now = engine::Director::getInstance()->getRunningScene();
                                           if (now) now->stopActionByTag(kRetryActionTag);
                                           DoLoginMainApp();
                                         }));
  retry->setTag(kRetryActionTag);
  scene->runAction(retry);
}

void CMainApp::DoLogoutMainApp(bool userAsked) {
  if (!m_jabber || m_jabber->IsLoggedOut()) {
    if (m_listener) m_listener->OnLoggedOut(0, 0, userAsked, false);
    return;
  }
  m_jabber->DoLogout(userAsked);
}

void CMainApp::LoggedIn() {
  if (m_listener) m_listener->OnLoggedIn();
}

void CMainApp::StateChange() {
  if (m_listener) m_listener->OnStateChange();
}

void CMainApp::LoggedOut(int const& error, int const& subcode, bool const& actualLogout, bool noServerLeft) {
  if (m_listener) m_listener->OnLoggedOut(error, subcode, actualLogout, noServerLeft);
}

void CMainApp::OnRequestTimedOut(std::string taskName) {
  if (m_listener) m_listener->OnRequestTimedOut(taskName);
}
