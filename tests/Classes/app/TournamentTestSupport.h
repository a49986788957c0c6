#pragma once
// Test support of the player-information, tournament and reminder areas of
// the application object: a logged-in session over the scripted server
// (SessionFixture, game service "game.rummy.test"), the application's
// tournament seams recorded into the log, a table of a given kind, and
// helpers that cut one request out of what the client wrote.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace session_test {

inline constexpr char kService[] = "game.rummy.test";
inline constexpr char kTableId[] = "table1@game.rummy.test";

// The request the client wrote with a query in `ns`: the iq's "to", "id" and
// the query element as written (empty when there is none).
struct WrittenRequest {
  std::string to;
  std::string id;
  std::string query;
};

inline WrittenRequest requestIn(const std::string& written, const std::string& ns) {
  WrittenRequest request;
  const std::regex iq("<iq ([^>]*)>(<query xmlns=\"" + ns + "\"(/>|>.*?</query>))</iq>");
  std::smatch match;
  if (!std::regex_search(written, match, iq)) return request;
  const std::string head = match[1].str();
  std::smatch attr;
  if (std::regex_search(head, attr, std::regex("to=\"([^\"]*)\""))) request.to = attr[1].str();
  if (std::regex_search(head, attr, std::regex("id=\"([^\"]*)\""))) request.id = attr[1].str();
  request.query = match[2].str();
  return request;
}

// The application with the side effects of a configuration reply recorded.
class TourneyApp : public SessionApp {
 public:
  explicit TourneyApp(Log* log) : SessionApp(log), log_(log) {}
  void initializeLuaWithUrlAndHash(const std::string&, const std::string&) override {}
  void initializeLuaWithUrlAndHashForHandStrength(const std::string&, const std::string&) override {}
  void getSignUpInfoFromPhp(bool) override {}
  void getActiveTableRequest() override {}
  void notifyPermissionDenied(const std::string& permission) override {
    log_->push_back("permission denied " + permission);
  }

 private:
  Log* log_;
};

class TourneyFixture : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    app_.reset();
    app_ = std::make_unique<TourneyApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    app_->setSessionSeams(recordingSeams());
    app_->setTournamentHooks(recordingHooks());
    JoinHooks joins;
    joins.addFundsOnLobby = [this] { log_.push_back("add funds page"); };
    app_->setJoinHooks(joins);
    logIn();
    written();  // the login's own requests
    log_.clear();
  }
  void TearDown() override {
    app_->setRummyGame(nullptr);
    SessionFixture::TearDown();
  }

  TournamentHooks recordingHooks() {
    TournamentHooks hooks;
    hooks.previousHandArrived = [this](const Zuver_Ediriz::RummyResultStruct& result) {
      std::string line = "previous hand " + result.table_jid;
      for (const auto& player : result.players) {
        line += " [" + player.money + " " + player.deposit_money + " " + player.winning_money + "]";
      }
      log_.push_back(line);
    };
    hooks.previousHandFailed = [this](const std::string& error) { log_.push_back("previous hand error " + error); };
    hooks.leaderBoardArrived = [this](const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) {
      std::string line = "leaderboard " + board.total_users;
      for (const auto& row : board.players) line += " " + row.rank + ":" + row.id;
      log_.push_back(line);
    };
    hooks.leaderBoardFailed = [this](const std::string& error) { log_.push_back("leaderboard error " + error); };
    hooks.showTourneyWinnerPopup = [this](const std::string& url) { log_.push_back("winner popup " + url); };
    return hooks;
  }

  // A table of that kind ("Public", "Tournament", "MTTTournament" ...) is
  // shown: model and controller, round 2 played, tournament event "ev5".
  void openTable(const std::string& type, const std::string& tableId = kTableId) {
    Zuver_Ediriz::TableInfoStruct info;
    info.table_jid = tableId;
    info.type = type;
    info.maxplayers = "6";
    info.roundno = "2";
    info.event_id = "ev5";
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(&info, app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    log_.clear();
  }

  // The server answers the request of `ns` with an iq of that type from
  // `from`, holding `body` (a query, an error ...).
  void answer(const std::string& out, const std::string& ns, const std::string& type, const std::string& from,
              const std::string& body) {
    const std::string id = requestIn(out, ns).id;
    ASSERT_FALSE(id.empty()) << out;
    session_->Receive("<iq type='" + type + "' id='" + id + "' from='" + from + "' to='me@localhost/Rummy'>" + body +
                      "</iq>");
  }
};

}  // namespace session_test
