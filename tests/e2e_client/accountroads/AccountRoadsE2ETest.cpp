// The account roads of the launched app, through its login screen on the
// test driver's clock against a Prosody set-up of tools/peers (session
// scenario) and the login web server (accountroads_web.json): an e-mail
// address with its password, the eye and the remembered password, then a
// logout and a second player by e-mail on the same phone; the password reset;
// the display name of a new account with the names it refuses and the
// server's refusal; the one-time password refused, sent again after its
// countdown and then accepted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/ForgotPasswordLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/ProminentDisclosure.h"
#include "Classes/ui/login/ProminentDisclosureSafeAndSecureLayer.h"
#include "Classes/app/AnalyticsRules.h"
#include "host/HostClasses.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/extension/TableView.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// Passed as the first argument of every screenshot below, so the pictures of these tests are
// grouped under one name.
const char kArea[] = "accountroads";
const char kFirstEmail[] = "asha@example.com";
// Six characters long, and the first test counts on it: the masked field has to read as six
// asterisks. A password of another length needs that expectation changed with it.
const char kFirstPassword[] = "s3cret";
const char kSecondEmail[] = "ravi@example.com";
const char kSecondPassword[] = "r4vi";
const char kResetEmail[] = "mira@example.com";
const char kNewNumber[] = "9000000009";
const char kNewCode[] = "434343";
const char kResendNumber[] = "9000000005";
const char kResendCode[] = "515151";
// The test's own peer, which asks the game service in the test's namespace
// so that the scenario's push goes out when the test is ready for it.
const char kPeer[] = "accountpeer";
// Used twice and has to agree in both places: main() registers "accountpeer:vtok-peer" with the
// environment, and the profile test opens the peer's own XMPP session with the same pair.
const char kPeerToken[] = "vtok-peer";

// Set once in main() before the tests run and shared by all of them. The pointer does not own the
// object: gtest deletes it as a registered global environment, so no test may delete it.
e2e_client::WebServerEnvironment* g_environment = nullptr;

class AccountRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  // A failed assertion or a skip here returns at once, and gtest then leaves the test body out.
  // That is why the bodies use the app without checking again that it was launched. A web server
  // that did not come up is a failure, while an XMPP server that could not be started only skips
  // the test.
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    // The web server outlives the single test, so the requests of earlier tests have to be put
    // aside first. Otherwise expectations such as exactly one login with a given display name
    // would depend on which tests ran before.
    g_environment->web->skipExistingRecords();
    // The address is set before launchReady() and the package name between launchReady() and
    // start(), so both are in place when the app begins to run. storeBuild_ therefore has to be
    // decided before this SetUp is entered.
    if (storeBuild_) deployedStaticContentUrl_ = g_environment->web->httpsUrl();
    launchReady(g_environment->server.env(), *g_environment->web, "account-roads-device-1");
    if (storeBuild_) {
      desktop_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value(appcore::kStorePackageName));
    }
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    // Four seconds on the driver's clock take the app from its start to the login scene. Each test
    // begins from that scene, hence the fatal check after it.
    e2e_client::playFor(*driver_, 4.0);
    ASSERT_NE(loginScreen(), nullptr) << driver_->printTree(scene());
  }

  // The store build, with the static content server that holds the local
  // information file.
  bool storeBuild_ = false;

  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  // A key that was never written reads as empty text, so an expectation of "" holds for an absent
  // value as well as for an emptied one. The same goes for secret(), which reads the protected
  // store instead of the plain settings.
  static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key, ""); }
  static std::string secret(const char* key) { return engine::SecureStore::getInstance()->getStringForKey(key, ""); }
  // A tagged node that is no edit box gives null just as a missing one does, so callers need a
  // single null check before typing.
  static engine::ui::EditBox* box(engine::Node* root, int tag) {
    return dynamic_cast<engine::ui::EditBox*>(tagged(root, tag));
  }
  // A node counts as shown only when it and each of its ancestors are visible, since hiding a
  // panel leaves the flags of its children as they were. Null gives false, so
  // EXPECT_FALSE(shown(x)) also holds for a node that has been removed. Opacity and position are
  // not looked at.
  static bool shown(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent()) {
      if (!n->isVisible()) return false;
    }
    return node != nullptr;
  }
  static std::string textIn(engine::Node* root) {
    auto* label = e2e_client::findFirst<engine::Label>(root);
    return label ? label->getString() : std::string();
  }
  // The whole text has to match, not a part of it. The result is the label itself; where the label
  // sits inside a button or menu item, the caller taps its parent.
  static engine::Node* labelled(engine::Node* root, const std::string& text) {
    return e2e_client::findNode(root, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      return label && label->getString() == text;
    });
  }
  // The field's text replaced by `text`, one key at a time as the player
  // types (the delete key first).
  void retype(engine::ui::EditBox* field, const std::string& text) {
    // Deleting goes on until the field reports empty text, so it works from any earlier content,
    // masked or not, but would not end on a field that ignores the delete key. An empty `text`
    // leaves the field cleared.
    driver_->tap(field);
    field->openKeyboard();
    while (!std::string(field->getText()).empty()) field->deleteBackward();
    // Typing goes byte by byte: "Ren\xc3\xa9" arrives in five calls, the last two carrying the two
    // UTF-8 bytes of one accented letter.
    for (char c : text) field->insertText(std::string(1, c));
    field->pressReturn();
    // A short stretch of play lets the panel react to the new text, so that callers can look at
    // its buttons and strips straight away.
    e2e_client::playFor(*driver_, 0.2);
  }
  // Login requests that lack the field are passed over, and the order of arrival is kept, so
  // back() of the result is the latest match. An e-mail login leaves two matches for "emailid":
  // the address alone, then the address with its password.
  std::vector<velmo_test::HttpPeer::Record> loginsWith(const char* field, const std::string& value) const {
    std::vector<velmo_test::HttpPeer::Record> found;
    for (const auto& record : web().records("/mobileLogin.php")) {
      auto it = record.form.find(field);
      if (it != record.form.end() && it->second == value) found.push_back(record);
    }
    return found;
  }

  // What the login web server received, for a failure's message.
  std::string received() const {
    std::string all;
    for (const auto& record : web().records()) all += "\n  " + record.path + " " + record.body;
    return all;
  }

  // The login screen's field and CONTINUE.
  void submitOnTheLoginScreen(const std::string& entry) {
    // The assertions in this helper end only the helper, not the test. The two callers below do
    // not check for that; they go on to wait for their panel and report its absence themselves.
    LoginScene* login = loginScreen();
    ASSERT_NE(login, nullptr) << driver_->printTree(scene());
    engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
    engine::ui::EditBox* field = box(background, LoginScene::kFieldTag);
    ASSERT_NE(field, nullptr) << driver_->printTree(login);
    retype(field, entry);
    // Reading the entry back before CONTINUE separates a field that dropped or changed a character
    // from a server that answered differently.
    EXPECT_EQ(std::string(field->getText()), entry);
    driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  }
  ForgotPasswordLayer* passwordPanel() const {
    return dynamic_cast<ForgotPasswordLayer*>(tagged(scene(), LoginScene::kPasswordPanelTag));
  }
  // An e-mail address on the login screen: the server asks for its password
  // and the password panel opens over the login screen.
  ForgotPasswordLayer* openThePasswordPanel(const std::string& email) {
    submitOnTheLoginScreen(email);
    ForgotPasswordLayer* panel = nullptr;
    // The predicate stores the panel as it finds it, so the pointer is the one from the last poll.
    // EXPECT is used because gtest's fatal assertions need a function returning void; on failure
    // the result is null and the caller has to assert on it.
    EXPECT_TRUE(play([&] { return (panel = passwordPanel()) != nullptr; }))
        << "no password panel; the web server got" << received();
    if (panel) e2e_client::playFor(*driver_, 0.3);
    // The loading dialog has to be gone by now, or it would still lie over the panel the caller is
    // about to use.
    EXPECT_EQ(e2e_client::findFirst<LoadingDialog>(scene()), nullptr) << driver_->printTree(scene());
    return panel;
  }
  // A phone number goes through the same field and button as an e-mail address; the server's
  // answer decides which panel opens. Null is returned when the code panel does not appear, so
  // callers assert on the result.
  OtpLayer* openTheCodePanel(const std::string& number) {
    submitOnTheLoginScreen(number);
    OtpLayer* otp = nullptr;
    EXPECT_TRUE(play([&] { return (otp = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
        << "no code panel; the web server got" << received();
    if (otp) e2e_client::playFor(*driver_, 0.5);
    return otp;
  }
  void submitCode(OtpLayer* otp, const std::string& code) {
    engine::ui::EditBox* field = box(otp, OtpLayer::kCodeBoxTag);
    ASSERT_NE(field, nullptr) << driver_->printTree(otp);
    // retype() clears the field first, which lets a test submit a second code in the same panel
    // after a refused one.
    retype(field, code);
    driver_->tap(tagged(otp, OtpLayer::kSubmitTag));
  }

  // The lobby reached, the server's tutorial offer closed.
  void reachTheLobby(const std::string& shot) {
    // Call this inside ASSERT_NO_FATAL_FAILURE, as a fatal failure here would otherwise let the
    // test run on without a lobby. The tutorial offer is required, not optional: a login that
    // brings none fails, so each account used with this helper has to get one.
    ASSERT_TRUE(play([&] { return inLobby(); })) << driver_->printTree(scene());
    AskForInteractiveTutorialLayer* offer = nullptr;
    ASSERT_TRUE(play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    })) << "no tutorial offer";
    driver_->tap(driver_->findByName("close", offer));
    // The wait searches by tag again and does not touch `offer`, because the layer may already be
    // destroyed once its close button has been tapped.
    ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot);
    EXPECT_EQ(passwordPanel(), nullptr);
  }

  // An e-mail address and its password typed, then the lobby.
  void logInByEmail(const char* email, const char* password, const std::string& shot) {
    // The short road for tests that are not about the panel itself. It leaves out the checks of
    // the mask, the eye and SUBMIT's state, and ends in the lobby with the tutorial offer closed.
    ForgotPasswordLayer* panel = openThePasswordPanel(email);
    ASSERT_NE(panel, nullptr);
    engine::ui::EditBox* field = box(panel, ForgotPasswordLayer::kPasswordTag);
    ASSERT_NE(field, nullptr);
    retype(field, password);
    driver_->tap(tagged(panel, ForgotPasswordLayer::kSubmitTag));
    ASSERT_NO_FATAL_FAILURE(reachTheLobby(shot));
  }
  // The label is looked up as a direct child of a direct child of the lobby. When the lobby, the
  // parent or the label is absent the text is "(none)", so the function can be polled while
  // screens change and still prints something readable in a failure message.
  std::string lobbyLabel(int tag, int parentTag) const {
    MainScene* screen = lobby();
    engine::Node* parent = screen ? screen->getChildByTag(parentTag) : nullptr;
    auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : std::string("(none)");
  }
  std::string lobbyName() const { return lobbyLabel(MainScene::kNameLabelTag, MainScene::kProfileButtonTag); }

  // The side menu's LOGOUT row and "Confirm", back to the login screen.
  void logOut() {
    auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
    ASSERT_NE(lobby, nullptr);
    driver_->tap(lobby->getChildByTag(MainScene::kMenuButtonTag));
    SettingLayer* menu = nullptr;
    ASSERT_TRUE(play([&] { return (menu = dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag))); }));
    // The menu gets half a second to settle before its LOGOUT row is looked up and tapped.
    e2e_client::playFor(*driver_, 0.5);
    tapRow(menu->table(), menu->rows(), "LOGOUT", SettingLayer::kRowBackgroundTag);
    engine::Node* question = nullptr;
    ASSERT_TRUE(play([&] { return (question = tagged(scene(), 3211)) != nullptr; })) << "no logout question";
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question)));
    // Both conditions are needed: the login scene is back and the XMPP session reports itself
    // logged out. Going on with the scene alone could start the next player's login while the
    // first session is still closing.
    ASSERT_TRUE(play([&] { return loginScreen() != nullptr && jabber() && jabber()->IsLoggedOut(); }))
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 1.0);
  }
};

