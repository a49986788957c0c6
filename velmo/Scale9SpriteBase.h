#pragma once
// A nine-slice sprite made from a picture key, found as SpriteBase finds its
// pictures (loaded textures, theme, project files, sheet frames). A picture
// found as a texture becomes a sprite frame covering the whole texture, kept
// in the frame cache under the key (the base name in the themed form), so
// later sprites of the key reuse it. The factories set cap insets that let
// the middle third stretch.
//
// Main thread; autoreleased by the factories, owned by the scene graph.

#include <memory>
#include <string>

#include "engine/gfx/Scale9Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

class Scale9SpriteBase : public engine::Scale9Sprite {
 public:
  // nullptr when no picture or frame is found (the new sprite is destroyed).
  // Cap insets: (w / 3, h / 3) of size (w / 3, h / 3) from the content size.
  static Scale9SpriteBase* scale9SpriteWithKey(const std::string& key);
  static Scale9SpriteBase* scale9SpriteWithKey(const std::string& key, bool themeOnly);
  ~Scale9SpriteBase() override;

  // As SpriteBase::initSpriteWithKey, in both forms.
  Scale9SpriteBase* initScale9SpriteWithKey(const std::string& key);
  Scale9SpriteBase* initScale9SpriteWithKey(const std::string& key, bool themeOnly);

  // The engine's initialisation from the whole file; on success active, not dragged.
  bool initWithFile(const std::string& fileName);
  Scale9SpriteBase* initializeWithSpriteFrame(engine::SpriteFrame* frame);

  bool getActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool isTouchDragged() const { return touchDragged_; }
  void setTouchDragged(bool dragged) { touchDragged_ = dragged; }

 protected:
  Scale9SpriteBase() = default;

 private:
  Scale9SpriteBase* initFromTextureOrFrame(const std::shared_ptr<engine::Texture2D>& texture,
                                           const std::string& frameName);
  void markInitialised();

  bool active_ = false;
  bool touchDragged_ = false;
};
