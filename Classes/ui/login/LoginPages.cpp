#include "LoginPages.h"

#include "LoginRequestBodies.h"
#include "velmo/MD5.h"

namespace loginweb {

std::string termsPage(const std::string& loginDomain, const std::string& platform) {
  return loginDomain + "/tnc.php?os=" + platform;
}

std::string helpPage(const HelpServers& servers, const std::string& server, const std::string& port,
                     const std::string& productWeb, const std::string& platform) {
  std::string page = productWeb + "/loginHelpPage.php";
  if (!server.empty() && server == servers.firstDevelopment) {
    page = servers.developmentWeb + "/quandreloprod/loginHelpPage.php";
  } else if (!server.empty() && server == servers.secondDevelopment && port == "4222") {
    page = servers.developmentWeb + "/quandreloprod_preprod/loginHelpPage.php";
  } else if (!server.empty() && server == servers.secondDevelopment && port == "3222") {
    page = servers.developmentWeb + "/quandrelo_uat1/loginHelpPage.php";
  }
  return page + "?os=" + platform;
}

std::string certificatePage(const std::string& productWeb) { return productWeb + "/certifications.php"; }

bool isOpenablePage(const std::string& address) {
  for (const char* scheme : {"https://", "http://"}) {
    const std::string prefix(scheme);
    if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0) {
      const char first = address[prefix.size()];
      return first != '/' && first != '?' && first != '#';
    }
  }
  return false;
}

OptionQuestion optionQuestion(LoginOption option, bool productionServer, bool storeBuild,
                              const std::string& developmentWeb, const std::string& contentHost,
                              const std::string& packageName) {
  const bool help = option == LoginOption::kHelpButton;
  const std::string control = help ? "show_help" : "show_fb";
  OptionQuestion question;
  question.key = control + (storeBuild ? "pro" : "") + "&p_n=" + urlEncode(packageName);
  if (!productionServer) {
    if (!developmentWeb.empty()) question.address = developmentWeb + "/getUserInfo.php?" + control;
  } else if (!contentHost.empty()) {
    question.address = contentHost + (help ? "/help.txt" : storeBuild ? "/fbOptionPro.txt" : "/fbOption.txt");
  }
  return question;
}

}  // namespace loginweb
