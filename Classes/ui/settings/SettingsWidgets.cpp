// The settings screens' shared builders.
#include "SettingsWidgets.h"

#include "Classes/app/FontSizes.h"
#include "Classes/app/SettingsFace.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <utility>

namespace settings {

// Wraps the engine's creation calls so that the settings screens get labels, pictures and one-item
// menus with the same defaults. It also holds one shared, replaceable source for the account id,
// which has to be installed before the id is asked for.
engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                     float width, engine::TextHAlignment align) {
  engine::Label* shown = engine::Label::createWithTTF(text, font, size, engine::Size(width, 0), align,
                                                      engine::TextVAlignment::CENTER);
  // Creation can fail, so the null is passed on and callers must test the result before placing
  // the label.
  if (shown) shown->setTextColor(colour);
  return shown;
}

engine::Scale9Sprite* nineSlice(const std::string& picture, const engine::Size& size) {
  engine::Scale9Sprite* sprite = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
                                     ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
                                     : engine::Scale9Sprite::create(picture);
  // The empty sprite stands in for a missing picture, so callers can size and place the result
  // without a test.
  if (!sprite) sprite = engine::Scale9Sprite::create();
  sprite->setPreferredSize(size);
  // Callers that position by the lower left corner must reset this anchor themselves.
  sprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  return sprite;
}

float headingSize() {
  SettingsFace* app = SettingsFace::current();
  return app ? app->GET_FONT_SIZE_HEADING() : appcore::kFontBaseHeading;
}

namespace {
// A function-local static is built at first use, so installing a source does not depend on the
// initialisation order of other files.
std::function<std::string()>& accountSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

// Calling an empty std::function throws, hence the test first. The source is asked anew on each
// call; nothing is cached here.
std::string ownAccountId() { return accountSource() ? accountSource()() : std::string(); }
void setOwnAccountIdSource(std::function<std::string()> source) { accountSource() = std::move(source); }

engine::Menu* menuOf(engine::MenuItem* item) {
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // The item is read without a test, so it must not be null.
  menu->setContentSize(item->getContentSize());
  // The item stays at the menu's origin, so the menu's position is the item's centre.
  item->setPosition(0, 0);
  return menu;
}

}  // namespace settings
