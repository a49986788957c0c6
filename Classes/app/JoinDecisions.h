#pragma once
// The plain decisions of joining tables, finding the active table again and
// refused joins: the location check, the analytics names of a join, where a
// join confirmation goes, the rejoin bound, the popups of a refused join,
// the "shuffling" test and how a player is matched by address.
//
// Called by the application object on the main thread
// (RummyApplication_Joins.cpp, RummyApplication_ActiveTable.cpp,
// RummyApplication_JoinErrors.cpp), which then acts on the engine.
// Namespace appcore: the application core's plain decisions.

#include <map>
#include <string>
#include <vector>

namespace appcore {

// ---- The location check before a table join ----

enum class JoinKind { kPublic, kPool, kTournament };

// The location was not given and the table kind's configuration flag asks
// for it: the join is refused and nothing is sent. A refused location with
// the flag off still joins (with whatever coordinates came back).
bool refuseJoinForLocation(bool granted, bool kindFlag);

inline constexpr const char* kLocationRequiredText =
    "This app requires access to your location. Please enable your location from mobile settings";
inline constexpr const char* kLocationPermissionName = "location_permission";

// The location map every checked join sends: both keys, always (their
// values may be empty), so "position" is always in the request.
std::map<std::string, std::string> positionMap(const std::string& latitude, const std::string& longitude);

// ---- Joins ----

inline constexpr const char* kConnectingText = "Connecting to rummy tables...";
inline constexpr const char* kJoiningPoolText = "Joining Pool table...";
inline constexpr const char* kJoiningTournamentText = "Joining tournament table...";
inline constexpr const char* kSwitchingText = "Switching table...";
inline constexpr const char* kRetrievingTableText = "Retrieving table. Please wait...";
inline constexpr const char* kRetrievingPreviousTableText = "Retrieving previous table";
inline constexpr const char* kProcessingText = "Processing..";
inline constexpr const char* kPrivateTableFailedText = "Unable To Create Private table!";
inline constexpr const char* kPrivateTableSeats = "5";

// The user-journey event of a successful public join: "" for an empty
// source, else "Point_Table_<source>" ("21_Point_Table_<source>" for 21 cards).
std::string publicJoinEvent(const std::string& source, bool twentyOneCards);
// The pool join's: only when the location was granted and the source is not empty.
std::string poolJoinEvent(const std::string& source, bool locationGranted);

// Where a join confirmation reply goes: table types are compared exactly.
enum class ConfirmationTarget { kNone, kPointsChooser, kPoolChooser };
ConfirmationTarget confirmationTarget(const std::string& tableType, bool pointsChooserShowing,
                                      bool poolChooserShowing);

// ---- The active table after login ----

// The server is shuffling tables: the reply's table text holds "shuffling" anywhere.
bool isShufflingReply(const std::string& tableText);
inline constexpr const char* kShuffleTitle = "Table Shuffling";
inline constexpr const char* kShuffleText = "Please wait, we are shuffling the tables";
inline constexpr float kShufflePopupSeconds = 1.0f;

// What a report of the active table does. A rejoin is sent only for a named
// table while fewer than two rejoins await their replies; otherwise the
// loading dialog goes (kept only while no table is named and fewer than
// two rejoins are out) and the pending deep link runs.
inline constexpr int kMaxRejoinsInFlight = 2;
struct RejoinStep {
  bool sendRejoin = false;
  bool removeLoadingDialog = false;
};
RejoinStep rejoinStep(bool addressEmpty, int attemptsInFlight);

inline constexpr const char* kRejoinChoice = "yes";

// ---- Players by address ----

// The same player: the bare addresses (no resource) are exactly equal; an
// empty address matches nobody. Never a substring or node-only match.
bool sameBareAddress(const std::string& a, const std::string& b);

// ---- Refused joins ----

inline constexpr const char* kNoFundsText = "You don't have sufficient funds to play!";
inline constexpr const char* kAddFundsLabel = "Add Funds";
inline constexpr const char* kOkLabel = "Ok";
inline constexpr const char* kAddFundsHidden = "hidden";
inline constexpr const char* kFundsEvent = "Point_Table_Insufficient_Funds";
inline constexpr const char* kFundsCancelEvent = "Point_Table_Insufficient_Funds_Cancel";
inline constexpr const char* kGpsEvent = "Error_Location_Banned_State_on_Table";
inline constexpr const char* kKycEvent = "Error_Play_Now_Pool_KYC";

enum class JoinErrorPopupKind {
  kNone,      // nothing to show
  kMessage,   // the message popup with a Close button
  kAddFunds,  // two-label popup, first label "Add Funds"
  kOk,        // two-label popup, first label "Ok"
};
struct JoinErrorPopup {
  JoinErrorPopupKind kind = JoinErrorPopupKind::kNone;
  std::string message;
  std::vector<std::string> events;  // user-journey events sent before the popup, in order
};
// A refused public (`tournament` false) or pool/tournament join. The buy-chips
// flag leads to the funds popup (Close only when the add-funds status is
// "hidden"); otherwise a non-empty text gives the "Ok" popup, with the GPS
// and KYC events (GPS first for public joins, KYC first for the others).
JoinErrorPopup joinErrorPopup(bool tournament, bool buyChips, const std::string& error, bool haveAddFundsInfo,
                              const std::string& addFundsStatus);

}  // namespace appcore