// The password typed into the panel, masked, shown by the eye and masked
// again; SUBMIT sends the address with it, the account opens the lobby and
// the password is remembered in the protected store only. After a logout a
// second player types another address: the panel he gets holds nothing of
// the first player's password, and his own logs him in.
TEST_F(AccountRoadsE2ETest, EmailAndPasswordThenAnotherPlayerByEmail) {
  ForgotPasswordLayer* panel = openThePasswordPanel(kFirstEmail);
  ASSERT_NE(panel, nullptr);
  engine::ui::EditBox* field = box(panel, ForgotPasswordLayer::kPasswordTag);
  auto* submit = dynamic_cast<engine::ui::Button*>(tagged(panel, ForgotPasswordLayer::kSubmitTag));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(submit, nullptr);
  // The panel opens with an empty field and SUBMIT disabled, and typing enables it. The second
  // player's panel is held to the same start below, which shows that nothing was filled in for
  // him.
  EXPECT_FALSE(submit->isEnabled()) << "SUBMIT before a password";
  EXPECT_EQ(std::string(field->getText()), "");
  e2e_client::screenshot(kArea, "password_panel");

  retype(field, kFirstPassword);
  // While masked, the field's own text is the asterisks, one for each character: "s3cret" reads as
  // "******". The typed password can be read back only after the eye is tapped.
  EXPECT_EQ(std::string(field->getText()), "******");
  EXPECT_TRUE(submit->isEnabled());
  driver_->tap(tagged(field, ForgotPasswordLayer::kEyeTag));
  e2e_client::playFor(*driver_, 0.2);
  EXPECT_EQ(std::string(field->getText()), kFirstPassword) << "the eye shows the password";
  e2e_client::screenshot(kArea, "password_shown");
  driver_->tap(tagged(field, ForgotPasswordLayer::kEyeTag));
  e2e_client::playFor(*driver_, 0.2);
  EXPECT_EQ(std::string(field->getText()), "******");

  driver_->tap(submit);
  ASSERT_NO_FATAL_FAILURE(reachTheLobby("email_lobby"));
  // The first request for this address went out without a password to open the panel, so the check
  // looks at the last one, which SUBMIT sent.
  const auto sent = loginsWith("emailid", kFirstEmail);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().form.at("password"), kFirstPassword);
  EXPECT_EQ(stored(""), "player");
  EXPECT_EQ(secret("password"), kFirstPassword) << "Remember me is ticked from the start";
  EXPECT_EQ(stored("password"), "") << "a password never goes to the plain settings";

  ASSERT_NO_FATAL_FAILURE(logOut());
  e2e_client::screenshot(kArea, "after_logout");
  EXPECT_EQ(stored(""), "");
  EXPECT_EQ(secret("Velmo_access_token_key"), "");
  EXPECT_EQ(passwordPanel(), nullptr);

  // The pointers to the first panel, its field and its button must not be used after the logout,
  // so all three are fetched again from the new panel.
  panel = openThePasswordPanel(kSecondEmail);
  ASSERT_NE(panel, nullptr);
  field = box(panel, ForgotPasswordLayer::kPasswordTag);
  submit = dynamic_cast<engine::ui::Button*>(tagged(panel, ForgotPasswordLayer::kSubmitTag));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(submit, nullptr);
  e2e_client::screenshot(kArea, "second_password_panel");
  EXPECT_EQ(std::string(field->getText()), "") << "the first player's remembered password offered to another address";
  EXPECT_FALSE(submit->isEnabled());
  // An empty field could still hide a remembered value that only the eye brings out, so the eye is
  // tried as well. The second tap puts the mask back before the password is typed.
  driver_->tap(tagged(field, ForgotPasswordLayer::kEyeTag));
  e2e_client::playFor(*driver_, 0.2);
  EXPECT_NE(std::string(field->getText()), kFirstPassword) << "the eye shows the first player's password";
  driver_->tap(tagged(field, ForgotPasswordLayer::kEyeTag));
  e2e_client::playFor(*driver_, 0.2);

  retype(field, kSecondPassword);
  driver_->tap(submit);
  ASSERT_NO_FATAL_FAILURE(reachTheLobby("second_email_lobby"));
  const auto second = loginsWith("emailid", kSecondEmail);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back().form.at("password"), kSecondPassword);
  EXPECT_EQ(stored(""), "second");
  EXPECT_EQ(secret("Velmo_access_token_key"), "vtok-second");
  // The second password has replaced the first under the same key, so the protected store no
  // longer holds the first player's.
  EXPECT_EQ(secret("password"), kSecondPassword);
}

