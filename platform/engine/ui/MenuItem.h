#pragma once

// MenuItem: an entry of a Menu. The menu calls selected() when a touch goes
// down on it, unselected() when the touch leaves or ends, and activate() when
// the touch ends on it; activate() calls the callback when the item is
// enabled. Main thread only.

#include <functional>

#include "engine/core/Node.h"

namespace engine {

using ccMenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
 public:
  static MenuItem* create();
  static MenuItem* create(const ccMenuCallback& callback);
  std::string getDescription() const override { return "MenuItem"; }

  // Calls the callback (with this item) when enabled. The item stays alive
  // while the callback runs, even if it removes the item.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(const ccMenuCallback& callback) { callback_ = callback; }

  // The item's rectangle in its parent's space.
  Rect rect() const;

 protected:
  MenuItem() = default;
  bool initWithCallback(const ccMenuCallback& callback);

  ccMenuCallback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
