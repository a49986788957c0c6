// A host (name and/or IP address) and a port, with name resolution.
//
// A socket address may hold a host name, an IP address, or both: setting an
// IP keeps the host name, and an address whose IP is unset is "unresolved"
// (`IsUnresolved`); `ResolveIP` looks the name up with getaddrinfo (IPv4 and
// IPv6, IPv4 preferred) and fills the process-wide resolution cache.
//
// The cache is a list of (host, address) entries in the order they were
// found; each lookup appends the addresses not cached yet. `next` goes round
// the addresses of one host. The cache is guarded by a lock (any thread).
// Resolution blocks the calling thread for the duration of the lookup.
#ifndef JINGLE_TALK_BASE_SOCKETADDRESS_H_
#define JINGLE_TALK_BASE_SOCKETADDRESS_H_

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jingle/talk_base/DNSCache.h"
#include "jingle/talk_base/IPAddress.h"

namespace talk_base {

class SocketAddress {
 public:
  SocketAddress();  // nil: no host name, no IP, port 0
  // A numeric `hostname` also sets the IP; any other name leaves it unset.
  SocketAddress(const std::string& hostname, int port);
  SocketAddress(const IPAddress& ip, int port);
  // An IPv4 address from its host-order integer.
  SocketAddress(uint32_t ip_in_host_byte_order, int port);

  void Clear();

  const std::string& hostname() const { return hostname_; }
  const IPAddress& ipaddr() const { return ip_; }
  int family() const { return ip_.family(); }
  uint16_t port() const { return port_; }

  // Sets the host name; a numeric name sets the IP too, any other name
  // clears the IP (to be resolved).
  void SetIP(const std::string& hostname);
  // Sets the IP and keeps the host name.
  void SetIP(const IPAddress& ip);
  void SetResolvedIP(const IPAddress& ip) { SetIP(ip); }
  void SetPort(int port);

  bool IsNil() const { return hostname_.empty() && ip_.IsUnset(); }
  // A host name without an IP.
  bool IsUnresolved() const { return !hostname_.empty() && ip_.IsUnset(); }
  // An IP and a port.
  bool IsComplete() const { return !ip_.IsUnset() && port_ != 0; }
  bool IsAnyIP() const { return ip_.IsAny(); }
  bool IsLoopbackIP() const { return ip_.IsLoopback(); }

  // The IP in text, or the host name when there is no IP; IPv6 in brackets.
  std::string HostAsURIString() const;
  // "host:port", the IP when set ("127.0.0.1:5222", "[::1]:80").
  std::string ToString() const;
  std::string PortAsString() const;
  // Parses "host:port", "1.2.3.4:port" or "[v6]:port". False on bad text.
  bool FromString(const std::string& text);

  // Resolves the host name when the IP is unset (or always with `force`).
  // Returns false, with the getaddrinfo error in `*error`, when the name
  // does not resolve; the IP then stays unset.
  bool ResolveIP(bool force = false, int* error = nullptr);

  // Compares IP (or host name when both IPs are unset) and port.
  bool operator==(const SocketAddress& o) const;
  bool operator!=(const SocketAddress& o) const { return !(*this == o); }
  bool operator<(const SocketAddress& o) const;
  bool EqualIPs(const SocketAddress& o) const;
  bool EqualPorts(const SocketAddress& o) const { return port_ == o.port_; }

  // Fills `out` for connect/bind; returns its length, 0 when the IP is unset.
  socklen_t ToSockAddrStorage(sockaddr_storage* out) const;
  // Reads an AF_INET or AF_INET6 address; false for other families.
  bool FromSockAddr(const sockaddr* addr, socklen_t len);

  // --- the resolution cache ---
  // Every address `hostname` resolves to, in resolver order (cached ones
  // appended to the cache). Empty when it does not resolve.
  static std::vector<IPAddress> ResolveAll(const std::string& hostname, int* error = nullptr);
  // The first cached entry of `hostname`, which moves to the end of the
  // list; nullopt when the host has no entry.
  static std::optional<DNSCache> next(const std::string& hostname);
  // Removes the entry with that host and address.
  static void RemoveCachedHost(const DNSCache& entry);
  static size_t CacheSize();
  static void clearCache();

 private:
  std::string hostname_;
  IPAddress ip_;
  uint16_t port_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_SOCKETADDRESS_H_
