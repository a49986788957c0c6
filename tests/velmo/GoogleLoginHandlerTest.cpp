// The Google sign-in adapter over the desktop "GoogleLoginManager" plug-in:
// the result codes as one callback that stays in place, the ids read after
// a sign-in, sign-out and revoke, and a phone without the plug-in.
#include "velmo/GoogleLoginHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"
#include "engine/plugin/DesktopGoogleLogin.h"
#include "engine/plugin/PluginManager.h"

namespace {

using velmo_analytics_test::LogCapture;

// Gives each test a new handler and a reset plug-in manager, and collects the answers of the login
// callback as short texts.
class GoogleLoginHandlerTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    plugin::PluginManager::getInstance()->resetForTesting();
    GoogleLoginHandler::destroyInstanceForTesting();
  }
  // The handler goes first because its stored callback points into this fixture and stays in place
  // after a login.
  void TearDown() override {
    GoogleLoginHandler::destroyInstanceForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
  GoogleLoginHandler* handler() { return GoogleLoginHandler::getInstance(); }
  // Creates the handler first, then looks the plug-in up by the handler's own name for it. The
  // result is null if no plug-in of the desktop type is found.
  plugin::DesktopGoogleLogin* desktop() {
    handler();
    return dynamic_cast<plugin::DesktopGoogleLogin*>(
        plugin::PluginManager::getInstance()->loadPlugin(GoogleLoginHandler::kPluginName));
  }
  // Records each answer as code and result, for example "0 ok" or "1 no".
  void login() {
    handler()->login([this](int code, bool ok) { answers_.push_back(std::to_string(code) + (ok ? " ok" : " no")); });
  }
  std::vector<std::string> answers_;
};

TEST_F(GoogleLoginHandlerTest, TheSignInAnswerCallsBackAndTheIdsAreReadAfterIt) {
  const struct {
    plugin::Outcome outcome;
    std::string answer, oauthId, userId;
  } cases[] = {
      {plugin::Outcome::success(), "0 ok", "oauth-1", "user-1"},
      {plugin::Outcome::fail(), "1 no", "", ""},
      {plugin::Outcome::cancel(), "1 no", "", ""},
  };
  for (const auto& c : cases) {
    // A new handler for each row: the failing rows expect empty ids and must not see those read
    // after the successful sign-in.
    GoogleLoginHandler::destroyInstanceForTesting();
    answers_.clear();
    desktop()->setAccount("oauth-1", "user-1");
    desktop()->script().set("login", c.outcome);
    login();
    // The answer comes with the next tick, not inside login.
    EXPECT_TRUE(answers_.empty());
    driver_->tick();
    EXPECT_EQ(answers_, std::vector<std::string>{c.answer});
    EXPECT_EQ(handler()->getOAuthId(), c.oauthId);
    EXPECT_EQ(handler()->getUserId(), c.userId);
  }
}

TEST_F(GoogleLoginHandlerTest, ResultCodesAndTheirLogLines) {
  // Codes 0 and 1 reach the callback. Code 2 is only logged, and so is a code the handler does not
  // know, such as 7. A null line means that no log text is checked for that row.
  const struct {
    int code;
    std::vector<std::string> answers;
    const char* line;
  } cases[] = {
      {0, {"0 ok"}, nullptr},
      {1, {"1 no"}, "GoogleLoginHandler Login Failed !!"},
      {2, {}, "GoogleLoginHandler Successfully logged out !!"},
      {7, {}, "GoogleLoginHandler Unknown code received. Analyze UserActionResultCode: 7\n"},
  };
  // Only sets the callback. No tick follows, so the desktop's own answer does not mix with the
  // codes sent by hand.
  login();
  for (const auto& c : cases) {
    answers_.clear();
    // A new capture for each row, so the count covers that code alone.
    LogCapture log;
    handler()->onActionResult(nullptr, c.code, nullptr);
    EXPECT_EQ(answers_, c.answers) << "code " << c.code;
    if (c.line) {
      EXPECT_EQ(log.count(c.line), 1) << "code " << c.code;
    }
  }
}

TEST_F(GoogleLoginHandlerTest, TheCallbackStaysAndALaterLoginReplacesIt) {
  login();
  handler()->onActionResult(nullptr, 0, nullptr);
  handler()->onActionResult(nullptr, 1, nullptr);
  EXPECT_EQ(answers_, (std::vector<std::string>{"0 ok", "1 no"}));
  std::vector<int> second;
  handler()->login([&second](int code, bool) { second.push_back(code); });
  handler()->onActionResult(nullptr, 0, nullptr);
  // The third result went only to the newer callback; the first one still has its two answers.
  EXPECT_EQ(answers_.size(), 2u);
  EXPECT_EQ(second, std::vector<int>{0});
}

TEST_F(GoogleLoginHandlerTest, SignOutAndRevokeReachThePluginAndClearTheIds) {
  login();
  driver_->tick();
  // Makes sure there is an id to lose; otherwise the empty one after logout would prove nothing.
  ASSERT_EQ(handler()->getUserId(), "desktop-google-user");
  handler()->logout();
  driver_->tick();
  EXPECT_EQ(handler()->getUserId(), "");
  // Signs in again so that the revoke, too, has ids to clear.
  login();
  driver_->tick();
  handler()->revokeAccess();
  driver_->tick();
  EXPECT_EQ(handler()->getOAuthId(), "");
  EXPECT_EQ(desktop()->callsForTesting("revokeAccess").size(), 1u);
  EXPECT_EQ(answers_, (std::vector<std::string>{"0 ok", "0 ok"}));  // sign-outs call nobody
}

TEST_F(GoogleLoginHandlerTest, WithoutThePluginEveryOperationLogsAndTheCallbackIsNeverCalled) {
  plugin::PluginManager::getInstance()->unregisterPlugin(GoogleLoginHandler::kPluginName);
  LogCapture log;
  login();
  handler()->logout();
  handler()->revokeAccess();
  EXPECT_EQ(handler()->getOAuthId(), "");
  EXPECT_EQ(handler()->getUserId(), "");
  // Gives a late answer time to arrive before the check that none did.
  driver_->advance(1.0);
  EXPECT_TRUE(answers_.empty());
  // One line for each of the five operations: login, logout, revoke and the two id reads.
  EXPECT_EQ(log.count("GoogleLoginHandler not able to initiate protocol"), 5);
  EXPECT_FALSE(handler()->isLoaded());
}

TEST_F(GoogleLoginHandlerTest, TheIdsAreNeverLogged) {
  desktop()->setAccount("SECRET-OAUTH", "SECRET-USER");
  LogCapture log;
  login();
  driver_->tick();
  // Shows that the id really passed through the handler while the log was being captured.
  EXPECT_EQ(handler()->getOAuthId(), "SECRET-OAUTH");
  EXPECT_FALSE(log.mentions("SECRET-OAUTH"));
  EXPECT_FALSE(log.mentions("SECRET-USER"));
}

}  // namespace
