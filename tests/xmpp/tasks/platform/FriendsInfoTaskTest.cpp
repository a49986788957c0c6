// The friends push: one FriendInfo per "friend", in order, and the "end" mark.
#include "xmpp/tasks/platform/FriendsInfoTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

// Parses a push directly, with no task or runner. The caller owns the record. Malformed XML in a
// test is reported here rather than showing up later as an empty record.
std::unique_ptr<FriendInfoStrct> ParseFriends(const std::string& body) {
  auto iq = gametest::Parse("<iq type='set' from='localhost'><query xmlns='velmo:game:contacts'>" + body +
                            "</query></iq>");
  EXPECT_TRUE(iq) << body;
  return std::unique_ptr<FriendInfoStrct>(buzz::FriendsInfoTask::Parse(iq.get()));
}

// Joins the fields with bars, with status before money whatever their order in the push. A friend
// with nothing set gives five bars, and the flag adds "|novcard" after them.
std::string Row(const FriendInfo& f) {
  return f.name + "|" + f.fb_id + "|" + f.jabber_id + "|" + f.vcard + "|" + f.status + "|" + f.money +
         (f.noVcard ? "|novcard" : "");
}

// A missing "vcard" and an empty one are told apart: Bob has an empty element and no flag, while
// the bare third friend has none and is flagged. The empty friend still takes its place in the
// list, so the count is 3.
TEST(FriendsInfoTaskParse, ReadsEveryFriendInOrder) {
  auto record = ParseFriends(
      "<friend><name>Ann</name><fb_id>11</fb_id><jabber_id>ann@localhost</jabber_id><vcard>http://p/1</vcard>"
      "<money>500</money><status>online</status></friend>"
      "<friend><name>Bob</name><vcard/></friend>"
      "<friend/>"
      "<end/>");
  ASSERT_EQ(record->friends->size(), 3u);
  EXPECT_EQ(Row((*record->friends)[0]), "Ann|11|ann@localhost|http://p/1|online|500");
  EXPECT_EQ(Row((*record->friends)[1]), "Bob|||||");
  EXPECT_EQ(Row((*record->friends)[2]), "||||||novcard");
  EXPECT_TRUE(record->end);
}

// Parse gives a record with a list in it even for an "iq" without "query" or for a null pointer,
// so callers can read the friends without testing for null. The end mark is set only by an "end"
// element, not by the push being complete.
TEST(FriendsInfoTaskParse, EmptyAndMissingParts) {
  auto empty = ParseFriends("");
  EXPECT_TRUE(empty->friends->empty());
  EXPECT_FALSE(empty->end);
  auto no_end = ParseFriends("<friend><name>A</name></friend>");
  EXPECT_EQ(no_end->friends->size(), 1u);
  EXPECT_FALSE(no_end->end);
  auto iq = gametest::Parse("<iq type='set'/>");
  std::unique_ptr<FriendInfoStrct> no_query(buzz::FriendsInfoTask::Parse(iq.get()));
  EXPECT_TRUE(no_query->friends->empty());
  std::unique_ptr<FriendInfoStrct> null_iq(buzz::FriendsInfoTask::Parse(nullptr));
  EXPECT_TRUE(null_iq->friends->empty());
}

class FriendsInfoTaskTest : public gametest::GameTaskTest {};

TEST_F(FriendsInfoTaskTest, FriendsPushReachesTheCallbackAndIsAnswered) {
  auto* task = new buzz::FriendsInfoTask();
  std::unique_ptr<FriendInfoStrct> got;
  // The record belongs to the callback, and reset takes it over.
  task->callback = [&](FriendInfoStrct* record) { got.reset(record); };
  task->Start();
  Pump();
  Feed("<iq type='set' id='f1' from='localhost'><query xmlns='velmo:game:contacts'><friend><name>A</name></friend>"
       "<end/></query></iq>");
  // The result goes back to the sender under the id of the push, and is written before the
  // callback has run.
  EXPECT_EQ(Pump(), "<iq type=\"result\" to=\"localhost\" id=\"f1\"/>");
  // Exactly one callback was waiting for the main thread.
  ASSERT_EQ(RunMain(), 1u);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->friends->size(), 1u);
  EXPECT_TRUE(got->end);
}

}  // namespace
