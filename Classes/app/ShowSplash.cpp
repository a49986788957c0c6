/*
 * Shows the splash in two layers of pictures and then hands over to the first scene. onEnter
 * builds a still version on a backdrop, and createAnimationBg builds a second set over it on the
 * splash layer itself. From there control runs through showSplashAnimation, startCircle and the
 * scheduled updateCircle, whose last tick calls showStartingScene. The steps find the logo holder
 * and the circle again by their tags, and they share the centre picture's height and the circle's
 * measures through fields.
 */
#include "ShowSplash.h"

#include <cmath>

#include "Orientation.h"
#include "CommonFace.h"
#include "engine/core/ActionAnimate.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/DrawNode.h"
#include "velmo/DeviceHelper.h"
#include "velmo/LocationRetriever.h"

namespace {

constexpr const char* kPortraitBackground = "SplashAnimation/splash_portrait_bg.png";
constexpr const char* kLandscapeBackground = "SplashAnimation/splash_landscape_bg.png";
constexpr const char* kLogo = "SplashAnimation/qd_logo.png";
constexpr const char* kLogoHolder = "SplashAnimation/qd_logo_holder.png";
constexpr const char* kCentrePicture = "SplashAnimation/CenterCommonImage.png";
constexpr const char* kLogoSheet = "SplashAnimation/AnimateQD.plist";
constexpr const char* kLogoFramePrefix = "qd_logo_";
constexpr const char* kFont = "helvetica.ttf";
constexpr float kSmallerFontBase = 12.0f;  // the "smaller" size without the application object

// The frame is not wider than tall (RummyApplication::isPortraitMode).
bool portraitNow() {
  // The application object's answer wins; the frame is measured only without one, and a square
  // frame then counts as portrait.
  if (CommonFace* app = CommonFace::current()) return app->isPortraitMode();
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  return frame.width <= frame.height;
}

// The splash's sheet and pictures are its own: once it hands over, the caches let them go,
// so their pixels leave with the splash's sprites when the next scene replaces it (before
// that scene's pictures decode) instead of staying for the rest of the run.
void releaseSplashPictures() {
  engine::SpriteFrameCache::getInstance()->releaseSpriteFramesFromFile(kLogoSheet);
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  // Both backgrounds are listed because the orientation decides which one was loaded. A picture
  // newly added to the splash belongs in this list too, or its texture stays cached.
  for (const char* picture : {kPortraitBackground, kLandscapeBackground, kLogo, kLogoHolder, kCentrePicture}) {
    textures->removeTextureForKey(picture);
  }
}

int deviceTypeNow() {
  if (CommonFace* app = CommonFace::current()) return app->getDeviceType();
  engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  const engine::Size visible = director->getVisibleSize();
  return appcore::getDeviceType(frame.width, frame.height, visible.width, visible.height);
}

// Scales a sprite separately in x and y to the size.
void stretchTo(engine::Sprite* sprite, const engine::Size& size) {
  const engine::Size own = sprite->getContentSize();
  if (own.width > 0) sprite->setScaleX(size.width / own.width);
  if (own.height > 0) sprite->setScaleY(size.height / own.height);
}

}  // namespace

engine::Scene* ShowSplash::showSplash() {
  engine::Scene* scene = engine::Scene::create();
  if (ShowSplash* layer = create()) scene->addChild(layer);
  return scene;
}

ShowSplash* ShowSplash::create() {
  auto* layer = new ShowSplash();
  // A layer that fails here has not been autoreleased yet, so it is deleted directly.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool ShowSplash::init() {
  if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
  // Only a starting value: onEnter replaces it with a height in units before a picture is placed
  // by it.
  centreImageY = 0.5f;
  circleElapsed = 0.0f;
  circleCentre = engine::Vec2();
  circleMaxRadius = 0.0f;
  return true;
}

