// A server that goes away and comes back, met by whole clients at their
// tables over the real network stack (Prosody of tools/peers over TLS, the
// scripted game service playing reconnect.json): a planned restart (Prosody
// stopped gracefully, which ends every stream with "system-shutdown", and
// started again) and a server frozen for 40 s (SIGSTOP, then SIGCONT). Each
// client is its own process (rummy_reconnect_client), reporting its events
// with their times on stdout. Then the log of one scripted round at the
// default level, counted line by line.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "ServerSetup.h"
#include "TableSession.h"
#include "engine/core/Log.h"
#include "jingle/buzz/StreamError.h"
#include "velmo/Log.h"
#include "xmpp/session/CJabber.h"

namespace {

using Clock = std::chrono::steady_clock;

// One line a client wrote, split into words.
struct Event {
  std::string kind;
  long long millis = 0;
  std::vector<std::string> words;
};

// A client process with its stdin and stdout on pipes; a thread reads its lines.
class ClientProcess {
 public:
  ClientProcess(const std::string& envFile, const std::string& user, const std::string& token) : user_(user) {
    const std::string errorLog =
        std::filesystem::path(envFile).parent_path().string() + "/client-" + user + ".err";
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      // The client's own log goes to a file beside the set-up's.
      const int err = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (err >= 0) {
        dup2(err, STDERR_FILENO);
        close(err);
      }
      close(in[0]);
      close(in[1]);
      close(out[0]);
      close(out[1]);
      execl(RUMMY_RECONNECT_CLIENT, RUMMY_RECONNECT_CLIENT, envFile.c_str(), user.c_str(), token.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    reader_ = std::thread([this] { readLines(); });
  }
  ~ClientProcess() {
    send("quit");
    if (stdin_ >= 0) close(stdin_);
    if (pid_ > 0) {
      const auto deadline = Clock::now() + std::chrono::seconds(10);
      int status = 0;
      while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
          kill(pid_, SIGKILL);
          waitpid(pid_, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    if (reader_.joinable()) reader_.join();
    if (stdout_ >= 0) close(stdout_);
  }
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  const std::string& user() const { return user_; }
  void send(const std::string& command) {
    if (stdin_ < 0) return;
    const std::string line = command + "\n";
    if (write(stdin_, line.data(), line.size()) < 0) {
      close(stdin_);
      stdin_ = -1;
    }
  }
  std::vector<Event> events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  // Events of `kind` from index `from` on.
  std::vector<Event> eventsOf(const std::string& kind, std::size_t from = 0) const {
    std::vector<Event> found;
    const std::vector<Event> all = events();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (all[i].kind == kind) found.push_back(all[i]);
    }
    return found;
  }
  std::size_t eventCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
  }
  // The STATUS line asked for now, as key -> value.
  std::map<std::string, std::string> status(int seconds = 10) {
    const std::size_t before = eventCount();
    send("status");
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
      const std::vector<Event> found = eventsOf("STATUS", before);
      if (!found.empty()) {
        std::map<std::string, std::string> values;
        for (const std::string& word : found.back().words) {
          const std::size_t eq = word.find('=');
          if (eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
        }
        return values;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
  }

 private:
  void readLines() {
    std::string pending;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(stdout_, buffer, sizeof buffer);
      if (n <= 0) return;
      pending.append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      while ((end = pending.find('\n')) != std::string::npos) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        Event event;
        std::istringstream words(line);
        words >> event.kind;
        std::string word;
        while (words >> word) event.words.push_back(word);
        if (event.kind != "STATUS" && event.kind != "FAILED" && !event.words.empty()) {
          event.millis = std::atoll(event.words[0].c_str());
        }
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
      }
    }
  }

  std::string user_;
  pid_t pid_ = -1;
  int stdin_ = -1, stdout_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

using Clients = std::vector<std::unique_ptr<ClientProcess>>;

std::string userName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "rc%02d", i);
  return name;
}
std::string tokenOf(int i) { return "vtok-reconnect-" + std::to_string(i); }

bool waitUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The running Prosody's pid, from the set-up's environment file.
pid_t prosodyPid(const std::string& envFile) {
  const std::string text = rummy_test::ReadFile(envFile);
  std::smatch match;
  static const std::regex pid(R"re("prosody":\s*\{[^}]*"pid":\s*(\d+))re");
  return std::regex_search(text, match, pid) ? static_cast<pid_t>(std::atol(match[1].str().c_str())) : -1;
}

class ReconnectE2ETest : public ::testing::Test {
 protected:
  // A fresh set-up with `count` accounts and as many clients at the table.
  void startClients(int count) {
    std::vector<std::string> accounts;
    for (int i = 0; i < count; ++i) accounts.push_back(userName(i) + ":" + tokenOf(i));
    if (!server_.Start("reconnect-e2e", accounts, RUMMY_RECONNECT_SCENARIO)) GTEST_SKIP() << server_.why();
    for (int i = 0; i < count; ++i) {
      clients_.push_back(std::make_unique<ClientProcess>(server_.env().env_file, userName(i), tokenOf(i)));
    }
    ASSERT_TRUE(waitUntil(
        [&] {
          return std::all_of(clients_.begin(), clients_.end(), [](const auto& c) {
            return !c->eventsOf("READY").empty() || !c->eventsOf("FAILED").empty();
          });
        },
        120));
    for (const auto& client : clients_) {
      ASSERT_EQ(client->eventsOf("FAILED").size(), 0u) << client->user();
      ASSERT_EQ(client->eventsOf("READY").size(), 1u) << client->user();
    }
  }
  // The client has reported `downs` lost sessions and the table shown again after the last.
  static bool backAtTable(const ClientProcess& client, std::size_t downs) {
    std::size_t seen = 0;
    bool back = false;
    for (const Event& event : client.events()) {
      if (event.kind == "DOWN") {
        ++seen;
        back = false;
      }
      if (event.kind == "TABLE") back = true;
    }
    return seen >= downs && back;
  }
  bool allBackAtTheirTables(std::size_t downs) const {
    return std::all_of(clients_.begin(), clients_.end(), [downs](const auto& c) { return backAtTable(*c, downs); });
  }
  // For a failed wait: each client that is not back, with what it reported
  // (each event's kind and time), so a run that missed its wait shows who was
  // late and where that client stopped.
  std::string clientsNotBack(std::size_t downs) const {
    std::string text;
    for (const auto& client : clients_) {
      if (backAtTable(*client, downs)) continue;
      text += "\n  " + client->user() + ":";
      for (const Event& event : client->events()) text += " " + event.kind + "@" + std::to_string(event.millis);
    }
    return text;
  }
  // Each client: at its table, the stored login as it was, nothing pending, no dialog, no reconnect waiting.
  void expectEveryClientSettled() {
    for (const auto& client : clients_) {
      SCOPED_TRACE(client->user());
      std::map<std::string, std::string> status = client->status();
      EXPECT_EQ(status["at_table"], "1");
      EXPECT_EQ(status["login_intact"], "1");
      EXPECT_EQ(status["pending"], "0");
      EXPECT_EQ(status["dialog"], "0");
      EXPECT_EQ(status["reconnect_scheduled"], "0");
    }
  }
  // Per client, the delay from its first lost session to its first reconnect
  // attempt; every attempt's time after a lost session into `attemptTimes`.
  std::vector<long long> firstAttemptDelays(std::vector<long long>* attemptTimes) const {
    std::vector<long long> delays;
    for (const auto& client : clients_) {
      long long down = -1;
      bool first = true;
      for (const Event& event : client->events()) {
        if (event.kind == "DOWN" && down < 0) down = event.millis;
        if (event.kind != "ATTEMPT" || down < 0) continue;
        attemptTimes->push_back(event.millis);
        if (first) delays.push_back(event.millis - down);
        first = false;
      }
    }
    return delays;
  }

