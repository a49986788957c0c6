// The analytics area's decisions as tables: the user-journey form body (every
// value encoded, so outside text cannot add fields), its token, table-
// decorated names, the JSON of configured events, when the app-open event is
// due and when the install may be reported.
#include "Classes/app/AnalyticsRules.h"
#include "Classes/app/BuiltInSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "velmo/MD5.h"

namespace {

// The body's fields, decoded as a form parser does ("+" a blank, "%XX" a byte).
std::map<std::string, std::string> formOf(const std::string& body) {
  // Decoding the body independently of the code under test lets the tests compare what a receiver
  // would read, instead of repeating the encoder's own rules.
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  // The comparison includes the end, so an empty body or a trailing "&" yields a field with an
  // empty key and shows up in the field count. For "a=1" the end is 3, start becomes 4 and the
  // loop stops.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    std::string value;
    // A pair without "=" gets an empty value, and its whole text becomes the key, because
    // substr(0, npos) takes everything.
    const std::string raw = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '+') {
        value += ' ';
      } else if (raw[i] == '%' && i + 2 < raw.size()) {
        // For "%3A" the two digits give 58, a colon, and the index then skips them. A "%" with
        // fewer than two characters after it fails the bound above and is kept as a plain
        // character.
        value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        value += raw[i];
      }
    }
    // A map would hide a repeated key, so the repeat is written into the value: "a=1&a=2" decodes
    // to "1|DUPLICATE2". The number of fields stays the same, but a comparison of the value fails.
    if (fields.count(pair.substr(0, eq))) fields[pair.substr(0, eq)] += "|DUPLICATE";
    fields[pair.substr(0, eq)] += value;
    start = end + 1;
  }
  return fields;
}

// The expected body in the first test spells these values out, and its token is computed from the
// same prefix and device id, so they have to change together.
appcore::JourneyEvent sample() {
  appcore::JourneyEvent e;
  e.androidId = "a1b2c3d4e5f60718";
  e.eventName = "Lobby_Settings";
  e.userId = "v-5";
  e.eventTime = "2024-05-01 13:45:07";
  e.appVersion = "1.4.2";
  e.platform = "android";
  e.systemVersion = "12";
  e.sessionId = "sess-1";
  e.tokenPrefix = "Qv7kLm2xRt9w";
  e.packageName = "com.velmo.quandrelo";
  return e;
}

TEST(JourneyEventBodyTest, TheBodyCarriesEveryFieldInOrderWithItsValueEncoded) {
  // The comparison with the complete text also fixes the order of the fields, which the decoded
  // map cannot show. The build field joins app version, platform and system version with "##",
  // each "#" sent as %23. The token is the MD5 of prefix, device id and "events".
  const std::string body = appcore::journeyEventBody(sample());
  EXPECT_EQ(body,
            "device_id=a1b2c3d4e5f60718&event_name=Lobby_Settings&user_id=v-5&event_time=2024-05-01+13%3A45%3A07"
            "&build=1.4.2%23%23android%23%2312&event_value=&sess_id=sess-1&token=" +
                velmo::md5("Qv7kLm2xRt9wa1b2c3d4e5f60718events") + "&p_n=com.velmo.quandrelo");
  const auto form = formOf(body);
  EXPECT_EQ(form.at("event_time"), "2024-05-01 13:45:07");
  EXPECT_EQ(form.at("build"), "1.4.2##android##12");
}

