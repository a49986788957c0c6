// XmppSocket over a loopback connection to a listening socket on the same
// thread, with a stand-in TLS adapter whose handshake completes on a posted
// message.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/SSLAdapter.h"
#include "jingle/talk_base/SocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace buzz {
namespace {

// Passes bytes through; StartSSL "handshakes" until its posted message runs
// and refuses to send meanwhile, as a real adapter would.
class StandInTlsAdapter : public talk_base::SSLAdapter, public talk_base::MessageHandler {
 public:
  explicit StandInTlsAdapter(talk_base::AsyncSocket* socket) : SSLAdapter(socket) {}
  // Returns success at once, although the handshake ends only when the thread runs the posted
  // message. A test can therefore act in between.
  int StartSSL(const char* hostname, bool restartable) override {
    host = hostname;
    handshaking = true;
    talk_base::Thread::Current()->Post(this);
    return 0;
  }
  // Fails the way a non-blocking socket does when it cannot send yet, and counts the attempt so
  // that a test can tell bytes held back by XmppSocket from bytes tried and refused.
  int Send(const void* data, size_t len) override {
    if (handshaking) {
      ++sends_during_handshake;
      SetError(EWOULDBLOCK);
      return talk_base::SOCKET_ERROR;
    }
    return SSLAdapter::Send(data, len);
  }
  void OnMessage(talk_base::Message*) override {
    // The flag is cleared before the signal because a listener may send from inside it.
    handshaking = false;
    SignalConnectEvent(this);
  }

  // These are static because the adapter is created through the factory and the test never gets a
  // pointer to it. The fixture resets them for each test.
  static inline std::string host;
  static inline int sends_during_handshake = 0;
  bool handshaking = false;
};

class XmppSocketTest : public ::testing::Test, public sigslot::has_slots<> {
 protected:
  XmppSocketTest() {
    // The factory is global, so the previous one is kept and put back by the destructor.
    previous_factory_ = talk_base::SSLAdapter::SetFactory(
        [](talk_base::AsyncSocket* socket) -> talk_base::SSLAdapter* {
          return new StandInTlsAdapter(socket);
        });
    StandInTlsAdapter::host.clear();
    StandInTlsAdapter::sends_during_handshake = 0;
    listener_.reset(thread_.socketserver()->CreateAsyncSocket(AF_INET, SOCK_STREAM));
    // Port 0 lets the system choose a free port; tests read it back with GetLocalAddress.
    listener_->Bind(talk_base::SocketAddress("127.0.0.1", 0));
    listener_->Listen(1);
    listener_->SignalReadEvent.connect(this, &XmppSocketTest::OnAccept);
  }
  ~XmppSocketTest() override { talk_base::SSLAdapter::SetFactory(previous_factory_); }

  void OnAccept(talk_base::AsyncSocket*) {
    // Until this has run peer_ is null, so tests that use the peer wait for it.
    peer_.reset(listener_->Accept(nullptr));
    if (peer_) peer_->SignalReadEvent.connect(this, &XmppSocketTest::OnPeerRead);
  }
  void OnPeerRead(talk_base::AsyncSocket* socket) {
    char buffer[256];
    int n = socket->Recv(buffer, sizeof(buffer));
    if (n > 0) peer_received_.append(buffer, static_cast<size_t>(n));
  }
  void OnEvent(const char* name) { events_ += name; }
  void OnConnected() { OnEvent("connected;"); }
  void OnSslConnected() { OnEvent("tls;"); }
  void OnClosed() { OnEvent("closed;"); }

  // Pumps the thread until `done` or a generous limit.
  bool PumpUntil(const std::function<bool()>& done) {
    // The limit uses the steady clock, so a change of the system time cannot cut the wait short.
    // The condition is tested once more on return, which counts a success in the last round.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit) thread_.ProcessMessages(5);
    return done();
  }

  void Watch(XmppSocket* socket) {
    socket->SignalConnected.connect(this, &XmppSocketTest::OnConnected);
    socket->SignalSSLConnected.connect(this, &XmppSocketTest::OnSslConnected);
    socket->SignalClosed.connect(this, &XmppSocketTest::OnClosed);
  }

