// Card grouping and the return to the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/GroupingFeatureListenerTask.h"
#include "xmpp/tasks/table/GroupingFeatureUpdateTask.h"
#include "xmpp/tasks/table/IAmBackListenerTask.h"
#include "xmpp/tasks/table/SendGroupedCardsNotifierTask.h"
#include "xmpp/tasks/table/SendIAmBackTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using gametest::ParsePush;

// Checks the stanzas that the grouping and back-on-table tasks send, and the records built from
// their replies and from the matching pushes. Sent stanzas are compared as whole text with a
// string that begins with kIq, replies go through ExtractReply or a direct ExtractFromPacket call,
// and pushes go through ParsePush. A grouped-cards reply is filled partly from the earlier
// request, so its tests use one task for sending and extracting. One test parses nothing and
// instead runs a started task until its request times out.
const std::string kIq = "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\">";
const char kNs[] = "rummy:iq:cardsaftergrouping";

// A grouped-cards task whose parser a test may call on the copy it sent.
struct GroupsProbe : SendGroupedCardsNotifierTask {
  using SendGroupedCardsNotifierTask::ExtractFromPacket;
};

// The empty middle group has to survive both ways: it is sent as an element of its own and still
// counts in the record built from the reply.
TEST_F(GameTaskTest, GroupedCardsRequest) {
  GroupingCardsStruct groups;
  groups.tableId = "t1@game.localhost";
  groups.group = {{"5", "6", "7"}, {}, {"0"}};
  GroupsProbe task;
  task.sendGroupedCards(&groups, "t1@game.localhost");
  // Each element in the expected text repeats the namespace, so the opening tags are built once
  // here.
  const std::string g = std::string("<group xmlns=\"") + kNs + "\">";
  const std::string c = std::string("<card xmlns=\"") + kNs + "\">";
  // The substr call drops the closing '>' of the opening tag so that "/>" can follow, which gives
  // the self-closed form of the empty group.
  EXPECT_EQ(Golden(task), kIq + "<query xmlns=\"" + kNs + "\">" + g + c + "5</card>" + c + "6</card>" + c +
                              "7</card></group>" + g.substr(0, g.size() - 1) + "/>" + g + c +
                              "0</card></group></query></iq>");
  groups.group.clear();  // the caller's change does not reach the reply
  groups.tableId = "other";
  // This reply names another sender and carries no query, so the table id and the groups checked
  // below can only come from what the task kept when it sent.
  auto iq = gametest::Parse("<iq type='result' from='x@game.localhost'/>");
  std::unique_ptr<GroupingCardsStruct> r(task.ExtractFromPacket(true, iq.get()));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->tableId, "t1@game.localhost");
  EXPECT_EQ(r->group.size(), 3u);
  EXPECT_EQ(r->error, "");
}

// The rows fix the order in which an error text is chosen: an error directly under the iq, then
// one inside the query, then a default text if the query has none. With no query at all the error
// stays empty, even though the request failed.
TEST_F(GameTaskTest, GroupedCardsErrorReplies) {
  const std::string q = std::string("<query xmlns='") + kNs + "'>";
  struct Row {
    const char* name;
    std::string reply;
    const char* error;
  } rows[] = {
      {"outer wins",
       std::string("<iq><error xmlns='") + kNs + "'>outer</error>" + q + "<error>inner</error></query></iq>", "outer"},
      {"no query", "<iq/>", ""},
      {"query without error", "<iq>" + q + "</query></iq>",
       "Some error occured while sending grouping. Please try again."},
      {"inner", "<iq>" + q + "<error>inner</error></query></iq>", "inner"},
  };
  for (const Row& row : rows) {
    // A new task for each row keeps the groups kept by one request out of the next row's result.
    GroupingCardsStruct groups;
    groups.group = {{"1"}};
    GroupsProbe task;
    task.sendGroupedCards(&groups, "t1@game.localhost");
    auto iq = gametest::Parse(row.reply);
    std::unique_ptr<GroupingCardsStruct> r(task.ExtractFromPacket(false, iq.get()));
    ASSERT_TRUE(r) << row.name;
    EXPECT_EQ(r->error, row.error) << row.name;
    // A failed reply hands the groups back too, so the receiver can still tell which grouping was
    // refused.
    EXPECT_EQ(r->group.size(), 1u) << row.name;
  }
}

// A request that never gets its reply frees its copy of the groups (ASan checks).
TEST_F(GameTaskTest, GroupedCardsCopyFreedOnTimeOut) {
  GroupingCardsStruct groups;
  groups.group = {{"1", "2"}};
  // Created with new and not deleted here, because a started task is disposed of by its runner.
  auto* task = new SendGroupedCardsNotifierTask();
  task->sendGroupedCards(&groups, "t1@game.localhost");
  task->Start();
  Pump();
  // Moving the clock runs nothing by itself; PollTasks is what makes the runner notice the expired
  // task, and the second Pump lets it finish.
  clocks_.advanceMs(30000);
  runner_.PollTasks();
  Pump();
  EXPECT_EQ(RunMain(), 0u);
}

