/*
 * Draws the current scene into a software renderer by lending it to the director for one tick,
 * then saves the pixels as a PNG. The renderer's frame count shows whether that tick really drew.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

bool renderRunningScene(SoftwareRenderer& renderer) {
  Director* director = Director::getInstance();
  if (director->getRunningScene() == nullptr && director->getSceneCount() == 0) {
    ENGINE_LOG_ERROR("screenshot: no scene is running");
    return false;
  }
  Renderer* previous = director->getRenderer();
  const unsigned long framesBefore = renderer.getFrameCount();
  director->setRenderer(&renderer);
  director->tick();
  // Restored before the frame check, so the failure return leaves the previous renderer in place
  // too.
  director->setRenderer(previous);
  if (renderer.getFrameCount() == framesBefore) {
    ENGINE_LOG_ERROR("screenshot: the director drew no frame (animation stopped?)");
    return false;
  }
  return true;
}

bool takeScreenshot(const std::string& path) {
  const Size frame = Director::getInstance()->getFrameSize();
  // Rounds to whole pixels: 639.6 gives 640, where a plain cast would give 639.
  SoftwareRenderer renderer(static_cast<int>(std::lround(frame.width)),
                            static_cast<int>(std::lround(frame.height)));
  return renderRunningScene(renderer) && renderer.saveToPNG(path);
}

}  // namespace engine
