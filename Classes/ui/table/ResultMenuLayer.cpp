// The result screens' menu: its column, its slides and the stand-up toggle.
#include "ResultMenuLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/BackMenuRules.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

using table_hud::app;
using table_hud::playButtonSound;

namespace {

// Builds the menu's column of buttons, parks it beyond the screen edges, slides it in when the
// menu opens and out again when it closes. The column is made on entering the owner, or at the
// latest on opening, and each opening refreshes the stand-up item from the controller. A stand-up
// press goes to the status screen's own toggle, or else updates the board's toggle, sends the
// request and flips the controller's flag; then the menu closes. Work on the screens around the
// menu goes through the application's current controller, while the flag is read and set through
// the layer's own one.
RummyViewController* currentController() {
  TableFace* application = app();
  return application ? application->getTableController() : nullptr;
}

// Width as drawn: the content size leaves the scale out, so an item 200 wide at scale 1.3 counts
// as 260. The slide positions are worked out from this width.
float widthOf(const engine::Node& item) { return item.getContentSize().width * item.getScaleX(); }

}  // namespace

ResultMenuLayer* ResultMenuLayer::createResultMenuLayer(RummyViewController* controller, bool resultMode) {
  auto* layer = new ResultMenuLayer(controller, resultMode);
  // Until autorelease the layer belongs to this function, so a failed init has to delete it here.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The column is built when the layer enters its owner, not here.
bool ResultMenuLayer::init() {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  return initWithColor(engine::Color4B(0, 0, 0, 100), size.width, size.height);
}

void ResultMenuLayer::onEnter() {
  BackMenuLayer::onEnter();
  constructBackMenu();
}

// Items that were not built are skipped: without result mode there is no back item and the list
// holds close and stand-up only.
std::vector<engine::MenuItemSprite*> ResultMenuLayer::columnItems() const {
  std::vector<engine::MenuItemSprite*> items;
  for (int tag : {kCloseTag, kBackToGameTag, kStandUpNextRoundTag}) {
    if (engine::MenuItemSprite* item = menuItem(tag)) items.push_back(item);
  }
  return items;
}

void ResultMenuLayer::constructBackMenu() {
  // Both onEnter and showExitMenu call this, so an existing column is kept rather than a second
  // one being laid over it.
  if (getChildByTag(kMenuTag)) return;
  // States 0 and 1 give the normal and pressed faces on the button picture; state 2 gives the
  // greyed face on the disabled picture.
  auto face = [](const std::string& text, int state) {
    return getSpriteWithText(text, state == 2 ? kDisabledPicture : kButtonPicture, state);
  };
  engine::MenuItemSprite* close = engine::MenuItemSprite::create(
      face("Close menu", 0), face("Close menu", 1), [this](engine::Ref* s) { onCloseButtonPressed(s); });
  close->setTag(kCloseTag);
  engine::MenuItemSprite* back = engine::MenuItemSprite::create(
      face("Exit Game", 0), face("Exit Game", 1), [this](engine::Ref* s) { onBackToGamePressed(s); });
  back->setTag(kBackToGameTag);
  const std::string standText = table_menu::standUpNextRoundText(false);
  engine::MenuItemSprite* stand =
      engine::MenuItemSprite::create(face(standText, 0), face(standText, 1), face(standText, 2),
                                     [this](engine::Ref* s) { onStandUpNextRoundButtonPressed(s); });
  stand->setTag(kStandUpNextRoundTag);
  if (viewController) {
    if (standUpLocked()) stand->setEnabled(false);
    // The faces were made without the tick, so a flag that already stands when the column is built
    // needs both live faces replaced.
    if (viewController->getstandupNextRound()) {
      const std::string ticked = table_menu::standUpNextRoundText(true);
      stand->setNormalImage(face(ticked, 0));
      stand->setSelectedImage(face(ticked, 1));
    }
  }
  std::vector<engine::MenuItem*> column = {close};
  if (resultMode) column.push_back(back);
  column.push_back(stand);
  std::vector<float> heights;
  for (engine::MenuItem* item : column) {
    item->setScale(1.3f);
    // The content height ignores the scale, so the factor set on the line above is repeated here:
    // a height of 100 counts as 130. Change both together.
    heights.push_back(item->getContentSize().height * 1.3f);
  }
  const engine::Size size = getContentSize();
  // The tops come back in the order of the heights, so places.tops[i] belongs to column[i].
  const table_menu::MenuColumn places = table_menu::menuColumn(size.height, heights);
  const bool standFromLeft = resultMode;
  for (std::size_t i = 0; i < column.size(); ++i) {
    // In result mode close and stand-up come from the left and the back item from the right;
    // otherwise close comes from the left and stand-up from the right. hideOpenedMenu spells out
    // the same sides and has to agree with this.
    const bool left = column[i] == close || (column[i] == stand && standFromLeft);
    column[i]->setAnchorPoint(engine::Vec2(left ? 0.0f : 1.0f, 1.0f));
    column[i]->setPosition(engine::Vec2(table_menu::offScreenX(left, size.width, widthOf(*column[i])), places.tops[i]));
  }
  engine::Menu* menu = engine::Menu::createWithArray(column);
  menu->setPosition(engine::Vec2(0, 0));
  setVisible(false);
  addChild(menu, 0, kMenuTag);
  updateBackToLobbyButton();
}

// The wording depends on the type of the parent, which is known only once the layer has been
// added; that is why this runs from constructBackMenu and not from init.
void ResultMenuLayer::updateBackToLobbyButton() {
  if (!resultMode) return;
  engine::MenuItemSprite* back = menuItem(kBackToGameTag);
  if (!back) return;
  const char* text = dynamic_cast<RummyDeclarationStatusLayer*>(getParent()) ? "Exit Game" : "Back to game";
  back->setNormalImage(getSpriteWithText(text, kButtonPicture, 0));
  back->setSelectedImage(getSpriteWithText(text, kButtonPicture, 1));
}

// Only the normal and pressed faces change. The disabled face is left alone, so a locked item
// keeps its unticked text even while the flag stands.
void ResultMenuLayer::changeStabdupNexRoundImage() {
  engine::MenuItemSprite* stand = menuItem(kStandUpNextRoundTag);
  if (!stand || !viewController) return;
  const std::string text = table_menu::standUpNextRoundText(viewController->getstandupNextRound());
  stand->setNormalImage(getSpriteWithText(text, kButtonPicture, 0));
  stand->setSelectedImage(getSpriteWithText(text, kButtonPicture, 1));
}

void ResultMenuLayer::showExitMenu() {
  // The tutorial table offers its own back menu (Close, Exit Tutorial) in place of this one.
  if (viewController && viewController->isTutorialTable()) {
    GamePlayLayer* table = tableScreen();
    auto* tutorialMenu = table ? dynamic_cast<BackMenuLayer*>(table->getChildByTag(GamePlayLayer::kBackMenuTag)) : nullptr;
    // The comparison with this layer matters: if the table's back menu were this very one, the
    // call below would come straight back here without end.
    if (tutorialMenu && tutorialMenu != this) {
      tutorialMenu->showExitMenu();
      return;
    }
  }
  constructBackMenu();
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  // The flag and the lock may have changed since the column was built, so the item is brought up
  // to date before it becomes visible.
  if (engine::MenuItemSprite* stand = menuItem(kStandUpNextRoundTag); stand && viewController) {
    if (standUpLocked()) {
      stand->setDisabledImage(getSpriteWithText(table_menu::standUpNextRoundText(false), kDisabledPicture, 2));
      stand->setEnabled(false);
    }
    changeStabdupNexRoundImage();
  }
  // Reopening during the slide out must cancel both the items' moves and the delayed
  // onBackMenuHidden waiting on the menu node, which would otherwise still fire on the open menu.
  menu->stopAllActions();
  for (engine::Node* item : menu->getChildren()) item->stopAllActions();
  setVisible(true);
  addMenuListeners();
  const float width = getContentSize().width;
  for (engine::MenuItemSprite* item : columnItems()) {
    // The anchor set in constructBackMenu tells the side: x is 0 for items from the left and 1 for
    // items from the right.
    const bool left = item->getAnchorPoint().x < 0.5f;
    const float x = table_menu::columnX(left, width, widthOf(*item));
    item->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(x, item->getPositionY())));
  }
}

