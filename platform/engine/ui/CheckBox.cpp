/*
 * Turns a completed tap into a flip of the selection and a call to the stored listener, and builds
 * autoreleased boxes that are deleted at once if init fails.
 */
#include "engine/ui/CheckBox.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create() { return create("", "", "", "", ""); }

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType texType) {
  return create(background, "", cross, "", "", texType);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType) {
  auto* box = new CheckBox();
  if (!box->init(background, backgroundSelected, cross, backgroundDisabled, frontCrossDisabled, texType)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

void CheckBox::releaseUpEvent() {
  // The base call or the listener may drop the last reference to the box, so this one keeps it
  // alive until the function ends.
  RefPtr<CheckBox> keep(this);
  Widget::releaseUpEvent();
  setSelected(!isSelected());
  dispatchSelectChangedEvent(isSelected());
}

void CheckBox::dispatchSelectChangedEvent(bool selected) {
  if (!callback_) return;
  // The copy lets a listener replace callback_ while it runs without destroying the function being
  // executed.
  auto callback = callback_;
  callback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
}

}  // namespace ui
}  // namespace engine
