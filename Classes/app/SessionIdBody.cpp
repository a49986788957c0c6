/*
 * Assembles the signed form body for the session-id request from values the caller hands in,
 * reading no clock or device itself. buildSessionIdBody makes the time stamp text once, then signs
 * and sends that same text.
 */
#include "SessionIdBody.h"

#include <cstdio>

#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"

namespace appcore {

namespace {

std::string encoded(const std::string& value) { return velmo::UrlPlaceholders::urlEncode(value); }

}  // namespace

std::string sessionIdAddress(const std::string& loginDomain) { return loginDomain + kSessionIdPath; }

std::string sessionIdTimestamp(std::int64_t nowMicroseconds) {
  // Integer arithmetic keeps every digit exact (a double would round the last ones).
  const bool negative = nowMicroseconds < 0;
  // Negating after the cast to unsigned also works for the smallest 64-bit value, which has no
  // positive signed counterpart. For -1500 the magnitude is 1500 and the text "-1.500000".
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(nowMicroseconds) : static_cast<std::uint64_t>(nowMicroseconds);
  char text[48];
  // The remainder is padded to three digits: 1000005 us gives "1000.005000", where an unpadded 5
  // would read as half a millisecond.
  std::snprintf(text, sizeof(text), "%s%llu.%03llu000", negative ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000), static_cast<unsigned long long>(magnitude % 1000));
  return text;
}

std::string sessionIdSignature(const std::string& macAddress, const std::string& timestamp, const std::string& salt) {
  return velmo::md5(macAddress + timestamp + salt);
}

std::optional<std::string> buildSessionIdBody(const SessionIdRequest& request, const std::string& salt) {
  if (salt.empty()) return std::nullopt;
  const std::string timestamp = sessionIdTimestamp(request.nowMicroseconds);
  const std::string latitude = request.simulator ? kSimulatorLatitude : request.latitude;
  const std::string longitude = request.simulator ? kSimulatorLongitude : request.longitude;
  std::string body = "gettoken=1";
  // Appended as it comes, since the text already holds its own "&" and "=" separators, which
  // encoding would destroy.
  body += request.deviceFields;
  body += "&response_str=" + encoded(request.installTrackerReply);
  body += "&currenttimestamp=" + encoded(timestamp);
  // The signature covers the raw time stamp, not its percent-encoded form.
  body += "&encryptedkey=" + encoded(sessionIdSignature(request.macAddress, timestamp, salt));
  body += "&latitude=" + encoded(latitude);
  body += "&longitude=" + encoded(longitude);
  return body;
}

}  // namespace appcore
