#pragma once
// The application object's table-side state: what the table event handlers,
// the table's showing and hiding, the grouping timers and the table pop-ups
// keep. Shared by those four files only.

#include <map>
#include <memory>
#include <string>

#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "Classes/model/Card.h"
#include "RummyApplication.h"

namespace table_area {

// Scheduler keys of the application object's table timers.
inline constexpr const char* kGroupingTimerKey = "updateCardGroupingTimer";
inline constexpr const char* kHandGlowKey = "updateHandsValueCardBaseGlowTimer";
inline constexpr const char* kTableGlowKey = "updateTableValueCardBaseGlowTimer";
inline constexpr const char* kGroupHolderGlowKey = "updateGroupHolderGlowTimer";
inline constexpr int kHandGlowSeconds = 10;
inline constexpr int kTableGlowSeconds = 10;
inline constexpr int kGroupHolderGlowSeconds = 3;
// Tags and z-orders on the running scene's layer.
inline constexpr int kPointsTableTag = 107;
inline constexpr int kPoolTableTag = 108;
inline constexpr int kPointsTableZ = 3;
inline constexpr int kTournamentWinZ = 50;
inline constexpr int kAutoSplitZ = 143;
inline constexpr int kInvalidDeclareZ = 4999;
inline constexpr int kTableShufflePopupTag = 6000;
inline constexpr int kMessagePopupTag = 3211;

}  // namespace table_area

struct RummyApplication::TableArea {
  TableSeams seams;
  bool interactive21FromLink = false;
  // Showing and switching.
  bool checkForMtt = false;
  int activeTableRetries = 0;
  bool rotationUnlocked = false;
  bool shufflePopupShowing = false;
  bool shuffleNotification = false;
  double shuffleNotificationTime = 0;
  // Handlers.
  std::unique_ptr<Zuver_Ediriz::AutoSplitPlayerResultStruct> autoSplit;
  std::unique_ptr<Zuver_Ediriz::TableMoneyInfoStruct> pointsTableMoney;
  // Grouping.
  std::unique_ptr<Zuver_Ediriz::GroupingFeatureStruct> grouping;
  bool groupingButtonPressed = false;
  std::map<std::string, int> oldCardMap;
  // Pop-ups.
  std::string tournamentText;
  std::string tournamentChips;
  std::unique_ptr<Zuver_Ediriz::InvalidDeclareResult> invalidDeclare;
  std::unique_ptr<Card> invalidDeclareCard;
  bool interactiveTutorialStarted = false;
};
