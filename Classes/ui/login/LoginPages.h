#pragma once
// The web pages the login screen opens (terms, help desk, RNG certificate,
// the captcha page of a reply) as plain decisions: their addresses, and
// which addresses may be opened at all.
//
// No state; any thread.

#include <string>

namespace loginweb {

// The development login servers and their web host, as the server switch knows them.
struct HelpServers {
  std::string firstDevelopment;   // the switch's development server A
  std::string secondDevelopment;  // development server B
  std::string developmentWeb;     // the development web host
};

// login domain + "/tnc.php?os=" + platform.
std::string termsPage(const std::string& loginDomain, const std::string& platform);
// The help desk by the stored "loginserver" and "loginport", then "?os=" + platform:
// server A any port "/quandreloprod/loginHelpPage.php", server B with 4222
// "/quandreloprod_preprod/...", with 3222 "/quandrelo_uat1/..." (on the
// development web host); anything else (server B with another port
// included) "/loginHelpPage.php" on the product web site.
std::string helpPage(const HelpServers& servers, const std::string& server, const std::string& port,
                     const std::string& productWeb, const std::string& platform);
// The product web site's "/certifications.php".
std::string certificatePage(const std::string& productWeb);
// Only http and https addresses with a host are opened; other schemes
// (file:, javascript:, intent:, the app's own) and bare paths are refused.
bool isOpenablePage(const std::string& address);

// The player's and the device's facts a signed page address carries.
struct PageSigningFacts {
  std::string userId;
  std::string timeToken;  // timestamp(...): whole milliseconds with ".000000"
  std::string uniqueId;
  std::string androidId;
  std::string installReply;
  std::string appVersion;
  std::string macAddress;
  std::string advertisingId;
  std::string platform;
  std::string systemVersion;
};

// A page of the game's web server signed for the player (the captcha page
// of a login reply): "?userid=" ("&userid=" when the address has a query
// already), "&id=" md5(user id + salt + time token + latitude + longitude +
// app version), "&token=", "&os=", "&deviceid=", "&deviceid2=", "&macadd=",
// "&adv_id=" and "&response_str=" (both encoded), "&latitude=",
// "&longitude=", "&version=", "&osVersion=". The salt is a secret: only the
// digest leaves. Login pages carry no deposit or payment markers.
std::string signedPageAddress(const std::string& address, const PageSigningFacts& facts, const std::string& salt,
                              const std::string& latitude, const std::string& longitude);

// The page-signing salt of the built-in settings text ("[web]" section,
// "page_salt = ..."), trimmed; empty when it is not there. Nothing of the
// text is logged.
std::string pageSigningSalt(const std::string& settingsText);

}  // namespace loginweb
