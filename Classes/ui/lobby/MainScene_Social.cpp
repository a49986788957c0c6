// MainScene: what the application's money, friends and invitation services
// ask of the lobby: the bonus visibility, the forced-update layer and the
// game-requests count. The header's refreshes are in MainScene_Header.cpp.
#include <string>

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "MainScene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kCountFont = "helvetica.ttf";

// The next bonus is due once at most this many seconds are left.
constexpr double kBonusDueSeconds = 1.0;

}  // namespace

void MainScene::showBonus(bool shown) {
  if (auto* panel = dynamic_cast<engine::ui::Button*>(getChildByTag(kBonusPanelTag))) panel->setVisible(shown);
  engine::Node* free = getChildByTag(kFreeChipsButtonTag);
  if (!free) return;
  const RummyApplication* app = RummyApplication::getDelegate();
  const bool due = app && app->getNextBonuxTimeoutTime() <= kBonusDueSeconds;
  free->setVisible(shown && due);
}

void MainScene::showForcedUpdatePopup() {
  removeChildByTag(kForceUpdateLayerTag, true);
  if (RummyApplication* app = RummyApplication::getDelegate()) app->setLayerState(kForceUpdateSubLayer);
  ForceUpdateLayer* layer = ForceUpdateLayer::showForceUpdateLayer();
  if (!layer) return;
  addChild(layer, kForceUpdateZOrder, kForceUpdateLayerTag);
}

engine::Node* MainScene::getForceUpdateLayer() const { return getChildByTag(kForceUpdateLayerTag); }

// The list popup itself joins with the lobby's request screens; until then
// only its closing on an empty list applies.
void MainScene::refreshRequestLayer() {
  const RummyApplication* app = RummyApplication::getDelegate();
  const RummyApplication::InvitationList* invitations = app ? app->getInvitationList() : nullptr;
  if (!invitations || invitations->empty()) removeChildByTag(kRequestListTag, true);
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
  engine::Label* label = engine::Label::createWithSystemFont(count, kCountFont, ScreenContext::smaller());
  if (!label) return;
  label->setTextColor(engine::Color4B::WHITE);
  label->setPosition(button->getContentSize().width, button->getContentSize().height);
  button->addChild(label, 0, kCountLabelTag);
}
