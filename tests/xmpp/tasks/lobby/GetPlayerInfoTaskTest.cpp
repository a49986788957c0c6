// Player profiles and leaderboards: GetPlayerInfoTask, PlayerInfoUpdateListenerTask,
// GetRummyLeaderBoardTask, LeaderboardFriendInfoTask.
#include "xmpp/tasks/lobby/GetPlayerInfoTask.h"

#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/GetRummyLeaderBoardTask.h"
#include "xmpp/tasks/lobby/LeaderboardFriendInfoTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/PlayerInfoUpdateListenerTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ParseReply;

// Checks how player profiles, leaderboards and a friend's table are requested and how the replies
// become records. The request tests look at the built packet, and one of them runs the full path
// from Start to the main-thread callback. The others call the static Parse functions directly,
// with a flag that tells a result from an error. They set apart three kinds of reply that a
// callback must handle differently: one without a query, one with an empty query and one with
// content.
const buzz::QName kPlayerName("rummy:iq:playerinfo", "player");

class ProfileTaskTest : public gametest::GameTaskTest {};

TEST_F(ProfileTaskTest, RequestsCarryThePlayerToTheGivenAddress) {
  GetPlayerInfoTask profile;
  profile.getPlayerInfo("t1@game.localhost", "p42");
  EXPECT_EQ(profile.packet_id().rfind("N12Zuver_Ediriz17GetPlayerInfoTaskE", 0), 0u);
  // The address passed in becomes the addressee unchanged, so the same task can ask a table or the
  // service.
  EXPECT_EQ(profile.packet()->Attr(buzz::QN_TO), "t1@game.localhost");
  const buzz::XmlElement* q = lobbytest::QueryOf(profile.packet());
  // Both the query and its child are confirmed here, because the next line dereferences them.
  ASSERT_TRUE(q && q->FirstNamed(kPlayerName));
  EXPECT_EQ(q->FirstNamed(kPlayerName)->BodyText(), "p42");

  GetRummyLeaderBoardTask board;
  board.getLeaderBoard(gametest::kServiceDomain);
  EXPECT_EQ(board.packet_id().rfind("N12Zuver_Ediriz23GetRummyLeaderBoardTaskE", 0), 0u);
  EXPECT_EQ(lobbytest::QueryOf(board.packet())->Name(), buzz::QName("rummy:iq:leaderboard", "query"));
  // The leaderboard request takes only an address, so its query stays empty.
  EXPECT_FALSE(lobbytest::QueryOf(board.packet())->FirstChild());

  LeaderboardFriendInfoTask friend_table;
  friend_table.GetLeaderboardFriendInfo(gametest::kServiceDomain, "f9");
  // The task remembers the player besides writing it into the packet, so that it can complete a
  // reply that does not name one.
  EXPECT_EQ(friend_table.player, "f9");
  EXPECT_EQ(friend_table.packet_id().rfind("N12Zuver_Ediriz25LeaderboardFriendInfoTaskE", 0), 0u);
  const buzz::QName player("rummy:iq:playertableinfo", "player");
  EXPECT_EQ(lobbytest::QueryOf(friend_table.packet())->FirstNamed(player)->BodyText(), "f9");
}

TEST_F(ProfileTaskTest, FriendTableReplyWithoutPlayerCarriesTheRequestedOne) {
  auto* task = new LeaderboardFriendInfoTask();
  task->GetLeaderboardFriendInfo(gametest::kServiceDomain, "f9");
  std::unique_ptr<PlayerTableInfo> got;
  task->callback = [&got](bool, PlayerTableInfo* info) { got.reset(info); };
  task->Start();
  Pump();
  // The request went to the service, yet a table answers. This is accepted because the id matches
  // and the sender is on the game's domain.
  Feed("<iq type='result' id='" + task->packet_id() + "' from='t3@game.localhost'>"
       "<query xmlns='rummy:iq:playertableinfo'><tableid>t3</tableid><join>no</join></query></iq>");
  ASSERT_EQ(RunMain(), 1u);
  ASSERT_TRUE(got);
  // The reply has no player element, so the one remembered from the request is filled in.
  EXPECT_EQ(got->player, "f9");
  EXPECT_EQ(got->tableid, "t3");
  // The join element counts by its presence; its text "no" does not make the flag false.
  EXPECT_TRUE(got->join);
}

