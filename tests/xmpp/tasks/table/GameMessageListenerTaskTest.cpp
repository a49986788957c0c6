// Table messages and notices, and the public points tables.
#include <gtest/gtest.h>

#include <memory>

#include "xmpp/tasks/table/GameMessageListenerTask.h"
#include "xmpp/tasks/table/GameSendMessageTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/RealMoneyRummyTablePointsInfoListenerTask.h"
#include "xmpp/tasks/table/TableAddCashMsgListenerTask.h"
#include "xmpp/tasks/table/TableCenterMsgListenerTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using gametest::ParsePush;

// A push and a reply are checked side by side here because both give a record with a chat and a
// received type, but they follow different rules for the type and for null.
TEST_F(GameTaskTest, GameMessages) {
  auto m = ParsePush<GameMessageListenerTask>("velmo:game:message", "<sender>Ann</sender><chat>hi</chat>");
  // The bars keep the three fields apart in one comparison. The address cannot come from the body,
  // which holds just the sender's name and the text.
  EXPECT_EQ(m->table_jid + "|" + m->sender + "|" + m->chat, "t1@game.localhost|Ann|hi");
  // Pushed messages carry type 0; the record built from the reply to a send carries 3, which is
  // how the two can be told apart.
  EXPECT_EQ(m->msgReceivedType, 0);
  m = ParsePush<GameMessageListenerTask>("velmo:game:message", "<chat>x</chat>");
  EXPECT_EQ(m->sender, "");

  GameSendMessageTask send;
  // The arguments run address, text, user id, but the query writes userid before chat.
  send.gameSendMessage("t1@game.localhost", "hello", "u1");
  EXPECT_EQ(Golden(send),
            "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"velmo:game:sendmessage\"><userid>u1</userid><chat>hello</chat></query></iq>");
  const std::string reply =
      "<iq from='t1@game.localhost/d'><query xmlns='velmo:game:sendmessage'><chat>hello</chat>"
      "</query></iq>";
  std::unique_ptr<GameMessageStruct> r(ExtractReply<GameSendMessageTask>(true, reply));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->chat, "hello");
  EXPECT_EQ(r->msgReceivedType, 3);
  // The body that parsed above yields no record once the request counts as failed, so a caller
  // must expect null. A successful reply without the query gives null too.
  EXPECT_EQ(ExtractReply<GameSendMessageTask>(false, reply), nullptr);
  EXPECT_EQ(ExtractReply<GameSendMessageTask>(true, "<iq/>"), nullptr);
}

TEST_F(GameTaskTest, LowMoneyAndCentreNotices) {
  auto a = ParsePush<TableAddCashMsgListenerTask>("rummy:iq:lowmoneynotification",
                                                  "<text>Add cash</text><delay>1500</delay><timeout>4000</timeout>");
  EXPECT_EQ(a->text, "Add cash");
  // Times arrive in milliseconds and are kept in seconds as doubles: 1500 becomes 1.5 and 4000
  // becomes 4.
  EXPECT_DOUBLE_EQ(a->delay, 1.5);
  EXPECT_DOUBLE_EQ(a->timeout, 4);
  EXPECT_EQ(a->table_jid, "t1@game.localhost");
  // Text that is no number reads as 0, and the record is still produced.
  a = ParsePush<TableAddCashMsgListenerTask>("rummy:iq:lowmoneynotification", "<delay>abc</delay>");
  EXPECT_DOUBLE_EQ(a->delay, 0);

  struct Row {
    const char* body;
    // The flag is false when the element is absent or holds 0. Other content, even an empty
    // element, makes it true.
    bool position;
  } rows[] = {{"<position>0</position>", false},
              {"<position>1</position>", true},
              {"<position>yes</position>", true},
              {"<position/>", true},
              {"", false}};
  for (const Row& row : rows) {
    auto n = ParsePush<TableCenterMsgListenerTask>("rummy:iq:tablenotification",
                                                   std::string("<text>t</text><delay>250</delay>") + row.body);
    EXPECT_EQ(n->position, row.position) << row.body;
    EXPECT_DOUBLE_EQ(n->delay, 0.25);
    EXPECT_EQ(n->text, "t");
  }
}

TEST_F(GameTaskTest, PublicPointsTables) {
  auto t = ParsePush<RealMoneyRummyTablePointsInfoListenerTask>(
      "rummy:iq:broadcast:rummypublictables",
      "<table><level>1</level><money>5</money><minmoney>80</minmoney><playercount>9</playercount>"
      "<most_played_or_recommended>MostPlayed13Level</most_played_or_recommended></table>"
      "<table><most_played_or_recommended>Recommended13Level</most_played_or_recommended></table>"
      "<table><most_played_or_recommended>MostPlayed</most_played_or_recommended></table>");
  ASSERT_EQ(t->tables.size(), 3u);
  // These fields are strings, so the sum is a concatenation: 1, 5, 80 and 9 give 15809.
  EXPECT_EQ(t->tables[0].level + t->tables[0].money + t->tables[0].minmoney + t->tables[0].playercount, "15809");
  EXPECT_EQ(t->tables[0].tag, "MostPlayed");
  EXPECT_EQ(t->tables[1].tag, "Recommended");
  // The bare word without the 13Level ending is not recognised, so the tag stays empty, yet the
  // table keeps its place in the list.
  EXPECT_EQ(t->tables[2].tag, "");
  EXPECT_TRUE(t->extra_tables.empty());
}

}  // namespace
