// MainScene: the header's widgets: the profile button with the avatar and the
// player's name, the money box and the my-account button. Their buttons'
// pages and the avatar and banner downloads join with the lobby's services.
#include "MainScene.h"

#include <functional>
#include <optional>
#include <utility>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyLayout.h"
#include "LobbyWidgets_internal.h"
#include "VipLayer.h"
#include "velmo/GameHelper.h"
#include "velmo/WebManager.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ClippingNode.h"

namespace {

constexpr const char* kAvatarFrame = "profile-pic.png";
constexpr const char* kDefaultAvatar = "player_male.png";
constexpr const char* kMoneyBoxPicture = "chips-bg.png";
constexpr const char* kNameFont = "helvetica-bold.ttf";
constexpr const char* kMeasureFont = "helvetica.ttf";
constexpr const char* kMyAccountPicture = "my-account.png";
constexpr const char* kMyAccountLandscapePicture = "my-account_landscape.png";

// The player's name cut to the width, measured as the name label's font would.
std::string fittedName(const std::string& name, float width) {
  const float size = ScreenContext::small();
  // Each text tried is measured by building a label for it; no value is returned when the label
  // cannot be made.
  return appcore::getTrimmedStringToFitIn(name, width, [size](const std::string& text) -> std::optional<float> {
    engine::Label* label = engine::Label::createWithTTF(text, kMeasureFont, size);
    if (!label) return std::nullopt;
    return label->getContentSize().width;
  });
}

std::string playerName() {
  const LobbyFace* app = LobbyFace::current();
  return app ? app->getMyName() : std::string();
}

std::string playerMoney() {
  const LobbyFace* app = LobbyFace::current();
  std::string money = app ? app->getMyMoney() : std::string();
  // Changes the string in place. It is a local copy, so the application's own amount stays as it
  // is.
  LobbyFace::insertCurrencySymbol(money);
  return money;
}

}  // namespace

// Builds the button, the avatar frame and an empty name label. The name is filled in later by
// updateChips, and the picture inside the frame by refreshPlayerAvatar, both of which find their
// nodes by tag.
void MainScene::addProfileButton() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::Sprite* avatar = engine::Sprite::create(kAvatarFrame);
  if (!avatar) return;
  avatar->setAnchorPoint(engine::Vec2::ZERO);
  avatar->setPosition(0, 0);
  const engine::Size avatarSize = avatar->getContentSize();

  engine::ui::Button* profile = engine::ui::Button::create(kAvatarFrame);
  profile->setScale9Enabled(true);
  profile->setContentSize(avatarSize);
  // Hides the button's own picture; the frame the player sees is the avatar child, and the button
  // is there to take the click.
  profile->setOpacity(0);
  profile->setAnchorPoint(engine::Vec2(0, 0.5f));
  profile->addChild(avatar, 0, kAvatarTag);
  profile->addClickEventListener([this](engine::Ref* sender) { MyInfoBackgroundCB(sender); });
  if (portrait) {
    engine::Node* account = getChildByTag(kMyAccountButtonTag);
    // In portrait the button lines up with the my-account button, so that one has to be built
    // first; otherwise the middle of this one lies on the top edge of the screen.
    profile->setPosition(engine::Vec2(avatarSize.width / 3, account ? account->getPositionY() : visibleSize_.height));
  } else {
    const LobbyFace* app = LobbyFace::current();
    profile->setScale(0.8f);
    const float x = LobbyLayout::profileButtonX(app ? app->getSafeArea().leftInset : 0);
    // The anchor is at half height, so half the scaled height is taken off: on a screen 720 high a
    // frame of 100 goes to y 680 and, drawn 80 high, touches the top edge.
    profile->setPosition(engine::Vec2(x, visibleSize_.height - 0.8f * avatarSize.height / 2));
  }
  addChild(profile, 1, kProfileButtonTag);

  engine::Label* name = engine::Label::createWithTTF("", kNameFont, portrait ? ScreenContext::small() : ScreenContext::regular());
  if (!name) return;
  name->setAnchorPoint(engine::Vec2(0, 0.5f));
  name->setTextColor(engine::Color4B::WHITE);
  name->setPosition(avatarSize.width + 5, avatarSize.height / 2);
  if (!portrait) name->setScale(1.2f);
  profile->addChild(name, 0, kNameLabelTag);
}

