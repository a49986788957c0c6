// The XMPP-thread methods of the client and the game tasks fail loudly when
// they are reached from another thread (debug and sanitizer builds), with a
// message that names the road that works.

#include <gtest/gtest.h>

#include "tests/xmpp/support/JabberSessionHarness.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/platform/PresenceOutTask.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "jingle/talk_base/Thread.h"

namespace {

using session_testing::JabberSessionHarness;

class XmppThreadChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!JINGLE_THREAD_CHECKS_ON) {
      GTEST_SKIP() << "thread checks are compiled out here (NDEBUG without sanitizers)";
    }
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  }
};

TEST_F(XmppThreadChecksTest, AClientMethodOfTheXmppThreadCalledFromTheMainThreadDies) {
  EXPECT_DEATH(
      {
        JabberSessionHarness h;
        h.jabber->LoginGuest("me", "secret");
        h.Flush();
        h.jabber->RunNextJob_x();
      },
      "CJabber::RunNextJob_x called off the XMPP thread; reach it through a job of CJabber::StartNotifierTask");
}

TEST_F(XmppThreadChecksTest, AGameTaskBuiltOffTheXmppThreadDies) {
  EXPECT_DEATH(
      {
        JabberSessionHarness h;
        h.jabber->LoginGuest("me", "secret");
        h.Flush();
        Zuver_Ediriz::PickCardTask task;
      },
      "game tasks live on the XMPP thread; build and start them inside a job of CJabber::StartNotifierTask");
}

TEST(XmppThreadChecksPassTest, TheSameCallsFromAJobOnTheXmppThreadPass) {
  JabberSessionHarness h;
  h.jabber->LoginGuest("me", "secret");
  h.Flush();
  bool ran = false;
  h.OnXmpp([&] {
    h.jabber->RunNextJob_x();  // nothing queued: answers false, checks pass
    auto* task = new Zuver_Ediriz::PickCardTask();
    delete task;
    ran = true;
  });
  EXPECT_TRUE(ran);
}

}  // namespace