void ShowSplash::onEnter() {
  LayerColor::onEnter();
  if (CommonFace* app = CommonFace::current()) app->readBannerDownloadModifiedDate();
  // The callback ignores the answer, so the splash never waits for a location.
  velmo::LocationRetriever::getInstance()->getLocation([](bool, const std::string&, const std::string&) {}, false);

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const bool portrait = portraitNow();
  const int deviceType = deviceTypeNow();
  engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height);
  addChild(backdrop);
  addBackground(backdrop, visible, portrait);
  if (engine::Sprite* logo = engine::Sprite::create(kLogo)) {
    logo->setPosition(visible.width / 2, (portrait ? 0.72f : 0.775f) * visible.height);
    logo->setScale(portrait ? 0.75f : 0.45f);
    backdrop->addChild(logo);
  }
  // Must be set before addCentrePicture, which reads it here and again in showSplashAnimation, so
  // that both copies of the picture lie at the same spot. At a visible height of 1000 this is 375
  // on a long phone in portrait, else 350.
  centreImageY = (portrait && deviceType == appcore::kDeviceTypeLongPhone ? 0.375f : 0.35f) * visible.height;
  addCentrePicture(visible, portrait, deviceType, backdrop);
  addVersionLine(visible, backdrop);
  createAnimationBg();
}

void ShowSplash::createAnimationBg() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Initialises this same layer a second time, now with the visible size and black at alpha 76 of
  // 255, about 30 percent.
  if (!initWithColor(engine::Color4B(0, 0, 0, 76), visible.width, visible.height)) return;
  const bool portrait = portraitNow();
  addBackground(this, visible, portrait);
  if (engine::Sprite* holder = engine::Sprite::create(kLogoHolder)) {
    // showSplashAnimation and startCircle look the holder up by this tag, and cope when its
    // picture could not be loaded.
    holder->setTag(kLogoHolderTag);
    holder->setLocalZOrder(10);  // the background's z-order (0) + 10
    if (portrait) {
      const int deviceType = deviceTypeNow();
      holder->setPosition(visible.width / 2, 0.695f * visible.height);
      holder->setScale(deviceType == appcore::kDeviceTypeLongPhone ? 0.9f
                       : deviceType == appcore::kDeviceTypeTablet  ? 0.675f
                                                                   : 0.775f);
    } else {
      holder->setPosition(visible.width / 2, 0.775f * visible.height);
      holder->setScale(0.5f);
    }
    addChild(holder);
  }
  showSplashAnimation();
}

void ShowSplash::showSplashAnimation() {
  engine::Node* holder = getChildByTag(kLogoHolderTag);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  addCentrePicture(visible, portraitNow(), deviceTypeNow(), this);
  addVersionLine(visible, this);

  // The sheet has to be in the cache before getAnimation asks for its frames by name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLogoSheet);
  const std::vector<engine::SpriteFrame*> frames = getAnimation(kLogoFramePrefix, 1, kLogoFrameCount);
  if (!holder || frames.empty()) {
    // Nothing to animate: the circle follows at once.
    startCircle();
    return;
  }
  engine::Sprite* logo = engine::Sprite::createWithSpriteFrame(frames.front());
  const engine::Size holderSize = holder->getContentSize();
  // Measured inside the holder, whose scale applies to the logo as well: in portrait on a device
  // that is neither long phone nor tablet, 0.4 x 0.775 = 0.31.
  logo->setPosition(0.5f * holderSize.width, 0.635f * holderSize.height);
  logo->setScale(0.4f);
  holder->addChild(logo);

  std::vector<engine::Ref*> refs(frames.begin(), frames.end());
  // Each frame lasts 2 / 59 = 0.034 s. The divisor is the fixed count, not the number found, so
  // missing frames shorten the animation and do not slow it: 50 frames take about 1.7 s.
  engine::Animation* animation =
      engine::Animation::createWithFrames(refs, kAnimationSeconds / static_cast<float>(kLogoFrameCount), 1);
  // Played once; the last frame stays when the animation stops.
  animation->setRestoreOriginalFrame(false);
  // The sequence holds the circle back until the last logo frame has been shown.
  logo->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                           engine::CallFunc::create([this] { startCircle(); })));
}

