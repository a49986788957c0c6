// Theme store requests, the games list and the platform push listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/tasks/platform/FeaturedThemeListenerTask.h"
#include "xmpp/tasks/platform/GamePurchaseThemeTask.h"
#include "xmpp/tasks/platform/GameRequestListenerTask.h"
#include "xmpp/tasks/platform/GameRequestResponseListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/GetGamesListTask.h"
#include "xmpp/tasks/platform/GetThemeStoreHashTask.h"
#include "xmpp/tasks/platform/GetThemeStoreItemsTask.h"
#include "xmpp/tasks/platform/ShowAdListenerTask.h"
#include "xmpp/tasks/platform/VelmoAdListenerTask.h"
#include "jingle/talk_base/Clock.h"

namespace {

using namespace buzz;
using gametest::GameTaskTest;

// The request as printed, with its id replaced by "ID".
std::string Request(const internal::PlatformIqRequest& task) {
  std::string text = task.request()->Str();
  const std::string& id = task.request_id();
  text.replace(text.find(id), id.size(), "ID");
  return text;
}

const char kGet[] = "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">";

struct Slots : sigslot::has_slots<> {
  void Text(const std::string& s) { lines.push_back("text " + s); }
  void Error(const std::string& s) { lines.push_back("error " + s); }
  void Store(const std::string& tag, VirtualThemeStore* store) {
    lines.push_back("store " + tag);
    this->store.reset(store);
  }
  void Theme(VirtualTheme t) {
    lines.push_back("theme " + t.from + "|" + t.error + "|" + t.name + "|" + t.cost + "|" + t.index + "|" + t.url +
                    "|" + t.hash + "|" + t.sshash + "|" + t.ssurl);
  }
  void PurchaseError(VirtualTheme t) {
    lines.push_back("failed");
    Theme(t);
  }
  void Games(GetGamesListTask::GamesList* list) {
    lines.push_back("games");
    games.reset(list);
  }
  void Request(const std::string& game, const std::string& id, const std::string& player, bool a, bool b) {
    lines.push_back("request " + game + "|" + id + "|" + player + "|" + (a ? "1" : "0") + (b ? "1" : "0"));
  }
  void Ad(const std::string& link, const std::string& click) { lines.push_back("ad " + link + "|" + click); }
  void ShowAd(double at, const std::string& provider) {
    this->at = at;
    lines.push_back("show " + provider);
  }
  std::vector<std::string> lines;
  std::unique_ptr<VirtualThemeStore> store;
  std::unique_ptr<GetGamesListTask::GamesList> games;
  double at = 0;
};

class PlatformTasksTest : public GameTaskTest {
 protected:
  // Starts `task`, feeds a reply of `type` to it with `body` and returns the signals.
  template <typename Task>
  std::vector<std::string> Reply(Task* task, const std::string& type, const std::string& body) {
    const std::string id = task->request_id();
    task->Start();
    Pump();
    Feed("<iq type='" + type + "' from='game.localhost' id='" + id + "'>" + body + "</iq>");
    Pump();
    return slots_.lines;
  }
  Slots slots_;
};

TEST_F(PlatformTasksTest, ThemeRequests) {
  GetThemeStoreHashTask hash(client_);
  EXPECT_EQ(hash.GetThemeStoreHash(Jid("game.localhost")), XMPP_RETURN_OK);
  EXPECT_EQ(Request(hash), std::string(kGet) + "<query xmlns=\"game:iq:themehash\"/></iq>");
  GetThemeStoreItemsTask items(client_);
  items.GetThemeStoreItems(Jid("game.localhost"), "tag");
  EXPECT_EQ(Request(items), std::string(kGet) + "<query xmlns=\"game:iq:themeitems\"/></iq>");
  GamePurchaseThemeTask buy(client_);
  buy.purchaseTheme(Jid("game.localhost"), "Blue", "3", "100");
  EXPECT_EQ(Request(buy), std::string(kGet) + "<query xmlns=\"game:iq:purchasetheme\"><index>3</index></query></iq>");
  GamePurchaseThemeTask zero(client_);
  zero.purchaseTheme(Jid("game.localhost"), "Blue", "0", "100");
  EXPECT_EQ(Request(zero), std::string(kGet) + "<query xmlns=\"game:iq:purchasetheme\"/></iq>");
  GetGamesListTask list(client_);
  list.GetGamesList(Jid("game.localhost"));
  EXPECT_EQ(Request(list), std::string(kGet) + "<query xmlns=\"game:iq:list\"/></iq>");
}

TEST_F(PlatformTasksTest, GamesListIdsCountPerClass) {
  GetGamesListTask a(client_);
  GetGamesListTask b(client_);
  a.GetGamesList(Jid("game.localhost"));
  b.GetGamesList(Jid("game.localhost"));
  ASSERT_EQ(a.request_id().rfind("GetGamesListTask", 0), 0u);
  const int n = std::stoi(a.request_id().substr(16));
  EXPECT_EQ(b.request_id(), "GetGamesListTask" + std::to_string(n + 1));
}

TEST_F(PlatformTasksTest, ThemeHashReplies) {
  struct Row {
    const char* type;
    const char* body;
    const char* line;
  } rows[] = {
      {"result", "<query xmlns='game:iq:themehash'><themehash>h9</themehash></query>", "text h9"},
      {"result", "", "text "},
      {"error", "<query xmlns='game:iq:themehash'><themehash>h9</themehash></query>", "error "},
  };
  for (const Row& row : rows) {
    slots_.lines.clear();
    auto* task = new GetThemeStoreHashTask(client_);
    task->GetThemeStoreHash(Jid("game.localhost"));
    task->SignalError.connect(&slots_, &Slots::Error);
    task->SignalThemeHash.connect(&slots_, &Slots::Text);
    EXPECT_EQ(Reply(task, row.type, row.body), std::vector<std::string>{row.line}) << row.body;
  }
}

TEST_F(PlatformTasksTest, ThemeItemsReply) {
  auto* task = new GetThemeStoreItemsTask(client_);
  task->GetThemeStoreItems(Jid("game.localhost"), "mytag");
  task->SignalThemeStore.connect(&slots_, &Slots::Store);
  Reply(task, "result",
        "<query xmlns='game:iq:themeitems'><count>2</count><url>u</url><themeitem><name>stray</name></themeitem>"
        "<category ctype='new'><themeitem><hash>h</hash><name>Blue</name><cost>5</cost><index>1</index>"
        "<url>bu</url><sshash>sh</sshash><ssurl>su</ssurl></themeitem><themeitem/></category>"
        "<category/></query>");
  EXPECT_EQ(slots_.lines, std::vector<std::string>{"store mytag"});
  ASSERT_TRUE(slots_.store);
  EXPECT_EQ(slots_.store->count, "2");
  EXPECT_EQ(slots_.store->url, "u");
  ASSERT_EQ(slots_.store->categories.size(), 2u);
  EXPECT_EQ(slots_.store->categories[0].ctype, "new");
  ASSERT_EQ(slots_.store->categories[0].themes.size(), 2u);
  const VirtualTheme& blue = slots_.store->categories[0].themes[0];
  EXPECT_EQ(blue.hash + blue.name + blue.cost + blue.index + blue.url + blue.sshash + blue.ssurl, "hBlue51bushsu");
  EXPECT_EQ(slots_.store->categories[0].themes[1].name, "");
  EXPECT_EQ(slots_.store->categories[1].ctype, "");
  EXPECT_TRUE(slots_.store->categories[1].themes.empty());

  slots_.lines.clear();
  auto* failed = new GetThemeStoreItemsTask(client_);
  failed->GetThemeStoreItems(Jid("game.localhost"), "t");
  failed->SignalError.connect(&slots_, &Slots::Error);
  failed->SignalThemeStore.connect(&slots_, &Slots::Store);
  EXPECT_EQ(Reply(failed, "error", ""), std::vector<std::string>{"error "});
}

TEST_F(PlatformTasksTest, PurchaseReplies) {
  struct Row {
    const char* type;
    const char* body;
    std::vector<std::string> lines;
  } rows[] = {
      {"result", "<query xmlns='game:iq:purchasetheme'><cost>90</cost><index>4</index><url>u</url><hash>h</hash></query>",
       {"theme game.localhost||Blue|90|4|u|h||"}},
      {"result", "", {"theme game.localhost||Blue|0|-1||||"}},
      {"error", "<error xmlns='game:iq:purchasetheme'>no chips</error>",
       {"failed", "theme game.localhost|no chips|Blue|100|3||||"}},
      {"error", "", {"failed", "theme game.localhost||Blue|100|3||||"}},
  };
  for (const Row& row : rows) {
    slots_.lines.clear();
    auto* task = new GamePurchaseThemeTask(client_);
    task->purchaseTheme(Jid("game.localhost"), "Blue", "3", "100");
    task->SignalPurchaseSuccess.connect(&slots_, &Slots::Theme);
    task->SignalPurchaseError.connect(&slots_, &Slots::PurchaseError);
    EXPECT_EQ(Reply(task, row.type, row.body), row.lines) << row.body;
  }
}

TEST_F(PlatformTasksTest, GamesListReplies) {
  auto* task = new GetGamesListTask(client_);
  task->GetGamesList(Jid("game.localhost"));
  task->SignalGamesList.connect(&slots_, &Slots::Games);
  Reply(task, "result",
        "<query xmlns='game:iq:list'><game gameid='g1' name='Pool'><fb_id>f</fb_id><jabber_id>j</jabber_id>"
        "<name>Ann</name><state>waiting</state><time>12</time><dealer/><baazi/></game>"
        "<game><baazi/></game></query>");
  ASSERT_TRUE(slots_.games);
  ASSERT_EQ(slots_.games->size(), 2u);
  const auto& first = (*slots_.games)[0];
  EXPECT_EQ(first.fb_id + first.jabber_id + first.name + first.gameid + first.gameName + first.state + first.time,
            "fjAnng1Poolwaiting12");
  EXPECT_TRUE(first.dealer);
  EXPECT_TRUE(first.baazi);
  EXPECT_FALSE((*slots_.games)[1].dealer);
  EXPECT_TRUE((*slots_.games)[1].baazi);

  struct Row {
    const char* type;
    const char* body;
    std::vector<std::string> lines;
  } rows[] = {
      {"result", "", {}},
      {"error", "", {"error Error occured while retrieving games list"}},
      {"error", "<error xmlns='game:iq:list'>busy</error>", {"error busy"}},
  };
  for (const Row& row : rows) {
    slots_.lines.clear();
    auto* t = new GetGamesListTask(client_);
    t->GetGamesList(Jid("game.localhost"));
    t->SignalGamesList.connect(&slots_, &Slots::Games);
    t->SignalError.connect(&slots_, &Slots::Error);
    EXPECT_EQ(Reply(t, row.type, row.body), row.lines) << row.body;
  }
}

// No reply in time: the task ends done and raises the kit's time-out signal.
TEST_F(PlatformTasksTest, RequestTimeout) {
  auto* task = new GetThemeStoreHashTask(client_);
  task->GetThemeStoreHash(Jid("game.localhost"));
  struct Count : sigslot::has_slots<> {
    void Hit() { ++hits; }
    int hits = 0;
  } count;
  task->SignalTimeout.connect(&count, &Count::Hit);
  task->Start();
  Pump();
  clocks_.advanceMs(30000);
  runner_.PollTasks();
  Pump();
  EXPECT_EQ(count.hits, 1);
}

TEST_F(PlatformTasksTest, PushListeners) {
  auto* featured = new FeaturedThemeListenerTask(client_);
  featured->SignalFeaturedTheme.connect(&slots_, &Slots::Theme);
  auto* request = new GameRequestListenerTask(client_);
  request->SignalGameRequest.connect(&slots_, &Slots::Request);
  auto* response = new GameRequestResponseListenerTask(client_);
  response->SignalGameRequestResponse.connect(&slots_, &Slots::Request);
  auto* ad = new VelmoAdListenerTask(client_);
  ad->SignalAd.connect(&slots_, &Slots::Ad);
  auto* show = new ShowAdListenerTask(client_);
  show->SignalShowAd.connect(&slots_, &Slots::ShowAd);
  for (XmppTask* task : std::vector<XmppTask*>{featured, request, response, ad, show}) task->Start();
  Pump();
  const double now = static_cast<double>(talk_base::TimeMs());

  struct Row {
    const char* type;
    const char* ns;
    const char* body;
    std::vector<std::string> lines;
    bool acknowledged;
  } rows[] = {
      {"set", "game:iq:broadcast:featuredtheme",
       "<theme><name>N</name><cost>1</cost><index>2</index><url>u</url><hash>h</hash><sshash>s</sshash>"
       "<ssurl>su</ssurl></theme><theme><name>second</name></theme>",
       {"theme ||N|1|2|u|h|s|su"}, true},
      {"get", "game:iq:broadcast:featuredtheme", "", {"theme ||||||||"}, false},
      {"set", "game:iq:confirm", "<game>Pool</game><player>p@localhost</player><gameid>9</gameid><dealer/>",
       {"request Pool|9|p@localhost|10"}, true},
      {"set", "game:iq:confirm", "<baazi/>", {"request |||01"}, true},
      {"result", "game:iq:confirm", "<game>Pool</game>", {}, false},
      {"set", "game:iq:reply", "<game>Pool</game><player>p</player><gameid>9</gameid><accept/>",
       {"request Pool|9|p|10"}, true},
      {"set", "game:iq:reply", "<game>Pool</game><player>p</player><baazi/>", {"request |||01"}, true},
      {"get", "game:iq:reply", "<game>Pool</game><player>p</player><gameid>9</gameid>", {}, false},
      {"set", "game:iq:velmoad", "<link>l</link><clicklink>c</clicklink>", {"ad l|c"}, true},
      {"set", "game:iq:velmoad", "", {"ad |"}, true},
      {"set", "game:iq:ad", "<timeout>3000</timeout><provider>x</provider>", {"show x"}, true},
  };
  for (const Row& row : rows) {
    slots_.lines.clear();
    Feed(std::string("<iq type='") + row.type + "' id='p1' from='game.localhost'><query xmlns='" + row.ns + "'>" +
         row.body + "</query></iq>");
    const std::string out = Pump();
    EXPECT_EQ(slots_.lines, row.lines) << row.ns << " " << row.body;
    EXPECT_EQ(out.find("type=\"result\"") != std::string::npos, row.acknowledged) << row.ns << " " << row.body;
  }
  EXPECT_DOUBLE_EQ(slots_.at, now + 3.0);  // milliseconds now + timeout / 1000

  slots_.lines.clear();
  Feed("<iq type='set' id='p2' from='evil@elsewhere.test'><query xmlns='game:iq:velmoad'><link>l</link></query></iq>");
  Pump();
  EXPECT_TRUE(slots_.lines.empty());  // a push from outside our domains is refused
  slots_.lines.clear();
  Feed("<iq type='set' id='p3' from='game.localhost'><query xmlns='game:iq:ad'><timeout>soon</timeout></query></iq>");
  Pump();
  EXPECT_EQ(slots_.lines, std::vector<std::string>{"show "});
  EXPECT_DOUBLE_EQ(slots_.at, now);
}

}  // namespace
