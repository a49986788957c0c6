/*
 * Splits a themed image key into the parts of its cache name, and finds a key's texture in the
 * cache before falling back to the UI image.
 */
#include "ThemeKey_internal.h"

#include "ImagePaths.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"

namespace velmo::internal {

ThemeKey splitThemeKey(const std::string& key, bool themeOnly) {
  ThemeKey split{key, std::string(), std::string()};
  // A key of four characters or fewer stays whole as the base name. "card.png" splits into "card"
  // and ".png" and is cached as "card_random_image.png", or as "card.png" when themeOnly is set.
  const bool hasExtension =
      key.size() > 4 && (key.find(".png") != std::string::npos || key.find(".jpg") != std::string::npos);
  if (hasExtension) {
    split.extension = key.substr(key.size() - 4);
    split.baseName = key.substr(0, key.size() - 4);
  }
  split.cacheName = split.baseName + (themeOnly ? "" : "_random_image") + split.extension;
  return split;
}

std::shared_ptr<engine::Texture2D> textureForKey(const std::string& lookupName, const std::string& key,
                                                 bool themeOnly, const std::string& cacheName) {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  std::shared_ptr<engine::Texture2D> texture = cache->getTextureForKey(lookupName);
  if (texture) return texture;
  // A later call avoids this load only if its lookupName finds the entry stored under cacheName.
  std::unique_ptr<engine::Image> image = ImagePaths::getUIImageForKey(key, themeOnly);
  return image ? cache->addImage(*image, cacheName) : nullptr;
}

}  // namespace velmo::internal
