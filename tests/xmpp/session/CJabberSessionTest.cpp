#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/xmpp/support/JabberSessionHarness.h"
#include "tests/xmpp/support/JabberWiringTestUtil.h"
#include "velmo/DeviceHelper.h"
#include "jingle/talk_base/SocketAddress.h"
#include "jingle/buzz/StreamError.h"
#include "jingle/buzz/XmppPump.h"

namespace {

using session_testing::JabberSessionHarness;

TEST(CJabberInstanceTest, GetInstanceThrowsWithoutAClient) {
  CJabber::destruct();
  EXPECT_FALSE(CJabber::isJabberInitialised());
  try {
    CJabber::getInstance();
    FAIL() << "no exception";
  } catch (const JabberException& e) {
    EXPECT_STREQ(e.what(), "Jabber not initialised. Call init() first");
  }
  CJabber::init(nullptr);  // a null settings pointer changes nothing
  EXPECT_FALSE(CJabber::isJabberInitialised());
}

TEST(CJabberInstanceTest, ASecondInitReplacesTheClient) {
  CJabber::init(new buzz::XmppClientSettings());
  CJabber::getInstance()->SetStateForTesting(CJabber::kStateOpen);
  CJabber::init(new buzz::XmppClientSettings());
  EXPECT_EQ(CJabber::getInstance()->GetJabberState(), CJabber::kStateNone);
  EXPECT_FALSE(CJabber::getInstance()->isMainThreadActive());
  CJabber::destruct();
  EXPECT_FALSE(CJabber::isJabberInitialised());
}

TEST(CJabberInstanceTest, LoginTypeTextsAndErrorTexts) {
  const char* kinds[] = {"none", "guest", "facebook", "google", "none"};
  for (int code = 0; code <= 4; ++code) EXPECT_EQ(CJabber::LoginTypeText(code), kinds[code]);
  EXPECT_EQ(CJabber::LoginTypeText(-1), "none");
  EXPECT_EQ(CJabber::GetErrorStr(0), "");
  EXPECT_EQ(CJabber::GetErrorStr(4), "User is not authorized (Check your username and password)");
  EXPECT_EQ(CJabber::GetErrorStr(9), "Closed by </stream:stream>");
  EXPECT_EQ(CJabber::GetErrorStr(11), "Unknown error");
  auto streamError = buzz::XmlElement::ForStr(
      "<stream:error xmlns:stream='http://etherx.jabber.org/streams'><conflict "
      "xmlns='urn:ietf:params:xml:ns:xmpp-streams'/><text "
      "xmlns='urn:ietf:params:xml:ns:xmpp-streams'>Replaced by new connection</text></stream:error>");
  ASSERT_NE(streamError, nullptr);
  EXPECT_EQ(CJabber::GetErrorStr(2, streamError.get()), "Replaced by new connection");
  EXPECT_EQ(CJabber::GetErrorStr(2), "XMPP stream error");
}

TEST(CJabberSessionTest, ASessionOpensWithFourStateChangesThenLoggedIn) {
  JabberSessionHarness h;
  h.OpenSession();
  EXPECT_EQ(h.log.events, (std::vector<std::string>{"state", "state", "state", "state", "in"}));
  EXPECT_TRUE(h.jabber->IsLoggedIn());
  EXPECT_EQ(h.jabber->GetMyJid().Str(), "me@localhost/Rummy");
  EXPECT_EQ(h.jabber->getLoginTypeValue(), "guest");
  const std::string written = h.TakeWritten();
  // The keep-alive ping (queued while logging in) and the presence went out.
  EXPECT_NE(written.find("id=\"ping\""), std::string::npos) << written;
  EXPECT_NE(written.find("google:relay"), std::string::npos) << written;
  EXPECT_NE(written.find("<status>Available</status>"), std::string::npos) << written;
  EXPECT_NE(written.find("<priority>0</priority>"), std::string::npos) << written;
  // The connect time-outs of both state-1 reports were removed: nothing closes at 15 s.
  h.Receive("<iq type='result' id='ping'/>");
  h.Advance(CJabber::kConnectTimeoutMs + 1000);
  EXPECT_TRUE(h.jabber->IsLoggedIn());
}

TEST(CJabberSessionTest, ALoginIsRefusedWhileAThreadExists) {
  JabberSessionHarness h;
  h.OpenSession();
  h.jabber->LoginGoogle("other", "token");
  EXPECT_EQ(h.jabber->getLoginTypeValue(), "guest");
  EXPECT_EQ(h.jabber->GetSettings()->user, "me");  // the refused login changed nothing
  EXPECT_TRUE(h.jabber->IsLoggedIn());
  // After a close the old thread must be cleared first.
  h.Receive("</stream:stream>");
  ASSERT_TRUE(h.jabber->IsLoggedOut());
  h.jabber->LoginGuest("me", "secret");
  EXPECT_TRUE(h.jabber->IsLoggedOut());
  h.jabber->Clear(false);
  EXPECT_EQ(h.jabber->GetJabberState(), CJabber::kStateNone);
  EXPECT_FALSE(h.jabber->isMainThreadActive());
}

// The server's stream error reaches the application with its condition as
// the subcode, so that another login ("conflict") is told from a server
// that went away ("system-shutdown" of a planned restart, and the rest).
TEST(CJabberSessionTest, AStreamErrorReportsItsConditionAsTheSubcode) {
  struct Row {
    const char* condition;  // the child element; empty for none
    buzz::StreamErrorCondition expected;
  };
  const Row rows[] = {{"conflict", buzz::StreamErrorCondition::kConflict},
                      {"system-shutdown", buzz::StreamErrorCondition::kSystemShutdown},
                      {"connection-timeout", buzz::StreamErrorCondition::kConnectionTimeout},
                      {"something-new", buzz::StreamErrorCondition::kUndefinedCondition},
                      {"", buzz::StreamErrorCondition::kNone}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.condition);
    JabberSessionHarness h;
    h.OpenSession();
    const std::string child =
        *row.condition ? std::string("<") + row.condition + " xmlns='urn:ietf:params:xml:ns:xmpp-streams'/>" : "";
    h.Receive("<stream:error>" + child + "</stream:error>");
    ASSERT_TRUE(h.jabber->IsLoggedOut());
    EXPECT_EQ(h.log.count("out"), 1);
    EXPECT_EQ(h.log.error, buzz::XmppEngine::ERROR_STREAM);
    EXPECT_EQ(h.log.subcode, static_cast<int>(row.expected));
    EXPECT_FALSE(h.log.actualLogout);
  }
}

