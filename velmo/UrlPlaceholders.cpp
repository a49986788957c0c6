/*
 * Fills device values, such as the app version or the location, into the "$name$" placeholders of
 * a URL whose host belongs to the configured domains, and leaves other URLs as they are. formatUrl
 * drives the work: isVelmoUrl takes the host from hostOf and compares it with the configured
 * domains, valueOf asks the installed source or else the device, urlEncode prepares each value,
 * and replaceStringInPlace puts it in. The domains and the source are process-wide settings behind
 * one mutex.
 */
#include "UrlPlaceholders.h"

#include <mutex>
#include <utility>

#include "DeviceHelper.h"
#include "LocationRetriever.h"

namespace velmo {

namespace {

// Guards both settings below. It is not recursive, so code that holds it must not call ownHosts,
// valueOf or a setter.
std::mutex s_settingsLock;
UrlPlaceholders::OwnHosts s_ownHosts = UrlPlaceholders::defaultOwnHosts();
UrlPlaceholders::ValueSource s_valueSource;

// Works on ASCII letters alone and ignores the locale; other bytes pass unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string toLowerAscii(std::string text) {
  for (char& c : text) c = lowerAscii(c);
  return text;
}

bool startsWithIgnoreCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && UrlPlaceholders::equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Whether `host` (lower case) is "<something>.<domain>", the domain compared
// without regard to case.
bool endsWithLowered(const std::string& host, std::size_t from, const std::string& domain) {
  // The host is indexed without a bounds check, so callers first make sure that domain.size()
  // characters remain after `from`.
  for (std::size_t i = 0; i < domain.size(); ++i) {
    if (host[from + i] != lowerAscii(domain[i])) return false;
  }
  return true;
}

bool isDomain(const std::string& host, const std::string& domain) {
  return host.size() == domain.size() && endsWithLowered(host, 0, domain);
}

bool endsWithSubdomainOf(const std::string& host, const std::string& domain) {
  if (domain.empty() || host.size() < domain.size() + 1) return false;
  // For "api.velmo.com" and "velmo.com" this is 13 - 9 - 1 = 3, where the "." stands, so the host
  // matches. For "myvelmo.com" it is 1, a "y", so a domain that merely ends in the same letters is
  // refused.
  const std::size_t dot = host.size() - domain.size() - 1;
  return host[dot] == '.' && endsWithLowered(host, dot + 1, domain);
}

// The value the device reports for one placeholder.
std::string deviceValue(const std::string& name) {
  DeviceHelper* device = DeviceHelper::getInstance();
  if (name == "$appName$") return device->getAppName();
  if (name == "$DEVID$") return device->getNormalizedDeviceId();
  if (name == "$FBID$") return device->getUserID();
  if (name == "$FBTOKEN$") return device->getToken();
  if (name == "$operator$") return device->getOperator();
  if (name == "$appVersion$") return DeviceHelper::getAppVersion();
  if (name == "$osVersion$") return device->getDeviceOsVer();
  if (name == "$deviceOem$") return device->getDeviceOEM();
  if (name == "$networkType$") return device->getNetworkType();
  if (name == "$advertisingId$") return device->getAdvertisingId();
  if (name == "$deviceId2$") return device->getAndroidId();
  if (name == "$deviceModel$") return device->getDeviceModel();
  if (name == "$source$") return device->getAppSource();
  if (name == "$latitude$") return LocationRetriever::getInstance()->getLat();
  if (name == "$longitude$") return LocationRetriever::getInstance()->getLong();
  return std::string();
}

}  // namespace

const std::array<const char*, 15>& UrlPlaceholders::placeholderNames() {
  // The count 15 is repeated in formatUrl's array of values. A new name needs both raised and its
  // own branch in deviceValue, which otherwise answers with an empty text.
  static const std::array<const char*, 15> kNames = {
      "$appName$",     "$DEVID$",       "$FBID$",        "$FBTOKEN$",       "$operator$",
      "$appVersion$",  "$osVersion$",   "$deviceOem$",   "$networkType$",   "$advertisingId$",
      "$deviceId2$",   "$deviceModel$", "$source$",      "$latitude$",      "$longitude$"};
  return kNames;
}

UrlPlaceholders::OwnHosts UrlPlaceholders::defaultOwnHosts() {
  OwnHosts hosts;
  hosts.makerDomains = {"velmo.com", "velmogames.net", "velmocdn.net"};
  hosts.productWebDomain = "velmorummy.com";
  return hosts;
}

