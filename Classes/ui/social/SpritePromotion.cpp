/*
 * Builds tappable picture sprites and fills the downloaded ones in later. Each factory prepares a
 * sprite, deletes it when its first picture fails, and otherwise passes it through started(),
 * which registers the touches and, when an address is stored, the request. The answer comes back
 * to pictureArrived, which changes the texture of the same sprite. requestId_ keeps a second
 * request from starting, and alive_ tells a late answer whether the sprite may still be touched;
 * onExit resets both, so a later addEvents can ask again.
 */
#include "SpritePromotion.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "Classes/app/SocialFace.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"

namespace {

constexpr std::uint32_t kPictureTtlSeconds = 86400;  // a day

}  // namespace

SpritePromotion* SpritePromotion::createPmsnSpriteWithURL(const std::string& address) {
  auto* sprite = new SpritePromotion();
  // Must be stored before started(), where addEvents reads it; the other two factories leave it
  // empty and so request nothing.
  sprite->address_ = address;
  if (!sprite->initWithFile(kPlaceholder)) {
    delete sprite;
    return nullptr;
  }
  return sprite->started();
}

SpritePromotion* SpritePromotion::createPmsnSprite(const std::string& file) {
  auto* sprite = new SpritePromotion();
  if (!sprite->initWithFile(file)) {
    delete sprite;
    return nullptr;
  }
  return sprite->started();
}

SpritePromotion* SpritePromotion::createPmsnSpriteWithTexture(std::shared_ptr<engine::Texture2D> texture) {
  auto* sprite = new SpritePromotion();
  if (!texture || !sprite->initWithTexture(texture)) {
    delete sprite;
    return nullptr;
  }
  return sprite->started();
}

// From here the autorelease pool owns the sprite, so the caller has to add it to a parent or
// retain it. The factories delete directly only before this point.
SpritePromotion* SpritePromotion::started() {
  autorelease();
  addEvents();
  return this;
}

void SpritePromotion::addEvents() {
  if (!address_.empty() && requestId_ < 0) {
    // The closure shares ownership of the flag, so it can be read even after the sprite is
    // destroyed; `this` is used only when it says alive.
    std::shared_ptr<talk_base::SafetyFlag> alive = alive_;
    auto* request = new velmo::VRequest(
        address_,
        [this, alive](velmo::VResponse* response) {
          if (alive->alive()) pictureArrived(response);
        },
        "SpritePromotion", false, kPictureTtlSeconds, false);
    requestId_ = velmo::WebManager::getInstance()->getWebPage(request);
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  // getBoundingBox() is expressed in the parent's space, so touches are converted there before
  // they are compared with it.
  auto inParent = [this](engine::Touch* touch) {
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  };
  listener->onTouchBegan = [this, inParent](engine::Touch* touch, engine::Event*) {
    if (!getBoundingBox().containsPoint(inParent(touch))) return false;
    startPoint_ = inParent(touch);
    // Cleared for each touch, so that the last drag cannot turn this tap into one.
    movement_ = engine::Vec2::ZERO;
    moved_ = false;
    return true;
  };
  // The movement is measured from where the touch began, so a slow drag of
  // the scroll view beneath counts as one.
  listener->onTouchMoved = [this, inParent](engine::Touch* touch, engine::Event*) {
    moved_ = true;
    movement_ = inParent(touch) - startPoint_;
  };
  listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
    // Only the last offset counts: (4, -4.9) is a tap and (0, -7) a drag, while a finger that went
    // 40 away and came back to 2 is a tap again.
    const bool drag = moved_ && (std::fabs(movement_.x) >= kDragThreshold || std::fabs(movement_.y) >= kDragThreshold);
    if (!drag && callback_) callback_(getParent());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void SpritePromotion::pictureArrived(const velmo::VResponse* response) {
  const SocialFace* app = SocialFace::current();
  // Without an application object the background test is passed over; in the other cases the
  // placeholder simply stays.
  if (!response || (app && app->IsApplicationRunningInBackground()) || !response->data || response->data->empty()) return;
  engine::Image image;
  if (!image.initWithImageData(reinterpret_cast<const uint8_t*>(response->data->data()), response->data->size())) {
    velmo::WebManager::getInstance()->deleteFileWithUrl(address_, "");
    return;
  }
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeUnusedTextures();
  if (std::shared_ptr<engine::Texture2D> texture = cache->addImage(image, address_)) initWithTexture(texture);
}

void SpritePromotion::onExit() {
  engine::Sprite::onExit();
  if (requestId_ > 0) velmo::WebManager::getInstance()->cancelRequest(requestId_);
  requestId_ = -1;
  alive_->SetNotAlive();  // an answer already under way finds nothing
  // Closures of the old request keep the old flag, now off; a request made after entering a scene
  // again needs a fresh one.
  alive_ = talk_base::SafetyFlag::Create();
}