TEST(CJabberSessionTest, LoginKindsSetTheUserName) {
  struct Row {
    std::function<void(CJabber*)> login;
    std::string user;
    const char* kind;
  };
  buzz::XmppClientSettings digest;
  digest.set_user_MD5("G1");
  const Row rows[] = {
      {[](CJabber* j) { j->LoginGuest("G1"); }, digest.user, "guest"},
      {[](CJabber* j) { j->LoginGuest("G1", "pw"); }, "G1", "guest"},
      {[](CJabber* j) { j->LoginFacebook("fb_1", "pw"); }, "fb_1", "facebook"},
      {[](CJabber* j) { j->LoginGoogle("G1", "pw"); }, digest.user, "google"},
  };
  for (const Row& row : rows) {
    JabberSessionHarness h;
    row.login(h.jabber);
    EXPECT_EQ(h.jabber->GetSettings()->user, row.user) << row.kind;
    EXPECT_EQ(h.jabber->getLoginTypeValue(), row.kind);
  }
}

TEST(CJabberSessionTest, JobsRunOnTheXmppThreadInOrderOnlyWhileOpen) {
  JabberSessionHarness h;
  std::vector<int> ran;
  std::thread::id ranOn;
  h.jabber->LoginGuest("me", "secret");
  h.jabber->StartNotifierTask([&] { ran.push_back(-1); });  // not open yet: dropped
  h.OnXmpp([&] { h.socket->Open(); });
  h.OnXmpp([&] { h.socket->Receive(std::string(buzz::testing::kServerHeader) + buzz::testing::kFeatures); });
  h.Tick();
  ASSERT_TRUE(h.jabber->IsLoggedIn());
  std::thread::id xmppThread;
  h.OnXmpp([&] { xmppThread = std::this_thread::get_id(); });
  for (int i = 0; i < 3; ++i) {
    h.jabber->StartNotifierTask([&ran, &ranOn, i] {
      ran.push_back(i);
      ranOn = std::this_thread::get_id();
    });
  }
  h.Flush();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranOn, xmppThread);
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

