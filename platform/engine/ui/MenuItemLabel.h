#pragma once

// A menu item shown by a label (any node; setString needs a Label). While
// pressed it zooms to 1.2 times its scale; disabled, it turns grey.
// Main thread only.

#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, const ccMenuCallback& callback);
  std::string getDescription() const override { return "MenuItemLabel"; }

  Node* getLabel() const { return label_; }
  void setLabel(Node* label);
  // Changes the text of a Label and takes its new size.
  void setString(const std::string& text);
  std::string getString() const;
  const Color3B& getDisabledColor() const { return disabledColor_; }
  void setDisabledColor(const Color3B& color) { disabledColor_ = color; }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemLabel() = default;

 private:
  static constexpr int kZoomActionTag = 0x7a00;
  Node* label_ = nullptr;  // a child while set
  float originalScale_ = 1.0f;
  Color3B colorBackup_{255, 255, 255};
  Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
