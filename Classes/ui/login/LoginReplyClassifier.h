#pragma once
// Reading the login web server's replies: plain text with status words, a
// two-space separator and the account triple. The status words are one table
// (kStatusWords); each reply handler tries its own ordered list of
// {status, starts-with or contains} rows (firstMatch), so the order of the
// tests is data, not an if-chain.
//
// Plain functions over the reply text (bytes, no decoding); never throw.
// Any thread. Replies can carry tokens: never log what these return.

#include <cstddef>
#include <optional>
#include <string>

#include "LoginAccountList.h"

namespace loginweb {

enum class ReplyStatus {
  kNone,  // no row matched: the handler's own fall-through
  kAlreadyPresent,
  kNewAccount,
  kPassword,
  kCaptcha,
  kSessionExpired,
  kServerMaintenance,
  kMessage,      // "msg", "MSG"
  kMsgDownload,  // "MSGDOWNLOAD"
  kError,        // "Error", "error"
  kOk,           // "ok", "Ok"
  kOtp,          // "otp"
  kOtpAnyCase,   // "otp", "Otp", "OTP"
  kSendEmail,
};

enum class Match { kStartsWith, kContains };

// One status and the exact words that stand for it (letter case counts).
struct StatusWords {
  ReplyStatus status;
  const char* words[3];  // null-terminated list
};
extern const StatusWords kStatusWords[];
extern const std::size_t kStatusWordCount;

// A handler's test: the status and how its words are looked for.
struct StatusTest {
  ReplyStatus status;
  Match match;
};

// The word stands at position 0 (a text shorter than the word never matches).
bool startsWith(const std::string& text, const std::string& word);
bool contains(const std::string& text, const std::string& word);
// Whether one of the status's words is found as the test says.
bool matches(const std::string& text, StatusTest test);
// The status of the first matching test, kNone when none matches.
template <std::size_t N>
ReplyStatus firstMatch(const std::string& text, const StatusTest (&tests)[N]) {
  for (const StatusTest& test : tests) {
    if (matches(text, test)) return test.status;
  }
  return ReplyStatus::kNone;
}

// ---- Payloads ----
// From one character after the first "  " (so it begins with the second
// space); the whole text without a separator.
std::string accountListPayload(const std::string& text);
// From two characters after the first "  "; without a separator the first
// character is dropped ("msgHello" -> "sgHello").
std::string messagePayload(const std::string& text);
// The text after the first " "; the whole text without a space.
std::string afterFirstSpace(const std::string& text);
// The text from position 18 ("servermaintenance" and one character),
// wherever the word stands; "" for a shorter text.
std::string maintenanceMessage(const std::string& text);

// User id (before the first space), token (between the first and the last
// space), expiry (after the last space); nothing when any of them is empty.
struct AccountTriple {
  std::string userId;
  std::string token;
  std::string expiry;
};
std::optional<AccountTriple> accountTriple(const std::string& text);

// "<word> <countdown> <message...>": the countdown and the message.
struct OtpReply {
  std::string countdown;
  std::string message;
};
OtpReply otpReply(const std::string& text);

// "<word> <countdown> <number> <message...>" (the Facebook login's OTP step).
struct FacebookOtpReply {
  std::string countdown;
  std::string number;
  std::string message;
};
FacebookOtpReply facebookOtpReply(const std::string& text);

// A "MSGDOWNLOAD" payload "message #link": the message without the one
// character before the "#", and the link; no "#": the whole payload, no link.
struct MessageWithLink {
  std::string message;
  std::string link;
};
MessageWithLink messageWithLink(const std::string& payload);

// The key before the first "  " of a payload (all of it without one) and the
// question from two characters after it.
struct KeyAndQuestion {
  std::string key;
  std::string question;
};
KeyAndQuestion keyAndQuestion(const std::string& payload);

// The help check: the character two places after the key's first
// occurrence. Nothing when the key is absent; false when the text ends first.
std::optional<bool> helpFlag(const std::string& text, const std::string& key);

// The account list of an "AlreadyPresent" reply (JSON; leading white space
// allowed): "email" and "fb" arrays and a "message" member. A member that is
// missing or not a text gives an empty field; a broken document an empty list.
LoginAccountList parseAccountList(const std::string& json);

// A text without its first "Error: " (GameHelper::getPureErrorMsg); the
// fallback when nothing is left.
std::string pureErrorMessage(const std::string& text, const std::string& fallback);

}  // namespace loginweb
