#pragma once
// The splash: the background, the logo, the centre picture and the version
// line; then the logo's 59-frame animation (2 s) inside its holder, and a
// white circle growing from below the logo at 2800 units per second until it
// reaches the visible area's bottom-right corner. Then the first real scene
// (RummyApplication::showStartingScene).
//
// Main thread. An engine colour layer built by create() (autoreleased), the
// second child of the scene showSplash() makes. It names its kind
// (appcore::SceneLayerKind::kSplash) for the application's scene checks.

#include <string>
#include <vector>

#include "AppScreens.h"
#include "engine/core/Types.h"
#include "engine/ui/LayerColor.h"

namespace engine {
class Scene;
class SpriteFrame;
}  // namespace engine

class ShowSplash : public engine::LayerColor, public ScreenLayer {
 public:
  static constexpr int kLogoHolderTag = 1019;
  static constexpr int kCircleTag = 1020;
  static constexpr int kLogoFrameCount = 59;
  static constexpr float kAnimationSeconds = 2.0f;
  static constexpr float kCircleTickSeconds = 0.005f;
  static constexpr float kCircleUnitsPerSecond = 2800.0f;
  static constexpr float kCircleStartRadius = 35.0f;
  static constexpr unsigned int kCircleSegments = 50;

  // A new scene holding a new splash layer.
  static engine::Scene* showSplash();
  // A new splash layer (autoreleased), or null when its initialisation fails.
  static ShowSplash* create();
  bool init() override;
  std::string getDescription() const override { return "ShowSplash"; }
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kSplash; }

  void onEnter() override;
  // The splash layer itself becomes the dimmed backdrop with the logo holder.
  void createAnimationBg();
  // The centre picture and version line again, the logo animation, then the circle.
  void showSplashAnimation();
  // One tick of the circle; the last one hands over to the first scene.
  void updateCircle(float delta);
  // The frames prefix + n + ".png" for n from `from` to `to`, both included,
  // as the sprite-frame cache holds them (missing ones are left out).
  static std::vector<engine::SpriteFrame*> getAnimation(const std::string& prefix, int from, int to);

  float getCentreImageY() const { return centreImageY; }
  float getCircleElapsed() const { return circleElapsed; }
  engine::Vec2 getCircleCentre() const { return circleCentre; }
  float getCircleMaxRadius() const { return circleMaxRadius; }

 private:
  ShowSplash() = default;

  void addBackground(engine::Node* parent, const engine::Size& visible, bool portrait);
  void addCentrePicture(const engine::Size& visible, bool portrait, int deviceType, engine::Node* parent);
  void addVersionLine(const engine::Size& visible, engine::Node* parent);
  void startCircle();

  float centreImageY = 0.5f;
  float circleElapsed = 0.0f;
  engine::Vec2 circleCentre;
  float circleMaxRadius = 0.0f;
};
