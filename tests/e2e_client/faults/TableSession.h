#pragma once
// The whole client at a table over a server set-up of tools/peers: the
// engine's stores in a sandbox, the session object, RummyApplication with
// the real screens, a login with the stored account, and the table screen
// played through the engine's test driver on its virtual clock (drags of my
// cards, the deck card and the face-up card). While open, the wall clock the
// model and the table screen read (UtcClock) follows that virtual clock. Shared by the fault tests and
// the soak program.
//
// Main thread only. `open()` fails with a reason instead of asserting, so a
// program without GoogleTest can use it; `close()` (or the destructor) takes
// everything down in the order the application needs.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientSession.h"
#include "OnlineMainApp.h"
#include "XmppTestEnv.h"
#include "engine/core/TestDriver.h"

class Card;
class GamePlayLayer;
class RummyCard;
class RummyGame;

namespace engine {
class Node;
}

namespace rummy_test {

// A hand as (value, suit) pairs, sorted.
using HandCards = std::vector<std::pair<int, int>>;

class TableSession {
 public:
  TableSession();
  ~TableSession();
  TableSession(const TableSession&) = delete;
  TableSession& operator=(const TableSession&) = delete;

  // Logs in as `user` with `token` at the set-up `env`, through `port`
  // (the server's own port, or a relay's in front of it).
  bool open(const XmppTestEnv& env, int port, const std::string& user, const std::string& token,
            const std::string& sandboxPrefix, std::string* why);
  void close();

  // Frames of `frameSeconds` (1/60 s unless set) on the virtual clock, with
  // `pauseMicros` (1 ms) of real time for the network after each.
  void setFrames(double frameSeconds, int pauseMicros) {
    frameSeconds_ = frameSeconds;
    pauseMicros_ = pauseMicros;
  }
  bool playUntil(const std::function<bool()>& done, int seconds = 20);
  // The game layer has played every UI event queued for it.
  bool playedAll();

  bool loggedIn() const;
  GamePlayLayer* layer() const;
  RummyGame* game() const;
  int gameState() const;
  HandCards shownHand() const;
  HandCards modelHand() const;
  static bool holds(const HandCards& hand, const Card& card);
  RummyCard* inHand(const Card& wanted) const;
  // Requests of that namespace the game service has received.
  std::size_t requestCount(const std::string& ns) const;

  // Joins the table and waits until the deal and my turn played on the screen.
  bool joinAndDeal(const std::string& table);
  // Drags the deck card offered on my turn onto the middle of my hand.
  bool dragDeckCardIntoHand();
  // The pick made by dragging and played: fourteen cards, my throw.
  bool pickByDragging();
  // Drags that card of my hand onto the face-up card.
  bool throwByDragging(const Card& card);
  // The running scene into `<binary root>/screenshots/<area>/<name>.png`;
  // false with a reason when it failed or the picture is blank.
  bool screenshot(const std::string& binaryRoot, const std::string& area, const std::string& name,
                  std::string* why) const;

  engine::TestDriver& driver() { return *driver_; }
  rummy_test::AppUnderTest& app() { return *client_.app(); }
  OnlineMainApp& session() { return *client_.session(); }

 private:
  std::unique_ptr<engine::TestDriver> driver_;
  std::string serviceLog_;
  e2e_client::ClientSession client_;
  bool open_ = false;
  double frameSeconds_ = 1.0 / 60;
  int pauseMicros_ = 1000;
};

}  // namespace rummy_test
