#pragma once

// A row (or column) of a TableView. The data source makes cells (or takes
// one back with TableView::dequeueCell) and fills them; the table places
// them and sets their index. Main thread only.

#include <sys/types.h>

#include "engine/core/Node.h"

namespace engine {
namespace extension {

constexpr ssize_t kInvalidCellIndex = -1;

class TableViewCell : public Node {
 public:
  static TableViewCell* create();
  std::string getDescription() const override { return "TableViewCell"; }

  ssize_t getIdx() const { return idx_; }
  void setIdx(ssize_t idx) { idx_ = idx; }
  // Called when the cell leaves the table for the reuse queue.
  void reset() { idx_ = kInvalidCellIndex; }

 protected:
  TableViewCell() = default;

 private:
  ssize_t idx_ = kInvalidCellIndex;
};

}  // namespace extension
}  // namespace engine
