#pragma once
// Test support of the join, active-table and replay areas.
//
// - JoinApp: the session areas' application (SessionApp) that also writes
//   permission reports, the orientation check and the lobby switch into the
//   event list.
// - JoinFixture: SessionFixture with a JoinApp, the join seams recorded
//   (JoinHooks, the deep link), the desktop location plug-in scripted
//   (granted at "12.5" / "77.25" unless a test refuses it), and helpers to
//   read the request the client wrote for a namespace and to answer it.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Classes/app/JoinHooks.h"
#include "engine/plugin/DesktopLocation.h"
#include "engine/plugin/Outcome.h"
#include "engine/plugin/PluginManager.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "velmo/LocationRetriever.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"

namespace join_test {

using session_test::Log;

class JoinApp : public session_test::SessionApp {
 public:
  explicit JoinApp(Log* log) : SessionApp(log), log_(log) {}
  void notifyPermissionDenied(const std::string& permission) override {
    log_->push_back("permission denied " + permission);
  }
  void checkAndUpdateOrientation() override { log_->push_back("orientation check"); }
  void StartMainScene() override { log_->push_back("lobby started"); }
  // The configuration's other consequences stay out of these tests.
  void initializeLuaWithUrlAndHash(const std::string&, const std::string&) override {}
  void initializeLuaWithUrlAndHashForHandStrength(const std::string&, const std::string&) override {}
  void getSignUpInfoFromPhp(bool) override {}
  void getActiveTableRequest() override {}

 private:
  Log* log_;
};

// One request as the client wrote it.
struct Written {
  std::string type;   // the iq's type
  std::string to;     // its address
  std::string id;
  std::string query;  // the query element, its namespace written once
};

class JoinFixture : public session_test::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    app_.reset();
    app_ = std::make_unique<JoinApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    app_->setSessionSeams(recordingSeams());
    app_->setJoinHooks(recordingHooks());
    LifeCycleHooks life;
    life.processDeepLinkURL = [this] { log_.push_back("deep link"); };
    app_->setLifeCycleHooks(life);
    location()->setLocation("12.5", "77.25");
  }
  void TearDown() override {
    velmo::LocationRetriever::destruct();
    SessionFixture::TearDown();
  }

  JoinHooks recordingHooks() {
    JoinHooks hooks;
    hooks.isPointsChooserShowing = [this] { return pointsChooser_; };
    hooks.isPoolChooserShowing = [this] { return poolChooser_; };
    hooks.pointsChooserConfirmation = [this](const std::string& h, const std::string& m, const std::string& l,
                                             const std::string& p) {
      log_.push_back("points chooser " + h + "|" + m + "|" + l + "|" + p);
    };
    hooks.poolChooserConfirmation = [this](const std::string& h, const std::string& m, const std::string& p,
                                           const std::string& l) {
      log_.push_back("pool chooser " + h + "|" + m + "|" + p + "|" + l);
    };
    hooks.addFundsOnLobby = [this] { log_.push_back("add funds page"); };
    hooks.showPreviouslyPlayedTables = [this](const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct& list) {
      log_.push_back("history popup " + std::to_string(list.tables.size()));
    };
    hooks.showTableShufflePopup = [this](const std::string& title, const std::string& text, float seconds, int tag) {
      log_.push_back("shuffle popup " + title + "|" + text + "|" + std::to_string(seconds).substr(0, 3) + "|" +
                     std::to_string(tag));
    };
    hooks.sitOnTableAtEmptyIndex = [this] { log_.push_back("sit at empty seat"); };
    hooks.showLeaveConfirmation = [this](const std::string& text) {
      log_.push_back("leave confirmation " + text);
      return true;
    };
    hooks.restoreFloatingButton = [this] { log_.push_back("floating button opaque"); };
    hooks.hideRummyTable = [this](int event, const std::string& data) {
      log_.push_back("hide table " + std::to_string(event) + " " + data);
    };
    hooks.leaveTable = [this](const std::string& table) { log_.push_back("leave " + table); };
    hooks.processDeepLinkReferralCode = [this] { log_.push_back("referral code"); };
    return hooks;
  }

  static plugin::DesktopLocation* location() {
    velmo::LocationRetriever::getInstance();  // loads the plug-in
    return dynamic_cast<plugin::DesktopLocation*>(plugin::PluginManager::getInstance()->loadPlugin("LocationRetriever"));
  }
  // The next location answers: granted (the set coordinates) or not (no coordinates).
  static void answerLocation(bool granted) {
    location()->script().set("getLocation", granted ? plugin::Outcome::success() : plugin::Outcome::cancel());
  }
  // Lets the location answer and the queued jobs run.
  void settleLocation() {
    for (int i = 0; i < 3; ++i) settle();
  }

  // The last request the client wrote with a query in `ns` ({} when none).
  Written request(const std::string& ns) {
    const std::string out = written();
    last_ += out;
    Written found;
    const std::size_t at = last_.rfind("<query xmlns=\"" + ns + "\"");
    if (at == std::string::npos) return found;
    const std::size_t iq = last_.rfind("<iq ", at);
    const std::string head = last_.substr(iq, at - iq);
    std::smatch match;
    if (std::regex_search(head, match, std::regex("type=\"([^\"]+)\""))) found.type = match[1].str();
    if (std::regex_search(head, match, std::regex("to=\"([^\"]+)\""))) found.to = match[1].str();
    if (std::regex_search(head, match, std::regex("id=\"([^\"]+)\""))) found.id = match[1].str();
    const std::size_t end = last_.find("</iq>", at);
    found.query = last_.substr(at, end - at);
    // Children in the query's namespace may repeat it; the XML is the same without.
    const std::string repeated = " xmlns=\"" + ns + "\"";
    for (std::size_t pos = found.query.find(repeated, found.query.find('>')); pos != std::string::npos;
         pos = found.query.find(repeated, pos)) {
      found.query.erase(pos, repeated.size());
    }
    last_.erase(0, end);
    return found;
  }
  // Answers a request: type "result" or "error", from `from`, with the body of the iq.
  void answer(const Written& request, const std::string& type, const std::string& from, const std::string& body) {
    session_->Receive("<iq type='" + type + "' id='" + request.id + "' from='" + from +
                      "' to='me@localhost/Rummy'>" + body + "</iq>");
    driver_->tick();
  }
  void removeAllDialogs() { app_->removeMessageDialog(); }
  // Moves the virtual clock on by `seconds` in steps of 0.1 s.
  void advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) driver_->advance(0.1f);
  }

  // A configuration with the three location flags and the add-funds status
  // (none: no add-funds record is kept).
  void configure(bool publicFlag, bool poolFlag, bool tournamentFlag, const std::string& fundsStatus = "shown") {
    Zuver_Ediriz::GameStuffStruct config;
    config.enable_location_permission_public = publicFlag;
    config.enable_location_permission_pool = poolFlag;
    config.enable_location_permission_tournament = tournamentFlag;
    config.add_funds_status = fundsStatus;
    app_->OnGetRummyGameStuffSuccess(&config);
    driver_->tick();
    log_.clear();
  }

  bool pointsChooser_ = false;
  bool poolChooser_ = false;
  std::string last_;
};

}  // namespace join_test
