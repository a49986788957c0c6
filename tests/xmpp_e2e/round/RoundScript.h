#pragma once
// The round of round.json as the client sees it: the table, the namespaces,
// the cards the player holds and declares, and the records expected in
// order: the requests' replies, and the pushes as the game's own push
// listeners deliver them (each push namespace with the handler of the push
// listener it reaches).

#include <string>
#include <vector>

#include "xmpp/tasks/table/JoinPublicTableTask.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "xmpp/tasks/table/SendDeclareCardsTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"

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

// The handlers the pushes reach, with the record each is handed.
inline constexpr char kOnTableInfo[] = "OnTableInformationReceived";  // TableInfoStruct
inline constexpr char kOnSeat[] = "OnTableUpdateReceived";           // TableUpdateStruct (a copy)
inline constexpr char kOnGameStart[] = "onGameStartListenerReceived";  // GameStartStruct (borrowed: copied)
inline constexpr char kOnHand[] = "OnRummyHandCardsReceived";        // RummyHandCardsInfoStruct
inline constexpr char kOnTurn[] = "OnPlayerTurnReceived";            // CPPTurnReceived
inline constexpr char kOnPicked[] = "OnPickCardReceived";            // CPPPickCardReceived
inline constexpr char kOnThrown[] = "OnTableCardReceived";           // CPPTableCardReceived
inline constexpr char kOnDeclaring[] = "OnPlayerDeclaringReceived";  // CPPDeclaringSuccess
inline constexpr char kOnDeclared[] = "OnPlayerDeclareReceived";     // PlayerDeclareStruct (a copy)
inline constexpr char kOnResults[] = "OnRummyResultReceived";        // RummyResultStruct
inline constexpr char kOnPoolInfo[] = "OnPoolPointsReceived";        // PoolRummyPointsStruct

// The handler a push namespace of the round reaches; the namespace itself
// when it is none of the round's.
inline std::string HandlerOf(const std::string& ns) {
  static const char* const kPairs[][2] = {
      {kTableInfo, kOnTableInfo},     {kSeat, kOnSeat},         {kGameStart, kOnGameStart}, {kHand, kOnHand},
      {kTurn, kOnTurn},               {kPicked, kOnPicked},     {kThrown, kOnThrown},
      {kDeclaringPush, kOnDeclaring}, {kDeclared, kOnDeclared}, {kResults, kOnResults},     {kPoolInfo, kOnPoolInfo},
  };
  for (const auto& pair : kPairs) {
    if (ns == pair[0]) return pair[1];
  }
  return ns;
}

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
      Reply(kJoin), kOnTableInfo, kOnSeat, kOnGameStart, kOnHand, kOnTurn,  // joined, dealt, my turn
      Reply(kPick), kOnPicked,                                               // I pick from the deck
      Reply(kThrow), kOnThrown,                                              // I throw 8
      kOnTurn, kOnPicked, kOnThrown,                                         // she takes 8, throws 30
      kOnTurn,                                                               // my turn again
      Reply(kDeclaring), kOnDeclaring,                                       // I close with 21
      Reply(kDeclare), kOnDeclared, kOnResults, kOnPoolInfo,                 // my groups, the outcome
  };
}

}  // namespace rummy_test
