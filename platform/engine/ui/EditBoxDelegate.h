#pragma once

// What an EditBox tells its delegate, in this order for one editing session:
//   editBoxEditingDidBegin — the keyboard opened for the box;
//   editBoxTextChanged     — once per change typed (not for setText);
//   editBoxEditingDidEnd, editBoxEditingDidEndWithAction, editBoxReturn —
//     when editing ends: by the return key (RETURN), or because another box
//     opened its keyboard or closeKeyboard() was called (UNKNOWN).
// The box is no longer editing when the end calls run. Main thread only.

#include <string>

namespace engine {
namespace ui {

class EditBox;

class EditBoxDelegate {
 public:
  enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* editBox) {}
  virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
  virtual void editBoxEditingDidEnd(EditBox* editBox) {}
  virtual void editBoxEditingDidEndWithAction(EditBox* editBox, EditBoxEndAction action) {}
  virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace ui
}  // namespace engine
