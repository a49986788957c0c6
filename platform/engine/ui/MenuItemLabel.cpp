/*
 * Wraps a label node as a menu item and shows presses by scaling the whole item. The zoom actions
 * share one tag, so a new press or release can replace the one still running, and originalScale_
 * holds the scale to return to.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/core/ActionInterval.h"
#include "engine/gfx/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, ccMenuCallback()); }

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
  auto* item = new MenuItemLabel();
  item->initWithCallback(callback);
  item->setLabel(label);
  item->autorelease();
  return item;
}

void MenuItemLabel::setLabel(Node* label) {
  if (label_) removeChild(label_, true);
  label_ = label;
  if (!label) return;
  if (label->getParent()) label->removeFromParentAndCleanup(false);
  // A bottom-left anchor at the origin makes the label fill the item's content rectangle, which is
  // the area the menu tests for touches.
  label->setAnchorPoint(Vec2());
  label->setPosition(Vec2());
  addChild(label);
  setContentSize(label->getContentSize());
  colorBackup_ = label->getColor();
}

void MenuItemLabel::setString(const std::string& text) {
  auto* label = dynamic_cast<Label*>(label_);
  if (!label) return;
  label->setString(text);
  setContentSize(label->getContentSize());
}

std::string MenuItemLabel::getString() const {
  auto* label = dynamic_cast<Label*>(label_);
  return label ? label->getString() : std::string();
}

void MenuItemLabel::activate() {
  if (!enabled_) return;
  // The menu calls unselected() just before this, which starts a zoom back. Stopping it and
  // setting the scale at once lets the callback see the item at its normal size.
  stopAllActionsByTag(kZoomActionTag);
  setScale(originalScale_);
  MenuItem::activate();
}

void MenuItemLabel::selected() {
  if (!enabled_) return;
  MenuItem::selected();
  // A running zoom means the current scale is an in-between value. Storing 1.1 as the original,
  // for example, would make the next zoom aim at 1.32 instead of 1.2.
  if (getActionByTag(kZoomActionTag)) {
    stopActionByTag(kZoomActionTag);
  } else {
    originalScale_ = getScale();
  }
  Action* zoom = ScaleTo::create(0.1f, originalScale_ * 1.2f);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void MenuItemLabel::unselected() {
  if (!enabled_) return;
  MenuItem::unselected();
  stopActionByTag(kZoomActionTag);
  Action* zoom = ScaleTo::create(0.1f, originalScale_);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled) {
  // Acts only on a change: disabling twice would otherwise save the disabled colour as the backup.
  if (enabled_ != enabled && label_) {
    if (!enabled) {
      colorBackup_ = label_->getColor();
      label_->setColor(disabledColor_);
    } else {
      label_->setColor(colorBackup_);
    }
  }
  MenuItem::setEnabled(enabled);
}

}  // namespace engine
