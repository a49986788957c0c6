#pragma once
// Where theme sprites find their pictures by key, and two aspect-ratio
// constants for large screens. Static functions without state; main thread.

#include <memory>
#include <string>

namespace engine {
class Image;
}

class ImagePaths {
 public:
  // The theme's picture for the key. No theme folder is configured in this
  // system, so always none.
  static std::unique_ptr<engine::Image> getImageFromThemePathForKey(const std::string& key);
  // The picture file named by the key (through the engine's search paths);
  // none for an empty key or when it does not load.
  static std::unique_ptr<engine::Image> getImageFromProjectResuorcesForKey(const std::string& key);
  // The theme picture, else (unless themeOnly) the project picture; none for
  // an empty key.
  static std::unique_ptr<engine::Image> getUIImageForKey(const std::string& key, bool themeOnly);

  // 1.33 on the host's large screen classes (3 and 4), otherwise 1.0.
  static float ASPECT_RATIO_FOR_TABS();
  static float ASPECT_RATIO_IPAD() { return kLargeScreenAspect; }

  static constexpr float kLargeScreenAspect = 1.33f;
};
