// JINGLE_DCHECK_ON and JINGLE_DCHECK_ON_MSG: pass on their thread (and for a
// null thread), die elsewhere with file:line, the thread's name and the fix.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "jingle/talk_base/Thread.h"

namespace {

using talk_base::Thread;

// The check reports the function it sits in, so these are separate named functions and not
// lambdas: "NeedsDefaultFix" and "NeedsOwnFix" appear in the texts that kCases expects, and a
// rename must be made in both places.
void NeedsDefaultFix(const Thread* thread) { JINGLE_DCHECK_ON(thread); }
void NeedsOwnFix(const Thread* thread) {
  JINGLE_DCHECK_ON_MSG(thread,
                       "XmppClient::SendStanza called off the XMPP thread; post it with "
                       "CJabber::StartNotifierTask");
}

struct CheckCase {
  const char* name;
  std::function<void(const Thread*)> check;
  const char* death;  // the message, as a regular expression
};

// Makes gtest show the case name when a test fails; without it the struct would be printed as raw
// bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const CheckCase kCases[] = {
    {"DefaultFix", NeedsDefaultFix,
     "ThreadCheckTest.cpp:[0-9]+: thread check failed in NeedsDefaultFix: must run on thread "
     "\"xmpp\", ran on a thread without a talk_base::Thread. NeedsDefaultFix called off thread "
     "\"xmpp\"; post it to that thread with Thread::Post, Thread::Send or Thread::Invoke"},
    {"CallSitesFix", NeedsOwnFix,
     "ThreadCheckTest.cpp:[0-9]+: thread check failed in NeedsOwnFix: must run on thread \"xmpp\", "
     "ran on a thread without a talk_base::Thread. XmppClient::SendStanza called off the XMPP "
     "thread; post it with CJabber::StartNotifierTask"},
};

class ThreadCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  // The "threadsafe" style runs the binary again for each death test, so the child starts its own
  // xmpp_ here instead of forking a process that already has a second thread. The flag must be set
  // before EXPECT_DEATH is reached.
  void SetUp() override {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    xmpp_.SetName("xmpp");
    ASSERT_TRUE(xmpp_.Start());
  }

  Thread xmpp_;
};

TEST_P(ThreadCheck, PassesOnItsThreadAndForNoThread) {
  const CheckCase& c = GetParam();
  xmpp_.Invoke([&] { c.check(&xmpp_); });
  // The test thread is not xmpp_, so this passes only because a null thread means there is nothing
  // to check.
  c.check(nullptr);
}

TEST_P(ThreadCheck, DiesElsewhereNamingTheThreadAndTheFix) {
  if (!JINGLE_THREAD_CHECKS_ON) {
    GTEST_SKIP() << "thread checks are compiled out here (NDEBUG without sanitizers); "
                    "they run in Debug and RUMMY_SANITIZE builds";
  }
  const CheckCase& c = GetParam();
  EXPECT_DEATH(c.check(&xmpp_), c.death);
}

TEST_P(ThreadCheck, NamesTheCallersThreadToo) {
  if (!JINGLE_THREAD_CHECKS_ON) {
    GTEST_SKIP() << "thread checks are compiled out here (NDEBUG without sanitizers); "
                    "they run in Debug and RUMMY_SANITIZE builds";
  }
  const CheckCase& c = GetParam();
  // The AutoThread is created inside the death statement, so only the child process has its test
  // thread wrapped and named.
  EXPECT_DEATH(
      {
        talk_base::AutoThread main;
        main.SetName("main");
        c.check(&xmpp_);
      },
      "must run on thread \"xmpp\", ran on thread \"main\"");
}

INSTANTIATE_TEST_SUITE_P(TalkBase, ThreadCheck, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
