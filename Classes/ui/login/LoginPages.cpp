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

}  // namespace loginweb
