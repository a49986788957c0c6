/*
 * Chooses the table's state line and what its buttons and hints do, purely from the arguments.
 * Nothing is stored between calls, so the same facts give the same answer. The longer choices are
 * chains of early returns: the first matching test wins, and the later tests rely on the earlier
 * ones having failed.
 */
#include "TableButtonRules.h"

namespace table_hud {

namespace {

constexpr const char* kWaitingForPlayers = "Waiting for other players to join...";
constexpr const char* kKnockoutWaiting = "Your patience is appreciated. You'll shortly join a table to play";
constexpr const char* kWaitingForMove = "Waiting for player to play move...";
constexpr const char* kWaitingToStart = "Waiting to start game...";
constexpr const char* kStartingNewRound = "Starting new round...";
constexpr int kGameStarted = 4;   // RummyTableState GAME_STARTED
constexpr int kGameReset = 15;    // RummyTableState GAME_RESET

std::string waitingText(const StateLineFacts& f) { return f.knockout ? kKnockoutWaiting : kWaitingForPlayers; }

}  // namespace

std::string stateLine(const StateLineFacts& f) {
  // Seated during a game: only the lonely-player line, at the reset state.
  if (f.seatRingExists && f.seatRingHoldsMe && f.tableState >= kGameStarted) {
    if (f.players == 1 && f.mySeat != 0 && f.tableState == kGameReset) return waitingText(f);
    // The other seated cases from state 4 on end here, so the texts below need a lower state or a
    // seat ring that is absent or holds no player of mine.
    return "";
  }
  if (f.players == 1 && f.mySeat != 0) {
    if ((f.tournamentTable || f.poolTable) && f.tournamentStarted) return "";
    return waitingText(f);
  }
  if (f.mySeat == 0 && f.players < f.maxPlayers) {
    return f.tournamentTable ? "" : "Tap on sit here to join table...";
  }
  if (f.players < 2 || f.mySeat == 0) return "";
  if (f.pickState) return "Please pick a card.";
  if (f.otherPlayerTurn) return kWaitingForMove;
  // The throw prompt is only for the seat being animated; the others read that they wait for the
  // move.
  if (f.throwState) return f.animatingSeat == f.mySeat ? "Please select a card and throw." : kWaitingForMove;
  if (f.declared) return f.seatRingHoldsMe && f.handShown ? "Declare cards..." : "Waiting for others to declare...";
  if (f.justCreated) return f.players == f.maxPlayers ? kStartingNewRound : kWaitingToStart;
  if (f.waitingGameStart) return kWaitingToStart;
  if (f.sittingAndWaiting) return "Please wait for next round...";
  return kStartingNewRound;
}

// Among the lines above only the knock-out waiting text, 65 bytes long, reaches the limit; the
// next longest has 36.
bool stateLineTakesSmallerFont(const std::string& line) { return line.size() >= 46; }

bool showsStartGameButton(bool privateControls, int players, int maxPlayers, bool privateTable, int mySeat) {
  return privateControls && players >= 2 && players < maxPlayers && privateTable && mySeat == 1;
}

ChatButton chatButtonAfter(bool chatEnabled, bool show, bool seatRingExists, bool seatRingHoldsMe) {
  // This comes first, so with chat disallowed even a request to hide the button leaves it as it
  // is.
  if (!chatEnabled) return ChatButton::kUntouched;
  if (!show) return ChatButton::kRemoved;
  if (seatRingExists && !seatRingHoldsMe) return ChatButton::kRemoved;
  return ChatButton::kPresent;
}

BackTap backTap(bool declareDialogOpen, bool hasController, bool iHavePlayerObject, bool declaringOrDeclared,
                bool myHandNotEmpty) {
  if (declareDialogOpen) return BackTap::kIgnored;
  if (hasController && !iHavePlayerObject) return BackTap::kLeaveTable;
  if (!hasController) return BackTap::kSoundOnly;
  // An empty hand while declaring falls through to the back menu.
  if (declaringOrDeclared && myHandNotEmpty) return BackTap::kSoundOnly;
  return BackTap::kBackMenu;
}

AddCashCheck firstTimeAddCashCheck(int tableType, bool addCashStatus, bool seenBefore) {
  if ((tableType != 0 && tableType != 5) || !addCashStatus) return AddCashCheck::kNothing;
  if (seenBefore) return tableType == 5 ? AddCashCheck::kSettingsHint : AddCashCheck::kNothing;
  return AddCashCheck::kAddCashHint;
}

HintPlace addCashHintPlace(float x, float y, float w, float h, bool pageExists, bool pageVisible) {
  HintPlace place;
  place.y = y - h / 2;
  // With x = 100 and w = 40 the strip's right edge stands at 140, or at 180 while a page exists
  // but is hidden.
  place.x = pageExists && !pageVisible ? x + 2 * w : x + w;
  place.visible = !(pageExists && pageVisible);
  return place;
}

AddFunds addFundsAction(bool hasRecord, const std::string& status) {
  if (!hasRecord) return AddFunds::kNothing;
  if (status == "active") return AddFunds::kOpenPage;
  if (status == "inactive") return AddFunds::kShowMessage;
  // The status words are compared exactly, so another spelling or letter case does nothing.
  return AddFunds::kNothing;
}

}  // namespace table_hud
