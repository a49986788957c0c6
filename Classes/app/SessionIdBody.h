#pragma once
// Builds the form body of the session-id request to the login web server
// ("/mobileLogin.php"): the fixed "gettoken=1", the login controller's device
// fields, the install tracker's reply, the time stamp, its signature (MD5 of
// the MAC address, the time stamp text and the built-in salt) and the place.
//
// Called by the application object on the main thread once the location and
// the unique identifier have answered; it reads the clock, the device and the
// settings and hands them in, then posts the body through the login
// controller. The salt and the body never reach a log line.
// Namespace appcore: the application core's plain decisions.

#include <cstdint>
#include <optional>
#include <string>

namespace appcore {

inline constexpr const char* kSessionIdPath = "/mobileLogin.php";
inline constexpr const char* kSimulatorLatitude = "28.7041";
inline constexpr const char* kSimulatorLongitude = "77.1025";

struct SessionIdRequest {
  std::string deviceFields;          // LoginController::getUserLoginInfo, as returned ("&deviceid=..." ...)
  std::string installTrackerReply;   // empty when there is none
  std::int64_t nowMicroseconds = 0;  // system clock, microseconds since 1970
  std::string macAddress;
  std::string latitude;  // empty when the location is missing
  std::string longitude;
  bool simulator = false;  // on a simulator the fixed place is sent
};

// The login web server's domain (empty without a login screen) and the path.
std::string sessionIdAddress(const std::string& loginDomain);

// Milliseconds since 1970 with six decimals, written exactly from the
// microseconds (1700000000123456 us -> "1700000000123.456000").
std::string sessionIdTimestamp(std::int64_t nowMicroseconds);

// md5(mac + timestamp + salt): 32 lower-case hexadecimal digits.
std::string sessionIdSignature(const std::string& macAddress, const std::string& timestamp, const std::string& salt);

// "gettoken=1" + device fields + "&response_str=" + "&currenttimestamp=" +
// "&encryptedkey=" + "&latitude=" + "&longitude=", the values this adds
// percent-encoded. None without a salt: no request can be signed.
std::optional<std::string> buildSessionIdBody(const SessionIdRequest& request, const std::string& salt);

}  // namespace appcore
