// MainScene: the lobby scene, its layout, entering and leaving, the scroll
// arrows and the back key. The header's widgets are in MainScene_Header.cpp.
#include "MainScene.h"

#include "Classes/app/LoginDecisions.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyLayout.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/records/GameStuffStruct.h"

#include <algorithm>

namespace {

constexpr const char* kLandscapeBackground = "bg.png";
constexpr const char* kPortraitBackground = "bg_portrait1.png";
constexpr const char* kMenuPicture = "Menu_btn.png";
constexpr const char* kInvitePicture = "Bt-3.png";
constexpr const char* kBubblePicture = "invite_bg.png";
constexpr const char* kBadgePicture = "notification-circle.png";
constexpr const char* kArrowPicture = "arrow2.png";
constexpr const char* kExitTitle = "Quan Drelo";
constexpr const char* kExitMessage = "Are you sure you want to exit?";
// The dialog's answer that quits; any other value counts as staying.
constexpr int kExitYes = 2;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A button with the same picture in its three states, or null without it.
engine::ui::Button* pictureButton(const std::string& picture) {
  engine::ui::Button* button = engine::ui::Button::create(picture, picture, picture);
  // A button can be created without its picture, so a zero texture width is treated as a missing
  // one.
  return button && button->getNormalTextureSize().width > 0 ? button : nullptr;
}

// A picture button with a badge centred on its top-right corner.
engine::ui::Button* bubbleButton() {
  engine::ui::Button* button = pictureButton(kBubblePicture);
  if (!button) return nullptr;
  if (engine::Sprite* badge = engine::Sprite::create(kBadgePicture)) {
    // A child's coordinates start at the button's bottom-left corner, so the full content size is
    // the top-right corner.
    badge->setPosition(button->getContentSize().width, button->getContentSize().height);
    button->addChild(badge);
  }
  return button;
}

}  // namespace

engine::Scene* MainScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // If the lobby cannot be initialised the caller still gets a scene, only an empty one.
  if (MainScene* lobby = MainScene::create()) scene->addChild(lobby);
  return scene;
}

MainScene* MainScene::create() {
  auto* lobby = new MainScene();
  if (!lobby->init()) {
    // The object is not in the autorelease pool yet, so a failed init() has to delete it here.
    delete lobby;
    return nullptr;
  }
  lobby->autorelease();
  return lobby;
}

bool MainScene::init() {
  backKeyPressed_ = false;
  tapLimit_ = 7;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Popup details left by an earlier session are wiped before the layer is set up, so they are
  // gone even if Layer::init() then fails.
  store->setStringForKey("DISPLAY_POPUP_NAME", "");
  store->setStringForKey("DISPLAY_POPUP_CODE", "");
  store->setBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", false);
  store->flush();
  // A one-time password is a secret: it lives in the protected store only.
  engine::SecureStore::getInstance()->setStringForKey("OTP", "");
  engine::SecureStore::getInstance()->flush();
  visibleSize_ = ScreenContext::visibleSize();
  if (!Layer::init()) return false;
  cancelledTouches_ = 0;
  notificationCount_ = nullptr;
  guidedGameKind_.clear();
  return true;
}

// ---- Entering and leaving ----

