// Sockets on loopback, pumped on the test thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "TestUtil.h"
#include "jingle/talk_base/AsyncSocket.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace {

using talk_base::AsyncSocket;
using talk_base::Socket;
using talk_base::SocketAddress;
using talk_base_test::PumpUntil;

// Counts the events of one socket and keeps what it read.
class Events : public sigslot::has_slots<> {
 public:
  // Must be attached before the events of interest are pumped, since earlier ones are not
  // replayed. The has_slots base disconnects these slots when the object is destroyed, so it may
  // go before its socket.
  explicit Events(AsyncSocket* s) {
    s->SignalConnectEvent.connect(this, &Events::OnConnect);
    s->SignalReadEvent.connect(this, &Events::OnRead);
    s->SignalWriteEvent.connect(this, &Events::OnWrite);
    s->SignalCloseEvent.connect(this, &Events::OnClose);
  }
  void OnConnect(AsyncSocket*) { ++connects; }
  void OnRead(AsyncSocket* s) {
    ++reads;
    // On a listener a read event means a connection is waiting for Accept, so it is counted but
    // there is no data to read.
    if (s->GetState() != Socket::CS_CONNECTED) return;  // a listening socket
    char buf[4096];
    // Reads until Recv gives 0 or less. TCP keeps no message borders, so a text may arrive in
    // pieces and tests compare the collected data.
    int n;
    while ((n = s->Recv(buf, sizeof(buf))) > 0) data.append(buf, n);
  }
  void OnWrite(AsyncSocket*) { ++writes; }
  void OnClose(AsyncSocket*, int err) {
    ++closes;
    close_error = err;
  }

  // close_error starts at -1 so that an orderly close, reported as 0, differs from no close at
  // all.
  int connects = 0, reads = 0, writes = 0, closes = 0, close_error = -1;
  std::string data;
};

class SocketTest : public ::testing::Test {
 protected:
  // A listener on 127.0.0.1 with a port chosen by the system.
  std::unique_ptr<AsyncSocket> Listen() {
    // EXPECT is used here because the ASSERT macros return without a value, which a function with
    // a result cannot do.
    std::unique_ptr<AsyncSocket> listener(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
    EXPECT_EQ(listener->Bind(SocketAddress("127.0.0.1", 0)), 0);
    EXPECT_EQ(listener->Listen(5), 0);
    EXPECT_NE(listener->GetLocalAddress().port(), 0);
    return listener;
  }

  talk_base::PhysicalSocketServer ss_;
};

TEST_F(SocketTest, ConnectSendReceiveAndCloseOnLoopback) {
  auto listener = Listen();
  Events listen_events(listener.get());
  std::unique_ptr<AsyncSocket> client(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  Events client_events(client.get());

  ASSERT_EQ(client->Connect(listener->GetLocalAddress()), 0);
  EXPECT_EQ(client->GetState(), Socket::CS_CONNECTING);
  // Waits for both ends: the client's connect event alone does not show that the listener has seen
  // the connection that Accept is to fetch.
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.connects == 1 && listen_events.reads > 0; }));
  EXPECT_EQ(client->GetState(), Socket::CS_CONNECTED);

  SocketAddress peer;
  std::unique_ptr<AsyncSocket> server(listener->Accept(&peer));
  ASSERT_TRUE(server);
  EXPECT_EQ(peer, client->GetLocalAddress());
  EXPECT_EQ(server->GetState(), Socket::CS_CONNECTED);
  Events server_events(server.get());

  ASSERT_EQ(client->Send("hello", 5), 5);
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return server_events.data == "hello"; }));
  ASSERT_EQ(server->Send("world!", 6), 6);
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.data == "world!"; }));

  server->Close();  // our own close raises nothing on this side
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.closes == 1; }));
  EXPECT_EQ(client_events.close_error, 0);  // orderly close by the peer
  EXPECT_EQ(client->GetState(), Socket::CS_CLOSED);
  EXPECT_EQ(server_events.closes, 0);
}