  talk_base::SSLAdapter::Factory previous_factory_;
  // Declared before the sockets, so that it is destroyed after them; its socket server created
  // them.
  talk_base::AutoThread thread_;
  std::unique_ptr<talk_base::AsyncSocket> listener_;
  std::unique_ptr<talk_base::AsyncSocket> peer_;
  std::string peer_received_;
  std::string events_;
};

TEST_F(XmppSocketTest, HoldsBytesUntilTheTlsHandshakeIsDone) {
  XmppSocket socket(true);
  Watch(&socket);
  ASSERT_TRUE(socket.Connect(listener_->GetLocalAddress()));
  socket.Write("early ", 6);  // before the connection is up
  // The two ends may finish in either order, so both are awaited.
  ASSERT_TRUE(PumpUntil([&] { return socket.state() == AsyncSocket::STATE_OPEN && peer_; }));
  ASSERT_TRUE(PumpUntil([&] { return peer_received_ == "early "; }));

  ASSERT_TRUE(socket.StartTls("game.example"));
  EXPECT_EQ(socket.state(), AsyncSocket::STATE_TLS_CONNECTING);
  // The handshake message is still waiting, as the thread has not been pumped since StartTls.
  // These bytes must be held back, and the count of zero below shows that the socket did not even
  // try to send them.
  socket.Write("secret", 6);
  ASSERT_TRUE(PumpUntil([&] { return peer_received_ == "early secret"; }));
  EXPECT_EQ(StandInTlsAdapter::host, "game.example");
  EXPECT_EQ(StandInTlsAdapter::sends_during_handshake, 0);
  EXPECT_EQ(socket.state(), AsyncSocket::STATE_TLS_OPEN);
  EXPECT_EQ(events_, "connected;tls;");
}

TEST_F(XmppSocketTest, StartTlsFailsWhenTlsWasNotAskedFor) {
  XmppSocket socket(false);
  ASSERT_TRUE(socket.Connect(listener_->GetLocalAddress()));
  ASSERT_TRUE(PumpUntil([&] { return socket.state() == AsyncSocket::STATE_OPEN; }));
  EXPECT_FALSE(socket.StartTls("game.example"));
}

// A close by the peer reaches the socket's owner at once, as does our own.
TEST_F(XmppSocketTest, ClosesAreSignalledOnce) {
  XmppSocket socket(false);
  Watch(&socket);
  ASSERT_TRUE(socket.Connect(listener_->GetLocalAddress()));
  ASSERT_TRUE(PumpUntil([&] { return peer_ != nullptr && socket.state() == AsyncSocket::STATE_OPEN; }));
  peer_->Close();
  ASSERT_TRUE(PumpUntil([&] { return socket.state() == AsyncSocket::STATE_CLOSED; }));
  EXPECT_EQ(events_, "connected;closed;");
  // The socket is closed already, so this returns false and must not signal a second time.
  EXPECT_FALSE(socket.Close());
  EXPECT_EQ(events_, "connected;closed;");
  EXPECT_FALSE(socket.Write("x", 1));
}

TEST_F(XmppSocketTest, RefusedConnectionIsReportedAsClosed) {
  // The address is read before the listener closes; afterwards nobody listens on that port.
  talk_base::SocketAddress unused = listener_->GetLocalAddress();
  listener_->Close();
  XmppSocket socket(false);
  Watch(&socket);
  // A refusal may be known at once or only after a while. In the first case Connect fails and sets
  // the error; in the second the close signal brings the news.
  if (socket.Connect(unused)) {
    ASSERT_TRUE(PumpUntil([&] { return socket.state() == AsyncSocket::STATE_CLOSED; }));
    EXPECT_EQ(events_, "closed;");
    EXPECT_EQ(socket.GetError(), ECONNREFUSED);
  } else {
    EXPECT_EQ(socket.error(), AsyncSocket::ERROR_WINSOCK);
  }
}

}  // namespace
}  // namespace buzz
