// Table chat, the user's card groups and the picture map.

#include "xmpp/session/CFriendStore.h"
#include "xmpp/records/CPPMessageReceived.h"
#include "xmpp/records/CardInfoStruct.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "tests/Classes/support/TableHarness.h"

namespace table_test {
namespace {

using RummyGameChatTest = TableFixture;

// Builds a message with only sender and text set. The caller owns it and lends the handler a raw
// pointer.
std::unique_ptr<CPPMessageReceived> message(const std::string& from, const std::string& text) {
  auto received = std::make_unique<CPPMessageReceived>();
  received->from = from;
  received->message = text;
  return received;
}

TEST_F(RummyGameChatTest, ChatLinesBySender) {
  // This contact has no seat in the rows below; it is there so that the relayed "zoe" can be named
  // from the contacts.
  CJabber::getInstance()->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Zoe", "", "zoe@rummy.test", ""));
  openDefault();
  // kind: how the chat window lays the line out (4 another player's, on the
  // left; 3 my own, on the right).
  struct Row {
    std::string from;
    bool line;
    std::string text;
    std::string senderName;
    int kind;
  };
  const Row rows[] = {
      {"bob_42@rummy.test/Rummy", true, "bob_42 says : hi", "bob_42", 4},     // a seated player
      {"stranger@rummy.test/Rummy", false, "", "", 0},                        // not at the table
      {std::string(kTable) + "/42", true, "bob_42 says : hi", "bob_42", 4},   // relayed, found by account id
      {std::string(kTable) + "/zoe", true, "Zoe says : hi", "Zoe", 4},        // relayed, found in the contacts
      {std::string(kTable) + "/nobody", true, "Player says : hi", "", 4},     // relayed, unknown
      {std::string(kTable) + "/me", true, "me says : hi", "me", 3},           // the table's echo of my line
  };
  // The rows share one game, so the chat grows from row to row. This counts the lines due so far:
  // the stranger's row must leave it at 1, and the last row brings it to 5.
  std::size_t lines = 0;
  for (const Row& row : rows) {
    app->clear();
    // The message is destroyed at the end of this statement, so the line checked below must not
    // depend on it still being there.
    game()->handleMessageReceived(message(row.from, "hi").get());
    if (!row.line) {
      EXPECT_EQ(game()->getTableChatVector().size(), lines) << row.from;
      EXPECT_TRUE(app->lines("bubble").empty()) << row.from;
      continue;
    }
    ASSERT_EQ(game()->getTableChatVector().size(), ++lines) << row.from;
    const auto& line = *game()->getTableChatVector().back();
    EXPECT_EQ(line.text, row.text) << row.from;
    EXPECT_EQ(line.sender_name, row.senderName) << row.from;
    // The message type is 4 for my own lines too; only msgReceivedType tells the sides apart.
    EXPECT_EQ(line.message_type, 4);
    EXPECT_EQ(line.msgReceivedType, row.kind) << row.from;
    EXPECT_EQ(app->lines("bubble").size(), 1u);
  }
}

TEST_F(RummyGameChatTest, GroupsAreReappliedOnlyWhenTheCountMatches) {
  openDefault();
  auto seven = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  // The empty group in the middle uses up no key: the groups around it get 0 and 1, not 0 and 2.
  // Seven codes are named, which is why the hand is cut to seven cards below.
  seven->group = {{"1", "2", "3"}, {}, {"40", "41", "42", "43"}};
  for (int i = 0; i < 6; ++i) me()->removeCardAtIndex(0);  // 7 cards left
  game()->setGroupingCardsStruct(std::move(seven));
  ASSERT_EQ(me()->getCardCount(), 7);
  const int keys[] = {0, 0, 0, 1, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(me()->getCardAtIndex(i)->getGroupKey(), keys[i]);
  EXPECT_EQ(me()->getCardAtIndex(3)->getbaseVal(), 40);

  auto wrongCount = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  // Two codes against seven cards: the echo does not match the hand, so the first card stays 1 and
  // does not become 5.
  wrongCount->group = {{"5", "6"}};
  game()->setGroupingCardsStruct(std::move(wrongCount));
  EXPECT_EQ(me()->getCardAtIndex(0)->getbaseVal(), 1);

  auto badCode = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  // The count matches this time, but "99" is no card code, so the last card remains 43.
  badCode->group = {{"1", "2", "3", "4", "5", "6", "99"}};
  game()->setGroupingCardsStruct(std::move(badCode));
  EXPECT_EQ(me()->getCardAtIndex(6)->getbaseVal(), 43);
}

TEST_F(RummyGameChatTest, SnapshotGroupsRebuildTheHandWhenGroupingIsOn) {
  // Switched on before the table opens, because the snapshot's groups are applied while it is
  // being opened.
  app->setGroupingEnabledOnTable(true);
  auto info = snapshot();
  // Unlike the echo of the groups, these entries decide the hand: three entries leave three cards,
  // and their keys are taken as given, not renumbered.
  info->grouped_cards = {{"13", 1}, {"12", 1}, {"11", 2}};
  open(std::move(info));
  ASSERT_EQ(me()->getCardCount(), 3);
  EXPECT_EQ(me()->getCardAtIndex(0)->getbaseVal(), 13);
  EXPECT_EQ(me()->getCardAtIndex(2)->getGroupKey(), 2);
}

// A new card joins the group with the highest key, wherever that group lies in the hand: with keys
// 0, 5 and 2 the answer is 5, although the card with key 2 comes later. With no grouped card it is
// -1.
TEST_F(RummyGameChatTest, GroupKeyForANewCard) {
  openDefault();
  EXPECT_EQ(game()->getGroupKeyForNewPickedCard(), -1);
  me()->getCardAtIndex(0)->setGroupKey(0);
  me()->getCardAtIndex(4)->setGroupKey(5);
  me()->getCardAtIndex(8)->setGroupKey(2);
  EXPECT_EQ(game()->getGroupKeyForNewPickedCard(), 5);
  game()->iStandUpFromTable();
  EXPECT_EQ(game()->getLastGroupKey(), -1);
}

TEST_F(RummyGameChatTest, StopSendingGroupsRemovesEveryQueuedGroupRequest) {
  openDefault();
  // The order matters: with the pick unanswered, the two group requests and the start wait in the
  // queue, where stopSendingGroupsToServer can find them. The start was queued last and must
  // survive.
  game()->sendCardPickWithCard("", false);  // pending: the rest queue up
  game()->sendGroupedCards();
  game()->sendGroupedCards();
  game()->startGame();
  game()->stopSendingGroupsToServer();
  EXPECT_EQ(game()->getOutgoingEventKinds(), std::vector<OutgoingNetworkEventForGame>{START_GAME});
  EXPECT_EQ(app->lines("stopGroupingTimer").size(), 1u);
}

TEST_F(RummyGameChatTest, GroupingCounterAndPictures) {
  openDefault();
  EXPECT_TRUE(game()->resetGroupingCardCounter());
  EXPECT_EQ(game()->getGroupingCardCounter(), 5);
  auto info = snapshot();
  // A sync time of 0 turns the counter off, so the reset that succeeded above now answers false.
  info->sync_card_groups_time = 0;
  info->seats[1].player_image_path = "bob.png";
  open(std::move(info));
  EXPECT_FALSE(game()->resetGroupingCardCounter());
  EXPECT_EQ(game()->getPlayerImagePathForId(kOther), "bob.png");
  // The picture path also reaches the application's avatar map, not just the game's own. An
  // unknown player gets an empty path.
  EXPECT_EQ(app->getPlayerAvatar(kOther), "bob.png");
  EXPECT_EQ(game()->getPlayerImagePathForId("nobody"), "");
}

}  // namespace
}  // namespace table_test