// Refreshes the texts, then the picture. The sprite to load into exists only after the default
// picture has been built, so a first call builds the default one even when a player record is
// there, and a later call downloads into it.
void MainScene::refreshPlayerAvatar() {
  engine::Node* profile = getChildByTag(kProfileButtonTag);
  if (!profile) return;
  updateChips();
  engine::Node* frame = profile->getChildByTag(kAvatarTag);
  if (!frame) return;
  LobbyFace* app = LobbyFace::current();
  // The player's own picture: fetched afresh onto the avatar already built.
  const Zuver_Ediriz::PlayerInfoUpdateStruct* update = app ? app->getPlayerInfoUpdateStruct() : nullptr;
  // A record can only come from the application, so app needs no further check inside this branch.
  if (update && getplayerAvtarSprite()) {
    hangBanner(frame);
    // The stored file is deleted first; otherwise the old picture under the same address could be
    // used again.
    velmo::WebManager::getInstance()->deleteFileWithUrl(update->image, "");
    app->downloadSpriteForRefreshPlayerAvtar(update->image, getplayerAvtarSprite());
    return;
  }
  // Empties the frame, including the clip of an earlier build and the banner, so repeated calls do
  // not pile up pictures.
  frame->removeAllChildren();
  engine::Sprite* stencil = engine::Sprite::create(kAvatarFrame);
  engine::Sprite* picture = engine::Sprite::create(kDefaultAvatar);
  if (stencil && picture) {
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // The frame picture serves as the stencil: the avatar shows where the frame's alpha is above
    // one half, which cuts it to the frame's shape.
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(false);
    clip->setScale(0.9f);
    clip->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    // Together with the clip's 0.9 this draws the picture at 0.99 of its natural size, while the
    // stencil is drawn at 0.9.
    picture->setScale(1.1f);
    clip->addChild(picture, 0, kAvatarSpriteTag);
    frame->addChild(clip, 0, kAvatarClipTag);
  }
  // Hung after the rebuild, so the rebuild does not take it away again.
  hangBanner(frame);
}

// The club banner, once in the cache, hangs below the avatar (one at a time).
void MainScene::hangBanner(engine::Node* frame) {
  // Taken away before the address is looked at, so the old banner also disappears when the club no
  // longer has one or its file is missing.
  frame->removeChildByTag(kAvatarBannerTag, true);
  const LobbyFace* app = LobbyFace::current();
  if (!app || app->getBannerImgUrl().empty()) return;
  const std::string file = velmo::WebManager::getInstance()->getCompleteFileName(app->getBannerImgUrl(), "");
  engine::Sprite* banner = file.empty() ? nullptr : engine::Sprite::create(file);
  if (!banner) return;
  banner->setScale(0.6f);
  // The anchor in the middle of the upper edge, placed at y 0, makes the banner hang down from the
  // frame's lower edge.
  banner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  banner->setPosition(frame->getContentSize().width / 2, 0);
  frame->addChild(banner, 1, kAvatarBannerTag);
}

// Follows the chain button, frame, clip, sprite by their tags and gives null as soon as one link
// is missing, which is how refreshPlayerAvatar knows that nothing has been built yet.
engine::Sprite* MainScene::getplayerAvtarSprite() {
  engine::Node* profile = getChildByTag(kProfileButtonTag);
  engine::Node* frame = profile ? profile->getChildByTag(kAvatarTag) : nullptr;
  engine::Node* clip = frame ? frame->getChildByTag(kAvatarClipTag) : nullptr;
  return clip ? dynamic_cast<engine::Sprite*>(clip->getChildByTag(kAvatarSpriteTag)) : nullptr;
}

