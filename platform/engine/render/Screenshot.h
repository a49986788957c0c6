#pragma once
// Headless screenshots of the running scene. Main thread.

#include <string>

namespace engine {

class SoftwareRenderer;

// Draws the running scene once into a picture of the Director's frame size and writes it
// as PNG. The drawing is one Director::tick() with a software renderer attached in place of
// the current one (restored afterwards), so a scene given to runWithScene just before shows.
// False (logged) when nothing was drawn (no running scene, animation stopped) or the file
// cannot be written.
bool takeScreenshot(const std::string& path);

// Same, drawing into a renderer the caller keeps (its size follows the frame).
bool renderRunningScene(SoftwareRenderer& renderer);

}  // namespace engine
