// MainScene: the footer band (portrait), the rewards button with its
// animated border, the notifications button with its unread badge, and the
// 21-card button's information page.
#include "MainScene.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ApplicationRatingManager.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyLayout.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Button.h"
#include "velmo/DeviceHelper.h"
#include "velmo/Log.h"
#include "xmpp/records/GameStuffStruct.h"

using namespace lobby::internal;

namespace {

constexpr const char* kSmallBadge = "notification-circle.png";
constexpr const char* kBigBadge = "notification_bigger_circle.png";

// A picture that cannot be loaded leaves the badge with the one it has.
void setBadgePicture(engine::Sprite* badge, const char* name) {
  if (!badge) return;
  if (auto texture = engine::TextureCache::getInstance()->addImage(name)) badge->setTexture(texture);
}

// The band below the top strip: its middle.
float footerButtonY(const engine::Node* lobby) {
  const engine::Node* strip = lobby->getChildByTag(MainScene::kFooterStripTag);
  return strip ? (strip->getPositionY() - strip->getContentSize().height / 2) / 2 : -1;
}

}  // namespace

// Hangs the footer below the scroll-down arrow, so the node holding that arrow must exist first;
// its first child is taken as the arrow. Buttons already built are moved onto the band here, while
// the rewards and notifications buttons, if built later, look up the height themselves.
void MainScene::createBottomFooter() {
  engine::Node* down = getChildByTag(kScrollDownTag);
  engine::Node* arrow = down && !down->getChildren().empty() ? down->getChildren().front() : nullptr;
  if (!arrow) return;
  const float edge = arrow->getPositionY() - arrow->getContentSize().height / 2;
  engine::Scale9Sprite* band = engine::Scale9Sprite::create("footer_bg.png");
  engine::Scale9Sprite* strip = engine::Scale9Sprite::create("footer_bg_top.png");
  // Both pictures are needed; with one missing neither is added, and the buttons keep their
  // earlier places.
  if (!band || !strip) return;
  band->setContentSize(engine::Size(visibleSize_.width - 10, band->getContentSize().height));
  band->setPosition(visibleSize_.width / 2, edge - band->getContentSize().height / 2);
  addChild(band, 0, kFooterBandTag);
  // This sprite is never shown; its height is the unit for the strip. Without it the unit is 10,
  // which makes the strip 17 high.
  engine::Sprite* unit = engine::Sprite::create("transparentImage.png");
  strip->setContentSize(engine::Size(visibleSize_.width - 10, 1.7f * (unit ? unit->getContentSize().height : 10)));
  strip->setPosition(visibleSize_.width / 2, edge - strip->getContentSize().height / 2);
  addChild(strip, 0, kFooterStripTag);
  // Works only after the strip has been added, since footerButtonY finds it by its tag.
  const float y = footerButtonY(this);
  for (int tag : {kMenuButtonTag, kInviteButtonTag, kRewardsButtonTag}) {
    if (engine::Node* button = getChildByTag(tag)) button->setPositionY(y);
  }
  engine::Node* rewards = getChildByTag(kRewardsButtonTag);
  engine::Node* border = getChildByTag(kRewardsBorderTag);
  // The border is a child of the scene beside the button, not of the button, so it has to be moved
  // separately.
  if (rewards && border) border->setPositionY(rewards->getPositionY());
}

