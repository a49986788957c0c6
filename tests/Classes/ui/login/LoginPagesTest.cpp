// The login screen's web pages: their addresses as tables (the help desk by
// the stored server and port, which addresses may open at all), and on the
// screen the terms link, the RNG certificate button and the help button
// (hidden until the help check says so) opening their pages, and a reply's
// captcha page of another scheme refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/login/LoginPages.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "LoginPanelsHarness.h"
#include "engine/core/UserDefault.h"
#include "velmo/AppHooks.h"
#include "velmo/MD5.h"

namespace {

using loginweb::HelpServers;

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

loginweb::PageSigningFacts signingFacts() {
  loginweb::PageSigningFacts f;
  f.userId = "velmo8";
  f.timeToken = "1700000000123.000000";
  f.uniqueId = "dev-1";
  f.androidId = "and-1";
  f.installReply = "utm=a b&c";
  f.appVersion = "5.1";
  f.macAddress = "02:00:00:00:00:00";
  f.advertisingId = "ad+1";
  f.platform = "android";
  f.systemVersion = "13";
  return f;
}

TEST(LoginPagesTest, TheCaptchaPageIsSignedForThePlayerWithTheSalt) {
  const std::string digest = velmo::md5(std::string("velmo8") + "Salt10Char" + "1700000000123.000000" + "0" + "0" + "5.1");
  const std::string query = "userid=velmo8&id=" + digest +
                            "&token=1700000000123.000000&os=android&deviceid=dev-1&deviceid2=and-1"
                            "&macadd=02:00:00:00:00:00&adv_id=ad%2B1&response_str=utm%3Da+b%26c"
                            "&latitude=0&longitude=0&version=5.1&osVersion=13";
  EXPECT_EQ(loginweb::signedPageAddress("https://www.game/captcha.php", signingFacts(), "Salt10Char", "0", "0"),
            "https://www.game/captcha.php?" + query);
  EXPECT_EQ(loginweb::signedPageAddress("https://www.game/captcha.php?c=7", signingFacts(), "Salt10Char", "0", "0"),
            "https://www.game/captcha.php?c=7&" + query);
  // The salt itself never appears in the address.
  EXPECT_EQ(loginweb::signedPageAddress("https://w/c", signingFacts(), "Salt10Char", "0", "0").find("Salt10Char"),
            std::string::npos);
}

TEST(LoginPagesTest, TheSigningSaltIsReadFromItsSectionOnly) {
  struct Row {
    const char* text;
    const char* salt;
  };
  for (const Row& row : {Row{"[web]\npage_salt = Ab3De6Gh9J\n", "Ab3De6Gh9J"},
                         Row{"[login]\npage_salt = wrong\n[web]\r\n  page_salt=Ab3De6Gh9J  \r\n", "Ab3De6Gh9J"},
                         Row{"[login]\npage_salt = wrong\n", ""}, Row{"[web]\npage_salt_old = x\n", ""},
                         Row{"", ""}}) {
    EXPECT_EQ(loginweb::pageSigningSalt(row.text), row.salt) << row.text;
  }
}

class LoginScreenPagesTest : public LoginPanelsHarness {
 protected:
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    saved_ = velmo::AppHooks::get();
    velmo::AppHooks hooks = *saved_;
    hooks.openUrl = [this](std::string url) { opened.push_back(url); };
    velmo::AppHooks::install(hooks);
    ServerContentHosts hosts;
    hosts.webUrl = "https://www.game";
    app_->setServerContentHosts(hosts);
  }
  void TearDown() override {
    velmo::AppHooks::install(*saved_);
    LoginPanelsHarness::TearDown();
  }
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
  EXPECT_EQ(opened[0], screen()->getDomain() + "/tnc.php?os=android");
  EXPECT_EQ(screen()->pageTitle(), "Quandrelo Terms And Conditions");

  engine::Node* rng = part(LoginScene::kRngButtonTag);
  ASSERT_NE(rng, nullptr);
  driver_->tap(rng);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], web + "/certifications.php");
  shot("login_certificate_row");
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
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.game/captcha.php?u=1&layer=otp&type=login"});
}

}  // namespace