// A wrong password: the server's words in the panel's message box, the
// panel stays for another try. "Forgot Password?" empties the field and
// sends the reset for the address typed on the login screen; the server's
// answer is shown in the panel, and Change Login goes back to the login
// screen's field.
TEST_F(AccountRoadsE2ETest, WrongPasswordAndPasswordReset) {
  ForgotPasswordLayer* panel = openThePasswordPanel(kResetEmail);
  ASSERT_NE(panel, nullptr);
  engine::ui::EditBox* field = box(panel, ForgotPasswordLayer::kPasswordTag);
  ASSERT_NE(field, nullptr);
  retype(field, "guess");
  driver_->tap(tagged(panel, ForgotPasswordLayer::kSubmitTag));
  // Two requests carry this address: the one that opened the panel and the one with the wrong
  // guess. Waiting for a single one would pass before SUBMIT had reached the server.
  ASSERT_TRUE(play([&] { return loginsWith("emailid", kResetEmail).size() >= 2; }));
  ASSERT_TRUE(play([&] { return e2e_client::findFirst<LoadingDialog>(scene()) == nullptr; }));
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "wrong_password");
  engine::Node* message = tagged(panel, ForgotPasswordLayer::kEmailBoxTag);
  EXPECT_TRUE(shown(message)) << driver_->printTree(panel);
  EXPECT_EQ(textIn(message), "Please enter the right password");
  // Comparing pointers shows that the panel stayed open, and was not closed and built anew;
  // `field` therefore stays valid for the reset below.
  EXPECT_EQ(passwordPanel(), panel);
  EXPECT_FALSE(inLobby());

  auto* forgot = dynamic_cast<engine::Menu*>(driver_->findByName("forgot", panel));
  ASSERT_NE(forgot, nullptr) << driver_->printTree(panel);
  ASSERT_FALSE(forgot->getChildren().empty());
  // The menu only holds the item, so the tap goes to its first child. The field is checked right
  // after it with no play in between: the tap itself empties the field, before any answer from the
  // server.
  driver_->tap(forgot->getChildren().front());
  EXPECT_EQ(std::string(field->getText()), "");
  ASSERT_TRUE(play([&] { return !web().records("/updateData.php").empty(); }));
  const auto reset = web().records("/updateData.php").back();
  EXPECT_EQ(reset.form.at("data"), "forgot");
  EXPECT_EQ(reset.form.at("forgotemail"), kResetEmail);
  const std::string answer = "A link to reset your password was sent to your registered e-mail";
  ASSERT_TRUE(play([&] { return labelled(panel, answer) != nullptr; })) << driver_->printTree(panel);
  EXPECT_TRUE(shown(labelled(panel, answer)));
  EXPECT_EQ(e2e_client::findFirst<LoadingDialog>(scene()), nullptr);
  e2e_client::screenshot(kArea, "password_reset_answer");
  // The answer goes after its stay.
  e2e_client::playFor(*driver_, 11.0);
  // The label may be hidden or removed by now; shown() gives false for both.
  EXPECT_FALSE(shown(labelled(panel, answer)));

  engine::Node* change = labelled(panel, "Change Login");
  ASSERT_NE(change, nullptr) << driver_->printTree(panel);
  // The label found by its text is only the caption, so the tap goes to the node that contains it.
  driver_->tap(change->getParent());
  ASSERT_TRUE(play([&] { return passwordPanel() == nullptr; })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "change_login");
  engine::Node* background = loginScreen()->getChildByTag(LoginScene::kBackgroundTag);
  EXPECT_TRUE(shown(tagged(background, LoginScene::kFieldTag)));
  EXPECT_TRUE(shown(tagged(background, LoginScene::kContinueButtonTag)));
}

