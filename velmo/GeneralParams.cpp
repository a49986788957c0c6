#include "GeneralParams.h"

#include <ctime>

#include "AnalyticsKeys.h"
#include "AnalyticsText.h"

namespace velmo {

namespace {

std::function<std::int64_t()>& clock() {
  static std::function<std::int64_t()> testClock;
  return testClock;
}

using Member = std::string GeneralParams::*;
constexpr Member kFields[18] = {
    &GeneralParams::platform,       &GeneralParams::osversion,         &GeneralParams::devicename,
    &GeneralParams::deviceid,       &GeneralParams::latitude,          &GeneralParams::longitude,
    &GeneralParams::gender,         &GeneralParams::userid,            &GeneralParams::logintype,
    &GeneralParams::ispaiduser,     &GeneralParams::firsttimelogin,    &GeneralParams::level,
    &GeneralParams::relativetimefromlaunch, &GeneralParams::installerstorename, &GeneralParams::appversion,
    &GeneralParams::initial_chips,  &GeneralParams::allowed_permissions, &GeneralParams::locale_language};

constexpr int kRelativeTimeCode = 13;

}  // namespace

std::int64_t GeneralParams::now() {
  if (clock()) return clock()();
  return static_cast<std::int64_t>(std::time(nullptr));
}

void GeneralParams::setClockForTesting(std::function<std::int64_t()> testClock) { clock() = std::move(testClock); }

std::string* GeneralParams::field(int code) {
  if (code < 1 || code > 18) return nullptr;
  return &(this->*kFields[code - 1]);
}

GeneralParams::Table GeneralParams::fillMap(const Table& tracker) {
  Table values;
  for (const auto& row : tracker) {
    std::string text;
    for (const std::string& piece : getVectorFromTokenSeperatedString(row.second, ':')) {
      const int code = leadingNumber(piece);
      if (code < 1 || code > 18) continue;
      const std::string value = code == kRelativeTimeCode ? getRelativeTimeFromLaunch() : *field(code);
      text += analytics_keys::kGeneralParamNames[code - 1] + nameValueSeparator + value + pairSeparator;
    }
    if (!text.empty()) text.pop_back();
    values[row.first] = text;
  }
  return values;
}

std::string GeneralParams::getRelativeTimeFromLaunch() {
  if (sessionStart < 1) return relativetimefromlaunch;
  relativetimefromlaunch = std::to_string(now() - sessionStart) + "s";
  return relativetimefromlaunch;
}

}  // namespace velmo