// Writes the current money and name into the labels already built. The profile button is required;
// the money box may still be missing.
void MainScene::updateChips() {
  engine::Node* profile = getChildByTag(kProfileButtonTag);
  if (!profile) return;
  engine::Node* box = getChildByTag(kMoneyBoxTag);
  if (auto* money = box ? dynamic_cast<engine::Label*>(box->getChildByTag(kMoneyLabelTag)) : nullptr) {
    money->setString(playerMoney());
  }
  if (auto* name = dynamic_cast<engine::Label*>(profile->getChildByTag(kNameLabelTag))) {
    // The room for the name depends on headerHeight_, which createTopHeader sets, so in portrait
    // the header should be built before the name is fitted.
    name->setString(fittedName(playerName(), LobbyLayout::nameWidth(ScreenContext::isPortrait(visibleSize_), headerHeight_)));
  }
  // An open points chooser shows the new balance and what it now allows.
  LobbyFace* app = LobbyFace::current();
  // The layer can be of another kind or absent; the cast lets only a points chooser through.
  if (auto* chooser = app ? dynamic_cast<AppPointsChooser*>(app->getMoneyRummyPointsTableInfoLayer()) : nullptr) {
    chooser->UpdateValuesAfterDeposit();
  }
}

// The first call builds the box, later ones only replace the text. In portrait the header strip
// should be there already, because the box is placed by it and an existing box is not moved again.
void MainScene::showPlayerMoney() {
  if (engine::Node* box = getChildByTag(kMoneyBoxTag)) {
    if (auto* money = dynamic_cast<engine::Label*>(box->getChildByTag(kMoneyLabelTag))) money->setString(playerMoney());
    return;
  }
  engine::Scale9Sprite* box = engine::Scale9Sprite::create(kMoneyBoxPicture);
  if (!box) return;
  box->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  engine::Node* strip = getChildByTag(kHeaderStripTag);
  if (ScreenContext::isPortrait(visibleSize_) && strip) {
    // The anchor is on the upper edge, so adding half the height centres the box on the strip: a
    // box of 60 on a strip at 1600 has its top at 1630.
    box->setPosition(visibleSize_.width / 2, strip->getPositionY() + box->getContentSize().height / 2);
  } else {
    // Without the header strip the box sits 20 below the top, shrunk to 0.9.
    const engine::Size natural = box->getContentSize();
    // Changes the nine-slice size instead of the scale, so the money label inside keeps its full
    // size: 200 by 60 becomes 180 by 54.
    box->setPreferredSize(engine::Size(0.9f * natural.width, 0.9f * natural.height));
    box->setPosition(visibleSize_.width / 2, visibleSize_.height - 20);
  }
  addChild(box, 1, kMoneyBoxTag);
  engine::Label* money = engine::Label::createWithSystemFont(playerMoney(), kNameFont, ScreenContext::larger());
  if (!money) return;
  money->setAnchorPoint(engine::Vec2(0, 0.5f));
  money->setPosition(20, box->getContentSize().height / 2);
  box->addChild(money, 0, kMoneyLabelTag);
}

void MainScene::showMyaccountBtn() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // Read from headerHeight_, so createTopHeader has to come first in portrait. A height of exactly
  // 300 still takes the landscape picture.
  const bool tallHeader = portrait && headerHeight_ > 300;
  const char* picture = tallHeader ? kMyAccountPicture : kMyAccountLandscapePicture;
  engine::ui::Button* account = engine::ui::Button::create(picture, picture);
  // A button can be created although its picture was not found; a width of 0 shows that, and no
  // invisible button is added.
  if (!account || account->getNormalTextureSize().width <= 0) return;
  account->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  account->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    myAccountBtnPressed(sender, type);
  });
  const engine::Size size = account->getContentSize();
  if (!portrait) {
    account->setScale(0.8f);
    account->setPosition(engine::Vec2(visibleSize_.width - size.width / 2 - 20, visibleSize_.height - size.height / 1.7f));
  } else {
    if (!tallHeader) account->setScale(0.9f);
    // A larger divisor brings the middle nearer to the right edge. A picture 140 wide under a tall
    // header and one 170 wide under a low one both end up 100 from the edge.
    const float divisor = tallHeader ? 1.4f : 1.7f;
    account->setPosition(engine::Vec2(visibleSize_.width - size.width / divisor, visibleSize_.height - headerHeight_ / 2));
  }
  addChild(account, 1, kMyAccountButtonTag);
}

