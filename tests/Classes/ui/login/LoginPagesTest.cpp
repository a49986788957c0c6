// The login screen's web pages: their addresses as tables (the help desk by
// the stored server and port, which addresses may open at all), and on the
// screen the terms link, the RNG certificate button and the help button
// (hidden until the help check says so) opening their pages, and a reply's
// captcha page of another scheme refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginPageViews.h"
#include "Classes/ui/login/LoginPages.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "LoginPanelsHarness.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "velmo/AppHooks.h"
#include "velmo/MD5.h"

namespace {

using loginweb::HelpServers;

// Checks how the login screen picks, filters and signs page addresses, and then how it opens them.
// The first tests call the address functions and the controller's signing directly with fixed
// inputs. The screen tests press the real buttons or use the screen's port: the base fixture
// clears the page views, so addresses arrive in `opened` through the openUrl hook, and the derived
// fixture keeps the views and reads the address from the web view's recorded calls. The hooks are
// shared by the whole process, so what a setup installs its teardown must put back.
struct HelpCase {
  const char* name;
  const char* server;
  const char* port;
  const char* page;
};

class HelpPageTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpPageTest, TheStoredServerChoosesTheHelpDesk) {
  const HelpCase& c = GetParam();
  const HelpServers servers{"dev-a", "dev-b", "http://dev.web"};
  EXPECT_EQ(loginweb::helpPage(servers, c.server, c.port, "https://www.game", "android"), c.page);
}

