// The settings screens' plain decisions.
#include "SettingsRules.h"

namespace settings {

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

const char* soundKey(SoundSwitch which) {
  if (which == SoundSwitch::kGameRequest) return "game_notification_sound";
  for (const SoundRow& row : soundRows()) {
    if (row.which == which) return row.key;
  }
  return "";
}

float firstSoundRowY(const SoundLayout& layout) {
  if (layout.portrait) return layout.panelHeight - 2 * layout.headerHeight;
  return static_cast<float>(static_cast<int>(layout.panelHeight - 1.5f * layout.headerHeight)) - layout.rowHeight;
}

float nextSoundRowY(float previousY, float rowHeight) {
  return static_cast<float>(static_cast<int>(previousY - 20)) - rowHeight;
}

float disableAllRowY(const SoundLayout& layout) {
  return static_cast<float>(static_cast<int>(layout.panelHeight - 1.5f * layout.headerHeight) / 2);
}

std::string aboutAccountText(const std::string& accountId) {
  return accountId.size() >= 26 ? "Your account id : \n" + accountId : "Your account id : " + accountId;
}

engine::Size aboutButtonSize(const engine::Size& caption, bool portrait) {
  if (portrait) return engine::Size(caption.width + 120, caption.height + 30);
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
  return screenHeight - rowHeight * static_cast<float>(rowCount) > 2 * rowHeight;
}

std::string sideMenuFootText(const std::string& userId, const std::string& appVersion) {
  return "User ID:" + userId + "\nApp Version: " + appVersion.substr(0, 4);
}

std::vector<std::string> tableSettingRows(bool twentyOneCards) {
  std::vector<std::string> rows;
  if (twentyOneCards) rows = {"Card Layout", "Tier Selection"};
  for (const char* row : {"Card Grouping", "Sound Settings", "Sound Options"}) rows.emplace_back(row);
  return rows;
}

int tableSettingKind(const std::string& row) {
  if (row == "Card Layout" || row == "Card Grouping" || row == "Sound Settings") return 2;
  if (row == "Tier Selection" || row == "Sound Options") return 1;
  return 0;
}

float tableSettingRowHeight(const std::string& row, float panelHeight, float rowHeight, bool allSoundOff) {
  if (row == "Tier Selection") return 210;
  if (row == "Sound Options" && !allSoundOff) return 0.7f * panelHeight;
  return rowHeight;
}

float tableSoundRowY(int index, float boxHeight, bool portrait) {
  return boxHeight - (portrait ? 0.f : 70.f) - 90.f * static_cast<float>(index);
}

}  // namespace settings
