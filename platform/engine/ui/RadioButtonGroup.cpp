/*
 * Keeps at most one button of a set selected. selected_ is a plain pointer into the buttons that
 * buttons_ retains, and each button points back through group_, so adding and removing must update
 * all three together. Changes from code go through setSelectedButton and stay silent, while taps
 * come in through onTapped, which adds the events.
 */
#include "engine/ui/RadioButtonGroup.h"

#include <algorithm>

namespace engine {
namespace ui {

RadioButtonGroup* RadioButtonGroup::create() {
  auto* group = new RadioButtonGroup();
  if (!group->init()) {
    delete group;
    return nullptr;
  }
  group->autorelease();
  return group;
}

RadioButtonGroup::~RadioButtonGroup() {
  // Buttons can outlive the group, so their back pointers are cleared.
  for (auto& button : buttons_) button->group_ = nullptr;
}

void RadioButtonGroup::addRadioButton(RadioButton* button) {
  if (!button || button->group_ == this) return;
  if (button->group_) button->group_->removeRadioButton(button);
  buttons_.emplace_back(button);
  button->group_ = this;
  // The selection already in the group wins over that of a newcomer.
  if (button->isSelected() && selected_ && selected_ != button) button->setSelected(false);
  if (button->isSelected()) selected_ = button;
  if (!allowedNoSelection_ && !selected_) setSelectedButton(button);
}

void RadioButtonGroup::removeRadioButton(RadioButton* button) {
  auto it = std::find(buttons_.begin(), buttons_.end(), button);
  if (it == buttons_.end()) return;
  // The erase below may release the last other reference, and the button is still used after it.
  RefPtr<RadioButton> keep(button);
  button->group_ = nullptr;
  buttons_.erase(it);
  if (selected_ == button) {
    selected_ = nullptr;
    button->setSelected(false);
    // The button is already erased, so index 0 is one that stays.
    if (!allowedNoSelection_ && !buttons_.empty()) setSelectedButton(0);
  }
}

// Goes from the back, without events. With A, B and C and the last selected, removing C selects A
// (unless no selection is allowed), B goes, and removing A leaves nothing selected.
void RadioButtonGroup::removeAllRadioButtons() {
  while (!buttons_.empty()) removeRadioButton(buttons_.back().get());
}

RadioButton* RadioButtonGroup::getRadioButtonByIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)].get();
}

int RadioButtonGroup::getSelectedButtonIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].get() == selected_) return static_cast<int>(i);
  }
  return -1;
}

// An index out of range becomes null, which clears the selection if that is allowed and is ignored
// otherwise.
void RadioButtonGroup::setSelectedButton(int index) { setSelectedButton(getRadioButtonByIndex(index)); }

void RadioButtonGroup::setSelectedButton(RadioButton* button) {
  if (button == selected_) return;
  if (button && button->group_ != this) return;
  if (!button && !allowedNoSelection_) return;
  if (selected_) selected_->setSelected(false);
  selected_ = button;
  if (button) button->setSelected(true);
}

void RadioButtonGroup::onTapped(RadioButton* button) {
  if (button == selected_) {
    if (!allowedNoSelection_) return;
    selected_ = nullptr;
    button->setSelected(false);
    button->dispatchSelectChangedEvent(false);
    return;
  }
  // Remembered before the switch, because both buttons get their new state first and only then are
  // the listeners told, the old button's before the new one's.
  RadioButton* previous = selected_;
  setSelectedButton(button);
  if (previous) previous->dispatchSelectChangedEvent(false);
  button->dispatchSelectChangedEvent(true);
  if (callback_) {
    auto callback = callback_;
    callback(button, getSelectedButtonIndex(), EventType::SELECT_CHANGED);
  }
}

}  // namespace ui
}  // namespace engine
