// The client's request operations: what each sends while open, that nothing
// goes out otherwise, and how replies come back as signals on the main thread.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "xmpp/session/CFriend.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/records/FriendInfoStrct.h"
#include "tests/xmpp/support/JabberSessionHarness.h"
#include "tests/xmpp/support/JabberWiringTestUtil.h"
#include "velmo/LuaHelper.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/tasks/platform/SetPushTokenTask.h"
#include "xmpp/records/VCardInfoStrt.h"

namespace {

using session_testing::JabberSessionHarness;

// Turns each promotions or invitation signal into one line of text, so a test can compare a whole
// outcome at once. As a sigslot has_slots it disconnects itself when destroyed; the tests declare
// it after the harness, so it goes first and nothing raised during the client's teardown can reach
// a dead log. The single_threaded policy takes no locks, so connecting and raising must stay on
// one thread.
struct ResultLog : sigslot::has_slots<sigslot::single_threaded> {
  void Attach(CJabber* jabber) {
    jabber->SignalGamePromotionsSuccess.connect(this, &ResultLog::OnGames);
    jabber->SignalGamePromotionsError.connect(this, &ResultLog::OnGamesError);
    jabber->SignalFacebookInvitationSuccess.connect(this, &ResultLog::OnInvited);
    jabber->SignalFacebookInvitationError.connect(this, &ResultLog::OnInviteError);
  }
  // The slot owns the vector: the size is read first, then the vector is deleted. A second slot on
  // the same signal that also deleted it would free it twice.
  void OnGames(std::vector<PromotionalGame>* games) {
    events.push_back("games " + std::to_string(games->size()));
    delete games;
  }
  void OnGamesError(std::string text) { events.push_back("games error " + text); }
  void OnInvited(std::string text) { events.push_back("invited " + text); }
  void OnInviteError(std::string text) { events.push_back("invite error " + text); }
  std::vector<std::string> events;
};

// The id of the last iq in `written`.
std::string LastIqId(const std::string& written) {
  // Searching backwards picks the newest request when several were written together. The id is
  // then looked for from that point on, in double quotes as the client writes them: for <iq
  // type="get" id="a7"> the result is a7. No iq or no id gives an empty string, which callers must
  // check before building a reply.
  const size_t iq = written.rfind("<iq");
  if (iq == std::string::npos) return std::string();
  const size_t at = written.find("id=\"", iq);
  if (at == std::string::npos) return std::string();
  return written.substr(at + 4, written.find('"', at + 4) - at - 4);
}

// Walks through the login by hand instead of calling OpenSession, because it has to stop between
// the socket opening and the server's answer to send a message in the logging-in state.
TEST(CJabberRequestsTest, AChatMessageGoesToTheBareJidAndOnlyWhileOpen) {
  JabberSessionHarness h;
  h.jabber->LoginGuest("me", "secret");
  h.Flush();
  h.OnXmpp([&] { h.socket->Open(); });
  h.Tick();
  ASSERT_EQ(h.jabber->GetJabberState(), CJabber::kStateLoggingIn);
  h.jabber->SendMessageW(buzz::Jid("bob@localhost/Rummy"), "early");
  // The stream header and features complete the login. Output is only inspected after this, so a
  // message that had been queued rather than dropped would show up as "early".
  h.OnXmpp([&] { h.socket->Receive(std::string(buzz::testing::kServerHeader) + buzz::testing::kFeatures); });
  h.Flush();
  h.Tick();
  ASSERT_TRUE(h.jabber->IsLoggedIn());
  h.jabber->SendMessageW(buzz::Jid("bob@localhost/Rummy"), "hello");
  h.Flush();
  const std::string written = h.TakeWritten();
  EXPECT_EQ(written.find("early"), std::string::npos) << written;
  const size_t at = written.find("<message");
  ASSERT_NE(at, std::string::npos) << written;
  // Cuts off everything before the message, so that a "to" attribute of an earlier stanza cannot
  // satisfy the next check.
  const std::string message = written.substr(at);
  // The closing quote directly after the domain is what proves that the resource /Rummy was
  // removed.
  EXPECT_NE(message.find("to=\"bob@localhost\""), std::string::npos) << message;
  EXPECT_NE(message.find("hello"), std::string::npos) << message;
}

// Covers two ways of not being open: before any login, and after the server has closed the stream.
TEST(CJabberRequestsTest, NothingGoesOutWithoutAnOpenSession) {
  JabberSessionHarness h;
  h.jabber->GetPromotionalGames();
  h.jabber->GetVcardInfo(new VCardInfoStrt());  // freed, not posted
  h.jabber->SendFacebookInvitation("1", "join");
  h.OpenSession();
  h.Receive("</stream:stream>");
  ASSERT_TRUE(h.jabber->IsLoggedOut());
  // Discards what the login wrote, so the final comparison with an empty string covers only the
  // three calls made after the close.
  h.TakeWritten();
  h.jabber->SetVCard(new VCardInfoStrt());
  h.jabber->SendMessageW(buzz::Jid("bob@localhost"), "late");
  h.jabber->StartSinglePing();
  h.Flush();
  EXPECT_EQ(h.TakeWritten(), "");
}

// An error reply must raise only the error signal, while a result without any content counts as
// success with an empty list. Comparing the whole event list also rules out a second signal.
TEST(CJabberRequestsTest, PromotionsRepliesBecomeSignals) {
  struct Row {
    const char* reply;  // %s: the request's id
    const char* event;
  } rows[] = {
      {"<iq type='error' id='%s' from='localhost'/>", "games error Error"},
      {"<iq type='result' id='%s' from='localhost'/>", "games 0"},
  };
  for (const Row& row : rows) {
    JabberSessionHarness h;
    ResultLog results;
    results.Attach(h.jabber);
    h.OpenSession();
    // Drops the login's own stanzas; the promotions request is then the last iq in what is taken
    // next.
    h.TakeWritten();
    h.jabber->GetPromotionalGames();
    h.Flush();
    const std::string id = LastIqId(h.TakeWritten());
    ASSERT_FALSE(id.empty());
    char reply[256];
    std::snprintf(reply, sizeof(reply), row.reply, id.c_str());
    h.Receive(reply);
    h.Tick();  // the task's callback, then the signal one turn later
    EXPECT_EQ(results.events, std::vector<std::string>{row.event});
  }
}

TEST(CJabberRequestsTest, AListInvitationIsOneRequestAndItsErrorIsASignal) {
  JabberSessionHarness h;
  ResultLog results;
  results.Attach(h.jabber);
  h.OpenSession();
  session_testing::AnswerProductList(h);
  h.jabber->SendFacebookInvitation(std::vector<std::string>{"111", "222"}, "req-9");
  h.Flush();
  const std::string written = h.TakeWritten();
  // Equal first and last positions mean there is at most one iq. They would also be equal if there
  // were none, which the two checks for the invited ids rule out.
  EXPECT_EQ(written.find("<iq"), written.rfind("<iq")) << written;
  EXPECT_NE(written.find("111"), std::string::npos);
  EXPECT_NE(written.find("222"), std::string::npos);
  h.Receive("<iq type='error' id='" + LastIqId(written) + "' from='localhost'/>");
  h.Tick();
  ASSERT_EQ(results.events.size(), 1u);
  // Only the start of the text is fixed here; rfind with position 0 is a prefix test.
  EXPECT_EQ(results.events[0].rfind("invite error", 0), 0u) << results.events[0];
}

// An open session whose keep-alive ping and product-list request are answered,
// so only what the test sends can time out; nothing written is left over.
void OpenQuietSession(JabberSessionHarness& h) {
  h.OpenSession();
  session_testing::AnswerProductList(h);
  h.Receive("<iq type='result' id='ping' from='localhost'/>");
  // Has to come last: answering the keep-alive ping makes the client write another ping at once,
  // which would spoil a test that compares the output exactly.
  h.TakeWritten();
}

// Notes set and error replies with a mark if they arrive on another thread. The reference thread
// is the one that constructs the log, so it must be created on the test's main thread.
struct PushTokenLog : sigslot::has_slots<sigslot::single_threaded> {
  void Attach(CJabber* jabber) {
    jabber->SignalPushTokenSet.connect(this, &PushTokenLog::OnSet);
    jabber->SignalPushTokenError.connect(this, &PushTokenLog::OnError);
    jabber->SignalRequestTimedOut.connect(this, &PushTokenLog::OnTimedOut);
  }
  void OnSet() { events.push_back("set" + Where()); }
  void OnError() { events.push_back("error" + Where()); }
  void OnTimedOut(std::string name) { events.push_back("timed out " + name); }
  std::string Where() const { return std::this_thread::get_id() == main ? "" : " OFF-MAIN"; }
  std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> events;
};

TEST(CJabberRequestsTest, APushTokenGoesOutOnlyWhileOpen) {
  JabberSessionHarness h;
  h.jabber->SetPushToken("early");
  h.jabber->LoginGuest("me", "secret");
  h.Flush();
  h.jabber->SetPushToken("connecting");
  OpenQuietSession(h);
  h.jabber->SetPushToken("fcm:tok&1");
  h.Flush();
  const std::string written = h.TakeWritten();
  const std::string id = session_testing::IqIdContaining(written, "SetPushTokenTask");
  ASSERT_EQ(id.rfind("SetPushTokenTask", 0), 0u) << written;
  // Comparing the complete output, not a part of it, shows that the ampersand is escaped and that
  // no other stanza was sent along with the token.
  EXPECT_EQ(written, "<iq type=\"set\" id=\"" + id +
                         "\"><query xmlns=\"jabber:iq:devicetoken\"><token>fcm:tok&amp;1</token>"
                         "<platform>android_fcm</platform></query></iq>");
  h.jabber->SetPushToken("");  // an empty token is still sent
  h.Flush();
  EXPECT_NE(h.TakeWritten().find("<token/>"), std::string::npos);
}

TEST(CJabberRequestsTest, PushTokenRepliesAndTimeOutBecomeSignals) {
  struct Row {
    const char* reply;  // %s: the request's id; empty: no reply
    std::vector<std::string> events;
    // Whether the session survives: an error reply or a reply from a stranger leaves it open, but
    // a request that times out closes it.
    bool open;
  } rows[] = {
      {"<iq type='result' id='%s' from='localhost'/>", {"set"}, true},
      {"<iq type='error' id='%s' from='localhost'/>", {"error"}, true},
      {"<iq type='result' id='%s' from='eve@evil.example'/>", {}, true},  // not the server: dropped
      {"", {"timed out N4buzz16SetPushTokenTaskE"}, false},
  };
  for (const Row& row : rows) {
    JabberSessionHarness h;
    PushTokenLog log;
    log.Attach(h.jabber);
    OpenQuietSession(h);
    h.jabber->SetPushToken("tok");
    h.Flush();
    const std::string id = session_testing::IqIdContaining(h.TakeWritten(), "SetPushTokenTask");
    ASSERT_FALSE(id.empty());
    if (*row.reply) {
      char reply[256];
      std::snprintf(reply, sizeof(reply), row.reply, id.c_str());
      h.Receive(reply);
      h.Tick();
    } else {
      // A time-out is noticed at a task poll, not at the exact moment it expires, so one poll
      // period is added to the limit.
      h.Advance(buzz::SetPushTokenTask::kTimeoutSeconds * 1000 + CJabber::kPollPeriodMs);
    }
    EXPECT_EQ(log.events, row.events) << row.reply;
    EXPECT_EQ(h.jabber->IsLoggedIn(), row.open) << row.reply;
  }
}

TEST(CJabberRequestsTest, TheClientInstallsTheScriptPacketHookAndCarriesPacketsWhileOpen) {
  const velmo::LuaBridgeHooks saved = velmo::LuaHelper::bridgeHooks();
  // The hooks are shared by the whole process. Emptying them first means that a hook found below
  // can only have been installed by the client under test.
  velmo::LuaHelper::setBridgeHooks(velmo::LuaBridgeHooks());
  {
    // The inner scope destroys the harness, and the client with it, before the saved hooks are put
    // back.
    JabberSessionHarness h;
    const velmo::LuaBridgeHooks& hooks = velmo::LuaHelper::bridgeHooks();
    ASSERT_TRUE(hooks.sendLuaInfo);
    velmo::LuaObject packet;
    packet.insertVal("move", velmo::LuaParam("pick"));
    int replies = 0;
    hooks.sendLuaInfo(packet, [&](bool, velmo::LuaObject*) { ++replies; });  // not open: dropped
    OpenQuietSession(h);
    // The amounts tell the outcomes apart: a callback for the dropped packet adds 1, a success 10
    // and a failure 100. A final 10 therefore means one success and nothing else, whereas 11 would
    // mean the dropped packet had been reported too.
    hooks.sendLuaInfo(packet, [&](bool ok, velmo::LuaObject*) { replies += ok ? 10 : 100; });
    h.Flush();
    const std::string written = h.TakeWritten();
    EXPECT_NE(written.find("<query xmlns=\"game:iq:luaInfo\"><luaData><move>pick</move></luaData></query>"),
              std::string::npos)
        << written;
    h.Receive("<iq type='result' id='" + session_testing::IqIdContaining(written, "SendLuaInfoTask") +
              "' from='localhost'/>");
    h.Tick();
    EXPECT_EQ(replies, 10);
  }
  velmo::LuaHelper::setBridgeHooks(saved);
}

struct ForwardLog : sigslot::has_slots<sigslot::single_threaded> {
  void OnHash(std::string hash) { events.push_back("hash " + hash + (OnMain() ? " main" : " other")); }
  void OnBuddy(buzz::Jid jid, std::string a, std::string, std::string, bool flag) {
    events.push_back("buddy " + jid.Str() + " " + a + (flag ? " true" : " false"));
  }
  bool OnMain() const { return std::this_thread::get_id() == mainThread; }
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> events;
};

// Calls the callbacks directly on the XMPP thread, with no stanza involved. Nothing may be logged
// until the main thread takes its turn, and then the hash must come before the buddy, as they were
// called.
TEST(CJabberRequestsTest, CallbacksOnTheXmppThreadRaiseTheirSignalsOnTheMainThreadInOrder) {
  JabberSessionHarness h;
  ForwardLog log;
  h.jabber->SignalThemeStoreHashSuccess.connect(&log, &ForwardLog::OnHash);
  h.jabber->SignalBuddyVCardUpdated.connect(&log, &ForwardLog::OnBuddy);
  h.OpenSession();
  h.OnXmpp([&] {
    std::string hash = "h1";
    h.jabber->OnGetThemeStoreHashSuccess(hash);
    hash = "changed";  // the job holds its own copy
    h.jabber->OnBuddyVCardUpdated(buzz::Jid("bob@localhost"), "Bob", "", "", true);
  });
  EXPECT_TRUE(log.events.empty());
  h.Tick();
  EXPECT_EQ(log.events, (std::vector<std::string>{"hash h1 main", "buddy bob@localhost Bob true"}));
}

// Its list slot only reads the list and must not delete it, unlike ResultLog::OnGames.
struct FriendsLog : sigslot::has_slots<sigslot::single_threaded> {
  void OnInfo(std::vector<FriendInfo>* list, bool end) {
    events.push_back("info " + std::to_string(list->size()) + (end ? " end" : ""));
  }
  void OnStatus(CFriend* person) { events.push_back("status " + person->status()); }
  std::vector<std::string> events;
};

// Derives all fields from the id: "7" becomes name N7 and address fb_7@localhost. An empty id
// leaves fb_id empty, which is the case the store must skip.
FriendInfo Entry(const std::string& id, const std::string& status) {
  FriendInfo entry;
  entry.name = "N" + id;
  entry.fb_id = id;
  entry.jabber_id = "fb_" + id + "@localhost";
  entry.status = status;
  return entry;
}

TEST(CJabberRequestsTest, AFriendsInfoPushUpdatesTheStoreThenReportsOnce) {
  JabberSessionHarness h;
  // Makes the entry with id 42 the player's own, since the user name is fb_ followed by the id. No
  // session is needed for this test.
  h.jabber->GetSettings()->user = "fb_42";
  FriendsLog log;
  h.jabber->SignalFriendsInfo.connect(&log, &FriendsLog::OnInfo);
  h.jabber->SignalFriendStatusChanged.connect(&log, &FriendsLog::OnStatus);
  auto* record = new FriendInfoStrct();
  *record->friends = {Entry("7", "online"), Entry("42", "online"), Entry("", "online"), Entry("7", "online")};
  record->end = true;
  // The record is handed over here; the test neither frees it nor touches it again.
  h.jabber->OnFriendsList(record);
  EXPECT_TRUE(log.events.empty());
  h.Tick();
  // One friend added (not the player, not the empty id); the repeat changes no status.
  EXPECT_EQ(log.events, (std::vector<std::string>{"status online", "info 4 end"}));
  ASSERT_NE(h.jabber->GetFriendStore()->GetFriend("7"), nullptr);
  EXPECT_EQ(h.jabber->GetFriendStore()->GetFriend("42"), nullptr);
  // The signal reported all 4 pushed entries, yet the store keeps 1: own entry, empty id and
  // repeat are filtered for the store, not out of the reported list.
  EXPECT_EQ(h.jabber->GetFriendList().size(), 1u);
}

}  // namespace
