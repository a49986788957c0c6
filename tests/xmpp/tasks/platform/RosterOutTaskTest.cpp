// The standard roster tasks: request stanzas and ids, the reply's items and
// result, roster pushes with their answer and the sender check.
#include "xmpp/tasks/platform/RosterOutTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/SubscriptionOutTask.h"
#include "xmpp/tasks/platform/SubscriptionPushTask.h"

namespace {

class Heard : public sigslot::has_slots<> {
 public:
  // The type is logged as its number; below, 1 follows a good reply and 2 an error reply.
  void OnResult(buzz::RosterOutType type) { lines.push_back("result " + std::to_string(type)); }
  void OnItem(const buzz::Jid& jid, const std::string& name, const std::string& sub, const std::string& group,
              bool add) {
    // Fields are joined by single blanks, so empty ones show up as a run of blanks: bob without
    // name, subscription and group gives four blanks before "add".
    lines.push_back("item " + jid.Str() + " " + name + " " + sub + " " + group + (add ? " add" : ""));
  }
  void OnPushItem(const buzz::Jid& jid, const std::string& name, const std::string& sub, const std::string& group,
                  buzz::RosterOutType type) {
    lines.push_back("push " + jid.Str() + " " + name + " " + sub + " " + group + " " + std::to_string(type));
  }
  void OnPush() { lines.push_back("push"); }
  void OnTimeout() { lines.push_back("timeout"); }
  std::vector<std::string> lines;
};

class RosterOutTaskTest : public gametest::GameTaskTest {
 protected:
  // As a member of the derived fixture, the listener is destroyed before the base's members, and
  // has_slots then cuts its connections to tasks that are still alive.
  Heard heard_;
};

TEST_F(RosterOutTaskTest, RequestStanzasAndIds) {
  // None of the three tasks is started; Send and SendRequest build the stanza, which is then read
  // from the task.
  buzz::RosterOutTask fetch(client_);
  buzz::RosterOutTask remove(client_);
  buzz::RosterOutTask add(client_);
  fetch.Send();
  // The resource "phone" must not reach the stanza, since the expected jid is the bare one. The
  // false flag turns into subscription="remove", whereas true sends the item with its name and no
  // subscription.
  remove.SendRequest(buzz::Jid("bob@localhost/phone"), false, "");
  add.SendRequest(buzz::Jid("ann@localhost"), true, "Ann");
  // Skips the six letters of "roster", so "roster12" would give 12. The counter is shared by the
  // tasks and its start depends on what ran earlier, so only the step from the first request to
  // the second is checked.
  const int n = std::stoi(fetch.request_id().substr(6));
  EXPECT_EQ(remove.request_id(), "roster" + std::to_string(n + 1));
  EXPECT_EQ(fetch.stanza()->Str(), "<iq type=\"get\" id=\"" + fetch.request_id() +
                                       "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:roster\"/></iq>");
  EXPECT_EQ(remove.stanza()->Str(), "<iq type=\"set\" id=\"" + remove.request_id() +
                                        "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:roster\"><item "
                                        "jid=\"bob@localhost\" subscription=\"remove\"/></query></iq>");
  EXPECT_EQ(add.stanza()->Str(), "<iq type=\"set\" id=\"" + add.request_id() +
                                     "\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:roster\"><item "
                                     "jid=\"ann@localhost\" name=\"Ann\"/></query></iq>");
  buzz::SubscriptionOutTask subscribe(client_);
  // This task uses the fixed id "ADD" instead of a numbered one, and the name passed here does not
  // appear in the item.
  subscribe.Send(buzz::Jid("ann@localhost"), "Ann");
  EXPECT_EQ(subscribe.stanza()->Str(),
            "<iq type=\"set\" id=\"ADD\" xmlns=\"jabber:client\"><query xmlns=\"jabber:iq:roster\"><item "
            "jid=\"ann@localhost\"/></query></iq>");
}

TEST_F(RosterOutTaskTest, FetchReplyReportsItemsThenResult) {
  auto* task = new buzz::RosterOutTask(client_);
  task->Send();
  // The signals are connected before Start, so the reply cannot arrive unheard.
  task->SignalResult.connect(&heard_, &Heard::OnResult);
  task->SignalItem.connect(&heard_, &Heard::OnItem);
  task->Start();
  Pump();
  // The id matches but the sender does not, so nothing is reported. The task must also keep
  // waiting, because the reply fed next, with the same id and no sender, is still accepted.
  Feed("<iq type='result' id='" + task->request_id() + "' from='eve@evil.example'><query xmlns='jabber:iq:roster'>"
       "<item jid='x@evil.example'/></query></iq>");
  EXPECT_TRUE(heard_.lines.empty());
  Feed("<iq type='result' id='" + task->request_id() + "'><query xmlns='jabber:iq:roster'>"
       "<item jid='ann@localhost' name='Ann' subscription='both'><group>A</group><group>B</group></item>"
       "<item jid='bob@localhost'/></query></iq>");
  // An item is reported once per group, so ann with groups A and B gives two lines, while bob
  // without a group gives one with an empty group. The result comes after the last item.
  EXPECT_EQ(heard_.lines, (std::vector<std::string>{"item ann@localhost Ann both A add", "item ann@localhost Ann both B add",
                                                     "item bob@localhost    add", "result 1"}));
}

TEST_F(RosterOutTaskTest, ErrorReplyAndTimeOut) {
  auto* refused = new buzz::RosterOutTask(client_);
  refused->SendRequest(buzz::Jid("a@localhost"), true, "");
  refused->SignalResult.connect(&heard_, &Heard::OnResult);
  refused->Start();
  Pump();
  // The error reply carries no query; the type alone leads to result 2.
  Feed("<iq type='error' id='" + refused->request_id() + "' from='localhost'/>");
  auto* silent = new buzz::RosterOutTask(client_);
  silent->Send();
  // Only the time-out signal is connected for this task, so its line cannot be confused with the
  // refused task's result.
  silent->SignalRosterTimeout.connect(&heard_, &Heard::OnTimeout);
  silent->Start();
  Pump();
  // Moving the test clock replaces a thirty-second wait. PollTasks then lets the runner notice the
  // expired time-out, and Run lets the task act on it.
  clocks_.advanceMs(30000);
  runner_.PollTasks();
  runner_.Run();
  EXPECT_EQ(heard_.lines, (std::vector<std::string>{"result 2", "timeout"}));
}

TEST_F(RosterOutTaskTest, RosterPushesAreAnsweredAndReported) {
  auto* push = new buzz::SubscriptionPushTask(client_);
  push->SignalItem.connect(&heard_, &Heard::OnPushItem);
  push->SignalRosterPush.connect(&heard_, &Heard::OnPush);
  push->Start();
  Pump();
  Feed("<iq type='set' id='r1' from='me@localhost'><query xmlns='jabber:iq:roster'>"
       "<item jid='ann@localhost' name='Ann' subscription='to'><group>G1</group><group>G2</group></item>"
       "<item jid='bob@localhost' subscription='remove'><group>G</group></item></query></iq>");
  // The answer goes back to the sender with the push's own id and no query.
  EXPECT_EQ(Pump(), "<iq type=\"result\" to=\"me@localhost\" id=\"r1\"/>");
  // A roster query in an iq of type result is no push, so it must add no line.
  Feed("<iq type='result' id='zz'><query xmlns='jabber:iq:roster'/></iq>");
  // Another user may not push roster changes.
  Feed("<iq type='set' id='r2' from='eve@localhost'><query xmlns='jabber:iq:roster'><item jid='x@localhost'/>"
       "</query></iq>");
  // Unlike a fetch, a push reports each item once: ann appears with G1 only. The removed bob gets
  // type 3 and an empty group although the stanza named G. The closing "push" follows the items
  // and comes once for the stanza.
  EXPECT_EQ(heard_.lines, (std::vector<std::string>{"push ann@localhost Ann to G1 0", "push bob@localhost  remove  3",
                                                     "push"}));
}

}  // namespace