TEST(JourneyEventBodyTest, OutsideTextInAnyValueArrivesAsItWasAndAddsNoField) {
  const struct {
    std::string appcore::JourneyEvent::*field;
    const char* formKey;
    const char* value;
  } cases[] = {
      {&appcore::JourneyEvent::eventName, "event_name", "Apply_Valid_ Referral_Code"},
      {&appcore::JourneyEvent::eventName, "event_name", "Lobby_Promotion_Selection_x&user_id=evil"},
      {&appcore::JourneyEvent::eventName, "event_name", "QDL_Ruzar_a=b%20c_Page_Back"},
      {&appcore::JourneyEvent::userId, "user_id", "v 5&sess_id=x"},
      {&appcore::JourneyEvent::sessionId, "sess_id", "a&b c"},
      {&appcore::JourneyEvent::packageName, "p_n", "com.x+y"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh sample and replaces one value through a member pointer, so a
    // failure points to that field.
    appcore::JourneyEvent e = sample();
    e.*c.field = c.value;
    const auto form = formOf(appcore::journeyEventBody(e));
    // The body has nine fields. A session id "a&b c" sent without encoding would add a tenth,
    // named "b c".
    EXPECT_EQ(form.size(), 9u) << c.value;
    // The count alone would miss "&user_id=evil", as user_id is already among the nine. Unencoded,
    // it would cut the event name short, which this comparison notices. The name containing "%20"
    // checks that a percent sign is itself encoded, or it would come back as a blank.
    EXPECT_EQ(form.at(c.formKey), c.value);
  }
}

TEST(JourneyEventBodyTest, TheTokenDependsOnTheDeviceAlone) {
  appcore::JourneyEvent first = sample();
  appcore::JourneyEvent second = sample();
  // Name and time differ while device and prefix stay equal, so the tokens must match. Changing
  // the device id afterwards must change the token.
  second.eventName = "App_Background";
  second.eventTime = "2030-01-01 00:00:00";
  EXPECT_EQ(formOf(appcore::journeyEventBody(first)).at("token"), formOf(appcore::journeyEventBody(second)).at("token"));
  second.androidId = "ffffffffffffffff";
  EXPECT_NE(formOf(appcore::journeyEventBody(first)).at("token"), formOf(appcore::journeyEventBody(second)).at("token"));
  // The prefix goes into the hash too: "P" and "d" give the MD5 of "Pdevents".
  EXPECT_EQ(appcore::journeyEventToken("P", "d"), velmo::md5("Pdevents"));
}

TEST(JourneyEventTimeTest, LocalTimeAsDateBlankTime) {
  const std::string text = appcore::journeyEventTime(1714571107);
  // The text depends on the time zone of the machine, so its shape is checked and not its digits.
  // The length is asserted first because the lines below index into the text.
  ASSERT_EQ(text.size(), 19u);
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[10], ' ');
  EXPECT_EQ(text[13], ':');
  EXPECT_EQ(appcore::journeyEventTime(1714571107), text);  // the same second, the same text
}

// Stakes are given in hundredths and written with two decimals: 50 becomes 0.50, 1250 becomes
// 12.50 and "10000" becomes 100.00. Point tables take the number, pool tables the text. A zero,
// empty or unreadable stake still leaves the kind in the name and drops the amount. The first and
// last rows keep the plain name although a stake is present.
TEST(DecorateEventNameTest, TheTablesKindAndStakeGoIntoTheName) {
  const struct {
    appcore::TableFacts table;
    const char* decorated;
  } cases[] = {
      {{false, true, false, "10000", 0}, "Table_Drop_"},
      {{true, false, true, "", 50}, "Point_Table_Drop_0.50"},
      {{true, false, true, "", 0}, "Point_Table_Drop_"},
      {{true, false, true, "", 1250}, "Point_Table_Drop_12.50"},
      {{true, true, false, "10000", 0}, "Pool_Table_Drop_100.00"},
      {{true, true, false, "abc", 0}, "Pool_Table_Drop_"},
      {{true, true, false, "", 0}, "Pool_Table_Drop_"},
      {{true, false, false, "10000", 50}, "Table_Drop_"},  // private, tournament, 21 cards
  };
  for (const auto& c : cases) EXPECT_EQ(appcore::decorateEventName("Table_Drop_", c.table), c.decorated);
}

