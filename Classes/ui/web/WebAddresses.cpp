/*
 * Builds the exact texts of signed page addresses and promotion links by appending to a string in
 * a fixed order. Signing first cuts a marker query off the address, then hashes the user id, salt,
 * time token, place and version, and appends those facts except the salt, along with the device's
 * own. The marker decides what is added near the end, and a deposit marker empties one of the
 * caller's pending amounts, the one state changed besides the address text.
 */
#include "WebAddresses.h"

#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"

namespace web {

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The marker of an address ("free", "deposit" or ""), cutting it off.
std::string takeMarker(std::string& address) {
  // Only a query that is the whole word counts: "page?deposit" becomes "page" and yields
  // "deposit", while "page?deposit&a=1" stays whole and yields "".
  const std::size_t question = address.find('?');
  if (question == std::string::npos || question == 0) return "";
  const std::string query = address.substr(question + 1);
  if (query != "free" && query != "deposit") return "";
  address.erase(question);
  return query;
}

// Uses up one amount per call: with table "50" and lobby "20" it returns "50" and leaves "20" for
// the next deposit page.
std::string takeDeposit(PendingDeposits& deposits) {
  std::string* source = !deposits.table.empty() ? &deposits.table : &deposits.lobby;
  std::string amount = *source;
  source->clear();
  return amount;
}

}  // namespace

std::string timeToken(std::int64_t timeMs) { return std::to_string(timeMs) + ".000000"; }

std::string signPageAddress(const std::string& address, const std::string& latitude, const std::string& longitude,
                            const SigningFacts& facts, PendingDeposits& deposits) {
  if (!velmo::UrlPlaceholders::isVelmoUrl(address)) return address;
  std::string url = address;
  const std::string marker = takeMarker(url);
  const std::string token = timeToken(facts.timeMs);
  // The page can repeat this digest only from the same token text, so the token is built once and
  // used both here and in the query.
  const std::string digest =
      velmo::md5(facts.userId + facts.pageSalt + token + latitude + longitude + facts.appVersion);
  // With a marker cut off no "?" is left, so the user id opens the query; an ordinary query is
  // continued with "&".
  url += (has(url, "?") ? "&userid=" : "?userid=") + facts.userId;
  url += "&id=" + digest;
  url += "&token=" + token;
  url += "&os=" + facts.platform;
  url += "&deviceid=" + facts.uniqueId;
  url += "&deviceid2=" + facts.androidId;
  url += "&macadd=" + facts.macAddress;
  url += "&adv_id=" + velmo::UrlPlaceholders::urlEncode(facts.advertisingId);
  url += "&response_str=" + velmo::UrlPlaceholders::urlEncode(facts.installReply);
  url += "&latitude=" + latitude;
  url += "&longitude=" + longitude;
  url += "&version=" + facts.appVersion;
  url += "&osVersion=" + facts.systemVersion;
  if (marker == "free") url += "&type=free";
  if (marker == "deposit") url += "&deposit=" + takeDeposit(deposits) + "&upiAppsList=" + facts.upiApps;
  if (has(url, "addMoney")) url += std::string("&upiOnly=") + (facts.minimizable ? "true" : "false");
  if (has(url, "forcedPopup.php") && facts.configurationHeld) {
    if (facts.showUpdatePopup) url += "&appUpdate";
    if (facts.showMissionPopup) url += "&mission";
  }
  return url;
}

std::string signPromotionLink(const std::string& link, const std::string& userId, const std::string& promoSalt,
                              const std::string& platform) {
  if (!velmo::UrlPlaceholders::isVelmoUrl(link)) return link;
  return link + "?" + userId + "::" + velmo::md5(userId + promoSalt) + "::" + platform;
}

void describeDevice(std::string& address, const std::string& latitude, const std::string& longitude,
                    const DeviceDescription& device) {
  if (!has(address, "::") || !velmo::UrlPlaceholders::isVelmoUrl(address)) return;
  std::string suffix = "::lat-" + latitude + "_long-" + longitude + "_ver-" + device.appVersion;
  if (!device.androidId.empty()) suffix += "_deviceId-" + device.androidId;
  suffix += std::string("_orientation-") + (device.portrait ? "portrait" : "landscape");
  if (!device.systemVersion.empty()) suffix += "_OSVersion-" + device.systemVersion;
  address += suffix;
}

}  // namespace web
