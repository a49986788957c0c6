// The recording push listener without a server: what it keeps of each kind
// of handler call (an owned record, a borrowed one, plain values, null) and
// a request's reply in the same sequence.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GameStartStruct.h"
#include "RecordingPushListener.h"

namespace rummy_test {
namespace {

TEST(E2eSupportRecordingListenerTest, KeepsOwnedRecordsAndCopiesOfBorrowedOnesInArrivalOrder) {
  RecordingPushListener listener;
  auto* turn = new CPPTurnReceived();
  turn->player = "p1";
  listener.OnPlayerTurnReceived(turn);  // owned: kept as it is
  {
    // Borrowed: the caller frees it right after the call.
    auto start = std::make_unique<Zuver_Ediriz::GameStartStruct>();
    start->table_jid = "t1@game.rummy.test";
    start->start_deadline = 12.5;
    listener.onGameStartListenerReceived(start.get());
  }
  listener.OnPlayerTurnReceived(nullptr);
  listener.Reply<std::string>("reply:rummy:iq:cardpick")(false, new std::string("late"));

  EXPECT_EQ(listener.KindList(),
            "OnPlayerTurnReceived, onGameStartListenerReceived, OnPlayerTurnReceived, reply:rummy:iq:cardpick");
  EXPECT_EQ(listener.Nth<CPPTurnReceived>("OnPlayerTurnReceived"), turn);
  EXPECT_EQ(listener.Nth<CPPTurnReceived>("OnPlayerTurnReceived", 1), nullptr);
  EXPECT_EQ(listener.Count("OnPlayerTurnReceived"), 2u);
  const auto* kept = listener.Nth<Zuver_Ediriz::GameStartStruct>("onGameStartListenerReceived");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->table_jid, "t1@game.rummy.test");
  EXPECT_EQ(kept->start_deadline, 12.5);
  const RecordingPushListener::Arrival* reply = listener.NthArrival("reply:rummy:iq:cardpick");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(*static_cast<std::string*>(reply->record.get()), "late");
  for (const auto& a : listener.arrivals()) EXPECT_EQ(a.thread, std::this_thread::get_id()) << a.kind;
}

TEST(E2eSupportRecordingListenerTest, KeepsTheTournamentConfirmationsArgumentsInTheirOrder) {
  RecordingPushListener listener;
  listener.getUserMTTConfirmation("the message", "the heading", "the id");
  const auto* asked = listener.Nth<RecordingPushListener::MttConfirmation>("getUserMTTConfirmation");
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->msg + "|" + asked->heading + "|" + asked->id, "the message|the heading|the id");
}

}  // namespace
}  // namespace rummy_test