TEST(ProfileParse, Profiles) {
  auto iq = gametest::Parse("<iq type='result' from='t1@game.localhost/res'/>");
  // Without a query nothing is filled in: the defaults are missing, and so is the sender, although
  // the stanza names one.
  std::unique_ptr<GamePlayerInfoStruct> bare(GetPlayerInfoTask::Parse(true, iq.get()));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->friendsongame, "");
  EXPECT_EQ(bare->achievements1Title, "");
  EXPECT_EQ(bare->from, "");

  auto empty = ParseReply<GetPlayerInfoTask>("");
  // An empty query is enough to trigger the defaults: "0" friends and the two standard titles. The
  // sender's address is recorded as well.
  EXPECT_EQ(empty->friendsongame, "0");
  EXPECT_EQ(empty->achievements1Title, "Game journey");
  EXPECT_EQ(empty->achievements2Title, "Achievements");
  EXPECT_EQ(empty->blockStatus, "");
  EXPECT_EQ(empty->from, "game.localhost");

  auto full = ParseReply<GetPlayerInfoTask>(
      "<money>100.5</money><player>p1</player><blocked/><unblocked/><friendsongame>3</friendsongame>"
      "<achievement><name>A</name><imageurl>img_</imageurl><earned>false</earned></achievement>"
      "<achievements1><achievement><imageurl>http://x/y.png</imageurl></achievement></achievements1>"
      "<achievements2><title>Mine</title><achievement_info>i</achievement_info><achievement/>"
      "</achievements2><location>Pune</location>");
  EXPECT_EQ(full->money, "100.5");
  EXPECT_EQ(full->player, "p1");
  // Both elements are present in this reply, and unblocked wins.
  EXPECT_EQ(full->blockStatus, "unblocked");
  EXPECT_EQ(full->friendsongame, "3");
  ASSERT_EQ(full->achievement.size(), 1u);
  // The incomplete name "img_" gets a file ending, while the full address in achievements1 below
  // stays as it was sent.
  EXPECT_EQ(full->achievement[0].imageurl, "img_ipad.png");
  // Presence decides again: earned is true although its text says "false", and the achievement
  // below without the element gives false.
  EXPECT_TRUE(full->achievement[0].earned);
  ASSERT_EQ(full->achievements1.size(), 1u);
  EXPECT_EQ(full->achievements1[0].imageurl, "http://x/y.png");
  EXPECT_FALSE(full->achievements1[0].earned);
  // Each section falls back on its own. The first one has no title and gets the standard one,
  // while the second keeps "Mine".
  EXPECT_EQ(full->achievements1Title, "Game journey");
  EXPECT_EQ(full->achievements2Title, "Mine");
  EXPECT_EQ(full->achievements2Info, "i");
  // An achievement element without content still adds an entry.
  EXPECT_EQ(full->achievements2.size(), 1u);
  EXPECT_EQ(full->location, "Pune");
}

TEST(ProfileParse, FailedProfiles) {
  auto iq = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:playerinfo'>Gone</error>"
                            "<query xmlns='rummy:iq:playerinfo'><money>1</money></query></iq>");
  std::unique_ptr<GamePlayerInfoStruct> with_text(GetPlayerInfoTask::Parse(false, iq.get()));
  // The error element stands beside the query, not inside it, and its text is used. The query's
  // money is ignored for a failed reply.
  EXPECT_EQ(with_text->error, "Gone");
  EXPECT_EQ(with_text->money, "");
  EXPECT_EQ(with_text->from, "");
  // With a query but no error element, a fixed text takes the place of the missing one.
  EXPECT_EQ(ParseReply<GetPlayerInfoTask>("", false)->error, "Error occured while retrieving player info");
  auto none = gametest::Parse("<iq type='error'/>");
  std::unique_ptr<GamePlayerInfoStruct> no_query(GetPlayerInfoTask::Parse(false, none.get()));
  ASSERT_TRUE(no_query);
  // Without a query even the fixed text is left out. The record exists, but its error is empty, so
  // an empty error does not prove success.
  EXPECT_EQ(no_query->error, "");
}

