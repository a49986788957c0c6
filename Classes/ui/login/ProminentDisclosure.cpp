/*
 * Builds a modal consent panel when the layer enters the scene and turns the player's answer into
 * a stored flag or the end of the app. The panel is made first and carries a tag; the steps that
 * add the link and the buttons look it up by that tag and quietly do nothing when it is absent.
 * Allowing, and answering "No" to the question that follows a denial, meet in one accept step,
 * which reports the install, saves the flag and removes the layer. The panel builder is shared
 * with the second, explanatory layer.
 */
#include "ProminentDisclosure.h"

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "ProminentDisclosureSafeAndSecureLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/InstallTracker.h"

namespace {

constexpr const char* kPanelPicture = "blue.png";
constexpr const char* kHeaderPicture = "popup_header.png";
constexpr const char* kIconPicture = "SercureIcon.png";
constexpr const char* kAllowPicture = "Proceed_Button.png";
constexpr const char* kDenyPicture = "transparentbg_new.png";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kTitle = "Permissions Required";
constexpr const char* kLinkText = "Why do we need these permissions?";
constexpr const char* kExplanation =
    "Quandrelo, India's most trusted rummy platform needs access to your device information.";
constexpr const char* kDenyQuestion = "You are requesting to not accept required features. Do you still wish to Deny?";
constexpr float kHeaderHeight = 100;
// Named for their effect, not for the button text. The question asks whether the player still
// wishes to deny, so "No" arrives as 2 and accepts, while "Yes" arrives as 1 and quits.
constexpr int kAccept = 2;
constexpr int kQuit = 1;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::Label* whiteLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, kBoldFont, size);
  if (label) label->setTextColor(engine::Color4B::WHITE);
  return label;
}

// A nine-slice picture button titled in white, sized around its title.
engine::ui::Button* titledButton(const char* picture, const std::string& title, const engine::Size* size) {
  engine::ui::Button* button = engine::ui::Button::create(picture);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  button->setTitleFontName(kBoldFont);
  button->setTitleFontSize(ScreenContext::smallest());
  button->setTitleColor(engine::Color3B::WHITE);
  button->setTitleText(title);
  // The room around the title is 25 on both sides and half a title height above and below: a title
  // of 80 by 20 gives a button of 130 by 40. The scale of 1.2 set below then draws it at 156 by
  // 48, while getContentSize() still reports 130 by 40.
  engine::Size own;
  if (engine::Label* label = button->getTitleRenderer()) {
    own = engine::Size(label->getContentSize().width + 50, 2 * label->getContentSize().height);
  }
  button->setContentSize(size ? *size : own);
  button->setScale(1.2f);
  return button;
}

}  // namespace

ProminentDisclosure* ProminentDisclosure::create() {
  auto* layer = new ProminentDisclosure();
  // Until autorelease() the object belongs to this function alone, so a failed init has to delete
  // it here. After autorelease() the caller must add it to a parent to keep it alive.
  if (!layer->initWithColor(engine::Color4B(0, 0, 0, 180))) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

engine::Node* ProminentDisclosure::addPanel(engine::Node* parent, const engine::Size& size, const std::string& title,
                                            int headerTag) {
  const engine::Size visible = ScreenContext::visibleSize();
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kPanelPicture);
  if (!panel) return nullptr;
  panel->setPreferredSize(size);
  panel->setPosition(visible.width / 2, visible.height / 2);
  // Both disclosure layers find their panel again by this tag, so kPanelTag must keep the same
  // value in the two classes; it is 10 in both.
  parent->addChild(panel, 0, kPanelTag);
  if (engine::Scale9Sprite* header = engine::Scale9Sprite::create(kHeaderPicture)) {
    header->setPreferredSize(engine::Size(size.width, kHeaderHeight));
    // Anchored at its own top edge and placed at the panel's height, the header lies inside the
    // panel: in a panel 640 high it covers 540 to 640. The title is then centred in header
    // coordinates, at y 50.
    header->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    header->setPosition(size.width / 2, size.height);
    panel->addChild(header, 0, headerTag);
    if (engine::Label* label = whiteLabel(title, ScreenContext::regular())) {
      label->setPosition(size.width / 2, kHeaderHeight / 2);
      header->addChild(label);
    }
  }
  return panel;
}

void ProminentDisclosure::onEnter() {
  LayerColor::onEnter();
  // The order matters. The size has to be read before createBackground() derives the panel from
  // it, and the panel has to exist before the other two steps search for it by tag.
  visibleSize_ = ScreenContext::visibleSize();
  createBackground();
  createLabel();
  createButtons();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, and together with swallowing this keeps it from the login
  // screen underneath. The panel's own buttons and link are nodes above this layer and still
  // receive theirs.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ProminentDisclosure::createBackground() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // The panel is wide and half the screen high in portrait, narrower and taller in proportion in
  // landscape: 720 by 1280 gives 648 by 640, and 1280 by 720 gives 960 by 576.
  const engine::Size size = portrait ? engine::Size(0.9f * visibleSize_.width, 0.5f * visibleSize_.height)
                                     : engine::Size(0.75f * visibleSize_.width, 0.8f * visibleSize_.height);
  engine::Node* panel = addPanel(this, size, kTitle, 0);
  if (!panel) return;
  if (engine::Sprite* icon = engine::Sprite::create(kIconPicture)) {
    icon->setScale(portrait ? 1.5f : 1.2f);
    icon->setPosition(size.width / 2, (portrait ? 0.77f : 0.66f) * size.height);
    panel->addChild(icon);
  }
}

