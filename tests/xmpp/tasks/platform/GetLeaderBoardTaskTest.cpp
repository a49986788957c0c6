// The friends' leaderboard: its request, its reply parser and what the
// client does with a reply (the friend store and the two list signals).
#include "xmpp/tasks/platform/GetLeaderBoardTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "engine/core/Director.h"

namespace {

using talk_common::GetLeaderBoardTask;

std::unique_ptr<LeaderBoardInfo> ParseBoard(bool ok, const std::string& xml) {
  auto iq = gametest::Parse(xml);
  EXPECT_TRUE(iq) << xml;
  return std::unique_ptr<LeaderBoardInfo>(GetLeaderBoardTask::Parse(ok, iq.get()));
}

std::vector<std::string> Rows(const LeaderBoardInfo& board) {
  std::vector<std::string> out;
  for (const auto& row : board.leader) {
    out.push_back(row.level + "|" + row.user + "|" + row.name + "|" + row.gender + "|" + row.hash + "|" + row.money);
  }
  return out;
}

TEST(GetLeaderBoardTaskTest, RequestIsAnEmptyQueryToTheGivenAddress) {
  GetLeaderBoardTask task;
  task.GetLeaderBoard(buzz::Jid(gametest::kServiceDomain));
  EXPECT_EQ(gametest::Golden(task),
            "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"tolvik:iq:leaderboard\"/></iq>");
  EXPECT_EQ(task.packet_id().rfind("N11talk_common18GetLeaderBoardTaskE", 0), 0u) << task.packet_id();
}

TEST(GetLeaderBoardTaskTest, ReadsEveryLeaderInOrderWithMissingChildrenEmpty) {
  auto board = ParseBoard(true,
                          "<iq type='result'><query xmlns='tolvik:iq:leaderboard'>"
                          "<leader><level>7</level><user>ann@localhost</user><name>Ann</name><gender>f</gender>"
                          "<hash>h1</hash><money>1500</money></leader>"
                          "<leader><name>Bob</name><extra>x</extra></leader>"
                          "<leader/>"
                          "<leader xmlns='other'><name>Nope</name></leader>"
                          "<rank><leader><name>Nested</name></leader></rank>"
                          "</query><leader xmlns='tolvik:iq:leaderboard'><name>Outside</name></leader></iq>");
  EXPECT_EQ(Rows(*board), (std::vector<std::string>{"7|ann@localhost|Ann|f|h1|1500", "||Bob|||", "|||||"}));
  EXPECT_EQ(board->error, "");
}

TEST(GetLeaderBoardTaskTest, EmptyAndErrorReplies) {
  struct Row {
    bool ok;
    const char* xml;
    const char* error;
  } rows[] = {
      {true, "<iq type='result'/>", ""},
      {true, "<iq type='result'><query xmlns='tolvik:iq:leaderboard'/></iq>", ""},
      {false, "<iq type='error'><error xmlns='tolvik:iq:leaderboard'>Not now</error></iq>", "Not now"},
      {false, "<iq type='error'><error xmlns='tolvik:iq:leaderboard'/></iq>", ""},
      // The stanza's own error element is in another namespace: the default text.
      {false, "<iq type='error'><error code='500'>boom</error></iq>", "Error retrieving leaderboard"},
      {false,
       "<iq type='error'><query xmlns='tolvik:iq:leaderboard'><leader><name>A</name></leader>"
       "<error>inner</error></query></iq>",
       "Error retrieving leaderboard"},
  };
  for (const Row& row : rows) {
    auto board = ParseBoard(row.ok, row.xml);
    EXPECT_TRUE(board->leader.empty()) << row.xml;
    EXPECT_EQ(board->error, row.error) << row.xml;
  }
}

struct BoardLog : sigslot::has_slots<sigslot::single_threaded> {
  void OnBoard(std::vector<CFriend*> list) { events.push_back("board " + Names(list)); }
  void OnFriends(std::vector<CFriend*> list) { events.push_back("friends " + Names(list)); }
  static std::string Names(const std::vector<CFriend*>& list) {
    std::string out;
    for (const CFriend* person : list) {
      out += (out.empty() ? "" : ",") + person->GetFriendName() + (person->isMe() ? "*" : "") + ":" +
             std::to_string(person->money()) + "/" + std::to_string(person->level());
    }
    return out;
  }
  std::vector<std::string> events;
};

class LeaderBoardReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* settings = new buzz::XmppClientSettings();
    settings->user = "me";
    CJabber::init(settings);
    jabber = CJabber::getInstance();
    jabber->SignalFriendsLeaderBoard.connect(&log, &BoardLog::OnBoard);
    jabber->SignalFriendList.connect(&log, &BoardLog::OnFriends);
  }
  void TearDown() override {
    CJabber::destruct();
    engine::Director::getInstance()->resetForTesting();
  }
  static ::LeaderInfoStruct Leader(const std::string& user, const std::string& name, const std::string& money,
                                   const std::string& level) {
    ::LeaderInfoStruct row;
    row.user = user;
    row.name = name;
    row.money = money;
    row.level = level;
    return row;
  }
  CJabber* jabber = nullptr;
  BoardLog log;
};

TEST_F(LeaderBoardReplyTest, RowsJoinTheStoreWithThePlayerAsCurrentUser) {
  auto* info = new LeaderBoardInfo();
  info->leader = {Leader("zed@localhost", "Zed", "250", "3"), Leader("me@localhost/Rummy", "Me", "900", "9"),
                  Leader("amy@localhost", "Amy", "12abc", ""), Leader("bad@localhost", "Bad", "lots", "-2")};
  jabber->OnLeaderBoardReceived(true, info);  // takes the record
  // Works in place: the store and the signals at once, on the calling thread.
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0], "board Amy:12/0,Bad:0/-2,Me*:0/0,Zed:250/3");
  EXPECT_EQ(log.events[1], "friends Amy:12/0,Bad:0/-2,Zed:250/3");
  CFriend* zed = jabber->GetFriendStore()->GetFriend("zed@localhost");
  ASSERT_NE(zed, nullptr);
  EXPECT_EQ(zed->status(), "offline");
  EXPECT_EQ(zed->GetJid().Str(), "zed@localhost");
  EXPECT_EQ(jabber->GetFriendStore()->size(), 4u);
}

TEST_F(LeaderBoardReplyTest, AFailedOrEmptyReplyChangesNothing) {
  auto* failed = new LeaderBoardInfo();
  failed->leader = {Leader("zed@localhost", "Zed", "1", "1")};
  jabber->OnLeaderBoardReceived(false, failed);  // still freed
  jabber->OnLeaderBoardReceived(false, nullptr);
  jabber->OnLeaderBoardReceived(true, nullptr);
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(jabber->GetFriendStore()->size(), 0u);
  jabber->OnLeaderBoardReceived(true, new LeaderBoardInfo());
  EXPECT_EQ(log.events, (std::vector<std::string>{"board ", "friends "}));
}

}  // namespace
