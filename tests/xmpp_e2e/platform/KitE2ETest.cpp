// The platform tasks that take their parent explicitly, on kit-level
// clients logged in to the real Prosody set-up over TLS: a chat message
// between two players (and one from outside the game's domains, refused),
// a roster subscription asked, arriving and accepted, and the single ping
// answered by the server or, when it never reaches the server, failing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitClient.h"
#include "xmpp/tasks/platform/MessageOutTask.h"
#include "xmpp/tasks/platform/MessagePushTask.h"
#include "xmpp/tasks/platform/PingOutTask.h"
#include "PlatformServer.h"
#include "xmpp/tasks/platform/PresenceOutTask.h"
#include "xmpp/tasks/platform/RosterOutTask.h"
#include "xmpp/tasks/platform/SubscriptionOutTask.h"
#include "xmpp/tasks/platform/SubscriptionPushTask.h"
#include "TestTls.h"
#include "jingle/talk_base/Clock.h"

namespace rummy_test {
namespace {

bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
  for (const std::string& text : texts) {
    if (text.find(wanted) != std::string::npos) return true;
  }
  return false;
}

// Notes a failed ping under its own name.
struct PingReporter : sigslot::has_slots<> {
  PingReporter(KitClient** client, std::string note) : client(client), note(std::move(note)) {}
  void OnFailed() { (*client)->Note(note); }
  KitClient** client;
  std::string note;
};

// Turns the tasks' signals (raised on the kit thread) into notes.
class Notes : public sigslot::has_slots<> {
 public:
  explicit Notes(KitClient* client) : client_(client) {}
  void OnMessage(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType kind, bool delayed) {
    client_->Note("message|" + from.BareJid().Str() + "|" + text + "|" + std::to_string(kind) + "|" +
                  (delayed ? "delayed" : "now"));
  }
  void OnRosterItem(const buzz::Jid& contact, const std::string& name, const std::string& subscription,
                    const std::string& group, buzz::RosterOutType kind) {
    client_->Note("push|" + contact.Str() + "|" + name + "|" + subscription + "|" + group + "|" +
                  std::to_string(kind));
  }
  void OnRosterResult(buzz::RosterOutType result) { client_->Note("result|" + std::to_string(result)); }
  void OnFetchedItem(const buzz::Jid& contact, const std::string& name, const std::string& subscription,
                     const std::string&, bool) {
    client_->Note("item|" + contact.Str() + "|" + name + "|" + subscription);
  }
  void OnPingFailed() { client_->Note("ping failed"); }

 private:
  KitClient* client_;
};

class KitE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_server || !g_server->started()) GTEST_SKIP() << (g_server ? g_server->why() : "no server");
    TrustRoots(g_server->trustFile);
  }

  // A client of `user` (an account of the set-up) with its notes, logged in.
  // The client goes first (its thread joined, its tasks deleted), then the
  // notes its tasks' signals were connected to.
  struct Player {
    Player() : client(std::make_unique<KitClient>()) { notes = std::make_unique<Notes>(client.get()); }
    std::unique_ptr<Notes> notes;
    std::unique_ptr<KitClient> client;
  };
  static std::unique_ptr<Player> LogIn(const std::string& user, const std::string& password,
                                       const std::string& host = "") {
    auto player = std::make_unique<Player>();
    EXPECT_TRUE(player->client->LogIn(g_server->Settings(user, password, host))) << user << " did not log in";
    return player;
  }
  static std::string Password(const std::string& user) {
    for (const auto& account : PlatformServer::kAccounts) {
      if (user == account[0]) return account[1];
    }
    return std::string();
  }
  static std::unique_ptr<Player> LogIn(const std::string& user) { return LogIn(user, Password(user)); }

  static void ListenForMessages(Player* player) {
    player->client->Run([player] {
      auto* task = new buzz::MessagePushTask(player->client->client());
      task->SignalMessageReceived.connect(player->notes.get(), &Notes::OnMessage);
      task->Start();
    });
  }
  static void SendChat(Player* from, const std::string& to, const std::string& text) {
    from->client->Run([from, to, text] {
      auto* task = new buzz::MessageOutTask(from->client->client());
      EXPECT_EQ(task->Send(buzz::Jid(to), text), buzz::XMPP_RETURN_OK);
      task->Start();
    });
  }
  static void SendPresence(Player* player, const std::function<void(buzz::PresenceOutTask*)>& build) {
    player->client->Run([player, build] {
      auto* task = new buzz::PresenceOutTask(player->client->client());
      build(task);
      task->Start();
    });
  }
  static void Available(Player* player) { EXPECT_TRUE(player->client->GoAvailable()); }
  static void ListenForRosterPushes(Player* player) {
    player->client->Run([player] {
      auto* task = new buzz::SubscriptionPushTask(player->client->client());
      task->SignalItem.connect(player->notes.get(), &Notes::OnRosterItem);
      task->Start();
    });
  }
  static void FetchRoster(Player* player) {
    player->client->Run([player] {
      auto* task = new buzz::RosterOutTask(player->client->client());
      task->SignalItem.connect(player->notes.get(), &Notes::OnFetchedItem);
      task->SignalResult.connect(player->notes.get(), &Notes::OnRosterResult);
      task->Send();
      task->Start();
    });
  }
  static bool WaitForNote(Player* player, const std::string& text) { return player->client->WaitForNote(text); }
  static bool WaitForStanza(Player* player, const std::vector<std::string>& parts) {
    return player->client->WaitForStanza(parts);
  }
};

