#pragma once
// The decisions of the table's buttons and indicators (GamePlayLayer_Buttons.cpp)
// as plain functions over plain facts, so that they are tested as tables of
// cases. The layer reads the facts from its controller, its seat ring and the
// stored settings; these functions only choose.

#include <string>

namespace table_hud {

// What the one-line state information reads. Every field is what the
// controller, the seat ring and the application answer at that moment.
struct StateLineFacts {
  bool seatRingExists = false;
  bool seatRingHoldsMe = false;   // the seat ring has a player object of mine
  int tableState = 0;             // RummyTableState
  int players = 0;                // players counted by the seat ring
  int mySeat = 0;                 // 0 when I hold no seat
  int maxPlayers = 0;
  bool knockout = false;          // knock-out multi-table tournament table
  bool tournamentTable = false;
  bool poolTable = false;
  bool tournamentStarted = false;
  bool pickState = false;
  bool otherPlayerTurn = false;
  bool throwState = false;
  int animatingSeat = 0;
  bool declared = false;
  bool handShown = false;         // my hand has card sprites
  bool justCreated = false;
  bool waitingGameStart = false;
  bool sittingAndWaiting = false;
};

// The line to show, or "" for none.
std::string stateLine(const StateLineFacts& facts);
// Lines of 46 bytes or more take the smaller font size.
bool stateLineTakesSmallerFont(const std::string& line);

// The private table's start-game button shows when the private-table
// controls apply, at least 2 and fewer than the maximum players sit, the
// table is private and I hold seat 1 (the creator's).
bool showsStartGameButton(bool privateControls, int players, int maxPlayers, bool privateTable, int mySeat);

// What the chat button becomes: untouched, removed, or present.
enum class ChatButton { kUntouched, kRemoved, kPresent };
// Nothing changes while the application disallows chat; a watcher (the
// seat ring exists without a player of mine) never keeps the button.
ChatButton chatButtonAfter(bool chatEnabled, bool show, bool seatRingExists, bool seatRingHoldsMe);

// What a tap on the back button does.
enum class BackTap { kIgnored, kLeaveTable, kSoundOnly, kBackMenu };
BackTap backTap(bool declareDialogOpen, bool hasController, bool iHavePlayerObject, bool declaringOrDeclared,
                bool myHandNotEmpty);

// The first-time add-cash check: only on public (0) and 21-card (5) tables
// with the add-cash status on; once the hint has been seen, a 21-card table
// gets the settings hint instead.
enum class AddCashCheck { kNothing, kSettingsHint, kAddCashHint };
AddCashCheck firstTimeAddCashCheck(int tableType, bool addCashStatus, bool seenBefore);

// Where the add-cash hint strip (anchor (1, 1)) stands beside the add-cash
// button at (x, y) of size (w, h), and whether it shows: a visible
// minimisable add-cash page on the scene hides it; a hidden page moves it
// one button width further right.
struct HintPlace {
  float x = 0;
  float y = 0;
  bool visible = true;
};
HintPlace addCashHintPlace(float x, float y, float w, float h, bool pageExists, bool pageVisible);

// The add-funds action for the application's add-funds status word.
enum class AddFunds { kNothing, kOpenPage, kShowMessage };
AddFunds addFundsAction(bool hasRecord, const std::string& status);

}  // namespace table_hud
