#include "jingle/talk_base/SocketAddress.h"

#include <netdb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace talk_base {

namespace {

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::vector<DNSCache>& Cache() {
  static std::vector<DNSCache> cache;
  return cache;
}

// The cache stays small: the oldest entries go first.
constexpr size_t kMaxCacheEntries = 64;

// Appends the (host, ip) pairs not cached yet.
void AddToCache(const std::string& host, const std::vector<IPAddress>& ips) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto& cache = Cache();
  for (const IPAddress& ip : ips) {
    DNSCache entry{host, ip};
    if (std::find(cache.begin(), cache.end(), entry) == cache.end()) cache.push_back(entry);
  }
  if (cache.size() > kMaxCacheEntries) {
    cache.erase(cache.begin(), cache.begin() + (cache.size() - kMaxCacheEntries));
  }
}

bool ParsePort(const std::string& text, int* port) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  int value = std::atoi(text.c_str());
  if (value > 65535) return false;
  *port = value;
  return true;
}

}  // namespace

SocketAddress::SocketAddress() : port_(0) {}

SocketAddress::SocketAddress(const std::string& hostname, int port) : port_(0) {
  SetIP(hostname);
  SetPort(port);
}

SocketAddress::SocketAddress(const IPAddress& ip, int port) : ip_(ip), port_(0) { SetPort(port); }

SocketAddress::SocketAddress(uint32_t ip_in_host_byte_order, int port)
    : ip_(ip_in_host_byte_order), port_(0) {
  SetPort(port);
}

void SocketAddress::Clear() {
  hostname_.clear();
  ip_ = IPAddress();
  port_ = 0;
}

void SocketAddress::SetIP(const std::string& hostname) {
  hostname_ = hostname;
  IPAddress parsed;
  ip_ = IPAddress::FromString(hostname, &parsed) ? parsed : IPAddress();
}

void SocketAddress::SetIP(const IPAddress& ip) { ip_ = ip; }

void SocketAddress::SetPort(int port) {
  port_ = static_cast<uint16_t>(port < 0 || port > 65535 ? 0 : port);
}

std::string SocketAddress::HostAsURIString() const {
  if (ip_.IsUnset()) return hostname_;
  if (ip_.family() == AF_INET6) return "[" + ip_.ToString() + "]";
  return ip_.ToString();
}

std::string SocketAddress::PortAsString() const { return std::to_string(port_); }

std::string SocketAddress::ToString() const { return HostAsURIString() + ":" + PortAsString(); }

bool SocketAddress::FromString(const std::string& text) {
  std::string host;
  std::string port_text;
  if (!text.empty() && text[0] == '[') {
    size_t close = text.find(']');
    if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') {
      return false;
    }
    host = text.substr(1, close - 1);
    port_text = text.substr(close + 2);
    IPAddress ip;
    if (!IPAddress::FromString(host, &ip) || ip.family() != AF_INET6) return false;
  } else {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    port_text = text.substr(colon + 1);
    if (host.find(':') != std::string::npos) return false;
  }
  int port = 0;
  if (!ParsePort(port_text, &port)) return false;
  SetIP(host);
  SetPort(port);
  return true;
}

bool SocketAddress::ResolveIP(bool force, int* error) {
  if (error) *error = 0;
  if (hostname_.empty()) return !ip_.IsUnset();
  if (!ip_.IsUnset() && !force) return true;
  std::vector<IPAddress> ips = ResolveAll(hostname_, error);
  if (ips.empty()) return false;
  // Prefer IPv4: servers and test peers listen there first.
  auto v4 = std::find_if(ips.begin(), ips.end(),
                         [](const IPAddress& ip) { return ip.family() == AF_INET; });
  ip_ = (v4 != ips.end()) ? *v4 : ips.front();
  return true;
}

std::vector<IPAddress> SocketAddress::ResolveAll(const std::string& hostname, int* error) {
  std::vector<IPAddress> ips;
  if (error) *error = 0;
  IPAddress numeric;
  if (IPAddress::FromString(hostname, &numeric)) {
    ips.push_back(numeric);
    return ips;
  }
  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  int rc = getaddrinfo(hostname.c_str(), nullptr, &hints, &result);
  if (rc != 0) {
    if (error) *error = rc;
    return ips;
  }
  for (addrinfo* ai = result; ai; ai = ai->ai_next) {
    SocketAddress found;
    if (!found.FromSockAddr(ai->ai_addr, ai->ai_addrlen)) continue;
    if (std::find(ips.begin(), ips.end(), found.ipaddr()) == ips.end()) ips.push_back(found.ipaddr());
  }
  freeaddrinfo(result);
  AddToCache(hostname, ips);
  return ips;
}

bool SocketAddress::EqualIPs(const SocketAddress& o) const {
  if (ip_.IsUnset() && o.ip_.IsUnset()) return hostname_ == o.hostname_;
  return ip_ == o.ip_;
}

bool SocketAddress::operator==(const SocketAddress& o) const {
  return EqualIPs(o) && EqualPorts(o);
}

bool SocketAddress::operator<(const SocketAddress& o) const {
  if (ip_ != o.ip_) return ip_ < o.ip_;
  if (ip_.IsUnset() && hostname_ != o.hostname_) return hostname_ < o.hostname_;
  return port_ < o.port_;
}

socklen_t SocketAddress::ToSockAddrStorage(sockaddr_storage* out) const {
  std::memset(out, 0, sizeof(*out));
  if (ip_.family() == AF_INET) {
    auto* sin = reinterpret_cast<sockaddr_in*>(out);
    sin->sin_family = AF_INET;
    sin->sin_port = htons(port_);
    sin->sin_addr = ip_.ipv4_address();
    return sizeof(sockaddr_in);
  }
  if (ip_.family() == AF_INET6) {
    auto* sin6 = reinterpret_cast<sockaddr_in6*>(out);
    sin6->sin6_family = AF_INET6;
    sin6->sin6_port = htons(port_);
    sin6->sin6_addr = ip_.ipv6_address();
    return sizeof(sockaddr_in6);
  }
  return 0;
}

bool SocketAddress::FromSockAddr(const sockaddr* addr, socklen_t len) {
  if (!addr) return false;
  if (addr->sa_family == AF_INET && len >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
    sockaddr_in sin;
    std::memcpy(&sin, addr, sizeof(sin));
    ip_ = IPAddress(sin.sin_addr);
    port_ = ntohs(sin.sin_port);
    return true;
  }
  if (addr->sa_family == AF_INET6 && len >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
    sockaddr_in6 sin6;
    std::memcpy(&sin6, addr, sizeof(sin6));
    ip_ = IPAddress(sin6.sin6_addr);
    port_ = ntohs(sin6.sin6_port);
    return true;
  }
  return false;
}

std::optional<DNSCache> SocketAddress::next(const std::string& hostname) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto& cache = Cache();
  auto it = std::find_if(cache.begin(), cache.end(),
                         [&](const DNSCache& e) { return e.host == hostname; });
  if (it == cache.end()) return std::nullopt;
  DNSCache entry = *it;
  cache.erase(it);
  cache.push_back(entry);
  return entry;
}

void SocketAddress::RemoveCachedHost(const DNSCache& entry) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto& cache = Cache();
  cache.erase(std::remove(cache.begin(), cache.end(), entry), cache.end());
}

size_t SocketAddress::CacheSize() {
  std::lock_guard<std::mutex> lock(CacheMutex());
  return Cache().size();
}

void SocketAddress::clearCache() {
  std::lock_guard<std::mutex> lock(CacheMutex());
  Cache().clear();
}

}  // namespace talk_base
