#pragma once

// A menu item shown by one of three nodes: normal, selected (while pressed)
// and disabled. A missing selected or disabled node shows the normal one.
// The item's size is the normal node's size. Main thread only.

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite = nullptr);
  static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback);
  static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                const ccMenuCallback& callback);
  std::string getDescription() const override { return "MenuItemSprite"; }

  Node* getNormalImage() const { return normal_; }
  void setNormalImage(Node* image);
  Node* getSelectedImage() const { return selectedImage_; }
  void setSelectedImage(Node* image);
  Node* getDisabledImage() const { return disabled_; }
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;
  bool initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                            const ccMenuCallback& callback);
  void updateImagesVisibility();

 private:
  void replaceImage(Node*& slot, Node* image, int tag);

  // Children of this item while set.
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
