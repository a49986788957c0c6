#pragma once
// The parts the pool board, the 21-card point summary and the older invalid
// declaration table build alike: the boards' gradient, their result menu,
// the countdown label, handing the countdown back to the table, the rows
// view and an emptied row. Main thread only.

#include <string>

#include "engine/core/Types.h"

class ResultMenuLayer;
class RummyViewController;
namespace engine {
class Label;
class Node;
class Touch;
namespace extension {
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace extension
}  // namespace engine

namespace result_boards {

// The full-screen green gradient every result board lies on.
void addGradient(engine::Node& board);
// The board's result menu (child and z-order 1950), unless it has one; null then.
ResultMenuLayer* addResultMenu(engine::Node& board, RummyViewController* controller);
// Shows the text on the label, making it centred on the bar on first use.
void showCountdown(engine::Label*& label, engine::Node& bar, const std::string& text);
// Hands the countdown to the table, only while the controller is still the
// application's own: a board that outlives its table must not reach a freed one.
void giveCountdownBack(RummyViewController* controller, double newRoundDeadline);
// A vertical rows view filled from the top, added to the board and loaded.
engine::extension::TableView* addRowsView(engine::Node& board, engine::extension::TableViewDataSource* source,
                                          engine::extension::TableViewDelegate* delegate, const engine::Size& size,
                                          const engine::Vec2& at);
// The cell the table offers for reuse, emptied, or a new one.
engine::extension::TableViewCell* emptiedCell(engine::extension::TableView* table);
// True when the touch lies within the node's own rectangle.
bool inside(engine::Node& node, engine::Touch* touch);

}  // namespace result_boards
