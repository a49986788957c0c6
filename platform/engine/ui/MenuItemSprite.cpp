/*
 * Keeps up to three child nodes and makes at most one visible, according to the enabled and
 * selected flags. Each setter that changes a flag or a node ends in updateImagesVisibility(),
 * which works out the choice afresh from the current state.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {
namespace {

constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite) {
  return create(normalSprite, selectedSprite, disabledSprite, ccMenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite,
                                       const ccMenuCallback& callback) {
  return create(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const ccMenuCallback& callback) {
  auto* item = new MenuItemSprite();
  item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback);
  item->autorelease();
  return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                          const ccMenuCallback& callback) {
  initWithCallback(callback);
  setNormalImage(normalSprite);
  setSelectedImage(selectedSprite);
  setDisabledImage(disabledSprite);
  return true;
}

// The slot is a reference to one of the member pointers, so the three setters share the same steps
// for removing the old node and adding the new one.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
  // Setting the same node again must stop here, or it would be removed with cleanup and then added
  // back.
  if (image == slot) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    if (image->getParent()) image->removeFromParentAndCleanup(false);
    image->setAnchorPoint(Vec2());
    image->setPosition(Vec2());
    addChild(image, 0, tag);
  }
  // Runs after the slot changes, so a new selected or disabled image does not show on top of the
  // normal one.
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image, kNormalTag);
  // Clearing the normal image leaves the item's last size in place.
  if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledTag); }

void MenuItemSprite::selected() {
  // The base call comes first because the visibility choice reads the flag it sets.
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  // The two tests below exclude each other through enabled_. An item disabled while pressed shows
  // its disabled node, or the normal one if it has none, and not the selected one.
  Node* shown = normal_;
  if (!enabled_ && disabled_) shown = disabled_;
  if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
  for (Node* image : {normal_, selectedImage_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace engine
