// The session object's login choice: the kind named by the stored "LoginKey",
// its secrets from the protected store, and the refusals (busy, background,
// offline with its 3 s retry).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/jingle/buzz/FakeXmppSocket.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "velmo/DeviceHelper.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "jingle/talk_base/SocketAddress.h"

namespace {

// Plays the host app: it answers the background question from a flag and keeps what the session
// object sends it, so tests can check both content and number of calls.
struct RecordingListener : CMainAppListener {
  bool IsApplicationRunningInBackground() const override { return background; }
  void showMessageDialog(const std::string& text) override { dialogs.push_back(text); }
  void restoreFacebookSession(const std::string& accountId, const std::string& token) override {
    restored.push_back(accountId + "/" + token);
  }
  bool onNetworkConnectivityChanged(bool reachable) override {
    reports.push_back(reachable);
    return false;
  }
  bool background = false;
  std::vector<bool> reports;
  std::vector<std::string> dialogs;
  std::vector<std::string> restored;
};

// Replaces the protected network check with a flag that a test can flip between two logins. It
// starts true, so a login goes past the offline refusal unless a test asks for it.
class TestMainApp : public CMainApp {
 public:
  bool online = true;

 protected:
  bool IsNetworkAvailable() override { return online; }
};

class CMainAppLoginTest : public ::testing::Test {
 protected:
  // The writable path changes before the stores are reloaded, and both come before the app is
  // built, so the app starts without values that an earlier test or table row left.
  void SetUp() override {
    // mkdtemp writes the generated name over the X characters in place, so this must be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/mainapp-login-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    talk_base::SocketAddress::clearCache();
    app_ = std::make_unique<TestMainApp>();
    app_->SetListener(&listener_);
    app_->GetClientSettings()->server = talk_base::SocketAddress("127.0.0.1", 5222);
    // No network: each login's connection is a scripted socket nobody answers.
    app_->GetJabber()->SetConnectionFactoryForTesting(
        [](const buzz::XmppClientSettings&) -> buzz::AsyncSocket* { return new buzz::testing::FakeXmppSocket(); },
        [](buzz::XmppClient*) {});
  }
  // The app goes first, while its stores and folder are still there. The path is reset before the
  // stores reload and the folder is removed last; the error_code overload keeps a failed removal
  // from throwing.
  void TearDown() override {
    app_.reset();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  static void Plain(const char* key, const std::string& value) {
    engine::UserDefault::getInstance()->setStringForKey(key, value);
  }
  static void Secret(const char* key, const std::string& value) {
    engine::SecureStore::getInstance()->setStringForKey(key, value);
  }
  CJabber* jabber() const { return app_->GetJabber(); }

  std::string folder_;
  RecordingListener listener_;
  std::unique_ptr<TestMainApp> app_;
};

// Takes the expected user name from the settings' own set_user_MD5, so the table needs no copied
// digest.
std::string Digest(const std::string& user) {
  buzz::XmppClientSettings s;
  s.set_user_MD5(user);
  return s.user;
}

struct LoginRow {
  const char* name;
  std::vector<std::pair<const char*, const char*>> plain;
  std::vector<std::pair<const char*, const char*>> secret;
  const char* kind;      // the login kind started ("none": no login)
  std::string user;      // the settings' user name afterwards
  // Empty where a google or VelmoLogin key was given up for want of a token; an unknown key such
  // as "other" is kept.
  const char* loginKey;  // "LoginKey" afterwards
};

// Follow the second row: LoginKey is google but the protected store has no googleauthtoken, so the
// login falls back to facebook, finds 1001 with fbtok, starts as fb_1001 and leaves LoginKey
// empty. Without facebook values the same fallback ends with no login.
TEST_F(CMainAppLoginTest, TheStoredLoginKeyChoosesTheLoginKind) {
  const std::string fbUser = "fb_1001";
  const LoginRow rows[] = {
      {"google", {{"LoginKey", "google"}, {"googleuserid", "g-77"}}, {{"googleauthtoken", "gtok"}}, "google",
       Digest("g-77"), "google"},
      {"google without a token falls back to facebook",
       {{"LoginKey", "google"}, {"googleuserid", "g-77"}, {"FB_AccountIdKey", "1001"}},
       {{"FB_AccessTokenKey", "fbtok"}}, "facebook", fbUser, ""},
      {"own account", {{"LoginKey", "VelmoLogin"}, {"", "v-5"}}, {{"Velmo_access_token_key", "vtok"}}, "guest",
       "v-5", "VelmoLogin"},
      {"own account without a token, no facebook either", {{"LoginKey", "VelmoLogin"}, {"", "v-5"}}, {}, "none", "",
       ""},
      {"facebook (no key)", {{"FB_AccountIdKey", "1001"}}, {{"FB_AccessTokenKey", "fbtok"}}, "facebook", fbUser, ""},
      {"unknown key is facebook", {{"LoginKey", "other"}, {"FB_AccountIdKey", "1001"}},
       {{"FB_AccessTokenKey", "fbtok"}}, "facebook", fbUser, "other"},
      {"facebook without an account id", {}, {{"FB_AccessTokenKey", "fbtok"}}, "none", "", ""},
      // Tokens are read from the protected store only.
      {"a token in the plain store is not used",
       {{"LoginKey", "google"}, {"googleuserid", "g-77"}, {"googleauthtoken", "gtok"}}, {}, "none", "", ""},
  };
  for (const LoginRow& row : rows) {
    SCOPED_TRACE(row.name);
    // gtest has already run SetUp once, so each row first takes down the state before it; the last
    // row's state goes with gtest's own TearDown.
    TearDown();
    SetUp();
    for (const auto& kv : row.plain) Plain(kv.first, kv.second);
    for (const auto& kv : row.secret) Secret(kv.first, kv.second);
    app_->DoLoginMainApp();
    EXPECT_EQ(jabber()->getLoginTypeValue(), row.kind);
    // kind is a char pointer, so it is wrapped in a std::string to compare text and not addresses.
    EXPECT_EQ(jabber()->isMainThreadActive(), std::string(row.kind) != "none");
    EXPECT_EQ(app_->GetClientSettings()->user, row.user);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(CMainApp::kLoginKey), row.loginKey);
    ASSERT_FALSE(listener_.dialogs.empty());
    // listener_ is not rebuilt between rows, so its dialogs add up and the newest one is checked.
    // Rows that start no login expect the same text.
    EXPECT_EQ(listener_.dialogs.back(), "Connecting...");
  }
}

// The facebook token doubles as the login password: it goes to the listener for the SDK session
// and to SecureStore under "pass", while UserDefault gets the user name but no "pass" key.
TEST_F(CMainAppLoginTest, AFacebookLoginRestoresTheSdkSessionAndKeepsThePasswordProtected) {
  Plain("FB_AccountIdKey", "1001");
  Secret("FB_AccessTokenKey", "fbtok");
  app_->DoLoginMainApp();
  EXPECT_EQ(listener_.restored, std::vector<std::string>{"1001/fbtok"});
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("user"), "fb_1001");
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("pass"));
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("pass"), "fbtok");
  EXPECT_EQ(app_->GetClientSettings()->host, app_->GetConfig().xmppDomain);
}

