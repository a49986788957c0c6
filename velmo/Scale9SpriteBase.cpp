/*
 * Makes nine-slice sprites from a picture key. The key is first resolved to a texture, which is
 * wrapped in a sprite frame and cached; without a texture, a frame already cached under that name
 * is used. Both ways end in the same initialiser, which also resets the touch state, and the
 * factories then set the cap insets.
 */
#include "Scale9SpriteBase.h"

#include "ThemeKey_internal.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"

namespace {

// Runs one initialiser on a new sprite: autoreleased with middle-third cap
// insets on success, destroyed otherwise.
template <class Init>
Scale9SpriteBase* made(Scale9SpriteBase* sprite, Init init) {
  // The sprite is not yet autoreleased here, so a failed one must be deleted directly.
  if (!init(sprite)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  // Read only after init, when the picture has given the sprite its size. A 90 x 60 picture gets
  // insets at (30, 20) of size 30 x 20.
  const engine::Size size = sprite->getContentSize();
  sprite->setCapInsets(engine::Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3));
  return sprite;
}

}  // namespace

Scale9SpriteBase* Scale9SpriteBase::scale9SpriteWithKey(const std::string& key) {
  return made(new Scale9SpriteBase(), [&](Scale9SpriteBase* s) { return s->initScale9SpriteWithKey(key) != nullptr; });
}

Scale9SpriteBase* Scale9SpriteBase::scale9SpriteWithKey(const std::string& key, bool themeOnly) {
  return made(new Scale9SpriteBase(),
              [&](Scale9SpriteBase* s) { return s->initScale9SpriteWithKey(key, themeOnly) != nullptr; });
}

Scale9SpriteBase::~Scale9SpriteBase() = default;

Scale9SpriteBase* Scale9SpriteBase::initScale9SpriteWithKey(const std::string& key) {
  // The plain form splits nothing: the key itself serves as base name, cache name and frame name.
  return initFromTextureOrFrame(velmo::internal::textureForKey(key, key, false, key), key);
}

Scale9SpriteBase* Scale9SpriteBase::initScale9SpriteWithKey(const std::string& key, bool themeOnly) {
  if (key.empty() && themeOnly) return nullptr;
  const velmo::internal::ThemeKey split = velmo::internal::splitThemeKey(key, themeOnly);
  // The lookup gets both the split names and the full key, but the frame is cached under the base
  // name alone.
  return initFromTextureOrFrame(velmo::internal::textureForKey(split.baseName, key, themeOnly, split.cacheName),
                                split.baseName);
}

Scale9SpriteBase* Scale9SpriteBase::initFromTextureOrFrame(const std::shared_ptr<engine::Texture2D>& texture,
                                                           const std::string& frameName) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (texture) {
    const engine::Size size = texture->getContentSize();
    engine::SpriteFrame* whole =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    // Cached before the sprite is initialised, so the frame can be found by name even if that step
    // fails.
    frames->addSpriteFrame(whole, frameName);
    return initializeWithSpriteFrame(whole);
  }
  engine::SpriteFrame* frame = frames->getSpriteFrameByName(frameName);
  return frame ? initializeWithSpriteFrame(frame) : nullptr;
}

bool Scale9SpriteBase::initWithFile(const std::string& fileName) {
  if (!engine::Scale9Sprite::initWithFile(fileName, engine::Rect::ZERO, engine::Rect::ZERO)) return false;
  markInitialised();
  return true;
}

Scale9SpriteBase* Scale9SpriteBase::initializeWithSpriteFrame(engine::SpriteFrame* frame) {
  if (!frame || !initWithSpriteFrame(frame, engine::Rect::ZERO)) return nullptr;
  markInitialised();
  return this;
}

// Shared by both initialisers, so initialising a sprite again also clears an earlier drag.
void Scale9SpriteBase::markInitialised() {
  active_ = true;
  touchDragged_ = false;
}