// Builds the button once; a second call returns at once. The place worked out first is
// provisional, since with the footer strip present its height is replaced at the end.
void MainScene::createRewardsButton() {
  if (getChildByTag(kRewardsButtonTag)) return;
  engine::ui::Button* rewards = pictureButton("rewards.png");
  if (!rewards) return;
  const LobbyFace* current = app();
  const appcore::SafeAreaRecord safe = current ? current->getSafeArea() : appcore::SafeAreaRecord();
  const engine::Size size = rewards->getContentSize();
  // An inset on the left moves the button further in: with a width of 100 its middle is at 70
  // without an inset and at 100 with one.
  engine::Vec2 place(size.width * (safe.leftInset > 0 ? 0.8f : 0.5f) + 20, size.height / 2 + 20);
  if (ScreenContext::isPortrait(visibleSize_)) {
    if (engine::Node* menu = getChildByTag(kMenuButtonTag)) {
      // Mirrors the menu button's distance from the right edge. On a screen 1080 wide, a menu
      // button at 1000 and 80 wide leaves 40; a rewards button 100 wide then goes to x 90, with
      // its left edge at 40.
      place.x = visibleSize_.width - (menu->getPositionX() + menu->getContentSize().width / 2) + size.width / 2;
    }
    place.y = size.height / 2 + 20 + safe.second;
  }
  rewards->setPosition(place);
  rewards->addClickEventListener([this](engine::Ref* sender) { RewardsButtonCB(sender); });
  addChild(rewards, 1, kRewardsButtonTag);
  if (engine::Sprite* border = picture("boder-1.png")) {
    border->setPosition(place);
    addChild(border, 1, kRewardsBorderTag);
    engine::Animation* animation = engine::Animation::create();
    for (const char* name : {"boder-1.png", "boder-2.png"}) {
      // The frame cache is asked first, and the picture is loaded directly when the cache does not
      // have it. A picture found in neither is left out of the animation.
      engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
      if (!frame) {
        if (auto texture = engine::TextureCache::getInstance()->addImage(name)) frame = engine::SpriteFrame::createWithTexture(texture);
      }
      if (frame) animation->addFrame(frame);
    }
    animation->setDelayPerUnit(0.3f);
    // The loop starts only with at least one frame. With both frames at 0.3 seconds one round
    // takes 0.6 seconds.
    if (animation->getFrameCount() > 0) {
      border->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    if (!ScreenContext::isPortrait(visibleSize_)) border->setScale(0.7f);
  }
  if (!ScreenContext::isPortrait(visibleSize_)) rewards->setScale(0.7f);
  const float y = footerButtonY(this);
  if (y >= 0) {
    rewards->setPositionY(y);
    if (engine::Node* border = getChildByTag(kRewardsBorderTag)) border->setPositionY(y);
  }
}

void MainScene::RewardsButtonCB(engine::Ref*) {
  sendUserJourneyEvent("Lobby_Rewards");
  openPage(urlOf("rewardsUrl"), urlOf("rewardsHeader"), 4, false);
}

// Builds the button and its badge once. With the button already there the new count is ignored;
// modifyUnreadMsgCount is the way to change it.
void MainScene::showUnreadNotificationBtn(const std::string& count) {
  if (getChildByTag(kNotificationsButtonTag)) return;
  engine::ui::Button* button = pictureButton("Bt-2.png");
  if (!button) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const engine::Size size = button->getContentSize();
  const LobbyFace* current = app();
  const appcore::SafeAreaRecord safe = current ? current->getSafeArea() : appcore::SafeAreaRecord();
  if (engine::Node* rewards = getChildByTag(kRewardsButtonTag)) {
    // Stands beside the rewards button, one and a half of its widths from its middle: from x 90
    // with a width of 100 to x 240. Build the rewards button first for this, as otherwise this
    // button takes the rewards button's place.
    button->setPosition(engine::Vec2(rewards->getPositionX() + 1.5f * rewards->getContentSize().width, rewards->getPositionY()));
  } else {
    engine::Node* menu = getChildByTag(kMenuButtonTag);
    float x = size.width * (safe.leftInset > 0 ? 0.8f : 0.5f) + 20;
    if (portrait && menu) {
      x = visibleSize_.width - (menu->getPositionX() + menu->getContentSize().width / 2) + size.width / 2;
      if (engine::Node* invite = getChildByTag(kInviteButtonTag)) {
        // With no rewards button in the row the invite button moves too, so that its left edge
        // lies at the middle of the screen.
        invite->setPositionX(visibleSize_.width / 2 + invite->getContentSize().width / 2);
      }
    }
    button->setPosition(engine::Vec2(x, menu ? menu->getPositionY() : size.height / 2 + 20));
  }
  if (!portrait) button->setScale(0.7f);
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    openNotificationPressed(sender, type);
  });
  addChild(button, 1, kNotificationsButtonTag);
  engine::Sprite* badge = picture(kSmallBadge);
  if (badge) {
    // The badge's middle sits close to the button's upper right corner. As a child of the button
    // it follows the button's moves and scale.
    badge->setPosition(size.width, 0.97f * size.height);
    badge->setScale(1.2f);
    // Building and updating ask two separate rules whether to hide the badge, so a change to when
    // it shows must look at both.
    badge->setVisible(!LobbyLayout::badgeHiddenAtBuild(count));
    button->addChild(badge, 1, kNotificationsBadgeTag);
  }
  if (notificationCount_) notificationCount_->removeFromParentAndCleanup(true);
  // The pointer stays null unless both the label and the badge come into being;
  // modifyUnreadMsgCount tests it before writing the count.
  notificationCount_ = nullptr;
  engine::Label* text = label(count, "Helvetica", portrait ? ScreenContext::smaller() : ScreenContext::small());
  if (text && badge) {
    if (LobbyLayout::bigBadge(count)) {
      if (portrait) {
        text->setSystemFontSize(ScreenContext::smallest());
      } else {
        text->setScale(0.9f);
      }
      setBadgePicture(badge, kBigBadge);
    }
    text->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(text);
    notificationCount_ = text;
  }
  const float y = footerButtonY(this);
  if (y >= 0) button->setPositionY(y);
}

