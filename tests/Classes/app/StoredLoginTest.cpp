// The application object's logins and logouts against the real stores in a
// sandboxed writable folder, with a real session object and the Facebook
// adapter over the desktop "UserFacebook" plug-in and Facebook agent, and the
// Google adapter over the desktop "GoogleLoginManager" plug-in:
// secrets land in the protected store only, a logout runs once even when the
// closed session is reported at once, and the leave-after-login poller stops.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/Classes/support/TableRecordingApplication.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/DesktopGoogleLogin.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/plugin/PluginManager.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GoogleLoginHandler.h"

namespace {

// Reads the file byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ordinary store. Asking plain and secret for the same key shows which of the two holds a
// value; a key that was not written reads as an empty string.
std::string plain(const std::string& key) { return engine::UserDefault::getInstance()->getStringForKey(key); }
std::string secret(const std::string& key) { return engine::SecureStore::getInstance()->getStringForKey(key); }

// Records the session object's reports; a logout report may start another logout.
struct SessionListener : CMainAppListener {
  void OnLoggedOut(int error, int subcode, bool actualLogout, bool noServerLeft) override {
    // Counted before the callback runs, so a logout started from inside the callback already finds
    // this report in the count.
    ++loggedOut;
    if (onLoggedOut) onLoggedOut();
  }
  void showMessageDialog(const std::string& text) override { dialogs.push_back(text); }
  int loggedOut = 0;
  // Called from inside the report, while the logout that caused it is still running. Empty unless
  // a test sets it.
  std::function<void()> onLoggedOut;
  std::vector<std::string> dialogs;
};

// Claims there is no network, so a login gets as far as the waiting message and opens no
// connection. That message then serves as the sign that a login was started.
class OfflineMainApp : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

// Hooks that record their calls by name.
struct HookLog {
  std::vector<std::string> calls;
  bool loginSceneShown = false;
  // The functions keep a pointer to this object, so it has to outlive the application that holds
  // them; the fixture's TearDown drops the application first.
  LoginHooks hooks() {
    LoginHooks h;
    h.startMainScene = [this] { calls.push_back("startMainScene"); };
    h.showLoginScene = [this] { calls.push_back("showLoginScene"); };
    // Read at each call, so a test can change loginSceneShown after the hooks are installed.
    h.isLoginSceneShown = [this] { return loginSceneShown; };
    h.sendLoginDetailsForFacebookAccount = [this] { calls.push_back("sendLoginDetailsForFacebookAccount"); };
    h.messageBox = [this](const std::string& text, const std::string& title) {
      // Logged with the title first, the reverse of the argument order.
      calls.push_back("messageBox " + title + ": " + text);
    };
    h.removeMessageDialog = [this] { calls.push_back("removeMessageDialog"); };
    h.hideRummyTable = [this](int event) { calls.push_back("hideRummyTable " + std::to_string(event)); };
    // A fixed answer that leaves no entry in calls.
    h.isLobbyShown = [] { return true; };
    h.hideLeaderboardLayer = [this] { calls.push_back("hideLeaderboardLayer"); };
    return h;
  }
};

// Fresh Facebook and Google adapters over fresh desktop plug-ins.
void resetFacebook() {
  FacebookHandler::destroyInstanceForTesting();
  GoogleLoginHandler::destroyInstanceForTesting();
  plugin::PluginManager::getInstance()->resetForTesting();
  plugin::FacebookAgent::getInstance()->resetForTesting();
}

// What the Facebook agent was asked ("login public_profile,email", "logout").
std::vector<std::string> agentCalls() {
  std::vector<std::string> out;
  for (const auto& call : plugin::FacebookAgent::getInstance()->callsForTesting()) {
    // Just the first parameter is added, which is enough for the permissions of a login; an
    // operation without parameters stands alone.
    out.push_back(call.operation + (call.params.empty() ? "" : " " + call.params[0].getStringValue()));
  }
  return out;
}

// The app-state operations the "UserFacebook" plug-in received.
std::vector<std::string> pluginCalls() {
  std::vector<std::string> out;
  // Checked before loading, so that merely asking does not bring the plug-in to life. If it was
  // not loaded, the list is empty.
  plugin::PluginProtocol* user = plugin::PluginManager::getInstance()->isLoaded("UserFacebook")
                                     ? plugin::PluginManager::getInstance()->loadPlugin("UserFacebook")
                                     : nullptr;
  if (!user) return out;
  for (const auto& call : user->callsForTesting()) {
    // Other operations the plug-in received are passed over, so a test states just the app-state
    // reports.
    if (call.operation == "activateApp" || call.operation == "deactivateApp") out.push_back(call.operation);
  }
  return out;
}

// Gives every test its own folder and freshly read stores, so nothing stored by one test is seen
// by the next.
class StoredLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be an array that can be changed,
    // not a pointer to a literal.
    char pattern[] = "/tmp/stored-login-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // The slash is needed because file paths are made by plain joining, as in plainFile.
    folder_ = std::string(pattern) + "/";
    driver_ = std::make_unique<engine::TestDriver>();
    // Set before the stores are reloaded, so they read from the empty folder and not from the
    // place used before.
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    session_ = std::make_unique<OfflineMainApp>();
    app_ = std::make_unique<RummyApplication>();
    app_->registerWithSession(session_.get());
    // The recorder replaces the application as the session's listener: these
    // tests watch what the session reports, not the logged-out handling.
    session_->SetListener(&listener_);
    app_->setLoginHooks(log_.hooks());
    // Clears the shared adapters and plug-ins of whatever an earlier test left in them.
    resetFacebook();
  }
  // The application goes before the session it is registered with. The writable path is put back
  // before the stores are read again, so they let go of this test's values, and the folder is
  // deleted last.
  void TearDown() override {
    app_.reset();
    resetFacebook();
    session_.reset();
    driver_.reset();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    // Takes the failure instead of an exception, so a folder that cannot be removed does not fail
    // the test.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // The stores as written to disk, read back afresh.
  void reloadStores() {
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
  }
  // The raw text of the ordinary store, used to look for a secret under whatever key it may have
  // been written.
  std::string plainFile() const { return readFile(folder_ + "UserDefault.txt"); }

  std::string folder_;
  std::unique_ptr<engine::TestDriver> driver_;
  // Declared before the session, which keeps its address, so it is destroyed after it.
  SessionListener listener_;
  std::unique_ptr<OfflineMainApp> session_;
  std::unique_ptr<RummyApplication> app_;
  HookLog log_;
};

