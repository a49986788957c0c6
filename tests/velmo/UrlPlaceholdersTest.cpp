/*
 * Checks which addresses count as own hosts and how placeholders in them are filled with encoded
 * device values. The fixture replaces the two global inputs of UrlPlaceholders, the host list and
 * the value source, and the source counts how often a name is asked for. The defaults are set
 * again after each test, because the source points into the fixture. The last test covers the
 * plain text helpers and needs no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "velmo/UrlPlaceholders.h"

namespace {

using velmo::UrlPlaceholders;

// Own hosts and device values fixed by the test; restored afterwards.
class UrlPlaceholdersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UrlPlaceholders::OwnHosts hosts;
    hosts.makerDomains = {"maker.com", "maker2.net", "makercdn.net"};
    hosts.productWebDomain = "game.in";
    UrlPlaceholders::setOwnHosts(hosts);
    UrlPlaceholders::setValueSource([this](const std::string& name) {
      ++asked_[name];
      auto it = values_.find(name);
      // A name without a value gives empty text, which is how $longitude$ ends up as "lon=" in the
      // filled address.
      return it == values_.end() ? std::string() : it->second;
    });
  }
  void TearDown() override {
    UrlPlaceholders::setOwnHosts(UrlPlaceholders::defaultOwnHosts());
    // The source captured this fixture, so it must be removed before the fixture is destroyed.
    UrlPlaceholders::setValueSource(nullptr);
  }

  // Some values hold characters that must be encoded, such as the blank and "&" in the app name
  // and the "$", "/" and "+" in the token.
  std::map<std::string, std::string> values_ = {
      {"$appName$", "My App&Co"}, {"$DEVID$", "dev-1"}, {"$FBID$", "u42"}, {"$FBTOKEN$", "s3cr$t/+"},
      {"$source$", "PlayStore"},  {"$latitude$", "12.5"}};
  std::map<std::string, int> asked_;
};

TEST_F(UrlPlaceholdersTest, OwnHostCheck) {
  struct Case {
    std::string url;
    bool own;
  };
  // A maker domain counts by itself and with sub-domains in front, and the match must fall on a
  // dot: "notmaker.com" ends in "maker.com" but is foreign. Scheme and host ignore letter case, a
  // port does not matter, and an address without http or https is refused.
  const Case cases[] = {
      {"https://maker.com/a", true},
      {"http://maker.com", true},
      {"HTTPS://WWW.MAKER.COM/page?$DEVID$", true},
      {"https://cdn.makercdn.net:8443/x.png", true},
      {"https://a.b.maker2.net/", true},
      {"https://game.in/x", false},        // the product web domain needs a sub-domain
      {"https://www.game.in/x", true},
      {"https://maker.com.evil.org/x", false},  // a maker domain in the middle
      {"https://notmaker.com/x", false},
      {"https://evil.org/maker.com", false},
      {"ftp://maker.com/x", false},
      {"maker.com/x", false},
      {"", false},
      // The host ends at a query, fragment or backslash and loses any user part.
      {"https://evil.org?.maker.com/x", false},
      {"https://evil.org#.maker.com", false},
      {"https://evil.org\\.maker.com/x", false},
      {"https://www.maker.com@evil.org/x", false},
      {"https://someone@www.maker.com/x", true},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlPlaceholders::isVelmoUrl(c.url), c.own) << c.url;
}

TEST_F(UrlPlaceholdersTest, FillsPlaceholdersOnlyForOwnHosts) {
  struct Case {
    std::string url;
    std::string filled;
  };
  // Names must match in letter case: $devid$ and $unknown$ stay as they are, while the known
  // $longitude$ is replaced by its empty value. "My App&Co" goes in as My+App%26Co, so its "&"
  // cannot start a new query field.
  const Case cases[] = {
      {"https://evil.org/?d=$DEVID$", "https://evil.org/?d=$DEVID$"},
      {"https://WWW.MAKER.COM/?d=$DEVID$&again=$DEVID$", "https://WWW.MAKER.COM/?d=dev-1&again=dev-1"},
      {"https://maker.com/?n=$appName$&s=$source$", "https://maker.com/?n=My+App%26Co&s=PlayStore"},
      // An encoded value holds no "$", so it never forms a later placeholder.
      {"https://maker.com/?t=$FBTOKEN$&u=$FBID$", "https://maker.com/?t=s3cr%24t%2F%2B&u=u42"},
      {"https://maker.com/?x=$devid$&y=$unknown$&lat=$latitude$&lon=$longitude$",
       "https://maker.com/?x=$devid$&y=$unknown$&lat=12.5&lon="},
  };
  for (const Case& c : cases) {
    std::string url = c.url;
    UrlPlaceholders::formatUrl(url);
    EXPECT_EQ(url, c.filled);
  }
}

TEST_F(UrlPlaceholdersTest, AsksForEveryValueOnlyWhenTheHostIsOwn) {
  std::string foreign = "https://evil.org/$DEVID$";
  UrlPlaceholders::formatUrl(foreign);
  EXPECT_TRUE(asked_.empty());
  // This address holds no placeholder, yet all 15 values are asked for once each; an own host is
  // enough to trigger the value source.
  std::string own = "https://maker.com/plain";
  UrlPlaceholders::formatUrl(own);
  // The size is checked before the loop because asked_[name] inserts a missing name with count 0.
  // Such a name would then fail the comparison with 1.
  EXPECT_EQ(asked_.size(), 15u);
  for (const char* name : UrlPlaceholders::placeholderNames()) EXPECT_EQ(asked_[name], 1) << name;
}

TEST(UrlTextTest, EqualsContainsAndReplace) {
  EXPECT_TRUE(UrlPlaceholders::equalsIgnoreCase("HOST", "host"));
  EXPECT_FALSE(UrlPlaceholders::equalsIgnoreCase("host", "hosts"));
  EXPECT_FALSE(UrlPlaceholders::equalsIgnoreCase("\xC3\x89", "\xC3\xA9"));  // bytes above 127 unchanged
  EXPECT_TRUE(UrlPlaceholders::contains("abc", ""));
  EXPECT_TRUE(UrlPlaceholders::contains("abc", "bc"));
  EXPECT_FALSE(UrlPlaceholders::contains("ab", "abc"));

  struct Case {
    std::string subject, search, replace, result;
  };
  // The search goes on behind the inserted text. With "a" replaced by "aa", searching the insert
  // again would find a new "a" each time and never end. An empty search text changes nothing.
  const Case cases[] = {
      {"a$X$b$X$", "$X$", "1", "a1b1"},
      {"aaa", "a", "aa", "aaaaaa"},  // inserted text is not searched again
      {"abc", "x", "y", "abc"},
      {"abc", "", "y", "abc"},
  };
  for (const Case& c : cases) {
    std::string subject = c.subject;
    UrlPlaceholders::replaceStringInPlace(subject, c.search, c.replace);
    EXPECT_EQ(subject, c.result);
  }
  // Form-style encoding: a blank becomes "+", the marks -_.!~*'() stay, and other bytes become "%"
  // with two upper-case hex digits, byte by byte for a UTF-8 letter.
  EXPECT_EQ(UrlPlaceholders::urlEncode("A z-_.!~*'()&=/\xC3\xA9"), "A+z-_.!~*'()%26%3D%2F%C3%A9");
}

}  // namespace