// A new account's display name: the names the panel refuses (its strip,
// CONTINUE disabled) and takes, one table row each, typed into the same
// field; a name the server refuses keeps the player on the panel with the
// server's words, and a free one opens the lobby.
TEST_F(AccountRoadsE2ETest, DisplayNameRefusedAndTaken) {
  OtpLayer* otp = openTheCodePanel(kNewNumber);
  ASSERT_NE(otp, nullptr);
  ASSERT_NO_FATAL_FAILURE(submitCode(otp, kNewCode));
  DisplayNameLayer* panel = nullptr;
  ASSERT_TRUE(play([&] {
    return (panel = dynamic_cast<DisplayNameLayer*>(tagged(scene(), DisplayNameLayer::kPanelTag))) != nullptr;
  })) << "no display-name panel; the web server got" << received();
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "display_name_panel");
  engine::ui::EditBox* name = box(panel, DisplayNameLayer::kNameTag);
  auto* next = dynamic_cast<engine::ui::Button*>(tagged(panel, DisplayNameLayer::kContinueTag));
  engine::Node* strip = tagged(panel, DisplayNameLayer::kNameStripTag);
  ASSERT_NE(name, nullptr);
  ASSERT_NE(next, nullptr);
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(next->isEnabled());

  // `taken` means that the panel accepts the name, not that somebody already has it. `shot` names
  // both the screenshot and the trace printed with a failure, so it should differ from row to row.
  struct Case {
    const char* shot;
    const char* name;
    bool taken;
  };
  // Letters, digits and a single space between words pass. "Asha  K" fails for its two spaces,
  // while "Asha K" with one is accepted further down. The rows alternate little but share one
  // field, so the strip and the button have to follow each new text whatever the one before it
  // was.
  const Case cases[] = {
      {"name_one_letter", "A", true},          {"name_digits", "Ace 21", true},
      {"name_two_spaces", "Asha  K", false},   {"name_leading_space", " Asha", false},
      {"name_trailing_space", "Asha ", false}, {"name_underscore", "Asha_K", false},
      {"name_accent", "Ren\xc3\xa9", false},   {"name_punctuation", "Asha!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    retype(name, c.name);
    EXPECT_EQ(next->isEnabled(), c.taken);
    EXPECT_EQ(shown(strip), !c.taken);
    if (!c.taken) {
      EXPECT_EQ(textIn(strip), "Please enter valid name");
    }
    e2e_client::screenshot(kArea, c.shot);
  }
  // The last row, "Asha!", left the strip showing, so this also checks that emptying the field
  // takes the error away while CONTINUE stays disabled.
  retype(name, "");
  EXPECT_FALSE(next->isEnabled());
  EXPECT_FALSE(shown(strip)) << "an empty name shows no error";

  // This name passes the panel's own rules, as the enabled button shows, so the refusal that
  // follows can only come from the server.
  retype(name, "Taken One");
  ASSERT_TRUE(next->isEnabled());
  driver_->tap(next);
  // The request is awaited first and the end of the loading dialog second. In the other order the
  // second wait could pass before the dialog had even appeared.
  ASSERT_TRUE(play([&] { return !loginsWith("displayname", "Taken One").empty(); }));
  ASSERT_TRUE(play([&] { return e2e_client::findFirst<LoadingDialog>(scene()) == nullptr; }));
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "name_taken");
  EXPECT_NE(labelled(panel, "That display name is taken"), nullptr) << driver_->printTree(panel);
  EXPECT_TRUE(shown(labelled(panel, "That display name is taken")));
  EXPECT_EQ(tagged(scene(), DisplayNameLayer::kPanelTag), panel);
  EXPECT_FALSE(inLobby());

  retype(name, "Asha K");
  driver_->tap(next);
  ASSERT_NO_FATAL_FAILURE(reachTheLobby("new_account_lobby"));
  const auto sent = loginsWith("displayname", "Asha K");
  // "Taken One" was sent under the same field but with another value, so it does not count here;
  // the accepted name has to have gone out exactly once.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().form.at("newaccount"), "1");
  EXPECT_EQ(tagged(scene(), DisplayNameLayer::kPanelTag), nullptr);
}

