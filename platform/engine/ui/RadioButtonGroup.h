#pragma once

// ui::RadioButtonGroup: at most one of its radio buttons is selected. A tap
// that selects a button reports SELECT_CHANGED with the button and its index.
// setSelectedButton changes the selection without an event. Unless no
// selection is allowed, the first button added is selected. The group
// retains its buttons. Main thread only.

#include <functional>
#include <vector>

#include "engine/ui/RadioButton.h"

namespace engine {
namespace ui {

class RadioButtonGroup : public Widget {
 public:
  enum class EventType { SELECT_CHANGED };
  using ccRadioButtonGroupCallback = std::function<void(RadioButton*, int index, EventType)>;

  static RadioButtonGroup* create();
  ~RadioButtonGroup() override;
  std::string getDescription() const override { return "RadioButtonGroup"; }

  void addEventListener(const ccRadioButtonGroupCallback& callback) { callback_ = callback; }
  void addRadioButton(RadioButton* button);
  void removeRadioButton(RadioButton* button);
  void removeAllRadioButtons();
  std::size_t getNumberOfRadioButtons() const { return buttons_.size(); }
  RadioButton* getRadioButtonByIndex(int index) const;
  // -1 when nothing is selected.
  int getSelectedButtonIndex() const;
  void setSelectedButton(int index);
  void setSelectedButton(RadioButton* button);
  void setSelectedButtonWithoutEvent(int index) { setSelectedButton(index); }
  void setSelectedButtonWithoutEvent(RadioButton* button) { setSelectedButton(button); }
  void setAllowedNoSelection(bool allowed) { allowedNoSelection_ = allowed; }
  bool isAllowedNoSelection() const { return allowedNoSelection_; }

 protected:
  RadioButtonGroup() = default;

 private:
  friend class RadioButton;
  // A tap on `button`: selects it and reports the change.
  void onTapped(RadioButton* button);

  std::vector<RefPtr<RadioButton>> buttons_;
  RadioButton* selected_ = nullptr;
  ccRadioButtonGroupCallback callback_;
  bool allowedNoSelection_ = false;
};

}  // namespace ui
}  // namespace engine
