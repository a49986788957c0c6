// What a burst from another player costs the client's memory: 1,000 chat
// messages of 900 KiB (or 20,000 of 600 elements each) sent as fast as
// loopback TCP carries them, read by the
// real client (socket, parser, engine, the message push task) on an XMPP
// thread of its own, each text handed to the main thread as the session
// hands it (PostOnMainThread::PostToMain onto the engine scheduler's queue),
// and worked off there by a main loop ticking at 60 Hz.
//
// Counters: "peak_mib_above_start" (the process's resident high-water mark
// over what it held before the burst), "after_mib_above_start" (resident a
// moment after the last message was worked off), "messages" (all arrived),
// "hand_over_peak_mib" (the most the hand-over budget held at once).
// The hand-over budget keeps the peak within its limit and a few messages in
// flight; without it the queue held every copy the main thread had not
// reached yet.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "jingle/buzz/HandOverBudget.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/Thread.h"
#include "xmpp/tasks/PostOnMainThread.h"
#include "xmpp/tasks/platform/MessagePushTask.h"

namespace {

constexpr size_t kBodyBytes = size_t{900} << 10;

// The burst: how many messages, and one of them.
struct Burst {
  int messages;
  std::string message;
  size_t text_bytes;  // of the body the application receives
};

Burst MakeBurst(bool many_elements) {
  const std::string head = "<message from='rival@localhost/r' to='me@localhost/Rummy' type='chat'>";
  if (!many_elements) {
    return {1000, head + "<body>" + std::string(kBodyBytes, 'w') + "</body></message>", kBodyBytes};
  }
  std::string message = head + "<body>hello</body><x xmlns='urn:x'>";
  for (int i = 0; i < 600; ++i) message += "<i/>";
  return {20000, message + "</x></message>", 5};
}

// A "Name: value kB" line of /proc/self/status, in KiB.
long StatusKib(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(name);
  while (std::getline(status, line)) {
    if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':') {
      return std::atol(line.c_str() + length + 1);
    }
  }
  return 0;
}

// Resets the high-water mark to what is resident now (Linux: "5" to
// clear_refs), so the peak is the burst's own.
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// The server's side: the stream, then the burst; waits for the client's
// close.
class BurstServer {
 public:
  explicit BurstServer(const Burst& burst) : burst_(burst) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, 1);
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~BurstServer() {
    thread_.join();
    close(listener_);
  }
  int port() const { return port_; }

 private:
  void Run() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::string received;
    const auto read_until = [&](const char* marker) {
      char buffer[4096];
      while (received.find(marker) == std::string::npos) {
        const ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        received.append(buffer, static_cast<size_t>(n));
      }
      return true;
    };
    const auto send_all = [connection](const std::string& text) {
      size_t sent = 0;
      while (sent < text.size()) {
        const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
      }
    };
    if (read_until("xmlns=\"jabber:client\">")) {
      send_all("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
               "id='burst' version='1.0' from='localhost'><stream:features/>");
      for (int i = 0; i < burst_.messages; ++i) send_all(burst_.message);
      read_until("</stream:stream>");
    }
    close(connection);
  }

  const Burst& burst_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class OpenAtOnce : public buzz::XmppLoginHook {
 public:
  void OnStreamFeatures(buzz::XmppEngine* engine, const buzz::XmlElement&) override {
    engine->LoginSucceeded(buzz::Jid("me@localhost/Rummy"));
  }
  void OnElement(buzz::XmppEngine*, const buzz::XmlElement&) override {}
};

// Starts the message push task once the session opens and hands each text
// to the main thread, as the session does.
class Receiver : public sigslot::has_slots<> {
 public:
  Receiver(buzz::XmppClient* client, std::atomic<int>* worked, size_t text_bytes)
      : client_(client), worked_(worked), text_bytes_(text_bytes) {
    client->SignalStateChange.connect(this, &Receiver::OnState);
  }
  void OnState(buzz::XmppEngine::State state) {
    if (state != buzz::XmppEngine::STATE_OPEN) return;
    auto* task = new buzz::MessagePushTask(client_);
    task->SignalMessageReceived.connect(this, &Receiver::OnMessage);
    task->Start();
  }
  void OnMessage(const buzz::Jid&, const std::string& text, buzz::MessageReceivedType, bool) {
    std::atomic<int>* worked = worked_;
    const size_t expected = text_bytes_;
    buzz::PostOnMainThread::PostToMain([text, worked, expected] {
      benchmark::DoNotOptimize(text.data());
      if (text.size() == expected) worked->fetch_add(1);
    });
  }

 private:
  buzz::XmppClient* client_;
  std::atomic<int>* worked_;
  size_t text_bytes_;
};

void BM_ChatBurstMemory(benchmark::State& state) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  buzz::HandOverBudget& budget = buzz::HandOverBudget::Get();
  const Burst burst = MakeBurst(state.range(0) == 1);
  const int messages = burst.messages;
  for (auto _ : state) {
    std::atomic<int> worked{0};
    std::atomic<bool> done{false};
    BurstServer server(burst);
    const long start_kib = StatusKib("VmRSS");
    ResetPeak();
    budget.ResetPeak();
    std::thread xmpp([&] {
      talk_base::AutoThread thread;
      buzz::XmppPump pump;
      pump.client()->SetLoginHookFactory([] { return std::make_unique<OpenAtOnce>(); });
      Receiver receiver(pump.client(), &worked, burst.text_bytes);
      buzz::XmppClientSettings settings;
      settings.user = "me";
      settings.host = "localhost";
      settings.resource = "Rummy";
      settings.server = talk_base::SocketAddress("127.0.0.1", server.port());
      pump.DoLogin(settings, new buzz::XmppSocket(settings), nullptr);
      while (!done.load()) thread.ProcessMessages(10);
      pump.DoDisconnect();
      for (int i = 0; i < 10; ++i) thread.ProcessMessages(10);
    });
    // The main loop: one tick every 16 ms works off what was posted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (worked.load() < messages && std::chrono::steady_clock::now() < deadline) {
      scheduler->runFunctionsToPerform();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    scheduler->runFunctionsToPerform();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long peak_kib = StatusKib("VmHWM");
    const long after_kib = StatusKib("VmRSS");
    done.store(true);
    xmpp.join();
    scheduler->runFunctionsToPerform();
    if (worked.load() != messages) state.SkipWithError("not every message arrived");
    state.counters["messages"] = worked.load();
    state.counters["start_mib"] = static_cast<double>(start_kib) / 1024;
    state.counters["peak_mib_above_start"] = static_cast<double>(peak_kib - start_kib) / 1024;
    state.counters["after_mib_above_start"] = static_cast<double>(after_kib - start_kib) / 1024;
    state.counters["hand_over_peak_mib"] = static_cast<double>(budget.peak()) / (1 << 20);
    std::printf("burst of %d messages of %zu bytes: peak %.1f MiB above the start, %.1f MiB after\n",
                messages, burst.message.size(), static_cast<double>(peak_kib - start_kib) / 1024,
                static_cast<double>(after_kib - start_kib) / 1024);
  }
  state.SetLabel(state.range(0) == 1 ? "20,000 messages of 600 elements" : "1,000 messages of 900 KiB");
}
BENCHMARK(BM_ChatBurstMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