void MainScene::onEnter() {
  // Read again because the screen may have turned between init() and entering; the layout below is
  // computed from this size.
  visibleSize_ = ScreenContext::visibleSize();
  LobbyFace* app = LobbyFace::current();
  if (app) app->setVariableForShowVideo(false);
  Layer::onEnter();
  enteredInPortrait_ = app ? !app->isLandscape() : ScreenContext::isPortrait(visibleSize_);
  addBackground();
  createMainScene();
  const bool accepted = engine::UserDefault::getInstance()->getBoolForKey("importantConfirmation", false);
  const bool announce = LobbyLayout::announcesLobby(app && app->isgooglePlayStoreBuild(), accepted);
  // The stored answer defaults to false, so a player who has never confirmed counts as not
  // accepted. When the lobby is not announced, the confirmation popup takes its place and the
  // session message further down is skipped as well.
  if (announce) {
    dispatcher()->dispatchCustomEvent(appcore::kShowMainSceneEvent, this);
  } else {
    showConfirmationPopup();
  }
  if (app && !app->getUnreadNotificationCount().empty()) showUnreadNotificationBtn(app->getUnreadNotificationCount());
  if (app && app->getVariabletoShowPreviouslyPlayedTableLayer()) {
    // Cleared before the hook runs, so the request is served once and the next entry does not
    // repeat it.
    app->setVariabletoShowPreviouslyPlayedTableLayer(false);
    const JoinHooks& joins = app->getJoinHooks();
    if (joins.showPreviouslyPlayedTables && app->getReplayPreviouslyPlayedTablesInfoStruct()) {
      joins.showPreviouslyPlayedTables(*app->getReplayPreviouslyPlayedTablesInfoStruct());
    }
  }

  // onExit() removes the scene's listeners, so the key listener is registered on every entry and
  // not in init().
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressedAndroid(key, event); };
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  if (announce) showSessionState();
  refreshPlayerAvatar();
  showPlayerMoney();
  showAddFundsBtn();
  showPreviouslyPlayedTablesButton();
  const Zuver_Ediriz::GameStuffStruct* stuff = app ? app->getGameStuff() : nullptr;
  if (stuff) {
    // Picture and link are paired by index and the shorter list decides: three pictures with two
    // links give two downloads.
    const std::size_t pages = std::min(stuff->image_url.size(), stuff->action_url_deeplink.size());
    for (std::size_t i = 0; i < pages; ++i) app->downloadImage(stuff->image_url[i], stuff->action_url_deeplink[i]);
    if (app->getInviteFeatureInfoStruct()) {
      // addSideButtons() creates the invite button hidden; it appears here only when both the game
      // data and the invite data have arrived.
      if (engine::Node* invite = getChildByTag(kInviteButtonTag)) invite->setVisible(true);
    }
    showVipBtn(stuff->vipbtnimageurl, stuff->vipbtn);
    if (app->getShowingVideoBtn()) showPreviouslyPlayedVideosBtn();
  }
  if (app) app->setPlaySettingsOpenSound(true);
}

void MainScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  LobbyFace* app = LobbyFace::current();
  if (!app) return;
  // A page held while the game turned to portrait opens now; otherwise the orientation is restored.
  if (!app->openHeldWebPage()) {
    updateOrientation();
    if (app->getWelcomePopUpRecieved()) app->setLayerState(appcore::kSubLayerWelcomePopup);
  }
  // Comes last so that the application reacts to the layer state set just above.
  app->OnLayerStateChange();
}

void MainScene::updateOrientation() {
  LobbyFace* app = LobbyFace::current();
  if (!app || app->get_check_for_mtt()) return;
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey("userOrientation", "");
  const bool landscape = app->isLandscape();
  // Only a stored choice that matches the present orientation ends here. An empty or unknown value
  // matches neither case, so the application is asked to turn just as for a real mismatch.
  if ((!landscape && stored == "portrait") || (landscape && stored == "landscape")) return;
  app->toOrientation(true, false, app->androidFocusChnaged());
  if (!app->isTableLandscape()) app->resetVariableForGamePlay(true);
}

void MainScene::showSessionState() {
  LobbyFace* app = LobbyFace::current();
  if (!app) return;
  const appcore::LobbySeams& seams = app->getLobbySeams();
  // Without the client's state only an open session is known for sure.
  if (!seams.jabberState && !app->isLoggedIn()) return;
  // Without the hook, state 3 stands for the open session that the check above has established.
  const int state = seams.jabberState ? seams.jabberState() : 3;
  if (state < 0) return;  // no client yet: no login was started
  app->showMessageDialog(LobbyLayout::sessionText(state, velmo::DeviceHelper::getInstance()->IsNetworkAvailable()));
}

