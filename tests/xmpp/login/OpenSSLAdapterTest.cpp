// The TLS adapter against a tiny TLS server on loopback with a test
// authority made for each test: a trusted server is accepted, a wrong host
// name and an untrusted certificate are refused.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>

#include "xmpp/login/OpenSSLAdapter.h"
#include "tests/xmpp/support/TestAuthority.h"
#include "tests/xmpp/support/TlsTestServer.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace talk_base {
namespace {

using rummy_test::TestAuthority;
using rummy_test::TlsTestServer;

// One adapter over a loopback TCP socket, pumped on this thread.
class TlsClient : public sigslot::has_slots<> {
 public:
  explicit TlsClient(Thread* thread) : thread_(thread) {
    adapter_ = std::make_unique<OpenSSLAdapter>(
        thread->socketserver()->CreateAsyncSocket(AF_INET, SOCK_STREAM));
    adapter_->SignalConnectEvent.connect(this, &TlsClient::OnConnect);
    adapter_->SignalReadEvent.connect(this, &TlsClient::OnRead);
    adapter_->SignalCloseEvent.connect(this, &TlsClient::OnClose);
  }

  OpenSSLAdapter* adapter() { return adapter_.get(); }

  // Connects, then runs until "pong" came or the adapter closed.
  void Run(int port) {
    adapter_->Connect(SocketAddress("127.0.0.1", port));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (received != "pong" && !closed && std::chrono::steady_clock::now() < deadline) {
      thread_->ProcessMessages(10);
    }
  }

  bool connected = false;
  bool closed = false;
  int close_error = 0;
  std::string received;

 private:
  void OnConnect(AsyncSocket*) {
    connected = true;
    adapter_->Send("ping", 4);
  }
  void OnRead(AsyncSocket*) {
    char buffer[64];
    int n = adapter_->Recv(buffer, sizeof(buffer));
    if (n > 0) received.append(buffer, static_cast<size_t>(n));
  }
  void OnClose(AsyncSocket*, int error) {
    closed = true;
    close_error = error;
  }

  Thread* thread_;
  std::unique_ptr<OpenSSLAdapter> adapter_;
};

class OpenSSLAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenSSLAdapter::InitializeSSL(nullptr));
    ASSERT_TRUE(authority_.ok());
    OpenSSLAdapter::RootCertificates roots;
    roots.extra_file = authority_.ca_file();
    OpenSSLAdapter::SetRootCertificates(roots);
  }
  void TearDown() override { OpenSSLAdapter::SetRootCertificates({}); }

  TestAuthority authority_;
  PhysicalSocketServer socket_server_;
  AutoThread thread_{&socket_server_};
};

TEST_F(OpenSSLAdapterTest, TrustedServerForTheHostIsAcceptedAndCarriesData) {
  TlsTestServer server(authority_.Issue("server", {"localhost", "rummy.test"}));
  TlsClient client(&thread_);
  ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
  EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_WAIT);
  client.Run(server.port());
  server.Join();
  EXPECT_TRUE(client.connected);
  EXPECT_EQ(client.received, "pong");
  EXPECT_EQ(server.received(), "ping");
  EXPECT_EQ(server.server_name(), "localhost");
  EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_CONNECTED);
  EXPECT_EQ(client.adapter()->Send("", 0), 0);
}

TEST_F(OpenSSLAdapterTest, WrongHostUntrustedAndNamelessServersAreRefused) {
  struct Case {
    const char* what;
    rummy_test::CertFiles cert;
    std::string expected_host;
  } cases[] = {
      {"wrong host name", authority_.Issue("wrong", {"wrong.example"}), "localhost"},
      {"untrusted", authority_.SelfSigned("self", {"localhost"}), "localhost"},
      {"no expected host", authority_.Issue("good", {"localhost"}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TlsTestServer server(c.cert);
    TlsClient client(&thread_);
    ASSERT_EQ(client.adapter()->StartSSL(c.expected_host.c_str(), false), 0);
    client.Run(server.port());
    EXPECT_FALSE(client.connected);
    EXPECT_TRUE(client.closed);
    EXPECT_EQ(client.close_error, -1);
    EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_ERROR);
    // Nothing passes once refused.
    EXPECT_EQ(client.adapter()->Send("ping", 4), -1);
    client.adapter()->Close();
    server.Join();
    EXPECT_EQ(server.received(), "");
  }
}

TEST_F(OpenSSLAdapterTest, WithoutTheTestAuthorityTheSystemRootsDoNotTrustTheServer) {
  OpenSSLAdapter::SetRootCertificates({});  // the system's roots only
  TlsTestServer server(authority_.Issue("server", {"localhost"}));
  TlsClient client(&thread_);
  client.adapter()->StartSSL("localhost", false);
  client.Run(server.port());
  EXPECT_FALSE(client.connected);
  EXPECT_TRUE(client.closed);
}

TEST_F(OpenSSLAdapterTest, NoLoadableRootFailsTheHandshakeStart) {
  OpenSSLAdapter::RootCertificates none;
  none.folder = "";
  none.extra_file = authority_.folder() + "/missing.pem";
  OpenSSLAdapter::SetRootCertificates(none);
  TlsTestServer server(authority_.Issue("server", {"localhost"}));
  TlsClient client(&thread_);
  client.adapter()->StartSSL("localhost", false);
  client.Run(server.port());
  EXPECT_TRUE(client.closed);
  EXPECT_EQ(client.close_error, -1);
  EXPECT_FALSE(client.connected);
  client.adapter()->Close();
}

TEST_F(OpenSSLAdapterTest, StartTwiceIsRefusedAndARestartableCloseWaitsAgain) {
  TlsClient client(&thread_);
  EXPECT_EQ(client.adapter()->StartSSL("localhost", true), 0);
  EXPECT_EQ(client.adapter()->StartSSL("localhost", true), -1);
  EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_WAIT);
  // Before the handshake nothing is sent in the clear.
  EXPECT_EQ(client.adapter()->Send("x", 1), -1);
  EXPECT_EQ(client.adapter()->GetError(), EWOULDBLOCK);
  client.adapter()->Close();
  EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_WAIT);

  TlsClient plain(&thread_);
  plain.adapter()->StartSSL("localhost", false);
  plain.adapter()->Close();
  EXPECT_EQ(plain.adapter()->ssl_state(), OpenSSLAdapter::SSL_NONE);
}

TEST_F(OpenSSLAdapterTest, InstallMakesItTheAdapterOfTalkBase) {
  OpenSSLAdapter::Install();
  EXPECT_TRUE(talk_base::InitializeSSL());
  std::unique_ptr<SSLAdapter> adapter(
      SSLAdapter::Create(socket_server_.CreateAsyncSocket(AF_INET, SOCK_STREAM)));
  EXPECT_NE(dynamic_cast<OpenSSLAdapter*>(adapter.get()), nullptr);
  SSLAdapter::SetFactory(nullptr);
  SetSSLHooks(nullptr, nullptr);
}

}  // namespace
}  // namespace talk_base