// Follows one login from seeded values to the waiting session. The token must be in the protected
// store, absent under the same key in the ordinary one, and absent from the ordinary file as a
// whole. The expiry and the login kind are kept in plain form.
TEST_F(StoredLoginTest, AnAccountLoginKeepsItsTokenInTheProtectedStoreAndStartsTheXmppLogin) {
  // Seeded with something other than 0, so the reset further down can be seen.
  engine::UserDefault::getInstance()->setStringForKey("retrycount", "4");
  app_->setDeepLinkValue({{"action", "open_store"}, {"target_url", "https://rummy.test/store"}});
  app_->doVelmoLogin("v-5", "account-token-xyz", "1900000000");
  EXPECT_TRUE(app_->getDeepLinkValues().empty()) << "a link tapped before the login still acts after it";
  // From here on the checks see what was written to disk.
  reloadStores();
  EXPECT_EQ(secret("Velmo_access_token_key"), "account-token-xyz");
  EXPECT_EQ(plain("Velmo_access_token_key"), "");
  EXPECT_EQ(plain(""), "v-5");
  EXPECT_EQ(plain("0"), "1900000000");
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
  EXPECT_EQ(plain("retrycount"), "0");
  EXPECT_EQ(plainFile().find("account-token-xyz"), std::string::npos);
  // The login counts as in progress although the missing network holds it back.
  EXPECT_TRUE(app_->isLoginInProgress());
  EXPECT_EQ(app_->getLoginSceneSection(), 0);
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"startMainScene"}));
  EXPECT_EQ(pluginCalls(), (std::vector<std::string>{"activateApp"}));
  // Offline, the session object's login waits for the network.
  EXPECT_EQ(listener_.dialogs, (std::vector<std::string>{"Waiting for network..."}));
}