void MainScene::onExit() {
  if (getNumberOfRunningActions() > 0) stopAllActions();
  // Taken down together with the scene's actions and listeners, so neither outlives the visit.
  removeChildByTag(kPromotionalGamesTag, true);
  if (notificationCount_) notificationCount_->removeFromParentAndCleanup(true);
  // The pointer is cleared because the label may be destroyed by its removal, and a later exit or
  // entry must not reach it.
  notificationCount_ = nullptr;
  // The true makes the removal cover the children's listeners as well as the lobby's own.
  dispatcher()->removeEventListenersForTarget(this, true);
  Layer::onExit();
}

void MainScene::addBackground() {
  engine::Sprite* background = engine::Sprite::create(enteredInPortrait_ ? kPortraitBackground : kLandscapeBackground);
  if (!background) return;
  const engine::Size size = background->getContentSize();
  // Width and height are stretched separately to fill the screen, so proportions may change: a
  // 1280 x 720 picture on 1920 x 1200 is scaled by 1.5 and about 1.67. The check avoids dividing
  // by zero.
  if (size.width > 0 && size.height > 0) {
    background->setScale(visibleSize_.width / size.width, visibleSize_.height / size.height);
  }
  background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(background, 0);
}

// ---- Layout ----

void MainScene::createMainScene() {
  // Builds the children in an order that matters: the scroll view must exist before the arrows,
  // which find it by tag and measure it, and addScrollArrows() also sets headerHeight_. Arrows,
  // header, footer and touch recorder belong to the portrait layout only.
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const LobbyFace* app = LobbyFace::current();
  addSideButtons();
  const Zuver_Ediriz::GameStuffStruct* stuff = app ? app->getGameStuff() : nullptr;
  // The setting is text, and only the exact word "true" enables the button; "True" or "1" does
  // not.
  if (stuff && stuff->enableRewardsBtn == "true") createRewardsButton();
  addHiddenMessageButtons();
  addGameScrollView();
  if (portrait) {
    addScrollArrows();
    createTopHeader();
    createBottomFooter();
  }
  createButtonScrollView(false);
  showMyaccountBtn();
  if (portrait) addTouchRecorder();
  addProfileButton();
  refreshPlayerAvatar();
  refreshRequestLayer();
  updateIncomingMessageButton();
  showBonus(app && app->isShowBonus());
  updateIncomingMessageButton();
}

// Portrait: where the last touch on the lobby began (the game buttons take
// only taps that began inside their scroll view).
void MainScene::addTouchRecorder() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    lastTouch_ = touch->getLocation();
    // Claims each touch that gets this far. Children drawn above the lobby are asked first, and
    // the portrait scroll view does not swallow its touches, so those are recorded here too.
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void MainScene::addSideButtons() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::ui::Button* menu = pictureButton(kMenuPicture);
  // The invite button is placed relative to the menu button, so without the menu picture neither
  // is made.
  if (!menu) return;
  const engine::Size menuSize = menu->getContentSize();
  // Landscape position, 20 from the right and bottom edges. On a width of 1280 with a menu 100
  // wide, the menu's centre is at 1210 and the invite's right edge at 1140.
  menu->setPosition(engine::Vec2(visibleSize_.width - menuSize.width / 2 - 20, menuSize.height / 2 + 20));
  menu->addClickEventListener([this](engine::Ref* sender) { settingsCB(sender); });
  addChild(menu, 1, kMenuButtonTag);

  engine::ui::Button* invite = pictureButton(kInvitePicture);
  if (invite) {
    invite->setScale9Enabled(true);
    invite->setContentSize(invite->getNormalTextureSize());
    invite->setAnchorPoint(engine::Vec2(1, 0.5f));
    invite->setPosition(engine::Vec2(menu->getPositionX() - menuSize.width / 2 - 20, menu->getPositionY()));
    // Stays hidden until onEnter() finds the invite data.
    invite->setVisible(false);
    invite->addClickEventListener([this](engine::Ref* sender) { inviteFriendCB(sender); });
    addChild(invite, 1, kInviteButtonTag);
  }
  if (portrait && invite) {
    const float s = LobbyFace::current() ? LobbyFace::current()->getSafeArea().second : 0;
    const engine::Size inviteSize = invite->getContentSize();
    // Portrait replaces both positions and lifts them by the second safe-area value. The invite
    // keeps its right-edge anchor: on a width of 720 with both pictures 100 wide it covers 390 to
    // 490, and the menu is centred at 590.
    invite->setPosition(engine::Vec2(visibleSize_.width / 2 + 1.3f * inviteSize.width, s + inviteSize.height / 2 + 20));
    menu->setPosition(engine::Vec2(invite->getPositionX() + inviteSize.width, s + menuSize.height / 2 + 20));
  }
  if (!portrait) {
    // Scaling comes after placing, so the gaps widen: with a menu 100 wide the space between the
    // two grows from 20 to 35.
    menu->setScale(0.7f);
    if (invite) invite->setScale(0.7f);
  }
}