// The code panel: a wrong code refused in its strip; the countdown runs out
// and "Resend OTP" asks the server again, which starts the countdown anew
// from its answer; the right code then opens the lobby.
TEST_F(AccountRoadsE2ETest, WrongCodeResentCodeAndTheLobby) {
  OtpLayer* otp = openTheCodePanel(kResendNumber);
  ASSERT_NE(otp, nullptr);
  auto* countdown = dynamic_cast<engine::Label*>(tagged(otp, OtpLayer::kCountdownTag));
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(shown(countdown));
  EXPECT_FALSE(shown(tagged(otp, OtpLayer::kResendMenuTag))) << "resend offered while the countdown runs";
  e2e_client::screenshot(kArea, "code_countdown");

  ASSERT_NO_FATAL_FAILURE(submitCode(otp, "000000"));
  ASSERT_TRUE(play([&] { return shown(tagged(otp, OtpLayer::kErrorStripTag)); })) << received();
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "code_wrong");
  EXPECT_EQ(textIn(tagged(otp, OtpLayer::kErrorStripTag)), "Invalid OTP");
  EXPECT_FALSE(inLobby());

  // Counted after the wrong code was answered, so that only the resend can raise it. If two
  // requests have arrived by now, the wait after the tap is over at the third.
  const std::size_t asked = web().records("/mobileLogin.php").size();
  // The explicit limit of 40 leaves room for a countdown that may start from as much as 30.
  ASSERT_TRUE(play([&] { return shown(tagged(otp, OtpLayer::kResendMenuTag)); }, 40))
      << "the countdown never ended: " << countdown->getString();
  EXPECT_FALSE(shown(countdown));
  e2e_client::screenshot(kArea, "code_resend_offered");
  auto* resend = dynamic_cast<engine::Menu*>(tagged(otp, OtpLayer::kResendMenuTag));
  ASSERT_NE(resend, nullptr);
  driver_->tap(tagged(resend, OtpLayer::kResendItemTag));
  ASSERT_TRUE(play([&] { return web().records("/mobileLogin.php").size() > asked; }));
  const auto again = web().records("/mobileLogin.php").back();
  EXPECT_EQ(again.form.at("mobilenumber"), kResendNumber);
  // Without a "shortcode" the request asks for a new code; with one it would be another attempt to
  // log in.
  EXPECT_EQ(again.form.count("shortcode"), 0u);
  ASSERT_TRUE(play([&] { return shown(countdown); })) << driver_->printTree(otp);
  ASSERT_TRUE(play([&] { return e2e_client::findFirst<LoadingDialog>(scene()) == nullptr; }));
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "code_resent");
  // atoi reads the leading digits, and the text is then rebuilt from them to prove that nothing
  // else is in the label: "28 Sec" gives 28 and matches, while a label that begins with words
  // gives 0 and fails against "0 Sec". The range of 26 to 30 shows a countdown started afresh,
  // with some room for the time played since.
  const int left = std::atoi(countdown->getString().c_str());
  EXPECT_EQ(countdown->getString(), std::to_string(left) + " Sec") << "the countdown carries the server's message";
  EXPECT_GT(left, 25);
  EXPECT_LE(left, 30);
  EXPECT_FALSE(shown(tagged(otp, OtpLayer::kResendMenuTag)));

  ASSERT_NO_FATAL_FAILURE(submitCode(otp, kResendCode));
  ASSERT_NO_FATAL_FAILURE(reachTheLobby("resent_code_lobby"));
  EXPECT_EQ(loginsWith("shortcode", kResendCode).size(), 1u);
}

