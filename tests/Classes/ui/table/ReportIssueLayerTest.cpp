// The table's reason picker for reporting a player: the reason rows, the
// list of other seated players and the report it sends, on the virtual clock.

#include <gtest/gtest.h>

#include "Classes/ui/table/ReportIssueLayer.h"
#include "Classes/ui/table/ReportIssueRules.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"

namespace table_screen {
namespace {

using namespace table_widgets;

TEST(ReportIssueRulesTest, ReasonsFlowIntoRows) {
  // Ten buttons 200 wide in a list 700 wide (row limit 672), rows 50 high.
  const std::vector<ReasonPlace> places = layoutReasonRows(std::vector<float>(10, 200), 700, 50, 400);
  const struct { float x, top; } expected[] = {
      {0, 400},  {220, 400}, {440, 400},  // the first row starts at 0
      {20, 330}, {240, 330}, {460, 330},  // later rows at 20, 50 + 20 lower
      {20, 260}, {240, 260}, {460, 260}, {20, 190},
  };
  ASSERT_EQ(places.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(places[i].placed) << i;
    EXPECT_FLOAT_EQ(places[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(places[i].top, expected[i].top) << i;
  }
  // A button wider than the list gets no place and moves nothing.
  const auto mixed = layoutReasonRows({200, 800, 200}, 700, 50, 400);
  EXPECT_FALSE(mixed[1].placed);
  EXPECT_FLOAT_EQ(mixed[2].x, 220);
  EXPECT_EQ(reportReasons().size(), 10u);
  EXPECT_EQ(reportReasons().front(), "colluding with other");
}

TEST(ReportIssueRulesTest, OnlyOtherSeatedPlayersMayBeReported) {
  const std::vector<ReportSeat> seats = {
      {1, "me@x/Rummy"}, {2, ""}, {3, "bob@x"}, {4, "me@xy"}, {5, "ann@x"}, {6, "eve@x"}, {0, "zed@x"}};
  const auto kept = reportableSeats(seats, "me@x");
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].index, 3);
  EXPECT_EQ(kept[1].index, 4);  // another address that merely starts like mine
  EXPECT_EQ(kept[2].index, 5);
  EXPECT_EQ(reportableSeats(seats, "").size(), 4u);  // watching: every seated player
}

class ReportIssueLayerTest : public TableWidgetsFixture {
 protected:
  ReportIssueLayer* open() {
    auto info = snapshot();
    info->seats.push_back(table_test::seatRecord(3, "ann@rummy.test", "playing"));
    show(std::move(info));
    app->clear();
    ReportIssueLayer* picker = ReportIssueLayer::createReportIssueLayer();
    layer()->addChild(picker, 9998, ReportIssueLayer::kTag);
    advance(0.1);
    return picker;
  }
  static engine::Node* background(ReportIssueLayer* picker) {
    return picker->getChildByTag(ReportIssueLayer::kBackgroundTag);
  }
  static std::string heading(ReportIssueLayer* picker) {
    auto* label = dynamic_cast<engine::Label*>(background(picker)->getChildByTag(ReportIssueLayer::kHeadingTag));
    return label ? label->getString() : "<none>";
  }
  static engine::Node* list(ReportIssueLayer* picker, int tag) {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(background(picker)->getChildByTag(tag));
    return view ? view->getInnerContainer() : nullptr;
  }
};

TEST_F(ReportIssueLayerTest, PickingAReasonThenAPlayerSendsTheReport) {
  ReportIssueLayer* picker = open();
  engine::RefPtr<ReportIssueLayer> hold(picker);
  ASSERT_NE(background(picker), nullptr);
  EXPECT_EQ(heading(picker), "SELECT A REASON ");
  ASSERT_NE(list(picker, ReportIssueLayer::kReasonListTag), nullptr);
  EXPECT_EQ(list(picker, ReportIssueLayer::kReasonListTag)->getChildrenCount(), 10u);
  screenshot("report_reasons");
  // A tap inside the background keeps the picker.
  tapTable(background(picker)->convertToWorldSpace({30, 30}));
  advance(0.1);
  ASSERT_EQ(picker->getParent(), layer());

  ASSERT_TRUE(driver->tap(list(picker, ReportIssueLayer::kReasonListTag)->getChildByTag(0)));
  EXPECT_EQ(heading(picker), "colluding with other");
  EXPECT_FALSE(background(picker)->getChildByTag(ReportIssueLayer::kReasonListTag)->isVisible());
  engine::Node* players = list(picker, ReportIssueLayer::kPlayerListTag);
  ASSERT_NE(players, nullptr);
  std::vector<int> tags;
  for (engine::Node* child : players->getChildren()) tags.push_back(child->getTag());
  EXPECT_EQ(tags, (std::vector<int>{2, 3}));  // never my own seat
  screenshot("report_players");

  // The seat changed hands: nothing goes out and the list is made afresh.
  picker->playerBtnCB(2, "mallory@rummy.test");
  EXPECT_TRUE(app->lines("report").empty());
  ASSERT_TRUE(driver->tap(list(picker, ReportIssueLayer::kPlayerListTag)->getChildByTag(2)));
  EXPECT_EQ(app->lines("report"), std::vector<std::string>{std::string("report [colluding with other] ") +
                                                           table_test::kOther});
  EXPECT_EQ(picker->getParent(), nullptr);
}

TEST_F(ReportIssueLayerTest, ATapOutsideTheBackgroundCloses) {
  ReportIssueLayer* picker = open();
  engine::RefPtr<ReportIssueLayer> hold(picker);
  tapTable({3, 3});
  advance(0.1);
  EXPECT_EQ(picker->getParent(), nullptr);
  EXPECT_TRUE(app->lines("report").empty());
}

}  // namespace
}  // namespace table_screen
