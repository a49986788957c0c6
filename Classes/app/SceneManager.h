#pragma once
// Scene switching for the application object and the table controller: the
// one place that hands a new scene to the engine.
//
// Main thread. One instance per process, made on first use and never deleted.
// No scene is ever pushed on the engine's scene stack: a new scene replaces
// the running one.

namespace engine {
class Scene;
}  // namespace engine

class SceneManager {
 public:
  static SceneManager* getInstance();

  // Replaces the running scene with this one (the engine's replace-scene);
  // with no scene yet it becomes the first. Null is ignored (logged).
  void addScene(engine::Scene* scene);
  // Starts the engine with this scene as its first (the engine's run-with-scene).
  void runAScene(engine::Scene* scene);

 private:
  SceneManager() = default;
};
