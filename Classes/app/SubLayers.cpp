/*
 * Maps a recorded sub-layer code to one reopening step. The code is looked up in a table naming
 * the screen it needs, then checked against the running screen and the configuration, and only a
 * code that passes gets a reopen kind. The order of the checks decides whether a refused code is
 * cleared or kept.
 */
#include "SubLayers.h"

namespace appcore {

namespace {

enum class Screen { kAny, kLobby, kLogin };

struct SubLayerRow {
  SubLayer code;
  Screen screen;
};

// The codes that reopen something and the screen they belong to.
constexpr SubLayerRow kRows[] = {
    {1, Screen::kLogin},  {2, Screen::kAny},    {4, Screen::kAny},    {5, Screen::kAny},    {6, Screen::kLobby},
    {7, Screen::kLobby},  {8, Screen::kLobby},  {9, Screen::kLobby},  {11, Screen::kAny},   {12, Screen::kLogin},
    {15, Screen::kLogin}, {17, Screen::kLobby}, {18, Screen::kLobby}, {19, Screen::kLobby}, {20, Screen::kAny},
    {21, Screen::kLobby}, {22, Screen::kLobby}, {23, Screen::kLobby}, {24, Screen::kLobby}, {25, Screen::kLobby},
    {26, Screen::kLobby}, {27, Screen::kLobby}, {29, Screen::kLogin}, {30, Screen::kAny},   {31, Screen::kAny},
    {32, Screen::kLobby}, {33, Screen::kAny},
};

// Returns null for 0 and for codes without a row, which subLayerStep treats as nothing to do.
const SubLayerRow* rowOf(SubLayer code) {
  for (const SubLayerRow& row : kRows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

bool screenRuns(Screen screen, SceneLayerKind running) {
  switch (screen) {
    case Screen::kAny:
      return true;
    case Screen::kLobby:
      return running == SceneLayerKind::kLobby;
    case Screen::kLogin:
      return running == SceneLayerKind::kLogin;
  }
  return false;
}

}  // namespace

SubLayerStep subLayerStep(SubLayer code, SceneLayerKind running, bool configurationHeld) {
  SubLayerStep step;
  const SubLayerRow* row = rowOf(code);
  // kNone has to be caught here, because screenRuns accepts any running kind for kAny rows.
  if (running == SceneLayerKind::kNone || row == nullptr) return step;
  // Stands before the screen check, so without a configuration code 32 is cleared even when the
  // lobby is not running.
  if (code == kSubLayerWelcomePopup && !configurationHeld) {
    step.clearCode = true;
    return step;
  }
  if (!screenRuns(row->screen, running)) {
    // Other codes stay recorded on the wrong screen: 18 at the login screen does nothing yet, and
    // can still reopen once the lobby runs.
    step.clearCode = code == kSubLayerNumberLogin;
    return step;
  }
  // Unlike 32, code 4 is kept, so a later call with the configuration held can reopen it.
  if (code == 4 && !configurationHeld) return step;
  if (code == kSubLayerJoiningPointsTable) {
    step.reopen = SubLayerReopen::kLoadingDialog;
  } else if (code == 18 || code == 19) {
    step.reopen = SubLayerReopen::kAfterHalfSecond;
  } else {
    step.reopen = SubLayerReopen::kScreens;
  }
  step.silenceSettingsSound = code >= 6 && code <= 9;
  return step;
}

}  // namespace appcore
