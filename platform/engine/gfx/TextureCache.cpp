/*
 * Maps names to shared textures, so asking again for a file already kept returns the same object.
 * A file request tries the strong map first, then the weak records of textures dropped from it but
 * still held elsewhere, and reads the file only when both fail. PNGs yield a texture that reads
 * its file again at first draw, while other formats are decoded at once. Removal touches only the
 * strong map, which is what lets a later request find a surviving texture again.
 */
#include "engine/gfx/TextureCache.h"

#include <sys/stat.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/ImageCodecs_internal.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

// Made on the main thread, as the Director is; both live for the process.
TextureCache::TextureCache() {
  Director::getInstance()->addReleasedSceneHandler([this] { removeUnusedTextures(); });
}

// A key already in use wins over the file search, so a texture kept under an invented key is found
// without a file of that name. A name that resolves to nothing comes back unchanged.
std::string TextureCache::keyFor(const std::string& name) const {
  if (textures_.count(name) != 0) return name;
  const std::string path = internal::gfxFullPath(name);
  return path.empty() ? name : path;
}

namespace {

// A PNG's texture, decoded from the file when first drawn; the size is read now.
std::shared_ptr<Texture2D> deferredPng(const std::string& path, const std::string& bytes, std::string& error) {
  const internal::SizeLimit limit{Image::kMaxSide, Image::kMaxPixels};
  int width = 0, height = 0;
  if (!internal::readPngSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), limit, width, height,
                             error)) {
    return nullptr;
  }
  // The lambda keeps the path and the size but not the bytes, so a waiting texture does not hold
  // the compressed file in memory.
  return Texture2D::createDeferred(width, height, [path, width, height](std::vector<uint8_t>& rgba) {
    std::string file;
    Image image;
    // The file may have changed since its header was read. The texture's size is already fixed, so
    // a picture of other dimensions counts as a failed decode.
    if (!internal::gfxReadFile(path, file) ||
        !image.initWithImageData(reinterpret_cast<const uint8_t*>(file.data()), file.size()) ||
        image.getWidth() != width || image.getHeight() != height) {
      return false;
    }
    file.clear();
    file.shrink_to_fit();
    rgba = image.takeData();
    return true;
  });
}

}  // namespace

// What a file was when a texture was made of it: a texture is taken again only for the
// same file unchanged.
TextureCache::FileStamp TextureCache::stampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  // Seconds and nanoseconds join into one number: 5 s and 20 ns give 5000000020. A failed stat
  // leaves the default stamp, whose size of -1 no real file has.
  return {static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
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
  // A texture of this file that was removed from the cache but is still drawn is taken
  // back, so a reload never decodes a second copy.
  const FileStamp stamp = stampOf(path);
  auto known = known_.find(path);
  if (known != known_.end() && known->second.stamp == stamp) {
    if (std::shared_ptr<Texture2D> alive = known->second.texture.lock()) {
      textures_[path] = alive;
      return alive;
    }
  }
  std::string bytes;
  std::string error;
  std::shared_ptr<Texture2D> texture;
  if (internal::gfxReadFile(path, bytes)) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (internal::isPngSignature(data, bytes.size())) {
      texture = deferredPng(path, bytes, error);
    } else {
      Image image;
      if (image.initWithImageData(data, bytes.size())) texture = Texture2D::createWithImage(image);
      error = image.getError();
    }
  } else {
    error = "cannot be read";
  }
  if (!texture) {
    internal::gfxWarn("picture does not decode: " + path + ": " + error);
    return nullptr;
  }
  texture->setPath(path);
  textures_[path] = texture;
  // Records of freed textures are swept out on each new load, so the map does not grow with every
  // file ever opened.
  for (auto k = known_.begin(); k != known_.end();) k = k->second.texture.expired() ? known_.erase(k) : std::next(k);
  known_[path] = Known{texture, stamp};
  return texture;
}

// No weak record is made here: once removed, such a texture cannot be taken back by its key, even
// while a sprite holds it.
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
    // A count of 1 is the map's own reference; the weak records do not add to it.
    it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
