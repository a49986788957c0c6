// The login web protocol's part of the application object: the pending
// login request resumed once a session id arrives, and the XMPP server the
// Facebook web login falls back to.

#include "RummyApplication.h"

#include "BuiltInSettings.h"
#include "LoginDecisions.h"
#include "engine/core/SecureStore.h"
#include "xmpp/session/CMainApp.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr const char* kFacebookOtpKind = "fbloginOtp";
constexpr int kDefaultXmppPort = 5222;

}  // namespace

void RummyApplication::setLayerTypeForAutoRqst(const std::string& layer, const std::string& kind) {
  m_autoRqstLayer = layer;
  m_autoRqstKind = kind;
}

void RummyApplication::processAutoRqst() {
  if (m_autoRqstLayer.empty() && m_autoRqstKind.empty()) {
    removeMessageDialog();
    return;
  }
  // A stored Facebook token makes the pending step the Facebook login with a code.
  const std::string token = engine::SecureStore::getInstance()->getStringForKey(appcore::kFacebookTokenKey, "");
  const std::string layer = m_autoRqstLayer;
  const std::string kind = token.empty() ? m_autoRqstKind : std::string(kFacebookOtpKind);
  if (!getSignUp_SignIn_view() || layer.empty() || kind.empty()) return;
  m_autoRqstLayer.clear();
  m_autoRqstKind.clear();
  if (m_loginWebResume) m_loginWebResume(layer, kind);
}

void RummyApplication::useDefaultXmppServer() {
  if (!m_session || !m_session->GetClientSettings()) return;
  const appcore::BuiltInSettings settings = appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile);
  m_session->GetClientSettings()->server = talk_base::SocketAddress(settings.xmppHost, kDefaultXmppPort);
}
