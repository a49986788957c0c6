#pragma once
// The secondary screens a screen records while it is open (the sub-layer
// code) and how the application object reopens the recorded one after the
// lobby or the login screen was rebuilt (OnLayerStateChange).
//
// Main thread. The application object names the running screen and asks
// here; the reopening itself is the screens' (LifeCycleHooks::reopenSubLayer),
// except the loading dialog of code 11, which the application shows.
// Namespace appcore: the application core's plain decisions.

#include "SceneLayerKind.h"

// The code of the open secondary screen: 0 none, 1 to 33 (codes 3, 10, 13,
// 14, 16 and 28 are recorded by no screen and reopen nothing).
using SubLayer = int;

namespace appcore {

inline constexpr SubLayer kNoSubLayer = 0;
inline constexpr SubLayer kSubLayerJoiningPointsTable = 11;  // reopened as "Connecting to rummy tables..."
inline constexpr SubLayer kSubLayerNumberLogin = 15;
inline constexpr SubLayer kSubLayerTableShuffle = 27;  // the table-shuffle popup, reopened on the lobby
inline constexpr SubLayer kSubLayerWelcomePopup = 32;

enum class SubLayerReopen {
  kNothing,        // the row's screen is not running, or the code reopens nothing
  kScreens,        // the screens reopen it (LifeCycleHooks::reopenSubLayer)
  kAfterHalfSecond,  // the same, 0.5 s later (the tutorial offers, codes 18 and 19)
  kLoadingDialog,  // code 11: the loading dialog "Connecting to rummy tables..."
};

struct SubLayerStep {
  SubLayerReopen reopen = SubLayerReopen::kNothing;
  bool clearCode = false;          // the recorded code becomes 0
  bool silenceSettingsSound = false;  // playSettingsOpenSound false before the settings menu reopens (6 to 9)
};

// What OnLayerStateChange does for the recorded code while `running` shows
// (kNone: no scene runs, nothing happens). Rows of the lobby act only while
// the lobby runs, rows of the login screen only while it runs; the others on
// any screen. Code 15 is cleared when the login screen is not running; codes
// 4 and 32 need the game configuration (32 is cleared without one).
SubLayerStep subLayerStep(SubLayer code, SceneLayerKind running, bool configurationHeld);

}  // namespace appcore
