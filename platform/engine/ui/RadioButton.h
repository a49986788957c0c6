#pragma once

// ui::RadioButton: a check button that a tap selects (never unselects, unless
// its group allows no selection). In a RadioButtonGroup, selecting one
// unselects the others. Main thread only.

#include <functional>

#include "engine/ui/AbstractCheckButton.h"

namespace engine {
namespace ui {

class RadioButtonGroup;

class RadioButton : public AbstractCheckButton {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using ccRadioButtonCallback = std::function<void(RadioButton*, EventType)>;

  static RadioButton* create();
  static RadioButton* create(const std::string& background, const std::string& cross,
                             TextureResType texType = TextureResType::LOCAL);
  static RadioButton* create(const std::string& background, const std::string& backgroundSelected,
                             const std::string& cross, const std::string& backgroundDisabled,
                             const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  std::string getDescription() const override { return "RadioButton"; }

  void addEventListener(const ccRadioButtonCallback& callback) { callback_ = callback; }
  // The group holding this button, or null. Set by the group.
  RadioButtonGroup* getGroup() const { return group_; }

 protected:
  RadioButton() = default;
  void releaseUpEvent() override;
  void dispatchSelectChangedEvent(bool selected) override;

 private:
  friend class RadioButtonGroup;
  ccRadioButtonCallback callback_;
  RadioButtonGroup* group_ = nullptr;
};

}  // namespace ui
}  // namespace engine