void MainScene::addHiddenMessageButtons() {
  engine::ui::Button* messages = bubbleButton();
  if (!messages) return;
  const engine::Size size = messages->getContentSize();
  // Offsets are measured in button sizes from the top-right corner: a 40 x 40 button is centred 60
  // from the right and 100 from the top, and the requests button 60 further left.
  messages->setPosition(engine::Vec2(visibleSize_.width - 1.5f * size.width, visibleSize_.height - 2.5f * size.height));
  messages->setVisible(false);
  messages->addClickEventListener([this](engine::Ref* sender) { MsOpenCB(sender); });
  // Above the game buttons' scroll view, which covers this height in landscape and would take the taps.
  addChild(messages, kCountButtonsZOrder, kMessagesButtonTag);
  if (engine::Sprite* icon = engine::Sprite::create("notification.png")) {
    icon->setPosition(messages->getPosition());
    // The icon is a sibling of the button and not its child, so showing or hiding the button does
    // not affect it; both have to be switched.
    icon->setVisible(false);
    addChild(icon, kCountButtonsZOrder, kMessagesIconTag);
  }
  if (engine::ui::Button* requests = bubbleButton()) {
    requests->setPosition(engine::Vec2(messages->getPositionX() - 1.5f * size.width, messages->getPositionY()));
    requests->setVisible(false);
    requests->addClickEventListener([this](engine::Ref*) { showRequestLayer(); });
    addChild(requests, kCountButtonsZOrder, kRequestsButtonTag);
    if (engine::Sprite* icon = engine::Sprite::create("Friend_request.png")) {
      // Sharing the button's anchor as well as its position keeps the icon aligned with it.
      icon->setAnchorPoint(requests->getAnchorPoint());
      icon->setPosition(requests->getPosition());
      icon->setVisible(false);
      addChild(icon, kCountButtonsZOrder, kRequestsIconTag);
    }
  }
}

void MainScene::addGameScrollView() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  scroll->setScrollBarEnabled(portrait);
  scroll->setContentSize(engine::Size(visibleSize_.width, 0.55f * visibleSize_.height));
  scroll->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  if (portrait) {
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    // Lets touches through to the recorder on the lobby, which notes where they began.
    scroll->setSwallowTouches(false);
    scroll->setPosition(engine::Vec2(visibleSize_.width / 2, visibleSize_.height / 2));
  } else {
    scroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    // On a height of 720 the view is 396 high and centred at 388.5, so it reaches from 190.5 to
    // 586.5.
    scroll->setPosition(engine::Vec2(visibleSize_.width / 2, 0.55f * visibleSize_.height - 7.5f));
  }
  // The inner container starts as large as the view, so there is nothing to scroll until it is
  // enlarged.
  scroll->setInnerContainerSize(scroll->getContentSize());
  addChild(scroll, 0, kGameScrollViewTag);
}

