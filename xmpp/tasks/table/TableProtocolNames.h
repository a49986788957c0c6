#pragma once
// The table protocol's vocabulary in one place: the namespace of every table
// request and push and the task class that speaks it. Each task's own unit
// defines its names as constants; this table lists them for the session (which
// starts one listener per push) and for the test that checks every task
// against it.

namespace Zuver_Ediriz {

struct TableMessageName {
  const char* ns;    // the namespace of the message's "query"
  const char* task;  // the task class in namespace Zuver_Ediriz
};

// Requests of the table: the client sends an iq "set" and waits for its reply.
inline constexpr TableMessageName kTableRequestNames[] = {
    {"rummy:iq:cardpick", "PickCardTask"},
    {"rummy:iq:cardsaftergrouping", "SendGroupedCardsNotifierTask"},
    {"rummy:iq:cardthrow", "ThrowCardTask"},
    {"rummy:iq:chooseindex", "SelectDesiredSeatTask"},
    {"rummy:iq:createtable", "CreatePrivateRummyTableTask"},
    {"rummy:iq:declare", "SendDeclareCardsTask"},
    {"rummy:iq:declaring", "SignalDeclareTask"},
    {"rummy:iq:drop", "PlayerDropCardsTask"},
    {"rummy:iq:groupinginfo", "GroupingFeatureUpdateTask"},
    {"rummy:iq:iamback", "SendIAmBackTask"},
    {"rummy:iq:jointable", "JoinPublicTableTask"},
    {"rummy:iq:joinpool", "CreatePoolRummyTableNotifierTask"},
    {"rummy:iq:leaveconfirm", "TableLeaveConfirmationNotifierTask"},
    {"rummy:iq:leavetable", "PlayerLeaveTableTask"},
    {"rummy:iq:levels", "GetRummyLevelsTask"},
    {"rummy:iq:previoushandinfo", "GetPreviousHandInfoNotifierTask"},
    {"rummy:iq:replaytable", "ReplayTableRoundNotifierTask"},
    {"rummy:iq:replaytableinfo", "GetInfoForReplayTableNotifierTask"},
    {"rummy:iq:standup", "PlayerStandUpTableTask"},
    {"rummy:iq:start", "StartGameTask"},
    {"rummy:iq:switchtable", "SwitchTableTask"},
    {"rummy:iq:tablejoinconfirm", "TableJoinConfirmTask"},
    {"rummy:iq:tierselection", "TierSelectionNotifierTask"},
};

// Pushes of the table: the server sends them on its own; one listener each.
inline constexpr TableMessageName kTablePushNames[] = {
    {"rummy:iq:broadcast:back", "IAmBackListenerTask"},
    {"rummy:iq:broadcast:cardpick", "PickCardListenerTask"},
    {"rummy:iq:broadcast:cardthrow", "TableCardListenerTask"},
    {"rummy:iq:broadcast:declare", "PlayerDeclareListenerTask"},
    {"rummy:iq:broadcast:declaring", "PlayerDeclaringListenerTask"},
    {"rummy:iq:broadcast:gamestart", "GameStartListenerTask"},
    {"rummy:iq:broadcast:groupinginfo", "GroupingFeatureListenerTask"},
    {"rummy:iq:broadcast:invaliddeclare", "PlayerInvalidDeclareListenerTask"},
    {"rummy:iq:broadcast:poolautosplit", "AutoSplitListnerTask"},
    {"rummy:iq:broadcast:poolinfo", "PoolPointsListnerTask"},
    {"rummy:iq:broadcast:results", "GameResultListenerTask"},
    {"rummy:iq:broadcast:rummypublictables", "RealMoneyRummyTablePointsInfoListenerTask"},
    {"rummy:iq:broadcast:switchtable", "SwitchTableListenerTask"},
    {"rummy:iq:broadcast:turn", "PlayerTurnListenerTask"},
    {"rummy:iq:hand", "HandCardsReceivedListenerTask"},
    {"rummy:iq:lowmoneynotification", "TableAddCashMsgListenerTask"},
    {"rummy:iq:showtableshufflepopup", "TableShufflePopUpListenerTask"},
    {"rummy:iq:tableinfo", "TableInformationListenerTask"},
    {"rummy:iq:tablenotification", "TableCenterMsgListenerTask"},
    {"rummy:iq:updatemoney", "PlayerUpdateMoneyListenerTask"},
    {"rummy:iq:updateseat", "TableUpdateListenerTask"},
    {"rummy:iq:winners", "MoneyDistributionListenertTask"},
    {"velmo:game:message", "GameMessageListenerTask"},
};

}  // namespace Zuver_Ediriz
