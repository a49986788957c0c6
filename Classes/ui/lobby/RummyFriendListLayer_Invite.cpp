// RummyFriendListLayer: the search field, the Invite, Cancel and hidden close
// buttons, ticking rows, the table invitation and the Facebook game request.
#include <map>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "RummyFriendListLayer.h"
#include "engine/core/Log.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/FacebookHandler.h"

namespace {

constexpr const char* kGameRequestText = "Hi friend, I am playing Velmo Rummy. Come and play this awesome game with me.";

// Gives null when there is no face or the item cannot be made, and both callers then add no
// button. The item sits at the menu's origin with a zero anchor and the menu takes the face's
// size, so a caller places the button by its lower left corner.
engine::Menu* oneItemMenu(engine::Node* face, const std::function<void(engine::Ref*)>& callback) {
  if (!face) return nullptr;
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(face, nullptr, callback);
  if (!item) return nullptr;
  item->setAnchorPoint(engine::Vec2::ZERO);
  item->setPosition(0, 0);
  engine::Menu* menu = engine::Menu::createWithArray({item});
  if (menu) menu->setContentSize(face->getContentSize());
  return menu;
}

}  // namespace

// A missing picture falls back to an empty nine-patch, because showInviteButton measures the
// returned face without a null check. The height follows the caption: one 40 high gives a 250 x 50
// face with the caption centred at (125, 25), and no caption at all gives a face 10 high.
engine::Node* RummyFriendListLayer::getSpriteWithText(const std::string& text, const std::string& name) {
  engine::Scale9Sprite* face = lobby::internal::ninePatch(name);
  if (!face) face = engine::Scale9Sprite::create();
  engine::Label* caption = lobby::internal::label(text, "helvetica.ttf", ScreenContext::large());
  const float height = caption ? caption->getContentSize().height : 0;
  face->setContentSize(engine::Size(250, height + 10));
  if (caption) {
    caption->setPosition(125, (height + 10) / 2);
    face->addChild(caption);
  }
  return face;
}

void RummyFriendListLayer::createTextField() {
  engine::Scale9Sprite* background = lobby::internal::ninePatch("9textboxbg.png");
  engine::ui::EditBox* field =
      engine::ui::EditBox::create(engine::Size(visibleSize_.width, 60), background ? background : engine::Scale9Sprite::create());
  if (!field) return;
  field->setAnchorPoint(engine::Vec2::ZERO);
  // The anchor is the lower left corner, so on a screen 720 high the field stands at y 580 and its
  // top edge at 640, 80 below the top of the screen.
  field->setPosition(engine::Vec2(0, visibleSize_.height - 80 - 60));
  field->setFont("Helvetica", 26);
  field->setFontColor(engine::Color3B::BLACK);
  field->setPlaceHolder("   Search Friends ...");
  field->setPlaceholderFontColor(engine::Color3B::GRAY);
  field->setMaxLength(20);
  field->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  field->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEARCH);
  field->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
  field->setDelegate(this);
  const LobbyFace* app = LobbyFace::current();
  // Hidden only for a known guest; when there is no application object the field stays visible.
  field->setVisible(!(app && app->isGuestUser()));
  addChild(field, 1, kSearchFieldTag);
}

// Built and kept hidden: the back key closes the list.
void RummyFriendListLayer::showCloseButton() {
  // The title bar has to be a child already: without it no cross is made and the method returns
  // quietly.
  engine::Node* bar = getChildByTag(kTitleBarTag);
  engine::Sprite* cross = bar ? lobby::internal::picture("cross.png") : nullptr;
  if (!cross) return;
  engine::MenuItemSprite* item =
      engine::MenuItemSprite::create(cross, nullptr, [this](engine::Ref* sender) { backButton(sender); });
  engine::Menu* menu = item ? engine::Menu::createWithArray({item}) : nullptr;
  if (!menu) return;
  // Measured in the bar's own coordinates, as the menu is the bar's child at (0, 0). With a bar of
  // 1000 x 80 and a cross 50 wide, the item lands at (970, 48).
  item->setPosition(bar->getContentSize().width - 0.6f * cross->getContentSize().width, 0.6f * bar->getContentSize().height);
  menu->setPosition(0, 0);
  menu->setVisible(false);
  bar->addChild(menu, 1000, kCloseMenuTag);
}

void RummyFriendListLayer::showInviteButton() {
  engine::Node* face = getSpriteWithText("Invite", "newbluebtnbg.png");
  const float width = face->getContentSize().width;
  engine::Menu* menu = oneItemMenu(face, [this](engine::Ref* sender) { inviteButtonClicked(sender); });
  if (!menu) return;
  // Leaves 10 free at the right edge: on a screen 1280 wide a face of 250 starts at x 1020.
  menu->setPosition(visibleSize_.width - (width + 10), 10);
  // The mode is read while the menu is built, so setInvitableFacebookFriend has to run earlier for
  // the button to start out right. Cancel follows the same rule.
  menu->setVisible(!facebookInvite_);
  addChild(menu, 2, kInviteMenuTag);
}

