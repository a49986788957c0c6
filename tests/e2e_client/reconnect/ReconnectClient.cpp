// One whole client at a table, as its own process, for the reconnect runs of
// ReconnectE2ETest: the app with its real screens (the client session of
// ../support) logs in with the stored account login, and the login's
// active-table check rejoins the table of the scenario. The engine runs in
// real time (frames of 1/50 s), so the back-off delays on its clock are
// seconds of the wall clock too.
//
//   rummy_reconnect_client ENV_FILE USER TOKEN
//
// Lines on stdout, each with the wall-clock time in milliseconds:
//   READY <ms>             at the table for the first time
//   DOWN <ms> <error> <subcode> <actual>   a session ended
//   ATTEMPT <ms>           a login started after a lost connection
//   UP <ms>                a session opened again
//   TABLE <ms>             the table shown again after a reconnect
//   STATUS k=v ...         on the command "status"
//   FAILED <reason>        the client could not start (exit 1)
// Commands on stdin: "status"; "ask" (the active table asked again: a
// request that a frozen server leaves unanswered); "quit".

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "ClientSession.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "ClientScreens.h"
#include "E2eApp.h"
#include "XmppTestEnv.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"

namespace {

constexpr const char* kTable = "tablea@game.rummy.test";
constexpr double kFrameSeconds = 0.02;

long long wallMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// What the session's events left, as the application reports them.
struct Reporting {
  bool down = false;
  bool everUp = false;
  bool awayFromTable = false;
  int attempts = 0;
};

// The application's hooks that report the session's events on stdout: after
// its own OnStateChange and OnLoggedIn, before its own OnLoggedOut.
rummy_test::E2eAppHooks reportingHooks(Reporting* report) {
  rummy_test::E2eAppHooks hooks;
  hooks.afterStateChange = [report] {
    const int state = CJabber::isJabberInitialised() ? CJabber::getInstance()->GetJabberState() : 0;
    if (report->down && (state == CJabber::kStateConnecting || state == CJabber::kStateLoggingIn)) {
      report->down = false;
      ++report->attempts;
      say("ATTEMPT " + std::to_string(wallMillis()));
    }
  };
  hooks.afterLoggedIn = [report] {
    if (report->everUp) say("UP " + std::to_string(wallMillis()));
    report->everUp = true;
    report->down = false;
  };
  hooks.onLoggedOut = [report](int error, int subcode, bool actualLogout, bool) {
    say("DOWN " + std::to_string(wallMillis()) + " " + std::to_string(error) + " " + std::to_string(subcode) + " " +
        (actualLogout ? "1" : "0"));
    report->down = true;
    report->awayFromTable = true;
  };
  return hooks;
}

struct StoredLogin {
  std::string kind, user, expiry, token;
  static StoredLogin read() {
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    return {plain->getStringForKey("LoginKey"), plain->getStringForKey(""), plain->getStringForKey("0"),
            engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key")};
  }
  bool operator==(const StoredLogin& o) const {
    return kind == o.kind && user == o.user && expiry == o.expiry && token == o.token;
  }
};

GamePlayLayer* tableLayer() {
  auto* table = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
  return table ? table->getGamePlayLayer() : nullptr;
}

bool atTable(rummy_test::AppUnderTest& app) {
  CJabber* jabber = CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
  RummyGame* game = app.getRummyGame();
  GamePlayLayer* layer = tableLayer();
  engine::Director* director = engine::Director::getInstance();
  return jabber && jabber->IsLoggedIn() && game && game->getTableId() == kTable && layer &&
         !app.isTablePausedByLostConnection() && !director->getScheduler()->isTargetPaused(layer) &&
         !director->getActionManager()->isTargetPaused(layer);
}

// A line from stdin when one is waiting; false at its end.
bool readCommand(std::string* line, bool* ended) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (poll(&in, 1, 0) <= 0) return false;
  if (!std::getline(std::cin, *line)) {
    *ended = true;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    say("FAILED usage: rummy_reconnect_client ENV_FILE USER TOKEN");
    return 1;
  }
  const std::string user = argv[2], token = argv[3];
  rummy_test::XmppTestEnv env;
  if (!env.Load(argv[1])) {
    say(std::string("FAILED no set-up in ") + argv[1]);
    return 1;
  }
  engine::TestDriver driver;
  const double start = UtcClock::Now();
  engine::VirtualClock* clock = &driver.clock();
  const double virtualStart = clock->now();
  UtcClock::Set([start, clock, virtualStart] { return start + (clock->now() - virtualStart); });

  Reporting report;
  e2e_client::ClientOptions options;
  options.prefix = "reconnect-" + user;
  options.rulesScripts = false;
  options.app = rummy_test::E2eApp::makeHooked(reportingHooks(&report));
  rummy_test::AppUnderTest* app = options.app.get();
  e2e_client::ClientSession client;
  std::string why;
  if (!client.Open(std::move(options), env, &why)) {
    say("FAILED " + why);
    return 1;
  }
  client.StartStoredLogin(user, token);

  StoredLogin login;
  bool ready = false, ended = false;
  const auto startedAt = std::chrono::steady_clock::now();
  int exitCode = 0;
  while (!ended) {
    driver.tick(kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ready) {
      if (atTable(*app)) {
        ready = true;
        report.awayFromTable = false;
        login = StoredLogin::read();
        say("READY " + std::to_string(wallMillis()));
      } else if (std::chrono::steady_clock::now() - startedAt > std::chrono::seconds(60)) {
        say("FAILED not at the table within 60 s");
        exitCode = 1;
        break;
      }
    } else if (report.awayFromTable && atTable(*app)) {
      report.awayFromTable = false;
      say("TABLE " + std::to_string(wallMillis()));
    }
    std::string command;
    if (!readCommand(&command, &ended)) continue;
    if (command == "quit") break;
    if (command == "ask") {
      app->askActiveTableAgain();
    } else if (command == "status") {
      RummyGame* game = app->getRummyGame();
      const bool pending = !game || game->getPendingKind() != 0 || game->getOutgoingEventCount() != 0;
      say("STATUS at_table=" + std::to_string(atTable(*app) ? 1 : 0) +
          " login_intact=" + std::to_string(login == StoredLogin::read() && !login.token.empty() ? 1 : 0) +
          " pending=" + std::to_string(pending ? 1 : 0) +
          " dialog=" + std::to_string(app->getMessageDialog() != nullptr ? 1 : 0) +
          " reconnect_scheduled=" + std::to_string(app->isReconnectScheduled() ? 1 : 0) +
          " attempts=" + std::to_string(report.attempts));
    }
  }
  client.Close();
  UtcClock::Set(nullptr);
  return exitCode;
}
