// The settings screens' plain decisions, as tables of cases.
#include "Classes/ui/settings/SettingsRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using settings::SoundLayout;

// The comparison goes by position, so the table also fixes the order of the rows. The size is
// asserted first because the loop indexes both lists with one counter.
TEST(SettingsRulesTest, EachSoundRowStoresItsOwnKey) {
  const struct { int tag; const char* text; const char* key; } expected[] = {
      {10104, "Disable All", "game_sound"},
      {10106, "Effect Sound", "game_effects_sound"},
      {10107, "Player Turn Sound", "player_turn_notification_sound"},
      {10108, "Time Over Notification", "time_over_notification_sound"},
      {10109, "Vibrate", "player_turn_notification_vibrate"},
  };
  const auto& rows = settings::soundRows();
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].tag, expected[i].tag);
    EXPECT_STREQ(rows[i].text, expected[i].text);
    EXPECT_STREQ(rows[i].key, expected[i].key);
    // The key is reached a second way, through the row's switch value, so the row table and
    // soundKey cannot drift apart.
    EXPECT_STREQ(settings::soundKey(rows[i].which), expected[i].key);
  }
  EXPECT_STREQ(settings::soundKey(settings::SoundSwitch::kGameRequest), "game_notification_sound");
  // A toggle's picture 0 means on and 1 means off; the popup and panel tests read getSelectedIndex
  // by this rule.
  EXPECT_EQ(settings::toggleIndex(true), 0u);
  EXPECT_EQ(settings::toggleIndex(false), 1u);
}

// Landscape, first case: 512 - 1.5 * 57.6 = 425.6, cut to 425; less the row height 50 that is 375,
// the next row is 375 - 50 - 20 = 305, and the lone row is 425 / 2 = 212. In portrait the first
// row is 740 - 172.8 = 567.2 with no row height taken off, and the next is 442.2 with its fraction
// dropped. The lone portrait row still fits the 1.5 factor: 740 - 129.6 = 610.4, cut to 610 and
// halved to 305.
TEST(SettingsRulesTest, SoundRowsStepDownByTwentyAndDisableAllSitsLower) {
  const struct { SoundLayout layout; float first, second, alone; } cases[] = {
      // Landscape: int(ph - 1.5 hh) - row height; alone at int(ph - 1.5 hh) / 2 (integer halving).
      {{512, 57.6f, 50, false}, 375, 305, 212},
      {{513.5f, 40, 50, false}, 403, 333, 226},
      // Portrait: ph - 2 hh.
      {{740, 86.4f, 105, true}, 567.2f, 442, 305},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(settings::firstSoundRowY(c.layout), c.first);
    EXPECT_FLOAT_EQ(settings::nextSoundRowY(c.first, c.layout.rowHeight), c.second);
    EXPECT_FLOAT_EQ(settings::disableAllRowY(c.layout), c.alone);
  }
}

// The limit is inclusive: 25 characters stay on the caption's line and 26 move below it. An empty
// id leaves the bare caption, with its trailing space.
TEST(SettingsRulesTest, LongAccountIdsMoveToTheirOwnLine) {
  const std::string id25(25, 'a'), id26(26, 'b');
  const struct { std::string id, text; } cases[] = {
      {"", "Your account id : "},
      {id25, "Your account id : " + id25},
      {id26, "Your account id : \n" + id26},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::aboutAccountText(c.id), c.text) << c.id;
}

// In landscape the width is the caption plus 20 but at least 200, so 180 still gives 200 and 181
// gives 201. Both portrait samples come to the caption plus 120 wide and plus 30 high: 250 by 30
// becomes 370 by 60.
TEST(SettingsRulesTest, AboutButtonsAreTwoHundredWideUntilTheCaptionNeedsMore) {
  const struct { float w, h; bool portrait; float bw, bh; } cases[] = {
      {100, 20, false, 200, 45},  {180, 20, false, 200, 45}, {181, 20, false, 201, 45},
      {250, 20, false, 270, 45},  {100, 20, true, 220, 50},  {250, 30, true, 370, 60},
  };
  for (const auto& c : cases) {
    const engine::Size size = settings::aboutButtonSize(engine::Size(c.w, c.h), c.portrait);
    EXPECT_FLOAT_EQ(size.width, c.bw) << c.w;
    EXPECT_FLOAT_EQ(size.height, c.bh) << c.w;
  }
}

// The vectors are compared whole, so order counts too: the optional rows sit between ABOUT and
// LOGOUT, Telegram ahead of chat, and LOGOUT stays last in each case.
TEST(SettingsRulesTest, SideMenuRowsFollowTheConfiguration) {
  using Rows = std::vector<std::string>;
  const struct { bool telegram, chat; Rows rows; } cases[] = {
      {false, false, {"USER MANUAL", "SETTINGS", "ABOUT", "LOGOUT"}},
      {true, false, {"USER MANUAL", "SETTINGS", "ABOUT", "JOIN TELEGRAM", "LOGOUT"}},
      {false, true, {"USER MANUAL", "SETTINGS", "ABOUT", "Table Chat Active", "LOGOUT"}},
      {true, true, {"USER MANUAL", "SETTINGS", "ABOUT", "JOIN TELEGRAM", "Table Chat Active", "LOGOUT"}},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::sideMenuRows(c.telegram, c.chat), c.rows);
}