// The storing half of doVelmoLogin on its own. The values are saved, but no scene is started, no
// session login begins and no progress is shown; the app activation is still reported to Facebook.
TEST_F(StoredLoginTest, SavingTheAccountLoginStartsNothing) {
  app_->saveVelmoLoginDetails("v-6", "tok-6", "1");
  EXPECT_EQ(secret("Velmo_access_token_key"), "tok-6");
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
  EXPECT_FALSE(app_->isLoginInProgress());
  EXPECT_TRUE(listener_.dialogs.empty());
  EXPECT_TRUE(log_.calls.empty());
  EXPECT_EQ(pluginCalls(), (std::vector<std::string>{"activateApp"}));
}

// Two attempts in a row: the player backs out of the first and completes the second. The login
// kind is written and the guest key cleared before any answer comes, and backing out does not undo
// that. The token is stored just after the second attempt, under two keys.
TEST_F(StoredLoginTest, AFacebookLoginSetsTheAccountKindAtOnceAndStoresItsTokenTwiceAsASecret) {
  engine::UserDefault::getInstance()->setStringForKey("GuestLoginKey", "guest-1");
  // Makes the next login end as cancelled. The answer comes with a later tick, so the checks right
  // after doFBLogin see just what is written at once.
  plugin::FacebookAgent::getInstance()->script().set("login", plugin::Outcome::cancel());
  app_->doFBLogin();
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
  EXPECT_EQ(plain("GuestLoginKey"), "");
  driver_->tick();  // the player backed out
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
  EXPECT_FALSE(app_->hasFbLoginSucceeded());
  EXPECT_EQ(secret("FB_AccessTokenKey"), "");
  // Backing out brings up the login scene, which is not shown yet in this half.
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"showLoginScene"}));

  // The second half plays the login from the login scene, which changes the hook called afterwards
  // to the one that sends the login details.
  log_.loginSceneShown = true;
  // Without a script the agent completes the login with the account set on the next line.
  plugin::FacebookAgent::getInstance()->script().clear();
  plugin::FacebookAgent::getInstance()->setAccount("1001", "fb-token-abc");
  app_->doFBLogin();
  driver_->tick();
  reloadStores();
  EXPECT_EQ(secret("FB_AccessTokenKey"), "fb-token-abc");
  EXPECT_EQ(secret("FB_AccessTokenKeyWithPhNo"), "fb-token-abc");
  EXPECT_EQ(plain("FB_AccountIdKey"), "1001");
  // Neither copy of the token may appear in the ordinary store's file.
  EXPECT_EQ(plainFile().find("fb-token-abc"), std::string::npos);
  EXPECT_TRUE(app_->hasFbLoginSucceeded());
  EXPECT_TRUE(app_->getFbBtnPressedfromLoginScene());
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"showLoginScene", "sendLoginDetailsForFacebookAccount"}));
  // Both attempts ask for the same permissions, the cancelled one included.
  EXPECT_EQ(agentCalls(),
            (std::vector<std::string>{"login public_profile,email", "login public_profile,email"}));
  // The name was asked for afresh, so the adapter's cache fills with the new account's name.
  driver_->tick();
  EXPECT_EQ(FacebookHandler::getInstance()->getFBName(), "Desktop Player");
  // Clears one of the two copies; the token under FB_AccessTokenKey stays and can be used again.
  app_->emptyFBSavedToken();
  EXPECT_EQ(secret("FB_AccessTokenKeyWithPhNo"), "");
  EXPECT_EQ(secret("FB_AccessTokenKey"), "fb-token-abc");
}

