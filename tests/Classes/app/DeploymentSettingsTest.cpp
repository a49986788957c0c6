// The deployment's servers and keys in the shipped settings file, and how
// their values are read.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Classes/app/BuiltInSettings.h"

namespace {

// Checks the settings in two ways: the shipped file is loaded and judged mostly by the shape of
// its values, so servers and keys can change without touching the test, while the parser is fed
// short texts with exact expected results. allOf serves the shape checks and refuses an empty
// text, so a missing value cannot pass. Its cast to unsigned char is needed because the character
// functions are undefined for negative values other than EOF.
bool allOf(const std::string& text, int (*test)(int)) {
  for (char c : text) {
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  return !text.empty();
}

// Upper-case digits are refused. The int signature lets it be passed to allOf just like
// std::islower.
int isLowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }

TEST(DeploymentSettingsTest, TheShippedFileNamesTheServersAndTheAttributionKeys) {
  const appcore::BuiltInSettings settings =
      appcore::loadBuiltInSettings(std::string(RUMMY_RESOURCES_DIR) + "/" + appcore::kBuiltInSettingsFile);
  EXPECT_FALSE(settings.xmppHost.empty());
  EXPECT_EQ(settings.xmppPort, 5222);
  EXPECT_FALSE(settings.xmppDomain.empty());
  EXPECT_FALSE(settings.gameServiceDomain.empty());
  // rfind with position 0 can match only at the start, so a web address further inside the value
  // gives npos.
  EXPECT_EQ(settings.staticContentUrl.rfind("https://", 0), 0u);
  EXPECT_EQ(settings.webUrl.rfind("https://", 0), 0u);
  EXPECT_FALSE(settings.scriptServers.empty());
  // The attribution key: five lower-case letters, "_", eight hexadecimal digits; the secret 32 of them.
  ASSERT_EQ(settings.attributionApiKey.size(), 14u);
  // The length was asserted first because substr(6) throws on a text shorter than six characters.
  EXPECT_TRUE(allOf(settings.attributionApiKey.substr(0, 5), std::islower));
  EXPECT_EQ(settings.attributionApiKey[5], '_');
  EXPECT_TRUE(allOf(settings.attributionApiKey.substr(6), isLowerHex));
  EXPECT_EQ(settings.attributionSecret.size(), 32u);
  EXPECT_TRUE(allOf(settings.attributionSecret, isLowerHex));
  // The web pages' salts: ten characters for pages, fourteen for promotion links.
  EXPECT_EQ(settings.webPageSalt.size(), 10u);
  EXPECT_EQ(settings.webPromoSalt.size(), 14u);
}

TEST(DeploymentSettingsTest, ThePageSaltIsReadFromTheWebSectionOnly) {
  EXPECT_EQ(appcore::parseBuiltInSettings("[web]\npage_salt = Ab3De6Gh9J\n").webPageSalt, "Ab3De6Gh9J");
  // The same key under another section is ignored and leaves the salt empty.
  EXPECT_EQ(appcore::parseBuiltInSettings("[login]\npage_salt = wrong\n").webPageSalt, "");
}

TEST(DeploymentSettingsTest, APortThatIsNoPortGivesTheXmppDefault) {
  // Accepted are 1 to 65535. "52x2" is not read as 52, and "15222" proves that a value is really
  // parsed, since "5222" equals the default.
  const std::pair<const char*, int> rows[] = {
      {"5222", 5222}, {"15222", 15222}, {"1", 1},        {"65535", 65535}, {"0", 5222},
      {"65536", 5222}, {"52x2", 5222},   {"-1", 5222},   {"", 5222},       {"123456", 5222},
  };
  for (const auto& [text, port] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(appcore::parseBuiltInSettings(std::string("[xmpp]\nport = ") + text + "\n").xmppPort, port);
  }
}

TEST(DeploymentSettingsTest, TheScriptServersAreACommaSeparatedList) {
  // Blanks around names go, a port stays with its name, and the empty entries after the last comma
  // are dropped, leaving two servers.
  const appcore::BuiltInSettings settings =
      appcore::parseBuiltInSettings("[content]\nscript_servers =  a.test , b.test:8443,, \n");
  EXPECT_EQ(settings.scriptServers, (std::vector<std::string>{"a.test", "b.test:8443"}));
  EXPECT_TRUE(appcore::parseBuiltInSettings("[content]\nscript_servers =\n").scriptServers.empty());
}

}  // namespace
