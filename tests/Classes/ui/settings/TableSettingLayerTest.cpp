// The in-table settings panel on its own (no table controller): its rows,
// sliding in and out on the virtual clock, touches left of it, the card
// grouping switch and the sound switches.
#include "Classes/ui/settings/TableSettingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "SettingsFixture.h"
#include "engine/core/UserDefault.h"
#include "Classes/ui/settings/SettingsWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemToggle.h"
#include "host/HostClasses.h"
#include "tests/Classes/ui/settings/SettingsTestApp.h"

namespace {

// Runs the panel against an application whose grouping switch, notices and timers end in this
// fixture's fields, with the sound switches at their first-run defaults.
class TableSettingLayerTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // The application records the grouping switch, the table's notices and the grouping timers.
    SettingsTestApp::Hooks& hooks = useApplication<SettingsTestApp>()->hooks;
    // The two grouping hooks share one field, so the panel reads back what it has just switched,
    // as it would from a real application. Whether the server is told is ignored.
    hooks.isGroupingEnabledOnTable = [this] { return grouping_; };
    hooks.setGroupingEnabledForUser = [this](bool on, bool) { grouping_ = on; };
    hooks.syncRummyTable = [this](const std::string& message) { notices_.push_back(message); };
    hooks.startSendCardsGroupingTimer = [this] { ++groupingTimers_; };
    GameSoundManager::getInstance()->updateApplicationSounds();
  }
  // Places the panel one screen width to the right, out of view, then slides it in. The slide runs
  // on the driver's clock and lasts under 0.4 seconds, so the panel is at rest and open when this
  // returns.
  TableSettingLayer* open() {
    runPlainScene();
    TableSettingLayer* panel = TableSettingLayer::createTableSettingLayer();
    panel->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
    sceneLayer()->addChild(panel, TableSettingLayer::kTag, TableSettingLayer::kTag);
    panel->slideSettingLayer();
    driver_->advance(0.4);
    return panel;
  }
  // Gives null when the table has no cell at that index. Ask again after the table has been
  // reloaded, since the cells may then be different nodes.
  engine::Node* cellBackground(TableSettingLayer* panel, int index) const {
    engine::extension::TableViewCell* cell = panel->table()->cellAtIndex(index);
    return cell ? cell->getChildByTag(TableSettingLayer::kBackgroundTag) : nullptr;
  }

  bool grouping_ = false;
  std::vector<std::string> notices_;
  int groupingTimers_ = 0;
};

TEST_F(TableSettingLayerTest, WithoutATwentyOneCardTableItListsGroupingAndSound) {
  TableSettingLayer* panel = open();
  // The plain scene has no card table behind it, so the "Card Layout" and "Tier Selection" rows
  // are absent and the sound options are at index 2, which the later tests rely on.
  EXPECT_EQ(panel->rows(), (std::vector<std::string>{"Card Grouping", "Sound Settings", "Sound Options"}));
  const float height = engine::Director::getInstance()->getVisibleSize().height;
  EXPECT_FLOAT_EQ(panel->tableCellSizeForIndex(panel->table(), 0).height, 80);
  EXPECT_FLOAT_EQ(panel->tableCellSizeForIndex(panel->table(), 2).height, 0.7f * height);
  // The whole list is compared, so opening the panel must report this event once and nothing else.
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"21_game_play_settings_button"}));
  screenshot("settings", "table_settings_landscape");
}