// With the session open, a failed and a successful completion are both dropped: no hook is called
// and the success flag stays off. The state is set by hand, with no connection behind it.
TEST_F(StoredLoginTest, AFacebookCompletionWhileLoggedInIsIgnored) {
  session_->GetJabber()->SetStateForTesting(CJabber::kStateOpen);
  app_->fbLoginDone(false);
  app_->fbLoginDone(true);
  EXPECT_TRUE(log_.calls.empty());
  EXPECT_FALSE(app_->hasFbLoginSucceeded());
  // Set back so that TearDown does not meet a session that looks open.
  session_->GetJabber()->SetStateForTesting(CJabber::kStateNone);
}

// Tries both ends. With neither value stored, the Facebook agent is asked to log in. With the
// token and the account id both there, the login counts as done at once: no agent call, no hook,
// and the guest key is cleared.
TEST_F(StoredLoginTest, ADirectFacebookLoginReusesTheStoredValuesOnlyWhenBothAreThere) {
  app_->checkForDirectFBLogin();
  EXPECT_EQ(agentCalls(), (std::vector<std::string>{"login public_profile,email"}));
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "t");
  engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", "1001");
  engine::UserDefault::getInstance()->setStringForKey("GuestLoginKey", "guest-1");
  log_.calls.clear();
  // Forgets the login from the first half, so an empty list below means that the second call asked
  // for nothing.
  plugin::FacebookAgent::getInstance()->resetForTesting();
  app_->checkForDirectFBLogin();
  EXPECT_TRUE(log_.calls.empty());
  EXPECT_TRUE(agentCalls().empty());
  EXPECT_TRUE(app_->hasFbLoginSucceeded());
  EXPECT_EQ(plain("GuestLoginKey"), "");
}

// Calls the completion directly. With a result other than 0 the ids are ignored even though they
// are given, and the earlier login kind stays. With 0 the kind becomes "google", the token goes to
// the protected store and the user id to the ordinary one.
TEST_F(StoredLoginTest, AGoogleSignInIsStoredOnlyForResultZeroAndItsTokenIsASecret) {
  engine::UserDefault::getInstance()->setStringForKey("LoginKey", "VelmoLogin");
  app_->googleSignInCompleted(12501, "oauth-1", "g-1");
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
  EXPECT_EQ(secret("googleauthtoken"), "");
  app_->googleSignInCompleted(0, "oauth-1", "g-1");
  EXPECT_EQ(plain("LoginKey"), "google");
  EXPECT_EQ(secret("googleauthtoken"), "oauth-1");
  EXPECT_EQ(plain("googleauthtoken"), "");
  EXPECT_EQ(plain("googleuserid"), "g-1");
}

