// An IPv4 or IPv6 address, or none (AF_UNSPEC).
#ifndef JINGLE_TALK_BASE_IPADDRESS_H_
#define JINGLE_TALK_BASE_IPADDRESS_H_

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace talk_base {

class IPAddress {
 public:
  IPAddress();  // unset: family AF_UNSPEC
  explicit IPAddress(const in_addr& ip4);
  explicit IPAddress(const in6_addr& ip6);
  // An IPv4 address from its host-order integer (0x7F000001 is 127.0.0.1).
  explicit IPAddress(uint32_t ip_in_host_byte_order);

  // Parses a numeric IPv4 or IPv6 text ("10.0.0.1", "::1"). False, and
  // `out` left unchanged, for anything else.
  static bool FromString(const std::string& text, IPAddress* out);

  int family() const { return family_; }
  bool IsUnset() const { return family_ == AF_UNSPEC; }
  bool IsAny() const;       // 0.0.0.0 or ::
  bool IsLoopback() const;  // 127.0.0.0/8 or ::1
  // "1.2.3.4" or "::1"; empty when unset.
  std::string ToString() const;
  // For IPv4; 0 otherwise.
  uint32_t v4AddressAsHostOrderInteger() const;
  const in_addr& ipv4_address() const { return u_.ip4; }
  const in6_addr& ipv6_address() const { return u_.ip6; }

  bool operator==(const IPAddress& o) const;
  bool operator!=(const IPAddress& o) const { return !(*this == o); }
  // Orders by family, then bytes.
  bool operator<(const IPAddress& o) const;

 private:
  int family_;
  union {
    in_addr ip4;
    in6_addr ip6;
  } u_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_IPADDRESS_H_