TEST_F(KitE2ETest, AChatMessageReachesTheOtherPlayerWithTextAndSender) {
  auto alice = LogIn("alice");
  auto bob = LogIn("bob");
  ListenForMessages(bob.get());
  Available(bob.get());  // messages to a bare address go to available sessions
  SendChat(alice.get(), g_server->Jid("bob"), "hello <bob> & co");
  const std::string expected = "message|" + g_server->Jid("alice") + "|hello <bob> & co|" +
                               std::to_string(buzz::MESSAGE_TYPE_CHAT) + "|now";
  ASSERT_TRUE(WaitForNote(bob.get(), expected)) << ::testing::PrintToString(bob->client->Notes());
  EXPECT_EQ(bob->client->Notes().size(), 1u);
  // What went out: a "chat" message to the bare address, its text escaped.
  const std::string written = alice->client->written();
  for (const std::string& part : std::vector<std::string>{"<message", "to=\"" + g_server->Jid("bob") + "\"",
                                                          "type=\"chat\"", "<body>hello &lt;bob", "&amp; co</body>"}) {
    EXPECT_NE(written.find(part), std::string::npos) << part << " in " << written;
  }
}

TEST_F(KitE2ETest, AMessageFromOutsideTheGameDomainsIsNotTaken) {
  if (!g_server->outsider()) GTEST_SKIP() << "the account on the other host could not be registered";
  auto bob = LogIn("bob");
  auto alice = LogIn("alice");
  auto mallory = LogIn(PlatformServer::kOutsider, PlatformServer::kOutsiderPassword, g_server->outsiderHost);
  ListenForMessages(bob.get());
  Available(bob.get());
  SendChat(mallory.get(), g_server->Jid("bob"), "from outside");
  // The message reached bob's client (the server routed it)...
  ASSERT_TRUE(WaitForStanza(bob.get(), {"from outside", "from=\"" + std::string(PlatformServer::kOutsider) + "@"}));
  // ...and a later one from alice is the only one taken.
  SendChat(alice.get(), g_server->Jid("bob"), "after it");
  ASSERT_TRUE(WaitForNote(bob.get(), "|after it|"));
  const std::vector<std::string> notes = bob->client->Notes();
  ASSERT_EQ(notes.size(), 1u) << ::testing::PrintToString(notes);
  EXPECT_EQ(notes[0].find("message|" + g_server->Jid("alice") + "|"), 0u);
}

TEST_F(KitE2ETest, ARosterSubscriptionIsAskedArrivesIsAcceptedAndShowsOnBothRosters) {
  auto rita = LogIn("rita");
  auto sam = LogIn("sam");
  const std::string ritaJid = g_server->Jid("rita"), samJid = g_server->Jid("sam");
  // Roster pushes go to sessions that fetched the roster.
  for (Player* player : {rita.get(), sam.get()}) {
    ListenForRosterPushes(player);
    FetchRoster(player);
    ASSERT_TRUE(WaitForNote(player, "result|" + std::to_string(buzz::ROSTER_RESULT_OK)));
    Available(player);
  }
  // Rita adds Sam to her roster: answered, and pushed back to her.
  rita->client->Run([&rita, samJid] {
    auto* task = new buzz::RosterOutTask(rita->client->client());
    task->SignalResult.connect(rita->notes.get(), &Notes::OnRosterResult);
    ASSERT_EQ(task->SendRequest(buzz::Jid(samJid), true, "Sam"), buzz::XMPP_RETURN_OK);
    task->Start();
  });
  ASSERT_TRUE(WaitForNote(rita.get(), "push|" + samJid + "|Sam|none||" + std::to_string(buzz::ROSTER_ITEM_UPDATE)));
  // She asks for his presence; the request reaches Sam.
  SendPresence(rita.get(), [samJid](buzz::PresenceOutTask* task) { task->SendSubscribe(buzz::Jid(samJid), true); });
  ASSERT_TRUE(WaitForStanza(sam.get(), {"<presence", "type=\"subscribe\"", "from=\"" + ritaJid + "\""}));
  // Sam accepts and adds her too (the fixed-id add request).
  SendPresence(sam.get(), [ritaJid](buzz::PresenceOutTask* task) { task->SendSubscribed(buzz::Jid(ritaJid), true); });
  ASSERT_TRUE(WaitForNote(rita.get(), "push|" + samJid + "|Sam|to||"));
  ASSERT_TRUE(WaitForNote(sam.get(), "push|" + ritaJid + "||from||"));
  // Sam's presence now reaches Rita.
  ASSERT_TRUE(WaitForStanza(rita.get(), {"<presence", "from=\"" + samJid + "/", "<status>Available</status>"}));
  // Both rosters, fetched, show the subscription as each side holds it.
  FetchRoster(rita.get());
  FetchRoster(sam.get());
  EXPECT_TRUE(WaitForNote(rita.get(), "item|" + samJid + "|Sam|to"));
  EXPECT_TRUE(WaitForNote(sam.get(), "item|" + ritaJid + "||from"));
}