// ---- The header band (portrait) ----

void MainScene::createTopHeader() {
  // The header is measured from the scroll-up arrow, the first child of its node, so that node
  // must be built before. Without it neither headerHeight_ nor the strip is set, and the methods
  // that read them fall back to their other layouts.
  engine::Node* up = getChildByTag(kScrollUpTag);
  engine::Node* arrow = up && !up->getChildren().empty() ? up->getChildren().front() : nullptr;
  if (!arrow) return;
  const float edge = arrow->getPositionY() + arrow->getContentSize().height / 2;
  // Set before the pictures are loaded, so the height holds even if the band is missing. With a
  // screen of 1920 and an arrow at 1600 that is 40 high, the edge is 1620 and the header 300.
  headerHeight_ = visibleSize_.height - edge;
  if (engine::Scale9Sprite* band = engine::Scale9Sprite::create("header_bg.png")) {
    band->setContentSize(engine::Size(visibleSize_.width / 1.01f, headerHeight_));
    band->setPosition(visibleSize_.width / 2, edge + headerHeight_ / 2);
    addChild(band, 0, kHeaderBandTag);
    if (engine::Scale9Sprite* strip = engine::Scale9Sprite::create("header_bg_top.png")) {
      engine::Sprite* unit = engine::Sprite::create("transparentImage.png");
      const float height = 1.7f * (unit ? unit->getContentSize().height : 10);
      strip->setContentSize(engine::Size(visibleSize_.width / 1.04f, height));
      // The band's lower edge plus a little more than a third of the strip's height: a strip of 27
      // has its middle 10 above the edge, so it laps slightly over it.
      strip->setPosition(visibleSize_.width / 2, band->getPositionY() - headerHeight_ / 2 + height / 2.7f);
      addChild(strip, 0, kHeaderStripTag);
    }
  }
}

// ---- Add funds, my account and the profile page ----

void MainScene::showAddFundsBtn() {
  GameHelper::logCrash("MainScene", "showAddFundsBtn 1");
  const LobbyFace* app = LobbyFace::current();
  // The button lives inside the money box, so showPlayerMoney must have built that first.
  auto* box = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(kMoneyBoxTag));
  if (!app || !box || !LobbyLayout::addFundsButtonShown(app->getAddFundBtnStatus())) return;
  auto* money = dynamic_cast<engine::Label*>(box->getChildByTag(kMoneyLabelTag));
  // The length counts the bytes of the text with its currency symbol, so a symbol outside ASCII
  // counts as more than one.
  if (money && money->getString().size() >= 11 && ScreenContext::isPortrait(visibleSize_)) {
    // The width is taken from a fresh copy of the picture, not from the box, so repeated calls do
    // not widen it further: a picture of 200 gives 230 each time.
    if (engine::Sprite* natural = engine::Sprite::create(kMoneyBoxPicture)) {
      box->setContentSize(engine::Size(1.15f * natural->getContentSize().width, box->getContentSize().height));
    }
  }
  // The old button goes first, so calling this again after a change leaves a single one, placed
  // for the box's present width.
  box->removeChildByTag(kAddFundsButtonTag, true);
  engine::ui::Button* plus = engine::ui::Button::create("plus.png");
  if (!plus || plus->getNormalTextureSize().width <= 0) return;
  plus->setScale(0.8f * plus->getScaleX(), 0.7f * plus->getScaleY());
  plus->setAnchorPoint(engine::Vec2(0, 0.5f));
  plus->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    addFundsBtnPressed(sender, type);
  });
  if (money) {
    GameHelper::logCrash("MainScene", "showAddFundsBtn 13");
    money->setPositionY(box->getContentSize().height / 2);
  }
  // The anchor is on the left edge and the width is the unscaled one. A plus 50 wide and drawn at
  // 0.8 starts 50 before the box's right edge and leaves 10 free.
  plus->setPosition(engine::Vec2(box->getContentSize().width - plus->getContentSize().width, box->getContentSize().height / 2));
  box->addChild(plus, 1, kAddFundsButtonTag);
}

