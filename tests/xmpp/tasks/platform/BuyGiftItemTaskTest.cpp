// The gift requests and the received-gift push.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xmpp/tasks/platform/BuyGiftItemResponseListenerTask.h"
#include "xmpp/tasks/platform/BuyGiftItemTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/GetGiftStoreHashTask.h"
#include "xmpp/tasks/platform/GetGiftStoreItemsTask.h"
#include "xmpp/tasks/platform/ReceiveGiftItemListenerTask.h"

namespace {

using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using gametest::ParsePush;
using talk_common::BuyGiftItemResponseListenerTask;
using talk_common::BuyGiftItemTask;
using talk_common::GetGiftStoreHashTask;
using talk_common::GetGiftStoreItemsTask;
using talk_common::ReceiveGiftItemListenerTask;

// The fixture is the harness class itself, so all wire and parse tests in this file share one
// suite.
TEST_F(GameTaskTest, BuyGiftRequest) {
  struct Row {
    // Each friend becomes one friend_id element in the given order, between the table and the
    // index. With an empty list the other elements still follow directly.
    std::vector<std::string> friends;
    std::string ids;
  } rows[] = {
      {{"a@localhost", "b@localhost", "c@localhost", "d@localhost"},
       "<friend_id>a@localhost</friend_id><friend_id>b@localhost</friend_id><friend_id>c@localhost</friend_id>"
       "<friend_id>d@localhost</friend_id>"},
      {{}, ""},
  };
  for (const Row& row : rows) {
    // Filled by position: table, friends, index, cost. The values are all texts, so changing the
    // order of the fields in the struct would go unnoticed by the compiler.
    GiftInfo gift{"t1@game.localhost", row.friends, "7", "500"};
    buzz::Jid to("localhost");
    BuyGiftItemTask task;
    task.BuyGiftItem(to, gift);
    // The expected text has ID in place of the packet id, so the comparison does not depend on the
    // id a task was given.
    EXPECT_EQ(Golden(task), "<iq type=\"set\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                            "<query xmlns=\"game:iq:giftbuy\"><table_id>t1@game.localhost</table_id>" +
                                row.ids + "<index>7</index><cost>500</cost></query></iq>");
  }
}

TEST_F(GameTaskTest, BuyGiftReplies) {
  std::unique_ptr<GiftInfo> r(ExtractReply<BuyGiftItemTask>(
      true, "<iq><query xmlns='game:iq:giftbuy'><table_id>t1</table_id><friend_id>a</friend_id>"
            "<friend_id></friend_id><friend_id>b</friend_id><index>3</index><cost> 20x</cost></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_id, "t1");
  // An empty friend_id is kept as an empty entry, so the positions of the others do not shift.
  EXPECT_EQ(r->friend_id, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(r->index, "3");
  EXPECT_EQ(r->cost, " 20x");  // texts stay as received
  // A success without a query gives an empty record and not null.
  r.reset(ExtractReply<BuyGiftItemTask>(true, "<iq/>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_id, "");
  EXPECT_TRUE(r->friend_id.empty());
  // On failure the query is not used, so the cost is ignored and the result is null.
  EXPECT_EQ(ExtractReply<BuyGiftItemTask>(false, "<iq><query xmlns='game:iq:giftbuy'><cost>1</cost></query></iq>"),
            nullptr);
}

// A refused purchase keeps the server's own text for the player (an "error"
// in the purchase's namespace beside the stanza error) and nothing else.
TEST_F(GameTaskTest, BuyGiftRefusalKeepsTheServersText) {
  // The first row has two error elements, and the namespace picks the one meant for the player. An
  // empty text counts as no text, and the stanza error's own text is not used instead.
  struct Row {
    const char* xml;
    const char* text;  // null: no record
  } rows[] = {
      {"<iq type='error'><error xmlns='game:iq:giftbuy'>Not enough chips for this gift</error>"
       "<error type='cancel'><not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>",
       "Not enough chips for this gift"},
      {"<iq type='error'><error xmlns='game:iq:giftbuy'></error></iq>", nullptr},
      {"<iq type='error'><error type='cancel'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>x</text></error></iq>",
       nullptr},
  };
  for (const Row& row : rows) {
    std::unique_ptr<GiftInfo> r(ExtractReply<BuyGiftItemTask>(false, row.xml));
    // Rows without an expected text end here, since there is no record to look into.
    if (!row.text) {
      EXPECT_EQ(r, nullptr) << row.xml;
      continue;
    }
    ASSERT_TRUE(r) << row.xml;
    EXPECT_EQ(r->error, row.text);
    // Only the error is filled, so a refusal cannot be taken for a purchase record.
    EXPECT_TRUE(r->table_id.empty() && r->friend_id.empty() && r->index.empty() && r->cost.empty());
  }
}

// A failed purchase reaches the callback once, with ok false and no record.
TEST_F(GameTaskTest, BuyGiftFailureOverTheWire) {
  auto* task = new BuyGiftItemTask();
  GiftInfo gift{"t1@game.localhost", {"a@localhost"}, "7", "5"};
  buzz::Jid to("localhost");
  task->BuyGiftItem(to, gift);
  int calls = 0;
  bool got_ok = true;
  task->callback = [&](bool ok, GiftInfo* record) {
    ++calls;
    got_ok = ok;
    EXPECT_EQ(record, nullptr);
    delete record;
  };
  // The id is copied before the start, so the stanzas below need nothing further from the task.
  const std::string id = task->packet_id();
  task->Start();
  EXPECT_NE(Pump().find("game:iq:giftbuy"), std::string::npos);
  Feed("<iq type='error' from='localhost' id='" + id + "'/>");
  // A second answer with the same id must not reach the callback. If it did, the count would be 2
  // and got_ok would be true.
  Feed("<iq type='result' from='localhost' id='" + id + "'/>");
  RunMain();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got_ok);
}

TEST_F(GameTaskTest, GiftStoreHash) {
  GetGiftStoreHashTask task;
  task.GetGiftStoreHash(buzz::Jid("localhost"));
  EXPECT_EQ(Golden(task), "<iq type=\"get\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                          "<query xmlns=\"game:iq:giftshash\"/></iq>");
  // Each row gives a string, never null: a missing query, a foreign namespace and a failure all
  // end in an empty hash, even when the failed reply contains one.
  struct Row {
    bool ok;
    const char* xml;
    const char* hash;
  } rows[] = {
      {true, "<iq><query xmlns='game:iq:giftshash'><giftshash>ab12</giftshash></query></iq>", "ab12"},
      {true, "<iq><query xmlns='game:iq:giftshash'/></iq>", ""},
      {true, "<iq/>", ""},
      {true, "<iq><query xmlns='other'><giftshash>x</giftshash></query></iq>", ""},
      {false, "<iq><query xmlns='game:iq:giftshash'><giftshash>ab12</giftshash></query></iq>", ""},
  };
  for (const Row& row : rows) {
    std::unique_ptr<std::string> hash(ExtractReply<GetGiftStoreHashTask>(row.ok, row.xml));
    ASSERT_TRUE(hash) << row.xml;
    EXPECT_EQ(*hash, row.hash) << row.xml;
  }
}

TEST_F(GameTaskTest, GiftStoreItems) {
  GetGiftStoreItemsTask golden;
  // The hash is not part of the request, which is an empty query. The task keeps it and puts it
  // into the result.
  golden.GetGiftStoreItems(buzz::Jid("localhost"), "h1");
  EXPECT_EQ(Golden(golden), "<iq type=\"get\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                            "<query xmlns=\"game:iq:giftitems\"/></iq>");

  // The hash belongs to the task instance, so extraction has to run on the same object that made
  // the request. The probe lets the test call it directly.
  gametest::Probe<GetGiftStoreItemsTask> probe;
  probe.GetGiftStoreItems(buzz::Jid("localhost"), "h1");
  // The giftitem outside any category is a stray that must not appear in the result, and the last
  // category is empty but has to be kept.
  auto reply = gametest::Parse(
      "<iq><query xmlns='game:iq:giftitems'><count>2</count><url>http://x/g.zip</url>"
      "<giftitem><name>stray</name></giftitem>"
      "<category ctype='drinks'><giftitem><name>tea</name><cost>5</cost><index>1</index></giftitem>"
      "<giftitem><name>beer</name></giftitem></category><category/></query></iq>");
  std::unique_ptr<VirtualGiftStore> store(probe.ExtractFromPacket(true, reply.get()));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->giftshash, "h1");
  EXPECT_EQ(store->count, "2");
  EXPECT_EQ(store->url, "http://x/g.zip");
  ASSERT_EQ(store->category.size(), 2u);
  EXPECT_EQ(store->category[0].ctype, "drinks");
  ASSERT_EQ(store->category[0].giftitem.size(), 2u);
  EXPECT_EQ(store->category[0].giftitem[0].name, "tea");
  EXPECT_EQ(store->category[0].giftitem[0].cost, "5");
  EXPECT_EQ(store->category[0].giftitem[0].index, "1");
  // A missing cost is an empty text, not a zero.
  EXPECT_EQ(store->category[0].giftitem[1].cost, "");
  EXPECT_EQ(store->category[1].ctype, "");
  EXPECT_TRUE(store->category[1].giftitem.empty());

  // The parsed stanza is a temporary that lives until the end of this statement, long enough for
  // the call that reads it.
  store.reset(probe.ExtractFromPacket(true, gametest::Parse("<iq/>").get()));
  EXPECT_EQ(store->giftshash, "h1");  // only the hash without "query"
  EXPECT_TRUE(store->category.empty());
  // The same full reply is used again, now as a failure: nothing is taken from it, and the hash
  // from the request is left out too.
  store.reset(probe.ExtractFromPacket(false, reply.get()));
  EXPECT_EQ(store->giftshash, "");
  EXPECT_EQ(store->count, "");
  EXPECT_TRUE(store->category.empty());
}

// Two catalogue requests in flight each carry the hash of their own request.
TEST_F(GameTaskTest, GiftStoreItemsKeepTheirOwnHash) {
  std::vector<std::string> hashes;
  std::vector<std::string> ids;
  for (const char* hash : {"h1", "h2"}) {
    auto* task = new GetGiftStoreItemsTask();
    task->GetGiftStoreItems(buzz::Jid("localhost"), hash);
    task->callback = [&hashes](bool ok, VirtualGiftStore* store) {
      EXPECT_TRUE(ok);
      // Read without a null check, because a successful reply always gives a store here, even one
      // with no query.
      hashes.push_back(store->giftshash);
      delete store;
    };
    ids.push_back(task->packet_id());
    task->Start();
  }
  Pump();
  // The answers come in reverse order. Seeing "h2" before "h1" shows that each one is matched by
  // its id and that the hash is not shared between tasks.
  Feed("<iq type='result' from='localhost' id='" + ids[1] + "'/>");
  Feed("<iq type='result' from='localhost' id='" + ids[0] + "'/>");
  RunMain();
  EXPECT_EQ(hashes, (std::vector<std::string>{"h2", "h1"}));
}

TEST_F(GameTaskTest, ReceivedGiftPushes) {
  const char kNs[] = "game:iq:recvgift";
  auto r = ParsePush<ReceiveGiftItemListenerTask>(kNs, "<from_id>a</from_id><to_id>b</to_id><index>4</index>");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->from_id, "a");
  EXPECT_EQ(r->to_id, "b");
  EXPECT_EQ(r->index, "4");
  // Missing elements leave empty texts, and the record is still created.
  r = ParsePush<ReceiveGiftItemListenerTask>(kNs, "<from_id>a</from_id>");
  EXPECT_EQ(r->to_id, "");
  EXPECT_EQ(r->index, "");
}

TEST_F(GameTaskTest, BuyGiftResponsePushes) {
  // The result is just the text of the cost element, and an empty push gives an empty string
  // rather than null.
  EXPECT_EQ(*ParsePush<BuyGiftItemResponseListenerTask>("game:iq:buygiftRes", "<cost>250</cost>"), "250");
  EXPECT_EQ(*ParsePush<BuyGiftItemResponseListenerTask>("game:iq:buygiftRes", ""), "");
}

// "set" is acknowledged, "get" delivered only; a sender off our domains is refused.
TEST_F(GameTaskTest, ReceivedGiftOverTheWire) {
  auto* task = new ReceiveGiftItemListenerTask();
  std::vector<std::string> got;
  // The callback owns the gift and frees it once the sender has been noted.
  task->callback = [&got](Zuver_Ediriz::GiftReceivedStruct* gift) {
    got.push_back(gift->from_id);
    delete gift;
  };
  task->Start();
  Pump();
  Feed("<iq type='set' id='p1' from='t1@game.localhost/d'><query xmlns='game:iq:recvgift'>"
       "<from_id>a</from_id></query></iq>");
  // The acknowledgement is recognised by the id of the push.
  EXPECT_NE(Pump().find("id=\"p1\""), std::string::npos);
  Feed("<iq type='get' id='p2' from='t1@game.localhost/d'><query xmlns='game:iq:recvgift'>"
       "<from_id>b</from_id></query></iq>");
  // The earlier Pump already took the first acknowledgement, so a result found here could only
  // belong to "p2".
  EXPECT_EQ(Pump().find("type=\"result\""), std::string::npos);
  Feed("<iq type='set' id='p3' from='evil@elsewhere.test'><query xmlns='game:iq:recvgift'>"
       "<from_id>c</from_id></query></iq>");
  Pump();
  RunMain();
  // The push with "c" never arrives, and the other two keep the order in which they came.
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
