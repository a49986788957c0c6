#ifndef JINGLE_BUZZ_XMPPCLIENTSETTINGS_H_
#define JINGLE_BUZZ_XMPPCLIENTSETTINGS_H_

#include <string>

#include "jingle/buzz/LocationStruct.h"
#include "jingle/buzz/XmlStreamLimits.h"
#include "jingle/buzz/XmppUserSettings.h"
#include "jingle/talk_base/SocketAddress.h"

namespace buzz {

enum ProxyType { PROXY_NONE, PROXY_HTTPS, PROXY_SOCKS5, PROXY_UNKNOWN };

// Everything a login needs: the account (XmppUserSettings), the server, and
// the device and app facts that the game server reads at login. A plain,
// copyable record with the same threading as XmppUserSettings: the XMPP
// thread writes only `server`'s resolved address.
struct XmppClientSettings : XmppUserSettings {
  talk_base::SocketAddress server;  // host name and port of the XMPP server
  std::string gameServiceDomain;    // XMPP domain of the game service

  // No proxy is used; the fields keep their defaults.
  ProxyType protocol = PROXY_NONE;
  std::string proxy_host;
  int proxy_port = 80;
  bool use_proxy_auth = false;
  std::string proxy_user;
  talk_base::CryptString proxy_pass;

  std::string version;         // app version name; sent at binding and SASL
  std::string platform;        // "android"
  std::string billingKey;      // store billing key; never sent over XMPP
  std::string language = "english";
  std::string appName;
  std::string notifyUrl;
  std::string network_type;    // as the device reports it
  LocationStruct location;
  std::string path;            // the app's path on the device
  std::string deviceid;
  std::string packageName;
  bool installTrack = false;
  std::string mac_add;
  std::string adv_id;
  std::string deviceid2;
  std::string platform_store;  // "playstore_android" or "android"
  std::string device_model;
  std::string device_oem;
  std::string device_osver;
  std::string networkType;     // "WIFI", "MobileData" or "NA"

  // What one stanza from the server may cost (defaults in XmlStreamLimits).
  XmlStreamLimits stream_limits;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPCLIENTSETTINGS_H_
