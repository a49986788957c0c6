// The roads of a login, through the screens on the test driver's clock: the
// app launched as on a phone (its deployment's settings point at a Prosody
// set-up of tools/peers and the login web server, or at ports where nothing
// listens), and from the splash on every step a player's: the number, the
// one-time password, the lobby, the side menu's logout. Each road is a row
// of steps; rows share the steps. Whatever goes wrong, the player must end on
// a screen that works: no loading box left up, no code panel of an earlier
// try, the next login possible.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

struct Account {
  const char* user;
  const char* token;
  const char* number;
  const char* code;
};
const Account kPlayer{"player", "vtok-session", "9000000001", "424242"};
const Account kSecond{"second", "vtok-second", "9000000002", "525252"};
// The web server gives this account's triple with a password the XMPP
// server does not take.
const Account kRefused{"refused", "vtok-not-this-one", "9000000004", "616161"};
// The web server holds every answer to this number far past the client's patience.
const Account kUnanswered{"", "", "9000000003", ""};
const char kArea[] = "loginroads";
// Nothing listens on port 1 of the local host.
const char kNoWebServer[] = "https://127.0.0.1:1";
constexpr int kNoXmppServer = 1;
const char kNotAuthorised[] = "User is not authorised (Check your user name and password)";

e2e_client::WebServerEnvironment* g_environment = nullptr;

enum class Stored { kNothing, kValid, kExpired };

enum class Step {
  kLoginScreen,       // the login screen is up, nothing logged in, no box or panel left
  kLoggedOut,         // the same, and the stored login is gone
  kNumber,            // the number typed and CONTINUE: the code panel opens
  kWrongCode,         // a wrong code and SUBMIT: the server's refusal in the panel's strip
  kCode,              // the right code and SUBMIT: the lobby, the tutorial offer closed
  kUnansweredNumber,  // CONTINUE with a number the server holds: the loading box until the client gives up
  kNumberNoServer,    // CONTINUE with no web server: the box goes, no code panel
  kCancelConnecting,  // the lobby's "Connecting..." box offers Cancel; Cancel logs out
  kRefusedLogin,      // the right code, the XMPP server refuses: its message on the login screen
  kLogout,            // the side menu's LOGOUT and its confirmation
  kPlayNow,           // the lobby's built-in play-now button opens the stake chooser; back closes it
  kPortrait,          // the phone turned upright: the lobby built again, upright, with its button
};

struct Road {
  const char* name;
  std::string webUrl;  // empty: the login web server
  int xmppPort;        // 0: the set-up's
  Stored stored;
  std::vector<std::pair<Step, const Account*>> steps;
};

const Road kRoads[] = {
    {"wrong_code", "", 0, Stored::kNothing,
     {{Step::kLoginScreen, nullptr},
      {Step::kNumber, &kPlayer},
      {Step::kWrongCode, &kPlayer},
      {Step::kCode, &kPlayer},
      {Step::kPlayNow, nullptr}}},
    {"unanswered_web_login", "", 0, Stored::kNothing,
     {{Step::kLoginScreen, nullptr},
      {Step::kUnansweredNumber, &kUnanswered},
      {Step::kNumber, &kPlayer},
      {Step::kCode, &kPlayer}}},
    {"expired_stored_login", "", 0, Stored::kExpired,
     {{Step::kLoginScreen, nullptr},
      {Step::kNumber, &kPlayer},
      {Step::kCode, &kPlayer},
      {Step::kPortrait, nullptr},
      {Step::kPlayNow, nullptr}}},
    {"no_web_server", kNoWebServer, 0, Stored::kNothing,
     {{Step::kLoginScreen, nullptr}, {Step::kNumberNoServer, &kPlayer}}},
    {"no_xmpp_server", "", kNoXmppServer, Stored::kValid,
     {{Step::kCancelConnecting, &kPlayer}, {Step::kLoggedOut, nullptr}}},
    {"refused_xmpp_login", "", 0, Stored::kNothing,
     {{Step::kLoginScreen, nullptr},
      {Step::kNumber, &kRefused},
      {Step::kRefusedLogin, &kRefused},
      {Step::kNumber, &kPlayer},
      {Step::kCode, &kPlayer}}},
    {"logout_and_another_account", "", 0, Stored::kNothing,
     {{Step::kLoginScreen, nullptr},
      {Step::kNumber, &kPlayer},
      {Step::kCode, &kPlayer},
      {Step::kLogout, &kPlayer},
      {Step::kLoggedOut, nullptr},
      {Step::kNumber, &kSecond},
      {Step::kCode, &kSecond}}},
};

class LoginRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    deployedWebUrl_ = GetParam().webUrl;
    deployedXmppPort_ = GetParam().xmppPort;
    launchReady(g_environment->server.env(), *g_environment->web, std::string("roads-device-") + GetParam().name);
  }

  std::string shot(const std::string& what) const { return std::string(GetParam().name) + "_" + what; }
  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  OtpLayer* codePanel() const { return dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag)); }
  static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key, ""); }
  static std::string secret(const char* key) { return engine::SecureStore::getInstance()->getStringForKey(key, ""); }

  void store(Stored what) {
    if (what == Stored::kNothing) return;
    storeLogin(kPlayer.user, kPlayer.token, what == Stored::kValid ? 3600 : -60);
  }

  // The login screen's field (emptied first, as the player does with the
  // delete key) and CONTINUE.
  void submitNumber(const Account& account) {
    LoginScene* login = loginScreen();
    ASSERT_NE(login, nullptr) << driver_->printTree(scene());
    engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
    auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
    ASSERT_NE(field, nullptr) << driver_->printTree(login);
    // While the keyboard is open on the sign-in field the application knows
    // it is being edited; once it closes, it knows it no longer is.
    EXPECT_FALSE(app_->isLoginBoxEditing());
    driver_->tap(field);
    field->openKeyboard();
    EXPECT_TRUE(app_->isLoginBoxEditing());
    while (!std::string(field->getText()).empty()) field->deleteBackward();
    for (char c : std::string(account.number)) field->insertText(std::string(1, c));
    field->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    EXPECT_EQ(std::string(field->getText()), account.number);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(app_->isLoginBoxEditing());
    driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  }

  engine::ui::EditBox* codeBox() const {
    OtpLayer* otp = codePanel();
    return otp ? dynamic_cast<engine::ui::EditBox*>(tagged(otp, OtpLayer::kCodeBoxTag)) : nullptr;
  }
  void submitCode(const std::string& code) {
    engine::ui::EditBox* box = codeBox();
    ASSERT_NE(box, nullptr) << driver_->printTree(scene());
    driver_->tap(box);
    box->openKeyboard();
    while (!std::string(box->getText()).empty()) box->deleteBackward();
    for (char c : code) box->insertText(std::string(1, c));
    EXPECT_FALSE(app_->isLoginBoxEditing()) << "the code box is not the sign-in field";
    box->pressReturn();
    driver_->tap(tagged(codePanel(), OtpLayer::kSubmitTag));
  }

  // The session's server offers the tutorial a second after the lobby's
  // configuration; the player closes the offer.
  void closeTheTutorialOffer() {
    AskForInteractiveTutorialLayer* offer = nullptr;
    ASSERT_TRUE(play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    })) << "no tutorial offer";
    engine::Node* close = driver_->findByName("close", offer);
    ASSERT_NE(close, nullptr) << driver_->printTree(offer);
    driver_->tap(close);
    ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
  }

  // With no order pushed (the session scenario sends none) the lobby offers
  // its built-in play-now button, drawn from the pictures shipped with the
  // app: its background, its title and its picture.
  void expectTheBuiltInButton() {
    auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
    ASSERT_NE(lobby, nullptr);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby->getChildByTag(MainScene::kGameScrollViewTag));
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getChildren().size(), 1u) << driver_->printTree(scroll);
    auto* base = dynamic_cast<engine::Sprite*>(scroll->getChildren().front());
    ASSERT_NE(base, nullptr);
    std::vector<std::string> pictures;
    // A picture's name: its sheet frame's, or its file's.
    auto name = [](engine::Sprite* sprite) {
      for (const char* known : {"btn_bg.png", "btn_textpublic.png", "btn_imagepublic.png", "btn_text.png", "btn_image.png"}) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(known);
        if (frame && frame->getTexture() == sprite->getTexture() && frame->getRect().equals(sprite->getTextureRect())) {
          return std::string(known);
        }
      }
      const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
      return path.substr(path.find_last_of('/') + 1);
    };
    pictures.push_back(name(base));
    for (engine::Node* child : base->getChildren()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) pictures.push_back(name(sprite));
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"btn_bg.png", "btn_textpublic.png", "btn_imagepublic.png"}));
  }

  void expectLoggedInAs(const Account& account) {
    EXPECT_EQ(stored(""), account.user);
    EXPECT_EQ(secret("Velmo_access_token_key"), account.token);
    ASSERT_NE(app_->getSession()->GetClientSettings(), nullptr);
    EXPECT_EQ(app_->getSession()->GetClientSettings()->user, account.user);
  }

  // The login screen, usable: no session, no box or panel left.
  void expectTheLoginScreen(const std::string& name) {
    ASSERT_TRUE(play([&] { return loginScreen() != nullptr && (!jabber() || !jabber()->IsLoggedIn()); }))
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 1.0);
    e2e_client::screenshot(kArea, shot(name));
    EXPECT_EQ(codePanel(), nullptr);
    EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  }

  void run(Step step, const Account* account, int index);

  void logOutThroughTheSideMenu() {
    auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
    ASSERT_NE(lobby, nullptr);
    driver_->tap(lobby->getChildByTag(MainScene::kMenuButtonTag));
    SettingLayer* menu = nullptr;
    ASSERT_TRUE(play([&] { return (menu = dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag))); }));
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot("side_menu"));
    tapRow(menu->table(), menu->rows(), "LOGOUT", SettingLayer::kRowBackgroundTag);
    engine::Node* question = nullptr;
    ASSERT_TRUE(play([&] { return (question = tagged(scene(), 3211)) != nullptr; })) << "no logout question";
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question)));
  }
};