// The lobby's header shows the player's name; the server's profile push
// changes it at once. After a logout the next player's lobby shows nothing
// of the first player's name, nor do the stored settings keep it.
TEST_F(AccountRoadsE2ETest, TheProfilePushRenamesThePlayerAndTheNextPlayerDoesNotInheritIt) {
  ASSERT_NO_FATAL_FAILURE(logInByEmail(kFirstEmail, kFirstPassword, "profile_lobby"));
  const std::string before = lobbyName();
  // A precondition of the wait below: if the lobby already showed "Asha K", that wait would pass
  // without any push.
  EXPECT_NE(before, "Asha K");

  rummy_test::LoginSession peer;
  const rummy_test::XmppTestEnv& server = env();
  ASSERT_EQ(peer.Run(rummy_test::LoginSession::Settings(server, kPeer, kPeerToken, server.host)),
            buzz::XmppEngine::STATE_OPEN);
  ASSERT_TRUE(peer.AskService(server.service_domain, "test:iq:accountroads:profile"));
  ASSERT_TRUE(play([&] {
    // The driver moves only the app, so the peer's own connection has to be pumped here while the
    // new name is awaited.
    peer.Pump(1);
    return lobbyName() == "Asha K";
  }, 30)) << "the name stayed " << lobbyName();
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "profile_renamed");
  EXPECT_EQ(stored("UserScreenName"), "Asha K");
  peer.Disconnect();

  ASSERT_NO_FATAL_FAILURE(logOut());
  // Checked before the next login, so that it is the logout that must clear the stored name and
  // not the second account overwriting it.
  EXPECT_EQ(stored("UserScreenName"), "");
  ASSERT_NO_FATAL_FAILURE(logInByEmail(kSecondEmail, kSecondPassword, "profile_next_player"));
  EXPECT_NE(lobbyName(), "Asha K") << "the next player's lobby shows the first player's name";
  // Both accounts are expected to show the same name as long as no push has come, so the text kept
  // from the first lobby serves as the measure for the second.
  EXPECT_EQ(lobbyName(), before);
  EXPECT_EQ(stored("UserScreenName"), "");
  EXPECT_EQ(app_->getMyName(), before);
}

// The store build's permission disclosure over the login screen, one road
// per row: how the player answers it, and what is left afterwards.
enum class Answer { kAllow, kDenyThenNo, kBackKeyThenAllow, kWhyThenAllow };
struct DisclosureRoad {
  const char* name;
  Answer answer;
};
// The names become part of the gtest names and of the screenshot names, so they have to be unique
// and made of letters, digits and underscores only. A new kind of answer also needs its case in
// the switch of the test.
const DisclosureRoad kDisclosureRoads[] = {
    {"allow", Answer::kAllow},
    {"deny_then_no", Answer::kDenyThenNo},
    {"back_key_then_allow", Answer::kBackKeyThenAllow},
    {"why_then_allow", Answer::kWhyThenAllow},
};

class PermissionDisclosureE2ETest : public AccountRoadsE2ETest,
                                    public ::testing::WithParamInterface<DisclosureRoad> {
 protected:
  void SetUp() override {
    // The flag has to be set before the base SetUp runs, because that is where it is read, both
    // for the static content address and for the package name.
    storeBuild_ = true;
    AccountRoadsE2ETest::SetUp();
  }
  ProminentDisclosure* disclosure() const { return e2e_client::findFirst<ProminentDisclosure>(scene()); }
  std::string shot(const char* step) const { return std::string("disclosure_") + GetParam().name + "_" + step; }
  // A missing button is a fatal failure of this helper only, so calls are wrapped in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void tapButton(engine::Node* button) {
    ASSERT_NE(button, nullptr) << driver_->printTree(scene());
    driver_->tap(button);
    e2e_client::playFor(*driver_, 0.3);
  }
  // The confirmation "Deny" asks for; its "No" keeps the disclosure's answer open.
  engine::Node* question() const { return labelled(scene(), kDenyQuestion); }
  static constexpr const char* kDenyQuestion =
      "You are requesting to not accept required features. Do you still wish to Deny?";
};

