#pragma once
// The plain decisions of the settings screens: the sound switches and their
// stored keys, the rows' places in the sound popup, the about dialog's
// account line and button size, and the rows of the lobby's side menu.
// No engine, no application: tested as tables of cases.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace settings {

// One row of the sound popup: its tag (the toggle and its menu carry it too),
// its text and the stored boolean it switches.
enum class SoundSwitch { kDisableAll, kEffects, kPlayerTurn, kTimeOver, kVibrate, kGameRequest };
struct SoundRow {
  int tag;
  const char* text;
  const char* key;
  SoundSwitch which;
};
// The five rows in the order they are shown ("Disable All" first).
const std::array<SoundRow, 5>& soundRows();
// The stored key of a switch (the game-request sound has no row).
const char* soundKey(SoundSwitch which);

// A toggle shows "on.png" (index 0) when its setting is true, "off.png" (1) otherwise.
constexpr unsigned int toggleIndex(bool stored) { return stored ? 0u : 1u; }

// Rows of the sound popup, in panel coordinates: the first row's y, each
// following row 20 lower than the previous one's bottom, and the first
// row's y while "Disable All" is on (the rest are hidden then).
struct SoundLayout {
  float panelHeight;
  float headerHeight;
  float rowHeight;
  bool portrait;
};
float firstSoundRowY(const SoundLayout& layout);
float nextSoundRowY(float previousY, float rowHeight);
float disableAllRowY(const SoundLayout& layout);

// The about dialog's account line: an id of 26 characters or more goes on a line of its own.
std::string aboutAccountText(const std::string& accountId);
// The size of a text button of the about dialog for a caption of that size.
engine::Size aboutButtonSize(const engine::Size& caption, bool portrait);

// The rows of the lobby's side menu, in order. `telegram`: the configuration
// exists and its channel flag is set; `chat`: the table chat is enabled.
std::vector<std::string> sideMenuRows(bool telegram, bool chat);
// The foot line (user id and version) fits under the rows when more than two
// rows' height is left; otherwise it becomes a row of its own ("ID_VERSION").
bool sideMenuFootFits(float screenHeight, float rowHeight, int rowCount);
std::string sideMenuFootText(const std::string& userId, const std::string& appVersion);
// The same facts as the text of the "ID_VERSION" row, which puts a space after "User ID:".
std::string sideMenuIdVersionRowText(const std::string& userId, const std::string& appVersion);

// The rows of the in-table settings panel, in order; the card layout rows
// only on 21-card tables.
std::vector<std::string> tableSettingRows(bool twentyOneCards);
// 2 a section title, 1 a content row, 0 no row of the panel.
int tableSettingKind(const std::string& row);
// A row's height: 210 the card layout choice, the sound box 0.7 of the panel
// (one ordinary row while all sound is off), every other row `rowHeight`.
float tableSettingRowHeight(const std::string& row, float panelHeight, float rowHeight, bool allSoundOff);
// The bottom of the sound box's row `index` (0 "Disable All") in a box `boxHeight` high.
float tableSoundRowY(int index, float boxHeight, bool portrait);

// The settings drawer's rows for a section. The Settings section's rows
// follow the configuration's row flags (all false without a configuration)
// and the stored "OrientationToggleButtonVisibility"; About adds "Version"
// after "Game Update" while the update row is expanded.
struct DrawerFlags {
  bool configuration = false;  // a game configuration record is held
  bool cardGrouping = false;
  bool soundOptions = false;
  bool activityNotifications = false;
  bool portraitToggle = false;  // "OrientationToggleButtonVisibility"
  bool storeBuild = false;
  bool versionRow = false;
};
std::vector<std::string> drawerRows(const std::string& section, const DrawerFlags& flags);
// 2 a header row of the drawer's lists (and of the older lists), 1 the side
// menu's titles, 0 any other text.
int drawerSectionKind(const std::string& row);
bool drawerToggleRow(const std::string& row);
// The banner strip's height for the visible size and device type.
float bannerAreaHeight(const engine::Size& visible, int deviceType);
// The journey event of a drawer's back action, "" for an unknown section.
std::string drawerBackEvent(const std::string& section);

}  // namespace settings