void LoginRoadsE2ETest::run(Step step, const Account* account, int index) {
  const std::string at = std::to_string(index) + "_";
  switch (step) {
    case Step::kLoginScreen:
      ASSERT_NO_FATAL_FAILURE(expectTheLoginScreen(at + "login"));
      return;
    case Step::kLoggedOut:
      ASSERT_NO_FATAL_FAILURE(expectTheLoginScreen(at + "logged_out"));
      EXPECT_EQ(stored(""), "");
      EXPECT_EQ(stored("LoginKey"), "");
      EXPECT_EQ(secret("Velmo_access_token_key"), "");
      return;
    case Step::kNumber: {
      ASSERT_NO_FATAL_FAILURE(submitNumber(*account));
      ASSERT_TRUE(play([&] { return codePanel() != nullptr && loadingBox() == nullptr; }))
          << "no code panel; the web server got " << web().records("/mobileLogin.php").size() << " requests";
      e2e_client::playFor(*driver_, 0.5);
      ASSERT_NE(codeBox(), nullptr);
      // A fresh panel: no code of an earlier try waits in its box.
      EXPECT_EQ(std::string(codeBox()->getText()), "");
      e2e_client::screenshot(kArea, shot(at + "code_panel"));
      // The keyboard opened on the code box takes its hint away; closed on
      // an empty box, it gives the hint back. The sign-in field is not edited.
      EXPECT_EQ(std::string(codeBox()->getPlaceHolder()), "Enter OTP");
      driver_->tap(codeBox());
      codeBox()->openKeyboard();
      EXPECT_TRUE(codeBox()->isEditing());
      EXPECT_EQ(std::string(codeBox()->getPlaceHolder()), "");
      EXPECT_FALSE(app_->isLoginBoxEditing());
      codeBox()->closeKeyboard();
      e2e_client::playFor(*driver_, 0.2);
      EXPECT_FALSE(codeBox()->isEditing());
      EXPECT_EQ(std::string(codeBox()->getPlaceHolder()), "Enter OTP");
      return;
    }
    case Step::kWrongCode: {
      const std::size_t before = web().records("/mobileLogin.php").size();
      ASSERT_NO_FATAL_FAILURE(submitCode("111111"));
      engine::Node* strip = nullptr;
      ASSERT_TRUE(play([&] {
        strip = codePanel() ? tagged(codePanel(), OtpLayer::kErrorStripTag) : nullptr;
        return strip && strip->isVisible() && loadingBox() == nullptr;
      })) << driver_->printTree(scene());
      auto* words = e2e_client::findFirst<engine::Label>(strip);
      ASSERT_NE(words, nullptr);
      EXPECT_NE(words->getString().find("Invalid OTP"), std::string::npos) << words->getString();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "wrong_code"));
      EXPECT_EQ(web().records("/mobileLogin.php").size(), before + 1);
      EXPECT_NE(codePanel(), nullptr);
      EXPECT_TRUE(jabber() == nullptr || !jabber()->IsLoggedIn());
      EXPECT_EQ(stored(""), "");
      return;
    }
    case Step::kCode:
      ASSERT_NO_FATAL_FAILURE(submitCode(account->code));
      ASSERT_TRUE(play([&] { return inLobby(); })) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOffer());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "lobby"));
      expectLoggedInAs(*account);
      ASSERT_NO_FATAL_FAILURE(expectTheBuiltInButton());
      EXPECT_EQ(web().records("/mobileLogin.php").back().form.at("shortcode"), account->code);
      return;
    case Step::kUnansweredNumber: {
      ASSERT_NO_FATAL_FAILURE(submitNumber(*account));
      ASSERT_TRUE(play([&] { return loadingBox() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "waiting"));
      // The box takes every touch meanwhile: a second CONTINUE sends nothing.
      const std::size_t asked = web().records("/mobileLogin.php").size();
      engine::Node* background = loginScreen()->getChildByTag(LoginScene::kBackgroundTag);
      driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
      e2e_client::playFor(*driver_, 0.5);
      EXPECT_EQ(web().records("/mobileLogin.php").size(), asked);
      // The client gives up on the stalled answer; the box goes and the
      // login screen is the player's again.
      ASSERT_TRUE(play([&] { return loadingBox() == nullptr; }, 100)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "given_up"));
      EXPECT_NE(loginScreen(), nullptr);
      EXPECT_EQ(codePanel(), nullptr);
      return;
    }
    case Step::kNumberNoServer: {
      ASSERT_NO_FATAL_FAILURE(submitNumber(*account));
      e2e_client::playFor(*driver_, 0.5);
      ASSERT_TRUE(play([&] { return loadingBox() == nullptr; }, 60)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(at + "no_server"));
      EXPECT_NE(loginScreen(), nullptr);
      EXPECT_EQ(codePanel(), nullptr);
      // The player is told, and the notice closes.
      EXPECT_NE(labelSaying("Check Your Network Connectivity"), nullptr) << driver_->printTree(scene());
      ASSERT_NE(e2e_client::findFirst<PopUpDialog>(scene()), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return e2e_client::findFirst<PopUpDialog>(scene()) == nullptr; }))
          << driver_->printTree(scene());
      return;
    }
    case Step::kCancelConnecting: {
      // The stored login opens the lobby and its XMPP login, which finds no
      // server: "Connecting..." with Cancel while the session is not open.
      LoadingDialog* box = nullptr;
      engine::Node* cancel = nullptr;
      ASSERT_TRUE(play([&] {
        box = dynamic_cast<MainScene*>(app_->getSceneLayer()) ? loadingBox() : nullptr;
        cancel = box ? driver_->findByTagPath("3001/3002/1000", box) : nullptr;
        return cancel != nullptr && cancel->isVisible();
      })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "connecting"));
      EXPECT_EQ(stored(""), account->user);
      engine::Node* item = cancel->getChildren().empty() ? cancel : cancel->getChildren().front();
      ASSERT_TRUE(driver_->tap(item));
      return;
    }
    case Step::kRefusedLogin: {
      ASSERT_NO_FATAL_FAILURE(submitCode(account->code));
      // The account is handed to the XMPP login, which the server refuses;
      // the login screen comes back and its message follows 3 s later.
      ASSERT_TRUE(play([&] { return labelSaying(kNotAuthorised) != nullptr; }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "refused"));
      EXPECT_NE(loginScreen(), nullptr);
      EXPECT_TRUE(jabber() == nullptr || !jabber()->IsLoggedIn());
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      auto* popup = e2e_client::findFirst<PopUpDialog>(scene());
      ASSERT_NE(popup, nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return e2e_client::findFirst<PopUpDialog>(scene()) == nullptr; }))
          << driver_->printTree(scene());
      return;
    }
    case Step::kPlayNow: {
      auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
      ASSERT_NE(lobby, nullptr);
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(scroll->getChildren().front());
      ASSERT_TRUE(play([&] { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag) != nullptr; }))
          << "the play-now button opened no stake chooser";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "stakes"));
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag) == nullptr; }))
          << "the back key left the stake chooser open";
      return;
    }
    case Step::kPortrait: {
      engine::Node* before = app_->getSceneLayer();
      app_->applicationScreenSizeChanged(640, 960);
      ASSERT_TRUE(play([&] {
        auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
        return lobby != nullptr && lobby != before && lobby->getChildByTag(MainScene::kGameScrollViewTag) != nullptr;
      })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      // The rebuilt lobby brings back the tutorial offer whose record the
      // closed server offer left; closing it now clears the record.
      if (tagged(scene(), AskForInteractiveTutorialLayer::kTag)) {
        e2e_client::screenshot(kArea, shot(at + "offer_upright"));
        ASSERT_NO_FATAL_FAILURE(closeTheTutorialOffer());
      }
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(at + "lobby_upright"));
      auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
      ASSERT_NO_FATAL_FAILURE(expectTheBuiltInButton());
      // One button: no scroll arrows.
      for (int arrow : {MainScene::kScrollDownTag, MainScene::kScrollUpTag}) {
        engine::Node* node = lobby->getChildByTag(arrow);
        EXPECT_TRUE(node == nullptr || !node->isVisible()) << arrow;
      }
      return;
    }
    case Step::kLogout:
      ASSERT_NO_FATAL_FAILURE(logOutThroughTheSideMenu());
      ASSERT_TRUE(play([&] { return loginScreen() != nullptr && jabber() && jabber()->IsLoggedOut(); }))
          << driver_->printTree(scene());
      return;
  }
}

TEST_P(LoginRoadsE2ETest, EndsOnAWorkingScreen) {
  store(GetParam().stored);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 4.0);
  int index = 0;
  for (const auto& [step, account] : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, account, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LoginRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "login-roads-e2e", RUMMY_LOGIN_ROADS_WEB_SCENARIO,
      {std::string(kPlayer.user) + ":" + kPlayer.token, std::string(kSecond.user) + ":" + kSecond.token,
       std::string(kRefused.user) + ":vtok-refused-elsewhere"},
      RUMMY_SESSION_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
