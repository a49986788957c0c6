#include "ImagePaths.h"

#include "GameHelper.h"
#include "engine/core/FileUtils.h"
#include "engine/gfx/Image.h"

std::unique_ptr<engine::Image> ImagePaths::getImageFromThemePathForKey(const std::string& key) { return nullptr; }

std::unique_ptr<engine::Image> ImagePaths::getImageFromProjectResuorcesForKey(const std::string& key) {
  if (key.empty()) return nullptr;
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(key);
  if (path.empty()) return nullptr;
  auto image = std::make_unique<engine::Image>();
  if (!image->initWithImageFile(path)) return nullptr;
  return image;
}

std::unique_ptr<engine::Image> ImagePaths::getUIImageForKey(const std::string& key, bool themeOnly) {
  if (key.empty()) return nullptr;
  std::unique_ptr<engine::Image> image = getImageFromThemePathForKey(key);
  if (!image && !themeOnly) image = getImageFromProjectResuorcesForKey(key);
  return image;
}

float ImagePaths::ASPECT_RATIO_FOR_TABS() {
  const int sizeClass = GameHelper::getDeviceLayoutSizeType();
  return sizeClass == 3 || sizeClass == 4 ? kLargeScreenAspect : 1.0f;
}
