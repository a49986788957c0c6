#pragma once
// RummyTutorialGameScene: the scene layer of the offline tutorial table. It
// is the table scene with four differences: its game layer is a
// TutorialGamePlayLayer, declaring opens the tutorial's arranging screen,
// there is no game-request button, and entering
// shows no session-state dialog (the table plays offline).
//
// Main thread only. The controller is borrowed, as in RummyGameScene.

#include "Classes/ui/table/RummyGameScene.h"

class RummyTutorialGameScene : public RummyGameScene {
 public:
  // An engine scene holding a new tutorial scene for the controller
  // (borrowed); null when the scene layer cannot be initialised.
  static engine::Scene* createtutorialScene(RummyViewController* controller);

  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kTutorialTableScene; }
  bool isTutorialScene() const override { return true; }

  // The offline tutorial needs no session: no session-state dialog covers it.
  void onEnter() override;
  void showDeclareLayer() override;
  void setRummyViewController(RummyViewController* controller) override;
  void showRequestButton(int count, bool tableDestroyed) override {}
  // Back from the background: the dialogs go, the game layer resumes and the
  // controller re-checks a declaration in progress and a game not yet
  // started, then this scene resumes.
  void resumeFromBackground() override;

 protected:
  RummyTutorialGameScene() = default;
};
