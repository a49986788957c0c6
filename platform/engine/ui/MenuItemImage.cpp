/*
 * Builds sprites from file or frame names and hands them to the three image slots of
 * MenuItemSprite, which does the showing and hiding.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/gfx/Sprite.h"

namespace engine {
namespace {

// An empty name gives null, which leaves that slot unset, so the shorter create() overloads can
// pass "" for pictures they do not take.
Node* spriteFromFile(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create() { return create("", "", "", ccMenuCallback()); }

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage) {
  return create(normalImage, selectedImage, "", ccMenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback) {
  return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback) {
  auto* item = new MenuItemImage();
  // The base initialiser adds the sprites as children and takes the item's size from the normal
  // one.
  item->initWithNormalSprite(spriteFromFile(normalImage), spriteFromFile(selectedImage),
                             spriteFromFile(disabledImage), callback);
  item->autorelease();
  return item;
}

void MenuItemImage::setNormalSpriteFrame(const std::string& frameName) {
  // Going through setNormalImage() also updates the item's content size, which the other two
  // setters leave alone.
  setNormalImage(Sprite::createWithSpriteFrameName(frameName));
}

void MenuItemImage::setSelectedSpriteFrame(const std::string& frameName) {
  setSelectedImage(Sprite::createWithSpriteFrameName(frameName));
}

void MenuItemImage::setDisabledSpriteFrame(const std::string& frameName) {
  setDisabledImage(Sprite::createWithSpriteFrameName(frameName));
}

}  // namespace engine
