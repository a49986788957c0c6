// The login panels' requests as the login web server receives them, with the
// hooks the start-up installs (Screens::install hands the panels to the
// login web protocol): the OTP panel's code answered "newaccount" opens the
// display-name panel, whose CONTINUE posts the new account for the number
// the code went to, signed over that number, with "&signup=1".

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/NumberLoginLayer.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/RestPasswordLayer.h"
#include "LoginPanelsHarness.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/MD5.h"
#include "tests/Classes/ui/login/LoginTestApp.h"

namespace {

// Runs the login panels against one HTTP peer that the whole suite shares. SetUp skips the records
// of earlier tests, so posts()[0] is the first login request of the current test and the sizes
// checked below count from zero.
class LoginWebRequestsTest : public LoginPanelsHarness {
 protected:
  static void SetUpTestSuite() {
    OPENSSL_init_ssl(0, nullptr);
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/Classes/ui/login/fixtures/login-requests.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    // A fatal failure in SetUp keeps gtest from running the test body, so a peer that did not
    // start is reported here with its own error instead of as a timeout later.
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    // The start-up's own hooks, not the recorder of the harness.
    // The application records the texts of its message dialogs.
    LoginTestApp::Hooks& app = useApplication<LoginTestApp>()->hooks;
    // The hook writes into the fixture through this, so dialogs_ must be alive whenever the
    // application shows a message.
    app.onShowMessageDialog = [this](const std::string& text, bool) { dialogs_.push_back(text); };
    // Set after useApplication, so that the flag and the session id belong to the application the
    // test runs with. The id is also part of the signature checked below.
    app_->setLoginAnimationShown(true);
    app_->setSessionId("sess-7");
  }
  void runLoginAgainstPeer() { runLoginAgainst(peer_->httpUrl()); }
  std::vector<std::string>& dialogs() { return dialogs_; }
  // Asks the peer anew on each call and returns a copy, which is why the waits below can poll it
  // and why a record is copied out before its fields are compared.
  std::vector<velmo_test::HttpPeer::Record> posts() const { return peer_->records("/mobileLogin.php"); }
  // Gives null when no such panel is on the screen; the tests read null as closed.
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  DisplayNameLayer* displayName() const {
    return dynamic_cast<DisplayNameLayer*>(screen()->getChildByTag(DisplayNameLayer::kPanelTag));
  }

  static velmo_test::HttpPeer* peer_;
  std::vector<std::string> dialogs_;
};

velmo_test::HttpPeer* LoginWebRequestsTest::peer_ = nullptr;

// The code's post is answered with the display-name panel, and that panel's post is the second
// record. The number is typed nowhere in it: it has to be carried over from the OTP panel, as does
// the code 424242.
TEST_F(LoginWebRequestsTest, TheNewAccountCarriesTheVerifiedNumberItsSignatureAndTheSignUpFlag) {
  runLoginAgainstPeer();
  screen()->showOtpLayer("9000000002", "", "", "", "30", "", true);
  driver_->tick();
  ASSERT_NE(otp(), nullptr);
  type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), "424242");
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  ASSERT_TRUE(playUntil([&] { return displayName() != nullptr; }))
      << "no display-name panel; the server got " << posts().size() << " requests";
  EXPECT_EQ(otp(), nullptr);
  ASSERT_EQ(posts().size(), 1u);

  auto* name = dynamic_cast<engine::ui::EditBox*>(displayName()->getChildByTag(DisplayNameLayer::kNameTag));
  auto* referral = dynamic_cast<engine::ui::EditBox*>(displayName()->getChildByTag(DisplayNameLayer::kReferralTag));
  type(name, "Ravi K");
  type(referral, "FRIEND1");
  driver_->tap(displayName()->getChildByTag(DisplayNameLayer::kContinueTag));
  // The arrival of the request is not enough, since its reply is handled later. Waiting until no
  // message dialog is left as well lets the panel react before it is examined.
  ASSERT_TRUE(playUntil([&] { return posts().size() == 2u && !app_->getMessageDialog(); }))
      << "the server got " << posts().size() << " requests";
  const velmo_test::HttpPeer::Record sent = posts()[1];
  EXPECT_EQ(sent.form.at("mobilenumber"), "9000000002");
  EXPECT_EQ(sent.form.at("newaccount"), "1");
  EXPECT_EQ(sent.form.at("signup"), "1");
  EXPECT_EQ(sent.form.at("displayname"), "Ravi K");
  EXPECT_EQ(sent.form.at("refferal"), "FRIEND1");
  EXPECT_EQ(sent.form.at("shortcode"), "424242");
  EXPECT_EQ(sent.form.at("sessionid"), "sess-7");
  // The signed text is number, timestamp and session id joined without separators. The timestamp
  // differs from run to run, so it is taken from the request itself and the digest worked out
  // again from it.
  EXPECT_EQ(sent.form.at("encryptedkey"),
            velmo::md5("9000000002" + sent.form.at("currenttimestamp") + "sess-7"));
  // Checked on the raw body because the parsed form no longer shows the order of the fields. The
  // size check comes first: with a body shorter than these nine characters the unsigned
  // subtraction would wrap and substr would throw.
  const std::string suffix = "&signup=1";
  ASSERT_GE(sent.body.size(), suffix.size());
  EXPECT_EQ(sent.body.substr(sent.body.size() - suffix.size()), suffix);
  // The server refused the referral code: the panel stays with its strip.
  ASSERT_NE(displayName(), nullptr);
  EXPECT_TRUE(displayName()->getChildByTag(DisplayNameLayer::kReferralStripTag)->isVisible());
  shot("display_name_referral_refused");
}