// Lets code open the add-funds step without a touch, by passing itself off as a finished tap.
void MainScene::addFundsBtnPressed() { addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED); }

void MainScene::addFundsBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  sendUserJourneyEvent("Lobby_Add_Money");
  const LobbyFace* app = LobbyFace::current();
  const Zuver_Ediriz::AddFundDataStruct* record = app ? app->getAddFundsRelatedInfo() : nullptr;
  // The first argument says whether there is a record. The message case reads the record without
  // testing it, so addFundsAction must not choose that case when told there is none.
  switch (LobbyLayout::addFundsAction(record != nullptr, record ? record->add_funds_status : "")) {
    case LobbyLayout::AddFunds::kOpenPage:
      lobby::internal::openPage(lobby::internal::urlOf("addFunds"), lobby::internal::urlOf("addFundsHeader"), 4, true);
      break;
    case LobbyLayout::AddFunds::kShowMessage:
      PopUpDialog::createAndShowPopUpDialog("Quandrelo", record->add_funds_message, kExitDialogTag);
      break;
    case LobbyLayout::AddFunds::kNothing:
      break;
  }
}

void MainScene::myAccountBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  sendUserJourneyEvent("Lobby_My_Account");
  lobby::internal::openPage(lobby::internal::urlOf("myAccountUrl"), lobby::internal::urlOf("myAccountHeader"), 7, true);
}

void MainScene::MyInfoBackgroundCB(engine::Ref*) {
  sendUserJourneyEvent("Lobby_Profile");
  lobby::internal::openPage(lobby::internal::urlOf("playerProfile"), lobby::internal::urlOf("playerProfileHeader"), 3,
                            true);
}

// ---- The VIP call ----

void MainScene::showVipBtn(const std::string&, bool shown) {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // One button at a time, and in portrait only once the header strip stands. A call that comes too
  // early does nothing and has to be repeated.
  if (getChildByTag(kVipButtonTag) || (portrait && !getChildByTag(kHeaderStripTag)) || !shown) return;
  engine::Node* rewards = getChildByTag(kRewardsButtonTag);
  engine::Node* menu = getChildByTag(kMenuButtonTag);
  engine::Node* notifications = getChildByTag(kNotificationsButtonTag);
  engine::Node* invite = getChildByTag(kInviteButtonTag);
  // One of these two is needed to place the button by.
  if (!rewards && !menu) return;
  if (rewards) GameHelper::logCrash("Main SCENE", "SHOW  VIP BTN 1");
  engine::ui::Button* vip = lobby::internal::pictureButton(portrait ? "Bt-5.png" : "vipCall_btn1.png");
  if (!vip) return;
  vip->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    openVipCallLayer(sender, type);
  });
  const float width = vip->getContentSize().width;
  const float height = vip->getContentSize().height;
  // Places a node by its left neighbour, measured from middle to middle: a neighbour at 100 that
  // is 80 wide puts the node at 212 with a factor of 1.4. If either is missing nothing moves.
  auto after = [](engine::Node* node, engine::Node* left, float factor) {
    if (node && left) node->setPositionX(left->getPositionX() + factor * left->getContentSize().width);
  };
  if (!portrait) {
    // Nine-slice keeps the picture's own size (a nine-slice button is otherwise sized to nothing).
    vip->setScale9Enabled(true);
    vip->setContentSize(vip->getNormalTextureSize());
    vip->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    vip->setScale(0.65f);
    // Above the rewards button, else above the notifications button; a lobby
    // with neither stacks it above the menu button rather than at the corner.
    engine::Node* below = rewards ? rewards : notifications ? notifications : menu;
    if (below) {
      vip->setPosition(engine::Vec2(below->getPositionX(), below->getPositionY() + height * (rewards ? 1.0f : 1.3f)));
    }
  } else {
    vip->setPosition(engine::Vec2(rewards ? 0.9f * width + 20 : 1.45f * width + 40, menu ? menu->getPositionY() : 0));
    // The row is laid out from left to right, and each step reads the position the step before has
    // just set, so the order must stay. Missing buttons are bridged through previous: without
    // rewards the notifications button follows the VIP button directly.
    engine::Node* previous = vip;
    if (rewards) {
      after(rewards, vip, 1.4f);
      if (engine::Node* border = getChildByTag(kRewardsBorderTag)) border->setPosition(rewards->getPosition());
      previous = rewards;
    }
    after(notifications, previous, 1.4f);
    after(invite, notifications ? notifications : previous, 1.9f);
    after(menu, invite, 0.9f);
    for (int tag : {kRewardsBorderTag, kRewardsButtonTag, kNotificationsButtonTag, kInviteButtonTag, kMenuButtonTag}) {
      // Sets the scale outright rather than multiplying it, and shrinks the row to make room for
      // the additional button. The distances above use content sizes, which the scale does not
      // change.
      if (engine::Node* node = getChildByTag(tag)) node->setScale(0.9f);
    }
    vip->setScale(0.9f);
  }
  addChild(vip, 1, kVipButtonTag);
}

