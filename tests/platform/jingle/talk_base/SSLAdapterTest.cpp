/*
 * Checks how SSL support is plugged in: a factory decides what SSLAdapter::Create returns, and a
 * pair of hooks stands behind InitializeSSL and CleanupSSL. With none installed, creation gives
 * null and both calls give false. With a factory, the adapter wraps a real loopback socket and
 * passes its events on under its own identity.
 */
#include "jingle/talk_base/SSLAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestUtil.h"
#include "jingle/talk_base/PhysicalSocketServer.h"

namespace {

using talk_base::AsyncSocket;
using talk_base::SSLAdapter;
using talk_base::SocketAddress;

// Passes data through and records StartSSL, as a TLS implementation would
// before its handshake.
class PassThroughAdapter : public SSLAdapter {
 public:
  explicit PassThroughAdapter(AsyncSocket* s) : SSLAdapter(s) {}
  int StartSSL(const char* hostname, bool restartable) override {
    host = hostname;
    this->restartable = restartable;
    return 0;
  }
  std::string host;
  bool restartable = false;
};

class Seen : public sigslot::has_slots<> {
 public:
  void OnConnect(AsyncSocket* s) { connected_as = s; }
  AsyncSocket* connected_as = nullptr;
};

class SSLAdapterTest : public ::testing::Test {
 protected:
  // Factory and hooks are set through static or free functions and so outlast a test. The hooks
  // capture a test's locals by reference, which must not be called once that test has returned.
  ~SSLAdapterTest() override {
    SSLAdapter::SetFactory(nullptr);
    talk_base::SetSSLHooks(nullptr, nullptr);
  }
  talk_base::PhysicalSocketServer ss_;
};

TEST_F(SSLAdapterTest, WithoutAFactoryCreateReturnsNullAndTheCallerKeepsTheSocket) {
  std::unique_ptr<AsyncSocket> s(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  EXPECT_EQ(SSLAdapter::Create(s.get()), nullptr);
  EXPECT_FALSE(talk_base::InitializeSSL());
  EXPECT_FALSE(talk_base::CleanupSSL());
}

TEST_F(SSLAdapterTest, TheInstalledFactoryWrapsTheSocketAndReRaisesItsEvents) {
  SSLAdapter::SetFactory([](AsyncSocket* s) { return new PassThroughAdapter(s); });
  std::unique_ptr<AsyncSocket> listener(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  ASSERT_EQ(listener->Bind(SocketAddress("127.0.0.1", 0)), 0);
  ASSERT_EQ(listener->Listen(1), 0);

  std::unique_ptr<SSLAdapter> adapter(SSLAdapter::Create(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM)));
  ASSERT_TRUE(adapter);
  Seen seen;
  adapter->SignalConnectEvent.connect(&seen, &Seen::OnConnect);
  ASSERT_EQ(adapter->StartSSL("chat.example", false), 0);
  ASSERT_EQ(adapter->Connect(listener->GetLocalAddress()), 0);
  // Connect only starts the connection; the event arrives while the socket server is pumped.
  ASSERT_TRUE(talk_base_test::PumpUntil(&ss_, [&] { return seen.connected_as != nullptr; }));
  EXPECT_EQ(seen.connected_as, adapter.get());  // the adapter, not the wrapped socket
  EXPECT_EQ(static_cast<PassThroughAdapter*>(adapter.get())->host, "chat.example");
  EXPECT_FALSE(adapter->ignore_bad_cert());
}

TEST_F(SSLAdapterTest, InitializeAndCleanupCallTheInstalledHooks) {
  int inits = 0, cleanups = 0;
  // Returning cb == nullptr makes the EXPECT_TRUE on InitializeSSL also prove that a call without
  // arguments passes a null callback.
  talk_base::SetSSLHooks([&](talk_base::VerificationCallback cb) { ++inits; return cb == nullptr; },
                         [&] { ++cleanups; return true; });
  EXPECT_TRUE(talk_base::InitializeSSL());
  // A second call reaches the hook again, hence inits is 2.
  EXPECT_TRUE(talk_base::InitializeSSL());
  EXPECT_TRUE(talk_base::CleanupSSL());
  EXPECT_EQ(inits, 2);
  EXPECT_EQ(cleanups, 1);
}

}  // namespace
