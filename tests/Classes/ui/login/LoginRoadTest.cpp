// The login road as the start-up lays it (Screens::install), against the
// scripted login web and content server: the login screen asks whether to
// show its help button and Facebook option and shows them, asks for the
// local information file and starts the sign-up lines; a Facebook login that
// finds an e-mail account links it on the player's confirmation; being
// shown sends the install event and opens a held page, the hint's return
// focuses the field; the
// Facebook button asks for the age first in the store build; the password
// panel's SUBMIT checks the network and the address; the sign-up form's
// "T&C" opens the terms page and its close forgets the chosen account; the
// session-id request carries the install tracker's reply; the countdown is
// corrected after the background; a rebuilt login screen reopens its panel.

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/ForgotPasswordLayer.h"
#include "Classes/ui/login/LoginInfoPopup.h"
#include "Classes/ui/login/NumberLoginLayer.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/SignUpPopup.h"
#include "LoginPanelsHarness.h"
#include "engine/core/SecureStore.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/InstallTracker.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/SignUpInfoStruct.h"
#include "xmpp/records/UtcClock.h"
#include "tests/Classes/ui/login/LoginTestApp.h"

namespace {

// One scripted server serves the whole suite, while the application and its screens are set up
// anew for each test. Tests compare exact request counts, so they depend on SetUp hiding what
// earlier tests sent.
class LoginRoadTest : public LoginPanelsHarness {
 protected:
  static void SetUpTestSuite() {
    OPENSSL_init_ssl(0, nullptr);
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/Classes/ui/login/fixtures/login-road.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a server that did not start is
    // reported here and not as a series of timeouts.
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    // The server outlives a single test. Without this, received() would still return requests of
    // earlier tests, and checks such as "exactly one" would fail depending on test order.
    peer_->skipExistingRecords();
    // The start-up's own hooks, not the recorder of the harness.
    useApplication<LoginTestApp>()->hooks.isgooglePlayStoreBuild = [this] { return storeBuild; };
    // Content files and web requests both go to the same server, so received() tells them apart by
    // path alone.
    ServerContentHosts hosts;
    hosts.staticContentUrl = peer_->httpUrl();
    hosts.webUrl = peer_->httpUrl();
    app_->setServerContentHosts(hosts);
    app_->setLoginAnimationShown(true);
    app_->setLoginSceneSection(1);
  }
  // The install tracker and the clock are shared by the whole process. A test may install a clock
  // that refers to its own local variable, which is gone by now, so the clock must be put back
  // before anything asks for the time again.
  void TearDown() override {
    velmo::InstallTracker::resetForTesting();
    UtcClock::Set(nullptr);
    LoginPanelsHarness::TearDown();
  }
  void runLoginAgainstPeer() { runLoginAgainst(peer_->httpUrl()); }
  std::vector<velmo_test::HttpPeer::Record> received(const std::string& path) const { return peer_->records(path); }
  // Gives null while no OTP panel is open, because a dynamic_cast of null is null. Tests assert on
  // it before use.
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  // Follows the fixed chain of tags inside a dialog down to its positive button, starting at the
  // popup and not at the scene.
  engine::Node* popupButton(engine::Node* popup) const {
    return driver_->findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), popup);
  }
  // Searches depth first and returns the first match. The root's own tag is not compared, and a
  // null root gives null, so a popup that never came can be passed in.
  static engine::Node* findTag(engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* node : root->getChildren()) {
      if (node->getTag() == tag) return node;
      if (engine::Node* found = findTag(node, tag)) return found;
    }
    return nullptr;
  }
  // The same walk by type instead of tag. The root must not be null here, so callers check the
  // layer first.
  static engine::experimental::ui::WebView* findWebView(engine::Node* root) {
    for (engine::Node* node : root->getChildren()) {
      if (auto* view = dynamic_cast<engine::experimental::ui::WebView*>(node)) return view;
      if (auto* view = findWebView(node)) return view;
    }
    return nullptr;
  }
  // Gives empty text when the dialog or its label is missing, so a comparison with the expected
  // message fails instead of crashing.
  std::string popupText(engine::Node* popup) const {
    auto* label = dynamic_cast<engine::Label*>(findTag(popup, PopUpDialog::kMessageLabelTag));
    return label ? label->getString() : std::string();
  }

  static velmo_test::HttpPeer* peer_;
  // The hook set in SetUp reads this at each call, so a test can switch builds while the screen is
  // already up.
  bool storeBuild = false;
};

