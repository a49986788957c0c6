#pragma once
// Which screen the running scene shows, as the application core's decisions
// read it (the scene's second child; the first is the engine's camera).
//
// Main thread. The application object finds the layer and names its kind
// here before it asks one of the plain decisions in Orientation.h,
// DialogRules.h, LogoutDecision.h or PauseResume.h what to do.

namespace appcore {

enum class SceneLayerKind {
  kNone,                // no running scene, or a scene without a layer of its own
  kSplash,              // ShowSplash
  kLobby,               // MainScene
  kLogin,               // LoginScene
  kTableScene,          // RummyGameScene
  kTutorialTableScene,  // RummyTutorialGameScene
  kOther,               // any other screen
};

}  // namespace appcore