TEST_F(GameTaskTest, GroupingSettings) {
  // Just grouping_status is set, so the tier_selection_status of 1 in the expected stanza is the
  // struct's default.
  GroupingFeatureStruct info;
  info.grouping_status = "1";
  GroupingFeatureUpdateTask task;
  task.sendGroupingInfoToServer("t1@game.localhost", &info);
  EXPECT_EQ(Golden(task), kIq +
                              "<query xmlns=\"rummy:iq:groupinginfo\"><grouping_status "
                              "xmlns=\"rummy:iq:groupinginfo\">1</grouping_status><tier_selection_status "
                              "xmlns=\"rummy:iq:groupinginfo\">1</tier_selection_status></query></iq>");
  // In a reply the word "enabled" switches the feature on, while "1", the value the request sends,
  // leaves it off.
  const std::string q = "<query xmlns='rummy:iq:groupinginfo'>";
  struct Row {
    bool ok;
    std::string reply;
    bool enabled;
    const char* error;
  } rows[] = {
      {true, "<iq>" + q + "<grouping_status>enabled</grouping_status></query></iq>", true, ""},
      {true, "<iq>" + q + "<grouping_status>1</grouping_status></query></iq>", false, ""},
      {false, "<iq/>", false, ""},
      {false, "<iq>" + q + "</query></iq>", false, "Error occured while sending grouping info. Please try again."},
      {false, "<iq><error xmlns='rummy:iq:groupinginfo'>E</error></iq>", false, "E"},
  };
  for (const Row& row : rows) {
    std::unique_ptr<GroupingFeatureStruct> r(ExtractReply<GroupingFeatureUpdateTask>(row.ok, row.reply));
    ASSERT_TRUE(r) << row.reply;
    EXPECT_EQ(r->enabled, row.enabled) << row.reply;
    EXPECT_EQ(r->error, row.error) << row.reply;
    // No row mentions this field, so the default has to come through on success and on failure.
    EXPECT_EQ(r->tier_selection_status, "1");
  }

  // The push uses the other spelling: here "1" means on, and "enabled" is kept as text but leaves
  // the flag false.
  const char* push_ns = "rummy:iq:broadcast:groupinginfo";
  auto p = ParsePush<GroupingFeatureListenerTask>(
      push_ns, "<grouping><grouping_status>1</grouping_status></grouping><grouping_btn_show/>");
  EXPECT_TRUE(p->enabled);
  EXPECT_TRUE(p->grouping_btn_show);
  p = ParsePush<GroupingFeatureListenerTask>(push_ns,
                                             "<grouping><grouping_status>enabled</grouping_status></grouping>");
  EXPECT_FALSE(p->enabled);
  EXPECT_EQ(p->grouping_status, "enabled");
  // The button element counts only beside a grouping element; alone it leaves the flag false.
  p = ParsePush<GroupingFeatureListenerTask>(push_ns, "<grouping_btn_show/>");
  EXPECT_FALSE(p->grouping_btn_show);
}

TEST_F(GameTaskTest, BackOnTable) {
  SendIAmBackTask task;
  task.sendIAmBack("t1@game.localhost");
  EXPECT_EQ(Golden(task), kIq + "<query xmlns=\"rummy:iq:iamback\"/></iq>");
  // The sender carries a resource, "/d", which must be gone from table_jid.
  const std::string from = "<iq from='t1@game.localhost/d'>";
  std::unique_ptr<BackOnTableStruct> r(ExtractReply<SendIAmBackTask>(true, from + "</iq>"));
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_EQ(r->error, "");
  // As with grouped cards, the default error needs a query in the reply; the bare iq below gives
  // an empty error.
  r.reset(ExtractReply<SendIAmBackTask>(false, from + "<query xmlns='rummy:iq:iamback'/></iq>"));
  EXPECT_EQ(r->error, "Some error occured. Please try again.");
  r.reset(ExtractReply<SendIAmBackTask>(false, from + "</iq>"));
  EXPECT_EQ(r->error, "");

  auto b = ParsePush<IAmBackListenerTask>("rummy:iq:broadcast:back", "<player>p</player>");
  EXPECT_EQ(b->table_jid + b->player, "t1@game.localhostp");
  // A push without a player still yields a record, with an empty name.
  b = ParsePush<IAmBackListenerTask>("rummy:iq:broadcast:back", "");
  EXPECT_EQ(b->player, "");
}

}  // namespace
