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

std::string signedPageAddress(const std::string& address, const PageSigningFacts& f, const std::string& salt,
                              const std::string& latitude, const std::string& longitude) {
  std::string signedAddress = address;
  signedAddress += address.find('?') == std::string::npos ? "?userid=" : "&userid=";
  signedAddress += f.userId;
  signedAddress += "&id=" + velmo::md5(f.userId + salt + f.timeToken + latitude + longitude + f.appVersion);
  signedAddress += "&token=" + f.timeToken;
  signedAddress += "&os=" + f.platform;
  signedAddress += "&deviceid=" + f.uniqueId;
  signedAddress += "&deviceid2=" + f.androidId;
  signedAddress += "&macadd=" + f.macAddress;
  signedAddress += "&adv_id=" + urlEncode(f.advertisingId);
  signedAddress += "&response_str=" + urlEncode(f.installReply);
  signedAddress += "&latitude=" + latitude;
  signedAddress += "&longitude=" + longitude;
  signedAddress += "&version=" + f.appVersion;
  signedAddress += "&osVersion=" + f.systemVersion;
  return signedAddress;
}

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string pageSigningSalt(const std::string& settingsText) {
  bool inWeb = false;
  std::size_t start = 0;
  while (start < settingsText.size()) {
    std::size_t end = settingsText.find('\n', start);
    if (end == std::string::npos) end = settingsText.size();
    const std::string line = trimmed(settingsText.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line[0] == '[') {
      inWeb = line == "[web]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (inWeb && equals != std::string::npos && trimmed(line.substr(0, equals)) == "page_salt") {
      return trimmed(line.substr(equals + 1));
    }
  }
  return std::string();
}

}  // namespace loginweb
