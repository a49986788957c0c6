// MainScene: what the application's money, friends and invitation services
// ask of the lobby: the bonus visibility, the forced-update layer and the
// game-requests count. The header's refreshes are in MainScene_Header.cpp.
#include <string>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "MainScene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"

namespace {

// Brings the lobby's bonus, update, request and message widgets in line with the application
// object's data. Widgets are found by tag on each call and may be absent, in which case that part
// is skipped. A count sits in a label on its button, created on first use and rewritten
// afterwards. The list popups are guarded by their tags, so a second request does not stack
// another one, and an open popup is refreshed in place.
constexpr const char* kCountFont = "helvetica.ttf";

// The next bonus is due once at most this many seconds are left.
constexpr double kBonusDueSeconds = 1.0;

}  // namespace

// The panel follows the flag alone, while the free-chips button also needs the timer to be due:
// with 1.0 second left it shows, with 1.5 it stays hidden. Without an application object it is
// hidden too.
void MainScene::showBonus(bool shown) {
  if (auto* panel = dynamic_cast<engine::ui::Button*>(getChildByTag(kBonusPanelTag))) panel->setVisible(shown);
  engine::Node* free = getChildByTag(kFreeChipsButtonTag);
  if (!free) return;
  const LobbyFace* app = LobbyFace::current();
  const bool due = app && app->getNextBonuxTimeoutTime() <= kBonusDueSeconds;
  free->setVisible(shown && due);
}

void MainScene::showForcedUpdatePopup() {
  // An earlier layer is removed first, so a repeated call replaces it and the tag keeps finding a
  // single layer.
  removeChildByTag(kForceUpdateLayerTag, true);
  if (LobbyFace* app = LobbyFace::current()) app->setLayerState(kForceUpdateSubLayer);
  ForceUpdateLayer* layer = ForceUpdateLayer::showForceUpdateLayer();
  if (!layer) return;
  addChild(layer, kForceUpdateZOrder, kForceUpdateLayerTag);
}

engine::Node* MainScene::getForceUpdateLayer() const { return getChildByTag(kForceUpdateLayerTag); }

// The list popup (showRequestLayer) reads the list itself when it draws; here
// it closes once the list is empty.
void MainScene::refreshRequestLayer() {
  const LobbyFace* app = LobbyFace::current();
  const LobbyFace::InvitationList* invitations = app ? app->getInvitationList() : nullptr;
  // A missing list and an empty one both close the popup, but they differ below: a missing list
  // leaves the icon and button as they are, an empty one hides them.
  if (!invitations || invitations->empty()) {
    removeChildByTag(kRequestListTag, true);
  } else if (auto* list = dynamic_cast<AppRequestList*>(getChildByTag(kRequestListTag))) {
    list->refresh();  // a new invitation shows in the open list
  }
  engine::Node* icon = getChildByTag(kRequestsIconTag);
  engine::Node* button = getChildByTag(kRequestsButtonTag);
  if (!icon || !button || !invitations) return;
  const bool pending = !invitations->empty();
  icon->setVisible(pending);
  button->setVisible(pending);
  const std::string count = std::to_string(invitations->size());
  if (auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(kCountLabelTag))) {
    label->setString(count);
    return;
  }
  // Reached only while the button has no count label; later calls find it by its tag and change
  // just the text.
  engine::Label* label = engine::Label::createWithSystemFont(count, kCountFont, ScreenContext::smaller());
  if (!label) return;
  label->setTextColor(engine::Color4B::WHITE);
  // Places the count on the button's top right corner, in the button's own coordinates.
  label->setPosition(button->getContentSize().width, button->getContentSize().height);
  button->addChild(label, 0, kCountLabelTag);
}

void MainScene::showRequestLayer() {
  LobbyFace* app = LobbyFace::current();
  AppScreens* screens = app ? app->getScreens() : nullptr;
  // The open popup's tag is the only guard against a second one, so the list must be added under
  // that same tag. The tag also serves as its z-order.
  if (!screens || getChildByTag(kRequestListTag)) return;
  if (engine::Node* list = screens->createGameRequestList()) addChild(list, kRequestListTag, kRequestListTag);
}

// ---- Incoming messages ----

void MainScene::updateIncomingMessageButton() {
  LobbyFace* app = LobbyFace::current();
  ChatSqliteHelper* store = app ? app->getChatSqliteHelper() : nullptr;
  // A missing message store counts as zero unread, which hides the button and icon instead of
  // leaving an old count visible.
  const int unread = store ? store->getIncomingMessageListSize() : 0;
  engine::Node* button = getChildByTag(kMessagesButtonTag);
  engine::Node* icon = getChildByTag(kMessagesIconTag);
  if (!button || !icon) return;
  button->setVisible(unread >= 1);
  icon->setVisible(unread >= 1);
  const std::string text = std::to_string(unread);
  if (auto* count = dynamic_cast<engine::Label*>(button->getChildByTag(kCountLabelTag))) {
    count->setString(text);
    return;
  }
  if (engine::Label* count = engine::Label::createWithSystemFont(text, kCountFont, ScreenContext::smaller())) {
    count->setTextColor(engine::Color4B::WHITE);
    count->setPosition(button->getContentSize().width, button->getContentSize().height);
    button->addChild(count, 1, kCountLabelTag);
  }
}

void MainScene::MsOpenCB(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  showMessageLayer();
}

void MainScene::showMessageLayer() {
  if (getChildByTag(kMessageListTag)) return;
  MessagePopupLayer* popup = MessagePopupLayer::createGameMessagepopup();
  engine::Node* button = getChildByTag(kMessagesButtonTag);
  if (!popup || !button) return;
  // The position is derived from the button, so without it no popup opens. In a 960 by 640 view
  // with the button at (900, 600), the popup goes to (420, 248).
  popup->setPosition(button->getPositionX() - visibleSize_.width / 2, button->getPositionY() - 0.55f * visibleSize_.height);
  addChild(popup, kMessageListTag, kMessageListTag);
}

void MainScene::refreshIncomingMessageListView() {
  auto* popup = dynamic_cast<MessagePopupLayer*>(getChildByTag(kMessageListTag));
  const LobbyFace* app = LobbyFace::current();
  if (!popup || !app) return;
  // The popup gets the current list first and is redrawn after that; in the reverse order it would
  // redraw from the list it had before.
  popup->setMessageList(app->getIncomingMessageList());
  popup->refreshMessageLayer();
}
