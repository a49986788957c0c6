/*
 * Turns a tap on a radio button into a selection and its event. A button in a group leaves both to
 * the group's onTapped, which calls back into dispatchSelectChangedEvent; a button without one
 * selects itself and reports that.
 */
#include "engine/ui/RadioButton.h"

#include "engine/ui/RadioButtonGroup.h"

namespace engine {
namespace ui {

RadioButton* RadioButton::create() { return create("", "", "", "", ""); }

RadioButton* RadioButton::create(const std::string& background, const std::string& cross,
                                 TextureResType texType) {
  return create(background, "", cross, "", "", texType);
}

RadioButton* RadioButton::create(const std::string& background, const std::string& backgroundSelected,
                                 const std::string& cross, const std::string& backgroundDisabled,
                                 const std::string& frontCrossDisabled, TextureResType texType) {
  auto* button = new RadioButton();
  if (!button->init(background, backgroundSelected, cross, backgroundDisabled, frontCrossDisabled, texType)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

void RadioButton::releaseUpEvent() {
  // Listeners run below and may drop the last other reference to this button, so it is held until
  // the method returns.
  RefPtr<RadioButton> keep(this);
  Widget::releaseUpEvent();
  if (group_) {
    group_->onTapped(this);
    return;
  }
  // Without a group, a tap on a selected button changes nothing and sends no event.
  if (!isSelected()) {
    setSelected(true);
    dispatchSelectChangedEvent(true);
  }
}

void RadioButton::dispatchSelectChangedEvent(bool selected) {
  if (!callback_) return;
  // The copy keeps the function alive if the listener replaces callback_ while it runs.
  auto callback = callback_;
  callback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
}

}  // namespace ui
}  // namespace engine