// The space left must be strictly more than two rows: 640 - 6 * 80 = 160 equals two rows and
// fails, while a height of 641 leaves 161 and passes.
TEST(SettingsRulesTest, TheFootLineNeedsMoreThanTwoRowsLeft) {
  const struct { float height, row; int count; bool fits; } cases[] = {
      {640, 80, 5, true}, {640, 80, 6, false}, {641, 80, 6, true}, {560, 80, 5, false}, {960, 100, 7, true}, {960, 100, 8, false},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::sideMenuFootFits(c.height, c.row, c.count), c.fits) << c.count;
  EXPECT_EQ(settings::sideMenuFootText("p1@example.com", "3.2.15"), "User ID:p1@example.com\nApp Version: 3.2.");
  // The row's text differs from the foot line's only by the space after "User ID:".
  EXPECT_EQ(settings::sideMenuIdVersionRowText("p1@example.com", "3.2.15"), "User ID: p1@example.com\nApp Version: 3.2.");
}

TEST(SettingsRulesTest, TableSettingRowsTheirKindsAndHeights) {
  using Rows = std::vector<std::string>;
  EXPECT_EQ(settings::tableSettingRows(false), (Rows{"Card Grouping", "Sound Settings", "Sound Options"}));
  EXPECT_EQ(settings::tableSettingRows(true),
            (Rows{"Card Layout", "Tier Selection", "Card Grouping", "Sound Settings", "Sound Options"}));
  // The sound options row takes 0.7 of the height, 0.7 * 640 = 448, and falls back to the ordinary
  // 80 when sound is off. A name outside the list gets kind 0 and the ordinary height.
  const struct { const char* row; int kind; bool soundOff; float height; } cases[] = {
      {"Card Layout", 2, false, 80},    {"Tier Selection", 1, false, 210}, {"Card Grouping", 2, false, 80},
      {"Sound Settings", 2, false, 80}, {"Sound Options", 1, false, 448},  {"Sound Options", 1, true, 80},
      {"Chat", 0, false, 80},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings::tableSettingKind(c.row), c.kind) << c.row;
    EXPECT_FLOAT_EQ(settings::tableSettingRowHeight(c.row, 640, 80, c.soundOff), c.height) << c.row;
  }
  // Sound rows in the box: the first one's bottom 70 below the top (at the top in portrait), then 90 apart.
  const struct { int index; bool portrait; float y; } rows[] = {{0, false, 378}, {1, false, 288}, {4, false, 18},
                                                                {0, true, 448}, {2, true, 268}};
  // The fifth landscape row ends at 448 - 70 - 4 * 90 = 18, still inside the box.
  for (const auto& r : rows) EXPECT_FLOAT_EQ(settings::tableSoundRowY(r.index, 448, r.portrait), r.y) << r.index;
}

// The drawer's Settings rows follow each configuration flag on its own; none
// of them without a configuration, whatever the record would say.
TEST(SettingsRulesTest, TheDrawersSettingsRowsFollowTheirFlags) {
  using settings::DrawerFlags;
  // The flags are given by position. The first one gates the second to fourth, as the empty first
  // case shows, while the fifth brings "Enable Portrait" even when the first is off. The second
  // flag alone adds both "Game Options" and "Card Grouping".
  const struct { DrawerFlags flags; std::vector<std::string> rows; } cases[] = {
      {{false, true, true, true, false, false, false}, {}},
      {{false, true, true, true, true, false, false}, {"Enable Portrait"}},
      {{true, true, false, false, false, false, false}, {"Game Options", "Card Grouping"}},
      {{true, false, true, true, false, false, false}, {"Sound Options", "Activity Notification Messages"}},
      {{true, true, true, true, true, false, false},
       {"Game Options", "Card Grouping", "Enable Portrait", "Sound Options", "Activity Notification Messages"}},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::drawerRows("Settings", c.flags), c.rows);
  // A different section name yields no rows, even with the flags that fill the Settings section
  // completely.
  EXPECT_TRUE(settings::drawerRows("Elsewhere", cases[4].flags).empty());
}

TEST(SettingsRulesTest, TheDrawersRowKindsAndBannerHeights) {
  // The toggle answer cannot be derived from the kind: "Help & Support" shares kind 0 with the two
  // toggle rows but is not one.
  const struct { const char* row; int kind; bool toggle; } rows[] = {
      {"Quandrelo Rules", 2, false}, {"Game Options", 2, false}, {"SETTINGS", 1, false},
      {"Card Grouping", 0, true},    {"Enable Portrait", 0, true}, {"Help & Support", 0, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(settings::drawerSectionKind(r.row), r.kind) << r.row;
    EXPECT_EQ(settings::drawerToggleRow(r.row), r.toggle) << r.row;
  }
  // The first two strips differ only in the device value, which alone raises the height from 137.5
  // to 165.
  const struct { float w, h; int device; float height; } strips[] = {
      {960, 640, 0, 137.5f}, {960, 640, 2, 165.f}, {640, 1000, 0, 143.f}, {640, 960, 2, 220.f},
  };
  for (const auto& c : strips) {
    EXPECT_FLOAT_EQ(settings::bannerAreaHeight(engine::Size(c.w, c.h), c.device), c.height) << c.w << "x" << c.h;
  }
}

}  // namespace
