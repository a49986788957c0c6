#pragma once
// The web side of the application object: opening pages in the web view
// that fits the running screen (openWeb), the fixed-page road with its
// deep-link filter, the signing of the game's addresses with the device's
// facts, the referral code, the downloads, and the installation of all of
// it into the application's seams and hooks (install, from Screens).
//
// Main thread only. Static members over the application's web face
// (WebFace::current()), read afresh at each call; nothing happens without an
// application object.

#include <cstdint>
#include <functional>
#include <string>

class WebFace;
namespace engine {
class Node;
}

namespace web {

class WebArea {
 public:
  // Makes the process's port and downloads, sets them as the web actions'
  // port, and fills the application's empty seams and hooks.
  static void install(WebFace* app);
  static void uninstall(WebFace* app);

  // ---- opening pages ----
  static void openWeb(const std::string& address, const std::string& title, const std::string& latitude,
                      const std::string& longitude);
  static void processWebViewWithData(const std::string& address, const std::string& title, int number,
                                     const std::string& suffix, bool sign);
  // The address with "?orientation=portrait" (or "&..."), or "" when it was the game's own and was acted on.
  static std::string setURLWithDeeplink(const std::string& address);
  // Keeps the page for portrait and turns the game to portrait.
  static void setWebViewData(const std::string& address, const std::string& title);
  static void OpenPromotionUrl(const std::string& address, const std::string& title);
  // Asks for the location first, then signs (or describes the device) and opens.
  static void processWebViewOpenLink(const std::string& address);
  // The placeholders filled, opened outside the app.
  static void openWebOutside(const std::string& address);
  // True when no web view runs; else false, with the "Network Issue" alert when the network is down.
  static bool isNetworkAvailableOnWebview();

  // ---- signed addresses ----
  static std::string geturlWithSecuritySalt(const std::string& address, const std::string& latitude,
                                            const std::string& longitude);
  static std::string getPromotionalSalt(const std::string& address);
  static void formatSpecialUrl(std::string& address, const std::string& latitude, const std::string& longitude);
  // Wall-clock milliseconds for the time token (the system clock unless a test sets one).
  static void setClockForTesting(std::function<std::int64_t()> clock);

  // ---- referral code ("ReferralCodeKey") ----
  static void saveDeepLinkReferralCodeString(const std::string& code);
  static std::string getDeepLinkReferralCodeString();
  static void processDeepLinkReferralCode();

  // A plain web view layer (tag 9999999) laid out full screen with the
  // title and the page; the caller adds it (TableScreens::createWebViewLayer
  // and the other screens' web view makers). Null when it cannot be made.
  static engine::Node* createWebViewLayer(const std::string& address, const std::string& title);

  // ---- downloads ----
  static void requestFileDownloadFromUrl(const std::string& address, const std::string& fileName);
  // The update package's download, once storage access was granted or after
  // the return with the install permission: without that permission it is
  // asked for again (and awaited); otherwise the lobby shows its forced-update
  // screen, which downloads when the player asked for the update.
  static void startDownloadApk();
};

}  // namespace web
