#pragma once

// A MenuItemSprite whose three pictures come from files (or, with the
// *SpriteFrame setters, from the frame cache). Main thread only.

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create();
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const ccMenuCallback& callback);
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const std::string& disabledImage, const ccMenuCallback& callback);
  std::string getDescription() const override { return "MenuItemImage"; }

  void setNormalSpriteFrame(const std::string& frameName);
  void setSelectedSpriteFrame(const std::string& frameName);
  void setDisabledSpriteFrame(const std::string& frameName);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