  rummy_test::ServerSetup server_;
  Clients clients_;
};

TEST_F(ReconnectE2ETest, APlannedRestartBringsEveryClientBackToItsTableWithItsLogin) {
  ASSERT_NO_FATAL_FAILURE(startClients(6));
  const std::string restart = std::string("/usr/bin/python3 ") + RUMMY_PEERS_DIR +
                              "/xmpp_server.py restart --down 2 --dir " +
                              std::filesystem::path(server_.env().env_file).parent_path().string() + " > /dev/null";
  ASSERT_EQ(std::system(restart.c_str()), 0);
  ASSERT_TRUE(waitUntil([&] { return allBackAtTheirTables(1); }, 60))
      << "not every client came back:" << clientsNotBack(1);
  const std::string shutdown = std::to_string(static_cast<int>(buzz::StreamErrorCondition::kSystemShutdown));
  for (const auto& client : clients_) {
    SCOPED_TRACE(client->user());
    const std::vector<Event> downs = client->eventsOf("DOWN");
    ASSERT_FALSE(downs.empty());
    // The server's own stream error, with its condition: a lost connection, not another login.
    ASSERT_EQ(downs[0].words.size(), 4u);
    EXPECT_EQ(downs[0].words[1], "2");
    EXPECT_EQ(downs[0].words[2], shutdown);
    EXPECT_EQ(downs[0].words[3], "0");
    // The first reconnect waits its back-off delay (a second at least).
    const std::vector<Event> attempts = client->eventsOf("ATTEMPT");
    ASSERT_FALSE(attempts.empty());
    EXPECT_GE(attempts[0].millis - downs[0].millis, 950);
  }
  expectEveryClientSettled();
}

// The server away for 30 s (stopped, every connect refused meanwhile) and
// back: every client's failing attempts are capped at 15 s, so each is at
// its table again within that cap of the server's return, its login intact.
TEST_F(ReconnectE2ETest, AfterAThirtySecondOutageEveryClientIsBackWithinTheCap) {
  constexpr int kClients = 8;
  ASSERT_NO_FATAL_FAILURE(startClients(kClients));
  const std::string restart = std::string("/usr/bin/python3 ") + RUMMY_PEERS_DIR +
                              "/xmpp_server.py restart --down 30 --dir " +
                              std::filesystem::path(server_.env().env_file).parent_path().string() + " > /dev/null";
  ASSERT_EQ(std::system(restart.c_str()), 0);  // returns once Prosody and the game service are up again
  const long long returnedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
  ASSERT_TRUE(waitUntil([&] { return allBackAtTheirTables(1); }, 60))
      << "not every client came back:" << clientsNotBack(1);
  expectEveryClientSettled();
  std::vector<long long> backAfter;
  for (const auto& client : clients_) {
    const std::vector<Event> tables = client->eventsOf("TABLE");
    ASSERT_FALSE(tables.empty()) << client->user();
    backAfter.push_back(std::max(0LL, tables.back().millis - returnedAt));
  }
  std::sort(backAfter.begin(), backAfter.end());
  // 15 s of back-off at most, and a few seconds for the login and the table on a loaded machine.
  EXPECT_LE(backAfter.back(), 20000);
  std::printf("[ reconnect ] after a 30 s outage, back after the server returned: median %lld ms, at most %lld ms\n",
              backAfter[backAfter.size() / 2], backAfter.back());
}

TEST_F(ReconnectE2ETest, AServerFrozenForFortySecondsGetsEveryClientBackSpreadOverTime) {
  constexpr int kClients = 20;
  ASSERT_NO_FATAL_FAILURE(startClients(kClients));
  const pid_t prosody = prosodyPid(server_.env().env_file);
  ASSERT_GT(prosody, 0);
  ASSERT_EQ(kill(prosody, SIGSTOP), 0);
  // Every client waits on a request the frozen server never answers: its
  // time-out (30 s) closes the session, and the client reconnects.
  for (const auto& client : clients_) client->send("ask");
  std::this_thread::sleep_for(std::chrono::seconds(40));
  ASSERT_EQ(kill(prosody, SIGCONT), 0);
  const long long returnedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
  ASSERT_TRUE(waitUntil([&] { return allBackAtTheirTables(1); }, 90))
      << "not every client came back:" << clientsNotBack(1);
  expectEveryClientSettled();
  // Once the server is back, every client is back within the back-off's cap
  // for failing attempts (15 s; a few seconds more for the login and the
  // table over a loaded machine).
  std::vector<long long> backAfter;
  for (const auto& client : clients_) {
    for (const Event& event : client->eventsOf("TABLE")) {
      if (event.millis < returnedAt) continue;
      backAfter.push_back(event.millis - returnedAt);
      break;
    }
  }
  ASSERT_EQ(backAfter.size(), static_cast<std::size_t>(kClients));
  std::sort(backAfter.begin(), backAfter.end());
  EXPECT_LE(backAfter.back(), 20000);
  std::printf("[ reconnect ] back after the server returned: median %lld ms, at most %lld ms\n",
              backAfter[backAfter.size() / 2], backAfter.back());

  std::vector<long long> attempts;
  const std::vector<long long> delays = firstAttemptDelays(&attempts);
  ASSERT_EQ(delays.size(), static_cast<std::size_t>(kClients));
  // No client retried at once (the first delay is 1 to 2 s), and the jitter
  // spread them over that window.
  EXPECT_GE(*std::min_element(delays.begin(), delays.end()), 950);
  EXPECT_LE(*std::max_element(delays.begin(), delays.end()), 2500);
  EXPECT_GE(*std::max_element(delays.begin(), delays.end()) - *std::min_element(delays.begin(), delays.end()), 300);
  // The attempts are spread over the jitter's window (the sessions closed
  // together: their requests timed out together): not all in one moment.
  std::sort(attempts.begin(), attempts.end());
  double mean = 0.0;
  for (long long t : attempts) mean += static_cast<double>(t - attempts.front());
  mean /= static_cast<double>(attempts.size());
  double variance = 0.0;
  for (long long t : attempts) {
    const double d = static_cast<double>(t - attempts.front()) - mean;
    variance += d * d;
  }
  const double deviation = std::sqrt(variance / static_cast<double>(attempts.size()));
  std::size_t crowded = 0;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const auto end = std::upper_bound(attempts.begin() + static_cast<long>(i), attempts.end(), attempts[i] + 100);
    crowded = std::max(crowded, static_cast<std::size_t>(end - (attempts.begin() + static_cast<long>(i))));
  }
  EXPECT_GE(attempts.back() - attempts.front(), 250);
  EXPECT_GE(deviation, 80.0);
  EXPECT_LE(crowded, attempts.size() * 3 / 4);
  std::printf("[ reconnect ] %zu attempts over %lld ms (deviation %.0f ms), at most %zu in 100 ms; first delays "
              "%lld..%lld ms\n",
              attempts.size(), attempts.back() - attempts.front(), deviation, crowded,
              *std::min_element(delays.begin(), delays.end()), *std::max_element(delays.begin(), delays.end()));
}

