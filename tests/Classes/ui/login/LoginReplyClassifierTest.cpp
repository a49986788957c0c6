// Reading the login web server's replies: status words (starts-with against
// contains, letter case), the two-space separator, the position-18 rule, the
// account triple, the OTP replies and the account list.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/LoginReplyClassifier.h"

namespace {

using namespace loginweb;

// Feeds fixed reply texts to the functions that read the login server's answers and compares the
// results, with no screen or network. The first tests cover the status words: a single test, then
// a list of tests where order decides, then the word table itself. The later ones cover the
// functions that cut a reply into message, countdown, account triple, link or account list. Short
// and malformed texts stand among the cases because callers get an empty part, false, no value or
// the unchanged text for them.
TEST(LoginReplyClassifierTest, StartsWithNeedsTheWordAtPositionZero) {
  struct Case {
    const char* text;
    StatusTest test;
    bool matched;
  };
  const Case cases[] = {
      {"newaccount", {ReplyStatus::kNewAccount, Match::kStartsWith}, true},
      {"newaccoun", {ReplyStatus::kNewAccount, Match::kStartsWith}, false},  // shorter than the word
      {" newaccount", {ReplyStatus::kNewAccount, Match::kStartsWith}, false},
      {"x newaccount", {ReplyStatus::kNewAccount, Match::kContains}, true},
      {"Msg  hi", {ReplyStatus::kMessage, Match::kStartsWith}, false},  // only "msg" and "MSG"
      {"MSG  hi", {ReplyStatus::kMessage, Match::kStartsWith}, true},
      {"ERROR bad", {ReplyStatus::kError, Match::kStartsWith}, false},
      {"error bad", {ReplyStatus::kError, Match::kStartsWith}, true},
      {"bad Error", {ReplyStatus::kError, Match::kStartsWith}, false},
      {"bad Error", {ReplyStatus::kError, Match::kContains}, true},
      {"the otp", {ReplyStatus::kOtp, Match::kStartsWith}, false},
      {"your OTP", {ReplyStatus::kOtpAnyCase, Match::kContains}, true},
      {"Ok", {ReplyStatus::kOk, Match::kContains}, true},
      {"OK", {ReplyStatus::kOk, Match::kContains}, false},
      {"hello servermaintenance", {ReplyStatus::kServerMaintenance, Match::kContains}, true},
      {"", {ReplyStatus::kCaptcha, Match::kStartsWith}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(matches(c.text, c.test), c.matched) << c.text;
}

// The order of the list wins, not the position in the text. "msg  servermaintenance" begins with
// msg, yet maintenance is listed first and is returned; with the two rows swapped it would be read
// as a plain message.
TEST(LoginReplyClassifierTest, FirstMatchFollowsTheHandlersOrder) {
  constexpr StatusTest tests[] = {
      {ReplyStatus::kServerMaintenance, Match::kContains},
      {ReplyStatus::kMessage, Match::kStartsWith},
  };
  EXPECT_EQ(firstMatch("msg  servermaintenance", tests), ReplyStatus::kServerMaintenance);
  EXPECT_EQ(firstMatch("msg  hello", tests), ReplyStatus::kMessage);
  // An account triple holds none of the listed words, and kNone tells the caller so.
  EXPECT_EQ(firstMatch("u1 tok 99", tests), ReplyStatus::kNone);
}

// Guards the word table: each row needs at least one word, its words stand at the front, and a
// null ends them. Each word must also match its own status, so a new row is checked without
// changing this test.
TEST(LoginReplyClassifierTest, EveryStatusHasItsWords) {
  for (std::size_t i = 0; i < kStatusWordCount; ++i) {
    const StatusWords& row = kStatusWords[i];
    ASSERT_NE(row.words[0], nullptr);
    for (const char* word : row.words) {
      if (!word) break;
      EXPECT_TRUE(matches(word, {row.status, Match::kStartsWith})) << word;
    }
  }
}

// In "msg a  b  c" the first double space follows "a", so the payload is "b  c" with the later
// separator kept.
TEST(LoginReplyClassifierTest, PayloadsAfterTheTwoSpaceSeparator) {
  const std::pair<const char*, const char*> messages[] = {
      {"msg  Hello", "Hello"},
      {"msgHello", "sgHello"},  // no separator: the first character dropped
      {"msg a  b  c", "b  c"},  // the first separator counts
      {"msg  ", ""},
      {"", ""},
      {"m", ""},
  };
  for (const auto& c : messages) EXPECT_EQ(messagePayload(c.first), c.second) << c.first;
  // This cut keeps the second space of the separator, unlike messagePayload. The list reader
  // accepts a leading space, as the account list test shows. Without a separator the whole text
  // comes back.
  EXPECT_EQ(accountListPayload("AlreadyPresent  {\"a\":1}"), " {\"a\":1}");
  EXPECT_EQ(accountListPayload("AlreadyPresent{}"), "AlreadyPresent{}");
  EXPECT_EQ(afterFirstSpace("ok abc def"), "abc def");
  EXPECT_EQ(afterFirstSpace("token"), "token");
}

// The cut is at index 18 wherever the word stands. "servermaintenance" has 17 characters and a
// space follows, so the message starts at 18. In "notice: servermaintenance soon" the word starts
// at 8, so index 18 falls behind "servermain" and "tenance soon" is left.
TEST(LoginReplyClassifierTest, MaintenanceMessageIsFromPositionEighteen) {
  EXPECT_EQ(maintenanceMessage("servermaintenance Back at 5"), "Back at 5");
  EXPECT_EQ(maintenanceMessage("notice: servermaintenance soon"), "tenance soon");
  EXPECT_EQ(maintenanceMessage("servermaintenance"), "");
  EXPECT_EQ(maintenanceMessage("short"), "");
}

// The user id ends at the first space and the expiry starts after the last one; what lies between
// is the token, which may hold a space itself, as "tok en" does. If one of the three is empty
// there is no triple.
TEST(LoginReplyClassifierTest, AccountTripleWithOneToFourWords) {
  struct Case {
    const char* text;
    bool complete;
    const char* userId;
    const char* token;
    const char* expiry;
  };
  const Case cases[] = {
      {"u1", false, "", "", ""},
      {"u1 tok", false, "", "", ""},
      {"u1 tok 1799999999", true, "u1", "tok", "1799999999"},
      {"u1 tok en 1799999999", true, "u1", "tok en", "1799999999"},
      {"u1  1799999999", false, "", "", ""},  // empty token
      {"u1 tok ", false, "", "", ""},          // empty expiry
      {" tok 1", false, "", "", ""},
  };
  for (const Case& c : cases) {
    const auto triple = accountTriple(c.text);
    ASSERT_EQ(triple.has_value(), c.complete) << c.text;
    // An incomplete triple has no value to read, so the loop must go on before the parts are
    // compared.
    if (!triple) continue;
    EXPECT_EQ(triple->userId, c.userId);
    EXPECT_EQ(triple->token, c.token);
    EXPECT_EQ(triple->expiry, c.expiry);
  }
}

// The countdown is the word after the status word, and the rest, spaces included, is the message.
// A part that the reply lacks comes back empty.
TEST(LoginReplyClassifierTest, OtpRepliesAndTheirParts) {
  const OtpReply otp = otpReply("otp 30 Code sent to your number");
  EXPECT_EQ(otp.countdown, "30");
  EXPECT_EQ(otp.message, "Code sent to your number");
  EXPECT_EQ(otpReply("otp").countdown, "");
  EXPECT_EQ(otpReply("otp 45").message, "");
  // The Facebook reply carries one more word, the number, between the countdown and the message.
  const FacebookOtpReply fb = facebookOtpReply("ok 30 9876543210 OTP sent to you");
  EXPECT_EQ(fb.countdown, "30");
  EXPECT_EQ(fb.number, "9876543210");
  EXPECT_EQ(fb.message, "OTP sent to you");
  EXPECT_EQ(facebookOtpReply("ok 30").number, "");
}

TEST(LoginReplyClassifierTest, MessageWithLinkKeyAndQuestionHelpFlag) {
  // "#" divides the text: the link follows it, and the message before it loses the space in front
  // of the sign.
  EXPECT_EQ(messageWithLink("Update now #rummy://update").message, "Update now");
  EXPECT_EQ(messageWithLink("Update now #rummy://update").link, "rummy://update");
  EXPECT_EQ(messageWithLink("No link").link, "");
  EXPECT_EQ(messageWithLink("#x").message, "");
  EXPECT_EQ(keyAndQuestion("k1  Link it?").key, "k1");
  EXPECT_EQ(keyAndQuestion("k1  Link it?").question, "Link it?");
  EXPECT_EQ(keyAndQuestion("k1").question, "");
  // There are three answers: true, false, and no value when the key is not in the text, so a
  // caller can tell a refusal from silence.
  EXPECT_EQ(helpFlag("{\"apk_showhelp\":1}", "apk_showhelp"), true);
  EXPECT_EQ(helpFlag("{\"apk_showhelp\":0}", "apk_showhelp"), false);
  EXPECT_EQ(helpFlag("{\"apk_showhelp", "apk_showhelp"), false);  // ends first
  EXPECT_EQ(helpFlag("{}", "apk_showhelp"), std::nullopt);
}

TEST(LoginReplyClassifierTest, AccountListFromJson) {
  const LoginAccountList list = parseAccountList(
      " {\"email\":[{\"id\":\"a@b.in\",\"userid\":\"u1\"},{\"id\":5}],"
      "\"fb\":[{\"name\":\"Ace\",\"userid\":\"u2\",\"Image\":\"http://p\",\"id\":\"f1\"}],\"message\":\"Pick one\"}");
  // The second entry has a number as its id; it still counts as an entry, with an empty id.
  ASSERT_EQ(list.at("email").size(), 2u);
  EXPECT_EQ(list.at("email")[0].id, "a@b.in");
  EXPECT_EQ(list.at("email")[0].text, "a@b.in");
  EXPECT_EQ(list.at("email")[0].userId, "u1");
  EXPECT_EQ(list.at("email")[1].id, "");  // not a text
  EXPECT_EQ(list.at("fb")[0].text, "Ace");
  EXPECT_EQ(list.at("fb")[0].image, "http://p");
  // The message is a plain string in the JSON but becomes a list with one entry, the same shape as
  // the accounts.
  EXPECT_EQ(list.at("message")[0].text, "Pick one");
  // An "email" value that is not an array adds no key, so callers must look for the key before
  // using at().
  EXPECT_EQ(parseAccountList("{\"email\":{}}").count("email"), 0u);
  EXPECT_TRUE(parseAccountList("not json").empty());
  EXPECT_TRUE(parseAccountList("").empty());
  // Nested far deeper than an account list: refused, not parsed on the caller's stack.
  EXPECT_TRUE(parseAccountList("{\"email\":" + std::string(1000000, '[')).empty());
}

// The beginning "Error: " is matched with its letter case and cut off. If nothing is left the
// second argument is returned, and a text without that beginning, such as "error bad", comes back
// whole.
TEST(LoginReplyClassifierTest, PureErrorMessage) {
  EXPECT_EQ(pureErrorMessage("Error: Invalid mobile", "fallback"), "Invalid mobile");
  EXPECT_EQ(pureErrorMessage("Error: ", "fallback"), "fallback");
  EXPECT_EQ(pureErrorMessage("error bad", "fallback"), "error bad");
}

}  // namespace
