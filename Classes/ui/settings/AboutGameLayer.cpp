// AboutGameLayer: the panel, the icon, the texts and the close button.
#include "AboutGameLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "SettingsWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/DeviceHelper.h"

namespace {

// Assembles the About screen as a tree: a tinted overlay holds the panel, and the panel holds a
// header, a content area and the close button. build() has to set content_ before addIcon(), which
// places the picture there and passes its position on to addTexts(). The version line is the
// anchor of the texts: the product name goes above it and the account line below it. The close
// button and closeWindow() both end in backButton(), which plays the sound and closes the dialog.
const engine::Color4B kGreen(5, 33, 5, 255);

// Loads the picture just to measure it; the header's height is derived from the result, and 48
// stands in if the picture cannot be loaded.
float cancelHeight() {
  engine::Sprite* cancel = engine::Sprite::create("cancel.png");
  return cancel ? cancel->getContentSize().height : 48;
}

void setChildText(engine::Node* parent, int tag, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag))) label->setString(text);
}

}  // namespace

AboutGameLayer* AboutGameLayer::create() {
  auto* layer = new AboutGameLayer();
  if (!layer->init()) {
    // The layer is not yet in the autorelease pool here, so a failed init has to free it directly.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

AboutGameLayer* AboutGameLayer::createAboutLayer() { return create(); }

void AboutGameLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const bool portrait = ScreenContext::isPortrait(visible);
  // Both ends have the same colour, so the gradient is a plain tint; opacity 216 of 255 lets about
  // 15 percent of the screen behind show through.
  engine::LayerGradient* overlay = engine::LayerGradient::create(kGreen, kGreen);
  overlay->setContentSize(visible);
  overlay->setOpacity(216);
  const engine::Size box = portrait ? engine::Size(0.85f * visible.width, 0.6f * visible.height)
                                    : engine::Size(0.9f * visible.width, 0.7f * visible.height);
  engine::Scale9Sprite* panel = settings::nineSlice("blue.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  overlay->addChild(panel, 0, kPanelTag);

  const float hh = (portrait ? 1.6f : 1.2f) * cancelHeight();
  engine::Scale9Sprite* header = settings::nineSlice("blue.png", engine::Size(box.width, hh));
  // Sets the header flush with the panel's top. For a panel 1152 high and a header of 76.8, its
  // centre is at 1113.6; the content area takes the other 1075.2 and is centred at 537.6, so the
  // two meet without overlapping.
  header->setPosition(box.width / 2, box.height - hh / 2);
  panel->addChild(header, 1);
  if (engine::Label* title = settings::label("About Game", settings::kBoldFont, settings::headingSize())) {
    title->setPosition(box.width / 2, hh / 2);
    header->addChild(title, 0, kTitleTag);
  }
  engine::Scale9Sprite* content = settings::nineSlice("blue.png", engine::Size(box.width, box.height - hh));
  content->setPosition(box.width / 2, (box.height - hh) / 2);
  panel->addChild(content);
  // addIcon() and addTexts() add their nodes through this member, so it is set before they run.
  // The panel owns the node.
  content_ = content;
  addIcon(box.width, box.height, portrait);
  addCloseButton(panel, portrait);

  addChild(overlay, 0, kOverlayTag);
  // Sent once the overlay is complete and attached, so a listener that receives this layer can
  // already find its children.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowAboutGame", this);
  listenForClosing(panel, this);
}

// pw and ph are the whole panel's size, not the content area's. The content area starts at the
// panel's lower left corner, so positions measured on the panel hold in it unchanged.
void AboutGameLayer::addIcon(float pw, float ph, bool portrait) {
  engine::Sprite* icon = engine::Sprite::create("rummyicon.png");
  // The same x the landscape icon gets, so the texts keep their place if the picture is missing.
  float iconX = 80;
  if (icon) {
    const engine::Size size = icon->getContentSize();
    // Brings the icon to a width of 100: a picture 200 wide gets 0.5, or 1.25 in portrait, where
    // it is shown 250 wide. A width of zero is not divided by.
    const float scale = size.width > 0 ? 100 / size.width : 1;
    if (portrait) {
      icon->setScale(2.5f * scale);
      icon->setPosition(pw / 2, 0.67f * ph);
    } else {
      icon->setScale(scale);
      icon->setPosition(50 + 30, ph / 2);
      // The line is a child of the icon, so its numbers are in unscaled picture units. For a 200 x
      // 200 picture at 0.5 it appears 2 wide and 200 high, 110 from the icon's left edge, and
      // starting half a picture height lower centres it on the icon.
      engine::LayerColor* divider = engine::LayerColor::create(kGreen, 4, 2 * size.height);
      divider->setPosition(size.width + 20, -size.height / 2);
      icon->addChild(divider);
    }
    content_->addChild(icon, 0, kIconTag);
    iconX = icon->getPositionX();
  }
  addTexts(pw, ph, portrait, iconX);
}

void AboutGameLayer::addTexts(float pw, float ph, bool portrait, float iconX) {
  const std::string version = velmo::DeviceHelper::getAppVersion();
  // Left edge of the landscape texts: an icon at 80 gives 186. Portrait centres its lines and does
  // not use it.
  const float x = 1.2f * iconX + 90;
  const float contentWidth = content_->getContentSize().width;
  engine::Label* shown = settings::label(portrait ? version : "Version " + version, settings::kFont, ScreenContext::small());
  // The other lines are positioned from this one, so without it no texts are added.
  if (!shown) return;
  shown->setAnchorPoint(portrait ? engine::Vec2::ANCHOR_MIDDLE : engine::Vec2::ANCHOR_MIDDLE_LEFT);
  shown->setPosition(portrait ? engine::Vec2(pw / 2, 0.33f * ph) : engine::Vec2(x, ph / 2));
  content_->addChild(shown, 0, kVersionTag);
  const float vy = shown->getPositionY();
  // An empty version has no height; the lines around it keep one line's distance.
  float vh = shown->getContentSize().height;
  // A probe digit in the same font and size supplies the line height; if that fails too, vh stays
  // as it is.
  if (vh <= 0) {
    if (engine::Label* probe = settings::label("0", settings::kFont, ScreenContext::small())) vh = probe->getContentSize().height;
  }

  if (engine::Label* product = settings::label("Quandrelo", settings::kFont, ScreenContext::large())) {
    product->setAnchorPoint(portrait ? engine::Vec2::ANCHOR_MIDDLE : engine::Vec2::ANCHOR_BOTTOM_LEFT);
    // Landscape example with vy = 350 and vh = 30: the name's bottom edge is at 380 and the
    // account's top edge at 320, each 15 away from the version line. Portrait measures between
    // centres instead, 48 up and 48 down.
    product->setPosition(portrait ? engine::Vec2(pw / 2, vy + 1.6f * vh) : engine::Vec2(x, vy + vh));
    content_->addChild(product, 0, kProductTag);
  }
  // Limits the account line to the room available: in landscape a content area 900 wide leaves 900
  // - 186 - 10 = 704.
  const float width = portrait ? 0.83f * contentWidth : contentWidth - x - 10;
  if (engine::Label* account =
          settings::label(settings::aboutAccountText(settings::ownAccountId()), settings::kFont, ScreenContext::small(),
                          engine::Color4B(255, 255, 255, 255), width,
                          portrait ? engine::TextHAlignment::CENTER : engine::TextHAlignment::LEFT)) {
    account->setAnchorPoint(portrait ? engine::Vec2::ANCHOR_MIDDLE : engine::Vec2::ANCHOR_TOP_LEFT);
    account->setPosition(portrait ? engine::Vec2(contentWidth / 2, vy - 1.6f * vh) : engine::Vec2(x, vy - vh));
    content_->addChild(account, 0, kAccountTag);
  }
}

void AboutGameLayer::addCloseButton(engine::Node* panel, bool portrait) {
  engine::Scale9Sprite* face = getSpriteWithText("Close", "qd_popup_btn_new.png");
  // A second, identical face is needed because a node can have only one parent, and the menu item
  // holds its normal and pressed pictures as separate children.
  engine::Scale9Sprite* pressed = getSpriteWithText("Close", "qd_popup_btn_new.png");
  auto* item = engine::MenuItemSprite::create(face, pressed, [this](engine::Ref* sender) { backButton(sender); });
  // Anchored at the bottom, so the menu's position gives the button's lower edge: 3 percent of the
  // panel's height in portrait, 34.56 for a panel 1152 high.
  item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
  engine::Menu* menu = settings::menuOf(item);
  const engine::Size box = panel->getContentSize();
  menu->setPosition(box.width / 2, (portrait ? 0.03f : 0.04f) * box.height);
  // The high order draws the button above the header and the content area, which cover the whole
  // panel between them.
  panel->addChild(menu, 1000, kCloseTag);
}

engine::Scale9Sprite* AboutGameLayer::getSpriteWithText(const std::string& text, const std::string& picture) const {
  const bool portrait = ScreenContext::isPortrait();
  engine::Label* caption = settings::label(text, settings::kBoldFont,
                                           portrait ? ScreenContext::larger() : ScreenContext::regular(),
                                           engine::Color4B(80, 10, 10, 255));
  // The caption is made first because the button's size is worked out from it; without a caption
  // the size is computed from zero and the face stays blank.
  const engine::Size captionSize = caption ? caption->getContentSize() : engine::Size::ZERO;
  engine::Scale9Sprite* face = settings::nineSlice(picture, settings::aboutButtonSize(captionSize, portrait));
  if (caption) {
    caption->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(caption);
  }
  return face;
}

void AboutGameLayer::setAccountid(const std::string& text) { setChildText(this, kAccountTag, text); }
void AboutGameLayer::setVersion(const std::string& text) { setChildText(this, kVersionTag, text); }

void AboutGameLayer::backButton(engine::Ref*) {
  // The sender is not used, which is why closeWindow() can pass null.
  GameSoundManager::getInstance()->playButtonSound();
  closeDialog();
}

// The float is ignored; going through backButton() gives this way of closing the same sound and
// steps as the button.
void AboutGameLayer::closeWindow(float) { backButton(nullptr); }
