#pragma once

// ui::CheckBox: a tap toggles the selection and reports SELECTED or
// UNSELECTED to the event listener, after the touch listener heard ENDED.
// setSelected changes the look without an event. Main thread only.

#include <functional>

#include "engine/ui/AbstractCheckButton.h"

namespace engine {
namespace ui {

class CheckBox : public AbstractCheckButton {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

  static CheckBox* create();
  static CheckBox* create(const std::string& background, const std::string& cross,
                          TextureResType texType = TextureResType::LOCAL);
  static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                          const std::string& cross, const std::string& backgroundDisabled,
                          const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  std::string getDescription() const override { return "CheckBox"; }

  void addEventListener(const ccCheckBoxCallback& callback) { callback_ = callback; }

 protected:
  CheckBox() = default;
  void releaseUpEvent() override;
  void dispatchSelectChangedEvent(bool selected) override;

 private:
  ccCheckBoxCallback callback_;
};

}  // namespace ui
}  // namespace engine
