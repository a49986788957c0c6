#pragma once
// A sprite made from a picture key (a picture name). The picture is found,
// in this order, among the textures the engine has loaded, the theme's
// pictures (none configured), the project's resource files, and the sprite
// frames of the loaded sheets. A file is read only when the engine has no
// texture for the key; later sprites of the key reuse the texture.
//
// Main thread; autoreleased by the factories, owned by the scene graph.

#include <string>

#include "engine/gfx/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

class SpriteBase : public engine::Sprite {
 public:
  // nullptr when no picture or frame is found (the new sprite is destroyed).
  static SpriteBase* spriteWithKey(const std::string& key);
  // The themed form: see initSpriteWithKey(key, themeOnly).
  static SpriteBase* spriteWithKey(const std::string& key, bool themeOnly);
  ~SpriteBase() override;

  // Looks the key up as the top of this file says; the sprite, or nullptr.
  SpriteBase* initSpriteWithKey(const std::string& key);
  // The same with a file extension rule: a key longer than four characters
  // holding ".png" (else ".jpg") splits into a base name and its last four
  // characters. The base name is looked up among textures and frames; a
  // picture read from a file is cached under base + "_random_image" (unless
  // themeOnly) + extension. An empty key with themeOnly gives nullptr.
  SpriteBase* initSpriteWithKey(const std::string& key, bool themeOnly);

  // The engine sprite's initialisation; on success active, not dragged.
  bool initWithFile(const std::string& fileName);
  SpriteBase* initializeWithSpriteFrame(engine::SpriteFrame* frame);

  bool getActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  // A free flag for the screens' touch handling.
  bool isTouchDragged() const { return touchDragged_; }
  void setTouchDragged(bool dragged) { touchDragged_ = dragged; }

 protected:
  SpriteBase() = default;

 private:
  SpriteBase* initFromTextureOrFrame(const std::shared_ptr<engine::Texture2D>& texture,
                                     const std::string& frameName);
  void markInitialised();

  bool active_ = false;
  bool touchDragged_ = false;
};
