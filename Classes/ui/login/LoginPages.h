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

// The questions the login screen asks the web server on being shown: show
// the help button, show the Facebook option. The key names the control
// ("show_help" / "show_fb", "...pro" in the store build) followed by
// "&p_n=" and the encoded package name. Against a development game server
// the development web address asks "/getUserInfo.php?<control>"; otherwise
// the content host's file answers ("/help.txt", "/fbOption.txt" or, in the
// store build, "/fbOptionPro.txt"). No content host: no address (nothing
// to ask).
struct OptionQuestion {
  std::string address;
  std::string key;
};
enum class LoginOption { kHelpButton, kFacebook };
OptionQuestion optionQuestion(LoginOption option, bool productionServer, bool storeBuild,
                              const std::string& developmentWeb, const std::string& contentHost,
                              const std::string& packageName);

}  // namespace loginweb