TEST_F(CMainAppLoginTest, NoLoginWhileBusyOrInTheBackground) {
  Plain("FB_AccountIdKey", "1001");
  Secret("FB_AccessTokenKey", "fbtok");
  // The background refusal comes before the dialog, so neither a login nor a message may appear.
  listener_.background = true;
  app_->DoLoginMainApp();
  EXPECT_EQ(jabber()->getLoginTypeValue(), "none");
  EXPECT_TRUE(listener_.dialogs.empty());
  listener_.background = false;
  app_->DoLoginMainApp();
  ASSERT_EQ(jabber()->getLoginTypeValue(), "facebook");
  // Logging in already: a second call changes nothing.
  Plain("LoginKey", "google");
  // With these values a fresh login would start as google, so a kind that stays facebook shows
  // that the second call was refused and not just repeated.
  Plain("googleuserid", "g-77");
  Secret("googleauthtoken", "gtok");
  app_->DoLoginMainApp();
  EXPECT_EQ(jabber()->getLoginTypeValue(), "facebook");
  EXPECT_EQ(listener_.dialogs.size(), 1u);
}

TEST_F(CMainAppLoginTest, OfflineTheLoginRetriesEveryThreeSecondsWhileASceneRuns) {
  engine::TestDriver driver;
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  driver.tick();
  Plain("FB_AccountIdKey", "1001");
  Secret("FB_AccessTokenKey", "fbtok");
  app_->online = false;
  app_->DoLoginMainApp();
  EXPECT_EQ(listener_.dialogs, std::vector<std::string>{"Waiting for network..."});
  // The extra 0.1 s carries the clock just past the retry time: with a 3 s period, 3.1 s makes one
  // retry due, so the dialogs grow from one to two.
  driver.advance(CMainApp::kRetrySeconds + 0.1);
  EXPECT_EQ(listener_.dialogs.size(), 2u);  // retried, still offline
  EXPECT_EQ(jabber()->getLoginTypeValue(), "none");
  app_->online = true;
  driver.advance(CMainApp::kRetrySeconds + 0.1);
  EXPECT_EQ(jabber()->getLoginTypeValue(), "facebook");
  EXPECT_EQ(listener_.dialogs.back(), "Connecting...");
  app_.reset();  // before the driver resets the engine
}

// The host keeps every network listener for good: the session object's
// reaches it once however often the app starts, and nothing once the object
// is gone (the report used to reach freed memory).
TEST_F(CMainAppLoginTest, TheHostsNetworkReportsReachTheSessionOnceAndNotAfterIt) {
  engine::TestDriver driver;
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  driver.tick();
  app_->online = false;  // no login starts
  app_->StartApp();
  app_->StartApp();
  listener_.reports.clear();  // each start reports the network once
  velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(false);
  driver.tick();
  EXPECT_EQ(listener_.reports, std::vector<bool>{false});
  app_.reset();
  // listener_ outlives the app, so a report that still got through would turn the list into false,
  // true.
  velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(true);
  driver.tick();
  EXPECT_EQ(listener_.reports, std::vector<bool>{false});
}

}  // namespace