TEST(ProfileParse, Leaderboards) {
  auto list = ParseReply<GetRummyLeaderBoardTask>(
      "<leader rank='1'><user>u@x</user><name>N</name><gender>f</gender><hash>h</hash><money>9</money></leader>"
      "<leader><name>M</name></leader>");
  ASSERT_EQ(list->leaders.size(), 2u);
  // The rank is an attribute of leader, while the other values are child elements. A leader
  // without the attribute gets an empty rank.
  EXPECT_EQ(list->leaders[0].rank, "1");
  EXPECT_EQ(list->leaders[0].user, "u@x");
  EXPECT_EQ(list->leaders[0].money, "9");
  EXPECT_EQ(list->leaders[1].rank, "");
  auto empty = ParseReply<GetRummyLeaderBoardTask>("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->leaders.empty());
  auto ok_bare = gametest::Parse("<iq type='result'/>");
  // A successful reply without a query gives null, whereas an empty query gives an empty list. A
  // callback has to check for null before it reads the leaders.
  EXPECT_EQ(GetRummyLeaderBoardTask::Parse(true, ok_bare.get()), nullptr);
  EXPECT_EQ(ParseReply<GetRummyLeaderBoardTask>("", false)->error, "Error occured while retrieving leaderboard");
  auto err_bare = gametest::Parse("<iq type='error'/>");
  // A failed reply without a query differs from the successful one: it still gives a record, with
  // an empty error.
  std::unique_ptr<LeaderInfoStructList> failed(GetRummyLeaderBoardTask::Parse(false, err_bare.get()));
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->error, "");
}

TEST(ProfileParse, FriendTables) {
  auto iq = lobbytest::Iq(LeaderboardFriendInfoTask::kNamespace,
                          "<tableid>t</tableid><tabletype>pool</tabletype><text>Join?</text><player>q</player>",
                          "result");
  std::unique_ptr<PlayerTableInfo> ok(LeaderboardFriendInfoTask::Parse(true, iq.get(), "asked"));
  // The player named in the reply takes precedence over the one asked for, which is only a
  // fallback.
  EXPECT_EQ(ok->player, "q");
  EXPECT_EQ(ok->tabletype, "pool");
  EXPECT_EQ(ok->text, "Join?");
  EXPECT_FALSE(ok->join);
  auto err = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:playertableinfo'>x</error>"
                             "<query xmlns='rummy:iq:playertableinfo'><tableid>t</tableid><text>y</text></query></iq>");
  std::unique_ptr<PlayerTableInfo> failed(LeaderboardFriendInfoTask::Parse(false, err.get(), "asked"));
  // The text is fixed here; the stanza's own "x" is not passed on, unlike in a failed profile.
  EXPECT_EQ(failed->error, "Error while getting leaderboard friend info");
  // On failure the table id is still read, but the text is not, and the requested player is not
  // filled in either.
  EXPECT_EQ(failed->tableid, "t");
  EXPECT_EQ(failed->text, "");
  EXPECT_EQ(failed->player, "");
  auto none = gametest::Parse("<iq type='result'/>");
  EXPECT_EQ(LeaderboardFriendInfoTask::Parse(true, none.get(), "asked"), nullptr);
}

TEST(ProfileParse, PlayerUpdates) {
  auto update = ParsePush<PlayerInfoUpdateListenerTask>("<name>Ann</name><image/>");
  EXPECT_EQ(update->name, "Ann");
  // An empty image element still marks the picture as changed, so the flag must be read separately
  // from the image text, which is empty here.
  EXPECT_TRUE(update->imageChanged);
  EXPECT_EQ(update->image, "");
  auto token = ParsePush<PlayerInfoUpdateListenerTask>("<expiry_token>t</expiry_token>");
  EXPECT_FALSE(token->imageChanged);
  EXPECT_EQ(token->expiry_token, "t");
}

}  // namespace
}  // namespace Zuver_Ediriz