velmo_test::HttpPeer* LoginRoadTest::peer_ = nullptr;

TEST_F(LoginRoadTest, TheScreenAsksForItsHelpButtonAndFacebookOptionAndShowsThem) {
  runLoginAgainstPeer();
  engine::Node* help = part(LoginScene::kHelpButtonTag);
  engine::Node* facebook = part(LoginScene::kFacebookButtonTag);
  ASSERT_NE(help, nullptr);
  ASSERT_NE(facebook, nullptr);
  // The options arrive from the server, so the buttons are awaited. The message tells a request
  // that was never sent from an answer that was not applied.
  ASSERT_TRUE(playUntil([&] { return help->isVisible() && facebook->isVisible(); }))
      << "help asked " << received("/help.txt").size() << " times, Facebook " << received("/fbOption.txt").size();
  EXPECT_TRUE(part(LoginScene::kOrLabelTag)->isVisible());
  // Exactly one request each: frames that pass while waiting must not ask again.
  ASSERT_EQ(received("/help.txt").size(), 1u);
  ASSERT_EQ(received("/fbOption.txt").size(), 1u);
  // The field moved down under the Facebook button and its "or".
  EXPECT_LT(part(LoginScene::kFieldTag)->getPositionY(), part(LoginScene::kOrLabelTag)->getPositionY());
  shot("login_help_and_facebook");

  // Being shown also asks for the local information file and starts the sign-up lines.
  EXPECT_TRUE(playUntil([&] { return !received("/tutorial/localinfo.json").empty(); }));
  ASSERT_NE(app_->getSignUpInfo(), nullptr);
  // The lines are held by the application and also kept as a file in the test's folder; both are
  // checked.
  EXPECT_EQ(app_->getSignUpInfo()->size(), 6u);
  EXPECT_TRUE(std::filesystem::exists(folder_ + "signUpInfo.json"));
}

// Being shown sends the install event until the install is reported; the
// end of the entering transition opens the page the application held for
// the screen; the hint picker's return opens the keyboard on the field.
TEST_F(LoginRoadTest, TheScreensOwnStepsOnBeingShownAndTheFieldsFocus) {
  // The same host call may carry other events, so only calls with two arguments and the name
  // "app_install" are counted. The comparison adds 0 or 1.
  const auto installEvents = [this] {
    int count = 0;
    for (const host::HostCall& call : desktop_->calls(host::classes::kActivity, "logGoogleEvents")) {
      count += call.args.size() == 2 && call.args[0].asString() == "app_install";
    }
    return count;
  };
  // Has to be set before the screen runs, because the page is opened as the entering transition
  // ends.
  app_->setPendingWebViewData("https://127.0.0.1/held-page", "Held page");
  runLoginAgainstPeer();
  EXPECT_EQ(installEvents(), 1);
  EXPECT_EQ(screen()->pageTitle(), "Held page");
  EXPECT_NE(screen()->getChildByTag(LoginScene::kPageViewTag), nullptr) << "the held page did not open";
  // Cleared so that the second run of the screen below finds no held page to open.
  app_->clearPendingWebViewData();

  auto* field = dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag));
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->isEditing());
  // The focus comes with a delay: after 0.2 seconds the field is still idle, after 0.4 it is being
  // edited. Setting it at once would fail the first check.
  screen()->updateLoginEditBoxFocus();
  driver_->advance(0.2);
  EXPECT_FALSE(field->isEditing());
  driver_->advance(0.2);
  EXPECT_TRUE(field->isEditing());

  // The host's record keeps the first event, so a count that stays at 1 after the second run means
  // that nothing more was sent.
  velmo::InstallTracker::getInstance()->set_install_notified(true);
  runLoginAgainstPeer();
  EXPECT_EQ(installEvents(), 1);
}