void UrlPlaceholders::setOwnHosts(const OwnHosts& hosts) {
  std::lock_guard<std::mutex> guard(s_settingsLock);
  s_ownHosts = hosts;
}

UrlPlaceholders::OwnHosts UrlPlaceholders::ownHosts() {
  std::lock_guard<std::mutex> guard(s_settingsLock);
  return s_ownHosts;
}

void UrlPlaceholders::setValueSource(ValueSource source) {
  std::lock_guard<std::mutex> guard(s_settingsLock);
  s_valueSource = std::move(source);
}

std::string UrlPlaceholders::valueOf(const std::string& placeholder) {
  ValueSource source;
  {
    std::lock_guard<std::mutex> guard(s_settingsLock);
    // The source is copied under the lock and called outside it, so it may itself use these
    // settings without a deadlock.
    source = s_valueSource;
  }
  return source ? source(placeholder) : deviceValue(placeholder);
}

std::string UrlPlaceholders::hostOf(const std::string& url) {
  // 7 and 8 are the lengths of the two accepted schemes. Any other scheme gives an empty host,
  // which isVelmoUrl answers with false.
  std::size_t start = 0;
  if (startsWithIgnoreCase(url, "http://")) {
    start = 7;
  } else if (startsWithIgnoreCase(url, "https://")) {
    start = 8;
  } else {
    return std::string();
  }
  // The authority ends where the path, query or fragment begins; a "\" counts
  // too, since some browsers read it as "/".
  const std::size_t end = url.find_first_of("/?#\\", start);
  std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // User information is cut before the port because it can hold a colon itself: "user:pw@host:80"
  // becomes "host:80" and then "host".
  const std::size_t at = host.rfind('@');
  if (at != std::string::npos) host.erase(0, at + 1);
  const std::size_t colon = host.find(':');
  if (colon != std::string::npos) host.erase(colon);
  return host;
}

bool UrlPlaceholders::isVelmoUrl(std::string url) {
  // The comparison helpers lower only the domain's letters, so the host must already be in lower
  // case.
  const std::string host = toLowerAscii(hostOf(url));
  if (host.empty()) return false;
  // Compared under the lock rather than on a copy of the hosts: every request
  // of the web manager asks this.
  std::lock_guard<std::mutex> guard(s_settingsLock);
  for (const std::string& domain : s_ownHosts.makerDomains) {
    if (domain.empty()) continue;
    if (isDomain(host, domain) || endsWithSubdomainOf(host, domain)) return true;
  }
  return endsWithSubdomainOf(host, s_ownHosts.productWebDomain);
}

void UrlPlaceholders::formatUrl(std::string& url) {
  if (!isVelmoUrl(url)) return;
  const auto& names = placeholderNames();
  std::array<std::string, 15> values;
  // Every value is requested, even for names the URL does not contain, so a value source is called
  // 15 times per accepted URL.
  for (std::size_t i = 0; i < names.size(); ++i) values[i] = urlEncode(valueOf(names[i]));
  // Encoded values hold no "$", so a filled value never forms a later placeholder.
  for (std::size_t i = 0; i < names.size(); ++i) replaceStringInPlace(url, names[i], values[i]);
}

bool UrlPlaceholders::equalsIgnoreCase(std::string a, std::string b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

bool UrlPlaceholders::contains(std::string text, std::string part) {
  return text.find(part) != std::string::npos;
}

void UrlPlaceholders::replaceStringInPlace(std::string& subject, const std::string& search,
                                           const std::string& replace) {
  // An empty search text is found at every position, so the loop would not end.
  if (search.empty()) return;
  std::size_t position = 0;
  while ((position = subject.find(search, position)) != std::string::npos) {
    subject.replace(position, search.size(), replace);
    // Skipping the inserted text keeps it from being searched again: replacing "a" by "aa" in
    // "aba" gives "aabaa" and stops.
    position += replace.size();
  }
}

// "$" must stay out of these kept marks, because formatUrl relies on it being encoded.
std::string UrlPlaceholders::urlEncode(const std::string& text) { return percentEncode(text, "-_.!~*'()"); }

std::string UrlPlaceholders::percentEncode(const std::string& text, const std::string& keptMarks) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps bytes above 127 from giving a negative index into kHex. The byte 0xC3
  // gives 12 and 3, written as "%C3".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        keptMarks.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

}  // namespace velmo
