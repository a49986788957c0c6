// The password reset screen: the e-mail rule as a table, the messages for an
// empty or invalid address, the request posted to a loopback web server and
// its answer shown verbatim, a failed transfer, and the back key.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/RestPasswordLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "tests/platform/engine/net/LocalHttpServer.h"

namespace {

// Exercises the password reset screen at two levels. The address rule and the request body are
// checked as plain static calls with no screen, while the screen itself runs over a login scene in
// landscape and portrait. Those screen tests store their own server address after the login scene
// is up, submit by calling the button's handler, and tick the driver until the reply's dialog
// appears under tag 3211. Since each dialog is looked up by that one tag, an earlier dialog has to
// be closed before the next submission is judged.
struct EmailCase {
  const char* name;
  const char* text;
  bool valid;
};

class ResetEmailRuleTest : public ::testing::TestWithParam<EmailCase> {};

// The accepted address "ravi@.com" shows that nothing needs to stand between the at sign and the
// dot, while "ravi@example." shows that something must follow the dot. "ravi.k@example" fails
// because its dot comes before the at sign.
TEST_P(ResetEmailRuleTest, LetterFirstOneAtAndADotAfterIt) {
  EXPECT_EQ(RestPasswordLayer::isValidEmailAddress(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Login, ResetEmailRuleTest,
                         ::testing::Values(EmailCase{"plain", "ravi@example.com", true},
                                           EmailCase{"digit_first", "1ravi@example.com", false},
                                           EmailCase{"no_dot", "ravi@example", false},
                                           EmailCase{"dot_before_at_only", "ravi.k@example", false},
                                           EmailCase{"ends_with_dot", "ravi@example.", false},
                                           EmailCase{"two_ats", "ravi@x@example.com", false},
                                           EmailCase{"dot_right_after_at", "ravi@.com", true},
                                           EmailCase{"empty", "", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ResetBodyTest, TheAddressAndPackageAreFormEncoded) {
  // Form encoding turns the space into "+" and the at sign into "%40"; the dots pass through
  // unchanged.
  EXPECT_EQ(RestPasswordLayer::forgotBody("ravi k@example.com", "com.x.y"),
            "data=forgot&forgotemail=ravi+k%40example.com&p_n=com.x.y");
}

class RestPasswordLayerTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    setOrientation(GetParam());
  }
  void TearDown() override {
    // The HTTP client is a singleton that would outlive the test, so it is ended while the harness
    // still stands.
    engine::network::HttpClient::destroyInstance();
    LoginPanelsHarness::TearDown();
  }
  // Tag 7777 is how the back key test later finds out whether the screen has gone.
  RestPasswordLayer* open() {
    runLogin();
    RestPasswordLayer* layer = RestPasswordLayer::createRestPasswordLayer();
    sceneLayer()->addChild(layer, 100, 7777);
    driver_->tick();
    return layer;
  }
  engine::ui::EditBox* email(RestPasswordLayer* layer) {
    return dynamic_cast<engine::ui::EditBox*>(
        layer->getChildByTag(RestPasswordLayer::kBackgroundTag)->getChildByTag(RestPasswordLayer::kPanelTag)->getChildByTag(
            RestPasswordLayer::kEmailTag));
  }
  // An empty result means no dialog is open, so comparing with a text also proves that the dialog
  // exists.
  std::string dialogText() {
    auto* dialog = dynamic_cast<PopUpDialog*>(child(3211));
    return dialog ? dialog->getMessage() : std::string();
  }
  // Ticks until a message dialog shows (the reply is posted to the main thread).
  void waitForDialog() {
    // The limit runs on the real clock because the transfer does, whereas each tick moves the game
    // by 16 ms. On a timeout the loop just ends, and the caller's comparison then fails against an
    // empty text.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!child(3211) && std::chrono::steady_clock::now() < limit) {
      driver_->tick(0.016);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_P(RestPasswordLayerTest, TheRequestGoesToTheLoginServerAndItsAnswerIsShown) {
  LocalHttpServer server;
  RestPasswordLayer* layer = open();
  // The login screen stored its domain when made; the test's server replaces it.
  engine::UserDefault::getInstance()->setStringForKey("logindomain", server.url(""));
  shot("password_reset");
  layer->forgotPassSubmitBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  EXPECT_EQ(dialogText(), "Please fill the email");
  // Without this the old dialog would still be found under its tag.
  driver_->pressBack();
  type(email(layer), "1ravi@example.com");
  layer->forgotPassSubmitBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  EXPECT_EQ(dialogText(), "Please Enter A valid email");
  shot("password_reset_invalid");
  // An open dialog here would make waitForDialog() return at once, before the server has answered.
  driver_->pressBack();
  email(layer)->setText("ravi@example.com");
  layer->forgotPassSubmitBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  waitForDialog();
  EXPECT_EQ(dialogText(), "hello");  // the server's answer, as it came
  // One request in total: the empty and the invalid address were refused without reaching the
  // server.
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].method, "POST");
  EXPECT_EQ(server.received()[0].path, "/updateData.php");
  // rfind with position 0 tests for a prefix, which leaves the package name after "p_n=" open.
  EXPECT_EQ(server.received()[0].body.rfind("data=forgot&forgotemail=ravi%40example.com&p_n=", 0), 0u);
  shot("password_reset_answer");
}

TEST_P(RestPasswordLayerTest, AFailedTransferSaysSoAndTheBackKeyCloses) {
  RestPasswordLayer* layer = open();
  // No server is started here, so the connection fails and the same wait ends with the failure
  // text.
  engine::UserDefault::getInstance()->setStringForKey("logindomain",
                                                      "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()));
  email(layer)->setText("ravi@example.com");
  layer->forgotPassSubmitBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  waitForDialog();
  EXPECT_EQ(dialogText(), "Something went wrong");
  driver_->pressBack();  // the dialog
  driver_->pressBack();  // the screen
  EXPECT_EQ(sceneLayer()->getChildByTag(7777), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Login, RestPasswordLayerTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

}  // namespace