TEST_F(LoginRoadTest, AFacebookLoginThatFindsAnEmailAccountLinksItWhenThePlayerConfirms) {
  // The token is stored before the sign-in is reported, because the link request at the end has to
  // carry it. Its "+" and "/" would come back changed if they were sent without encoding.
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "fb+tok/en");
  runLoginAgainstPeer();
  app_->fbLoginDone(true);
  engine::Node* popup = nullptr;
  // The condition also stores the dialog it finds, so the steps below work on the very node that
  // ended the wait.
  ASSERT_TRUE(playUntil([&] { return (popup = child(3211)) != nullptr; }))
      << "the web server got " << received("/loginReceived.php").size() << " Facebook logins";
  EXPECT_EQ(popupText(popup), "Link this Facebook login to asha@example.com?");
  ASSERT_NE(popupButton(popup), nullptr);
  driver_->tap(popupButton(popup));
  // The link request may go out only after the tap; its key is the address named in the dialog.
  ASSERT_TRUE(playUntil([&] { return !received("/updateData.php").empty(); }));
  const velmo_test::HttpPeer::Record link = received("/updateData.php").front();
  EXPECT_EQ(link.form.at("key"), "asha@example.com");
  EXPECT_EQ(link.form.at("data"), "linkemailtofb");
  EXPECT_EQ(link.form.at("fbtoken"), "fb+tok/en");  // sent percent-encoded, as every form value
}

TEST_F(LoginRoadTest, TheFacebookButtonOfTheStoreBuildAsksForTheAgeFirst) {
  storeBuild = true;
  runLoginAgainstPeer();
  engine::Node* facebook = part(LoginScene::kFacebookButtonTag);
  ASSERT_NE(facebook, nullptr);
  screen()->facebookLoginBtnPressed(facebook, engine::ui::Widget::TouchEventType::ENDED);
  engine::Node* popup = child(3211);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popupText(popup), "Please confirm your age before proceeding.");
  // Showing the question must not start the Facebook login yet.
  EXPECT_EQ(app_->facebookLogins, 0);

  storeBuild = false;  // the other build does not ask
  app_->removePopupDialogsIfAny();
  screen()->facebookLoginBtnPressed(facebook, engine::ui::Widget::TouchEventType::ENDED);
  EXPECT_EQ(app_->facebookLogins, 1);
}

