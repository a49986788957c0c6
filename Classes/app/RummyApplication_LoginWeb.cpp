// The login web protocol's part of the application object: the XMPP server
// the Facebook web login falls back to, and the one the login screen chose.

#include "RummyApplication.h"

#include "BuiltInSettings.h"
#include "LoginDecisions.h"
#include "engine/core/SecureStore.h"
#include "xmpp/session/CMainApp.h"
#include "jingle/buzz/XmppClientSettings.h"

void RummyApplication::useDefaultXmppServer() {
  if (!m_session || !m_session->GetClientSettings()) return;
  const appcore::BuiltInSettings settings = appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile);
  // The deployment's port goes with its host (5222 when the settings name
  // none): a fixed 5222 would send every later login of a deployment on
  // another port where no server listens.
  m_session->GetClientSettings()->server = talk_base::SocketAddress(settings.xmppHost, settings.xmppPort);
}

void RummyApplication::setXmppServer(const std::string& host, int port) {
  if (!m_session || !m_session->GetClientSettings()) return;
  m_session->GetClientSettings()->server = talk_base::SocketAddress(host, port);
}