// The XMPP thread can end before the teardown reaches it (its loop stopped):
// the clean-up sent to it is then refused, and the session's tasks still go
// while the thread object they name is alive (ASan saw them outlive it).
TEST(CJabberSessionTest, ATeardownAfterTheXmppThreadEndedStillRemovesTheSessionsTasks) {
  auto h = std::make_unique<JabberSessionHarness>();
  h->OpenSession();
  ASSERT_TRUE(h->jabber->IsLoggedIn());
  talk_base::Thread* thread = h->jabber->GetThreadForTesting();
  ASSERT_NE(thread, nullptr);
  thread->Quit();
  thread->Join();
  h.reset();  // tears the session down: no use of the deleted thread, nothing left behind
  SUCCEED();
}

TEST(CJabberSessionTest, TheServerClosingTheStreamIsALostConnection) {
  JabberSessionHarness h;
  h.OpenSession();
  h.log.events.clear();
  h.Receive("</stream:stream>");
  EXPECT_EQ(h.log.count("out"), 1);
  EXPECT_EQ(h.log.error, buzz::XmppEngine::ERROR_DOCUMENT_CLOSED);
  EXPECT_FALSE(h.log.actualLogout);  // lost, not asked for
  EXPECT_EQ(h.jabber->GetJabberState(), CJabber::kStateClosed);
  EXPECT_EQ(h.jabber->getLoginTypeValue(), "none");
  EXPECT_EQ(h.jabber->GetMyJid().Str(), "");
  // Jobs are refused from now on and later reports change nothing.
  h.jabber->StartNotifierTask([] {});
  EXPECT_EQ(h.jabber->PendingJobCount(), 0u);
  h.jabber->DoLogout(false);
  h.Flush();
  h.Tick();
  EXPECT_EQ(h.log.count("out"), 1);
}

struct TimeoutRow {
  const char* name;
  bool openSocket;  // the TCP connection comes up (state 2)
  int timeoutMs;
};
// The row's name where a test's parameter is printed (instead of its bytes).
void PrintTo(const TimeoutRow& row, std::ostream* out) { *out << row.name; }

class CJabberTimeoutTest : public ::testing::TestWithParam<TimeoutRow> {};

TEST_P(CJabberTimeoutTest, TheSessionClosesExactlyAtItsTimeOut) {
  const TimeoutRow& row = GetParam();
  JabberSessionHarness h;
  h.jabber->LoginGuest("me", "secret");
  h.Flush();
  if (row.openSocket) h.OnXmpp([&] { h.socket->Open(); });
  h.Tick();
  EXPECT_EQ(h.jabber->GetJabberState(), row.openSocket ? CJabber::kStateLoggingIn : CJabber::kStateConnecting);
  h.Advance(row.timeoutMs - 1);
  EXPECT_EQ(h.log.count("out"), 0) << row.name;
  h.Advance(1);
  EXPECT_EQ(h.log.count("out"), 1) << row.name;
  EXPECT_FALSE(h.log.actualLogout);
  EXPECT_TRUE(h.jabber->IsLoggedOut());
  // The connection was ended too: the kit client is closed.
  buzz::XmppEngine::State kitState = buzz::XmppEngine::STATE_NONE;
  h.OnXmpp([&] { kitState = h.jabber->GetPumpForTesting()->client()->GetState(); });
  EXPECT_EQ(kitState, buzz::XmppEngine::STATE_CLOSED) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, CJabberTimeoutTest,
                         ::testing::Values(TimeoutRow{"connect", false, CJabber::kConnectTimeoutMs},
                                           TimeoutRow{"login", true, CJabber::kLoginTimeoutMs}),
                         [](const ::testing::TestParamInfo<TimeoutRow>& row) { return std::string(row.param.name); });

