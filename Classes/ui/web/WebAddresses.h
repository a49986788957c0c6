#pragma once
// The addresses of the game's web pages and their signing, as plain
// functions over the facts they sign (web::SigningFacts), so that the exact
// texts can be checked.
//
// Only an address whose host is one of the game's own hosts
// (velmo::UrlPlaceholders::isVelmoUrl, the own-host list of the settings) is
// signed or given device facts: any other address is returned unchanged, so
// the player's id, the digest and the device's identifiers never reach a
// foreign page.
//
// Pure functions; any thread. The salts are secrets: never log them or a
// signed address.

#include <cstdint>
#include <string>

namespace web {

// What a signed page address carries.
struct SigningFacts {
  std::string userId;
  std::string pageSalt;     // the 10-character salt (a secret)
  std::int64_t timeMs = 0;  // wall-clock milliseconds since 1970
  std::string uniqueId;
  std::string androidId;
  std::string installReply;  // the install tracker's last reply, "" before it
  std::string appVersion;
  std::string macAddress;
  std::string advertisingId;
  std::string platform = "android";
  std::string systemVersion;
  std::string upiApps;            // the installed payment apps, as the platform gave them
  bool minimizable = false;       // the next table page opens minimisable
  bool configurationHeld = false;  // a game configuration reply is held
  bool showUpdatePopup = false;    // its "show_update_popup" flag
  bool showMissionPopup = false;   // its "show_mission_popup" flag
};

// The two pending deposit amounts; the one a "deposit" page uses is emptied.
struct PendingDeposits {
  std::string table;
  std::string lobby;
};

// The time token: the milliseconds, a point and six zeros ("%f" of a whole number).
std::string timeToken(std::int64_t timeMs);

// The signed page address (see the header comment for foreign hosts). A
// query that is exactly "free" or "deposit" is a marker: cut off, it adds
// "&type=free", or "&deposit=<amount>&upiAppsList=<apps>" using up the
// first non-empty pending amount (the table's before the lobby's).
std::string signPageAddress(const std::string& address, const std::string& latitude, const std::string& longitude,
                            const SigningFacts& facts, PendingDeposits& deposits);

// A promotion link signed with the user id: link, "?", id, "::",
// md5(id + salt), "::", platform. A foreign link is returned unchanged.
std::string signPromotionLink(const std::string& link, const std::string& userId, const std::string& promoSalt,
                              const std::string& platform);

// Device facts for the device description of a promotion link.
struct DeviceDescription {
  std::string appVersion;
  std::string androidId;
  bool portrait = false;
  std::string systemVersion;
};

// Appends "::lat-<lat>_long-<long>_ver-<v>[_deviceId-<id>]_orientation-<o>[_OSVersion-<s>]"
// to an own-host address that holds "::"; anything else stays as it is.
void describeDevice(std::string& address, const std::string& latitude, const std::string& longitude,
                    const DeviceDescription& device);

}  // namespace web
