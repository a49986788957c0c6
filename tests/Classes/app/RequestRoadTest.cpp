// The request road over a real session and a scripted server: a request the
// session cannot take is dropped and reported, jobs leave in the order they
// were queued, replies reach the main thread with their records owned (an
// error as ok = false, a result without content as no record), and a request
// left unanswered for 30 s on the virtual clock closes the session without
// calling its handler.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/app/DialogRules.h"
#include "Classes/app/RequestRoad.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "tests/support/TestClocks.h"
#include "xmpp/tasks/table/StartGameTask.h"

namespace session_test {
namespace {

constexpr const char* kTable = "table1@game.rummy.test";

// The ids of the iqs the client wrote, in order.
std::vector<std::string> iqIds(const std::string& written) {
  std::vector<std::string> ids;
  const std::regex iq("<iq[^>]* id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(written.begin(), written.end(), iq); it != std::sregex_iterator(); ++it) {
    ids.push_back((*it)[1].str());
  }
  return ids;
}

class RequestRoadTest : public SessionFixture {
 protected:
  // One start-game request to `table`; its reply is written into `replies`.
  bool startGame(const std::string& table) {
    return request_road::sendFor<Zuver_Ediriz::StartGameTask>(
        *app_, [table](Zuver_Ediriz::StartGameTask& task) { task.StartGame(table); },
        [this, table](bool ok, std::unique_ptr<std::string> record) {
          replies.push_back(table + (ok ? " ok " : " error ") + (record ? "[" + *record + "]" : "null"));
        });
  }
  // Lets the XMPP thread poll its tasks as the clocks move, a poll period at a time.
  void advance(int seconds) {
    for (int ms = seconds * 1000; ms > 0; ms -= CJabber::kPollPeriodMs) {
      clocks_->advanceMs(ms < CJabber::kPollPeriodMs ? ms : CJabber::kPollPeriodMs);
      if (!session_->jabber()->GetThreadForTesting()) break;
      session_->OnXmpp([] {});
      session_->OnXmpp([] {});
    }
    session_->Tick();
  }

  // Answers each get or set iq in `written` with an empty result from where it went.
  void answerEveryIq(const std::string& out) {
    const std::regex iq("<iq([^>]*)>");
    const std::regex id(" id=\"([^\"]+)\""), to(" to=\"([^\"]+)\""), type(" type=\"(get|set)\"");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), iq); it != std::sregex_iterator(); ++it) {
      const std::string head = (*it)[1].str();
      std::smatch m, t;
      if (!std::regex_search(head, m, id) || !std::regex_search(head, type)) continue;
      const std::string from = std::regex_search(head, t, to) ? t[1].str() : "localhost";
      session_->Receive("<iq type='result' id='" + m[1].str() + "' from='" + from + "'/>");
    }
  }

  std::unique_ptr<testing_support::TestClocks> clocks_ = std::make_unique<testing_support::TestClocks>();
  std::vector<std::string> replies;
};

TEST_F(RequestRoadTest, ARequestTheSessionCannotTakeIsDroppedAndReported) {
  showScreen(appcore::SceneLayerKind::kLobby);
  // Without a loading dialog the player waits for nothing: nothing is shown.
  EXPECT_FALSE(startGame(kTable));
  EXPECT_TRUE(logOf("popup").empty());

  // With one, it is taken down and the player is told.
  app_->showMessageDialog("Loading...");
  ASSERT_NE(app_->getMessageDialog(), nullptr);
  session_->jabber()->SetStateForTesting(CJabber::kStateLoggingIn);
  EXPECT_FALSE(startGame(kTable));
  driver_->tick();
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  EXPECT_EQ(logOf("popup"), Log{std::string("popup ") + appcore::kNetworkIssueTitle + "|" +
                                appcore::kRequestDroppedText + "|" + std::to_string(appcore::kMessagePopupTag)});
  session_->Tick();
  EXPECT_TRUE(replies.empty());
}

TEST_F(RequestRoadTest, JobsLeaveInTheOrderQueuedAndRepliesCarryTheirOutcome) {
  logIn();
  written();
  ASSERT_TRUE(startGame("t1@game.rummy.test"));
  ASSERT_TRUE(startGame("t2@game.rummy.test"));
  ASSERT_TRUE(startGame("t3@game.rummy.test"));
  const std::string out = written();
  const std::vector<std::string> ids = iqIds(out);
  ASSERT_EQ(ids.size(), 3u) << out;
  EXPECT_LT(out.find("to=\"t1@game.rummy.test\""), out.find("to=\"t2@game.rummy.test\""));
  EXPECT_LT(out.find("to=\"t2@game.rummy.test\""), out.find("to=\"t3@game.rummy.test\""));

  // Answered out of order; each reply reaches its own callback on the main thread.
  session_->Receive("<iq type='error' id='" + ids[1] + "' from='t2@game.rummy.test'><query xmlns='rummy:iq:start'>"
                    "<error>busy</error></query></iq>");
  session_->Receive("<iq type='result' id='" + ids[2] + "' from='t3@game.rummy.test'/>");
  session_->Receive("<iq type='result' id='" + ids[0] + "' from='t1@game.rummy.test/x'>"
                    "<query xmlns='rummy:iq:start'/></iq>");
  EXPECT_EQ(replies, (std::vector<std::string>{"t2@game.rummy.test error [busy]",  // error: ok = false
                                               "t3@game.rummy.test ok null",       // no content: no record
                                               "t1@game.rummy.test ok [t1@game.rummy.test]"}));
}

TEST_F(RequestRoadTest, ARequestLeftUnansweredClosesTheSessionAndCallsNoHandler) {
  logIn();
  // The login's own requests (and what their answers ask next) would time out too.
  for (std::string out = written(); !iqIds(out).empty(); out = written()) answerEveryIq(out);
  ASSERT_TRUE(startGame(kTable));
  ASSERT_EQ(iqIds(written()).size(), 1u);
  advance(buzz::XmppNotifierTask<std::string>::kReplyTimeoutSeconds - 5);
  EXPECT_TRUE(session_->jabber()->IsLoggedIn());
  advance(5 + CJabber::kPollPeriodMs / 1000);
  EXPECT_FALSE(session_->jabber()->IsLoggedIn());
  EXPECT_EQ(logOf("dialog Logged Out").size(), 1u);
  EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace session_test
