/*
 * Builds the share popup as it enters the stage, then reacts to touches, keys and share results.
 * Entering registers a built popup with ShareViaHandler, and leaving takes it off again. Both
 * share buttons hand over to runInviteShare; whatsAppPending_ marks a WhatsApp press so that
 * onShareError can tell whether an error concerns it. The ways to close the popup from inside meet
 * in removeDialog.
 */
#include "InviteFeatureLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/InviteShares.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/ShareViaHandler.h"

namespace {

constexpr const char* kBoldFont = "helvetica-bold.ttf";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

void sendJourneyEvent(const std::string& event) {
  if (LobbyFace* app = LobbyFace::current()) app->sendUserJourneyEvent(event);
}

}  // namespace

InviteFeatureLayer::InviteFeatureLayer() { init(); }

void InviteFeatureLayer::onEnter() {
  Layer::onEnter();
  if (!built_) build();
  // listening_ pairs each addListener with one removeListener. A popup that could not build itself
  // does not listen.
  if (built_ && !listening_) {
    ShareViaHandler::getInstance()->addListener(this);
    listening_ = true;
  }
}

void InviteFeatureLayer::onExit() {
  if (listening_) {
    ShareViaHandler::getInstance()->removeListener(this);
    listening_ = false;
  }
  // The shade holds the touch listener and the layer the key listener, so both targets are
  // cleared. There is no shade if build left early.
  if (engine::Node* shade = getChildByTag(kShadeTag)) dispatcher()->removeEventListenersForTarget(shade, false);
  dispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

void InviteFeatureLayer::build() {
  const LobbyFace* app = LobbyFace::current();
  // Leaves before built_ is set, so a later onEnter tries again.
  if (!app || !app->getInviteFeatureInfoStruct()) return;
  built_ = true;
  const engine::Size visible = ScreenContext::visibleSize();
  const bool portrait = app->isPortraitMode();
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(5, 33, 5, 180), visible.width, visible.height);
  addChild(shade, 0, kShadeTag);
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create("ShareBg.png");
  if (panel) {
    // Has to come before addButtons, which centres the menu by the panel's content size.
    if (portrait) panel->setContentSize(engine::Size(0.93f * visible.width, 0.45f * visible.height));
    panel->setPosition(visible.width / 2, visible.height / 2);
    shade->addChild(panel, 0, kPanelTag);
    addButtons(panel, portrait);
  }
  // panel is null when its picture did not load; a touch ending anywhere then closes the popup.
  acceptTouches(shade, panel);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void InviteFeatureLayer::addButtons(engine::Node* panel, bool portrait) {
  struct Choice {
    const char* picture;
    const char* caption;
    int tag;
    engine::ccMenuCallback action;
  };
  const Choice choices[] = {
      {"whatsapp.png", "WhatsApp", kWhatsAppTag, [this](engine::Ref* s) { whatsAppButtonPressed(s); }},
      {"otherShare.png", "Others", kOthersTag, [this](engine::Ref* s) { otherOptionsButtonPressed(s); }},
  };
  engine::Menu* menu = engine::Menu::create();
  for (const Choice& choice : choices) {
    // The normal and pressed looks need a sprite each, because a node can have only one parent.
    engine::Sprite* normal = engine::Sprite::create(choice.picture);
    engine::Sprite* pressed = engine::Sprite::create(choice.picture);
    // A missing picture costs its own button and leaves the other in place.
    if (!normal || !pressed) continue;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, choice.action);
    item->setScale(portrait ? 1.2f : 0.9f);
    if (engine::Label* caption = engine::Label::createWithTTF(choice.caption, kBoldFont, ScreenContext::regular())) {
      caption->setTextColor(engine::Color4B::WHITE);
      // The caption hangs by its top centre, 10 below the picture's lower edge.
      caption->setAnchorPoint(engine::Vec2(0.5f, 1));
      caption->setPosition(normal->getContentSize().width / 2, -10);
      item->addChild(caption);
    }
    menu->addChild(item, 0, choice.tag);
  }
  // Spaces the items the menu holds by now, so it has to follow the loop.
  menu->alignItemsHorizontallyWithPadding(portrait ? 200 : 50);
  const engine::Size size = panel->getContentSize();
  menu->setPosition(size.width / 2, size.height / 2);
  panel->addChild(menu, 1, kMenuTag);
}

// Every touch stops at the shade; one that ends outside the panel closes the popup.
void InviteFeatureLayer::acceptTouches(engine::Node* shade, engine::Node* panel) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this, shade, panel](engine::Touch* touch, engine::Event*) {
    // The panel's bounding box is in its parent's coordinates, so the touch is brought into the
    // shade's space first. Where the touch began is not looked at: a drag from the panel's
    // background to the shade closes the popup too.
    const engine::Vec2 point = shade->convertToNodeSpace(touch->getLocation());
    if (panel && panel->getBoundingBox().containsPoint(point)) return;
    removeDialog();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, shade);
}

void InviteFeatureLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every released key is stopped here, not just the back key, so listeners further on do not
  // react behind the popup.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) removeDialog();
}

void InviteFeatureLayer::removeDialog() {
  LobbyFace* app = LobbyFace::current();
  // A code that another sub-layer has recorded meanwhile is left alone. The removal comes last
  // because it may free the layer.
  if (app && app->getLayerState() == kInviteSubLayer) app->setLayerState(appcore::kNoSubLayer);
  removeFromParentAndCleanup(true);
}

void InviteFeatureLayer::cancelPressed(engine::Ref*) { removeDialog(); }

void InviteFeatureLayer::whatsAppButtonPressed(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  // Set before the share starts, so that an error reported during the call is still recognised.
  whatsAppPending_ = true;
  sendJourneyEvent("Lobby_Share_Whatsapp");
  runInviteShare(inviteShares().whatsApp);
}

void InviteFeatureLayer::otherOptionsButtonPressed(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  sendJourneyEvent("Lobby_Share_Others");
  runInviteShare(inviteShares().shareSheet);
}

void InviteFeatureLayer::onShareError(ErrorCode, const std::string&) {
  // Reading and clearing the flag first means one press brings at most one message, and an error
  // with no WhatsApp press pending stays silent.
  const bool mine = whatsAppPending_;
  whatsAppPending_ = false;
  if (!mine) return;
  LobbyFace* app = LobbyFace::current();
  // Without the application the hooks are empty, and the test below skips the message.
  const LoginHooks hooks = app ? app->getLoginHooks() : LoginHooks();
  if (hooks.messageBox) hooks.messageBox("Please install WhatsApp to invite friends.", "Quandrelo");
}
