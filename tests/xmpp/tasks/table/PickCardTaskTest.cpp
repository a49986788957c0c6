// The move requests: pick, throw, declaring, declare and drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "xmpp/tasks/table/PlayerDropCardsTask.h"
#include "xmpp/tasks/table/SendDeclareCardsTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using gametest::kNow;

const char kIq[] = "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\">";

// The bool passed to SendPick chooses the element. With true the card travels inside
// "cardfromtable", and the move count follows in an element that repeats the query namespace.
TEST_F(GameTaskTest, PickRequests) {
  PickCardTask table;
  table.SendPick("t1@game.localhost", "12", true, "7");
  EXPECT_EQ(Golden(table), std::string(kIq) +
                               "<query xmlns=\"rummy:iq:cardpick\"><cardfromtable>12</cardfromtable>"
                               "<movecount xmlns=\"rummy:iq:cardpick\">7</movecount></query></iq>");
  // With false the card argument "12" appears nowhere in the request, since the deck element is
  // empty. The empty move count leaves its element out altogether, whereas the declaring and
  // declare requests write an empty one.
  PickCardTask deck;
  deck.SendPick("t1@game.localhost", "12", false, "");
  EXPECT_EQ(Golden(deck), std::string(kIq) + "<query xmlns=\"rummy:iq:cardpick\"><cardfromdeck/></query></iq>");
}

