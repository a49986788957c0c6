#pragma once
// Address placeholders and the own-host check.
//
// Addresses the game opens or downloads may carry placeholders such as
// "$DEVID$" standing for device and user facts. formatUrl fills them in place,
// but only when the address's host is one of the maker's own hosts
// (isVelmoUrl), so no identifier or token ever leaves for a foreign host.
// DeviceHelper's formatUrl / isVelmoUrl / equalsIgnoreCase / contains /
// replaceStringInPlace are these functions.
//
// Threads: the calling thread, normally the main thread; formatUrl asks the
// host for the values on that thread. The settings (own hosts, value source)
// are set at start-up or in tests, before other threads use them.

#include <array>
#include <functional>
#include <string>

namespace velmo {

class UrlPlaceholders {
 public:
  // The own-host list: three maker domains (each is own by itself and with any
  // sub-domain) and the product's web domain (own only with a sub-domain).
  struct OwnHosts {
    std::array<std::string, 3> makerDomains;
    std::string productWebDomain;
  };
  // Gives the value of one placeholder (its name with both dollar signs), not
  // yet URL-encoded; "" when unknown.
  using ValueSource = std::function<std::string(const std::string& placeholder)>;

  // The placeholders in the order they are replaced.
  static const std::array<const char*, 15>& placeholderNames();

  // Fills every placeholder of an own-host address; any other address stays
  // unchanged. All fifteen values are asked for whenever the address is own.
  static void formatUrl(std::string& url);
  // True when the address is http(s) and its host is an own host. The host
  // ends at the first "/", "?", "#" or "\", loses any user part before an
  // "@" and any port; it is compared without regard to ASCII case.
  static bool isVelmoUrl(std::string url);
  // The host of an http(s) address as isVelmoUrl reads it; "" when none.
  static std::string hostOf(const std::string& url);

  // Same length and equal bytes after A-Z are turned to lower case.
  static bool equalsIgnoreCase(std::string a, std::string b);
  // An empty part is always contained.
  static bool contains(std::string text, std::string part);
  // Replaces every occurrence, left to right; inserted text is never searched
  // again. An empty search text does nothing.
  static void replaceStringInPlace(std::string& subject, const std::string& search, const std::string& replace);
  // Letters, digits and -_.!~*'() stay, a blank becomes "+", every other byte
  // "%" and two upper-case hexadecimal digits.
  static std::string urlEncode(const std::string& text);
  // Letters, digits and the characters of `keptMarks` stay, a blank becomes
  // "+", every other byte "%" and two upper-case hexadecimal digits.
  static std::string percentEncode(const std::string& text, const std::string& keptMarks);

  static OwnHosts defaultOwnHosts();
  static void setOwnHosts(const OwnHosts& hosts);
  static OwnHosts ownHosts();
  // Replaces where the values come from (empty: the device helper and the
  // location retriever, the default).
  static void setValueSource(ValueSource source);

 private:
  static std::string valueOf(const std::string& placeholder);
};

}  // namespace velmo
