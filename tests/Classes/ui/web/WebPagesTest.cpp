// The fixed pages: configured addresses, their built-in fallbacks, and the
// login help page by server and port.

#include <gtest/gtest.h>

#include "Classes/ui/web/WebPages.h"
#include "Classes/ui/web/WebSettings.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

web::WebSettings settings() {
  web::WebSettings s;
  s.videoTutorialUrl = "https://video.test/tutorial";
  s.fraudPreventionUrl = "https://video.test/fraud";
  s.deckShuffleUrl = "https://video.test/shuffle?t=2";
  s.productSite = "https://www.site.test";
  s.developmentHost = "https://dev.site.test";
  s.helpDeskUrl = "https://help.site.test";
  s.developmentLoginServer1 = "login1.dev";
  s.developmentLoginServer2 = "login2.dev";
  return s;
}

}  // namespace

TEST(WebPagesTest, ConfiguredAddressElseBuiltIn) {
  struct Row {
    web::FixedPage page;
    // A pointer to member lets one loop fill just the configuration field that belongs to the
    // row's page.
    std::string Zuver_Ediriz::GameStuffStruct::*field;
    std::string builtIn;
  };
  using G = Zuver_Ediriz::GameStuffStruct;
  const Row rows[] = {
      {web::FixedPage::kVideoTutorial, &G::video_tutorial_url_deeplink, "https://video.test/tutorial"},
      {web::FixedPage::kFraudPrevention, &G::fraud_protection_url, "https://video.test/fraud"},
      {web::FixedPage::kDeckShuffle, &G::deck_shuffle_url, "https://video.test/shuffle?t=2"},
      {web::FixedPage::kLearnRummyTutorial, &G::learn_rummy_tutorial_url_deeplink,
       "https://www.site.test/RummyTutorialIphone.html"},
      {web::FixedPage::kLearn21RummyTutorial, &G::learn_twenty_one_rummy_tutorial_url,
       "https://www.site.test/RummyTutorialIphone.html"},
      {web::FixedPage::kZiveziRule21Rummy, &G::twenty_one_rummy_zivezi_rule_url,
       "https://dev.site.test/quandreloprod/21cardNewRule.php"},
      {web::FixedPage::kInfo21RummyTutorial, &G::twenty_one_rummy_info_url,
       "https://www.site.test/RummyTutorialIphone.html"},
      {web::FixedPage::kRummyApp, &G::rummy_app_url, "https://www.site.test"},
      {web::FixedPage::kQueryAndSupport, &G::query_support_url_new_deeplink, "https://help.site.test"},
      {web::FixedPage::kPrivacyAndLegal, &G::privacy_legal_url_deeplink, "https://www.site.test/privacylegal/"},
  };
  for (const Row& row : rows) {
    // A fresh configuration for each row, so a field set for an earlier page cannot supply this
    // row's address. Three states are tried in order: no configuration, one with the field still
    // empty, and one with it set.
    G config;
    EXPECT_EQ(web::fixedPageAddress(row.page, nullptr, settings()), row.builtIn);
    EXPECT_EQ(web::fixedPageAddress(row.page, &config, settings()), row.builtIn) << "an empty text falls back";
    config.*row.field = "https://configured.test/page";
    EXPECT_EQ(web::fixedPageAddress(row.page, &config, settings()), "https://configured.test/page");
  }
  // Left as constructed, the configuration refuses mail just as a null one does; only the flag set
  // below allows it.
  G config;
  EXPECT_EQ(web::messageHeadingForHelpAndSupport(nullptr), "");
  EXPECT_FALSE(web::isSendingEmailAllowed(nullptr));
  EXPECT_FALSE(web::isSendingEmailAllowed(&config));
  config.send_email_for_support_new = true;
  EXPECT_TRUE(web::isSendingEmailAllowed(&config));
}

TEST(WebPagesTest, LoginHelpPageByServerAndPort) {
  struct Row {
    const char* server;
    const char* port;
    const char* page;
  };
  // The server and port decide together. On login2.dev, 4222 and 3222 each lead to their own
  // folder of the development host, while 5222 falls back to the product site. Port 4222 with
  // prod.login falls back too, so a known port is not enough without a development server.
  const Row rows[] = {
      {"login1.dev", "9", "https://dev.site.test/quandreloprod/loginHelpPage.php"},
      {"login2.dev", "4222", "https://dev.site.test/quandreloprod_preprod/loginHelpPage.php"},
      {"login2.dev", "3222", "https://dev.site.test/quandrelo_uat1/loginHelpPage.php"},
      {"login2.dev", "5222", "https://www.site.test/loginHelpPage.php"},
      {"", "", "https://www.site.test/loginHelpPage.php"},
      {"prod.login", "4222", "https://www.site.test/loginHelpPage.php"},
  };
  // The failure text names the server only, so the three login2.dev rows are told apart by the
  // address they expected.
  for (const Row& row : rows) EXPECT_EQ(web::loginHelpPage(row.server, row.port, settings()), row.page) << row.server;
}