// Changes the badge built by showUnreadNotificationBtn and does nothing before that. A count that
// hides the badge leaves the old text in the label, and the next visible count overwrites it. The
// label is made even when the badge starts hidden, so it can be shown here later.
void MainScene::modifyUnreadMsgCount(const std::string& count) {
  engine::Node* button = getChildByTag(kNotificationsButtonTag);
  auto* badge = button ? dynamic_cast<engine::Sprite*>(button->getChildByTag(kNotificationsBadgeTag)) : nullptr;
  if (!badge) return;
  if (LobbyLayout::badgeHiddenOnUpdate(count)) {
    badge->setVisible(false);
    return;
  }
  badge->setVisible(true);
  if (!notificationCount_) return;
  const bool big = LobbyLayout::bigBadge(count);
  notificationCount_->setScale(big ? 0.9f : 0.8f);
  notificationCount_->setSystemFontSize(big ? ScreenContext::smallest() : ScreenContext::small());
  setBadgePicture(badge, big ? kBigBadge : kSmallBadge);
  notificationCount_->setString(count);
  // Centred last, after the badge picture and the text have been chosen for the new count.
  notificationCount_->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
}

void MainScene::openNotificationPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // The listener gets the phases of a touch one by one; acting on the end alone opens the page
  // once per tap.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  sendUserJourneyEvent("Lobby_Inbox");
  openPage(urlOf("notificationUrl"), urlOf("notificationHeader"), 4, false);
}

void MainScene::infoButtonPressed(engine::Ref*) {
  const LobbyFace* current = app();
  // The page stays closed while the interactive tutorial is running, and the tap is not reported
  // either.
  if (!current || current->isInteractiveTutorialStarted()) return;
  sendUserJourneyEvent("Lobby_info_21_Points");
  const appcore::LobbySeams& seams = current->getLobbySeams();
  const Zuver_Ediriz::GameStuffStruct* stuff = current->getGameStuff();
  // The address comes from the installed function if there is one, else from the game record, else
  // it is empty.
  openPage(seams.twentyOneInfoPage ? seams.twentyOneInfoPage()
                                   : (stuff ? stuff->learn_twenty_one_rummy_tutorial_url : ""),
           "21 Card Rummy Info", 1, false);
}

// ---- Invite, rating, chips and the settings tap ----

void MainScene::inviteFriendCB(engine::Ref* sender) {
  // Checked before anything else, so an offline tap shows the dialog without being reported or
  // playing the click.
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "MainScene", "%s", "you are offline :!!!!!");
    PopUpDialog::createAndShowPopUpDialog("Velmo Rummy", "There is a problem with your internet connection.",
                                          kExitDialogTag);
    return;
  }
  auto* node = dynamic_cast<engine::Node*>(sender);
  // Reported only when the sender is the invite button itself; other senders, or none, still open
  // the invite layer.
  if (node && node->getTag() == kInviteButtonTag) sendUserJourneyEvent("Lobby_Share");
  GameSoundManager::getInstance()->playButtonSound();
  if (LobbyFace* current = app()) current->showInviteFeatureLayer();
}

void MainScene::rateButtonCB(engine::Ref*) {
  if (LobbyFace* current = app()) current->LogEventToServer("Rate_Icon_Home_Screen", std::string());
  GameSoundManager::getInstance()->playButtonSound();
  ApplicationRatingManager::getInstance()->userTapOnRateButton();
}

void MainScene::getChipsCB(engine::Ref*) {
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", " This feature is not available in this Game", kExitDialogTag);
}

// The tap reports itself and plays the click as the reopening rules say,
// then opens the side menu.
void MainScene::settingsCB(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node && node->getTag() == kMenuButtonTag) sendUserJourneyEvent("Lobby_Settings");
  LobbyFace* current = app();
  if (!current) return;
  // The sound setting holds for one opening. Someone who wants a silent reopening sets it to
  // false; this call skips the click and sets it back to true, so the next tap sounds again.
  if (current->getPlaySettingsOpenSound()) GameSoundManager::getInstance()->playButtonSound();
  current->setPlaySettingsOpenSound(true);
  addSettingLayer();
}

// The menu itself belongs to the settings screens: the application holds
// the maker the screens installed.
void MainScene::addSettingLayer() {
  LobbyFace* current = app();
  if (!current) return;
  current->setLayerState(6);
  engine::Node* menu = current->createSettingMenu();
  if (!menu) return;
  // The menu starts with its origin on the right edge of the visible area. Its order of 50 puts it
  // above the lobby's widgets added here with 0 or 1.
  menu->setPosition(visibleSize_.width, 0);
  addChild(menu, 50, kSettingMenuTag);
}

void MainScene::showShareButton() {
  if (engine::Node* invite = getChildByTag(kInviteButtonTag)) invite->setVisible(true);
}

void MainScene::showPreviouslyPlayedVideosBtn() {
  engine::Node* first = getChildByTag(kPlayedVideosFirstTag);
  engine::Node* second = getChildByTag(kPlayedVideosSecondTag);
  // The two nodes are shown together or not at all.
  if (!first || !second) return;
  first->setVisible(true);
  second->setVisible(true);
}