// The sign-in through the adapter: only a signed-in answer stores the
// plug-in's ids; a failed, refused or cancelled one leaves the stored login.
TEST_F(StoredLoginTest, AGoogleLoginThroughThePlugInStoresItsIdsOnlyWhenSignedIn) {
  const struct {
    plugin::Outcome outcome;
    std::string loginKind, token, userId;
  } cases[] = {
      {plugin::Outcome::success(0.5f), "google", "oauth-7", "g-7"},
      {plugin::Outcome::fail(), "VelmoLogin", "", ""},
      {plugin::Outcome::refuse(), "VelmoLogin", "", ""},
      {plugin::Outcome::cancel(), "VelmoLogin", "", ""},
  };
  for (const auto& c : cases) {
    // Has to come before the plug-in is loaded, since it would drop the one being scripted below.
    resetFacebook();
    // Seeded again in each row, because the successful first row leaves its own login kind, user
    // id and token behind.
    engine::UserDefault::getInstance()->setStringForKey("LoginKey", "VelmoLogin");
    engine::UserDefault::getInstance()->setStringForKey("googleuserid", "");
    engine::SecureStore::getInstance()->setStringForKey("googleauthtoken", "");
    // The plug-in manager hands out the general type; the cast reaches the desktop class, whose
    // account and script can be set.
    auto* google = dynamic_cast<plugin::DesktopGoogleLogin*>(
        plugin::PluginManager::getInstance()->loadPlugin(GoogleLoginHandler::kPluginName));
    ASSERT_NE(google, nullptr);
    google->setAccount("oauth-7", "g-7");
    google->script().set("login", c.outcome);
    app_->doGoogleLogin();
    EXPECT_EQ(plain("LoginKey"), "VelmoLogin");  // nothing before the answer
    // One second is past the half-second delay of the scripted success, so the answer has arrived
    // by now.
    driver_->advance(1.0f);
    EXPECT_EQ(plain("LoginKey"), c.loginKind);
    EXPECT_EQ(secret("googleauthtoken"), c.token);
    EXPECT_EQ(plain("googleauthtoken"), "");
    EXPECT_EQ(plain("googleuserid"), c.userId);
  }
}

// The adapter outlives the application object: a late answer finds nothing.
TEST_F(StoredLoginTest, AGoogleAnswerAfterTheApplicationIsGoneIsDropped) {
  auto* google = dynamic_cast<plugin::DesktopGoogleLogin*>(
      plugin::PluginManager::getInstance()->loadPlugin(GoogleLoginHandler::kPluginName));
  ASSERT_NE(google, nullptr);
  google->script().set("login", plugin::Outcome::success(0.5f));
  app_->doGoogleLogin();
  // The sign-in is still waiting here. The application goes first, and the clock then runs past
  // the answer at half a second, so the completion has no application to store anything for.
  app_.reset();
  driver_->advance(1.0f);
  EXPECT_EQ(plain("LoginKey"), "");
  EXPECT_EQ(secret("googleauthtoken"), "");
}

// An empty value must not wipe the stored expiry: "100" survives the empty call and is replaced by
// "200".
TEST_F(StoredLoginTest, AnEmptyExpiryIsIgnored) {
  engine::UserDefault::getInstance()->setStringForKey("0", "100");
  app_->setExpiryToken("");
  EXPECT_EQ(plain("0"), "100");
  app_->setExpiryToken("200");
  EXPECT_EQ(plain("0"), "200");
}

// Without an own record the answer is no. With one it depends on how the address begins: "fb_1001"
// is not a guest, while "abcfb_1" is one, because "fb_" counts just at the start.
TEST_F(StoredLoginTest, TheGuestRuleNeedsTheOwnRecord) {
  EXPECT_FALSE(app_->isGuestUser());
  const std::pair<const char*, bool> cases[] = {{"ab@rummy.test/Rummy", true},
                                                {"fb_1001@rummy.test/Rummy", false},
                                                {"abcfb_1@rummy.test/Rummy", true}};
  for (const auto& [jid, guest] : cases) {
    app_->setMineInfo(std::make_unique<CFriend>("me", "", jid, ""));
    EXPECT_EQ(app_->isGuestUser(), guest) << jid;
  }
}

// The login is split in two: the call asks for the main scene, and the rest waits for the
// "ShowMainScene" event. Nothing is stored before that event.
TEST_F(StoredLoginTest, TheGuestLoginWaitsForTheLobbyAndRunsOnce) {
  app_->doGuestLogin();
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"startMainScene"}));
  EXPECT_EQ(plain("LoginKey"), "");
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher->dispatchCustomEvent("ShowMainScene");
  EXPECT_EQ(plain("LoginKey"), "GUEST");
  // One waiting message stands for one session login. It stays at one after the second event, so
  // the wait ends with the first.
  EXPECT_EQ(listener_.dialogs.size(), 1u);
  dispatcher->dispatchCustomEvent("ShowMainScene");
  EXPECT_EQ(listener_.dialogs.size(), 1u);
}

