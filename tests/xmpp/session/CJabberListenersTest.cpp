// The session's own push listeners: each push reaches its signal on the main
// thread, pushes from foreign senders are dropped, and the listeners exist
// before the game's listeners are made (SignalInitListeners).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "xmpp/records/AdminMessageInfo.h"
#include "xmpp/records/FriendInfo.h"
#include "tests/xmpp/support/JabberSessionHarness.h"
#include "tests/xmpp/support/JabberWiringTestUtil.h"
#include "xmpp/tasks/platform/ProcessDeeplinkTask.h"

namespace {

using session_testing::JabberSessionHarness;

struct PushLog : sigslot::has_slots<sigslot::single_threaded> {
  void Attach(CJabber* jabber) {
    jabber->SignalFriendsInfo.connect(this, &PushLog::OnFriends);
    jabber->SignalAdminMessage.connect(this, &PushLog::OnAdmin);
    jabber->SignalDeepLink.connect(this, &PushLog::OnDeepLink);
    jabber->SignalFBPostReceived.connect(this, &PushLog::OnPost);
    jabber->SignalMessageReceived.connect(this, &PushLog::OnMessage);
  }
  void Add(const std::string& line) { events.push_back(line + (std::this_thread::get_id() == main ? "" : " OFF-MAIN")); }
  void OnFriends(std::vector<FriendInfo>* list, bool end) {
    Add("friends " + std::to_string(list->size()) + (end ? " end" : ""));
  }
  void OnAdmin(AdminMessageInfo* info) {
    std::unique_ptr<AdminMessageInfo> owned(info);  // the slot owns the record
    Add("admin " + owned->heading);
  }
  void OnDeepLink(std::string link) { Add("deeplink " + link); }
  void OnPost(std::string text) { Add("post " + text); }
  void OnMessage(buzz::Jid from, std::string text, buzz::MessageReceivedType, bool) {
    Add("message " + from.Str() + " " + text);
  }
  std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> events;
};

struct Push {
  const char* stanza;  // %s: the sender
  const char* event;
};

const Push kPushes[] = {
    {"<iq type='set' id='p1' from='%s'><query xmlns='velmo:game:contacts'><friend><name>Ann</name><fb_id>11</fb_id>"
     "<jabber_id>ann@localhost</jabber_id><status>online</status></friend><end/></query></iq>",
     "friends 1 end"},
    {"<iq type='set' id='p2' from='%s'><query xmlns='velmo:game:adminmessage'><heading>Hello</heading></query></iq>",
     "admin Hello"},
    {"<iq type='set' id='p3' from='%s'><query xmlns='velmo:game:deeplink'><deeplink>rummy://lobby</deeplink>"
     "</query></iq>",
     "deeplink rummy://lobby"},
    {"<iq type='set' id='p4' from='%s'><query xmlns='game:iq:fbpost'><post>Won big</post></query></iq>",
     "post Won big"},
    {"<message type='chat' from='%s'><body>hi there</body></message>", "message ann@localhost/r hi there"},
};

std::string Stanza(const Push& push, const std::string& from) {
  char text[512];
  std::snprintf(text, sizeof(text), push.stanza, from.c_str());
  return text;
}

TEST(CJabberListenersTest, EachPushReachesItsSignalOnTheMainThread) {
  JabberSessionHarness h;
  h.jabber->GetSettings()->gameServiceDomain = "game.localhost";
  PushLog log;
  log.Attach(h.jabber);
  h.OpenSession();
  session_testing::AnswerProductList(h);
  for (const Push& push : kPushes) {
    log.events.clear();
    // Chat messages come from a player; the iq pushes from the server.
    const bool chat = std::string(push.stanza).rfind("<message", 0) == 0;
    h.Receive(Stanza(push, chat ? "ann@localhost/r" : "localhost"));
    h.Tick();  // friends info: its store update runs one turn later
    EXPECT_EQ(log.events, std::vector<std::string>{push.event}) << push.stanza;
  }
  // The iq pushes were acknowledged with empty results.
  const std::string written = h.TakeWritten();
  for (const char* id : {"p1", "p2", "p3", "p4"}) {
    EXPECT_NE(written.find(std::string("type=\"result\" to=\"localhost\" id=\"") + id + "\""), std::string::npos)
        << id << " in " << written;
  }
  // The friends push also reached the friend store.
  ASSERT_NE(h.jabber->GetFriendStore()->GetFriend("11"), nullptr);
  // The game service's domain may push as well.
  log.events.clear();
  h.Receive(Stanza(kPushes[2], "t1@game.localhost/d"));
  EXPECT_EQ(log.events, std::vector<std::string>{"deeplink rummy://lobby"});
}

TEST(CJabberListenersTest, PushesFromForeignSendersAreDropped) {
  JabberSessionHarness h;
  h.jabber->GetSettings()->gameServiceDomain = "game.localhost";
  PushLog log;
  log.Attach(h.jabber);
  h.OpenSession();
  session_testing::AnswerProductList(h);
  for (const Push& push : kPushes) h.Receive(Stanza(push, "eve@evil.example/x"));
  h.Tick();
  EXPECT_TRUE(log.events.empty()) << log.events.front();
  EXPECT_EQ(h.jabber->GetFriendStore()->size(), 0u);
  // Refused iqs are left to the engine, which answers them with an error, never a result.
  const std::string written = h.TakeWritten();
  EXPECT_EQ(written.find("type=\"result\""), std::string::npos) << written;
}

// Made in a slot of SignalInitListeners: asked only after the client's own listeners.
struct LateDeepLinkListener : sigslot::has_slots<sigslot::single_threaded> {
  void OnInitListeners() {
    ++made;
    auto* task = new talk_common::ProcessDeeplinkTask();
    task->callback = [this](DeeplinkData* record) {
      delete record;
      ++heard;
    };
    task->Start();
  }
  int made = 0;
  int heard = 0;
};

TEST(CJabberListenersTest, TheClientsListenersComeBeforeTheGamesAndAreMadeOncePerSession) {
  JabberSessionHarness h;
  PushLog log;
  log.Attach(h.jabber);
  LateDeepLinkListener late;
  h.jabber->SignalInitListeners.connect(&late, &LateDeepLinkListener::OnInitListeners);
  h.OpenSession();
  session_testing::AnswerProductList(h);
  EXPECT_EQ(late.made, 1);
  h.Receive(Stanza(kPushes[2], "localhost"));
  EXPECT_EQ(log.events, std::vector<std::string>{"deeplink rummy://lobby"});
  EXPECT_EQ(late.heard, 0);
  // A push without a connected admin slot frees its record (checked by the sanitizers).
  h.jabber->SignalAdminMessage.disconnect_all();
  h.Receive(Stanza(kPushes[1], "localhost"));
  // The next session makes its own set.
  h.Receive("</stream:stream>");
  ASSERT_TRUE(h.jabber->IsLoggedOut());
  h.jabber->Clear(false);
  h.OpenSession();
  EXPECT_EQ(late.made, 2);
  log.events.clear();
  h.Receive(Stanza(kPushes[2], "localhost"));
  EXPECT_EQ(log.events, std::vector<std::string>{"deeplink rummy://lobby"});
}

}  // namespace