TEST_F(KitE2ETest, TheFixedIdAddRequestAddsAContactAndARemoveRequestTakesItOff) {
  auto sam = LogIn("sam");
  ListenForRosterPushes(sam.get());
  FetchRoster(sam.get());
  ASSERT_TRUE(WaitForNote(sam.get(), "result|" + std::to_string(buzz::ROSTER_RESULT_OK)));
  const std::string patJid = g_server->Jid("pat");
  sam->client->Run([&sam, patJid] {
    auto* task = new buzz::SubscriptionOutTask(sam->client->client());
    ASSERT_EQ(task->Send(buzz::Jid(patJid), "Pat"), buzz::XMPP_RETURN_OK);
    task->Start();
  });
  // The server answers the "ADD" request and pushes the new item.
  EXPECT_TRUE(WaitForStanza(sam.get(), {"id=\"ADD\"", "type=\"result\""}));
  ASSERT_TRUE(WaitForNote(sam.get(), "push|" + patJid + "||none||" + std::to_string(buzz::ROSTER_ITEM_UPDATE)));
  // Removing the contact: the server's push reports the removal, no group.
  sam->client->Run([&sam, patJid] {
    auto* task = new buzz::RosterOutTask(sam->client->client());
    ASSERT_EQ(task->SendRequest(buzz::Jid(patJid), false, ""), buzz::XMPP_RETURN_OK);
    task->Start();
  });
  EXPECT_TRUE(WaitForNote(sam.get(), "push|" + patJid + "||remove||" + std::to_string(buzz::ROSTER_ITEM_REMOVE)));
}

TEST_F(KitE2ETest, ASinglePingIsAnsweredAndOneTheServerNeverSeesFails) {
  // Task time-outs read the jingle clock; no other XMPP thread runs now.
  talk_base::FakeClock clock;
  talk_base::ScopedClockForTesting useClock(&clock);
  KitClient* client = nullptr;
  PingReporter first(&client, "first failed"), second(&client, "second failed");  // outlive the tasks
  auto pat = LogIn("pat");
  client = pat->client.get();
  auto ping = [client](PingReporter* reporter) {
    client->Run([client, reporter] {
      auto* task = new buzz::PingOutTask(client->client());
      task->SignalPingFailed.connect(reporter, &PingReporter::OnFailed);
      ASSERT_EQ(task->Send(), buzz::XMPP_RETURN_OK);
      task->Start();
    });
  };
  ping(&first);
  ASSERT_TRUE(WaitForStanza(pat.get(), {"<iq", "type=\"result\"", "id=\"pingx\""}));
  // The second one is dropped on its way out: only it times out.
  client->DropWritesContaining("pingx");
  ping(&second);
  // Its time-out runs from its start, when it tried to send: move time after that.
  ASSERT_TRUE(client->WaitFor([client] { return client->dropped_locked() == 1; }));
  client->Run([] {});  // the task's step has ended
  clock.AdvanceMs((buzz::PingOutTask::kTimeoutSeconds + 1) * 1000);
  client->Run([client] { client->PollTasks(); });
  ASSERT_TRUE(WaitForNote(pat.get(), "second failed"));
  client->Run([client] { client->PollTasks(); });
  EXPECT_FALSE(Has(client->Notes(), "first failed"));
}

}  // namespace
}  // namespace rummy_test
