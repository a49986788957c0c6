/*
 * Turns the JSON text into plain strings with RapidJSON and applies a few small rules to such
 * values. parse goes section by section: section finds the array and gives its object elements to
 * a small reader, which builds a record through member. Everything is copied out, so the result
 * does not depend on the JSON tree, which dies when parse returns. The remaining functions keep no
 * state; daysSince also depends on the device's time zone.
 */
#include "LocalInfoDocument.h"

#include <rapidjson/document.h>

#include <cctype>
#include <ctime>

#include "velmo/DocumentParse.h"

namespace {

using Value = rapidjson::Value;

// The value must be a JSON object, since FindMember asserts on other kinds; callers test IsObject
// first. A number such as 5 gives "5", while 5.0, true and null give empty text, the same as a
// missing member.
std::string member(const Value& object, const char* name) {
  auto found = object.FindMember(name);
  if (found == object.MemberEnd()) return std::string();
  const Value& value = found->value;
  if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  // Reached by integers above 9223372036854775807, as IsInt64 has already taken the smaller ones.
  if (value.IsUint64()) return std::to_string(value.GetUint64());
  return std::string();
}

// The array under `name`, or null when it is missing or not an array (or
// empty while `nonEmpty`).
const Value* arrayAt(const Value& root, const char* name, bool nonEmpty) {
  auto found = root.FindMember(name);
  if (found == root.MemberEnd() || !found->value.IsArray()) return nullptr;
  if (nonEmpty && found->value.Empty()) return nullptr;
  // Points into the parsed tree, so it is valid only while the root document lives.
  return &found->value;
}

// One record per object element of the array under `name`.
template <class Record, class Read>
std::optional<std::vector<Record>> section(const Value& root, const char* name, bool nonEmpty, Read read) {
  const Value* array = arrayAt(root, name, nonEmpty);
  if (array == nullptr) return std::nullopt;
  std::vector<Record> records;
  for (const Value& element : array->GetArray()) {
    if (element.IsObject()) records.push_back(read(element));
  }
  // An empty list differs from none: [1, "a"] passes the nonEmpty test, which counts elements of
  // any kind, yet gives an empty vector because neither element is an object.
  return records;
}

std::optional<LocalInfoDocument::WebviewHeader> readWebviewHeader(const Value& root) {
  const Value* array = arrayAt(root, "WebviewHeader", false);
  // Empty must be tested before [0], as RapidJSON asserts on an index past the end.
  if (array == nullptr || array->Empty() || !(*array)[0].IsObject()) return std::nullopt;
  const Value& first = (*array)[0];
  LocalInfoDocument::WebviewHeader header;
  auto colour = first.FindMember("headerColor");
  if (colour != first.MemberEnd() && colour->value.IsObject()) {
    header.r = member(colour->value, "r");
    header.g = member(colour->value, "g");
    header.b = member(colour->value, "b");
    header.a = member(colour->value, "a");
  }
  // A missing headerColor does not reject the section; the header is still returned, with r, g, b
  // and a empty.
  header.txtColor = member(first, "txtColor");
  return header;
}

// A decimal number of 1 to `maxDigits` digits.
std::optional<int> number(const std::string& text, std::size_t maxDigits) {
  // The length cap also keeps the sum below within int: callers pass at most 4, so the largest
  // value is 9999.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// std::tm counts months from 0 and years from 1900, so 5 March 2024 becomes mon 2, year 124. The
// -1 in tm_isdst lets mktime work out daylight saving for that date. A time that can't be
// represented gives -1.
std::time_t localMidnight(int day, int month, int year) {
  std::tm date{};
  date.tm_mday = day;
  date.tm_mon = month - 1;
  date.tm_year = year - 1900;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

}  // namespace

LocalInfoDocument LocalInfoDocument::parse(const std::string& text) {
  LocalInfoDocument document;
  rapidjson::Document root;
  if (velmo::parseJsonDocument(root, text).IsError() || !root.IsObject()) return document;
  document.parsed = true;
  document.orientation = section<Orientation>(root, "Orientation", true, [](const Value& e) {
    return Orientation{member(e, "date"), member(e, "ori")};
  });
  document.signUpInfo = section<SignUpLine>(root, "SignUpInfo", false, [](const Value& e) {
    return SignUpLine{member(e, "Image"), member(e, "Text")};
  });
  document.att = section<AttPrompt>(root, "Att", true, [](const Value& e) {
    return AttPrompt{member(e, "header"), member(e, "msg"), member(e, "btntxt")};
  });
  document.googlePlayConfirmation =
      section<StoreConfirmation>(root, "GooglePlayConfirmation", true, [](const Value& e) {
        return StoreConfirmation{member(e, "title"), member(e, "textNew"), member(e, "ButtonLabel"),
                                 member(e, "PermissionDisclosure"), member(e, "AgeGetting")};
      });
  document.welcomeMsg = section<Welcome>(root, "WelcomeMsg", true, [](const Value& e) {
    return Welcome{member(e, "platform"), member(e, "minappversion"), member(e, "maxappversion"),
                   member(e, "Text")};
  });
  document.webviewHeader = readWebviewHeader(root);
  return document;
}

std::optional<double> LocalInfoDocument::daysSince(const std::string& date, double nowSeconds) {
  const std::size_t first = date.find('/');
  const std::size_t second = first == std::string::npos ? std::string::npos : date.find('/', first + 1);
  if (second == std::string::npos) return std::nullopt;
  std::optional<int> day = number(date.substr(0, first), 2);
  std::optional<int> month = number(date.substr(first + 1, second - first - 1), 2);
  // Takes everything after the second slash, so a third slash makes the year unreadable:
  // "1/2/2024/5" leaves "2024/5", which is too long, and the answer is none.
  std::optional<int> year = number(date.substr(second + 1), 4);
  if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12 || *year < 1900) {
    return std::nullopt;
  }
  std::time_t now = static_cast<std::time_t>(nowSeconds);
  std::tm today{};
  if (localtime_r(&now, &today) == nullptr) return std::nullopt;
  const std::time_t todayMidnight = localMidnight(today.tm_mday, today.tm_mon + 1, today.tm_year + 1900);
  const std::time_t dateMidnight = localMidnight(*day, *month, *year);
  if (todayMidnight == static_cast<std::time_t>(-1) || dateMidnight == static_cast<std::time_t>(-1)) {
    return std::nullopt;
  }
  // Not always a whole number: if the clocks went forward in between, one day lasts 23 hours and
  // gives 82800 / 86400, about 0.96.
  return std::difftime(todayMidnight, dateMidnight) / 86400.0;
}

bool LocalInfoDocument::welcomeMatches(const Welcome& welcome, const std::string& platform,
                                       const std::string& appVersion) {
  // With minimum "1.2" and maximum "1.5", version "1.2" fails, "1.5" matches and "1.5.1" fails, as
  // a longer string sorts after its own prefix.
  return welcome.platform == platform && appVersion > welcome.minappversion && appVersion <= welcome.maxappversion;
}

std::optional<bool> LocalInfoDocument::consentAccepted(const std::string& digits) {
  if (digits.empty()) return std::nullopt;
  // Looks for a nonzero digit instead of building a number, so long input can't overflow: "000" is
  // accepted, "10" is not.
  bool zero = true;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (c != '0') zero = false;
  }
  return zero;
}

std::string LocalInfoDocument::rotationTargetAfter(const std::string& previous) {
  return previous == "portrait" ? "landscape" : "portrait";
}
