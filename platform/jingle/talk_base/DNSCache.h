// One entry of the process-wide resolution cache (see SocketAddress.h): a
// host name and one address it resolved to.
#ifndef JINGLE_TALK_BASE_DNSCACHE_H_
#define JINGLE_TALK_BASE_DNSCACHE_H_

#include <string>

#include "jingle/talk_base/IPAddress.h"

namespace talk_base {

struct DNSCache {
  std::string host;
  IPAddress ip;

  bool operator==(const DNSCache& o) const { return host == o.host && ip == o.ip; }
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_DNSCACHE_H_