void RummyFriendListLayer::showCancelButton() {
  engine::Menu* menu = oneItemMenu(getSpriteWithText("Cancel", "newredbtnbg.png"),
                                   [this](engine::Ref* sender) { cancelButtonClicked(sender); });
  if (!menu) return;
  menu->setPosition(10, 10);
  menu->setVisible(!facebookInvite_);
  addChild(menu, 2, kCancelMenuTag);
}

// ---- Searching and ticking ----

void RummyFriendListLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "RummyFriendListLayer: search editing began");
}

void RummyFriendListLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "RummyFriendListLayer: search editing ended");
}

void RummyFriendListLayer::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) {
  // shown_ is rebuilt before the table reloads, since a tap later finds its friend by using the
  // row's index in shown_. Reloading first would leave rows that no longer match the list.
  initFriendListWithText(text);
  for (const FriendListEntry& entry : shown_) ENGINE_LOG_DEBUG("RummyFriendListLayer: shown %s", entry.name.c_str());
  if (table_) table_->reloadData();
}

void RummyFriendListLayer::editBoxReturn(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "RummyFriendListLayer: search return");
}

void RummyFriendListLayer::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) {
  // Ignores a row that has no place in the current list: with three friends shown, index 3 or an
  // unset negative index does nothing.
  if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= shown_.size()) return;
  const FriendListEntry entry = shown_[static_cast<size_t>(cell->getIdx())];
  // This branch returns before the ticks are touched, so a tap never puts a friend who does not
  // play into ticked_.
  if (!entry.playsGame()) {
    InviteFacebookFriend(entry.id);
    return;
  }
  engine::Node* check = cell->getChildByTag(kCheckMarkTag);
  if (!check) return;  // the friend sits at the table
  // The set is the record and the picture only mirrors it: the new state is worked out from the
  // set, stored there, and then chooses the picture. Ticks are kept by address and not by row, so
  // they still fit after a search reorders or shortens the list.
  const bool ticked = !isTicked(entry.address);
  if (ticked) {
    ticked_.insert(entry.address);
  } else {
    ticked_.erase(entry.address);
  }
  // The position is read before the removal, which can free the old mark. Only y is reused; x is
  // worked out again from the new picture's width, so in a list 1280 wide a mark 40 wide is
  // centred at 1240. The new mark takes the same tag, by which the next tap finds it.
  const engine::Vec2 place = check->getPosition();
  check->removeFromParentAndCleanup(true);
  if (engine::Sprite* mark = lobby::internal::picture(ticked ? "checked.png" : "unchecked.png")) {
    mark->setPosition(listWidth_ - mark->getContentSize().width / 2 - 20, place.y);
    cell->addChild(mark, 1, kCheckMarkTag);
  }
}

// ---- Invitations and closing ----

void RummyFriendListLayer::inviteButtonClicked(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  // A friend who is ticked but filtered out by the search is left out: with A and B ticked and
  // only B shown, B alone is invited.
  const std::vector<std::string> addresses = friend_list::invitees(shown_, ticked_);
  if (addresses.empty()) {
    PopUpDialog::createAndShowPopUpDialogWithCrossButton("Velmo Rummy", "Please select a friend to invite.", 3211);
    return;
  }
  if (LobbyFace* app = LobbyFace::current()) app->InviteFriend(tableId_, addresses);
  // Kept last, because closing removes the popup and may destroy it; the members are not used
  // afterwards.
  close();
}

void RummyFriendListLayer::cancelButtonClicked(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  close();
}

void RummyFriendListLayer::backButton(engine::Ref*) { close(); }

void RummyFriendListLayer::unselectallandRemoveSelf() {
  ticked_.clear();
  GameSoundManager::getInstance()->playButtonSound();
  // Comes after the other steps for the same reason: the parent may hold the last reference to the
  // layer.
  removeFromParentAndCleanup(true);
}

// The answer may come after the list closed: it reaches only the application.
void RummyFriendListLayer::InviteFacebookFriend(const std::string& id) {
  LobbyFace* app = LobbyFace::current();
  if (!app) return;
  app->sendEventsToAppsFlyerAndSingular("Friends Invitation Accepted", {});
  app->logConfiguredEvent("friends_invitation_ccepted", {});
  FacebookHandler::getInstance()->inviteFriend(
      kGameRequestText, id,
      [](FacebookHandler::Invite invite) {
        if (!friend_list::gameRequestSent(invite.isError, invite.requestId)) return;
        LobbyFace* now = LobbyFace::current();
        if (!now) return;
        now->sendFacebookInvitation(invite.recipientIds, invite.requestId);
        now->FacebookInvitationSent();
      },
      true);
}
