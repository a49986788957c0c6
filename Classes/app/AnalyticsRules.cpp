/*
 * Turns analytics facts handed in as plain values into the strings and yes-or-no answers that
 * event reporting needs, keeping nothing between calls. The journey body computes its own token
 * but takes the event time as ready text, so the time must be formatted first. The buy-in and the
 * expiry arrive as text and share one lenient number parser.
 */
#include "AnalyticsRules.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstdlib>

#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"

namespace appcore {

namespace {

std::string encoded(const std::string& value) { return velmo::UrlPlaceholders::urlEncode(value); }

// A decimal number at the start of the text; 0 when there is none.
double decimalOf(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  // strtod leaves end at start when it converts nothing; trailing text is ignored, so "12abc"
  // gives 12.
  return end == start ? 0.0 : value;
}

std::string twoDecimals(float value) {
  // The largest float has 39 digits before the point; with sign, point, two decimals and the
  // closing zero it needs 44 bytes.
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

std::string journeyEventToken(const std::string& prefix, const std::string& androidId) {
  return velmo::md5(prefix + androidId + "events");
}

std::string journeyEventBody(const JourneyEvent& e) {
  // Joined first and encoded as one value, so the separators are escaped along with the parts.
  const std::string build = e.appVersion + "##" + e.platform + "##" + e.systemVersion;
  return "device_id=" + encoded(e.androidId) + "&event_name=" + encoded(e.eventName) + "&user_id=" +
         encoded(e.userId) + "&event_time=" + encoded(e.eventTime) + "&build=" + encoded(build) +
         "&event_value=" + encoded(e.eventValue) + "&sess_id=" + encoded(e.sessionId) +
         "&token=" + journeyEventToken(e.tokenPrefix, e.androidId) + "&p_n=" + encoded(e.packageName);
}

std::string journeyEventTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[80];
  std::strftime(buffer, sizeof(buffer), "%F %T", &local);
  return buffer;
}

std::string decorateEventName(const std::string& name, const TableFacts& table) {
  if (!table.present) return name;
  // Pool is tested first, so a table with both flags set counts as a pool table. For the name
  // "Join", a buy-in of "2550" gives "Pool_Join25.50", while "0" or unreadable text gives just
  // "Pool_Join".
  if (table.pool) {
    const float amount = static_cast<float>(decimalOf(table.buyIn));
    return "Pool_" + name + (amount > 0 ? twoDecimals(amount / 100.0f) : std::string());
  }
  if (table.points) {
    const float value = static_cast<float>(table.pointValue);
    return "Point_" + name + (value > 0 ? twoDecimals(value / 100.0f) : std::string());
  }
  return name;
}

std::string jsonForEvent(const std::map<std::string, std::string>& parameters) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : parameters) {
    // Passing the sizes keeps a key or value whole even when it contains a zero byte.
    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

bool isAppOpenDue(const std::string& userId, const std::string& expiryText, double nowSeconds) {
  // The comparison is strict: an expiry equal to now is not yet due. An empty expiry counts as 0,
  // which lies before any present time, so the event is due.
  return userId.empty() && decimalOf(expiryText) - nowSeconds < 0;
}

bool isStoreBuildPackage(const std::string& packageName) { return packageName == kStorePackageName; }

bool needsInstallTrack(bool storeBuild, bool disclosureAccepted) { return !storeBuild || disclosureAccepted; }

}  // namespace appcore