TEST_F(SocketTest, ConnectionRefusedIsReported) {
  int port;
  {
    auto listener = Listen();
    port = listener->GetLocalAddress().port();
  }  // closed: nobody listens there now
  std::unique_ptr<AsyncSocket> client(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  Events events(client.get());
  int rc = client->Connect(SocketAddress("127.0.0.1", port));
  // A refusal on loopback may come straight from Connect or later as a close event; which one
  // depends on the system, so both count as correct.
  if (rc == talk_base::SOCKET_ERROR) {
    EXPECT_EQ(client->GetError(), ECONNREFUSED);
  } else {
    ASSERT_TRUE(PumpUntil(&ss_, [&] { return events.closes == 1; }));
    EXPECT_EQ(events.close_error, ECONNREFUSED);
    EXPECT_EQ(events.connects, 0);
  }
  EXPECT_EQ(client->GetState(), Socket::CS_CLOSED);
}

TEST_F(SocketTest, ConnectResolvesAHostName) {
  auto listener = Listen();
  std::unique_ptr<AsyncSocket> client(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  Events events(client.get());
  SocketAddress by_name("localhost", listener->GetLocalAddress().port());
  ASSERT_TRUE(by_name.IsUnresolved());
  ASSERT_EQ(client->Connect(by_name), 0);
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return events.connects == 1; }));
  EXPECT_TRUE(client->GetRemoteAddress().IsLoopbackIP());
}

TEST_F(SocketTest, AFullSendBufferBlocksAndAWriteEventFollowsTheDrain) {
  auto listener = Listen();
  Events listen_events(listener.get());
  std::unique_ptr<AsyncSocket> client(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  Events client_events(client.get());
  ASSERT_EQ(client->Connect(listener->GetLocalAddress()), 0);
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.connects == 1 && listen_events.reads; }));
  std::unique_ptr<AsyncSocket> server(listener->Accept(nullptr));
  // Takes the write event that follows connecting out of the way, so that a count of 2 further
  // down can only mean a new one after the blocked send.
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.writes == 1; }));  // once after connecting

  // A small send buffer makes the client block sooner.
  client->SetOption(Socket::OPT_SNDBUF, 4096);
  const std::string chunk(16384, 'x');
  size_t sent = 0;
  // Nothing reads on the server side yet, so the buffers fill until Send fails. Send may take only
  // part of a chunk, hence the sum of its results. The limit of 64 MiB equals 4096 full chunks of
  // 16384 bytes and keeps a send that never blocks from looping forever.
  while (true) {
    int n = client->Send(chunk.data(), chunk.size());
    if (n < 0) break;
    sent += n;
    ASSERT_LT(sent, 64u << 20) << "send never blocked";
  }
  EXPECT_TRUE(client->IsBlocking());
  // Attaching the reader only now starts the drain, which frees room for the client and brings its
  // second write event.
  Events server_events(server.get());
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return client_events.writes == 2; }));
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return server_events.data.size() == sent; }));
}

TEST_F(SocketTest, NoDelayOptionRoundTrips) {
  std::unique_ptr<AsyncSocket> s(ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM));
  ASSERT_EQ(s->SetOption(Socket::OPT_NODELAY, 1), 0);
  int value = 0;
  ASSERT_EQ(s->GetOption(Socket::OPT_NODELAY, &value), 0);
  // Systems may report an enabled option as any nonzero number, so 1 is not demanded.
  EXPECT_NE(value, 0);
}

// Deletes its socket from inside the close event.
class Deleter : public sigslot::has_slots<> {
 public:
  // Listens to both read and close, as either may come first. Whichever does deletes the socket
  // and nulls the pointer, which the test polls as its sign of completion.
  explicit Deleter(AsyncSocket* s) : socket(s) {
    s->SignalCloseEvent.connect(this, &Deleter::OnClose);
    s->SignalReadEvent.connect(this, &Deleter::OnRead);
  }
  void OnRead(AsyncSocket*) {
    delete socket;
    socket = nullptr;
  }
  void OnClose(AsyncSocket*, int) {
    delete socket;
    socket = nullptr;
  }
  AsyncSocket* socket;
};

