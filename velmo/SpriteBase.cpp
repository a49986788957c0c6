/*
 * Builds sprites from picture keys: the factories allocate a sprite, an init method asks for a
 * texture by key, and a sprite frame is looked up by name when no texture comes back. Successful
 * paths end in markInitialised, which marks the sprite active only once the engine part is ready.
 */
#include "SpriteBase.h"

#include "ThemeKey_internal.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"

namespace {

// Runs one initialiser on a new sprite: autoreleased on success, destroyed otherwise.
template <class Init>
SpriteBase* made(SpriteBase* sprite, Init init) {
  // A sprite whose init fails was not autoreleased here, so it has to be deleted directly.
  if (init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

}  // namespace

SpriteBase* SpriteBase::spriteWithKey(const std::string& key) {
  return made(new SpriteBase(), [&](SpriteBase* s) { return s->initSpriteWithKey(key) != nullptr; });
}

SpriteBase* SpriteBase::spriteWithKey(const std::string& key, bool themeOnly) {
  return made(new SpriteBase(), [&](SpriteBase* s) { return s->initSpriteWithKey(key, themeOnly) != nullptr; });
}

SpriteBase::~SpriteBase() = default;

SpriteBase* SpriteBase::initSpriteWithKey(const std::string& key) {
  return initFromTextureOrFrame(velmo::internal::textureForKey(key, key, false, key), key);
}

SpriteBase* SpriteBase::initSpriteWithKey(const std::string& key, bool themeOnly) {
  if (key.empty() && themeOnly) return nullptr;
  // For "coin.png" with themeOnly false, the base name is "coin" and the cache name
  // "coin_random_image.png"; the frame lookup uses "coin" too.
  const velmo::internal::ThemeKey split = velmo::internal::splitThemeKey(key, themeOnly);
  return initFromTextureOrFrame(velmo::internal::textureForKey(split.baseName, key, themeOnly, split.cacheName),
                                split.baseName);
}

SpriteBase* SpriteBase::initFromTextureOrFrame(const std::shared_ptr<engine::Texture2D>& texture,
                                               const std::string& frameName) {
  // A texture that was found settles the outcome: if the engine refuses it, frames are not tried.
  if (texture) {
    if (!initWithTexture(texture)) return nullptr;
    markInitialised();
    return this;
  }
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  return frame ? initializeWithSpriteFrame(frame) : nullptr;
}

bool SpriteBase::initWithFile(const std::string& fileName) {
  if (!engine::Sprite::initWithFile(fileName)) return false;
  markInitialised();
  return true;
}

SpriteBase* SpriteBase::initializeWithSpriteFrame(engine::SpriteFrame* frame) {
  if (!frame || !initWithSpriteFrame(frame)) return nullptr;
  markInitialised();
  return this;
}

void SpriteBase::markInitialised() {
  active_ = true;
  touchDragged_ = false;
}