TEST_F(LoginRoadTest, ThePasswordPanelsSubmitChecksTheNetworkAndTheAddressBeforeSending) {
  app_->setSessionId("sess-road");
  runLoginAgainstPeer();
  struct Case {
    const char* entry;
    bool network;
    const char* message;  // the dialog shown; none: the login is sent
  };
  // The rows go from the earliest refusal to success. "90001" is neither a ten-digit number nor an
  // address, so it is refused although the network is up. Only the last row reaches the server.
  for (const Case& row : {Case{"asha@example.com", false, "Check Your Network Connectivity"},
                          Case{"90001", true, "Error : \nPlease enter a valid Mobile No. or Email."},
                          Case{"asha@example.com", true, nullptr}}) {
    SCOPED_TRACE(std::string(row.entry) + (row.network ? " online" : " offline"));
    auto* field = dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag));
    field->setText(row.entry);
    // Drops the stored password, so that what one row typed cannot carry over into the next.
    engine::SecureStore::getInstance()->deleteValueForKey(ForgotPasswordLayer::kPasswordKey);
    // A panel left from the row before would share the tag with the new one, and the lookup below
    // could return the old panel.
    if (engine::Node* earlier = screen()->getChildByTag(LoginScene::kPasswordPanelTag)) earlier->removeFromParent();
    screen()->createAndShowForgotPasswordLayer();
    driver_->tick();
    auto* panel = dynamic_cast<ForgotPasswordLayer*>(screen()->getChildByTag(LoginScene::kPasswordPanelTag));
    ASSERT_NE(panel, nullptr);
    type(dynamic_cast<engine::ui::EditBox*>(panel->getChildByTag(ForgotPasswordLayer::kPasswordTag)), "s3cret");
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(row.network));
    // The server's record grows across the rows, so each row compares with the count taken just
    // before its own submit.
    const std::size_t before = received("/mobileLogin.php").size();
    panel->submitForgotPasswordLayerBtnPressed(panel->getChildByTag(ForgotPasswordLayer::kSubmitTag),
                                               engine::ui::Widget::TouchEventType::ENDED);
    if (row.message) {
      engine::Node* popup = child(3211);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popupText(popup), row.message);
      // Thirty frames give a wrongly sent login time to arrive. Checking at once could pass only
      // because the request was still on its way.
      for (int i = 0; i < 30; ++i) driver_->tick();
      EXPECT_EQ(received("/mobileLogin.php").size(), before);
      // (The application removes popups on the lobby and the table only.)
      while (engine::Node* shown = child(3211)) shown->removeFromParent();
      continue;
    }
    ASSERT_TRUE(playUntil([&] { return received("/mobileLogin.php").size() == before + 1; }));
    const velmo_test::HttpPeer::Record sent = received("/mobileLogin.php").back();
    EXPECT_EQ(sent.form.at("emailid"), "asha@example.com");
    EXPECT_EQ(sent.form.at("password"), "s3cret");
  }
}

TEST_F(LoginRoadTest, TheSignUpFormsTermsOpenTheTermsPageAndItsCloseForgetsTheChosenAccount) {
  runLoginAgainstPeer();
  screen()->showOtpLayer("9000000005", "OTP sent", "", "", "30", "", true);
  driver_->tick();
  ASSERT_NE(otp(), nullptr);
  // A row whose text is kNewAccountRow stands for "new account": choosing it opens the sign-up
  // form inside the OTP panel and is remembered as the selected account.
  Zuver_Ediriz::EmailIDStruct fresh;
  fresh.text = LoginInfoPopup::kNewAccountRow;
  otp()->linkAccountBtnPressed("9000000005", fresh);
  driver_->tick();
  auto* form = dynamic_cast<SignUpPopup*>(otp()->getChildByTag(SignUpPopup::kDimTag));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(otp()->selectedAccount().text, LoginInfoPopup::kNewAccountRow);
  shot("login_sign_up_form");

  engine::Node* terms = findTag(form, SignUpPopup::kTermsItemTag);
  ASSERT_NE(terms, nullptr);
  driver_->tap(terms);
  driver_->tick();
  EXPECT_EQ(screen()->pageTitle(), "Quandrelo Terms And Conditions");
  EXPECT_NE(screen()->getChildByTag(LoginScene::kPageViewTag), nullptr) << "no terms page";
  // The page is taken away before the form's close button is tapped, so that it does not lie over
  // the form.
  if (engine::Node* page = screen()->getChildByTag(LoginScene::kPageViewTag)) page->removeFromParent();

  engine::Node* close = driver_->findByName("close", form);
  ASSERT_NE(close, nullptr);
  driver_->tap(close);
  driver_->tick();
  EXPECT_EQ(otp()->getChildByTag(SignUpPopup::kDimTag), nullptr);
  // Empty text means that no account is chosen. If the old choice stayed after the close, the
  // panel would still hold the new-account row.
  EXPECT_TRUE(otp()->selectedAccount().text.empty());
}

