// The client over a real TCP connection on loopback, against a tiny server
// scripted in this file that runs on its own thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>
#include <regex>
#include <string>
#include <thread>

#include "TestTasks.h"
#include "XmppEngineTestUtil.h"
#include "jingle/buzz/HandOverBudget.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/Thread.h"

namespace buzz {
namespace {

using testing::kFeatures;
using testing::kServerHeader;
using testing::ListenerTask;
using testing::RequestTask;
using testing::ScriptedLoginHook;

// Blocking server side of one connection. Every read gives up after
// kReadLimitSeconds, so a broken client cannot hang the test.
class ScriptedServer {
 public:
  static constexpr int kReadLimitSeconds = 10;

  ScriptedServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, 1);
    timeval limit{kReadLimitSeconds, 0};  // accept gives up too
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~ScriptedServer() {
    if (thread_.joinable()) thread_.join();
    if (connection_ >= 0) close(connection_);
    close(listener_);
  }

  int port() const { return port_; }
  int connection() const { return connection_; }

  // Accepts one connection and runs `script` on it, on a thread of its own.
  // The script returns an empty text when all went as expected, else what
  // went wrong.
  void Start(std::function<std::string(ScriptedServer*)> script) {
    thread_ = std::thread([this, script] {
      connection_ = accept(listener_, nullptr, nullptr);
      if (connection_ < 0) {
        failure = "accept";
        return;
      }
      timeval limit{kReadLimitSeconds, 0};
      setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
      failure = script(this);
    });
  }
  void Join() { thread_.join(); }

  // Reads until `marker` arrives after what earlier calls consumed.
  bool ReadUntil(const std::string& marker) {
    while (received.find(marker, scanned_) == std::string::npos) {
      char buffer[1024];
      ssize_t n = recv(connection_, buffer, sizeof(buffer), 0);
      if (n <= 0) return false;
      received.append(buffer, static_cast<size_t>(n));
    }
    scanned_ = received.find(marker, scanned_) + marker.size();
    return true;
  }
  void Send(const std::string& text) { send(connection_, text.data(), text.size(), MSG_NOSIGNAL); }
  // The stream header and features, once the client's header is in.
  bool OpenStream() {
    if (!ReadUntil("xmlns=\"jabber:client\">\r\n")) return false;
    Send(std::string(kServerHeader) + kFeatures);
    return true;
  }

  std::string received;  // everything the client sent (read after Join)
  std::string failure;   // what went wrong on the server's side; empty if nothing

 private:
  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
  size_t scanned_ = 0;
  std::thread thread_;
};

// Records the client's states and starts the tasks once the session opens.
class Session : public sigslot::has_slots<> {
 public:
  explicit Session(XmppClient* client) : client_(client) {
    client->SignalStateChange.connect(this, &Session::OnState);
  }
  void OnState(XmppEngine::State state) {
    states.push_back(state);
    if (state != XmppEngine::STATE_OPEN) return;
    auto* listener = new ListenerTask(client_, QName("rummy:iq:broadcast:turn", "query"));
    listener->pushes_out = &pushes;
    listener->Start();
    auto* request = new RequestTask(client_, JID_EMPTY);
    request->reply_type_out = &reply_type;
    request->Start();
  }

  std::vector<int> states;
  int pushes = 0;
  std::string reply_type;

 private:
  XmppClient* client_;
};

// The client side: a pump on this thread, logged in by a hook that binds at
// once, pumped until the session closes (or a generous limit passes).
class LoopbackTest : public ::testing::Test {
 protected:
  LoopbackTest() {
    pump_.client()->SetLoginHookFactory([] { return std::make_unique<ScriptedLoginHook>(); });
  }

  void LogIn() {
    XmppClientSettings settings;
    settings.user = "me";
    settings.host = "localhost";
    settings.resource = "Rummy";
    settings.server = talk_base::SocketAddress("127.0.0.1", server_.port());
    pump_.DoLogin(settings, new XmppSocket(settings), nullptr);
  }

  void PumpUntilClosed() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pump_.client()->GetState() != XmppEngine::STATE_CLOSED &&
           std::chrono::steady_clock::now() < deadline) {
      thread_.ProcessMessages(10);
    }
    server_.Join();
  }

  ScriptedServer server_;
  talk_base::AutoThread thread_;
  XmppPump pump_;
};

TEST_F(LoopbackTest, ExchangesAStreamAndStanzasWithAServer) {
  server_.Start([](ScriptedServer* server) -> std::string {
    if (!server->OpenStream()) return "no stream header";
    // The client's request to its server; answer it by its id, then push.
    if (!server->ReadUntil("</iq>")) return "no request";
    std::smatch id;
    if (!std::regex_search(server->received, id,
                           std::regex("<iq type=\"get\" id=\"([^\"]+)\""))) {
      return "request without id";
    }
    server->Send("<iq type='result' id='" + id[1].str() + "' from='localhost'/>"
                 "<iq type='set' id='push1' from='table1@game.localhost'>"
                 "<query xmlns='rummy:iq:broadcast:turn'><player>p2</player></query></iq>");
    if (!server->ReadUntil("id=\"push1\"/>")) return "push not answered";
    server->Send("</stream:stream>");
    server->ReadUntil("</stream:stream>");
    return "";
  });
  Session session(pump_.client());
  LogIn();
  PumpUntilClosed();
  ScriptedServer& server = server_;
  XmppPump& pump = pump_;

  EXPECT_EQ(server.failure, "");
  EXPECT_EQ(session.states,
            (std::vector<int>{XmppEngine::STATE_START, XmppEngine::STATE_OPENING,
                              XmppEngine::STATE_OPEN, XmppEngine::STATE_CLOSED}));
  EXPECT_EQ(pump.client()->GetError(nullptr), XmppEngine::ERROR_DOCUMENT_CLOSED);
  EXPECT_EQ(session.reply_type, "result");
  EXPECT_EQ(session.pushes, 1);
  EXPECT_EQ(server.received.rfind("<stream:stream to=\"localhost\"", 0), 0u);
  EXPECT_NE(server.received.find("<iq type=\"result\" to=\"table1@game.localhost\" id=\"push1\"/>"),
            std::string::npos);
  EXPECT_EQ(pump.client()->jid().Str(), "me@localhost/Rummy");
}

