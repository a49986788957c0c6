// The login web protocol's part of the application object: the XMPP server
// the Facebook web login falls back to, and the one the login screen chose.

#include "RummyApplication.h"

#include "BuiltInSettings.h"
#include "LoginDecisions.h"
#include "engine/core/SecureStore.h"
#include "xmpp/session/CMainApp.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr int kDefaultXmppPort = 5222;

}  // namespace

void RummyApplication::useDefaultXmppServer() {
  if (!m_session || !m_session->GetClientSettings()) return;
  const appcore::BuiltInSettings settings = appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile);
  m_session->GetClientSettings()->server = talk_base::SocketAddress(settings.xmppHost, kDefaultXmppPort);
}

void RummyApplication::setXmppServer(const std::string& host, int port) {
  if (!m_session || !m_session->GetClientSettings()) return;
  m_session->GetClientSettings()->server = talk_base::SocketAddress(host, port);
}
