/*
 * Builds and refreshes the pieces that several result boards share, working on the board, bar or
 * label the caller passes and keeping no state of its own. New nodes are attached to the caller's
 * node, which then holds them. When a board goes away, its countdown is passed back to the table's
 * controller.
 */
#include "ResultBoardParts.h"

#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "Classes/app/TableFace.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"

namespace result_boards {

namespace {
constexpr int kMenuLayerTag = 1950;
}

void addGradient(engine::Node& board) {
  engine::LayerGradient* background = engine::LayerGradient::create(
      engine::Color4B(1, 168, 0, 255), engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  background->setPosition(engine::Vec2(0, 0));
  board.addChild(background);
}

ResultMenuLayer* addResultMenu(engine::Node& board, RummyViewController* controller) {
  // The tag marks an existing menu, so a second call adds nothing and the caller must keep the
  // pointer from the first.
  if (board.getChildByTag(kMenuLayerTag)) return nullptr;
  ResultMenuLayer* menu = ResultMenuLayer::createResultMenuLayer(controller, true);
  if (!menu) return nullptr;
  menu->setPosition(engine::Vec2(0, 0));
  board.addChild(menu, kMenuLayerTag, kMenuLayerTag);
  return menu;
}

void showCountdown(engine::Label*& label, engine::Node& bar, const std::string& text) {
  // The pointer is the caller's own and must start as null: the first call fills it, later calls
  // change only the text and ignore the bar.
  if (label) {
    label->setString(text);
    return;
  }
  label = table_hud::textLabel(text, "helvetica.ttf", table_hud::fontRegular(), engine::Color4B(255, 255, 255, 255));
  label->setPosition(engine::Vec2(bar.getContentSize().width / 2, bar.getContentSize().height / 2));
  bar.addChild(label, 1);
}

void giveCountdownBack(RummyViewController* controller, double newRoundDeadline) {
  TableFace* a = table_hud::app();
  if (!controller || !a || a->getTableController() != controller) return;
  // The old result is cleared and the deadline set before updating starts, so the table's label
  // counts toward the right moment from the beginning.
  controller->setRummyResultStruct(nullptr);
  controller->setdialogTimeoutTime(newRoundDeadline);
  controller->showTimeDelayLabelAndStartUpdate();
}

engine::extension::TableView* addRowsView(engine::Node& board, engine::extension::TableViewDataSource* source,
                                          engine::extension::TableViewDelegate* delegate, const engine::Size& size,
                                          const engine::Vec2& at) {
  auto* rows = engine::extension::TableView::create(source, size);
  rows->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  rows->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  rows->setPosition(at);
  rows->setDelegate(delegate);
  board.addChild(rows, 1);
  rows->reloadData();
  return rows;
}

engine::extension::TableViewCell* emptiedCell(engine::extension::TableView* table) {
  engine::extension::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) return engine::extension::TableViewCell::create();
  // A reused cell still carries its former row's children, and new labels would be drawn over
  // them.
  cell->removeAllChildrenWithCleanup(true);
  return cell;
}

bool inside(engine::Node& node, engine::Touch* touch) {
  const engine::Size size = node.getContentSize();
  // In the node's own space its rectangle starts at 0, 0 wherever the node stands on the screen.
  return engine::Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(touch->getLocation()));
}

}  // namespace result_boards
