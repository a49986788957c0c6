// The running scene's own layer and the kind of screen it is.
#include "RummyApplication.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

engine::Node* RummyApplication::getSceneLayer() const {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The layer is the scene's second child, so a scene with fewer than two children counts as
  // having none.
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  return scene->getChildren()[1];
}

appcore::SceneLayerKind RummyApplication::getSceneLayerKind() const {
  engine::Node* layer = getSceneLayer();
  if (!layer) return appcore::SceneLayerKind::kNone;
  // A layer that is not a ScreenLayer cannot name its kind and is reported as kOther, which keeps
  // it apart from kNone.
  if (const auto* screen = dynamic_cast<const ScreenLayer*>(layer)) return screen->screenKind();
  return appcore::SceneLayerKind::kOther;
}

namespace {

ScreenLayer* screenOfKind(engine::Node* layer, appcore::SceneLayerKind kind) {
  // The cast of a null layer gives null, so the getters below need no check of their own; null
  // tells their callers that another screen, or none, is showing.
  auto* screen = dynamic_cast<ScreenLayer*>(layer);
  return screen && screen->screenKind() == kind ? screen : nullptr;
}

}  // namespace

ScreenLayer* RummyApplication::getMainScene() const {
  return screenOfKind(getSceneLayer(), appcore::SceneLayerKind::kLobby);
}

ScreenLayer* RummyApplication::getSignUp_SignIn_view() const {
  return screenOfKind(getSceneLayer(), appcore::SceneLayerKind::kLogin);
}

ScreenLayer* RummyApplication::getRummyGameScene() const {
  return screenOfKind(getSceneLayer(), appcore::SceneLayerKind::kTableScene);
}

