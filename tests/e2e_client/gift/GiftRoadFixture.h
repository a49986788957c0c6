#pragma once
// The gift road's set-up: the HTTP peer serving the gift store's picture
// sheet (tools/peers/http/scenarios/gift.json) over HTTPS with its own test
// authority, a Prosody set-up of tools/peers whose game service plays
// gift.json beside this header (the sheet's address filled in, a second file
// laid over it when a test names one), the app logged in as "giftasha" and
// seated at the points table "giftt" with the scripted giftmeera, joined
// through the lobby's points button, a stake and the server's question.
// Every step is a tap or key of the engine's test driver on its clock.
//
// Laying a file over gift.json: its answers replace those of the same
// namespaces, and its pushes replace the pushes after those namespaces.
//
// Main thread of the test program. Every test calls begin() first.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ClientSession.h"
#include "ServerSetup.h"
#include "XmppTestEnv.h"
#include "tests/velmo/HttpPeer.h"

class GamePlayLayer;
class PlayerSprite;
namespace engine {
class Node;
class TestDriver;
}  // namespace engine
namespace host {
class DesktopHost;
}  // namespace host

namespace gift_e2e {

constexpr char kMe[] = "giftasha";
constexpr char kOther[] = "giftmeera";
constexpr char kTable[] = "giftt@game.rummy.test";
constexpr char kArea[] = "gift";

class GiftRoadFixture : public ::testing::Test {
 protected:
  GiftRoadFixture();
  ~GiftRoadFixture() override;

  // Up to the table with both seats shown and the store's six pictures cut.
  void begin(const std::string& overlay = "");
  void TearDown() override;

  const rummy_test::XmppTestEnv& env() const { return server_.env(); }
  rummy_test::AppUnderTest* app() const { return client_.app(); }
  GamePlayLayer* table() const;
  PlayerSprite* seatOf(const char* user) const;
  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }

  bool play(const std::function<bool()>& done, double seconds = 20);
  void playFor(double seconds);
  bool tap(engine::Node* node);
  // The first request in that namespace the service received (its XML into `body`).
  bool requested(const std::string& ns, std::string* body = nullptr);
  // How many requests in that namespace the service received so far.
  int requestCount(const std::string& ns) const;
  // The requests the service received so far, for a failure message.
  std::string received() const;

  velmo_test::HttpPeer web_;
  rummy_test::ServerSetup server_;
  e2e_client::ClientSession client_;
  std::unique_ptr<engine::TestDriver> driver_;
  // The phone's answers the downloads ask for (the network is there).
  std::unique_ptr<host::DesktopHost> desktop_;
  std::string scenarioFolder_;

 private:
  bool writeScenario(const std::string& overlay, std::string* path);
  void joinThePointsTable();
};

}  // namespace gift_e2e