void ResultMenuLayer::hideOpenedMenu() {
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  const float width = getContentSize().width;
  auto slide = [width](engine::Node* item, bool left) {
    if (!item) return;
    const float x = table_menu::offScreenX(left, width, widthOf(*item));
    item->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(x, item->getPositionY())));
  };
  slide(menuItem(kCloseTag), true);
  if (resultMode) {
    slide(menuItem(kBackToGameTag), false);
    // A locked stand-up item stays and vanishes with the layer.
    if (viewController && !standUpLocked()) slide(menuItem(kStandUpNextRoundTag), true);
  } else {
    slide(menuItem(kStandUpNextRoundTag), false);
  }
  // The delay lasts as long as the slides, so onBackMenuHidden runs when the items have left the
  // screen. It sits on the menu node, where showExitMenu can stop it.
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                                           engine::CallFunc::create([this] { onBackMenuHidden(); })));
  if (RummyViewController* current = currentController()) current->hideDeclarationStatusWebviews();
  // Drops the listeners showExitMenu added right away, not after the slide, so the closing menu no
  // longer reacts through them.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

void ResultMenuLayer::onCloseButtonPressed(engine::Ref*) {
  playButtonSound();
  hideOpenedMenu();
}

void ResultMenuLayer::onBackToGamePressed(engine::Ref*) {
  if (RummyViewController* current = currentController()) {
    if (auto* scene = dynamic_cast<RummyGameScene*>(current->getGameScene())) scene->createAddCashButton(true, false);
  }
  if (!viewController) return;
  // The delay has to be set before the call that destroys this layer, since no member may be read
  // afterwards.
  viewController->setTimeDelayInStartingNewRound();
  // This removes the result board and this menu with it: nothing of the layer is used after it.
  viewController->showGamePlayLayer();
}

void ResultMenuLayer::onStandUpNextRoundButtonPressed(engine::Ref*) {
  handelTabtoUpNextRound();
  playButtonSound();
  hideOpenedMenu();
}

void ResultMenuLayer::handelTabtoUpNextRound() {
  // On the declaration status screen its own toggle does the work.
  if (auto* status = dynamic_cast<RummyDeclarationStatusLayer*>(getParent())) {
    status->toggleMenuButton();
    return;
  }
  // The board's toggle reads the flag before it changes.
  updateStandupBtnOnResultScrollingLayer();
  playButtonSound();
  if (!menuItem(kStandUpNextRoundTag) || !viewController || standUpLocked()) return;
  // The old value is kept because both the request and the new flag derive from it: with false,
  // the request is made for false, the flag becomes true and the item gets its tick.
  const bool on = viewController->getstandupNextRound();
  if (TableFace* application = app()) {
    application->standUpFromTable(viewController->getTableId(), false, table_menu::standUpNextRoundRequest(on));
  }
  viewController->setstandupNextRound(!on);
  changeStabdupNexRoundImage();
}

void ResultMenuLayer::updateStandupBtnOnResultScrollingLayer() {
  if (RummyViewController* current = currentController()) current->updateStandupButtonOnResultScrolling();
}
