#pragma once

// Menu: a layer that handles touches for its MenuItem children. A touch that
// goes down on an enabled, visible item is claimed and swallowed; the item
// under the finger is selected while the touch moves, and the item under the
// finger when it lifts is activated. A touch that starts outside every item
// is not claimed.
//
// Like the classic menu, a new menu fills the visible size, ignores its anchor
// for positioning and sits at the centre of the visible area, so an item at
// (0, 0) shows at the centre. Main thread only.

#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Menu : public Layer {
 public:
  enum class State { WAITING, TRACKING_TOUCH };

  static Menu* create();
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
  // Null items are skipped, so lists may end with nullptr.
  template <typename... Items>
  static Menu* create(MenuItem* first, Items... rest) {
    std::vector<MenuItem*> items;
    append(items, first);
    (append(items, rest), ...);
    return createWithArray(items);
  }
  ~Menu() override;
  std::string getDescription() const override { return "Menu"; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  State getState() const { return state_; }

  // Items in a column (centred on the menu's origin) or a row.
  void alignItemsVertically();
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally();
  void alignItemsHorizontallyWithPadding(float padding);

  // The topmost enabled visible item under the world point, or null.
  MenuItem* getItemForTouch(const Vec2& worldPoint) const;

  void onExit() override;
  void removeChild(Node* child, bool cleanup = true) override;

 protected:
  Menu() = default;
  bool initWithArray(const std::vector<MenuItem*>& items);

 private:
  static void append(std::vector<MenuItem*>& items, MenuItem* item) {
    if (item) items.push_back(item);
  }
  static void append(std::vector<MenuItem*>&, std::nullptr_t) {}

  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);

  // The menu's touch listener, registered while the menu runs.
  RefPtr<EventListener> listener_;
  RefPtr<MenuItem> selectedItem_;
  State state_ = State::WAITING;
  bool enabled_ = true;
};

}  // namespace engine