// A session that is still connecting already counts as open. The player gets the retry message,
// and the main scene is not started.
TEST_F(StoredLoginTest, TheGuestLoginWhileASessionIsOpenLogsOutAndAsksToRetry) {
  session_->GetJabber()->SetStateForTesting(CJabber::kStateConnecting);
  app_->doGuestLogin();
  EXPECT_EQ(log_.calls, (std::vector<std::string>{
                            "messageBox Quandrelo: Something Wrong Happen !!! \n Please try to login again !"}));
  session_->GetJabber()->SetStateForTesting(CJabber::kStateNone);
}

// A fully stored login: the account, Facebook and guest values.
void storeEverything() {
  auto* p = engine::UserDefault::getInstance();
  auto* s = engine::SecureStore::getInstance();
  p->setStringForKey("LoginKey", "VelmoLogin");
  p->setStringForKey("GuestLoginKey", "guest-1");
  p->setStringForKey("UserScreenName", "Asha");
  p->setStringForKey("retrycount", "3");
  p->setStringForKey("user", "guest-user");
  s->setStringForKey("pass", "guest-pass");
  p->setBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE", true);
  p->setStringForKey("FB_AccountIdKey", "1001");
  s->setStringForKey("FB_AccessTokenKey", "fb-token");
  p->setStringForKey("FB_ExpirationDateKey", "e");
  p->setStringForKey("FB_RefreshDateKey", "r");
  p->setStringForKey("FB_LoginTypeKey", "l");
  p->setStringForKey("", "v-5");
  s->setStringForKey("Velmo_access_token_key", "account-token");
  p->setStringForKey("0", "1900000000");
  p->flush();
  s->flush();
}