TEST_F(LoginRoadTest, TheSessionIdRequestCarriesTheInstallTrackersReply) {
  // The reply must be in the tracker before the request is built. TearDown resets the tracker, so
  // the text does not reach other tests.
  velmo::InstallTracker::getInstance()->setResponseString("installed-from-link");
  runLoginAgainstPeer();
  app_->getSessionIdFromServer(false);
  ASSERT_TRUE(playUntil([&] { return !received("/mobileLogin.php").empty(); }));
  EXPECT_EQ(received("/mobileLogin.php").front().form.at("response_str"), "installed-from-link");
}

TEST_F(LoginRoadTest, TheCodesCountdownIsCorrectedForTheTimeSpentInTheBackground) {
  double now = 1700000000.0;
  // The clock reads the local variable by reference, so "now += 12" moves time forward without any
  // waiting.
  UtcClock::Set([&now] { return now; });
  runLoginAgainstPeer();
  screen()->showOtpLayer("9000000006", "OTP sent", "", "", "30", "", true);
  driver_->tick();
  ASSERT_EQ(screen()->getTimer(), "30 Sec");
  app_->applicationDidEnterBackground();
  now += 12;
  app_->applicationWillEnterForeground();
  driver_->tick();
  // 30 seconds less the 12 spent in the background leaves 18. The frame before this check lets the
  // correction take effect, after which no resync may remain pending.
  EXPECT_EQ(screen()->getTimer(), "18 Sec");
  EXPECT_FALSE(app_->isOtpTimerResyncPending());
}

TEST_F(LoginRoadTest, ARebuiltLoginScreenReopensThePanelItsSubLayerCodeNames) {
  struct Case {
    int code;
    int panelTag;
  };
  // Each code names one panel: 29 the password panel, 12 the number panel, 1 the display name.
  for (const Case& row : {Case{29, LoginScene::kPasswordPanelTag}, Case{12, NumberLoginLayer::kPanelTag},
                          Case{1, DisplayNameLayer::kPanelTag}}) {
    SCOPED_TRACE(row.code);
    app_->setLoginSceneSection(1);
    // The code must be set before the screen is built, because the new screen reads it while
    // opening. The section is set again for each row for the same reason.
    app_->setLayerState(row.code);
    runLoginAgainstPeer();
    EXPECT_NE(screen()->getChildByTag(row.panelTag), nullptr);
  }
}

TEST_F(LoginRoadTest, ACaptchaPagesContinueActionSendsTheInterruptedLoginAgain) {
  app_->setSessionId("sess-road");
  runLoginAgainstPeer();
  auto* field = dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag));
  field->setText("9000000007");
  screen()->submitLoginSceneBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED, "");
  engine::experimental::ui::WebView* page = nullptr;
  // The layer may be there before its web view, so the wait ends only when both exist, and it
  // leaves the view in "page" for the navigation below.
  ASSERT_TRUE(playUntil([&] {
    engine::Node* layer = screen()->getChildByTag(LoginScene::kPageViewTag);
    return layer && (page = findWebView(layer)) != nullptr;
  })) << "no captcha page; the web server got " << received("/mobileLogin.php").size() << " logins";
  // Fixes the count at one before the page's link is followed, so that the second login can come
  // only from that link.
  ASSERT_EQ(received("/mobileLogin.php").size(), 1u);
  // Stands for the player finishing the captcha: the page navigates to an address of the
  // application's own scheme, which is taken as an action. Its parameters name the layer and the
  // kind of request to repeat.
  page->simulateNavigationForTesting("fennolixquandrelo://open?continue_request=1&layer=login&type=login");
  ASSERT_TRUE(playUntil([&] { return received("/mobileLogin.php").size() == 2u; }));
  // The number is sent again without being typed or submitted a second time.
  EXPECT_EQ(received("/mobileLogin.php").back().form.at("mobilenumber"), "9000000007");
}