void ProminentDisclosure::createLabel() {
  engine::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const engine::Size size = panel->getContentSize();
  engine::Label* link = whiteLabel(kLinkText, portrait ? ScreenContext::smaller() : ScreenContext::small());
  if (!link) return;
  const engine::Size linkSize = link->getContentSize();
  // The link with a white bar under it: 3 high, its top 2 below the text.
  engine::Node* face = engine::Node::create();
  // The extra 5 in height is the strip that holds the bar. Wrapping text and bar in one node makes
  // both a single menu item, so a tap on the underline counts as well.
  face->setContentSize(engine::Size(linkSize.width, linkSize.height + 5));
  link->setAnchorPoint(engine::Vec2::ZERO);
  link->setPosition(0, 5);
  face->addChild(link);
  engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(255, 255, 255, 180), linkSize.width, 3);
  bar->setPosition(0, 0);
  face->addChild(bar);
  engine::MenuItemSprite* item =
      engine::MenuItemSprite::create(face, nullptr, [this](engine::Ref*) { whyDoWeNeedPermissionCallback(); });
  const float linkY = (portrait ? 0.6f : 0.5f) * size.height;
  item->setPosition(size.width / 2, linkY);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // With the menu at the panel's origin, the item's position can be given directly in panel
  // coordinates.
  menu->setPosition(0, 0);
  panel->addChild(menu, 1);

  engine::Label* explanation = whiteLabel(kExplanation, ScreenContext::small());
  if (!explanation) return;
  explanation->setMaxLineWidth(0.8f * size.width);
  explanation->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  explanation->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  // The text hangs from its top edge, so further wrapped lines grow downwards and not into the
  // link. In a portrait panel 400 high with a link 20 high, linkY is 240 and the explanation
  // starts at 210.
  explanation->setPosition(size.width / 2, linkY - 1.5f * linkSize.height);
  panel->addChild(explanation, 0, kExplanationTag);
}

void ProminentDisclosure::createButtons() {
  engine::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const engine::Size size = panel->getContentSize();
  engine::ui::Button* allow = titledButton(kAllowPicture, "Allow", nullptr);
  if (!allow) return;
  allow->setPosition(portrait ? engine::Vec2(0.5f * size.width, 0.23f * size.height)
                              : engine::Vec2(0.35f * size.width, 0.15f * size.height));
  allow->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { yesButtonPressed(sender, type); });
  panel->addChild(allow, 0, kAllowButtonTag);
  const engine::Size allowSize = allow->getContentSize();
  if (engine::ui::Button* deny = titledButton(kDenyPicture, "Deny", &allowSize)) {
    // Portrait stacks the buttons, landscape puts them side by side. The step of 1.6 heights
    // allows for the 1.2 scale: at a height of 50 the buttons stand 80 apart, are drawn 60 high
    // and leave a gap of 20.
    deny->setPosition(portrait ? engine::Vec2(0.5f * size.width, allow->getPositionY() - 1.6f * allowSize.height)
                               : engine::Vec2(0.65f * size.width, 0.15f * size.height));
    deny->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { noButtonPressed(sender, type); });
    panel->addChild(deny, 0, kDenyButtonTag);
  }
}

// ---- Answers ----

void ProminentDisclosure::yesButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type == engine::ui::Widget::TouchEventType::ENDED) accept();
}

// The install notice goes to the install tracker as the session's own
// notice does (CJabber::InstallNotify posts exactly this to the main
// thread); the disclosure is answered before any session exists.
void ProminentDisclosure::accept() {
  velmo::AnalyticsHandler::notifyServer(velmo::InstallTracker::INSTALL, std::string());
  // The flag is flushed before the layer goes, so the answer survives the app being closed right
  // afterwards. Removal comes last because it may release this object.
  engine::UserDefault::getInstance()->setBoolForKey(kAcceptedKey, true);
  engine::UserDefault::getInstance()->flush();
  removeFromParentAndCleanup(true);
}

void ProminentDisclosure::noButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  // The question's callback can run well after this method has returned. The reference it captures
  // keeps the disclosure alive until then, and also while accept() removes it from its parent.
  engine::RefPtr<ProminentDisclosure> self(this);
  PopUpDialog::createAndShowPopUpDialogWithLinks(
      "", kDenyQuestion, "No", "Yes",
      [self](int value) {
        if (value == kAccept) {
          self->accept();
        } else if (value == kQuit) {
          engine::Director::getInstance()->end();
        }
      },
      nullptr, kConfirmationTag, true);
}

void ProminentDisclosure::whyDoWeNeedPermissionCallback() {
  // The explanatory layer is looked up by tag so that a repeated tap cannot stack a second one.
  // Its z-order of 1 puts it above the panel, which is at 0.
  if (getChildByTag(kSafeAndSecureTag)) return;
  if (ProminentDisclosureSafeAndSecureLayer* layer = ProminentDisclosureSafeAndSecureLayer::create()) {
    addChild(layer, 1, kSafeAndSecureTag);
  }
}

void ProminentDisclosure::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stopped for whatever key it is, so the login screen below does not react as well. The back key
  // is passed on as a finished press of "Deny"; the sender may be null because noButtonPressed()
  // ignores it.
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) noButtonPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}
