#pragma once
// SpritePromotion: a sprite showing a picture downloaded from an address,
// which reports taps. It shows the placeholder "transparentbg_new.png" until
// the picture arrives (the download cache keeps it a day), then that picture
// at its own size; data that is not a picture deletes the cached file, so the
// next request fetches it anew, and the placeholder stays. A tap (not a drag
// of the scroll view beneath: touches are not swallowed) calls the callback
// with the sprite's parent, whose tag tells the owner which cell it was.
//
// Main thread. Leaving the scene cancels the download; an answer that comes
// after the sprite is gone finds nothing.

#include <functional>
#include <memory>
#include <string>

#include "jingle/talk_base/SafetyFlag.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

namespace velmo {
class VResponse;
}

class SpritePromotion : public engine::Sprite {
 public:
  static constexpr const char* kPlaceholder = "transparentbg_new.png";
  // A movement of this many units or more on either axis makes a drag.
  static constexpr float kDragThreshold = 5.0f;

  // The placeholder now, the picture at the address once it is downloaded.
  static SpritePromotion* createPmsnSpriteWithURL(const std::string& address);
  // From a picture file or a texture; no download.
  static SpritePromotion* createPmsnSprite(const std::string& file);
  static SpritePromotion* createPmsnSpriteWithTexture(std::shared_ptr<engine::Texture2D> texture);

  void setCallback(std::function<void(engine::Node* parent)> callback) { callback_ = std::move(callback); }
  // Stores the address; starts nothing.
  void seturl(const std::string& address) { address_ = address; }
  // Starts the download when an address is stored, and listens for touches.
  void addEvents();
  void onExit() override;
  int getRequestIdForTesting() const { return requestId_; }

 private:
  SpritePromotion() = default;
  ~SpritePromotion() override { alive_->SetNotAlive(); }
  SpritePromotion* started();
  void pictureArrived(const velmo::VResponse* response);

  int requestId_ = -1;
  bool moved_ = false;
  engine::Vec2 startPoint_;
  engine::Vec2 movement_;
  std::function<void(engine::Node*)> callback_;
  std::string address_;
  std::shared_ptr<talk_base::SafetyFlag> alive_ = talk_base::SafetyFlag::Create();
};