void MainScene::openVipCallLayer(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (VipLayer* popup = VipLayer::createVipLayer()) {
    popup->setPosition(0, 0);
    addChild(popup, 1, kVipPopupTag);
  }
}

void MainScene::updateMsgOnVipLayer(const std::string& text) {
  // Without an open popup the text is dropped.
  if (auto* popup = dynamic_cast<VipLayer*>(getChildByTag(kVipPopupTag))) popup->updateMessage(text);
}

void MainScene::removeVipLayer() {
  if (auto* popup = dynamic_cast<VipLayer*>(getChildByTag(kVipPopupTag))) {
    // Closes the popup through its own "no" handler, as if that button had been tapped, so both
    // ways of closing run the same code.
    popup->noButtonPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  }
}

// ---- Guest picture choice ----

namespace {

// One chooser for the whole program, kept outside the scene so that it can be installed before a
// scene exists and outlasts it.
std::function<void(int)>& pictureChooser() {
  static std::function<void(int)> choose;
  return choose;
}

}  // namespace

void MainScene::setPictureChooser(std::function<void(int source)> choose) { pictureChooser() = std::move(choose); }

// Offers gallery and camera side by side. Both pictures are needed; with one missing no menu
// appears.
void MainScene::showChooseMenuButtons() {
  engine::Sprite* gallery = lobby::internal::picture("gallery_button.png");
  engine::Sprite* camera = lobby::internal::picture("camera_button.png");
  if (!gallery || !camera) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  auto* galleryItem = engine::MenuItemSprite::create(gallery, nullptr, [this](engine::Ref*) { onGalleryButtonPressed(); });
  auto* cameraItem = engine::MenuItemSprite::create(camera, nullptr, [this](engine::Ref*) { onCameraButtonPressed(); });
  // Each item stands its own width away from the middle of the screen. On 1280 with items 100 wide
  // the middles are at 540 and 740, which leaves a gap of 100.
  galleryItem->setPosition(visible.width / 2 - galleryItem->getContentSize().width, visible.height / 2);
  cameraItem->setPosition(visible.width / 2 + cameraItem->getContentSize().width, visible.height / 2);
  galleryItem->setTag(kGalleryItemTag);
  cameraItem->setTag(kCameraItemTag);
  engine::Menu* menu = engine::Menu::create(galleryItem, cameraItem);
  // With the menu at the origin, the items' positions count directly in the scene's coordinates.
  menu->setPosition(0, 0);
  addChild(menu, 1, kPictureMenuTag);
}

void MainScene::onGalleryButtonPressed() {
  // Calling an empty std::function would throw, so a tap before a chooser is installed does
  // nothing. The chooser is told the source by number: 2 for the gallery here, 1 for the camera
  // below.
  if (pictureChooser()) pictureChooser()(2);
}

void MainScene::onCameraButtonPressed() {
  if (pictureChooser()) pictureChooser()(1);
}
