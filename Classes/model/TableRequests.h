#pragma once
// The table's requests as one table: for each outgoing kind, the application
// sender that carries it, the protocol task the sender starts, the incoming
// codes of its success and error replies, and whether the model waits for
// the reply before it sends the next request.
//
// Plain data, read on the main thread by the table model (which code answers
// the request in flight, RummyGame::responseReceived) and by the
// application's table senders (RummyApplication_Tables.cpp), whose reply
// routing puts exactly these codes at the front of the model's queue.

#include <cstddef>

#include "IncomingNetworkEventForGame.h"
#include "OutgoingNetworkEventForGame.h"

namespace table_requests {

// No incoming code: the kind is never answered through the model.
inline constexpr IncomingNetworkEventForGame kNoReply = static_cast<IncomingNetworkEventForGame>(0);

struct Row {
  OutgoingNetworkEventForGame kind;
  const char* sender;  // the application's sender; null when the model sends nothing for the kind
  const char* task;    // the protocol task the sender starts; null as above
  IncomingNetworkEventForGame success;
  IncomingNetworkEventForGame error;
  // True: the kind stays pending until one of its two codes is applied.
  // False: released as soon as it is sent (chat actions, card groups) or
  // never sent at all (no sender).
  bool awaitsReply;
};

// One row per kind the model queues, in kind order. The tutorial's own
// kinds (12 to 15) are answered by the tutorial table and have no row.
inline constexpr Row kRows[] = {
    {LEAVE_TABLE, "leavegame", "PlayerLeaveTableTask", LEAVE_TABLE_SUCCESS, LEAVE_TABLE_ERROR, true},
    {DROP_CARDS, "DropCards", "PlayerDropCardsTask", DROP_CARDS_SUCCESS, DROP_CARDS_ERROR, true},
    {STAND_UP, "StandUpFromTable", "PlayerStandUpTableTask", STAND_UP_SUCCESS, STAND_UP_ERROR, true},
    {SELECT_DESIRED_SEAT, "SelectDesiredSeat", "SelectDesiredSeatTask", SELECT_DESIRED_SEAT_SUCCESS,
     SELECT_DESIRED_SEAT_ERROR, true},
    {START_GAME, "StartGame", "StartGameTask", START_GAME_SUCCESS, START_GAME_ERROR, true},
    {SEND_CARD_PICK, "SendCardPick", "PickCardTask", PICK_CARD_SUCCESS, PICK_CARD_ERROR, true},
    {SEND_CARD_THROW, "SendCardThrow", "ThrowCardTask", THROW_CARD_SUCCESS, THROW_CARD_ERROR, true},
    {SIGNAL_DECLARING, "SignalDeclaring", "SignalDeclareTask", DECLARING_SUCCESS, DECLARING_ERROR, true},
    {SEND_DECLARE_CARDS, "SendDeclareCards", "SendDeclareCardsTask", SEND_DECLARE_CARDS_SUCCESS,
     SEND_DECLARE_CARDS_ERROR, true},
    {GET_PLAYER_INFO, "GetPlayerInfo", "GetPlayerInfoTask", PLAYER_INFO_SUCCESS, PLAYER_INFO_ERROR, true},
    {BUY_GIFT_ITEM, "BuyGiftItem", "BuyGiftItemTask", BUY_GIFT_SUCCESS, BUY_GIFT_ERROR, true},
    {BLOCK_CHAT, "performChatActionFor", "GameChatActionsTask", CHAT_ACTION_SUCCESS, CHAT_ACTION_ERROR, false},
    {UNBLOCK_CHAT, "performChatActionFor", "GameChatActionsTask", CHAT_ACTION_SUCCESS, CHAT_ACTION_ERROR, false},
    {PURCHASE_THEME, nullptr, nullptr, PURCHASE_THEME_SUCCESS, PURCHASE_THEME_ERROR, false},
    {GET_PREVIOUS_HAND_INFO, nullptr, nullptr, kNoReply, kNoReply, false},
    {SEND_I_AM_BACK, "sendIAmBack", "SendIAmBackTask", I_AM_BACK_SUCCESS, I_AM_BACK_ERROR, true},
    {SEND_GROUPED_CARDS, "sendGroupedCards", "SendGroupedCardsNotifierTask", SEND_GROUPED_CARDS_SUCCESS,
     SEND_GROUPED_CARDS_ERROR, false},
};

// The row of a kind, or null for a kind without one.
const Row* rowFor(OutgoingNetworkEventForGame kind);

// The kind whose reply the code is; OUTGOING_NONE for pushes (and 0).
OutgoingNetworkEventForGame answeredKind(IncomingNetworkEventForGame code);

// The kinds that stay pending until their reply (what the model waits for).
bool awaitsReply(OutgoingNetworkEventForGame kind);

}  // namespace table_requests