void ShowSplash::startCircle() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::Node* holder = getChildByTag(kLogoHolderTag);
  engine::DrawNode* circle = engine::DrawNode::create();
  circle->setLineWidth(2);
  circle->setTag(kCircleTag);
  // With the holder at 10 the circle gets 9: it covers the background, centre picture and version
  // line but stays behind the logo.
  circle->setLocalZOrder(holder ? holder->getLocalZOrder() - 1 : 0);
  const engine::Vec2 at = holder ? holder->getPosition() : engine::Vec2(visible.width / 2, visible.height / 2);
  const float holderHeight = holder ? holder->getContentSize().height : 0.0f;
  circleCentre = engine::Vec2(at.x, at.y - 0.45f * holderHeight);
  const float dx = visible.width - circleCentre.x;
  const float dy = circleCentre.y;
  // Distance from the centre to the corner (visible.width, 0). On a 720x1280 portrait area with a
  // holder 200 high, the centre is (360, 799.6), so the radius is sqrt(360² + 799.6²) = 877,
  // reached after about 0.31 s.
  circleMaxRadius = std::sqrt(dx * dx + dy * dy);
  circle->drawSolidCircle(circleCentre, kCircleStartRadius, 0.0f, kCircleSegments, engine::Color4F(1, 1, 1, 1));
  addChild(circle);
  schedule([this](float delta) { updateCircle(delta); }, kCircleTickSeconds, "ShowSplash::updateCircle");
}

void ShowSplash::updateCircle(float delta) {
  circleElapsed += delta;
  // The radius follows the elapsed time, not the number of ticks, so the speed is the same at any
  // frame rate: a delta of 0.016 s adds 44.8 units. The start radius plays no part here.
  const float radius = circleElapsed * kCircleUnitsPerSecond;
  // If the circle is not found only the drawing is skipped; the time still runs, so the handover
  // comes regardless.
  if (auto* circle = dynamic_cast<engine::DrawNode*>(getChildByTag(kCircleTag))) {
    circle->drawSolidCircle(circleCentre, radius, 0.0f, kCircleSegments, engine::Color4F(1, 1, 1, 1));
  }
  if (radius < circleMaxRadius) return;
  // Stopping the timer first keeps a further tick from starting the first scene a second time.
  unscheduleAllCallbacks();
  releaseSplashPictures();
  if (CommonFace* app = CommonFace::current()) app->showStartingScene();
}

// Numbers are not zero-padded: the splash asks for "qd_logo_1.png" to "qd_logo_59.png". A missing
// frame leaves no gap in the result, so an index need not match its frame number, and the list may
// be empty.
std::vector<engine::SpriteFrame*> ShowSplash::getAnimation(const std::string& prefix, int from, int to) {
  std::vector<engine::SpriteFrame*> frames;
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  for (int n = from; n <= to; ++n) {
    if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(prefix + std::to_string(n) + ".png")) {
      frames.push_back(frame);
    }
  }
  return frames;
}

void ShowSplash::addBackground(engine::Node* parent, const engine::Size& visible, bool portrait) {
  engine::Sprite* background = engine::Sprite::create(portrait ? kPortraitBackground : kLandscapeBackground);
  if (!background) return;
  stretchTo(background, visible);
  background->setPosition(visible.width / 2, visible.height / 2);
  parent->addChild(background);
}

void ShowSplash::addCentrePicture(const engine::Size& visible, bool portrait, int deviceType, engine::Node* parent) {
  engine::Sprite* picture = engine::Sprite::create(kCentrePicture);
  if (!picture) return;
  const bool tablet = deviceType == appcore::kDeviceTypeTablet;
  // The picture's share of the visible width; one factor for both axes keeps its proportions. On a
  // portrait phone 720 wide, a picture 960 wide gets 0.8 x 720 / 960 = 0.6.
  const float share = portrait ? (tablet ? 0.675f : 0.8f) : (tablet ? 0.45f : 0.375f);
  const float width = picture->getContentSize().width;
  if (width > 0) picture->setScale(share * visible.width / width);
  picture->setPosition(visible.width / 2, centreImageY);
  parent->addChild(picture);
}

void ShowSplash::addVersionLine(const engine::Size& visible, engine::Node* parent) {
  CommonFace* app = CommonFace::current();
  const float size = app ? app->GET_FONT_SIZE_SMALLER() : kSmallerFontBase;
  engine::Label* version =
      engine::Label::createWithTTF("App Version " + velmo::DeviceHelper::getAppVersion(), kFont, size);
  if (!version) return;
  version->setTextColor(engine::Color4B(255, 255, 255, 255));
  version->setPosition(visible.width / 2, 0.05f * visible.height);
  parent->addChild(version);
}