// Each row lists what must be gone and also what must stay. doVelmoLogOut clears all the values
// listed for it. doFBLogOut drops the login kind and the guest values but keeps the Facebook and
// account values. dologout does nearly the reverse: it keeps the login kind and the guest values.
// A cleared expiry reads "0", not empty.
TEST_F(StoredLoginTest, EachLogoutForgetsItsValuesOnDisk) {
  struct Case {
    const char* name;
    // A pointer to the method itself, so the three logouts go through the same steps.
    void (RummyApplication::*logout)();
    std::vector<std::pair<const char*, const char*>> plainAfter;
    std::vector<std::pair<const char*, const char*>> secretAfter;
    bool passwordBoxVisible;
  };
  const Case cases[] = {
      {"doVelmoLogOut", &RummyApplication::doVelmoLogOut,
       {{"LoginKey", ""}, {"GuestLoginKey", ""}, {"UserScreenName", ""}, {"retrycount", "0"}, {"user", ""},
        {"FB_AccountIdKey", ""}, {"FB_ExpirationDateKey", ""}, {"", ""}, {"0", "0"}},
       {{"pass", ""}, {"FB_AccessTokenKey", ""}, {"Velmo_access_token_key", ""}},
       false},
      {"doFBLogOut", &RummyApplication::doFBLogOut,
       {{"LoginKey", ""}, {"GuestLoginKey", ""}, {"UserScreenName", "Asha"}, {"retrycount", "3"}, {"user", ""},
        {"FB_AccountIdKey", "1001"}, {"", "v-5"}, {"0", "1900000000"}},
       {{"pass", ""}, {"FB_AccessTokenKey", "fb-token"}, {"Velmo_access_token_key", "account-token"}},
       true},
      {"dologout", &RummyApplication::dologout,
       {{"LoginKey", "VelmoLogin"}, {"user", "guest-user"}, {"FB_AccountIdKey", ""}, {"FB_LoginTypeKey", ""},
        {"", ""}, {"0", "0"}},
       {{"pass", "guest-pass"}, {"FB_AccessTokenKey", ""}, {"Velmo_access_token_key", ""}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled again for each row, since the row before has cleared part of it.
    storeEverything();
    (app_.get()->*c.logout)();
    engine::UserDefault::getInstance()->flush();  // dologout's plain writes are flushed by whoever comes next
    reloadStores();
    for (const auto& [key, value] : c.plainAfter) EXPECT_EQ(plain(key), value) << "[" << key << "]";
    for (const auto& [key, value] : c.secretAfter) EXPECT_EQ(secret(key), value) << "[" << key << "]";
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE"),
              c.passwordBoxVisible);
  }
}

// The listener asks for another logout from inside the first one's report, as a screen reacting to
// it might. That inner call must neither report again nor repeat the Facebook calls, so each count
// stays at one.
TEST_F(StoredLoginTest, ALogoutEndsTheSessionOnceEvenWhenItsReportStartsAnotherLogout) {
  // Given a value so that its clearing by the logout can be seen.
  session_->GetClientSettings()->user = "v-5";
  listener_.onLoggedOut = [this] { app_->doVelmoLogOut(); };
  app_->doVelmoLogOut();
  EXPECT_EQ(listener_.loggedOut, 1);
  EXPECT_EQ(session_->GetClientSettings()->user, "");
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_TRUE(app_->isLoginAnimationShown());
  EXPECT_EQ(agentCalls(), (std::vector<std::string>{"logout"}));
  EXPECT_EQ(pluginCalls(), (std::vector<std::string>{"deactivateApp"}));
  // The next logout is handled again.
  listener_.onLoggedOut = nullptr;
  // Shows that the guard against a nested logout is released once the logout is over: this one is
  // reported, making the count 2.
  app_->dologout();
  EXPECT_EQ(listener_.loggedOut, 2);
}

// Checks the order of the switch: the old login is ended first, and at that point there is a
// logout but no login at the agent. The new login starts with the logout event.
TEST_F(StoredLoginTest, TheSwitchToFacebookLogsOutFirstAndLogsInOnceTheLogoutIsReported) {
  storeEverything();
  app_->loginWithFbPressed();
  EXPECT_EQ(listener_.loggedOut, 1);
  EXPECT_EQ(plain("LoginKey"), "");
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"hideLeaderboardLayer"}));
  EXPECT_EQ(agentCalls(), (std::vector<std::string>{"logout"}));
  EXPECT_EQ(pluginCalls(), (std::vector<std::string>{"deactivateApp"}));
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The test sends the event itself. The second one must not start a second login, so the agent's
  // list ends with a single login entry.
  dispatcher->dispatchCustomEvent("DOLOGOUTNOTIFICATION");
  dispatcher->dispatchCustomEvent("DOLOGOUTNOTIFICATION");
  EXPECT_EQ(agentCalls(), (std::vector<std::string>{"logout", "login public_profile,email"}));
  EXPECT_EQ(plain("LoginKey"), "VelmoLogin");
}

