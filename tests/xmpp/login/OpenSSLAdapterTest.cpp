// The TLS adapter against a tiny TLS server on loopback with a test
// authority made for each test: a trusted server is accepted, a wrong host
// name and an untrusted certificate are refused (also when the handshake
// completes within its first step), the built-in roots alone do not trust
// the test authority, and the server ending TLS in order closes the client
// at once.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include "xmpp/login/BuiltinRootCertificates.h"
#include "engine/core/Log.h"
#include "velmo/Log.h"

#include "xmpp/login/OpenSSLAdapter.h"
#include "tests/xmpp/support/TestAuthority.h"
#include "tests/xmpp/support/TlsTestServer.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace talk_base {
namespace {

using rummy_test::TestAuthority;
using rummy_test::TlsTestServer;

// A TCP socket whose first send returns only once the peer's reply has
// come (and stopped coming): a TLS handshake over it completes within its
// first step, as it can with a fast server on loopback, every time.
class ReplyFirstSocket : public AsyncSocketAdapter {
 public:
  using AsyncSocketAdapter::AsyncSocketAdapter;

  int Send(const void* pv, size_t cb) override {
    int sent = AsyncSocketAdapter::Send(pv, cb);
    if (sent > 0 && !waited_) {
      waited_ = true;
      WaitForReply();
    }
    return sent;
  }
  int Recv(void* pv, size_t cb) override {
    if (reply_.empty()) return AsyncSocketAdapter::Recv(pv, cb);
    const size_t n = std::min(cb, reply_.size());
    std::memcpy(pv, reply_.data(), n);
    reply_.erase(0, n);
    return static_cast<int>(n);
  }

 private:
  void WaitForReply() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    auto last = Clock::now();
    char buffer[4096];
    while (Clock::now() < deadline) {
      int n = AsyncSocketAdapter::Recv(buffer, sizeof(buffer));
      if (n > 0) {
        reply_.append(buffer, static_cast<size_t>(n));
        last = Clock::now();
      } else if (!reply_.empty() && Clock::now() - last > std::chrono::milliseconds(100)) {
        return;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
  }

  bool waited_ = false;
  std::string reply_;  // read ahead, handed out first
};

// One adapter over a loopback TCP socket, pumped on this thread.
class TlsClient : public sigslot::has_slots<> {
 public:
  explicit TlsClient(Thread* thread, bool reply_first = false) : thread_(thread) {
    AsyncSocket* tcp = thread->socketserver()->CreateAsyncSocket(AF_INET, SOCK_STREAM);
    if (reply_first) tcp = new ReplyFirstSocket(tcp);
    adapter_ = std::make_unique<OpenSSLAdapter>(tcp);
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

  bool send_ping = true;  // on connect; else the client never writes
  bool connected = false;
  bool closed = false;
  int close_error = 0;
  int close_events = 0;
  std::string received;

 private:
  void OnConnect(AsyncSocket*) {
    connected = true;
    if (send_ping) adapter_->Send("ping", 4);
  }
  void OnRead(AsyncSocket*) {
    char buffer[64];
    int n = adapter_->Recv(buffer, sizeof(buffer));
    if (n > 0) received.append(buffer, static_cast<size_t>(n));
  }
  void OnClose(AsyncSocket*, int error) {
    closed = true;
    close_error = error;
    ++close_events;
  }

  Thread* thread_;
  std::unique_ptr<OpenSSLAdapter> adapter_;
};

// Every console line written while it lives, with the warning level on.
class LogCapture {
 public:
  LogCapture() : mask_(velmo::Log::getInstance()->getLogMask()) {
    velmo::Log::getInstance()->setLogMask(velmo::Log::LOG_ERROR | velmo::Log::LOG_WARNING);
    velmo::Log::setConsoleSinkForTesting([this](int priority, const std::string& tag, const std::string& line) {
      lines_ += std::to_string(priority) + " " + tag + line;
    });
  }
  ~LogCapture() {
    velmo::Log::setConsoleSinkForTesting(nullptr);
    velmo::Log::getInstance()->setLogMask(mask_);
  }
  // Whether `text` was logged at `level`, as a whole message in the
  // message-only form (under the one-TAB tag).
  bool Has(uint32_t level, const std::string& text) const {
    const std::string line = std::to_string(velmo::Log::priorityOf(level)) + " \t" + text + "\n";
    return lines_.find(line) != std::string::npos;
  }
  const std::string& lines() const { return lines_; }

