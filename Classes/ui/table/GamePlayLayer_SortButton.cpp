// The game layer's sort button (menu 1302 holding item 1319): made when the
// hand is drawn, above the left end of the hand in one line and above the
// right end of the upper lane in two lanes; hidden while cards are chosen for
// a group, enabled or disabled, and removed with the hand.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "velmo/SpriteBase.h"

namespace {

constexpr int kSortItemTag = 1319;
constexpr float kSortItemScale = 0.75f;

TableFace* app() { return TableFace::current(); }

// A notched phone whose host reports no side insets: the layout keeps a
// fixed margin of its own there.
bool notchWithoutInsets(const appcore::SafeAreaRecord& safe) {
  return GameHelper::isNotchType() && GameHelper::getDeviceType() == 3 && safe.leftInset == 0 &&
         safe.rightInset == 0;
}

}  // namespace

void GamePlayLayer::showSortButton(bool show) {
  if (!show) {
    removeSortBtn();
    return;
  }
  if (!getChildByTag(kSortButtonTag) && controller) createSortButton();
}

void GamePlayLayer::showSortButton() {
  if (engine::Node* menu = getChildByTag(kSortButtonTag)) {
    menu->setVisible(true);
    return;
  }
  if (controller) createSortButton();
}

void GamePlayLayer::hideSortButton() {
  if (engine::Node* menu = getChildByTag(kSortButtonTag)) menu->setVisible(false);
}

// The item is looked up, not read from sortButtonItem: the menu may have
// gone with the layer's other clean-ups.
void GamePlayLayer::enableSortButton() {
  engine::Node* menu = getChildByTag(kSortButtonTag);
  if (auto* item = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(kSortItemTag) : nullptr)) {
    item->setEnabled(true);
  }
}

void GamePlayLayer::disableSortButton() {
  engine::Node* menu = getChildByTag(kSortButtonTag);
  if (auto* item = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(kSortItemTag) : nullptr)) {
    item->setEnabled(false);
  }
}

void GamePlayLayer::removeSortBtn() {
  removeChildByTag(kSortButtonTag, true);
  sortButtonItem = nullptr;
}

void GamePlayLayer::createSortButton() {
  SpriteBase* normal = SpriteBase::spriteWithKey("sort_button.png");
  SpriteBase* pressed = SpriteBase::spriteWithKey("sort_button_pressed.png");
  if (!normal || !pressed) return;
  const engine::Size picture = normal->getContentSize();
  auto* item =
      engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { sortButtonPressed(sender); });
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  item->setTag(kSortItemTag);
  item->setScale(kSortItemScale);
  menu->setContentSize(picture);
  sortButtonItem = item;
  const engine::Size scaled(picture.width * kSortItemScale, picture.height * kSortItemScale);
  const appcore::SafeAreaRecord safe = app() ? app()->getSafeArea() : appcore::SafeAreaRecord();
  const bool notch = notchWithoutInsets(safe);
  engine::Vec2 place;
  if (handTwoLane()) {
    // A card is made only to measure its height.
    const Card ace(CARD_VALUE_ACE, CARD_SUIT_SPADE);
    RummyCard* card = RummyCard::create(&ace, controller, false, false, false);
    const float cardHeight = card ? card->getContentSize().height : 0.0f;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    place.x = visibleWidth - 0.5f * picture.width - 5 - safe.leftInset / 2.5f - (notch ? 44.8f : 0.0f);
    place.y = cardHeight + 30 + table_hand::kUpperLaneY;
  } else {
    SpriteBase* handCard = SpriteBase::spriteWithKey("Club_1.png");
    place.x = 0.5f * scaled.width + safe.leftInset + (notch ? 112.0f : 0.0f);
    place.y = handCard ? scaled.height + handCard->getContentSize().height : 0.5f * scaled.height;
  }
  menu->setPosition(place);
  addChild(menu, kSortButtonTag, kSortButtonTag);
}
