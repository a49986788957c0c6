// The local information file: its rules as tables of cases, then the file
// fetched from the HTTPS test server and parsed into the records, stored
// settings and "signUpInfo.json" the application keeps, and the readings
// that must apply less or nothing.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Classes/app/LocalInfoDocument.h"
#include "host/HostClasses.h"
#include "host/Value.h"
#include "tests/Classes/app/ContentTestSupport.h"
#include "xmpp/records/GooglePlayConfirmationMsgStruct.h"
#include "xmpp/records/SignUpInfoStruct.h"
#include "xmpp/records/UtcClock.h"
#include "engine/core/UserDefault.h"

namespace content_test {
namespace {

using Events = std::vector<std::string>;

// 14 November 2023, 22:13:20 UTC.
constexpr double kNow = 1700000000.0;

// The local date `days` after the day kNow falls on, as "day/month/year".
std::string localDate(int days) {
  std::time_t now = static_cast<std::time_t>(kNow);
  std::tm date{};
  localtime_r(&now, &date);
  // The day may leave the month's range here: for -400 it becomes 14 - 400 = -386. mktime accepts
  // that and folds it into the right month and year, so the offset needs no calendar arithmetic of
  // its own.
  date.tm_mday += days;
  date.tm_hour = 12;  // away from any daylight-saving jump
  // A negative flag makes mktime work out for itself whether daylight saving applies on the moved
  // date; the flag left by localtime_r belongs to the day of kNow.
  date.tm_isdst = -1;
  std::time_t moved = std::mktime(&date);
  localtime_r(&moved, &date);
  // tm_mon counts from 0 and tm_year from 1900, so November 2023 is held as 10 and 123 and comes
  // out as "14/11/2023". Days and months get no leading zero.
  return std::to_string(date.tm_mday) + "/" + std::to_string(date.tm_mon + 1) + "/" +
         std::to_string(date.tm_year + 1900);
}

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

TEST(LocalInfoDocumentTest, DaysSinceADate) {
  struct Case {
    std::string date;
    std::optional<double> days;
  };
  // Past dates give positive days and future ones negative. Today must give 0 although kNow is
  // well past midnight in most zones, so the time of day does not count. Each refused text breaks
  // the form in its own way: another order and separator, month 13, day 0, year 1899, two parts,
  // letters, four parts, nothing at all.
  const Case cases[] = {
      {localDate(0), 0.0},
      {localDate(-1), 1.0},
      {localDate(1), -1.0},
      {localDate(-400), 400.0},
      {"2023-11-14", std::nullopt},
      {"14/13/2023", std::nullopt},
      {"0/11/2023", std::nullopt},
      {"14/11/1899", std::nullopt},
      {"14/11", std::nullopt},
      {"a/b/c", std::nullopt},
      {"14/11/2023/1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    std::optional<double> days = LocalInfoDocument::daysSince(c.date, kNow);
    // This has to be an ASSERT: the block below dereferences both optionals after testing only one
    // of them.
    ASSERT_EQ(days.has_value(), c.days.has_value());
    if (days) {
      // The tolerance is 0.05 of a day, or 72 minutes. One hour is about 0.042 of a day, so a
      // clock change passes while a date wrong by a whole day fails.
      EXPECT_NEAR(*days, *c.days, 0.05);  // a daylight-saving day is an hour short or long
    }
  }
}

TEST(LocalInfoDocumentTest, WelcomeTextForThePlatformAndAppVersion) {
  struct Case {
    const char* name;
    LocalInfoDocument::Welcome welcome;
    bool matches;  // for "android" 2.5
  };
  // The version must lie above the minimum and at or below the maximum, both compared as text.
  // Against the maximum "2.10", version "2.5" is decided at the third character: '5' sorts after
  // '1', so 2.5 counts as newer than 2.10 and the text is not shown. "2" is a prefix of "2.5" and
  // therefore sorts below it.
  const Case cases[] = {
      {"the minimum itself is too old", {"android", "2.5", "3.0", "t"}, false},
      {"the maximum itself matches", {"android", "2.4", "2.5", "t"}, true},
      {"a shorter prefix is smaller", {"android", "2", "2.5", "t"}, true},
      {"byte order, not number order", {"android", "2.4", "2.10", "t"}, false},
      {"another platform", {"ios", "0", "9", "t"}, false},
      {"the platform compared exactly", {"Android", "0", "9", "t"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalInfoDocument::welcomeMatches(c.welcome, "android", "2.5"), c.matches) << c.name;
  }
}

TEST(LocalInfoDocumentTest, ConsentSwitchesTakeDecimalDigitsOnly) {
  struct Case {
    const char* text;
    std::optional<bool> accepted;
  };
  // A text made only of digits is read as a number: zero in any length means accepted, any other
  // value not accepted. A sign, a space, a letter or a point gives no answer at all, which differs
  // from false. The twenty nines exceed 64 bits and must still read as a number other than zero,
  // not as unreadable.
  const Case cases[] = {
      {"0", true},           {"000", true},         {"1", false},          {"12", false},
      {"", std::nullopt},    {"1a", std::nullopt},  {" 1", std::nullopt},  {"-1", std::nullopt},
      {"0.0", std::nullopt}, {"99999999999999999999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalInfoDocument::consentAccepted(c.text), c.accepted) << c.text;
}

TEST(LocalInfoDocumentTest, SectionsAreKeptOnlyInTheirShape) {
  struct Case {
    const char* name;
    const char* text;
    bool parsed;
    int orientation;  // entries kept, -1 when the section is absent
    int signUp;
    bool header;
  };
  // An absent section and an empty one are told apart by -1 and 0. An empty "SignUpInfo" array
  // stays present with no entries, whereas an empty "Orientation" array counts as absent. The
  // header is taken from the first element alone, so a usable object in second place does not
  // rescue it.
  const Case cases[] = {
      {"not JSON", "{\"Orientation\": [", false, -1, -1, false},
      {"not an object", "[1, 2]", false, -1, -1, false},
      {"empty arrays", "{\"Orientation\": [], \"SignUpInfo\": [], \"WebviewHeader\": []}", true, -1, 0, false},
      {"not arrays", "{\"Orientation\": {\"date\": \"1/1/2020\"}, \"SignUpInfo\": \"x\"}", true, -1, -1, false},
      {"elements that are not objects are skipped",
       "{\"Orientation\": [1, {\"date\": \"1/1/2020\", \"ori\": \"landscape\"}], \"SignUpInfo\": [null]}", true, 1, 0,
       false},
      {"a header whose first element is not an object", "{\"WebviewHeader\": [\"red\", {\"txtColor\": \"x\"}]}",
       true, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalInfoDocument d = LocalInfoDocument::parse(c.text);
    EXPECT_EQ(d.parsed, c.parsed);
    // The optional is folded into one number so that absence and size are checked in a single
    // comparison.
    EXPECT_EQ(d.orientation ? static_cast<int>(d.orientation->size()) : -1, c.orientation);
    EXPECT_EQ(d.signUpInfo ? static_cast<int>(d.signUpInfo->size()) : -1, c.signUp);
    EXPECT_EQ(d.webviewHeader.has_value(), c.header);
  }
  // Nested far deeper than any document (the parser descends one call per
  // level): refused, not parsed on the caller's stack.
  for (const std::string& deep : {std::string(1000000, '[') + std::string(1000000, ']'),
                                  "{\"Orientation\": " + std::string(1000000, '[')}) {
    LocalInfoDocument d = LocalInfoDocument::parse(deep);
    EXPECT_FALSE(d.parsed);
    EXPECT_FALSE(d.orientation.has_value());
  }
  // Members: strings as they are, integers as decimal text, anything else empty.
  LocalInfoDocument d = LocalInfoDocument::parse(
      "{\"WebviewHeader\": [{\"headerColor\": {\"r\": 12, \"g\": \"34\", \"b\": true, \"a\": 1.5}}],"
      " \"GooglePlayConfirmation\": [{\"PermissionDisclosure\": 0, \"title\": [\"x\"]}]}");
  ASSERT_TRUE(d.webviewHeader);
  EXPECT_EQ(d.webviewHeader->r, "12");
  EXPECT_EQ(d.webviewHeader->g, "34");
  EXPECT_EQ(d.webviewHeader->b, "");
  EXPECT_EQ(d.webviewHeader->a, "");
  // "txtColor" is missing from the document, and a missing member reads as empty just like one of
  // the wrong type.
  EXPECT_EQ(d.webviewHeader->txtColor, "");
  ASSERT_TRUE(d.googlePlayConfirmation);
  // The integer 0 arrives as the text "0", the form consentAccepted takes as accepted, so the
  // document may write a switch with or without quotes.
  EXPECT_EQ((*d.googlePlayConfirmation)[0].permissionDisclosure, "0");
  EXPECT_EQ((*d.googlePlayConfirmation)[0].title, "");
}

// Runs whole readings against the application object of the base fixture. The tests look at three
// kinds of result: the stored settings, the written "signUpInfo.json", and app->events, where the
// application's visible actions are collected as texts in the order they happen.
class LocalInfoContentTest : public ContentFixture {
 protected:
  // One network thread, so the client answers in sending order (see fetch).
  void SetUp() override {
    ContentFixture::SetUp();
    engine::network::HttpClient::getInstance()->setParallelTransfersForTesting(1);
  }
  // Fetches the file from the static content server (at the prefix) and
  // waits until its reply has reached the application: a request sent after
  // it through the same client, on its one network thread, has been answered.
  void fetch(const std::string& prefix, bool orientationOnly) {
    // The prefix has to be set before the request is made, since it selects which copy of the file
    // the server hands out.
    setContentPrefix(prefix);
    app->getSignUpInfoFromPhp(orientationOnly);
    bool answered = false;
    auto after = engine::network::HttpRequest::create();
    after->setUrl(https("/lua_files/missing.lua"));
    after->setRequestType(engine::network::HttpRequest::Type::GET);
    // Neither the status nor the body of this second reply is looked at; its arrival alone shows
    // that the earlier one has been handled. The flag is captured by reference, so pump has to run
    // while this call is still active.
    after->setResponseCallback([&answered](engine::network::HttpClient*, engine::network::HttpResponse*) {
      answered = true;
    });
    engine::network::HttpClient::getInstance()->send(after);
    // A failed ASSERT in a helper leaves only the helper; the test that called fetch goes on to
    // its own checks.
    ASSERT_TRUE(pump([&] { return answered; }));
  }
};

TEST_F(LocalInfoContentTest, TheFileIsParsedIntoItsStoredValues) {
  app->setDummySignUpInfo();
  // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
  // with". The built-in lines are thus seen in the file before the fetched ones replace them.
  EXPECT_EQ(readWritable("signUpInfo.json").rfind(
                "{\"m_welcomeMsg\":\"Welcome to Quandrelo!-You are one step away to get-Rs75 cash.\","
                "\"m_arrayOfInfo\":[{\"m_info\":\"FASTEST MOBILE RUMMY GAME\",\"m_image\":\"qd_login_icon1.png\"}",
                0),
            0u);
  // The starting value differs from the file's "landscape", so the entry already due has something
  // to change.
  settings()->setStringForKey("userOrientation", "portrait");
  fetch("", false);

  const std::vector<Zuver_Ediriz::SignUpInfoStruct>* lines = app->getSignUpInfo();
  ASSERT_NE(lines, nullptr);
  // Seven lines are kept in memory, but the file checked further down lists only six.
  ASSERT_EQ(lines->size(), 7u);
  EXPECT_EQ((*lines)[0].Text, "BONUS ON THE FIRST DEPOSIT");
  EXPECT_EQ((*lines)[0].Image, "signup_1.png");
  const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* confirmation = app->getGooglePlayConfirmationMsgStruct();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->title, "Before you play");
  EXPECT_EQ(confirmation->textNew, "Confirm that you are 18 or older");
  EXPECT_EQ(confirmation->ButtonLabel, "I agree");
  EXPECT_TRUE(settings()->hasKey("ProminentDisclouserAccepted"));
  // The default passed is the opposite of the expected value, here and on the next line, so a key
  // that was never written would fail the check.
  EXPECT_FALSE(settings()->getBoolForKey("ProminentDisclouserAccepted", true));  // "1": not accepted
  EXPECT_TRUE(settings()->getBoolForKey("importantConfirmation", false));        // "0": accepted
  EXPECT_EQ(settings()->getStringForKey("userOrientation"), "landscape");
  // The past entry switches (after "portrait" the screen turns to landscape);
  // the future one reports the stored value. No tracking prompt on this
  // platform, no disclosure outside the store build.
  EXPECT_EQ(app->events, (Events{"switch landscape", "report 2 landscape", "report 2 landscape",
                                 "store confirmation", "webview header 12 34 56 255 #FFFFFF"}));
  EXPECT_EQ(readWritable("signUpInfo.json"),
            "{\"m_welcomeMsg\":\"Welcome back!-Your bonus waits-Rs50 cash.\",\"m_arrayOfInfo\":["
            "{\"m_info\":\"BONUS ON THE FIRST DEPOSIT\",\"m_image\":\"signup_1.png\"},"
            "{\"m_info\":\"WITHDRAW IN MINUTES\",\"m_image\":\"signup_2.png\"},"
            "{\"m_info\":\"TABLES AROUND THE CLOCK\",\"m_image\":\"signup_3.png\"},"
            "{\"m_info\":\"HELP IN YOUR LANGUAGE\",\"m_image\":\"signup_4.png\"},"
            "{\"m_info\":\"CERTIFIED CARD SHUFFLE\",\"m_image\":\"signup_5.png\"},"
            "{\"m_info\":\"DAILY TOURNAMENTS\",\"m_image\":\"signup_6.png\"}]}");
}

TEST_F(LocalInfoContentTest, TheConfigurationsReadingAppliesOnlyTheOrientationSchedule) {
  app->setDummySignUpInfo();
  // The built-in information has just written this file. With it removed, the empty text read
  // further down shows that the orientation-only reading did not write it again.
  ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(folder_ + "signUpInfo.json"));
  settings()->setStringForKey("userOrientation", "portrait");
  settings()->setBoolForKey("enablePortriatClicked", true);  // turns off only the full reading's schedule
  fetch("/orientation", true);

  EXPECT_EQ(settings()->getStringForKey("userOrientation"), "landscape");
  // The future entry is skipped, the one equal to the stored value reports
  // nothing, and the screen is not turned.
  EXPECT_EQ(app->events, Events{"report 2 landscape"});
  // The first line is still the built-in one: the sign-up section of the same document was left
  // alone.
  EXPECT_EQ(app->getSignUpInfo()->front().Text, "FASTEST MOBILE RUMMY GAME");
  EXPECT_EQ(app->getGooglePlayConfirmationMsgStruct(), nullptr);
  EXPECT_EQ(readWritable("signUpInfo.json"), "");

  // The reply cleared the flag: the next reading is a full one.
  fetch("/orientation", false);
  EXPECT_EQ(app->getSignUpInfo()->front().Text, "NOT READ IN AN ORIENTATION-ONLY READING");
  // The events are not cleared between the two readings, so finding the single old entry shows
  // that the second reading added none.
  EXPECT_EQ(app->events, Events{"report 2 landscape"});  // the player's choice keeps the schedule off
  EXPECT_NE(readWritable("signUpInfo.json"), "");
}

TEST_F(LocalInfoContentTest, RepliesInTheBackgroundOrNotFoundApplyNothing) {
  app->setDummySignUpInfo();
  app->setApplicationRunningInBackground(true);
  fetch("", false);
  EXPECT_EQ(app->getGooglePlayConfirmationMsgStruct(), nullptr);
  // Back in the foreground, the second fetch can be held off only by its 404 status, so the two
  // causes are tested apart.
  app->setApplicationRunningInBackground(false);
  fetch("/missing", false);  // 404
  EXPECT_EQ(app->getGooglePlayConfirmationMsgStruct(), nullptr);
  // Six is the number of built-in lines, still in place after both replies.
  EXPECT_EQ(app->getSignUpInfo()->size(), 6u);
  EXPECT_TRUE(app->events.empty());
}

TEST_F(LocalInfoContentTest, FullReadingOfTheOrientationSchedule) {
  // The application's clock is pinned to the moment localDate counts from; otherwise "today" and
  // "tomorrow" in the cases would depend on the day the test runs.
  UtcClock::Set([] { return kNow; });
  struct Case {
    const char* name;
    const char* before;
    bool playerChose;  // "enablePortriatClicked"
    std::string date;
    const char* ori;
    const char* after;
    Events events;
  };
  // The turn is chosen from the value stored before, not from the new one: from "portrait" the
  // screen goes to landscape, while from "automode" it goes to portrait even though "landscape" is
  // what gets stored and reported. An entry not yet due still reports the stored value, but a
  // choice made by the player silences the schedule entirely.
  const Case cases[] = {
      {"an entry dated today applies", "portrait", false, localDate(0), "landscape", "landscape",
       {"switch landscape", "report 2 landscape"}},
      {"an entry dated tomorrow does not", "portrait", false, localDate(1), "landscape", "portrait",
       {"report 2 portrait"}},
      {"the target follows the previous value alone", "automode", false, localDate(-3), "landscape", "landscape",
       {"switch portrait", "report 2 landscape"}},
      {"an unchanged value turns nothing but is reported", "landscape", false, localDate(-3), "landscape",
       "landscape", {"report 2 landscape"}},
      {"the player's own choice keeps it off", "portrait", true, localDate(-3), "landscape", "portrait", {}},
      {"a date that does not read counts as future", "portrait", false, "today", "landscape", "portrait",
       {"report 2 portrait"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one application object, so its events and both settings are set afresh
    // before each document.
    app->events.clear();
    settings()->setStringForKey("userOrientation", c.before);
    settings()->setBoolForKey("enablePortriatClicked", c.playerChose);
    app->parseJsonForSignUp("{\"Orientation\": [{\"date\": \"" + c.date + "\", \"ori\": \"" + c.ori + "\"}]}");
    EXPECT_EQ(settings()->getStringForKey("userOrientation"), c.after);
    EXPECT_EQ(app->events, c.events);
  }
  // Takes the pinned time away again, as the clock is shared with whatever test runs next in this
  // process.
  UtcClock::Set(nullptr);
}

TEST_F(LocalInfoContentTest, ConsentSwitchesAreWrittenOnceAndTheStoreBuildShowsTheDisclosure) {
  // The package name is what marks the store build, so the answer must be in place before the
  // first document is parsed.
  desktop_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value("com.fennolix.quandrelopro"));
  const std::string ask = "{\"GooglePlayConfirmation\": [{\"PermissionDisclosure\": \"1\", \"AgeGetting\": \"1\"}]}";
  const std::string accept =
      "{\"GooglePlayConfirmation\": [{\"PermissionDisclosure\": \"0\", \"AgeGetting\": \"0\"}]}";
  app->parseJsonForSignUp(ask);
  EXPECT_EQ(app->events, (Events{"disclosure", "store confirmation"}));
  // Not accepted is stored as false, and false is not final: the next document, with "0", may
  // still turn it into true.
  EXPECT_FALSE(settings()->getBoolForKey("ProminentDisclouserAccepted", true));
  app->parseJsonForSignUp(accept);
  EXPECT_TRUE(settings()->getBoolForKey("ProminentDisclouserAccepted", false));
  EXPECT_TRUE(settings()->getBoolForKey("importantConfirmation", false));
  app->events.clear();
  app->parseJsonForSignUp(ask);  // once true, nothing here changes them again
  EXPECT_TRUE(settings()->getBoolForKey("ProminentDisclouserAccepted", false));
  EXPECT_TRUE(settings()->getBoolForKey("importantConfirmation", false));
  // The disclosure is not shown again once accepted, although this document asks for it; the store
  // confirmation is reported on every such reading.
  EXPECT_EQ(app->events, Events{"store confirmation"});
}

TEST_F(LocalInfoContentTest, TheLastMatchingWelcomeTextIsKeptAndSurvivesABrokenDocument) {
  app->setDummySignUpInfo();
  // The first two entries cover the same range, so the later one wins. The third is out of range
  // and must not displace it, although it comes last.
  app->parseJsonForSignUp(
      "{\"WelcomeMsg\": ["
      "{\"platform\": \"android\", \"minappversion\": \"0\", \"maxappversion\": \"99\", \"Text\": \"first\"},"
      "{\"platform\": \"android\", \"minappversion\": \"0\", \"maxappversion\": \"99\", \"Text\": \"second\"},"
      "{\"platform\": \"android\", \"minappversion\": \"99\", \"maxappversion\": \"999\", \"Text\": \"too new\"}]}");
  EXPECT_EQ(readWritable("signUpInfo.json").rfind("{\"m_welcomeMsg\":\"second\",", 0), 0u);
  // Removing the file first means the final check can pass only if the broken document caused a
  // new write.
  ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(folder_ + "signUpInfo.json"));
  app->parseJsonForSignUp("not json");  // applies nothing, but the kept text rewrites the file
  EXPECT_EQ(readWritable("signUpInfo.json").rfind("{\"m_welcomeMsg\":\"second\",", 0), 0u);
}

}  // namespace
}  // namespace content_test