TEST_P(PermissionDisclosureE2ETest, AnsweredOnTheLoginScreen) {
  ProminentDisclosure* waiting = nullptr;
  ASSERT_TRUE(play([&] { return (waiting = disclosure()) != nullptr; }))
      << "no disclosure; the web server got" << received();
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot("shown"));
  EXPECT_NE(labelled(waiting, "Permissions Required"), nullptr);
  // The default given here is true, so a key that was never written would read as true; getting
  // false means that false has been stored.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(ProminentDisclosure::kAcceptedKey, true));
  engine::Node* panel = waiting->getChildByTag(ProminentDisclosure::kPanelTag);
  ASSERT_NE(panel, nullptr);
  // The login screen under it takes no touch while it waits.
  engine::Node* background = loginScreen()->getChildByTag(LoginScene::kBackgroundTag);
  // CONTINUE is tapped through the disclosure on purpose. A touch that got through could bring up
  // the loading dialog, which is why its absence is checked next.
  driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  e2e_client::playFor(*driver_, 0.3);
  EXPECT_EQ(disclosure(), waiting);
  EXPECT_EQ(e2e_client::findFirst<LoadingDialog>(scene()), nullptr) << "a touch went through the disclosure";

  // Each road ends with an answer that closes the disclosure, so the checks after the switch are
  // the same for all of them.
  switch (GetParam().answer) {
    case Answer::kAllow:
      ASSERT_NO_FATAL_FAILURE(tapButton(panel->getChildByTag(ProminentDisclosure::kAllowButtonTag)));
      break;
    case Answer::kDenyThenNo: {
      ASSERT_NO_FATAL_FAILURE(tapButton(panel->getChildByTag(ProminentDisclosure::kDenyButtonTag)));
      ASSERT_NE(question(), nullptr) << driver_->printTree(scene());
      e2e_client::screenshot(kArea, shot("question"));
      engine::Node* no = labelled(scene(), "No");
      ASSERT_NE(no, nullptr) << driver_->printTree(scene());
      // "No" leads to the same end as Allow: the checks after the switch expect the disclosure
      // gone and the accepted key true on this road too.
      ASSERT_NO_FATAL_FAILURE(tapButton(no->getParent()));
      break;
    }
    case Answer::kBackKeyThenAllow:
      driver_->pressBack();
      e2e_client::playFor(*driver_, 0.3);
      ASSERT_NE(question(), nullptr) << "the back key asks as Deny does\n" << driver_->printTree(scene());
      e2e_client::screenshot(kArea, shot("question"));
      // The first back key opened the question and this one has to close only that, leaving the
      // same disclosure waiting and the app running.
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return question() == nullptr; })) << driver_->printTree(scene());
      EXPECT_EQ(disclosure(), waiting) << "the disclosure no longer waits for its answer";
      ASSERT_NE(scene(), nullptr) << "the back key quit the app";
      ASSERT_NO_FATAL_FAILURE(tapButton(panel->getChildByTag(ProminentDisclosure::kAllowButtonTag)));
      break;
    case Answer::kWhyThenAllow: {
      engine::Node* why = labelled(panel, "Why do we need these permissions?");
      ASSERT_NE(why, nullptr) << driver_->printTree(panel);
      ASSERT_NO_FATAL_FAILURE(tapButton(why));
      auto* secure = e2e_client::findFirst<ProminentDisclosureSafeAndSecureLayer>(scene());
      ASSERT_NE(secure, nullptr) << driver_->printTree(scene());
      EXPECT_NE(labelled(secure, "Safe and Secure"), nullptr);
      e2e_client::screenshot(kArea, shot("safe_and_secure"));
      // The back key must reach the upper layer alone. Had the disclosure seen it too, it would
      // have closed or put up the deny question, and the checks below rule out both.
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return e2e_client::findFirst<ProminentDisclosureSafeAndSecureLayer>(scene()) == nullptr; }));
      EXPECT_EQ(disclosure(), waiting) << "the back key on the second panel closed the disclosure too";
      EXPECT_EQ(question(), nullptr);
      ASSERT_NO_FATAL_FAILURE(tapButton(panel->getChildByTag(ProminentDisclosure::kAllowButtonTag)));
      break;
    }
  }
  ASSERT_TRUE(play([&] { return disclosure() == nullptr; })) << driver_->printTree(scene());
  EXPECT_EQ(question(), nullptr);
  // Here the default is false, the reverse of the check at the start, so only a stored true can
  // pass.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(ProminentDisclosure::kAcceptedKey, false));
  e2e_client::screenshot(kArea, shot("answered"));
  // The login screen is the player's again: its age box takes the touch.
  auto* age = dynamic_cast<engine::ui::CheckBox*>(tagged(background, LoginScene::kCheckBoxTag));
  ASSERT_NE(age, nullptr) << driver_->printTree(background);
  // The test compares the box with its state before the tap, so it does not depend on whether the
  // box starts ticked.
  const bool ticked = age->isSelected();
  driver_->tap(age);
  e2e_client::playFor(*driver_, 0.3);
  EXPECT_NE(age->isSelected(), ticked);
  // Two more seconds are played so that a disclosure put up again late would still be noticed.
  e2e_client::playFor(*driver_, 2.0);
  EXPECT_EQ(disclosure(), nullptr) << "the disclosure came back";
}

INSTANTIATE_TEST_SUITE_P(Roads, PermissionDisclosureE2ETest, ::testing::ValuesIn(kDisclosureRoads),
                         [](const ::testing::TestParamInfo<DisclosureRoad>& row) { return std::string(row.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The two player accounts are given as name and token, and the tests rely on them: the second
  // login expects "vtok-second" in the protected store. The peer's entry is built from its
  // constants so that it cannot drift from the login in the profile test. The object has to exist
  // and be registered before RUN_ALL_TESTS(), which sets up the global environments ahead of the
  // first test.
  g_environment = new e2e_client::WebServerEnvironment("account-roads-e2e", RUMMY_ACCOUNTROADS_WEB_SCENARIO,
                                                       {"player:vtok-session", "second:vtok-second",
                                                        std::string(kPeer) + ":" + kPeerToken},
                                                       RUMMY_ACCOUNTROADS_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
