/*
 * Makes the menus, labels and pictures of the table's controls, and reaches the application
 * through a TableFace that may be null. A button is a one-item menu known by its tag:
 * addMenuButton() attaches it, menuItemOf() reads its item back and removeAllWithTag() takes it
 * away. Where a picture or font is missing, an empty sprite or label stands in.
 */
#include "TableHudWidgets.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace table_hud {

namespace {

// A menu whose touch listener leaves with its removal (clean-up), not only
// with its destruction: a table built again at once (a second hook-up) keeps
// one listener per button.
class HudMenu : public engine::Menu {
 public:
  static HudMenu* createWithItem(engine::MenuItem* item) {
    auto* menu = new HudMenu();
    if (!menu->initWithArray({item})) {
      // autorelease() has not taken the menu yet, so a failed init must delete it by hand.
      delete menu;
      return nullptr;
    }
    menu->autorelease();
    return menu;
  }
  void cleanup() override {
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListenersForTarget(this);
    engine::Menu::cleanup();
  }
};

}  // namespace

TableFace* app() { return TableFace::current(); }

void playButtonSound() { GameSoundManager::getInstance()->playButtonSound(); }

engine::Sprite* picture(const std::string& name) {
  // The cache is asked before a sprite is made, so a name that is in no loaded sheet goes straight
  // on to the file lookup.
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) return sprite;
  }
  if (engine::FileUtils::getInstance()->isFileExist(name)) {
    if (engine::Sprite* sprite = engine::Sprite::create(name)) return sprite;
  }
  return engine::Sprite::create();
}

engine::MenuItem* addMenuButton(engine::Node& parent, const std::string& normal, const std::string& pressed,
                                    int tag, int zOrder, const engine::Vec2& centre,
                                    const std::function<void(engine::Ref*)>& callback) {
  // Each state gets a sprite of its own, even when both names are the same, because a node can
  // have only one parent.
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(picture(normal), picture(pressed), callback);
  item->setPosition(engine::Vec2(0, 0));
  engine::Menu* menu = HudMenu::createWithItem(item);
  menu->setPosition(centre);
  // An earlier menu with the same tag is not replaced here. menuItemOf() reads just one of them,
  // while removeAllWithTag() clears them all.
  parent.addChild(menu, zOrder, tag);
  return item;
}

engine::MenuItem* menuItemOf(engine::Node& parent, int tag) {
  engine::Node* menu = parent.getChildByTag(tag);
  if (!menu || menu->getChildren().empty()) return nullptr;
  // The cast gives null when the first child under that tag is not a menu item.
  return dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]);
}

// The true flag asks for clean-up, which is where a HudMenu drops its touch listener.
void removeAllWithTag(engine::Node& parent, int tag) {
  while (engine::Node* child = parent.getChildByTag(tag)) parent.removeChild(child, true);
}

engine::Label* textLabel(const std::string& text, const std::string& font, float size, const engine::Color4B& colour,
                         float width) {
  engine::Label* label = engine::Label::createWithTTF(text, font, size, engine::Size(width, 0),
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (!label) label = engine::Label::create();
  label->setTextColor(colour);
  return label;
}

// The sizes are read anew on each call, so a table face that appears later takes over from the
// fixed fallback.
float fontSmall() { return app() ? app()->GET_FONT_SIZE_SMALL() : 22.0f; }
float fontSmaller() { return app() ? app()->GET_FONT_SIZE_SMALLER() : 20.0f; }
float fontSmallest() { return app() ? app()->GET_FONT_SIZE_SMALLEST() : 18.0f; }
float fontVerySmallest() { return app() ? app()->GET_FONT_SIZE_VERY_SMALLEST() : 16.0f; }
float fontRegular() { return app() ? app()->GET_FONT_SIZE_REGULAR() : 24.0f; }

std::string moneyText(const std::string& paise) {
  std::string text = TableFace::convertToRupees(paise);
  // The symbol is put into the string in place, so the converted amount needs a local variable
  // first.
  TableFace::insertCurrencySymbol(text);
  return text;
}

void openPrivateMessageDialog(engine::Node* parent, const RummyPlayer& player) {
  TableFace* a = app();
  TableScreens* makers = a ? a->getTableScreens() : nullptr;
  // A null parent fails this cast too, so it is not dereferenced below.
  if (!makers || !dynamic_cast<GamePlayLayer*>(parent)) return;
  if (engine::Node* dialog = makers->createPrivateChatDialog(player)) parent->addChild(dialog, 2000);
}

}  // namespace table_hud
