// The in-table report flow on a full table: tick boxes on the other seats,
// the submit button that waits for a ticked seat, the reasons' list, the
// overlay's text panel and a reason row sending the report, and everything
// the flow added gone once it closes.

#include <gtest/gtest.h>

#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/ReportIssueLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {
namespace {

constexpr int kSubmitView = 72;
constexpr int kSubmitButton = 73;
constexpr int kOverlay = 75;
constexpr int kPanel = 74;
constexpr int kTextBox = 76;

engine::Node* labelWithText(engine::Node* root, const std::string& text) {
  auto* label = dynamic_cast<engine::Label*>(root);
  if (label && label->getString() == text) return label;
  for (engine::Node* child : root->getChildren()) {
    if (engine::Node* found = labelWithText(child, text)) return found;
  }
  return nullptr;
}

class TableReportFlowTest : public TableHudFixture {
 protected:
  // Me at seat 1 and five others: seats 2 to 6 taken.
  void showFullTable() {
    auto info = snapshot();
    for (int seat = 3; seat <= 6; ++seat) {
      info->seats.push_back(table_test::seatRecord(seat, "p" + std::to_string(seat) + "@rummy.test", "playing"));
    }
    show(std::move(info));
  }
  RummyTableSprite* ring() const {
    return dynamic_cast<RummyTableSprite*>(layer()->getChildByTag(GamePlayLayer::kTableSpriteTag));
  }
  engine::ui::CheckBox* boxAt(int seat) const {
    PlayerSprite* sprite = ring() ? ring()->getPlayerSpriteAtIndex(seat) : nullptr;
    return sprite ? dynamic_cast<engine::ui::CheckBox*>(sprite->getChildByTag(1420 + seat)) : nullptr;
  }
  engine::ui::Button* submit() const {
    engine::Node* view = layer()->getChildByTag(kSubmitView);
    return view ? dynamic_cast<engine::ui::Button*>(view->getChildByTag(kSubmitButton)) : nullptr;
  }
  std::vector<std::string> reported() const {
    auto* list = layer()->getReportIssuePlayerVector();
    return list ? *list : std::vector<std::string>{};
  }
};

TEST_F(TableReportFlowTest, TickedSeatsAreReportedWithTheReasonRowPicked) {
  showFullTable();
  ASSERT_NE(ring(), nullptr);
  layer()->reportIssueBtnPressed();
  // My own seat gets no box, nor does a sixth seat; the others do.
  EXPECT_EQ(boxAt(1), nullptr);
  for (int seat = 2; seat <= 5; ++seat) EXPECT_NE(boxAt(seat), nullptr) << seat;
  EXPECT_EQ(boxAt(6), nullptr);
  ASSERT_NE(submit(), nullptr);
  EXPECT_FALSE(submit()->isEnabled()) << "nothing to report before a seat is ticked";
  EXPECT_TRUE(layer()->isSubmitIssueViewShowing());
  screenshot("report_flow_seats");

  // A second press while the flow runs adds nothing.
  const auto children = ring()->getPlayerSpriteAtIndex(2)->getChildrenCount();
  layer()->reportIssueBtnPressed();
  EXPECT_EQ(ring()->getPlayerSpriteAtIndex(2)->getChildrenCount(), children);

  ASSERT_TRUE(driver->tap(boxAt(2)));
  ASSERT_TRUE(driver->tap(boxAt(4)));
  EXPECT_EQ(reported(), (std::vector<std::string>{table_test::kOther, "p4@rummy.test"}));
  EXPECT_TRUE(submit()->isEnabled());
  ASSERT_TRUE(driver->tap(submit()));
  EXPECT_NE(layer()->getChildByTag(ReportIssueLayer::kTag), nullptr) << "the list of reasons opens";
  screenshot("report_flow_reasons");
  layer()->removeChildByTag(ReportIssueLayer::kTag);

  // Unticking both: the button waits again.
  ASSERT_TRUE(driver->tap(boxAt(2)));
  EXPECT_EQ(reported(), std::vector<std::string>{"p4@rummy.test"});
  EXPECT_TRUE(submit()->isEnabled());
  ASSERT_TRUE(driver->tap(boxAt(4)));
  EXPECT_TRUE(reported().empty());
  EXPECT_FALSE(submit()->isEnabled());

  // The overlay: the text panel, then the reasons; a reason row sends its
  // text as the report, with the reason the overlay was opened for.
  ASSERT_TRUE(driver->tap(boxAt(3)));
  layer()->showReportIssueView("Cheating");
  engine::Node* overlay = layer()->getChildByTag(kOverlay);
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->getChildByTag(kPanel), nullptr);
  auto* box = dynamic_cast<engine::ui::EditBox*>(overlay->getChildByTag(kPanel)->getChildByTag(kTextBox));
  ASSERT_NE(box, nullptr);
  layer()->handleTouchOnReportIssueLayer();
  layer()->makeDropDownMenu({"Shares cards", "Abusive chat"});
  advance(0.1);
  screenshot("report_flow_overlay");
  engine::Node* label = labelWithText(overlay, "Abusive chat");
  ASSERT_NE(label, nullptr);
  engine::Node* row = label->getParent();
  hud_->calls.clear();
  ASSERT_TRUE(driver->tap(row));
  EXPECT_EQ(hud_->calls, std::vector<std::string>{"report 'Abusive chat' 'Cheating'"});

  // Closed: no overlay, no submit view, no seat marks, no list.
  EXPECT_EQ(layer()->getChildByTag(kOverlay), nullptr);
  EXPECT_FALSE(layer()->isSubmitIssueViewShowing());
  for (int seat = 2; seat <= 5; ++seat) EXPECT_EQ(boxAt(seat), nullptr) << seat;
  EXPECT_EQ(layer()->getReportIssuePlayerVector(), nullptr);
  screenshot("report_flow_closed");
}

TEST_F(TableReportFlowTest, UntickingTheLastSeatTakesTheTextPanelAway) {
  showFullTable();
  layer()->reportIssueBtnPressed();
  ASSERT_TRUE(driver->tap(boxAt(2)));
  layer()->showReportIssueView("Other");
  ASSERT_NE(layer()->getChildByTag(kOverlay)->getChildByTag(kPanel), nullptr);
  boxAt(2)->setSelected(false);
  layer()->checkBoxPressed(boxAt(2), engine::ui::CheckBox::EventType::UNSELECTED);
  EXPECT_EQ(layer()->getChildByTag(kOverlay)->getChildByTag(kPanel), nullptr);
  // A typed report goes out as typed when no row is picked.
  layer()->showReportIssueView("Other");
  auto* box = dynamic_cast<engine::ui::EditBox*>(layer()->getChildByTag(kOverlay)->getChildByTag(kPanel)->getChildByTag(kTextBox));
  ASSERT_NE(box, nullptr);
  box->setText("He & she <collude>");
  hud_->calls.clear();
  layer()->sendIssueBtnPressed("");
  EXPECT_EQ(hud_->calls, std::vector<std::string>{"report 'He & she <collude>' 'Other'"});
}

}  // namespace
}  // namespace table_screen
