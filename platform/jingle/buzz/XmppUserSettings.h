#ifndef JINGLE_BUZZ_XMPPUSERSETTINGS_H_
#define JINGLE_BUZZ_XMPPUSERSETTINGS_H_

#include <string>

#include "jingle/talk_base/CryptString.h"

namespace buzz {

// The account part of the client settings. A plain record: filled on the
// main thread before a login, read on the XMPP thread when it connects
// (XmppClient::Connect takes copies). No lock.
struct XmppUserSettings {
  std::string user;      // node of the JID; also the SASL identity
  std::string host;      // domain of the JID; the stream header's "to"
  talk_base::CryptString pass;  // password or access token; never logged
  std::string auth_cookie;      // not used by this system
  std::string resource;         // asked for at binding; none when empty
  bool useTls = false;          // STARTTLS before authenticating
  bool allowPlain = false;      // PLAIN allowed on an unencrypted stream
  std::string token_service;    // not used by this system

  // Stores in `user` the MD5 digest of `text` as 32 lower-case hex digits.
  void set_user_MD5(const std::string& text);
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPUSERSETTINGS_H_