TEST_F(LoopbackTest, DisconnectClosesTheStreamFromOurSide) {
  server_.Start([](ScriptedServer* server) -> std::string {
    if (!server->OpenStream()) return "no stream header";
    if (!server->ReadUntil("</stream:stream>")) return "no stream close";
    char byte;
    return recv(server->connection(), &byte, 1, 0) == 0 ? "" : "connection left open";
  });
  struct CloseOnOpen : sigslot::has_slots<> {
    explicit CloseOnOpen(XmppPump* pump) : pump_(pump) {}
    void OnState(XmppEngine::State state) {
      if (state == XmppEngine::STATE_OPEN) pump_->DoDisconnect();
    }
    XmppPump* pump_;
  } closer(&pump_);
  pump_.client()->SignalStateChange.connect(&closer, &CloseOnOpen::OnState);
  LogIn();
  PumpUntilClosed();
  EXPECT_EQ(server_.failure, "");
  EXPECT_EQ(pump_.client()->GetError(nullptr), XmppEngine::ERROR_NONE);
}

// Keeps the hand-over charge of every message it works off, as posts that
// wait for a busy main thread do.
class HoldingTask : public XmppTask {
 public:
  explicit HoldingTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_ALL) {}
  bool HandleStanza(const XmlElement* stanza) override {
    if (stanza->Name() != QN_MESSAGE) return false;
    QueueStanza(stanza);
    return true;
  }
  int ProcessStart() override {
    if (!NextStanza()) return STATE_BLOCKED;
    ++*count;
    held->push_back(HandOverBudget::Current());
    return STATE_START;
  }
  int* count = nullptr;
  std::vector<std::shared_ptr<HandOverBudget::Charge>>* held = nullptr;
};

// A burst bigger than the hand-over budget waits in the socket: the client
// stops reading while the budget is used up and reads on once what holds it
// is let go, so what waits stays within the budget and one stanza; all the
// messages arrive, in order, and the budget is empty again at the end.
TEST_F(LoopbackTest, ABurstWaitsInTheSocketWhileTheHandOverBudgetIsFull) {
  HandOverBudget& budget = HandOverBudget::Get();
  const size_t old_limit = budget.limit();
  constexpr size_t kLimit = size_t{1} << 20;
  constexpr int kMessages = 120;
  const std::string body(100 << 10, 'b');
  budget.SetLimit(kLimit);
  budget.ResetPeak();
  server_.Start([&body](ScriptedServer* server) -> std::string {
    if (!server->OpenStream()) return "no stream header";
    for (int i = 0; i < kMessages; ++i) {
      server->Send("<message from='rival@localhost/r' id='m" + std::to_string(i) + "'><body>" +
                   body + "</body></message>");
    }
    return server->ReadUntil("</stream:stream>") ? "" : "no stream close";
  });
  int count = 0;
  std::vector<std::shared_ptr<HandOverBudget::Charge>> held;
  struct Starter : sigslot::has_slots<> {
    Starter(XmppClient* c, int* n, std::vector<std::shared_ptr<HandOverBudget::Charge>>* h)
        : client(c), count(n), held(h) {}
    void OnState(XmppEngine::State state) {
      if (state != XmppEngine::STATE_OPEN) return;
      auto* task = new HoldingTask(client);
      task->count = count;
      task->held = held;
      task->Start();
    }
    XmppClient* client;
    int* count;
    std::vector<std::shared_ptr<HandOverBudget::Charge>>* held;
  } starter(pump_.client(), &count, &held);
  pump_.client()->SignalStateChange.connect(&starter, &Starter::OnState);
  LogIn();
  int stalls = 0;
  size_t most_held = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (count < kMessages && std::chrono::steady_clock::now() < deadline) {
    const int before = count;
    thread_.ProcessMessages(20);
    most_held = std::max(most_held, budget.used());
    if (count == before && budget.Full()) {
      // Nothing more is read while the budget is full: let the held go.
      ++stalls;
      held.clear();
    }
  }
  pump_.DoDisconnect();
  PumpUntilClosed();
  EXPECT_EQ(server_.failure, "");
  EXPECT_EQ(count, kMessages);
  EXPECT_GE(stalls, 5);
  EXPECT_LE(most_held, kLimit + body.size() + 4096);
  EXPECT_LE(budget.peak(), kLimit + 2 * (body.size() + 4096));
  held.clear();
  EXPECT_EQ(budget.used(), 0u);
  budget.SetLimit(old_limit);
}

}  // namespace
}  // namespace buzz
