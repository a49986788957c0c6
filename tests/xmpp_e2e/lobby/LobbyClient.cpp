#include "LobbyClient.h"

#include "OnlineMainApp.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace lobby_e2e {

LobbyClient::LobbyClient(const rummy_test::XmppTestEnv& server, const std::string& folder) : server_(server) {
  sandbox_.Open("lobby-e2e-app", folder);
  rummy_test::TrustRoots(server_.ca);  // the test authority only
  app_ = std::make_unique<rummy_test::OnlineMainApp>();
  app_->SetConfig(rummy_test::MainAppConfig(server_));
  app_->SetListener(this);
  app_->SetPushListener(&pushes_);
  app_->StartApp();
}

LobbyClient::~LobbyClient() {
  app_.reset();  // ends the session and joins the XMPP thread
  // Callbacks still queued for the main thread find no push listener and
  // free their records rather than leaving them in the queue.
  engine::Director::getInstance()->tick();
  sandbox_.Close();
}

bool LobbyClient::LogIn(const std::string& facebookId, const std::string& token) {
  engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", facebookId);
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", token);
  app_->DoLoginMainApp();
  return TickUntil([&] { return loggedIn_ + loggedOut_ > 0; }) && loggedIn_ == 1 && jabber()->IsLoggedIn();
}

void LobbyClient::LogOut() {
  if (!jabber()->IsLoggedIn()) return;
  app_->DoLogoutMainApp(true);
  TickUntil([&] { return loggedOut_ > 0; });
}

std::string LobbyClient::MyJid() const { return jabber()->GetMyJid().Str(); }

std::string LobbyClient::Trace() const {
  return "state " + std::to_string(jabber()->GetJabberState()) + ", logged in " + std::to_string(loggedIn_) +
         ", logged out " + std::to_string(loggedOut_) + " (error " + std::to_string(lastError_) + ")";
}

void LobbyClient::OnLoggedOut(int error, int, bool, bool) {
  ++loggedOut_;
  lastError_ = error;
}

}  // namespace lobby_e2e
