#pragma once
// Textures by name. Lives on the main thread (one instance, getInstance()).
// The cache holds one reference to each texture; sprites and frames hold their own, so a
// removed texture stays alive while something still draws it.
// When a replaced or popped scene has been released, the cache drops the textures nothing
// else holds (removeUnusedTextures, through the Director's released-scene handlers): a
// screen's own pictures leave with it, while a sheet whose frames stay loaded, and every
// picture the next screen already shows, stay as they are (not decoded again).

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
  // loaded on first use. nullptr when the file is missing or does not decode; the reason is
  // logged. A PNG's header is checked now and its pixels decoded when the texture is first
  // drawn (Texture2D::createDeferred), so pictures no screen shows take no pixel memory.
  // A texture of the same file, unchanged, that was removed from the cache but is still
  // held (by frames or sprites) is taken back rather than decoded again.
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
  TextureCache();
  std::string keyFor(const std::string& name) const;

  std::map<std::string, std::shared_ptr<Texture2D>> textures_;

  struct FileStamp {
    long long size = -1;
    long long modifiedNs = 0;
    bool operator==(const FileStamp& o) const { return size == o.size && modifiedNs == o.modifiedNs; }
  };
  static FileStamp stampOf(const std::string& path);
  struct Known {
    std::weak_ptr<Texture2D> texture;
    FileStamp stamp;
  };
  std::map<std::string, Known> known_;  // every file texture made and not yet freed, by path
};

}  // namespace engine
