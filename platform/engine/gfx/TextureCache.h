#pragma once
// Textures by name. Lives on the main thread (one instance, getInstance()).
// The cache holds one reference to each texture; sprites and frames hold their own, so a
// removed texture stays alive while something still draws it.

#include <map>
#include <memory>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
 public:
  static TextureCache* getInstance();

  // The texture of a picture file (a name looked up in the file search paths, or a path),
  // loaded and decoded on first use. nullptr when the file is missing or does not decode;
  // the reason is logged.
  std::shared_ptr<Texture2D> addImage(const std::string& fileName);
  // Makes a texture from an image and keeps it under `key` (an existing one is replaced).
  std::shared_ptr<Texture2D> addImage(const Image& image, const std::string& key);
  // nullptr when nothing is kept under the key (file names are resolved as in addImage).
  std::shared_ptr<Texture2D> getTextureForKey(const std::string& key) const;

  void removeTexture(const std::shared_ptr<Texture2D>& texture);
  void removeTextureForKey(const std::string& key);
  // Drops the textures nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }

 private:
  std::string keyFor(const std::string& name) const;

  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
