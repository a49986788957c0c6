#pragma once

// A menu item that shows one of its sub-items; each activation moves to the
// next one (wrapping) and then calls the callback, which can read
// getSelectedIndex(). Main thread only.

#include <cstddef>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create();
  static MenuItemToggle* create(MenuItem* item);
  static MenuItemToggle* createWithCallback(const ccMenuCallback& callback,
                                            const std::vector<MenuItem*>& items);
  // Null items are skipped, so lists may end with nullptr.
  template <typename... Items>
  static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* first, Items... rest) {
    std::vector<MenuItem*> items;
    append(items, first);
    (append(items, rest), ...);
    return createWithCallback(callback, items);
  }
  std::string getDescription() const override { return "MenuItemToggle"; }

  void addSubItem(MenuItem* item);
  const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems_; }
  // An index outside the sub-items is ignored.
  void setSelectedIndex(unsigned int index);
  unsigned int getSelectedIndex() const { return selectedIndex_; }
  MenuItem* getSelectedItem() const;

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemToggle() = default;

 private:
  static void append(std::vector<MenuItem*>& items, MenuItem* item) {
    if (item) items.push_back(item);
  }
  static void append(std::vector<MenuItem*>&, std::nullptr_t) {}

  std::vector<RefPtr<MenuItem>> subItems_;
  unsigned int selectedIndex_ = 0;
  bool shown_ = false;  // whether the selected sub-item is a child
};

}  // namespace engine