// Below a notch in portrait the header grows by the top inset, its title is
// larger and lower and the close picture hugs the right edge; without a notch,
// or in landscape, the header keeps its height.
TEST_F(TableSettingLayerTest, TheHeaderMakesRoomForTheNotchInPortrait) {
  struct Case {
    bool upright, notch;
    float headerHeight, titleScale;
  };
  // The 60 inset is set in all three cases. Only a notch in portrait gives 60 + 140 = 200;
  // portrait without one keeps 160 and landscape keeps 80, so the inset alone must not move
  // anything.
  for (const Case& c : {Case{true, true, 60 + 140, 1.2f}, Case{true, false, 160, 1.0f}, Case{false, true, 80, 1.0f}}) {
    orient(c.upright);
    // The notch answer and the inset are set before open(), because the header is laid out while
    // the panel is being made.
    phoneHost_->setAnswer(host::classes::kActivity, "getNotchType", host::Value(c.notch));
    app_->setSafeArea(60, 0, 0, 0);
    TableSettingLayer* panel = open();
    engine::Node* header = panel->getChildByTag(TableSettingLayer::kHeaderTag);
    ASSERT_NE(header, nullptr);
    const float hh = header->getContentSize().height;
    EXPECT_FLOAT_EQ(hh, c.headerHeight) << c.upright << c.notch;
    engine::Label* title = nullptr;
    for (engine::Node* node : header->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getFontSize(), c.titleScale * settings::headingSize()) << c.upright << c.notch;
    engine::Node* menu = header->getChildByTag(TableSettingLayer::kCloseTag);
    ASSERT_TRUE(menu && !menu->getChildren().empty());
    engine::Node* close = menu->getChildren().front();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The panel covers 0.38 of the screen's width, the rest of the 0.62 at which it comes to a
    // stop.
    const float width = 0.38f * visible.width;
    const float item = close->getContentSize().width;
    if (c.upright && c.notch) {
      EXPECT_FLOAT_EQ(title->getPositionY(), hh / 2 - title->getContentSize().height / 2);
      // With the notch the item stands exactly one of its own widths from the right edge, against
      // 1.2 widths in plain portrait and 0.6 in landscape.
      EXPECT_FLOAT_EQ(close->getPositionX(), width - item);
      EXPECT_FLOAT_EQ(close->getPositionY(), hh / 2 - close->getContentSize().height / 2);
      screenshot("settings", "table_settings_notch_portrait");
    } else {
      EXPECT_FLOAT_EQ(title->getPositionY(), hh / 2);
      EXPECT_FLOAT_EQ(close->getPositionX(), width - (c.upright ? 1.2f : 0.6f) * item);
      EXPECT_FLOAT_EQ(close->getPositionY(), hh / 2);
    }
    // The list takes what the header leaves, with one unit allowed for rounding.
    EXPECT_NEAR(panel->table()->getViewSize().height, visible.height - hh, 1.0f);
    // The panel is removed before the screen is turned, so the next case finds only its own.
    sceneLayer()->removeAllChildrenWithCleanup(true);
  }
  orient(false);
}

TEST_F(TableSettingLayerTest, SlidesInAndOutAndATouchLeftOfItClosesItOnlyWhileOpen) {
  TableSettingLayer* panel = open();
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  // On a screen 960 wide the open panel rests at 595.2, so the tap at x 20 is well to its left.
  EXPECT_FLOAT_EQ(panel->getPositionX(), 0.62f * width);
  EXPECT_TRUE(panel->getTableSettingOpenStatus());
  driver_->tap(engine::Vec2(20, 300));  // left of the panel
  // The status changes as soon as the slide out begins, before the panel has moved away.
  EXPECT_FALSE(panel->getTableSettingOpenStatus());
  // Stopping at 0.15 seconds catches the panel between its two resting places, which shows that it
  // slides and does not jump; 0.2 more brings it to the end.
  driver_->advance(0.15);
  EXPECT_GT(panel->getPositionX(), 0.62f * width);
  EXPECT_LT(panel->getPositionX(), width);
  driver_->advance(0.2);
  EXPECT_FLOAT_EQ(panel->getPositionX(), width);
  driver_->tap(engine::Vec2(20, 300));  // out of view: not taken
  // Had the hidden panel taken this tap, it would have started to open and the status would be
  // true.
  EXPECT_FALSE(panel->getTableSettingOpenStatus());
  // The same call that opened the panel opens it again: it picks the direction from the current
  // state.
  panel->slideSettingLayer();
  driver_->advance(0.4);
  EXPECT_FLOAT_EQ(panel->getPositionX(), 0.62f * width);
}

