/*
 * Holds an address as a family tag plus a union in network byte order, and reads the union member
 * that the tag selects. IPv4 range and order checks go through v4AddressAsHostOrderInteger, where
 * the first octet is the most significant.
 */
#include "jingle/talk_base/IPAddress.h"

#include <arpa/inet.h>

#include <cstring>

namespace talk_base {

IPAddress::IPAddress() : family_(AF_UNSPEC) { std::memset(&u_, 0, sizeof(u_)); }

IPAddress::IPAddress(const in_addr& ip4) : family_(AF_INET) {
  std::memset(&u_, 0, sizeof(u_));
  u_.ip4 = ip4;
}

IPAddress::IPAddress(const in6_addr& ip6) : family_(AF_INET6) { u_.ip6 = ip6; }

IPAddress::IPAddress(uint32_t ip_in_host_byte_order) : family_(AF_INET) {
  std::memset(&u_, 0, sizeof(u_));
  u_.ip4.s_addr = htonl(ip_in_host_byte_order);
}

bool IPAddress::FromString(const std::string& text, IPAddress* out) {
  in_addr a4;
  // inet_pton returns 1 only when the whole text is a valid address, so a4 is read only after
  // success.
  if (inet_pton(AF_INET, text.c_str(), &a4) == 1) {
    *out = IPAddress(a4);
    return true;
  }
  in6_addr a6;
  if (inet_pton(AF_INET6, text.c_str(), &a6) == 1) {
    *out = IPAddress(a6);
    return true;
  }
  return false;
}

bool IPAddress::IsAny() const {
  if (family_ == AF_INET) return u_.ip4.s_addr == INADDR_ANY;
  if (family_ == AF_INET6) return IN6_IS_ADDR_UNSPECIFIED(&u_.ip6);
  return false;
}

bool IPAddress::IsLoopback() const {
  if (family_ == AF_INET) return (v4AddressAsHostOrderInteger() >> 24) == 127;
  if (family_ == AF_INET6) return IN6_IS_ADDR_LOOPBACK(&u_.ip6);
  return false;
}

std::string IPAddress::ToString() const {
  char buf[INET6_ADDRSTRLEN] = {0};
  if (family_ == AF_INET) {
    inet_ntop(AF_INET, &u_.ip4, buf, sizeof(buf));
  } else if (family_ == AF_INET6) {
    inet_ntop(AF_INET6, &u_.ip6, buf, sizeof(buf));
  }
  return buf;
}

uint32_t IPAddress::v4AddressAsHostOrderInteger() const {
  return family_ == AF_INET ? ntohl(u_.ip4.s_addr) : 0;
}

bool IPAddress::operator==(const IPAddress& o) const {
  if (family_ != o.family_) return false;
  if (family_ == AF_INET) return u_.ip4.s_addr == o.u_.ip4.s_addr;
  if (family_ == AF_INET6) return std::memcmp(&u_.ip6, &o.u_.ip6, sizeof(in6_addr)) == 0;
  // Two unset addresses are equal, which agrees with operator< returning false for them both ways.
  return true;
}

bool IPAddress::operator<(const IPAddress& o) const {
  if (family_ != o.family_) return family_ < o.family_;
  if (family_ == AF_INET) return v4AddressAsHostOrderInteger() < o.v4AddressAsHostOrderInteger();
  // IPv6 bytes are stored most significant first, so memcmp already gives numeric order.
  if (family_ == AF_INET6) return std::memcmp(&u_.ip6, &o.u_.ip6, sizeof(in6_addr)) < 0;
  return false;
}

}  // namespace talk_base
