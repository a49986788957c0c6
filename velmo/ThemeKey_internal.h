#pragma once
// The themed key rule shared by SpriteBase and Scale9SpriteBase.

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace velmo::internal {

struct ThemeKey {
  std::string baseName;   // the key without its extension
  std::string extension;  // ".png", ".jpg" (the key's last four characters) or empty
  std::string cacheName;  // base + "_random_image" (unless themeOnly) + extension
};

ThemeKey splitThemeKey(const std::string& key, bool themeOnly);

// The texture loaded under `lookupName`, else the UI image for `key` added to
// the texture cache under `cacheName`; nullptr when there is none.
std::shared_ptr<engine::Texture2D> textureForKey(const std::string& lookupName, const std::string& key,
                                                 bool themeOnly, const std::string& cacheName);

}  // namespace velmo::internal
