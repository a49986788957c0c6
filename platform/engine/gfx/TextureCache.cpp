#include "engine/gfx/TextureCache.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

std::string TextureCache::keyFor(const std::string& name) const {
  if (textures_.count(name) != 0) return name;
  const std::string path = internal::gfxFullPath(name);
  return path.empty() ? name : path;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  const std::string key = keyFor(fileName);
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  const std::string path = internal::gfxFullPath(fileName);
  if (path.empty()) {
    internal::gfxWarn("picture not found: " + fileName);
    return nullptr;
  }
  std::string bytes;
  Image image;
  if (!internal::gfxReadFile(path, bytes) ||
      !image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
    internal::gfxWarn("picture does not decode: " + path + ": " + image.getError());
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture = Texture2D::createWithImage(image);
  texture->setPath(path);
  textures_[path] = texture;
  return texture;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const Image& image, const std::string& key) {
  std::shared_ptr<Texture2D> texture = Texture2D::createWithImage(image);
  if (!texture) return nullptr;
  texture->setPath(key);
  textures_[key] = texture;
  return texture;
}

std::shared_ptr<Texture2D> TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.find(internal::gfxFullPath(key));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const std::shared_ptr<Texture2D>& texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second == texture ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  if (textures_.erase(key) == 0) textures_.erase(internal::gfxFullPath(key));
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