TEST_F(StoredLoginTest, ClearingTheSignUpInformationDeletesTheFile) {
  const std::string path = folder_ + "signUpInfo.json";
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before clearData runs.
  std::ofstream(path) << "{\"SignUpInfo\":[]}";
  app_->clearData();
  EXPECT_FALSE(std::filesystem::exists(path));
  app_->clearData();  // no file: nothing happens
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

namespace table_test {
namespace {

// The application's own tests reach the recording application whole.
using TableFixture = RecordingTableFixture;

// The poller against a real table model and the engine's scheduler.
class LeaveAfterLoginTest : public TableFixture {
 protected:
  // The driver is created before the table fixture and dropped after it, so the engine is there
  // for as long as the application may have a poller scheduled.
  void SetUp() override {
    driver_ = std::make_unique<engine::TestDriver>();
    TableFixture::SetUp();
    // A session that is still logging in, so the poller has to wait until a test opens it.
    CJabber::getInstance()->SetStateForTesting(CJabber::kStateLoggingIn);
    LoginHooks hooks;
    hooks.hideRummyTable = [this](int event) { hidden.push_back(event); };
    app->setLoginHooks(hooks);
  }
  void TearDown() override {
    // Takes the application down while the driver still exists.
    TableFixture::TearDown();
    driver_.reset();
  }
  // Both the key "abc" and the application as target have to match what the poller was scheduled
  // with; if either changes there, this answers no.
  bool polling() const {
    return engine::Director::getInstance()->getScheduler()->isScheduled("abc", app.get());
  }
  std::unique_ptr<engine::TestDriver> driver_;
  std::vector<int> hidden;
};

// Half a second while the session is still logging in changes nothing. After it opens, 0.2 seconds
// are enough for the next round, which leaves the table, hides it with event 0 and stops the
// poller. Another half second shows that it is not hidden twice.
TEST_F(LeaveAfterLoginTest, TheTableIsLeftOnceTheSessionIsOpenThenThePollerStops) {
  openDefault();
  app->afterLogInLeaveTable(kTable);
  driver_->advance(0.5);
  EXPECT_TRUE(polling());
  EXPECT_TRUE(hidden.empty());
  CJabber::getInstance()->SetStateForTesting(CJabber::kStateOpen);
  driver_->advance(0.2);
  EXPECT_FALSE(polling());
  EXPECT_EQ(hidden, (std::vector<int>{0}));
  EXPECT_EQ(app->trace, (std::vector<std::string>{std::string("leavegame ") + kTable}));
  driver_->advance(0.5);
  EXPECT_EQ(hidden.size(), 1u);
}

// An open session ends the polling even when there is nothing to leave; otherwise the poller would
// go on for as long as the application lives.
TEST_F(LeaveAfterLoginTest, WithTheSessionOpenAndNoTableHeldThePollerStops) {
  app->afterLogInLeaveTable(kTable);
  CJabber::getInstance()->SetStateForTesting(CJabber::kStateOpen);
  driver_->advance(0.2);
  EXPECT_FALSE(polling());
  EXPECT_TRUE(hidden.empty());
  EXPECT_TRUE(app->trace.empty());
}

// With the table scene shown, the switch leaves the table and hides it with event 3, where the
// poller uses 0. The Facebook logout has not started when the call returns.
TEST_F(LeaveAfterLoginTest, TheSwitchToFacebookAtATableLeavesItBeforeAnyLogout) {
  openDefault();
  // Replaces the hooks from SetUp as a whole, so hideRummyTable has to be given again.
  LoginHooks hooks;
  hooks.isTableSceneShown = [] { return true; };
  hooks.hideRummyTable = [this](int event) { hidden.push_back(event); };
  app->setLoginHooks(hooks);
  // The agent is shared by the whole process and this fixture does not reset it, so calls from
  // earlier tests are cleared before the list is checked.
  plugin::FacebookAgent::getInstance()->resetForTesting();
  app->loginWithFbPressed();
  EXPECT_EQ(app->trace, (std::vector<std::string>{std::string("leavegame ") + kTable}));
  EXPECT_EQ(hidden, (std::vector<int>{3}));
  EXPECT_TRUE(plugin::FacebookAgent::getInstance()->callsForTesting().empty());  // no logout yet
}

// The poller acts for the table it was given. A different one is held here, so no leave is sent,
// but the open session still ends the polling.
TEST_F(LeaveAfterLoginTest, AnotherTableHeldIsNotLeft) {
  openDefault();
  app->afterLogInLeaveTable("other@rummy.test");
  CJabber::getInstance()->SetStateForTesting(CJabber::kStateOpen);
  driver_->advance(0.2);
  EXPECT_FALSE(polling());
  EXPECT_TRUE(app->trace.empty());
}

}  // namespace
}  // namespace table_test
