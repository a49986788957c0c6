/*
 * Checks an address that holds a host name, an IP and a port, from parsing and comparison to name
 * resolution. Numeric text yields an IP at once, while a name stays unresolved until ResolveIP or
 * SetIP supplies one. Resolved hosts go into a cache shared by all addresses, so tests that
 * measure it clear it first.
 */
#include "jingle/talk_base/SocketAddress.h"

#include <gtest/gtest.h>

namespace {

using talk_base::DNSCache;
using talk_base::IPAddress;
using talk_base::SocketAddress;

TEST(SocketAddressTest, NumericAddressesAreResolvedAtOnce) {
  SocketAddress v4("127.0.0.1", 5222);
  EXPECT_FALSE(v4.IsUnresolved());
  EXPECT_TRUE(v4.IsComplete());
  EXPECT_TRUE(v4.IsLoopbackIP());
  EXPECT_EQ(v4.family(), AF_INET);
  EXPECT_EQ(v4.ToString(), "127.0.0.1:5222");
  // The integer is in host order with the first octet highest: 127 is 0x7F and the final 1 is the
  // lowest byte.
  EXPECT_EQ(v4.ipaddr().v4AddressAsHostOrderInteger(), 0x7F000001u);

  SocketAddress v6("::1", 80);
  EXPECT_EQ(v6.family(), AF_INET6);
  EXPECT_EQ(v6.ToString(), "[::1]:80");
  EXPECT_TRUE(v6.IsLoopbackIP());
}

TEST(SocketAddressTest, LocalhostResolvesToLoopbackKeepingItsName) {
  SocketAddress::clearCache();
  SocketAddress addr("localhost", 5222);
  EXPECT_TRUE(addr.IsUnresolved());
  EXPECT_EQ(addr.ToString(), "localhost:5222");
  // Starting at -1 shows that a 0 afterwards was really written by ResolveIP.
  int error = -1;
  ASSERT_TRUE(addr.ResolveIP(false, &error));
  EXPECT_EQ(error, 0);
  EXPECT_FALSE(addr.IsUnresolved());
  EXPECT_TRUE(addr.IsLoopbackIP());
  EXPECT_EQ(addr.family(), AF_INET);  // IPv4 first
  EXPECT_EQ(addr.hostname(), "localhost");
  EXPECT_EQ(addr.port(), 5222);
  EXPECT_GE(SocketAddress::CacheSize(), 1u);
}

TEST(SocketAddressTest, CacheGoesRoundAHostsAddressesAndForgetsOnRequest) {
  SocketAddress::clearCache();
  SocketAddress::ResolveAll("localhost");
  SocketAddress::ResolveAll("localhost");  // no duplicates
  // The size depends on the machine, as localhost may have an IPv4 address, an IPv6 one or both.
  // Later checks are therefore relative to n.
  const size_t n = SocketAddress::CacheSize();
  ASSERT_GE(n, 1u);
  auto first = SocketAddress::next("localhost");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->host, "localhost");
  EXPECT_TRUE(first->ip.IsLoopback());
  if (n > 1) {
    auto second = SocketAddress::next("localhost");
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(second->ip, first->ip);
  }
  EXPECT_FALSE(SocketAddress::next("elsewhere.example").has_value());

  SocketAddress::RemoveCachedHost(*first);
  EXPECT_EQ(SocketAddress::CacheSize(), n - 1);
  SocketAddress::clearCache();
  EXPECT_EQ(SocketAddress::CacheSize(), 0u);
}

TEST(SocketAddressTest, SettingTheIpKeepsTheHostName) {
  SocketAddress addr("chat.example", 5222);
  // 0x0A000001 is 10.0.0.1. The text form switches from the name to the IP, though hostname()
  // still gives the name.
  addr.SetIP(IPAddress(0x0A000001u));
  EXPECT_EQ(addr.hostname(), "chat.example");
  EXPECT_EQ(addr.ToString(), "10.0.0.1:5222");
  addr.SetIP(IPAddress());
  EXPECT_TRUE(addr.IsUnresolved());
}

// Rejected rows lack a host or port, have a port above 65535 or with a stray letter, or write IPv6
// without proper brackets. In "::1:80" nothing tells the port from the last address group.
TEST(SocketAddressTest, FromStringTable) {
  struct Row {
    const char* text;
    bool ok;
    const char* host;
    int port;
  } rows[] = {
      {"chat.example:5222", true, "chat.example", 5222},
      {"1.2.3.4:80", true, "1.2.3.4", 80},
      {"[::1]:443", true, "::1", 443},
      {"host", false, "", 0},
      {"host:", false, "", 0},
      {":80", false, "", 0},
      {"host:99999", false, "", 0},
      {"host:8x", false, "", 0},
      {"[::1]443", false, "", 0},
      {"::1:80", false, "", 0},
  };
  for (const Row& row : rows) {
    SocketAddress addr;
    EXPECT_EQ(addr.FromString(row.text), row.ok) << row.text;
    if (!row.ok) continue;
    EXPECT_EQ(addr.hostname(), row.host) << row.text;
    EXPECT_EQ(addr.port(), row.port) << row.text;
  }
}

TEST(SocketAddressTest, ComparisonUsesIpOrNameAndPort) {
  EXPECT_EQ(SocketAddress("127.0.0.1", 1), SocketAddress(0x7F000001u, 1));
  EXPECT_NE(SocketAddress("127.0.0.1", 1), SocketAddress("127.0.0.1", 2));
  EXPECT_EQ(SocketAddress("a.example", 1), SocketAddress("a.example", 1));
  EXPECT_NE(SocketAddress("a.example", 1), SocketAddress("b.example", 1));
  EXPECT_TRUE(SocketAddress("10.0.0.1", 9) < SocketAddress("10.0.0.2", 1));
  EXPECT_TRUE(SocketAddress().IsNil());
}

TEST(SocketAddressTest, AnEmptyNameDoesNotResolve) {
  SocketAddress addr("", 80);
  EXPECT_FALSE(addr.ResolveIP());
  EXPECT_TRUE(addr.IsNil());
}

}  // namespace
