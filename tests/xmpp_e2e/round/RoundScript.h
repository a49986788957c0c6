#pragma once
// The round of round.json as the client sees it: the table, the namespaces,
// the cards the player holds and declares, the records expected in order,
// and the push listeners the test makes (as the application makes them).

#include <string>
#include <vector>

#include "GameResultListenerTask.h"
#include "GameStartListenerTask.h"
#include "HandCardsReceivedListenerTask.h"
#include "JoinPublicTableTask.h"
#include "PickCardListenerTask.h"
#include "PickCardTask.h"
#include "PlayerDeclareListenerTask.h"
#include "PlayerDeclaringListenerTask.h"
#include "PlayerTurnListenerTask.h"
#include "PoolPointsListnerTask.h"
#include "RoundRecorder.h"
#include "SendDeclareCardsTask.h"
#include "SignalDeclareTask.h"
#include "TableCardListenerTask.h"
#include "TableInformationListenerTask.h"
#include "TableUpdateListenerTask.h"
#include "ThrowCardTask.h"

namespace rummy_test {

inline constexpr char kTable[] = "table7@game.rummy.test";
inline constexpr char kDealer[] = "table7@game.rummy.test/dealer";  // the table's pushes come from here

// Requests.
inline constexpr char kJoin[] = "rummy:iq:jointable";
inline constexpr char kPick[] = "rummy:iq:cardpick";
inline constexpr char kThrow[] = "rummy:iq:cardthrow";
inline constexpr char kDeclaring[] = "rummy:iq:declaring";
inline constexpr char kDeclare[] = "rummy:iq:declare";
// Pushes.
inline constexpr char kTableInfo[] = "rummy:iq:tableinfo";
inline constexpr char kSeat[] = "rummy:iq:updateseat";
inline constexpr char kGameStart[] = "rummy:iq:broadcast:gamestart";
inline constexpr char kHand[] = "rummy:iq:hand";
inline constexpr char kTurn[] = "rummy:iq:broadcast:turn";
inline constexpr char kPicked[] = "rummy:iq:broadcast:cardpick";
inline constexpr char kThrown[] = "rummy:iq:broadcast:cardthrow";
inline constexpr char kDeclaringPush[] = "rummy:iq:broadcast:declaring";
inline constexpr char kDeclared[] = "rummy:iq:broadcast:declare";
inline constexpr char kResults[] = "rummy:iq:broadcast:results";
inline constexpr char kPoolInfo[] = "rummy:iq:broadcast:poolinfo";

inline std::string Reply(const char* ns) { return std::string("reply:") + ns; }

// The dealt hand, group by group.
inline std::vector<std::vector<std::string>> DealtGroups() {
  return {{"1", "2", "3"}, {"14", "15", "16", "17"}, {"40", "41", "42"}, {"8", "21", "0"}};
}

// What the player holds after picking 44 from the deck and throwing 8.
inline std::vector<std::string> HandAfterThrow() {
  return {"1", "2", "3", "14", "15", "16", "17", "40", "41", "42", "21", "0", "44"};
}

// The groups declared after closing with 21.
inline std::vector<std::vector<std::string>> DeclaredGroups() {
  return {{"1", "2", "3"}, {"14", "15", "16", "17"}, {"40", "41", "42"}, {"44", "0"}};
}

// The records of the round, in the order the service sends them.
inline std::vector<std::string> ExpectedKinds() {
  return {
      Reply(kJoin), kTableInfo, kSeat, kGameStart, kHand, kTurn,  // joined, dealt, my turn
      Reply(kPick), kPicked,                                       // I pick from the deck
      Reply(kThrow), kThrown,                                      // I throw 8
      kTurn, kPicked, kThrown,                                     // she takes 8, throws 30
      kTurn,                                                       // my turn again
      Reply(kDeclaring), kDeclaringPush,                           // I close with 21
      Reply(kDeclare), kDeclared, kResults, kPoolInfo,             // my groups, the outcome
  };
}

template <typename Task, typename Record>
void Listen(RoundRecorder* recorder, const char* ns) {
  auto* task = new Task();
  task->callback = recorder->Push<Record>(ns);
  task->Start();
}

// XMPP thread, when the session opens: the push listeners of the round.
inline void MakeListeners(RoundRecorder* recorder) {
  using namespace Zuver_Ediriz;
  Listen<TableInformationListenerTask, TableInfoStruct>(recorder, kTableInfo);
  Listen<TableUpdateListenerTask, TableUpdateStruct>(recorder, kSeat);
  Listen<GameStartListenerTask, GameStartStruct>(recorder, kGameStart);
  Listen<HandCardsReceivedListenerTask, RummyHandCardsInfoStruct>(recorder, kHand);
  Listen<PlayerTurnListenerTask, TurnReceivedStruct>(recorder, kTurn);
  Listen<PickCardListenerTask, PickCardStruct>(recorder, kPicked);
  Listen<TableCardListenerTask, TableCardReceivedStruct>(recorder, kThrown);
  Listen<PlayerDeclaringListenerTask, PlayerDeclaringStruct>(recorder, kDeclaringPush);
  Listen<PlayerDeclareListenerTask, PlayerDeclareStruct>(recorder, kDeclared);
  Listen<GameResultListenerTask, RummyResultStruct>(recorder, kResults);
  Listen<PoolPointsListnerTask, PoolRummyPointsStruct>(recorder, kPoolInfo);
}

}  // namespace rummy_test
