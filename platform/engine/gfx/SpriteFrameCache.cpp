/*
 * Keeps sprite frames in a map by name, each entry tagged with the key of the sheet that added it.
 * A load by file resolves the key, parses the description to learn the texture's name, gets that
 * texture from TextureCache and passes it on to loadSheet, which builds the frames; a load from
 * data goes straight to loadSheet. loadedSheets_ records the keys already in, so a repeated load
 * by file returns early. Removing by sheet updates both containers, so a later load reads the file
 * afresh.
 */
#include "engine/gfx/SpriteFrameCache.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteSheetParser_internal.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {
namespace {

// Keeps the trailing slash so that a file name can be appended directly: "ui/hud.plist" gives
// "ui/", a bare name gives an empty string.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot before the last slash belongs to a folder, not to an extension: "ui/hud.plist" becomes
// "ui/hud.png", but "v1.2/hud" becomes "v1.2/hud.png".
std::string withPngExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
  return path.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache instance;
  return &instance;
}

// Falls back to the name as given when it resolves to no path, so a sheet added from data under
// such a name can still be queried and removed by it.
std::string SpriteFrameCache::sheetKey(const std::string& sheetFile) const {
  const std::string path = internal::gfxFullPath(sheetFile);
  return path.empty() ? sheetFile : path;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
  return addSpriteFramesWithFile(sheetFile, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile,
                                               const std::string& textureFile) {
  const std::string key = sheetKey(sheetFile);
  if (loadedSheets_.count(key) != 0) return true;
  std::string xml;
  if (!internal::gfxReadFile(key, xml)) {
    internal::gfxWarn("sprite sheet not found: " + sheetFile);
    return false;
  }
  internal::SheetDescription sheet;
  std::string error;
  // This pass supplies the texture's name; loadSheet parses the text again. Parsing before
  // addImage means a malformed sheet fails without loading a texture. Warnings are left to
  // loadSheet, so they are logged once.
  if (!internal::parseSpriteSheet(xml, sheet, error)) {
    internal::gfxWarn("sprite sheet " + sheetFile + " does not parse: " + error);
    return false;
  }
  std::string texturePath = textureFile;
  if (texturePath.empty()) {
    // The texture named in the metadata lies next to the sheet (a bare name is only a name).
    texturePath = sheet.textureFileName.empty() ? withPngExtension(key)
                                                : folderOf(key) + sheet.textureFileName;
  }
  std::shared_ptr<Texture2D> texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) {
    internal::gfxWarn("sprite sheet " + sheetFile + ": texture missing: " + texturePath);
    return false;
  }
  return loadSheet(key, xml, texture);
}

// Does not consult loadedSheets_, unlike a load by file: a second call with the same name builds
// the frames again and replaces the old entries.
bool SpriteFrameCache::addSpriteFramesWithData(const std::string& sheetName,
                                               const std::string& xml,
                                               std::shared_ptr<Texture2D> texture) {
  if (!texture) return false;
  return loadSheet(sheetName, xml, std::move(texture));
}

bool SpriteFrameCache::loadSheet(const std::string& key, const std::string& xml,
                                 std::shared_ptr<Texture2D> texture) {
  internal::SheetDescription sheet;
  std::string error;
  if (!internal::parseSpriteSheet(xml, sheet, error)) {
    internal::gfxWarn("sprite sheet " + key + " does not parse: " + error);
    return false;
  }
  const float texW = static_cast<float>(texture->getPixelsWide());
  const float texH = static_cast<float>(texture->getPixelsHigh());
  for (const std::string& warning : sheet.warnings) internal::gfxWarn(key + ": " + warning);
  for (const internal::SheetFrameEntry& entry : sheet.frames) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, entry.rect, entry.rotated,
                                                        entry.offset, entry.sourceSize);
    const Rect texels = frame->getTexelRect();
    // A 100x40 picture stored turned at x = 480 covers 40 texels across, so in a 512 wide texture
    // it ends at 520 and is skipped. The other frames of the sheet still load.
    if (texels.origin.x + texels.size.width > texW || texels.origin.y + texels.size.height > texH) {
      internal::gfxWarn(key + ": frame \"" + entry.name + "\" lies outside its texture; skipped");
      continue;
    }
    // Overwriting an entry also replaces its sheet key, so removing the earlier sheet later leaves
    // this frame in place.
    frames_[entry.name] = Entry{RefPtr<SpriteFrame>(frame), key};
  }
  loadedSheets_.insert(key);
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const {
  return loadedSheets_.count(sheetKey(sheetFile)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame == nullptr) return;
  frames_[name] = Entry{RefPtr<SpriteFrame>(frame), std::string()};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
  const std::string key = sheetKey(sheetFile);
  for (auto it = frames_.begin(); it != frames_.end();) {
    it = it->second.sheet == key ? frames_.erase(it) : std::next(it);
  }
  loadedSheets_.erase(key);
}

void SpriteFrameCache::releaseSpriteFramesFromFile(const std::string& sheetFile) {
  const std::string key = sheetKey(sheetFile);
  // Gathered before the removal, because the entries are the link from the sheet to its textures.
  // The copies also keep each texture alive until removeTexture has been called on it.
  std::vector<std::shared_ptr<Texture2D>> textures;
  for (const auto& named : frames_) {
    if (named.second.sheet != key) continue;
    std::shared_ptr<Texture2D> texture = named.second.frame->getTexture();
    if (texture && std::find(textures.begin(), textures.end(), texture) == textures.end()) {
      textures.push_back(std::move(texture));
    }
  }
  removeSpriteFramesFromFile(sheetFile);
  for (const std::shared_ptr<Texture2D>& texture : textures) TextureCache::getInstance()->removeTexture(texture);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A count of 1 is the cache's own RefPtr, so nobody else holds the frame.
    if (it->second.frame->getReferenceCount() != 1) {
      ++it;
      continue;
    }
    loadedSheets_.erase(it->second.sheet);  // a sheet that lost frames may be loaded again
    it = frames_.erase(it);
  }
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  loadedSheets_.clear();
}

}  // namespace engine
