// Script packets: a script table as "luaData", the reply's "data" tree as a
// table, and the bridge hook.
#include "xmpp/tasks/platform/SendLuaInfoTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "velmo/LuaHelper.h"

namespace {

using talk_common::SendLuaInfoTask;

// "key=value" lines of a table, nested tables as "key{...}".
std::string Dump(const velmo::LuaObject& object) {
  std::string out;
  // The members come out in key order and not in the order of insertion or of the reply, which the
  // expected dumps rely on.
  for (const auto& [key, value] : object.values) {
    // A parameter of table kind without an object takes the other branch, so no null pointer is
    // followed.
    if (value.kind == velmo::LuaParam::KIND_TABLE && value.object) {
      out += key + "{" + Dump(*value.object) + "}";
    } else {
      out += key + "=" + value.stringValue + ";";
    }
  }
  return out;
}

TEST(SendLuaInfoTaskTest, RequestEncodesTheTableInKeyOrder) {
  velmo::LuaObject object;
  // "b" goes in before "a" on purpose: the expected stanza lists a first, so the order must come
  // from the keys. The booleans are sent as 1 and 0.
  object.insertVal("b", velmo::LuaParam(true));
  object.insertVal("a", velmo::LuaParam(7));
  object.insertVal("c", velmo::LuaParam(-3));
  object.insertVal("d", velmo::LuaParam(false));
  velmo::LuaParam cut;
  cut.kind = velmo::LuaParam::KIND_STRING;
  // The explicit length keeps the zero byte and "cd" in the string; without it the constructor
  // would stop at "ab" by itself. The stanza is expected to end the text at the zero byte, as
  // "ab".
  cut.stringValue = std::string("ab\0cd", 5);
  object.insertVal("e", cut);
  // A list of strings has no text form here: its element is expected to be empty.
  object.insertVal("f", velmo::LuaParam(std::vector<std::string>{"x", "y"}));
  auto* nested = new velmo::LuaObject();
  nested->insertVal("z", velmo::LuaParam("deep"));
  object.insertVal("g", velmo::LuaParam(nested));
  SendLuaInfoTask task;
  task.SendLuaInfo("", object);
  EXPECT_EQ(gametest::Golden(task),
            "<iq type=\"set\" id=\"ID\" xmlns=\"jabber:client\"><query xmlns=\"game:iq:luaInfo\"><luaData>"
            "<a>7</a><b>1</b><c>-3</c><d>0</d><e>ab</e><f/><g><z>deep</z></g></luaData></query></iq>");
  SendLuaInfoTask addressed;
  // A recipient becomes the "to" attribute; the empty one used above leaves the attribute out. An
  // empty table is accepted as well.
  addressed.SendLuaInfo("t1@game.localhost", velmo::LuaObject());
  EXPECT_EQ(addressed.packet()->Attr(buzz::QN_TO), "t1@game.localhost");
}

TEST(SendLuaInfoTaskTest, ReplyTreeBecomesATable) {
  struct Case {
    bool ok;
    std::string xml;
    // Separates no table at all from an empty one: an empty data element gives a table without
    // members, a reply without data gives null.
    bool null;
    std::string dump;
  };
  const std::string q = "<query xmlns='game:iq:luaInfo'>";
  // In the first row "hand" has both text and children, so it becomes a table and its text is
  // lost; of the two "c" children the first wins, giving c=1. The last row holds valid data but
  // still yields null, because the request failed.
  const std::vector<Case> cases = {
      {true, "<iq type='result'>" + q + "<data><score>12</score><name/><hand>text<c>1</c><c>2</c></hand></data>"
                                        "</query></iq>",
       false, "hand{c=1;}name=;score=12;"},
      {true, "<iq type='result'>" + q + "<data/></query></iq>", false, ""},
      {true, "<iq type='result'>" + q + "<luaData><a>1</a></luaData></query></iq>", true, ""},
      {true, "<iq type='result'/>", true, ""},
      {false, "<iq type='error'>" + q + "<data><a>1</a></data></query></iq>", true, ""},
  };
  for (const Case& c : cases) {
    auto iq = gametest::Parse(c.xml);
    ASSERT_TRUE(iq) << c.xml;
    std::unique_ptr<velmo::LuaObject> object(SendLuaInfoTask::Parse(c.ok, iq.get()));
    EXPECT_EQ(object == nullptr, c.null) << c.xml;
    if (object) {
      EXPECT_EQ(Dump(*object), c.dump) << c.xml;
    }
  }
}

TEST(SendLuaInfoTaskTest, HookIsInstalledBesideTheOthersAndSendsThroughTheJobRoad) {
  // The hooks are shared by the whole process, so a copy is kept and put back at the end for the
  // tests that follow.
  const velmo::LuaBridgeHooks saved = velmo::LuaHelper::bridgeHooks();
  velmo::LuaBridgeHooks hooks;
  // This hook is set beforehand to prove that installing sendLuaInfo keeps the ones already there.
  hooks.isFileExist = [](const std::string&) { return true; };
  velmo::LuaHelper::setBridgeHooks(hooks);
  // A road that holds the job (a session that is not open drops it).
  std::vector<std::function<void()>> jobs;
  // The lambda refers to the local jobs list, so the installed hook must be replaced before this
  // test returns.
  SendLuaInfoTask::InstallLuaBridgeHook([&](std::function<void()> job) { jobs.push_back(std::move(job)); });
  const velmo::LuaBridgeHooks& now = velmo::LuaHelper::bridgeHooks();
  // Calling an empty std::function would throw, so the test stops here if the hook is absent.
  ASSERT_TRUE(now.sendLuaInfo);
  EXPECT_TRUE(now.isFileExist && now.isFileExist("x"));
  bool called = false;
  now.sendLuaInfo(velmo::LuaObject(), [&](bool, velmo::LuaObject*) { called = true; });
  // The job is queued but nobody runs it, so the callback must not have been called yet.
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(called);
  // Without a road the packet is dropped.
  SendLuaInfoTask::InstallLuaBridgeHook(nullptr);
  // The hook can still be called without a road; it just leaves the callback alone.
  velmo::LuaHelper::bridgeHooks().sendLuaInfo(velmo::LuaObject(), [&](bool, velmo::LuaObject*) { called = true; });
  EXPECT_FALSE(called);
  velmo::LuaHelper::setBridgeHooks(saved);
}

class SendLuaInfoRoundTrip : public gametest::GameTaskTest {};

TEST_F(SendLuaInfoRoundTrip, ReplyFromTheServerReachesTheCallback) {
  auto* task = new SendLuaInfoTask();
  velmo::LuaObject object;
  object.insertVal("k", velmo::LuaParam("v"));
  task->SendLuaInfo("", object);
  std::unique_ptr<velmo::LuaObject> got;
  bool ok = false;
  // The result arrives as a raw pointer that the callback owns, so it goes straight into got. The
  // callback is set before Start so that the reply finds it.
  task->callback = [&](bool success, velmo::LuaObject* result) {
    ok = success;
    got.reset(result);
  };
  task->Start();
  EXPECT_NE(Pump().find("<luaData><k>v</k></luaData>"), std::string::npos);
  Feed("<iq type='result' id='" + task->packet_id() + "' from='localhost'><query xmlns='game:iq:luaInfo'><data>"
       "<r>1</r></data></query></iq>");
  // Feeding the reply only queues the callback; it runs inside RunMain, and ok and got mean
  // nothing before that.
  ASSERT_EQ(RunMain(), 1u);
  EXPECT_TRUE(ok);
  ASSERT_TRUE(got);
  EXPECT_EQ(Dump(*got), "r=1;");
}

}  // namespace
