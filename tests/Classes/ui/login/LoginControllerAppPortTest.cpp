// The application's side of the login web protocol: the pending request
// resumed through the login screen when a session id arrives (the Facebook
// token turning it into the Facebook login with a code), kept while no login
// screen runs; the screens' submissions reaching the login controller; the
// secrets going to the protected store only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/app/LoginFace.h"
#include "Classes/ui/login/ApplicationLoginPort.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScreenHooks.h"
#include "LoginReplyHandlersTestPorts.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

// A login screen that records what it is asked.
class RecordingScreenLayer : public engine::Layer, public ScreenLayer, public RecordingLoginScreen {
 public:
  // The log is held by reference and must outlive the layer; the fixture owns it, so lines remain
  // readable whatever happens to the screen.
  explicit RecordingScreenLayer(LoginCallLog& log) : RecordingLoginScreen(log) {}
  // This kind is what marks the layer as a login screen for the application; a plain scene has
  // none.
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLogin; }
};

class LoginControllerAppPortTest : public ScreenHarness {
 protected:
  // The port is built on the current LoginFace, which is dereferenced here, so the base set-up
  // that starts the application has to come first.
  void SetUp() override {
    ScreenHarness::SetUp();
    port_ = std::make_unique<ApplicationLoginPort>(*LoginFace::current());
    port_->install();
  }
  // The controller goes before the port, and both before the application. The token is emptied
  // because the store is a singleton and would carry it into the next test.
  void TearDown() override {
    LoginController::deleteLoginControllerInstance();
    port_.reset();
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "");
    ScreenHarness::TearDown();
  }
  // After autorelease the scene's reference is what keeps the layer alive, so it is added to the
  // scene at once.
  void runRecordingLogin() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new RecordingScreenLayer(log_);
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    run(scene);
  }

  LoginCallLog log_;
  std::unique_ptr<ApplicationLoginPort> port_;
};

// The third row has the same pending pair as the first, and the stored Facebook token alone turns
// login into fbloginOtp. The last row has nothing pending and must leave the log empty.
TEST_F(LoginControllerAppPortTest, ASessionIdResumesThePendingStepOnce) {
  struct Case {
    const char* layer;
    const char* kind;
    const char* facebookToken;
    const char* resumed;  // nullptr: nothing
  };
  const Case cases[] = {
      {"otp", "login", "", "continue otp/login"},
      {"login", "login", "", "continue login/login"},
      {"otp", "login", "fb-token", "continue otp/fbloginOtp"},
      {"", "", "", nullptr},
  };
  runRecordingLogin();
  for (const Case& c : cases) {
    log_.lines.clear();
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", c.facebookToken);
    app_->setLayerTypeForAutoRqst(c.layer, c.kind);
    app_->processAutoRqst();
    if (c.resumed) {
      EXPECT_EQ(log_.lines, std::vector<std::string>{c.resumed}) << c.layer << "/" << c.kind;
    } else {
      EXPECT_TRUE(log_.lines.empty());
    }
    // Processing takes the pending pair away, so the second call finds none and the log stays at
    // one line, or at zero for the empty row.
    EXPECT_EQ(app_->getAutoRqstLayer(), "");
    app_->processAutoRqst();  // once only
    EXPECT_EQ(log_.lines.size(), c.resumed ? 1u : 0u);
  }
}

// With no screen to resume through, the pair must survive the call unchanged; dropping it would
// lose the player's request.
TEST_F(LoginControllerAppPortTest, WithoutALoginScreenThePendingStepWaits) {
  runPlainScene();
  app_->setLayerTypeForAutoRqst("otp", "resendotp");
  app_->processAutoRqst();
  EXPECT_EQ(app_->getAutoRqstLayer(), "otp");
  EXPECT_EQ(app_->getAutoRqstKind(), "resendotp");
  EXPECT_EQ(port_->loginScreen(), nullptr);
}

TEST_F(LoginControllerAppPortTest, TheScreensSubmissionsReachTheController) {
  runRecordingLogin();
  // Without a session id the controller records the step as pending instead of sending it. The
  // pending pair therefore shows which controller step each hook reached, with no network
  // involved.
  app_->clearSessionId();
  LoginScreenHooks::get().submitEntry("9876543210", false);
  EXPECT_EQ(app_->getAutoRqstLayer(), "login");
  EXPECT_EQ(app_->getAutoRqstKind(), "login");
  LoginScreenHooks::get().resendOtp("9876543210");
  EXPECT_EQ(app_->getAutoRqstLayer(), "otp");
  EXPECT_EQ(app_->getAutoRqstKind(), "resendotp");
  LoginScreenHooks::get().submitNumber("9876543210", "");
  EXPECT_EQ(app_->getAutoRqstKind(), "newaccount");
  // Destroying the port empties the hooks, and an empty std::function tests as false. Calling one
  // would throw, so callers have to check first.
  port_.reset();  // gone: the hooks send nothing any more
  EXPECT_FALSE(LoginScreenHooks::get().submitEntry);
}

// The empty string passed as default comes back for an unknown key, so the second read shows that
// no plain copy was written.
TEST_F(LoginControllerAppPortTest, SecretsGoToTheProtectedStoreOnly) {
  port_->setSecretSetting("password", "s3cret");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("password", ""), "s3cret");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("password", ""), "");
  // Empties the password again so that it does not stay in the shared store for later tests.
  port_->setSecretSetting("password", "");
  engine::UserDefault::getInstance()->setStringForKey("logindomain", "https://login.example");
  runPlainScene();
  EXPECT_EQ(port_->loginDomain(), "https://login.example");
}

}  // namespace