TEST_F(TableSettingLayerTest, TheGroupingRowSwitchesGroupingAndShowsTheTableAgain) {
  TableSettingLayer* panel = open();
  engine::Node* row = cellBackground(panel, 0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->getChildByTag(TableSettingLayer::kGroupingTag), nullptr);
  // The tap lands in the middle of the row and not on the switch picture, so the whole row has to
  // react.
  driver_->tap(row->convertToWorldSpace(engine::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2)));
  EXPECT_TRUE(grouping_);
  // Turning grouping on starts the card sending timer once.
  EXPECT_EQ(groupingTimers_, 1);
  driver_->tap(row->convertToWorldSpace(engine::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2)));
  EXPECT_FALSE(grouping_);
  // One notice for each tap, in the order of the taps.
  EXPECT_EQ(notices_, (std::vector<std::string>{"Grouping Enabled", "Grouping Disabled"}));
}

TEST_F(TableSettingLayerTest, DisableAllShrinksTheSoundBoxToOneRow) {
  TableSettingLayer* panel = open();
  engine::Node* box = cellBackground(panel, 2)->getChildByTag(TableSettingLayer::kSoundBoxTag);
  ASSERT_NE(box, nullptr);
  // The row, the node inside it and the toggle all carry the row's tag, hence the same lookup
  // three times over.
  engine::Node* master = box->getChildByTag(10104)->getChildByTag(10104)->getChildByTag(10104);
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(driver_->tap(master));
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("game_sound", false));
  // With the other switches hidden the row drops from 0.7 of the screen's height to the plain 80.
  EXPECT_FLOAT_EQ(panel->tableCellSizeForIndex(panel->table(), 2).height, 80);
  // The box is fetched again because the tap loaded the rows anew, and the earlier pointer belongs
  // to the old cell.
  box = cellBackground(panel, 2)->getChildByTag(TableSettingLayer::kSoundBoxTag);
  EXPECT_TRUE(box->getChildByTag(10104)->isVisible());
  for (int tag : {10106, 10107, 10108, 10109}) EXPECT_FALSE(box->getChildByTag(tag)->isVisible()) << tag;
  auto* shown = dynamic_cast<engine::MenuItemToggle*>(box->getChildByTag(10104)->getChildByTag(10104)->getChildByTag(10104));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getSelectedIndex(), 0u);
  screenshot("settings", "table_settings_sound_off");
}

// The sound row shrinks and grows with "disable all": the rows are loaded
// again, and the first row stays at the top of the list each time.
TEST_F(TableSettingLayerTest, SwitchingDisableAllKeepsTheFirstRowAtTheTop) {
  TableSettingLayer* panel = open();
  // Measures the top edge of the first row in screen coordinates, so a change in the list's scroll
  // offset shows up. A missing row gives -1, which the check below turns into a failure.
  const auto topOfFirstRow = [&] {
    engine::Node* first = cellBackground(panel, 0);
    return first ? first->convertToWorldSpace(engine::Vec2(0, first->getContentSize().height)).y : -1.0f;
  };
  const float top = topOfFirstRow();
  ASSERT_GT(top, 0);
  // The first pass shortens the list and the second lengthens it again; the offset has to be right
  // after both, as the content's height changes in opposite directions.
  for (const bool disabled : {true, false}) {
    engine::Node* box = cellBackground(panel, 2)->getChildByTag(TableSettingLayer::kSoundBoxTag);
    ASSERT_NE(box, nullptr);
    engine::Node* master = box->getChildByTag(10104)->getChildByTag(10104)->getChildByTag(10104);
    ASSERT_TRUE(driver_->tap(master));
    // One frame passes before measuring, so that the reloaded rows are in place.
    driver_->tick();
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("game_sound", false), disabled);
    EXPECT_FLOAT_EQ(topOfFirstRow(), top) << (disabled ? "all off" : "all on again");
  }
}

}  // namespace
