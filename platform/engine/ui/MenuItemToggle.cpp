/*
 * Cycles through a list of sub-items, with the selected one attached as the only child this code
 * adds. The list holds references to them all, so a sub-item survives while it is detached. The
 * menu calls unselected() before activate(), so the sub-item that was pressed is unselected before
 * the next one replaces it.
 */
#include "engine/ui/MenuItemToggle.h"

namespace engine {
namespace {

constexpr int kCurrentItemTag = 0x0c0c5001;

}  // namespace

MenuItemToggle* MenuItemToggle::create() { return createWithCallback(ccMenuCallback(), {}); }

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
  return createWithCallback(ccMenuCallback(), std::vector<MenuItem*>{item});
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
  auto* toggle = new MenuItemToggle();
  toggle->initWithCallback(callback);
  for (MenuItem* item : items) {
    if (item) toggle->subItems_.emplace_back(item);
  }
  // No sub-item has this index, so the call below counts as a change. With an empty list that call
  // returns early and getSelectedItem() gives null.
  toggle->selectedIndex_ = 0xffffffffu;
  toggle->setSelectedIndex(0);
  toggle->autorelease();
  return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  subItems_.emplace_back(item);
  if (subItems_.size() == 1) {
    selectedIndex_ = 0xffffffffu;
    setSelectedIndex(0);
  }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
  if (index >= subItems_.size() || (index == selectedIndex_ && shown_)) return;
  // Detached without cleanup because the sub-item may be shown again.
  if (Node* current = getChildByTag(kCurrentItemTag)) removeChild(current, false);
  selectedIndex_ = index;
  MenuItem* item = subItems_[index].get();
  if (item->getParent()) item->removeFromParentAndCleanup(false);
  addChild(item, 0, kCurrentItemTag);
  shown_ = true;
  const Size& size = item->getContentSize();
  setContentSize(size);
  // Centres a sub-item that has the middle anchor set by MenuItem.
  item->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void MenuItemToggle::activate() {
  if (!enabled_) return;
  // Moves on before the callback so that it reads the new index. With three sub-items, index 2
  // gives 3 % 3 = 0. An empty toggle skips this but still calls back.
  if (!subItems_.empty()) setSelectedIndex(static_cast<unsigned int>((selectedIndex_ + 1) % subItems_.size()));
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Covers the hidden sub-items too, so the next one shown has the same state.
  for (auto& item : subItems_) item->setEnabled(enabled);
}

}  // namespace engine