// Follows one number through three posts: the request for a code, the login with the code, and the
// resend. The address is typed on the login screen before the number panel opens, and must appear
// in the first two.
TEST_F(LoginWebRequestsTest, TheCodeGoesWithTheAddressTypedBesideTheNumberAndTheResendSaysPleaseWait) {
  runLoginAgainstPeer();
  type(dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag)), "asha@example.com");
  screen()->showNumberLoginLayer();
  driver_->tick();
  auto* number = dynamic_cast<NumberLoginLayer*>(screen()->getChildByTag(NumberLoginLayer::kPanelTag));
  ASSERT_NE(number, nullptr);
  type(dynamic_cast<engine::ui::EditBox*>(number->getChildByTag(NumberLoginLayer::kFieldTag)), "9000000003");
  driver_->tap(number->getChildByTag(NumberLoginLayer::kSubmitTag));
  ASSERT_TRUE(playUntil([&] { return otp() != nullptr; }))
      << "no OTP panel; the server got " << posts().size() << " requests";
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(posts()[0].form.at("emailid"), "asha@example.com");

  type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), "515151");
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  ASSERT_TRUE(playUntil([&] { return posts().size() == 2u && !app_->getMessageDialog(); }));
  const velmo_test::HttpPeer::Record login = posts()[1];
  EXPECT_EQ(login.form.at("mobilenumber"), "9000000003");
  EXPECT_EQ(login.form.at("shortcode"), "515151");
  EXPECT_EQ(login.form.at("emailid"), "asha@example.com");
  // The two fields are sent though empty; at() throws for a missing key, so presence is checked
  // along with the value.
  EXPECT_EQ(login.form.at("refferal"), "");
  EXPECT_EQ(login.form.at("displayname"), "");
  ASSERT_NE(otp(), nullptr);  // the code was refused: the panel stays

  // The countdown over, the resend link asks the player to wait, then posts.
  driver_->advance(31.0f);
  engine::Node* resend = otp()->getChildByTag(OtpLayer::kResendMenuTag);
  ASSERT_TRUE(resend && resend->isVisible());
  // Earlier steps may have recorded messages too. Without this, front() could return one of those
  // instead of the resend's text.
  dialogs().clear();
  driver_->tap(resend->getChildByTag(OtpLayer::kResendItemTag));
  ASSERT_FALSE(dialogs().empty());
  EXPECT_EQ(dialogs().front(), "Please Wait....");
  ASSERT_TRUE(playUntil([&] { return posts().size() == 3u && !app_->getMessageDialog(); }));
  EXPECT_EQ(posts()[2].form.at("mobilenumber"), "9000000003");
  // A resend asks for a new code, so the field must be absent altogether, not merely empty.
  EXPECT_EQ(posts()[2].form.count("shortcode"), 0u);
}

// The reply to the code 616161 brings up a message whose positive button leads to the password
// reset panel.
TEST_F(LoginWebRequestsTest, TheDownloadOfAMessageFollowsItsDeepLink) {
  runLoginAgainstPeer();
  screen()->showOtpLayer("9000000004", "", "", "", "30", "", true);
  driver_->tick();
  ASSERT_NE(otp(), nullptr);
  type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), "616161");
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  engine::Node* popup = nullptr;
  // The assignment inside the condition is intended: it ends the wait and keeps the message node
  // for the lookup below.
  ASSERT_TRUE(playUntil([&] { return (popup = child(3211)) != nullptr; }))
      << "no message; the server got " << posts().size() << " requests";
  engine::Node* download = driver_->findByTagPath(
      "10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), popup);
  ASSERT_NE(download, nullptr);
  shot("otp_download_message");
  driver_->tap(download);
  driver_->tick();
  RestPasswordLayer* reset = nullptr;
  // The reset panel is looked for by type among the running scene's children, not under the login
  // screen. With no match the pointer stays null and the check below fails.
  for (engine::Node* c : engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* r = dynamic_cast<RestPasswordLayer*>(c)) reset = r;
  }
  EXPECT_NE(reset, nullptr) << "the password reset link was not followed";
  EXPECT_NE(otp(), nullptr);  // following the link leaves the panel
}

}  // namespace