TEST(CJabberSessionTest, AnUnansweredKeepAlivePingClosesTheSession) {
  JabberSessionHarness h;
  h.OpenSession();
  session_testing::AnswerProductList(h);
  // Answered: a second, unawaited ping goes out at once; 30 s later the next awaited one.
  h.Receive("<iq type='result' id='ping' from='localhost'/>");
  EXPECT_NE(h.TakeWritten().find("id=\"ping\""), std::string::npos);
  h.Advance(30000 + CJabber::kPollPeriodMs);
  EXPECT_NE(h.TakeWritten().find("id=\"ping\""), std::string::npos);
  EXPECT_TRUE(h.jabber->IsLoggedIn());
  // Unanswered for 30 s (noticed at the next task poll): the session is lost.
  h.Advance(30000 + CJabber::kPollPeriodMs);
  EXPECT_EQ(h.log.count("out"), 1);
  EXPECT_FALSE(h.log.actualLogout);
  EXPECT_TRUE(h.jabber->IsLoggedOut());
}

TEST(CJabberSessionTest, ASinglePingTimesOutAfterFifteenSeconds) {
  JabberSessionHarness h;
  h.OpenSession();
  h.Receive("<iq type='result' id='ping'/>");  // the keep-alive is content for 30 s
  h.TakeWritten();
  h.jabber->StartSinglePing();
  h.Flush();
  EXPECT_NE(h.TakeWritten().find("id=\"pingx\""), std::string::npos);
  h.Advance(15000 + CJabber::kPollPeriodMs);
  EXPECT_EQ(h.log.count("out"), 1);
}

TEST(CJabberSessionTest, LogoutOnRequestKeepsTheServerAndReportsAnActualLogout) {
  JabberSessionHarness h;
  h.OpenSession();
  h.jabber->DoLogout(true);
  h.Flush();
  h.Tick();
  EXPECT_EQ(h.log.count("out"), 1);
  EXPECT_TRUE(h.log.actualLogout);
  EXPECT_FALSE(h.log.noServerLeft);
  EXPECT_EQ(h.log.count("maintenance"), 0);
  h.jabber->Clear(true);  // a reconnect: a new thread and a new login
  h.Flush();
  EXPECT_EQ(h.jabber->GetJabberState(), CJabber::kStateConnecting);
}

TEST(CJabberSessionTest, LogoutBeforeTheLoginRanStillReportsTheClose) {
  JabberSessionHarness h;
  h.jabber->LoginGuest("me", "secret");
  h.jabber->DoLogout(false);
  h.Flush();
  h.Tick();
  EXPECT_EQ(h.log.count("out"), 1);
  EXPECT_EQ(h.jabber->GetJabberState(), CJabber::kStateClosed);
}

// Clear sends its clean-up to the XMPP thread and waits for it, so the XMPP
// thread must not be held until Clear returns (that deadlocks). Here the
// first job holds it only until Clear has begun; the jobs queued behind it
// must then never run.
TEST(CJabberSessionTest, ClearDiscardsTheJobsStillQueued) {
  JabberSessionHarness h;
  h.OpenSession();
  ASSERT_TRUE(h.jabber->IsLoggedIn());
  std::atomic<bool> firstRan{false};
  std::atomic<int> laterRan{0};
  auto witness = std::make_shared<int>(0);
  CJabber* jabber = h.jabber;
  h.jabber->StartNotifierTask([&firstRan, jabber] {
    firstRan = true;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (jabber->isMainThreadActive() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  });
  for (int i = 0; i < 3; ++i) h.jabber->StartNotifierTask([&laterRan, witness] { ++laterRan; });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!firstRan && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  ASSERT_TRUE(firstRan);
  h.jabber->Clear(false);
  EXPECT_EQ(laterRan.load(), 0);
  EXPECT_EQ(h.jabber->PendingJobCount(), 0u);
  EXPECT_EQ(witness.use_count(), 1);  // the discarded jobs (and what they held) were freed
  EXPECT_EQ(h.jabber->GetJabberState(), CJabber::kStateNone);
}

}  // namespace

namespace {

TEST(CJabberSessionTest, ANetworkChangeEmptiesTheServerAddressCache) {
  JabberSessionHarness h;
  h.Tick();  // the client registers with the device helper on the main thread
  talk_base::SocketAddress::clearCache();
  ASSERT_FALSE(talk_base::SocketAddress::ResolveAll("localhost").empty());
  ASSERT_GT(talk_base::SocketAddress::CacheSize(), 0u);
  velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(false);
  h.Tick();
  EXPECT_EQ(talk_base::SocketAddress::CacheSize(), 0u);
}

}  // namespace
