// Push and device tokens: the stanzas, the per-class ids and the outcome
// signals (success, error, time-out).
#include "xmpp/tasks/platform/SetPushTokenTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/SetDeviceTokenTask.h"

namespace {

class Outcome : public sigslot::has_slots<> {
 public:
  // Takes the shared base class, so the same listener fits both kinds of token task.
  void Watch(buzz::TokenRequestTask* task) {
    task->SignalSuccess.connect(this, &Outcome::OnSuccess);
    task->SignalError.connect(this, &Outcome::OnError);
    task->SignalTimeout.connect(this, &Outcome::OnTimeout);
  }
  void OnSuccess() { heard.push_back("success"); }
  void OnError() { heard.push_back("error"); }
  void OnTimeout() { heard.push_back("timeout"); }
  std::vector<std::string> heard;
};

class SetPushTokenTaskTest : public gametest::GameTaskTest {
 protected:
  // Starts a push-token task for `token`; returns what it wrote.
  std::string Start(const std::string& token, buzz::SetPushTokenTask** out) {
    auto* task = new buzz::SetPushTokenTask(client_);
    // An ASSERT would not compile in a function that returns a string, so EXPECT is used. The
    // request is prepared before Start, since a started task refuses another one.
    EXPECT_EQ(task->SendSetPushToken(token), buzz::XMPP_RETURN_OK);
    // Connected before Start so that no outcome is missed.
    outcome_.Watch(task);
    task->Start();
    *out = task;
    return Pump();
  }
  Outcome outcome_;
};

TEST_F(SetPushTokenTaskTest, StanzasAndIdsPerClass) {
  buzz::SetPushTokenTask first(client_);
  buzz::SetPushTokenTask second(client_);
  buzz::SetDeviceTokenTask device(client_);
  first.SendSetPushToken("tok-1");
  // An empty token is still sent, as an empty token element, and is not refused.
  second.SendSetPushToken("");
  device.SendSetDeviceToken("dev");
  // The number follows the class name in the id. Its start depends on earlier tests, so only the
  // step to the next id of the same class is checked.
  const int n = std::stoi(first.request_id().substr(std::string("SetPushTokenTask").size()));
  EXPECT_EQ(first.request_id(), "SetPushTokenTask" + std::to_string(n));
  EXPECT_EQ(second.request_id(), "SetPushTokenTask" + std::to_string(n + 1));
  // rfind with position 0 looks at the start of the string only, so this is a prefix test. The
  // device id's number is left open because the class prefix alone shows the separate naming.
  EXPECT_EQ(device.request_id().rfind("SetDeviceTokenTask", 0), 0u);
  EXPECT_EQ(first.stanza()->Str(),
            "<iq type=\"set\" id=\"" + first.request_id() +
                "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:devicetoken\"><token>tok-1</token>"
                "<platform>android_fcm</platform></query></iq>");
  EXPECT_EQ(second.stanza()->Str(),
            "<iq type=\"set\" id=\"" + second.request_id() +
                "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:devicetoken\"><token/>"
                "<platform>android_fcm</platform></query></iq>");
  // The device stanza differs in its query namespace and has no platform element.
  EXPECT_EQ(device.stanza()->Str(), "<iq type=\"set\" id=\"" + device.request_id() +
                                        "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:deviceid\"><token>dev"
                                        "</token></query></iq>");
}

TEST_F(SetPushTokenTaskTest, ReplyDecidesTheSignal) {
  struct Case {
    std::string from, type;
    std::vector<std::string> heard;
  };
  // A missing sender, the server and the user's own account are all accepted; the type then
  // chooses between success and error.
  const std::vector<Case> cases = {
      {"", "result", {"success"}},
      {"localhost", "result", {"success"}},
      {"me@localhost", "error", {"error"}},
      {"eve@evil.example", "result", {}},  // wrong sender: ignored
  };
  for (const Case& c : cases) {
    // The listener is shared by the tasks of all rows, so earlier outcomes must be cleared first.
    outcome_.heard.clear();
    buzz::SetPushTokenTask* task = nullptr;
    EXPECT_NE(Start("t", &task).find("<token>t</token>"), std::string::npos);
    // An empty sender means no from attribute at all, not an empty one.
    const std::string from = c.from.empty() ? "" : " from='" + c.from + "'";
    // The id is read from the task before the reply is handled, while the task is still waiting.
    Feed("<iq type='" + c.type + "' id='" + task->request_id() + "'" + from + "/>");
    EXPECT_EQ(outcome_.heard, c.heard) << c.from << " " << c.type;
  }
}

TEST_F(SetPushTokenTaskTest, NoReplyInThirtySecondsTimesOut) {
  buzz::SetPushTokenTask* task = nullptr;
  Start("t", &task);
  // The task is already running, so a second request is refused and the first stays in force.
  EXPECT_EQ(task->SendSetPushToken("again"), buzz::XMPP_RETURN_BADSTATE);
  // 29999 ms is one short of the limit and must stay silent; the single millisecond added below
  // makes 30000 and triggers the time-out, so both sides of the boundary are covered.
  clocks_.advanceMs(29999);
  runner_.PollTasks();
  runner_.Run();
  EXPECT_TRUE(outcome_.heard.empty());
  clocks_.advanceMs(1);
  runner_.PollTasks();
  runner_.Run();
  EXPECT_EQ(outcome_.heard, (std::vector<std::string>{"timeout"}));
}

}  // namespace