// A throw whose reply never comes, in real time: the table model releases it
// at 30 s, and the session's own time-out of that request closes the
// session (as it must). The client reconnects, the new session's
// active-table check finds the table and one rejoin brings its snapshot:
// the table is loaded once, not once for the release and again for the
// reconnect.
TEST(LostReplyTest, TheReleaseAndTheReconnectLoadTheTableOnce) {
  rummy_test::ServerSetup server;
  if (!server.Start("lost-reply-e2e", {"appround:vtok-lost-reply"}, RUMMY_FAULTS_SCENARIO)) {
    GTEST_SKIP() << server.why();
  }
  rummy_test::TableSession table;
  table.setFrames(0.02, 20000);  // the engine's clock keeps to the wall clock
  std::string why;
  ASSERT_TRUE(table.open(server.env(), server.env().port, "appround", "vtok-lost-reply", "lost-reply-e2e", &why))
      << why;
  ASSERT_TRUE(table.joinAndDeal("tablea@game.rummy.test"));
  ASSERT_TRUE(table.pickByDragging());
  const rummy_test::HandCards hand = table.shownHand();
  ASSERT_EQ(hand.size(), 14u);
  ASSERT_TRUE(table.throwByDragging(Card(8)));  // the service swallows it
  ASSERT_TRUE(table.playUntil([&] { return table.requestCount("rummy:iq:cardthrow") == 1; }));
  CJabber* jabber = table.session().GetJabber();
  bool closed = false, released = false;
  ASSERT_TRUE(table.playUntil(
      [&] {
        // The launched app checks the model's pending request once a second; this one is not launched.
        if (!closed && table.game()) released = table.game()->checkPendingRequestTimeout() || released;
        closed = closed || !jabber->IsLoggedIn();
        return closed && table.loggedIn() && table.requestCount("game:iq:activetable") >= 2;
      },
      60))
      << "the session did not close and come back";
  // Mostly the model's release comes first; when the session's time-out wins, the logout releases it.
  std::printf("[ lost reply ] %s\n", released ? "the model released the throw, then the session closed"
                                              : "the session closed before the model's release");
  ASSERT_TRUE(table.playUntil([&] {
    return table.layer() != nullptr && table.gameState() == RummyGame::GAME_STATE_MY_THROW &&
           table.shownHand() == hand && !table.app().isTablePausedByLostConnection() &&
           table.app().getMessageDialog() == nullptr;
  }));
  // Ten seconds more: no second check and no second rejoin come.
  const auto settle = Clock::now() + std::chrono::seconds(10);
  ASSERT_TRUE(table.playUntil([&] { return Clock::now() > settle; }));
  EXPECT_EQ(table.requestCount("game:iq:activetable"), 2u) << "the login's check and the reconnect's";
  EXPECT_EQ(table.requestCount("game:iq:joinactivetable"), 1u) << "one rejoin, one snapshot";
  EXPECT_EQ(table.shownHand(), hand);
  EXPECT_EQ(table.game()->getPendingKind(), 0);
  EXPECT_EQ(table.game()->getOutgoingEventCount(), 0u);
  table.close();
}

