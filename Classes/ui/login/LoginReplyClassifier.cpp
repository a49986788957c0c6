#include "LoginReplyClassifier.h"

#include <rapidjson/document.h>

#include "velmo/DocumentParse.h"

namespace loginweb {

const StatusWords kStatusWords[] = {
    {ReplyStatus::kAlreadyPresent, {"AlreadyPresent", nullptr, nullptr}},
    {ReplyStatus::kNewAccount, {"newaccount", nullptr, nullptr}},
    {ReplyStatus::kPassword, {"password", nullptr, nullptr}},
    {ReplyStatus::kCaptcha, {"captcha", nullptr, nullptr}},
    {ReplyStatus::kSessionExpired, {"sessionexpired", nullptr, nullptr}},
    {ReplyStatus::kServerMaintenance, {"servermaintenance", nullptr, nullptr}},
    {ReplyStatus::kMessage, {"msg", "MSG", nullptr}},
    {ReplyStatus::kMsgDownload, {"MSGDOWNLOAD", nullptr, nullptr}},
    {ReplyStatus::kError, {"Error", "error", nullptr}},
    {ReplyStatus::kOk, {"ok", "Ok", nullptr}},
    {ReplyStatus::kOtp, {"otp", nullptr, nullptr}},
    {ReplyStatus::kOtpAnyCase, {"otp", "Otp", "OTP"}},
    {ReplyStatus::kSendEmail, {"SendEmail", nullptr, nullptr}},
};
const std::size_t kStatusWordCount = sizeof(kStatusWords) / sizeof(kStatusWords[0]);

namespace {

constexpr const char* kSeparator = "  ";
constexpr std::size_t kMaintenanceOffset = 18;

std::string from(const std::string& text, std::size_t position) {
  return position < text.size() ? text.substr(position) : std::string();
}

std::string member(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return std::string();
  const auto found = object.FindMember(name);
  if (found == object.MemberEnd() || !found->value.IsString()) return std::string();
  return std::string(found->value.GetString(), found->value.GetStringLength());
}

// The next word of text from position (up to the next space) and where the rest begins.
std::string nextWord(const std::string& text, std::size_t& position) {
  if (position >= text.size()) return std::string();
  const std::size_t space = text.find(' ', position);
  std::string word = text.substr(position, space == std::string::npos ? std::string::npos : space - position);
  position = space == std::string::npos ? text.size() : space + 1;
  return word;
}

}  // namespace

bool startsWith(const std::string& text, const std::string& word) {
  return text.size() >= word.size() && text.compare(0, word.size(), word) == 0;
}

bool contains(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

bool matches(const std::string& text, StatusTest test) {
  for (const StatusWords& row : kStatusWords) {
    if (row.status != test.status) continue;
    for (const char* word : row.words) {
      if (!word) break;
      if (test.match == Match::kStartsWith ? startsWith(text, word) : contains(text, word)) return true;
    }
    return false;
  }
  return false;
}

std::string accountListPayload(const std::string& text) {
  const std::size_t separator = text.find(kSeparator);
  return separator == std::string::npos ? text : text.substr(separator + 1);
}

std::string messagePayload(const std::string& text) {
  const std::size_t separator = text.find(kSeparator);
  return from(text, separator == std::string::npos ? 1 : separator + 2);
}

std::string afterFirstSpace(const std::string& text) {
  const std::size_t space = text.find(' ');
  return space == std::string::npos ? text : text.substr(space + 1);
}

std::string maintenanceMessage(const std::string& text) { return from(text, kMaintenanceOffset); }

std::optional<AccountTriple> accountTriple(const std::string& text) {
  const std::size_t first = text.find(' ');
  const std::size_t last = text.rfind(' ');
  if (first == std::string::npos || last == first) return std::nullopt;
  AccountTriple triple{text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
  if (triple.userId.empty() || triple.token.empty() || triple.expiry.empty()) return std::nullopt;
  return triple;
}

OtpReply otpReply(const std::string& text) {
  std::size_t position = 0;
  nextWord(text, position);
  OtpReply reply;
  reply.countdown = nextWord(text, position);
  reply.message = from(text, position);
  return reply;
}

FacebookOtpReply facebookOtpReply(const std::string& text) {
  std::size_t position = 0;
  nextWord(text, position);
  FacebookOtpReply reply;
  reply.countdown = nextWord(text, position);
  reply.number = nextWord(text, position);
  reply.message = from(text, position);
  return reply;
}

MessageWithLink messageWithLink(const std::string& payload) {
  const std::size_t hash = payload.find('#');
  if (hash == std::string::npos) return {payload, ""};
  return {payload.substr(0, hash == 0 ? 0 : hash - 1), payload.substr(hash + 1)};
}

KeyAndQuestion keyAndQuestion(const std::string& payload) {
  const std::size_t separator = payload.find(kSeparator);
  if (separator == std::string::npos) return {payload, ""};
  return {payload.substr(0, separator), from(payload, separator + 2)};
}

std::optional<bool> helpFlag(const std::string& text, const std::string& key) {
  const std::size_t found = text.find(key);
  if (found == std::string::npos) return std::nullopt;
  const std::size_t position = found + key.size() + 2;
  return position < text.size() && text[position] == '1';
}

LoginAccountList parseAccountList(const std::string& json) {
  LoginAccountList list;
  rapidjson::Document document;
  if (velmo::parseJsonDocument(document, json).IsError() || !document.IsObject()) return list;
  const auto email = document.FindMember("email");
  if (email != document.MemberEnd() && email->value.IsArray()) {
    auto& entries = list["email"];
    for (const auto& element : email->value.GetArray()) {
      Zuver_Ediriz::EmailIDStruct entry;
      entry.id = member(element, "id");
      entry.userId = member(element, "userid");
      entry.text = entry.id;
      entries.push_back(entry);
    }
  }
  const auto fb = document.FindMember("fb");
  if (fb != document.MemberEnd() && fb->value.IsArray()) {
    auto& entries = list["fb"];
    for (const auto& element : fb->value.GetArray()) {
      Zuver_Ediriz::EmailIDStruct entry;
      entry.text = member(element, "name");
      entry.userId = member(element, "userid");
      entry.image = member(element, "Image");
      entry.id = member(element, "id");
      entries.push_back(entry);
    }
  }
  if (document.HasMember("message")) {
    Zuver_Ediriz::EmailIDStruct entry;
    entry.text = member(document, "message");
    list["message"].push_back(entry);
  }
  return list;
}

std::string pureErrorMessage(const std::string& text, const std::string& fallback) {
  static const std::string kPrefix = "Error: ";
  std::string rest = text;
  const std::size_t found = rest.find(kPrefix);
  if (found != std::string::npos) rest.erase(found, kPrefix.size());
  return rest.empty() ? fallback : rest;
}

}  // namespace loginweb