// The order is that of the map, by character code: "amount" precedes "txn" although it is listed
// second, and "B" precedes "a". Quotes, backslashes and line breaks in a value are escaped, so
// they cannot end the string early.
TEST(JsonForEventTest, ParametersInKeyOrderAsStrings) {
  const struct {
    std::map<std::string, std::string> parameters;
    const char* json;
  } cases[] = {{{}, "{}"},
               {{{"value", "Yes"}}, "{\"value\":\"Yes\"}"},
               {{{"txn", "t-1"}, {"amount", "100"}}, "{\"amount\":\"100\",\"txn\":\"t-1\"}"},
               {{{"q", "a\"b\\c\n"}}, "{\"q\":\"a\\\"b\\\\c\\n\"}"},
               {{{"B", "1"}, {"a", "2"}}, "{\"B\":\"1\",\"a\":\"2\"}"}};
  for (const auto& c : cases) EXPECT_EQ(appcore::jsonForEvent(c.parameters), c.json);
}

// The clock is passed in as 1000.0, so an expiry of 999.9 is past and 1000.5 is not. An empty or
// unreadable expiry counts as expired. With a user id the event is not due, whatever the expiry.
TEST(AppOpenTest, DueOnlyWithoutAUserAndWithAnExpiredLogin) {
  const struct {
    const char* userId;
    const char* expiry;
    bool due;
  } cases[] = {{"", "", true},           {"", "0", true},         {"", "999.9", true},   {"", "1000.5", false},
               {"", "2000000000", false}, {"v-5", "0", false},     {"v-5", "2000000000", false},
               {"", "junk", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(appcore::isAppOpenDue(c.userId, c.expiry, 1000.0), c.due) << c.userId << " " << c.expiry;
  }
}

TEST(InstallTrackDecisionTest, TheStoreBuildWaitsForTheDisclosure) {
  // Of the four combinations, just the store build without the disclosure is held back.
  EXPECT_TRUE(appcore::needsInstallTrack(false, false));
  EXPECT_TRUE(appcore::needsInstallTrack(false, true));
  EXPECT_FALSE(appcore::needsInstallTrack(true, false));
  EXPECT_TRUE(appcore::needsInstallTrack(true, true));
  EXPECT_TRUE(appcore::isStoreBuildPackage("com.fennolix.quandrelopro"));
  // The package name has to match in full, so a ".debug" suffix does not make a store build.
  EXPECT_FALSE(appcore::isStoreBuildPackage("com.fennolix.quandrelopro.debug"));
  EXPECT_FALSE(appcore::isStoreBuildPackage("com.velmo.quandrelo"));
}

TEST(AnalyticsSettingsTest, TheShippedSettingsFitTheServicesAndSendNothingAnywhere) {
  // This reads the settings file from the resources directory named by the build, so an edit to
  // that file can fail this test without any change in code.
  const appcore::BuiltInSettings settings =
      appcore::loadBuiltInSettings(std::string(RUMMY_RESOURCES_DIR) + "/" + appcore::kBuiltInSettingsFile);
  EXPECT_EQ(settings.attributionApiKey.size(), 14u);
  // regex_match has to cover the whole text, so a longer value or capital letters fail.
  EXPECT_TRUE(std::regex_match(settings.attributionSecret, std::regex("[0-9a-f]{32}")));
  EXPECT_EQ(settings.eventTokenPrefix.size(), 12u);
  EXPECT_EQ(settings.guestTokenPrefix.size(), 5u);
  EXPECT_FALSE(settings.analyticsKeysCipher.empty());
  EXPECT_EQ(settings.trackingHost, "");
  EXPECT_EQ(settings.analyticsHost, "");
  // Both sections have a key called "host", so the parser must keep them apart by section. The
  // first address also contains colons, which must survive as part of the value.
  const appcore::BuiltInSettings parsed = appcore::parseBuiltInSettings(
      "[tracking]\nhost = https://127.0.0.1:4443\nguest_token_prefix = abcde\n[analytics]\nhost = https://a\n");
  EXPECT_EQ(parsed.trackingHost, "https://127.0.0.1:4443");
  EXPECT_EQ(parsed.guestTokenPrefix, "abcde");
  EXPECT_EQ(parsed.analyticsHost, "https://a");
}

}  // namespace
