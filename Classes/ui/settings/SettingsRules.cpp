// The settings screens' plain decisions.
#include "SettingsRules.h"

namespace settings {

// Decides what the settings screens show and where, with no state beyond one constant table.
// Callers pass in measured sizes, flags or row texts and get back positions, captions or ordered
// row lists. The row texts double as identifiers: the list builders emit them, and the kind,
// height and toggle functions match them by exact, case-sensitive comparison. A text changed in
// one place must therefore change in the others too.
const std::array<SoundRow, 5>& soundRows() {
  static const std::array<SoundRow, 5> rows = {{
      {10104, "Disable All", "game_sound", SoundSwitch::kDisableAll},
      {10106, "Effect Sound", "game_effects_sound", SoundSwitch::kEffects},
      {10107, "Player Turn Sound", "player_turn_notification_sound", SoundSwitch::kPlayerTurn},
      {10108, "Time Over Notification", "time_over_notification_sound", SoundSwitch::kTimeOver},
      {10109, "Vibrate", "player_turn_notification_vibrate", SoundSwitch::kVibrate},
  }};
  return rows;
}

// kGameRequest is answered before the search because the table has no entry for it; the other
// switches take their key from their row.
const char* soundKey(SoundSwitch which) {
  if (which == SoundSwitch::kGameRequest) return "game_notification_sound";
  for (const SoundRow& row : soundRows()) {
    if (row.which == which) return row.key;
  }
  return "";
}

// Landscape drops the fraction before subtracting the row: panel 600, header 60 and row 50 give
// 600 - 90 = 510, then 460. Portrait keeps the fraction.
float firstSoundRowY(const SoundLayout& layout) {
  if (layout.portrait) return layout.panelHeight - 2 * layout.headerHeight;
  return static_cast<float>(static_cast<int>(layout.panelHeight - 1.5f * layout.headerHeight)) - layout.rowHeight;
}

// Takes the previous row's y, so positions must be computed in order: with rows 50 high, 460 is
// followed by 390, then 320.
float nextSoundRowY(float previousY, float rowHeight) {
  return static_cast<float>(static_cast<int>(previousY - 20)) - rowHeight;
}

float disableAllRowY(const SoundLayout& layout) {
  // The cast binds before the division, so this is an integer halving: 511.5 becomes 511, then
  // 255.
  return static_cast<float>(static_cast<int>(layout.panelHeight - 1.5f * layout.headerHeight) / 2);
}

std::string aboutAccountText(const std::string& accountId) {
  return accountId.size() >= 26 ? "Your account id : \n" + accountId : "Your account id : " + accountId;
}

engine::Size aboutButtonSize(const engine::Size& caption, bool portrait) {
  if (portrait) return engine::Size(caption.width + 120, caption.height + 30);
  // Together the two tests mean "wider than 180". A caption of 190 gives a button of 210, while
  // 150 falls through to the fixed 200; at exactly 180 both formulas give 200.
  if (caption.width > 200 || 200 - caption.width < 20) return engine::Size(caption.width + 20, caption.height + 25);
  return engine::Size(200, caption.height + 25);
}

std::vector<std::string> sideMenuRows(bool telegram, bool chat) {
  std::vector<std::string> rows = {"USER MANUAL", "SETTINGS", "ABOUT"};
  if (telegram) rows.push_back("JOIN TELEGRAM");
  if (chat) rows.push_back("Table Chat Active");
  rows.push_back("LOGOUT");
  return rows;
}

bool sideMenuFootFits(float screenHeight, float rowHeight, int rowCount) {
  // The comparison is strict: on a screen 720 high, six rows of 90 leave 180, which is not more
  // than 180, so the foot does not fit.
  return screenHeight - rowHeight * static_cast<float>(rowCount) > 2 * rowHeight;
}

std::string sideMenuFootText(const std::string& userId, const std::string& appVersion) {
  // Keeps the first four characters, not four version parts: "12.34.5" shows as "12.3". A shorter
  // version is shown whole.
  return "User ID:" + userId + "\nApp Version: " + appVersion.substr(0, 4);
}

std::string sideMenuIdVersionRowText(const std::string& userId, const std::string& appVersion) {
  return "User ID: " + userId + "\nApp Version: " + appVersion.substr(0, 4);
}

std::vector<std::string> tableSettingRows(bool twentyOneCards) {
  std::vector<std::string> rows;
  if (twentyOneCards) rows = {"Card Layout", "Tier Selection"};
  for (const char* row : {"Card Grouping", "Sound Settings", "Sound Options"}) rows.emplace_back(row);
  return rows;
}

int tableSettingKind(const std::string& row) {
  // "Card Grouping" counts as a title although its row also carries a switch.
  if (row == "Card Layout" || row == "Card Grouping" || row == "Sound Settings") return 2;
  if (row == "Tier Selection" || row == "Sound Options") return 1;
  return 0;
}

float tableSettingRowHeight(const std::string& row, float panelHeight, float rowHeight, bool allSoundOff) {
  if (row == "Tier Selection") return 210;
  // With all sound off this test fails and the row falls through to the ordinary height; otherwise
  // a panel of 720 gives 504.
  if (row == "Sound Options" && !allSoundOff) return 0.7f * panelHeight;
  return rowHeight;
}

float tableSoundRowY(int index, float boxHeight, bool portrait) {
  // In landscape a box of 504 puts row 0 at 434 and row 4 at 74.
  return boxHeight - (portrait ? 0.f : 70.f) - 90.f * static_cast<float>(index);
}

std::vector<std::string> drawerRows(const std::string& section, const DrawerFlags& flags) {
  std::vector<std::string> rows;
  if (section == "User Manual") {
    rows = {"Quandrelo Rules", "Learn Rummy", "Quandrelo FAQ", "Safe & Secure Platform", "How do we protect the game?",
            "How do we shuffle the deck?"};
  } else if (section == "Settings") {
    // The "Game Options" header comes only together with "Card Grouping"; the rows below can
    // appear without it. "Enable Portrait" alone does not depend on the configuration.
    if (flags.configuration && flags.cardGrouping) rows = {"Game Options", "Card Grouping"};
    if (flags.portraitToggle) rows.push_back("Enable Portrait");
    if (flags.configuration && flags.soundOptions) rows.push_back("Sound Options");
    if (flags.configuration && flags.activityNotifications) rows.push_back("Activity Notification Messages");
  } else if (section == "About") {
    rows = {"Game Update"};
    if (flags.versionRow) rows.push_back("Version");
    rows.insert(rows.end(), {"Help & Support", "Privacy & Legal"});
    if (flags.storeBuild) rows.push_back("Responsible Gaming");
  }
  return rows;
}

int drawerSectionKind(const std::string& row) {
  // "ABOUT" is in this list, so it yields 2, unlike "USER MANUAL" and "SETTINGS", which yield 1.
  static const char* const kHeaders[] = {"Quandrelo Rules", "Safe & Secure Platform", "Game Options", "Account",
                                         "Help", "ABOUT", "User Interface Options"};
  for (const char* header : kHeaders) {
    if (row == header) return 2;
  }
  return row == "USER MANUAL" || row == "SETTINGS" ? 1 : 0;
}

bool drawerToggleRow(const std::string& row) {
  return row == "Enable Portrait" || row == "Card Grouping" || row == "Activity Notification Messages";
}

float bannerAreaHeight(const engine::Size& visible, int deviceType) {
  float height = deviceType == 2 ? 150.f : 125.f;
  // Portrait replaces the first choice altogether. For a height of 1280, type 2 gives 200 and
  // other types 166.4, before the tenth is added below. A square counts as landscape.
  if (visible.height > visible.width) height = deviceType == 2 ? 200.f : 0.13f * visible.height;
  return height * 1.1f;
}

std::string drawerBackEvent(const std::string& section) {
  if (section == "User Manual") return "BackButton_UserManual_Menu";
  if (section == "Settings") return "BackButton_Settings_Menu";
  if (section == "About") return "BackButton_About_Menu";
  return "";
}

}  // namespace settings