// ExtractReply hands back a raw pointer, so each record goes into a unique_ptr. A result that is
// expected to be null is compared directly.
TEST_F(GameTaskTest, PickReplies) {
  const std::string from = "<iq from='t1@game.localhost/d'><query xmlns='rummy:iq:cardpick'>";
  // The reply names both sources and two hashes. The second hash lies in another namespace and
  // comes last, so reading by local name alone would end with "1" instead of "77".
  std::unique_ptr<PickCardStruct> r(ExtractReply<PickCardTask>(
      true, from + "<cardfromtable>5</cardfromtable><cardfromdeck>9</cardfromdeck><cardshash>77</cardshash>"
                   "<cardshash xmlns='other'>1</cardshash></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_EQ(r->card, "9");  // the deck element wins
  EXPECT_FALSE(r->cardfromtable);
  EXPECT_EQ(r->cardshash, "77");
  r.reset(ExtractReply<PickCardTask>(true, from + "<cardfromtable>5</cardfromtable></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->cardfromtable);
  EXPECT_EQ(r->card, "5");
  // A successful reply without a query yields no record, while a failed one, as the last case
  // shows, still yields a record that the caller can read.
  EXPECT_EQ(ExtractReply<PickCardTask>(true, "<iq/>"), nullptr);
  r.reset(ExtractReply<PickCardTask>(false, from + "</query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, "");  // no fixed text for a failed pick
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  // The table address is filled only when the query is found. Here the iq has a sender but no
  // query, so the field stays empty.
  r.reset(ExtractReply<PickCardTask>(false, "<iq from='t1@game.localhost'/>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "");
}

// Empty arguments are treated in two ways. An empty hand and an empty script version still write
// their elements, but an empty move count and an empty group index are left out. The strength -5
// keeps its sign.
TEST_F(GameTaskTest, ThrowRequests) {
  ThrowCardTask bare;
  bare.SendThrow("t1@game.localhost", "3", {}, "", "", -5, "");
  EXPECT_EQ(Golden(bare), std::string(kIq) +
                              "<query xmlns=\"rummy:iq:cardthrow\"><card>3</card><handcards/>"
                              "<hand_strength>-5</hand_strength><hand_strength_lua_version/></query></iq>");
  ThrowCardTask full;
  // With every argument filled, the hand cards become nested "card" elements in the order given.
  // The trailing move count and group index each carry the namespace, and the comparison is on
  // exact text, so order and namespace both matter.
  full.SendThrow("t1@game.localhost", "3", {"1", "2"}, "8", "2", 40, "v3");
  EXPECT_EQ(Golden(full), std::string(kIq) +
                              "<query xmlns=\"rummy:iq:cardthrow\"><card>3</card><handcards><card>1</card>"
                              "<card>2</card></handcards><hand_strength>40</hand_strength>"
                              "<hand_strength_lua_version>v3</hand_strength_lua_version>"
                              "<movecount xmlns=\"rummy:iq:cardthrow\">8</movecount>"
                              "<group_index xmlns=\"rummy:iq:cardthrow\">2</group_index></query></iq>");
}

// Throw and declaring replies share their failure rules.
TEST_F(GameTaskTest, ThrowAndDeclaringReplies) {
  // One table serves both tasks. Only a success without a query gives a null record. A failed
  // reply with a query but no "error" gets the fixed text, and its card is still read. A failed
  // reply without a query gives a record whose error is empty too, not the fixed text.
  struct Row {
    const char* name;
    bool ok;
    const char* query;  // null: no "query"
    bool null_record;
    const char* card;
    const char* error;
    const char* table;
  } rows[] = {
      {"ok", true, "<card>3</card><cardshash>9</cardshash>", false, "3", "", "t1@game.localhost"},
      {"ok without query", true, nullptr, true, "", "", ""},
      {"failed without error", false, "<card>3</card>", false, "3", "Error occured while syncing game",
       "t1@game.localhost"},
      {"failed with error", false, "<error>Not your turn</error>", false, "", "Not your turn", "t1@game.localhost"},
      {"failed without query", false, nullptr, false, "", "", ""},
  };
  for (const Row& row : rows) {
    // Each row runs once per namespace, five rows making ten replies. The query must carry the
    // namespace of the task that reads it, so the xml is built inside this loop.
    for (const char* ns : {"rummy:iq:cardthrow", "rummy:iq:declaring"}) {
      std::string xml = "<iq from='t1@game.localhost/d'>";
      // The leading std::string is needed because two character pointers cannot be added.
      if (row.query) xml += std::string("<query xmlns='") + ns + "'>" + row.query + "</query>";
      xml += "</iq>";
      const std::string name = std::string(row.name) + " " + ns;
      if (std::string(ns) == "rummy:iq:cardthrow") {
        std::unique_ptr<TableCardReceivedStruct> r(ExtractReply<ThrowCardTask>(row.ok, xml));
        // This stops the test on a mismatch, so the field checks below never touch a null record.
        // Rows that expect null leave through the "continue".
        ASSERT_EQ(r == nullptr, row.null_record) << name;
        if (!r) continue;
        EXPECT_EQ(r->card, row.card) << name;
        EXPECT_EQ(r->error, row.error) << name;
        EXPECT_EQ(r->table_jid, row.table) << name;
        // Only the successful row that reaches this point has a "cardshash" in its query.
        if (row.ok) {
          EXPECT_EQ(r->cardshash, "9");
        }
      } else {
        std::unique_ptr<PlayerDeclaringStruct> r(ExtractReply<SignalDeclareTask>(row.ok, xml));
        ASSERT_EQ(r == nullptr, row.null_record) << name;
        if (!r) continue;
        EXPECT_EQ(r->card, row.card) << name;
        EXPECT_EQ(r->error, row.error) << name;
        EXPECT_EQ(r->table_jid, row.table) << name;
        // None of the rows has a "timeout", and the deadline is then 0 rather than the current
        // time.
        EXPECT_DOUBLE_EQ(r->declare_deadline, 0) << name;
      }
    }
  }
}

TEST_F(GameTaskTest, DeclaringRequestAndDeadline) {
  SignalDeclareTask task;
  // The arguments are table, card, move count and group index. An empty move count is written as
  // an empty element here, unlike in the throw request.
  task.SignalDeclaring("t1@game.localhost", "4", "", "1");
  EXPECT_EQ(Golden(task), std::string(kIq) +
                              "<query xmlns=\"rummy:iq:declaring\"><card>4</card><movecount/>"
                              "<group_index xmlns=\"rummy:iq:declaring\">1</group_index></query></iq>");
  // The timeout is in milliseconds and is added to the clock in seconds: "500" gives kNow + 0.5.
  // Text that is no number counts as 0 and gives kNow, which differs from the 0 of a missing
  // element. A negative value is not clamped, so "-1000" lies one second in the past.
  struct Row {
    const char* timeout;
    double deadline;
  } rows[] = {{"500", kNow + 0.5}, {"soon", kNow}, {"-1000", kNow - 1}};
  for (const Row& row : rows) {
    std::unique_ptr<PlayerDeclaringStruct> r(ExtractReply<SignalDeclareTask>(
        true,
        std::string("<iq><query xmlns='rummy:iq:declaring'><timeout>") + row.timeout + "</timeout></query></iq>"));
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->declare_deadline, row.deadline) << row.timeout;
  }
}

TEST_F(GameTaskTest, DeclareRequest) {
  // Platform, version and move count are written even when empty, but an empty list of groups
  // writes no "house" at all.
  SendDeclareCardsTask none;
  none.SendDeclareCards("t1@game.localhost", "android", "1.2", {}, "");
  EXPECT_EQ(Golden(none), std::string(kIq) +
                              "<query xmlns=\"rummy:iq:declare\"><platform>android</platform><version>1.2</version>"
                              "<movecount/></query></iq>");
  SendDeclareCardsTask some;
  // An empty group inside the list still writes an empty "house", so the number of groups
  // survives: two in, two out.
  some.SendDeclareCards("t1@game.localhost", "", "", {{"1", "2"}, {}}, "9");
  EXPECT_EQ(Golden(some), std::string(kIq) +
                              "<query xmlns=\"rummy:iq:declare\"><platform/><version/><house><card>1</card>"
                              "<card>2</card></house><house/><movecount>9</movecount></query></iq>");
}

TEST_F(GameTaskTest, DeclareReplies) {
  // This leaves both the iq and the query open, so each use must close them.
  const std::string head = "<iq from='t1@game.localhost/d'><query xmlns='rummy:iq:declare'>";
  // The item whose location is "declare_small" fills its own id field, and the item at "top" fills
  // the general one. The provider ends as "second", not as the "one" given by "adprovider1".
  std::unique_ptr<DeclareSuccessStruct> r(ExtractReply<SendDeclareCardsTask>(
      true, head + "<link>L</link><adprovider1>one</adprovider1><ad_provider>"
                   "<ad_provider_item><location>declare_small</location><ad_id>S</ad_id>"
                   "<ad_provider_saas>first</ad_provider_saas></ad_provider_item>"
                   "<ad_provider_item><location>top</location><ad_id>B</ad_id>"
                   "<ad_provider_saas>second</ad_provider_saas></ad_provider_item>"
                   "<item><key>k</key><value>v</value></item><item/></ad_provider></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_EQ(r->declare_small_ad_id, "S");
  EXPECT_EQ(r->ad_id, "B");
  EXPECT_EQ(r->ad_info->adprovider, "second");
  EXPECT_EQ(r->ad_info->link, "L");
  // The empty "item" counts as well, which makes two entries of which only the first has a key and
  // value.
  ASSERT_EQ(r->ad_info->ad_items.size(), 2u);
  EXPECT_EQ(r->ad_info->ad_items[0].key + r->ad_info->ad_items[0].value, "kv");
  // With both plain provider elements present and no "ad_provider" block, the value comes from
  // "adprovider".
  r.reset(ExtractReply<SendDeclareCardsTask>(
      true, head + "<adprovider1>one</adprovider1><adprovider>zero</adprovider></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ad_info->adprovider, "zero");
  r.reset(ExtractReply<SendDeclareCardsTask>(true, "<iq from='t1@game.localhost'/>"));
  ASSERT_TRUE(r);  // a default record, not null
  EXPECT_EQ(r->table_jid, "");
  // On failure the link in the query is not read, yet the ad record exists and can be followed
  // without a null check.
  r.reset(ExtractReply<SendDeclareCardsTask>(false, head + "<link>L</link></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, "Error occured while syncing game");
  EXPECT_EQ(r->ad_info->link, "");
}

TEST_F(GameTaskTest, DropRequestAndReply) {
  PlayerDropCardsTask task;
  task.DropCards("t1@game.localhost");
  EXPECT_EQ(Golden(task), std::string(kIq) + "<query xmlns=\"rummy:iq:drop\"/></iq>");
  // Success and failure give the same result, the bare table address. The "error" text is in the
  // reply to show that it does not reach the caller.
  for (bool ok : {true, false}) {
    std::unique_ptr<std::string> r(ExtractReply<PlayerDropCardsTask>(
        ok, "<iq from='t1@game.localhost/d'><query xmlns='rummy:iq:drop'><error>x</error></query></iq>"));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "t1@game.localhost");
  }
}

}  // namespace