TEST_F(SocketTest, ASlotMayDeleteTheSocketInsideItsEvent) {
  auto listener = Listen();
  Events listen_events(listener.get());
  // A raw pointer, because the Deleter's slot frees the socket; a unique_ptr here would delete it
  // a second time.
  auto* client = ss_.CreateAsyncSocket(AF_INET, SOCK_STREAM);
  Deleter deleter(client);
  ASSERT_EQ(client->Connect(listener->GetLocalAddress()), 0);
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return listen_events.reads > 0; }));
  std::unique_ptr<AsyncSocket> server(listener->Accept(nullptr));
  server->Send("x", 1);  // readable and writable in the same round
  ASSERT_TRUE(PumpUntil(&ss_, [&] { return deleter.socket == nullptr; }));
  // One more round without waiting gives a leftover event for the deleted socket its chance to
  // show.
  ss_.Wait(0, true);  // no event for the deleted socket
}

TEST(SocketThreadTest, SocketEventsAndMessagesInterleaveOnOneThread) {
  talk_base::Thread thread;
  ASSERT_TRUE(thread.Start());
  // Everything below lives on `thread`; the test only talks to it by Invoke.
  struct Peer {
    std::unique_ptr<AsyncSocket> listener, client;
    std::unique_ptr<Events> client_events;
  } peer;
  // The lambda runs on the other thread and uses that thread's own socket server, so its loop is
  // the one that dispatches these sockets. Invoke hands back the lambda's result, here the port.
  int port = thread.Invoke([&] {
    auto* ss = talk_base::Thread::Current()->socketserver();
    peer.listener.reset(ss->CreateAsyncSocket(AF_INET, SOCK_STREAM));
    peer.listener->Bind(SocketAddress("127.0.0.1", 0));
    peer.listener->Listen(1);
    peer.client.reset(ss->CreateAsyncSocket(AF_INET, SOCK_STREAM));
    peer.client_events = std::make_unique<Events>(peer.client.get());
    peer.client->Connect(peer.listener->GetLocalAddress());
    return static_cast<int>(peer.listener->GetLocalAddress().port());
  });
  EXPECT_NE(port, 0);
  bool connected = false;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Polls through Invoke because connects is written on the other thread and a direct read would
  // be a data race. The 20 second limit turns a lost event into a failure instead of a hang.
  while (!connected && std::chrono::steady_clock::now() < limit) {
    connected = thread.Invoke([&] { return peer.client_events->connects == 1; });
  }
  EXPECT_TRUE(connected);  // the thread's loop dispatched the socket event
  // Slots and sockets are torn down on the thread that dispatches them, while it still runs. Left
  // to the end of the test, they would be destroyed on the test thread.
  thread.Invoke([&] {
    peer.client_events.reset();
    peer.client.reset();
    peer.listener.reset();
  });
  thread.Stop();
}

}  // namespace

namespace {

TEST(PhysicalSocketServerTest, ASocketThatOutlivesItsServerCanStillBeClosedAndDeleted) {
  std::unique_ptr<AsyncSocket> orphan;
  {
    talk_base::PhysicalSocketServer ss;
    orphan.reset(ss.CreateAsyncSocket(AF_INET, SOCK_STREAM));
    ASSERT_TRUE(orphan);
  }
  EXPECT_EQ(orphan->Close(), 0);
  orphan.reset();  // no use of the dead server (checked by ASan)
}

TEST(PhysicalSocketServerTest, WakeUpEndsAnEndlessWaitFromAnotherThread) {
  talk_base::PhysicalSocketServer ss;
  // WakeUp may run before Wait has begun or during it, and must end the wait in both cases. A lost
  // wake-up would hang here, as kForever sets no limit.
  std::thread waker([&] { ss.WakeUp(); });
  EXPECT_TRUE(ss.Wait(talk_base::SocketServer::kForever, true));
  waker.join();
}

}  // namespace
