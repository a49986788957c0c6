// Soak run of the whole client at a table: N rounds in one process, each a
// join (the snapshot, the deal and my turn played on the table screen), a
// pick of the deck card dragged into my hand, a throw dragged onto the
// face-up card (the other player's turn, pick and throw follow as pushes,
// then my turn again) and a leave to the lobby, against the Prosody set-up
// of tools/peers and the scripted game service playing soak.json. Prints the resident
// memory (VmRSS of /proc/self/status) after round 10 and after the last, so
// a leak per round shows as growth between the two.
//
// Usage: rummy_soak [ROUNDS]   (default 12). Exit code 0 when every round
// played, 1 when one did not, 77 when no server set-up could start.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "ServerSetup.h"
#include "TableSession.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-soak";
const char kTable[] = "tablea@game.rummy.test";
constexpr int kEarlyRound = 10;

// The resident set size in kB, or -1 when /proc has none.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// One round; false names the step that did not happen.
bool playRound(rummy_test::TableSession& table, std::string* why) {
  if (!table.joinAndDeal(kTable)) return *why = "join and deal", false;
  if (!table.pickByDragging()) return *why = "pick", false;
  if (!table.throwByDragging(Card(8))) return *why = "throw drag", false;
  if (!table.playUntil([&] { return table.gameState() == RummyGame::GAME_STATE_MY_PICK; }) || !table.playedAll()) {
    return *why = "the other player's turn", false;
  }
  if (table.layer()->getRummyCardCount() != 13) return *why = "thirteen cards after the throw", false;
  // Leaving to the lobby, as the table's back menu does; the table screen goes
  // and the leave is answered. (The service's log is not read here: reading a
  // log that grows every round would show in the resident memory.)
  table.app().leaveTable(kTable);
  table.app().hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
  if (!table.playUntil([&] { return table.layer() == nullptr && (!table.game() || table.game()->getPendingKind() == 0); })) {
    return *why = "leave", false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 12;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: %s [ROUNDS >= 1]\n", argv[0]);
    return 2;
  }
  rummy_test::ServerSetup server;
  if (!server.Start("soak-server", {std::string(kUser) + ":" + kToken}, RUMMY_SOAK_SCENARIO)) {
    std::fprintf(stderr, "no server set-up: %s\n", server.why().c_str());
    return 77;
  }
  int failed = 0;
  {
    rummy_test::TableSession table;
    std::string why;
    if (!table.open(server.env(), server.env().port, kUser, kToken, "soak", &why)) {
      std::fprintf(stderr, "no session: %s\n", why.c_str());
      return 1;
    }
    // Coarser frames than the tests' and shorter pauses: the rounds are the same, only quicker.
    table.setFrames(1.0 / 20, 100);
    for (int round = 1; round <= rounds; ++round) {
      if (!playRound(table, &why)) {
        std::fprintf(stderr, "round %d stopped at: %s\n", round, why.c_str());
        failed = round;
        break;
      }
      if (round == kEarlyRound || round == rounds) {
        std::printf("after round %d: VmRSS %ld kB\n", round, residentKb());
        std::fflush(stdout);
      }
    }
    table.close();
  }
  server.Stop();
  return failed ? 1 : 0;
}
