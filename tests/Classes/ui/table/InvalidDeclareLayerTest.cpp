// The older table form of the invalid declaration screen over a running
// table: a cell per player with the strips and labels, a player who has left,
// and closing, which clears the application's stored push.

#include <gtest/gtest.h>

#include "Classes/model/Card.h"
#include "Classes/ui/table/InvalidDeclareLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/ui/table/ResultBoardsFixture.h"
#include "xmpp/records/InvalidDeclareResult.h"

namespace table_screen {
namespace {

// The tests build one push with three kinds of player, open the layer over a running table and
// then read its cells by tag. The cell helpers go from cell to background to content, and the
// strips lie one level deeper in a scroll view.
class InvalidDeclareLayerTest : public ResultBoardsFixture {
 protected:
  // bob's whole hand is invalid (80 points); p3 has one wrong group; p9 left the table.
  static Zuver_Ediriz::InvalidDeclareResult push() {
    Zuver_Ediriz::InvalidDeclareResult r;
    r.table_jid = table_test::kTable;
    // The 80 points decide how bob's cell looks: his pure and set houses count for nothing, and
    // all his cards are expected under the invalid strip.
    auto bob = player(table_test::kOther, "bob_42", "80", "-8000");
    bob.reason = "No pure sequence";
    bob.houses = {house("pure", "0", {"40", "41", "42"}), house("set", "0", {"5", "18", "31"}),
                  house("invalid", "30", {"7", "21", "35", "49"})};
    auto priya = player("p3@rummy.test", "priya", "40", "-40");
    // priya's total is 40 but her wrong group carries 25. The strip label must show the group's
    // own figure, so the two numbers differ on purpose.
    priya.houses = {house("pure", "0", {"1", "2", "3"}), house("invalid", "25", {"14", "29", "44"})};
    auto gone = player("p9@rummy.test", "left_early", "80", "-80");
    r.players = {bob, priya, gone};
    return r;
  }
  InvalidDeclareLayer* open(const Zuver_Ediriz::InvalidDeclareResult& r) {
    const Card wild(27);
    InvalidDeclareLayer* shown = InvalidDeclareLayer::createLayer(&r, &wild);
    scene()->addChild(shown, 4999);
    // A short run of frames lets the table view lay out its cells before a test looks at them.
    advance(0.1);
    return shown;
  }
  // Returns null when the cell or its background is missing, so a failed lookup ends in a failed
  // expectation.
  static engine::Node* content(engine::Node* cell) {
    engine::Node* background = cell ? cell->getChildByTag(InvalidDeclareLayer::kBackgroundTag) : nullptr;
    return background ? background->getChildByTag(InvalidDeclareLayer::kContentTag) : nullptr;
  }
  // Needs a cell that already has its content node. The strips are children of the scroll view's
  // inner container, not of the view itself, and null means that the strip was not drawn.
  static engine::Node* stripOf(engine::Node* cell, int tag) {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(content(cell)->getChildByTag(InvalidDeclareLayer::kStripsViewTag));
    return view ? view->getInnerContainer()->getChildByTag(tag) : nullptr;
  }
};

TEST_F(InvalidDeclareLayerTest, CellsShowEachPlayersStripsAndLabels) {
  showTable("Public", 3);
  InvalidDeclareLayer* shown = open(push());
  // The null table argument shows that the count comes from the push alone, and a player who has
  // left still gets a cell.
  ASSERT_EQ(shown->numberOfCellsInTableView(nullptr), 3);
  EXPECT_EQ(shown->tableCellSizeForIndex(nullptr, 1).height, shown->getCellSize().height);
  EXPECT_EQ(shown->getTableView()->getViewSize().height, shown->getCellSize().height) << "one cell fills the view";

  engine::Node* bobs = shown->tableCellAtIndex(nullptr, 0);
  EXPECT_EQ(labelText(content(bobs), InvalidDeclareLayer::kNameTag), "Player Name : bob_42");
  EXPECT_EQ(stripOf(bobs, InvalidDeclareLayer::kValidStripTag), nullptr) << "80 points: every group is red";
  ASSERT_NE(stripOf(bobs, InvalidDeclareLayer::kInvalidStripTag), nullptr);
  // The points "80" appear with a minus sign, followed by the reason from the push.
  EXPECT_TRUE(shows(bobs, "Invalid, -80 No pure sequence"));
  // The label above contains the word pure, so this check relies on shows comparing whole label
  // texts.
  EXPECT_FALSE(shows(bobs, "pure"));

  engine::Node* priyas = shown->tableCellAtIndex(nullptr, 1);
  ASSERT_NE(stripOf(priyas, InvalidDeclareLayer::kValidStripTag), nullptr);
  EXPECT_TRUE(shows(stripOf(priyas, InvalidDeclareLayer::kValidStripTag), "pure"));
  EXPECT_TRUE(shows(stripOf(priyas, InvalidDeclareLayer::kInvalidStripTag), "invalid, -25"));

  engine::Node* gone = shown->tableCellAtIndex(nullptr, 2);
  EXPECT_TRUE(shows(gone, "This player has left the table."));
  EXPECT_FALSE(shows(gone, "Invalid Declaration"));
  screenshot("invalid_declare_table");
}

TEST_F(InvalidDeclareLayerTest, CloseAndBackKeyClearTheStoredPush) {
  showTable("Public", 3);
  const Zuver_Ediriz::InvalidDeclareResult r = push();
  const Card wild(27);
  for (bool byBackKey : {false, true}) {
    // Closing clears the stored push, so each round has to store it again before opening the
    // layer.
    app->storeInvalidDeclareData(&r, &wild);
    ASSERT_TRUE(app->hasInvalidDeclareData());
    InvalidDeclareLayer* shown = open(r);
    if (byBackKey) {
      driver->pressBack();
    } else {
      // The tap needs the cell that the table view has on screen. Asking the layer for a cell, as
      // the test above does, would not prove that it can be touched.
      engine::Node* cell = shown->getTableView()->cellAtIndex(0);
      ASSERT_NE(cell, nullptr);
      engine::Node* header = cell->getChildByTag(InvalidDeclareLayer::kBackgroundTag)->getChildByTag(InvalidDeclareLayer::kHeaderTag);
      ASSERT_TRUE(driver->tap(header->getChildByTag(InvalidDeclareLayer::kCloseTag)->getChildren().front()));
    }
    advance(0.05);
    EXPECT_FALSE(app->hasInvalidDeclareData()) << byBackKey;
    bool open = false;
    // The scene is searched by type because nothing here keeps the closed layer alive, so the
    // pointer shown may no longer be used.
    for (engine::Node* child : scene()->getChildren()) open |= dynamic_cast<InvalidDeclareLayer*>(child) != nullptr;
    EXPECT_FALSE(open) << byBackKey;
  }
}

// With neither a push nor a wild card the layer must still be created and survive its first
// frames.
TEST_F(InvalidDeclareLayerTest, NoPushGivesNoCells) {
  showTable("Public", 2);
  InvalidDeclareLayer* shown = InvalidDeclareLayer::createLayer(nullptr, nullptr);
  scene()->addChild(shown, 4999);
  advance(0.1);
  EXPECT_EQ(shown->numberOfCellsInTableView(nullptr), 0);
}

}  // namespace
}  // namespace table_screen
