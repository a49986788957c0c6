/*
 * Hands scenes to the engine's director through one shared instance, which a function-local static
 * creates on the first getInstance call.
 */
#include "SceneManager.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

SceneManager* SceneManager::getInstance() {
  static SceneManager* const instance = new SceneManager();
  return instance;
}

void SceneManager::addScene(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene); }

void SceneManager::runAScene(engine::Scene* scene) { engine::Director::getInstance()->runWithScene(scene); }
