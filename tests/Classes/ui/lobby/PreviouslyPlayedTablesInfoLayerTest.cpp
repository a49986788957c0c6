// The previously played tables popup on the virtual clock: rows in the
// reversed order of the record, the strip on even rows, the DATE arrow
// sorting ascending then descending, replay asking for the hand and showing
// "Processing....", the empty state, and closing on the dimmed area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/lobby/PreviouslyPlayedTablesInfoLayer.h"
#include "engine/gfx/Label.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/lobby/LobbyTestApp.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"

namespace {

// Stands in for the application and records what the popup asks of it, a replay or a message,
// instead of carrying it out.
class ReplayRecordingApp : public LobbyTestApp {
 public:
  ReplayRecordingApp() {
    hooks.replayTable = [this](const std::string& tableId, const std::string& handId) {
      // Table and hand are joined with a bar so that one comparison checks both.
      replays.push_back(tableId + "|" + handId);
    };
    hooks.showMessageDialog = [this](const std::string& text, bool) { dialogs.push_back(text); };
  }
  std::vector<std::string> replays, dialogs;
};

class PreviouslyPlayedTablesTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The recording application has to be in place before the scene runs and a popup can call its
    // hooks.
    useApplication<ReplayRecordingApp>();
    runPlainScene();
  }
  ReplayRecordingApp* recorder() const { return static_cast<ReplayRecordingApp*>(app_.get()); }
  static Zuver_Ediriz::ReplayTableStruct row(const char* table, const char* hand, const char* start) {
    Zuver_Ediriz::ReplayTableStruct r;
    r.tableid = table;
    r.tabletype = "Points Rummy";
    r.tablestake = "500";
    r.starttime = start;
    r.handid = hand;
    r.result = "Won";
    return r;
  }
  // Puts the popup on the scene under tag 88, which the tests use later to see whether it is still
  // open. The record is passed by address and the popup changes it.
  PreviouslyPlayedTablesInfoLayer* open(Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record) {
    auto* popup = PreviouslyPlayedTablesInfoLayer::createPreviouslyPlayedTables(record);
    sceneLayer()->addChild(popup, 50, 88);
    driver_->tick();
    return popup;
  }
  std::string handColumn(PreviouslyPlayedTablesInfoLayer* popup, int index) const {
    engine::Node* cell = popup->getTable()->cellAtIndex(index);
    auto* text = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(104)) : nullptr;
    return text ? text->getString() : "<none>";
  }
};

TEST_F(PreviouslyPlayedTablesTest, RowsSortingAndReplay) {
  Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct record;
  // Handed over as hands 7, 8, 9. Neither this order nor its reverse is sorted by date.
  record.tables = {row("T1@tables.host", "7", "2026-12-20 10:00:00"), row("T2@tables.host", "8", "2026-12-24 09:00:00"),
                   row("T3", "9", "2025-01-02 23:00:00")};
  PreviouslyPlayedTablesInfoLayer* popup = open(&record);
  ASSERT_NE(popup->getTable(), nullptr);
  // The record's own list is reversed.
  EXPECT_EQ(record.tables.front().handid, "9");
  EXPECT_EQ(handColumn(popup, 0), "T3/9");
  EXPECT_EQ(handColumn(popup, 2), "T1/7");
  screenshot("lobby", "previously_played");

  engine::Node* date = driver_->findByTagPath(std::to_string(PreviouslyPlayedTablesInfoLayer::kBackgroundTag), popup);
  ASSERT_NE(date, nullptr);
  engine::Node* arrow = nullptr;
  // The arrow is not a direct child of the background but one level deeper, so each child is asked
  // for it.
  for (engine::Node* child : date->getChildren()) {
    if (engine::Node* found = child->getChildByTag(PreviouslyPlayedTablesInfoLayer::kDateArrowTag)) arrow = found;
  }
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(driver_->tap(arrow));
  EXPECT_EQ(handColumn(popup, 0), "T3/9");  // oldest day first
  // The last row is the telling one: T3 was on top before the tap as well, but the bottom changes
  // from T1 to T2.
  EXPECT_EQ(handColumn(popup, 2), "T2/8");
  // A second tap on the same arrow turns the order round, newest day first.
  ASSERT_TRUE(driver_->tap(arrow));
  EXPECT_EQ(handColumn(popup, 0), "T2/8");

  // In descending order the rows are T2, T1, T3, so the middle one is T1. This shows that replay
  // follows the sorted rows and not the record's first order.
  engine::Node* replay = popup->getTable()->cellAtIndex(1)->getChildByTag(1);
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(driver_->tap(replay));
  // The replay request carries the full table id with its host, although the column shows just
  // "T1/7".
  EXPECT_EQ(recorder()->replays, std::vector<std::string>{"T1@tables.host|7"});
  EXPECT_EQ(recorder()->dialogs, std::vector<std::string>{"Processing...."});
  // Asking for a replay leaves the popup open.
  EXPECT_EQ(child(88), popup);

  // A point in the corner, on the dimmed area outside the panel.
  driver_->tap(engine::Vec2(2, 2));
  driver_->tick();
  EXPECT_EQ(child(88), nullptr);
}

// With no hands the popup still opens but builds no table, so getTable returns null and callers
// have to allow for that.
TEST_F(PreviouslyPlayedTablesTest, NoHandsAndTheBackKey) {
  Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct record;
  PreviouslyPlayedTablesInfoLayer* popup = open(&record);
  EXPECT_EQ(popup->getTable(), nullptr);
  screenshot("lobby", "previously_played_empty");
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(child(88), nullptr);
}

}  // namespace