// The port decides for the second server; the first one gets its page even with port 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageTest,
    ::testing::Values(HelpCase{"first_any_port", "dev-a", "1", "http://dev.web/quandreloprod/loginHelpPage.php?os=android"},
                      HelpCase{"second_4222", "dev-b", "4222",
                               "http://dev.web/quandreloprod_preprod/loginHelpPage.php?os=android"},
                      HelpCase{"second_3222", "dev-b", "3222", "http://dev.web/quandrelo_uat1/loginHelpPage.php?os=android"},
                      HelpCase{"second_other_port", "dev-b", "8222", "https://www.game/loginHelpPage.php?os=android"},
                      HelpCase{"production", "game.example", "5222", "https://www.game/loginHelpPage.php?os=android"},
                      HelpCase{"nothing_stored", "", "", "https://www.game/loginHelpPage.php?os=android"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LoginPagesTest, OnlyWebAddressesWithAHostOpen) {
  struct Row {
    const char* address;
    bool opens;
  };
  for (const Row& row : {Row{"https://www.game/tnc.php?os=android", true}, Row{"http://127.0.0.1:8081/x", true},
                         Row{"https://", false}, Row{"https:///etc/passwd", false}, Row{"file:///etc/passwd", false},
                         Row{"javascript:alert(1)", false}, Row{"intent://scan#Intent;end", false},
                         Row{"quandrelo://forgot_password", false}, Row{"/tnc.php", false}, Row{"", false}}) {
    EXPECT_EQ(loginweb::isOpenablePage(row.address), row.opens) << row.address;
  }
}

// The captcha page of a login reply is signed for the player as every game
// page is (the shared signing); a page of a foreign host is left unsigned.
TEST(LoginPagesTest, TheCaptchaPageIsSignedLikeEveryGamePageAndAForeignPageIsNot) {
  auto env = std::make_unique<LoginController::Environment>();
  env->deviceFacts = [] {
    loginweb::DeviceFacts device;
    device.uniqueId = "dev-1";
    device.androidId = "and-1";
    device.appVersion = "5.1";
    device.macAddress = "02:00:00:00:00:00";
    device.advertisingId = "ad+1";
    return device;
  };
  env->installReply = [] { return std::string("utm=a b&c"); };
  // The clock gives microseconds: 1700000000123456 / 1000 is 1700000000123 whole milliseconds, the
  // 456 is dropped, and six decimals are written after it, which makes the token
  // 1700000000123.000000.
  env->nowMicroseconds = [] { return std::int64_t{1700000000123456}; };
  // Installed before the instance is fetched, so the controller works with the fixed clock and
  // device facts and the digest can be computed here too.
  LoginController::setEnvironmentForTesting(std::move(env));
  LoginController* controller = LoginController::getInstance();
  const std::string page = "https://www.velmorummy.com/captcha.php?c=7";
  const std::string signedPage = controller->signedPageAddress(page, "0", "0", "Salt10Char", "velmo8");
  // The digest joins its parts without separators: user id, salt, time text, the two zero
  // arguments and the app version. The order and the exact time text matter, since any difference
  // gives another digest.
  const std::string digest = velmo::md5(std::string("velmo8") + "Salt10Char" + "1700000000123.000000" + "0" + "0" + "5.1");
  // rfind from position 0 can match only at the start, so this is a starts-with check. The page
  // already has a query (?c=7), so the added fields begin with "&".
  EXPECT_EQ(signedPage.rfind(page + "&userid=velmo8&id=" + digest + "&token=1700000000123.000000&", 0), 0u) << signedPage;
  // Both values are form-encoded: "ad+1" becomes ad%2B1 and "utm=a b&c" becomes utm%3Da+b%26c. A
  // space is written as "+", so a real plus must be escaped, and a bare "&" would start a new
  // parameter.
  EXPECT_NE(signedPage.find("&adv_id=ad%2B1&response_str=utm%3Da+b%26c"), std::string::npos) << signedPage;
  EXPECT_EQ(signedPage.find("Salt10Char"), std::string::npos);  // only the digest leaves
  EXPECT_EQ(controller->signedPageAddress("https://evil.test/captcha.php", "0", "0", "Salt10Char", "velmo8"),
            "https://evil.test/captcha.php");
  // The instance goes first, then its environment, so the next test inherits neither this
  // controller nor the fixed clock.
  LoginController::deleteLoginControllerInstance();
  LoginController::setEnvironmentForTesting(nullptr);
}

class LoginScreenPagesTest : public LoginPanelsHarness {
 protected:
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    // The current hooks are kept and a copy with just openUrl changed is installed, so the other
    // hooks go on working.
    saved_ = velmo::AppHooks::get();
    velmo::AppHooks hooks = *saved_;
    hooks.openUrl = [this](std::string url) { opened.push_back(url); };
    velmo::AppHooks::install(hooks);
    ServerContentHosts hosts;
    hosts.webUrl = "https://www.game";
    app_->setServerContentHosts(hosts);
    // Without an in-app web view the pages open in the system's browser.
    if (!inApp()) LoginPageViews::get() = LoginPageViews();
  }
  void TearDown() override {
    // Put back before the fixture ends, because the installed openUrl captures `this` and writes
    // to `opened`.
    velmo::AppHooks::install(*saved_);
    LoginPanelsHarness::TearDown();
  }
  // SetUp asks this. The derived answer counts there because gtest calls SetUp after the whole
  // object is built; from a constructor the base version would run.
  virtual bool inApp() const { return false; }
  std::shared_ptr<const velmo::AppHooks> saved_;
  std::vector<std::string> opened;
};

TEST_F(LoginScreenPagesTest, TheTermsTheCertificateAndTheHelpDeskOpenTheirPages) {
  runLogin();
  const std::string web = "https://www.game";
  engine::Node* terms = part(LoginScene::kTermsMenuTag);
  ASSERT_NE(terms, nullptr);
  driver_->tap(terms->getChildByTag(LoginScene::kTermsItemTag));
  ASSERT_EQ(opened.size(), 1u);
  // The terms page is built on the screen's own domain, while the certificate and the help desk
  // use the web address of the content hosts.
  EXPECT_EQ(opened[0], screen()->getDomain() + "/tnc.php?os=android");
  EXPECT_EQ(screen()->pageTitle(), "Quandrelo Terms And Conditions");

  engine::Node* rng = part(LoginScene::kRngButtonTag);
  ASSERT_NE(rng, nullptr);
  driver_->tap(rng);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], web + "/certifications.php");
  shot("login_certificate_row");
  // Portrait is visited for the button check and the picture. Each runLogin builds the screen
  // again, so parts found earlier are not reused and the help button is looked up afterwards.
  setOrientation(true);
  runLogin();
  ASSERT_NE(part(LoginScene::kRngButtonTag), nullptr);
  shot("login_certificate_row");
  setOrientation(false);
  runLogin();

  // The help button waits for the help check.
  engine::Node* help = part(LoginScene::kHelpButtonTag);
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isVisible());
  engine::UserDefault::getInstance()->setStringForKey("loginserver", "");
  // The handler is called directly because the button is still hidden at this point.
  screen()->helpButtonPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2], web + "/loginHelpPage.php?os=android");
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"New_UI_TandC", "New_UI_RNG", "New_UI_HelpButton"}));
}