TEST_F(LoginRoadTest, AFacebookAccountChosenFromTheAccountListIsLinkedAfterTheSignIn) {
  app_->setSessionId("sess-road");
  runLoginAgainstPeer();
  screen()->showOtpLayer("9000000008", "OTP sent", "", "", "30", "", true);
  driver_->tick();
  ASSERT_NE(otp(), nullptr);
  // The code is typed before the account is chosen, because the link request sends it as
  // shortcode.
  type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), "717171");
  Zuver_Ediriz::EmailIDStruct facebook;
  facebook.text = "Asha K";
  facebook.userId = "u-77";
  LoginAccountList accounts;
  // The list is grouped by kind of account, and "fb" holds the Facebook rows.
  accounts["fb"].push_back(facebook);
  otp()->createInfoPopup(accounts);
  driver_->tick();
  otp()->linkAccountBtnPressed("9000000008", facebook);
  // Choosing the row starts the Facebook sign-in at once; the link request has to wait for its
  // result.
  EXPECT_EQ(app_->facebookLogins, 1);
  // Goes just past the simulated sign-in time. Stopping short of it would leave the sign-in
  // unfinished, with no link to wait for.
  driver_->advance(kFacebookSignInSeconds + 0.1f);
  ASSERT_TRUE(playUntil([&] { return !received("/mobileLogin.php").empty(); })) << "no Facebook link request";
  const velmo_test::HttpPeer::Record link = received("/mobileLogin.php").front();
  EXPECT_EQ(link.form.at("mobilenumber"), "9000000008");
  EXPECT_EQ(link.form.at("shortcode"), "717171");
  // The chosen row is identified by its userId, not by the name it shows.
  EXPECT_EQ(link.form.at("fbid"), "u-77");
}

// The pool chooser's code needs the game configuration: without one it
// stays recorded and opens nothing, with one the rebuilt lobby reopens it.
TEST_F(LoginRoadTest, ARebuiltLobbyReopensThePoolChooserOnceTheConfigurationIsHeld) {
  constexpr int kPoolPickerTag = 108;
  app_->setLayerState(4);
  runLobby();
  app_->OnLayerStateChange();
  EXPECT_EQ(sceneLayer()->getChildByTag(kPoolPickerTag), nullptr);
  // The code is not used up by the failed attempt, so a later lobby can still act on it.
  EXPECT_EQ(app_->getLayerState(), 4);

  // A configuration with default values is enough: what counts is that one is held.
  Zuver_Ediriz::GameStuffStruct config;
  app_->OnGetRummyGameStuffSuccess(&config);
  runLobby();
  // Set again after the second lobby is built, right before the call that acts on it.
  app_->setLayerState(4);
  app_->OnLayerStateChange();
  EXPECT_NE(sceneLayer()->getChildByTag(kPoolPickerTag), nullptr) << driver_->printTree(sceneLayer());
}

TEST_F(LoginRoadTest, TheSharedHelpersMakeALabelledPictureAndOpenOnlyWebAddresses) {
  engine::Node* sprite =
      app_->getSpriteWithLabel("Play Now", "QDLogin/BlueContinueBtn.png", "helvetica.ttf", engine::Color3B::WHITE, 20);
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->getChildrenCount(), 1u);
  auto* label = dynamic_cast<engine::Label*>(sprite->getChildren().front());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Play Now");
  // The picture takes its width from the text: a label 100 wide gives a picture 120 wide, and with
  // the label centred that leaves 10 on each side.
  EXPECT_FLOAT_EQ(sprite->getContentSize().width, 1.2f * label->getContentSize().width);
  EXPECT_FLOAT_EQ(label->getPositionX(), sprite->getContentSize().width / 2);

  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "quandrelo://open?tnc=1", "https:///x"}) {
    app_->testWeb(refused);
  }
  app_->testWeb("https://example.com/help");
  const auto opened = desktop_->calls(host::classes::kEngineHelper, "openURL");
  // One recorded call after five attempts shows that the four refused addresses never reached the
  // host.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front().args.front().asString(), "https://example.com/help");
}

}  // namespace
