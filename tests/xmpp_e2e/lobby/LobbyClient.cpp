#include "LobbyClient.h"

#include "FriendInvitationListenerTask.h"
#include "MTTConfirmListenerTask.h"
#include "OnlineMainApp.h"
#include "RedeemCouponListenerTask.h"
#include "ReplyOfInvitationListenerTask.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace lobby_e2e {

namespace {

// Builds and starts one push listener whose records go into `list`
// (XMPP thread; the list is touched only on the main thread).
template <typename Task, typename T>
void StartListener(std::shared_ptr<PushRecords> pushes, std::vector<std::unique_ptr<T>> PushRecords::*list) {
  auto* task = new Task();
  task->callback = [pushes, list](T* record) { ((*pushes).*list).emplace_back(record); };
  task->Start();  // lives for the session; the runner deletes it
}

}  // namespace

LobbyClient::LobbyClient(const rummy_test::XmppTestEnv& server, const std::string& folder) : server_(server) {
  sandbox_.Open("lobby-e2e-app", folder);
  rummy_test::TrustRoots(server_.ca);  // the test authority only
  app_ = std::make_unique<rummy_test::OnlineMainApp>();
  app_->SetConfig(rummy_test::MainAppConfig(server_));
  app_->SetListener(this);
  app_->StartApp();
}

LobbyClient::~LobbyClient() {
  app_.reset();  // ends the session and joins the XMPP thread
  // Records still queued for the main thread are handed over (and freed
  // with the push records) rather than dropped with the queue.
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

void LobbyClient::OnInitListeners() {
  using namespace Zuver_Ediriz;
  StartListener<ButtonOrderListenerTask, ButtonOrderLists>(pushes_, &PushRecords::buttonOrders);
  StartListener<MTTConfirmListenerTask, MTTConfirmStruct>(pushes_, &PushRecords::confirmations);
  StartListener<FriendInvitationListenerTask, InviteReceivedStruct>(pushes_, &PushRecords::invitations);
  StartListener<ReplyOfInvitationListenerTask, NewGameRequestStruct>(pushes_, &PushRecords::invitationReplies);
  StartListener<RedeemCouponListenerTask, RedeemedCouponInfoStruct>(pushes_, &PushRecords::coupons);
}

}  // namespace lobby_e2e
