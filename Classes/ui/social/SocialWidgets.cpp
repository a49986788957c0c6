// The shared builders of the chat, coupon and bonus screens.
#include "SocialWidgets.h"

#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace social {

// The height handed to the label is 0 whatever the width, so the text's own lines decide it. The
// result may be null, which is why buttonFace tests it.
engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                     float width, engine::TextHAlignment align) {
  engine::Label* shown = engine::Label::createWithTTF(text, font, size, engine::Size(width, 0), align,
                                                      engine::TextVAlignment::CENTER);
  if (shown) shown->setTextColor(colour);
  return shown;
}

engine::Scale9Sprite* nineSlice(const std::string& picture, const engine::Size& size) {
  // The sheets are asked first because a frame name is no file path; a name that no loaded sheet
  // knows is then tried as a file.
  engine::Scale9Sprite* sprite = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
                                     ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
                                     : engine::Scale9Sprite::create(picture);
  // The empty slice lets the calls below, and buttonFace, work on the result without a test.
  if (!sprite) sprite = engine::Scale9Sprite::create();
  sprite->setPreferredSize(size);
  sprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  return sprite;
}

engine::Scale9Sprite* buttonFace(const std::string& text, const std::string& picture, const engine::Size& size,
                                 float fontSize, const engine::Color4B& colour) {
  engine::Scale9Sprite* face = nineSlice(picture, size);
  // When no label can be made the face is still returned, at its full size but without text.
  if (engine::Label* shown = label(text, kFont, fontSize, colour)) {
    shown->setPosition(size.width / 2, size.height / 2);
    face->addChild(shown);
  }
  return face;
}

engine::MenuItemSprite* addButton(engine::Node* parent, engine::Node* face, engine::Node* pressed,
                                  const engine::Vec2& centre, int tag,
                                  const std::function<void(engine::Ref*)>& handler) {
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(face, pressed, handler);
  item->setTag(tag);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  const engine::Size size = item->getContentSize();
  menu->setContentSize(size);
  // With `centre` (300, 100) and an item of 120 x 40, the menu goes to (240, 80) and the item to
  // (60, 20) inside it, so its middle is at (300, 100).
  item->setPosition(size.width / 2, size.height / 2);
  // A menu ignores its anchor: its origin is the item's lower left corner.
  menu->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
  // Menu and item carry the same tag: a search by tag in the parent finds the menu, and the item
  // is one level below.
  parent->addChild(menu, 1, tag);
  return item;
}

}  // namespace social