void MainScene::addScrollArrows() {
  engine::Node* scroll = getChildByTag(kGameScrollViewTag);
  if (!scroll) return;
  const engine::Rect box = scroll->getBoundingBox();
  // Builds one arrow, or returns null without its picture. The same picture serves both
  // directions, turned by 180 degrees for up.
  auto arrow = [this](int tag, float rotation, const engine::ccMenuCallback& callback) -> engine::Menu* {
    engine::Sprite* normal = engine::Sprite::create(kArrowPicture);
    engine::Sprite* pressed = engine::Sprite::create(kArrowPicture);
    if (!normal || !pressed) return nullptr;
    pressed->setScale(0.88f);
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, callback);
    item->setRotation(rotation);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    // With the menu at the origin, the item's position can be given directly in lobby coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 2, tag);
    return menu;
  };
  if (engine::Menu* down = arrow(kScrollDownTag, 0, [this](engine::Ref* s) { onScrollViewDownButtonPressed(s); })) {
    engine::Node* item = down->getChildren().front();
    // The arrow touches the view's lower edge from outside: on a height of 1280 the view starts at
    // 288, so an arrow 40 high is centred at 268.
    item->setPosition(visibleSize_.width / 2, box.getMinY() - item->getContentSize().height / 2);
  }
  if (engine::Menu* up = arrow(kScrollUpTag, 180, [this](engine::Ref* s) { onScrollViewUpButtonPressed(s); })) {
    engine::Node* item = up->getChildren().front();
    item->setPosition(visibleSize_.width / 2, box.getMaxY() + item->getContentSize().height / 2);
    // What is left above the up arrow. With the view's top at 992 and an arrow 40 high, the arrow
    // ends at 1032 and 248 remains of 1280. If the arrow picture is missing, headerHeight_ is not
    // set here.
    headerHeight_ = visibleSize_.height - (item->getPositionY() + item->getContentSize().height / 2);
  }
}

void MainScene::onScrollViewDownButtonPressed(engine::Ref*) {
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag));
  if (!scroll) return;
  // LobbyLayout picks the target from the current percentage; no value means the view stays where
  // it is.
  if (std::optional<float> target = LobbyLayout::scrollDownTarget(scroll->getScrolledPercentVertical())) {
    scroll->scrollToPercentVertical(*target, 0.2f, false);
  }
}

void MainScene::onScrollViewUpButtonPressed(engine::Ref*) {
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag));
  if (!scroll) return;
  if (std::optional<float> target = LobbyLayout::scrollUpTarget(scroll->getScrolledPercentVertical())) {
    scroll->scrollToPercentVertical(*target, 0.2f, false);
  }
}

// ---- Leaving the guided tutorial and losing the connection ----

void MainScene::removeTutorialLayer() {
  if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag))) {
    // Touch is given back whether or not the overlay is present, because a lost connection also
    // comes through here and must not leave the game list locked.
    scroll->setTouchEnabled(true);
  }
  removeChildByTag(kGuidedOverlayTag, true);
}

// The application has removed the lobby's panels by tag already.
void MainScene::onConnectionLost() { removeTutorialLayer(); }

// ---- The back key ----

void MainScene::onKeyPressedAndroid(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::KEY_BACK) backKeyPressed_ = true;
}

void MainScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  // Until the lobby has seen a back press of its own, releases are ignored, such as the end of a
  // press that began on the previous screen.
  if (key != engine::KeyCode::KEY_BACK || !backKeyPressed_) return;
  const LobbyFace* app = LobbyFace::current();
  if (app && app->isInteractiveTutorialStarted()) return;
  // An open tournament dialog uses up the key: the first back closes it, and only the next one
  // asks about leaving.
  if (getChildByTag(kTournamentDialogTag)) {
    removeChildByTag(kTournamentDialogTag, true);
    return;
  }
  androidBackButtonPressed();
}

void MainScene::androidBackButtonPressed() {
  PopUpDialog::createAndShowPopUpDialog(
      kExitTitle, kExitMessage, "Yes", "No", true,
      [](int value) {
        if (value == kExitYes) {
          engine::Director::getInstance()->end();
        } else if (LobbyFace* app = LobbyFace::current()) {
          app->removePopupDialogsIfAny();
        }
      },
      kExitDialogTag, false);
}