// The log of one round at the default level (the engine's threshold, the
// logger's mask): a join, the deal, a pick and a throw by dragging, the other
// player's moves and a leave to the lobby. Nothing failed, so no line is an
// error, and normal misses (panels removed that were not open) write nothing.
TEST(RoundLogTest, OneScriptedRoundAtTheDefaultLevelHasNoErrorLine) {
  rummy_test::ServerSetup server;
  if (!server.Start("round-log-e2e", {"appround:vtok-round-log"}, RUMMY_ROUND_SCENARIO)) GTEST_SKIP() << server.why();
  rummy_test::TableSession table;
  std::string why;
  ASSERT_TRUE(table.open(server.env(), server.env().port, "appround", "vtok-round-log", "round-log-e2e", &why)) << why;
  // The login's replies settle (two seconds on the engine's clock) before the round.
  int frames = 0;
  ASSERT_TRUE(table.playUntil([&] { return ++frames > 120; }));

  struct Line {
    bool error;
    std::string text;
  };
  std::mutex mutex;
  std::vector<Line> lines;
  engine::setLogSinkForTesting([&](engine::LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back({level == engine::LogLevel::Error, line});
  });
  velmo::Log* log = velmo::Log::getInstance();
  const uint32_t mask = log->getLogMask();
  log->setLogMask(velmo::Log::LOG_ERROR);  // the logger's default
  velmo::Log::setConsoleSinkForTesting([&](int priority, const std::string& tag, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back({priority >= velmo::Log::PRIORITY_ERROR, tag + ": " + line});
  });

  const bool joined = table.joinAndDeal("tablea@game.rummy.test");
  const bool picked = joined && table.pickByDragging();
  const bool thrown = picked && table.throwByDragging(Card(8)) &&
                      table.playUntil([&] { return table.gameState() == RummyGame::GAME_STATE_MY_PICK; }) &&
                      table.playedAll();
  bool left = false;
  if (thrown) {
    table.app().leaveTable("tablea@game.rummy.test");
    table.app().hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
    left = table.playUntil(
        [&] { return table.layer() == nullptr && (!table.game() || table.game()->getPendingKind() == 0); });
  }
  velmo::Log::setConsoleSinkForTesting(nullptr);
  log->setLogMask(mask);
  engine::setLogSinkForTesting(nullptr);
  table.close();
  ASSERT_TRUE(joined && picked && thrown && left) << joined << picked << thrown << left;

  std::size_t bytes = 0;
  std::vector<std::string> errors;
  for (const Line& line : lines) {
    bytes += line.text.size();
    if (line.error) errors.push_back(line.text);
    std::printf("[ round log ] %s\n", line.text.c_str());
  }
  std::printf("[ round log ] %zu lines, %zu bytes at the default level\n", lines.size(), bytes);
  EXPECT_EQ(errors, std::vector<std::string>{});
  // The table's traces ("onEnter", "throw card Animate") are debug lines too.
  EXPECT_LE(lines.size(), 2u);
}

}  // namespace
