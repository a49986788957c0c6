// What the phone hands the app on its own threads, through the host's native
// entry points as the start-up lays them: an invitation answered from its
// notification sends the answer to the server (over the session's scripted
// connection) and drops the held invitation; a referral code from an invite
// link is stored on the main thread and used up at the next active-table point.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/UserDefault.h"
#include "host/NativeCallbacks.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/xmpp/support/PushSession.h"
#include "velmo/HostCallbacks.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"

namespace {

class PhoneAnswersTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    velmo::HostCallbacks::install();
    session_ = std::make_unique<push_testing::PushSession>("game.rummy.test");
    app_->registerWithSession(session_->app.get());
    session_->app->GetFriendStore()->AddFriend(
        std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test", "online"));
    session_->Login();
  }
  void TearDown() override {
    velmo::HostCallbacks::uninstall();
    app_->registerWithSession(nullptr);
    session_.reset();
    ScreenHarness::TearDown();
  }
  std::unique_ptr<push_testing::PushSession> session_;
};

TEST_F(PhoneAnswersTest, AnInvitationAnsweredFromTheNotificationSendsTheAnswer) {
  runLobby();
  auto* invite = new CPPInviteReceived();
  invite->tableid = "pt1@game.rummy.test";
  invite->sender = "asha@rummy.test";
  invite->pointvalue = "5";
  invite->tabletype = "101";
  app_->OnFriendInvitationReceived(invite);  // the application owns it
  ASSERT_NE(app_->getInvitationList(), nullptr);
  ASSERT_EQ(app_->getInvitationList()->size(), 1u);
  session_->OnXmpp([this] { session_->socket->Take(); });

  std::thread phone([] { host::native::activity::gameRequestCallback(std::string("nobody@game.rummy.test"), true); });
  phone.join();
  std::thread again([] { host::native::activity::gameRequestCallback(std::string("pt1@game.rummy.test"), false); });
  again.join();
  driver_->tick();
  session_->OnXmpp([] {});
  std::string written;
  session_->OnXmpp([&] { written = session_->socket->Take(); });
  EXPECT_NE(written.find("rummy:iq:invitereply"), std::string::npos) << written;
  EXPECT_NE(written.find("pt1@game.rummy.test"), std::string::npos) << written;
  EXPECT_EQ(written.find("nobody@game.rummy.test"), std::string::npos) << "an unknown invitation was answered";
  EXPECT_TRUE(app_->getInvitationList()->empty());
}

TEST_F(PhoneAnswersTest, AReferralCodeFromAnInviteLinkIsStoredThenUsedUp) {
  runLobby();
  std::thread phone([] { host::native::inviteReceiver::setRefer(std::string("FRIEND42")); });
  phone.join();
  driver_->tick();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", ""), "FRIEND42");
  app_->OnAskForActiveTableSuccess("");  // no table to rejoin: the lobby's pending links run
  driver_->tick();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", ""), "");
}

}  // namespace