TEST_F(LoginScreenPagesTest, ACaptchaPageOfAnotherSchemeIsNotOpened) {
  runLogin();
  screen()->port()->openWebViewLayer("javascript:alert(document.cookie)");
  EXPECT_TRUE(opened.empty());
  screen()->port()->openWebViewLayer("https://www.game/captcha.php?u=1&layer=otp&type=login");
  // Comparing the whole list shows that the refused address left nothing behind and that the
  // accepted one passes unchanged, query included.
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.game/captcha.php?u=1&layer=otp&type=login"});
}

// With the screens installed the pages open in the app's web view on the
// screen (tag 9999999): with its header and title just above the background,
// a reply's page full-screen far above it; the browser is not asked.
engine::Node* findByTag(engine::Node* root, int tag) {
  // Searches depth-first, the root included, and returns the first match in child order, or null
  // for a null root or an unknown tag.
  if (!root) return nullptr;
  if (root->getTag() == tag) return root;
  for (engine::Node* child : root->getChildren()) {
    if (engine::Node* found = findByTag(child, tag)) return found;
  }
  return nullptr;
}

// Keeps the inherited openUrl recorder, so an empty `opened` shows that the browser was not asked.
class LoginInAppPagesTest : public LoginScreenPagesTest {
 protected:
  bool inApp() const override { return true; }
  WebViewLayer* page() const { return dynamic_cast<WebViewLayer*>(screen()->getChildByTag(LoginScene::kPageViewTag)); }
  // The address the page's web view was asked to load last.
  static std::string loaded(WebViewLayer* shown) {
    // Later loads overwrite earlier ones; an empty result means that no loadURL call was recorded.
    std::string last;
    for (const auto& call : shown->webView()->callsForTesting()) {
      if (call.op == "loadURL") last = call.arg;
    }
    return last;
  }
};

TEST_F(LoginInAppPagesTest, TheTermsAndTheCaptchaOpenInTheAppsWebView) {
  runLogin();
  engine::Node* terms = part(LoginScene::kTermsMenuTag);
  ASSERT_NE(terms, nullptr);
  driver_->tap(terms->getChildByTag(LoginScene::kTermsItemTag));
  WebViewLayer* shown = page();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(shown->getLocalZOrder(),
            screen()->getChildByTag(LoginScene::kBackgroundTag)->getLocalZOrder() + LoginScene::kPageZAboveBackground);
  auto* title = dynamic_cast<engine::Label*>(findByTag(shown, WebViewLayer::kTitleTag));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Quandrelo Terms And Conditions");
  ASSERT_NE(shown->webView(), nullptr);
  // The in-app address goes on after "p_n=", so only its beginning is compared; the browser road
  // opens the terms address without that addition.
  EXPECT_EQ(loaded(shown).rfind(screen()->getDomain() + "/tnc.php?os=android&p_n=", 0), 0u) << loaded(shown);
  driver_->advance(0.5f);
  shot("login_terms_in_app");
  // The page leaves the screen at once, so `shown` must not be used again until it is assigned
  // anew below.
  shown->backButton();
  EXPECT_EQ(page(), nullptr);

  screen()->port()->openWebViewLayer("javascript:alert(document.cookie)");
  EXPECT_EQ(page(), nullptr);
  screen()->port()->openWebViewLayer("https://www.game/captcha.php?u=1&layer=otp&type=login");
  shown = page();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getLocalZOrder(), LoginScene::kPageLayerZ);
  EXPECT_EQ(loaded(shown).rfind("https://www.game/captcha.php?u=1&layer=otp&type=login&p_n=", 0), 0u)
      << loaded(shown);
  EXPECT_TRUE(opened.empty());
  driver_->advance(0.5f);
  shot("login_captcha_in_app");
}

}  // namespace