 private:
  uint32_t mask_;
  std::string lines_;
};

constexpr char kNoRootsText[] = "SSL_CTX creation failed: Failed to load any trusted ssl root certificates.";

class OpenSSLAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenSSLAdapter::InitializeSSL(nullptr));
    ASSERT_TRUE(authority_.ok());
    OpenSSLAdapter::RootCertificates roots;
    roots.extra_file = authority_.ca_file();
    OpenSSLAdapter::SetRootCertificates(roots);
  }
  void TearDown() override {
    OpenSSLAdapter::SetRootCertificates({});
    SetBuiltinRootCertificatesForTesting(nullptr);
  }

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

TEST_F(OpenSSLAdapterTest, TheKeyExchangeIsX25519WhereTheServerTakesItAndAnotherOfferedGroupElsewhere) {
  struct Case {
    const char* what;
    std::string serverGroups;
    int expected;
  } cases[] = {
      {"server's own choice", "", NID_X25519},
      {"server preferring P-384 too", "P-384:X25519", NID_X25519},
      {"P-384 alone", "P-384", NID_secp384r1},
      {"P-256 alone", "P-256", NID_X9_62_prime256v1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TlsTestServer server(authority_.Issue("server", {"localhost"}), TlsTestServer::Mode::kPingPong,
                         c.serverGroups);
    TlsClient client(&thread_);
    ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
    client.Run(server.port());
    server.Join();
    EXPECT_TRUE(client.connected);
    EXPECT_EQ(client.received, "pong");
    EXPECT_EQ(server.negotiated_group(), c.expected);
  }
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

TEST_F(OpenSSLAdapterTest, AHandshakeCompletedInItsFirstStepIsCheckedLikeAnyOther) {
  struct Case {
    const char* what;
    rummy_test::CertFiles cert;
    bool accepted;
  } cases[] = {
      {"trusted", authority_.Issue("good", {"localhost"}), true},
      {"wrong host name", authority_.Issue("wrong", {"wrong.example"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TlsTestServer server(c.cert);
    TlsClient client(&thread_, /*reply_first=*/true);
    ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
    client.Run(server.port());
    EXPECT_EQ(client.connected, c.accepted);
    EXPECT_EQ(client.received, c.accepted ? "pong" : "");
    if (!c.accepted) {
      EXPECT_TRUE(client.closed);
      EXPECT_EQ(client.close_error, -1);
      // Refused, the adapter passes nothing, in the clear least of all.
      EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_ERROR);
      EXPECT_EQ(client.adapter()->Send("ping", 4), -1);
    }
    client.adapter()->Close();
    server.Join();
    EXPECT_EQ(server.received(), c.accepted ? "ping" : "");
  }
}

// A refused certificate ends one way whatever the timing: refused inside
// StartSSL (the socket already connected, the server's reply already in),
// StartSSL still returns 0 and the close event comes once, from the queue,
// as it does for a refusal during the socket's events; each refusal is one
// warning line at the default level with its reason.
TEST_F(OpenSSLAdapterTest, ARefusedCertificateEndsByOneCloseEventWithAWarningWhateverTheTiming) {
  struct Case {
    const char* what;
    rummy_test::CertFiles cert;
    bool insideStart;
    const char* reason;
  } cases[] = {
      {"wrong host, inside StartSSL", authority_.Issue("wrong", {"wrong.example"}), true, "it does not name localhost"},
      {"wrong host, during the events", authority_.Issue("wrong", {"wrong.example"}), false,
       "it does not name localhost"},
      {"untrusted, inside StartSSL", authority_.SelfSigned("self", {"localhost"}), true, "self-signed"},
      {"untrusted, during the events", authority_.SelfSigned("self", {"localhost"}), false, "self-signed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::setLogSinkForTesting(
        [&lines](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    TlsTestServer server(c.cert);
    TlsClient client(&thread_, /*reply_first=*/c.insideStart);
    if (c.insideStart) {
      client.send_ping = false;
      client.adapter()->Connect(SocketAddress("127.0.0.1", server.port()));
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!client.connected && std::chrono::steady_clock::now() < deadline) thread_.ProcessMessages(10);
      ASSERT_TRUE(client.connected);
      client.connected = false;
      EXPECT_EQ(client.adapter()->StartSSL("localhost", false), 0);
      EXPECT_FALSE(client.closed);  // not inside the call
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!client.closed && std::chrono::steady_clock::now() < end) thread_.ProcessMessages(10);
    } else {
      ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
      client.Run(server.port());
    }
    engine::setLogSinkForTesting(nullptr);
    EXPECT_FALSE(client.connected);
    EXPECT_TRUE(client.closed);
    EXPECT_EQ(client.close_events, 1);
    EXPECT_EQ(client.close_error, -1);
    EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_ERROR);
    client.adapter()->Close();
    server.Join();
    EXPECT_EQ(server.received(), "");
    std::size_t warnings = 0;
    for (const auto& line : lines) {
      if (line.first != engine::LogLevel::Warning) continue;
      ++warnings;
      EXPECT_NE(line.second.find("server certificate refused for localhost: "), std::string::npos) << line.second;
      EXPECT_NE(line.second.find(c.reason), std::string::npos) << line.second;
    }
    EXPECT_EQ(warnings, 1u);
  }
}

TEST_F(OpenSSLAdapterTest, WithoutTheExtraRootTheBuiltinRootsAloneRefuseTheTestAuthority) {
  // The test authority is no built-in root, and nothing of the system's
  // trust store is consulted.
  OpenSSLAdapter::SetRootCertificates({});
  LogCapture log;
  TlsTestServer server(authority_.Issue("server", {"localhost"}));
  TlsClient client(&thread_);
  ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
  client.Run(server.port());
  EXPECT_FALSE(client.connected);
  EXPECT_TRUE(client.closed);
  EXPECT_EQ(client.close_error, -1);
  EXPECT_EQ(client.adapter()->ssl_state(), OpenSSLAdapter::SSL_ERROR);
  client.adapter()->Close();
  server.Join();
  EXPECT_TRUE(server.handshake_ok());  // refused by the check after the handshake
  EXPECT_EQ(server.received(), "");
  EXPECT_FALSE(log.Has(velmo::Log::LOG_ERROR, kNoRootsText)) << log.lines();
}

TEST_F(OpenSSLAdapterTest, NoLoadableBuiltinRootFailsTheHandshakeStart) {
  // The extra root stays given: it adds to the built-in set, it never
  // stands in for it.
  const unsigned char garbage[] = {0x30, 0x03, 0x02, 0x01, 0x00};
  const BuiltinRootCertificate undecodable[] = {{1, "not a certificate", garbage, sizeof(garbage)},
                                                {2, "truncated", garbage, 2}};
  struct Case {
    const char* what;
    BuiltinRootCertificateSet roots;
  } cases[] = {
      {"empty set", {nullptr, 0}},
      {"nothing decodes", {undecodable, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBuiltinRootCertificatesForTesting(&c.roots);
    LogCapture log;
    TlsTestServer server(authority_.Issue("server", {"localhost"}));
    TlsClient client(&thread_);
    client.adapter()->StartSSL("localhost", false);
    client.Run(server.port());
    EXPECT_TRUE(client.closed);
    EXPECT_EQ(client.close_error, -1);
    EXPECT_FALSE(client.connected);
    EXPECT_TRUE(log.Has(velmo::Log::LOG_ERROR, kNoRootsText)) << log.lines();
    // A root that does not decode is skipped silently.
    EXPECT_EQ(log.lines().find("Unable to add certificate."), std::string::npos) << log.lines();
    client.adapter()->Close();
  }
}

TEST_F(OpenSSLAdapterTest, AnUnreadableExtraRootFileIsLoggedAndTheBuiltinRootsStillLoad) {
  OpenSSLAdapter::RootCertificates missing;
  missing.extra_file = authority_.folder() + "/missing.pem";
  OpenSSLAdapter::SetRootCertificates(missing);
  LogCapture log;
  TlsTestServer server(authority_.Issue("server", {"localhost"}));
  TlsClient client(&thread_);
  client.adapter()->StartSSL("localhost", false);
  client.Run(server.port());
  EXPECT_TRUE(client.closed);
  EXPECT_FALSE(client.connected);
  client.adapter()->Close();
  server.Join();
  EXPECT_TRUE(server.handshake_ok());
  EXPECT_TRUE(log.Has(velmo::Log::LOG_WARNING, "Unable to add certificate.")) << log.lines();
  EXPECT_FALSE(log.Has(velmo::Log::LOG_ERROR, kNoRootsText)) << log.lines();
}

TEST_F(OpenSSLAdapterTest, TheServerEndingTlsInOrderClosesTheClientAtOnceWithoutAWrite) {
  // Whether or not the TCP connection ends with it, close_notify alone
  // closes the client: it never writes, so no failed write can tell it.
  struct Case {
    const char* what;
    TlsTestServer::Mode mode;
  } cases[] = {
      {"close_notify and FIN", TlsTestServer::Mode::kByeAndClose},
      {"close_notify, connection kept open", TlsTestServer::Mode::kByeAndCloseNotify},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TlsTestServer server(authority_.Issue("server", {"localhost"}), c.mode);
    TlsClient client(&thread_);
    client.send_ping = false;
    ASSERT_EQ(client.adapter()->StartSSL("localhost", false), 0);
    client.Run(server.port());  // until the close event, or a generous limit
    EXPECT_TRUE(client.connected);
    EXPECT_EQ(client.received, "bye");  // what came before the end is read first
    EXPECT_TRUE(client.closed);
    EXPECT_EQ(client.close_error, 0);  // an orderly close, as a plain socket reports one
    EXPECT_EQ(client.close_events, 1);
    // Nothing more is read.
    char buffer[8];
    EXPECT_EQ(client.adapter()->Recv(buffer, sizeof(buffer)), -1);
    EXPECT_EQ(client.adapter()->GetError(), EWOULDBLOCK);
    client.adapter()->Close();
    server.Join();
    if (c.mode == TlsTestServer::Mode::kByeAndCloseNotify) {
      EXPECT_TRUE(server.client_hung_up());
    }
  }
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

// The number of certificates in `context`'s store.
size_t StoredCount(SSL_CTX* context) {
  return static_cast<size_t>(sk_X509_OBJECT_num(X509_STORE_get0_objects(SSL_CTX_get_cert_store(context))));
}

// Whether `context`'s store holds the certificate of the PEM file `file`.
bool Holds(SSL_CTX* context, const std::string& file) {
  FILE* in = std::fopen(file.c_str(), "r");
  if (!in) return false;
  X509* wanted = PEM_read_X509(in, nullptr, nullptr, nullptr);
  std::fclose(in);
  bool found = false;
  STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(SSL_CTX_get_cert_store(context));
  for (int i = 0; wanted && i < sk_X509_OBJECT_num(objects) && !found; ++i) {
    X509* certificate = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objects, i));
    found = certificate && X509_cmp(certificate, wanted) == 0;
  }
  X509_free(wanted);
  return found;
}

TEST_F(OpenSSLAdapterTest, EveryContextHoldsTheBuiltInSetAndTheExtraRootsOfItsSettingsAlone) {
  using Ctx = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
  auto make = [] { return Ctx(OpenSSLAdapter::CreateContextForTesting(), &SSL_CTX_free); };
  auto store = [](const Ctx& c) { return SSL_CTX_get_cert_store(c.get()); };
  const size_t builtin = BuiltinRootCertificates().count;
  TestAuthority other;
  ASSERT_TRUE(other.ok());
  const std::string first = authority_.ca_file();
  const std::string copy = other.folder() + "/copy.pem";
  std::filesystem::copy_file(other.ca_file(), copy);

  OpenSSLAdapter::SetRootCertificates({});
  Ctx plain = make(), plainAgain = make();
  ASSERT_TRUE(plain && plainAgain);
  EXPECT_EQ(StoredCount(plain.get()), builtin);
  EXPECT_EQ(store(plain), store(plainAgain));  // decoded once, shared

  OpenSSLAdapter::SetRootCertificates({first});
  Ctx extra = make(), extraAgain = make();
  ASSERT_TRUE(extra && extraAgain);
  EXPECT_EQ(StoredCount(extra.get()), builtin + 1);
  EXPECT_TRUE(Holds(extra.get(), first));
  EXPECT_EQ(store(extra), store(extraAgain));
  EXPECT_NE(store(extra), store(plain));

  // Another file, then that path with other content: each context holds the
  // roots named when it was made, and the earlier ones keep theirs.
  OpenSSLAdapter::SetRootCertificates({copy});
  Ctx second = make();
  ASSERT_TRUE(second);
  EXPECT_EQ(StoredCount(second.get()), builtin + 1);
  EXPECT_TRUE(Holds(second.get(), other.ca_file()));
  EXPECT_FALSE(Holds(second.get(), first));
  std::filesystem::copy_file(first, copy, std::filesystem::copy_options::overwrite_existing);
  Ctx rewritten = make();
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(StoredCount(rewritten.get()), builtin + 1);
  EXPECT_TRUE(Holds(rewritten.get(), first));
  EXPECT_FALSE(Holds(rewritten.get(), other.ca_file()));
  EXPECT_TRUE(Holds(second.get(), other.ca_file()));
  EXPECT_TRUE(Holds(extra.get(), first));

  // A file that is not there adds nothing; the built-in store never took an
  // extra root.
  OpenSSLAdapter::SetRootCertificates({other.folder() + "/missing.pem"});
  Ctx missing = make();
  ASSERT_TRUE(missing);
  EXPECT_EQ(store(missing), store(plain));
  EXPECT_EQ(StoredCount(plain.get()), builtin);
  EXPECT_FALSE(Holds(plain.get(), first));
}

TEST_F(OpenSSLAdapterTest, AHandshakeReusesTheLastContextOnlyWhileItsRootsAreStillInForce) {
  using Ctx = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
  auto acquire = [] { return Ctx(OpenSSLAdapter::AcquireContextForTesting(), &SSL_CTX_free); };
  const size_t builtin = BuiltinRootCertificates().count;
  TestAuthority other;
  ASSERT_TRUE(other.ok());
  const std::string first = authority_.ca_file();
  const std::string copy = other.folder() + "/copy.pem";
  std::filesystem::copy_file(other.ca_file(), copy);

  OpenSSLAdapter::SetRootCertificates({first});
  Ctx extra = acquire(), extraAgain = acquire();
  ASSERT_TRUE(extra && extraAgain);
  EXPECT_EQ(extra.get(), extraAgain.get());
  EXPECT_EQ(StoredCount(extra.get()), builtin + 1);
  EXPECT_TRUE(Holds(extra.get(), first));

  struct Case {
    const char* what;
    std::function<void()> change;
    std::string holds;     // the extra root the next context holds, or none
    std::string notHolds;  // an extra root it must not hold
  } cases[] = {
      {"other roots named", [&] { OpenSSLAdapter::SetRootCertificates({copy}); }, other.ca_file(), first},
      {"same path, other content",
       [&] { std::filesystem::copy_file(first, copy, std::filesystem::copy_options::overwrite_existing); },
       first, other.ca_file()},
      {"no extra roots", [&] { OpenSSLAdapter::SetRootCertificates({}); }, "", first},
  };
  Ctx previous = std::move(extra);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Ctx next = acquire(), nextAgain = acquire();
    ASSERT_TRUE(next && nextAgain);
    EXPECT_NE(next.get(), previous.get());
    EXPECT_EQ(next.get(), nextAgain.get());
    EXPECT_EQ(StoredCount(next.get()), builtin + (c.holds.empty() ? 0 : 1));
    if (!c.holds.empty()) {
      EXPECT_TRUE(Holds(next.get(), c.holds));
    }
    EXPECT_FALSE(Holds(next.get(), c.notHolds));
    previous = std::move(next);
  }
  EXPECT_TRUE(Holds(extraAgain.get(), first));  // a context in use keeps its roots

  // Another built-in set: a new context with it; none when no root loads.
  const BuiltinRootCertificateSet none{nullptr, 0};
  SetBuiltinRootCertificatesForTesting(&none);
  EXPECT_FALSE(acquire());
  SetBuiltinRootCertificatesForTesting(nullptr);
  Ctx restored = acquire();
  ASSERT_TRUE(restored);
  EXPECT_NE(restored.get(), previous.get());
  EXPECT_EQ(StoredCount(restored.get()), builtin);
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
