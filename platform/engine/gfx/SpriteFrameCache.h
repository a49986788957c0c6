#pragma once
// Sprite frames by name, filled from sheet description files. Main thread; one instance.
// Lookups answer nullptr when there is no such frame (never a placeholder).
//
// Sheet description file: plist-style XML, see README.md ("Sheet description files").

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Loads every frame of a sheet (a name looked up in the file search paths, or a path);
  // its texture is the file named in the sheet's metadata, next to the sheet, or the sheet's
  // name with ".png" when none is named. A sheet already loaded is not read again.
  // False (logged) when the sheet or its texture cannot be read or parsed; then nothing is
  // added. Frames with names already present replace the old ones.
  bool addSpriteFramesWithFile(const std::string& sheetFile);
  // Same with the texture file given by the caller.
  bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile);
  // Same with bytes of a sheet description and a texture (no file access).
  bool addSpriteFramesWithData(const std::string& sheetName, const std::string& xml,
                               std::shared_ptr<Texture2D> texture);
  bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;

  // Retains the frame under `name` (replacing any other). Null is ignored.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // nullptr when no frame has that name. Borrowed: valid while the cache holds it (retain
  // it, or give it to a sprite, to keep it past a removal).
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  void removeSpriteFrameByName(const std::string& name);
  // Removes the frames a sheet added (those not replaced since by another sheet).
  void removeSpriteFramesFromFile(const std::string& sheetFile);
  // Removes them as removeSpriteFramesFromFile does, and the texture cache lets go of their
  // textures, for a screen whose sheet no other screen draws: its pixels are freed with the
  // last sprite or frame still holding them, rather than staying in the caches for the rest of
  // the run. Whatever still holds them draws on; a load of the sheet while they are held takes
  // the same texture back (TextureCache::addImage), so no second copy is decoded.
  void releaseSpriteFramesFromFile(const std::string& sheetFile);
  // Drops the frames nothing else holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;  // key of the sheet that added it; empty when added by hand
  };
  bool loadSheet(const std::string& sheetKey, const std::string& xml,
                 std::shared_ptr<Texture2D> texture);
  std::string sheetKey(const std::string& sheetFile) const;

  std::map<std::string, Entry> frames_;
  std::set<std::string> loadedSheets_;
};

}  // namespace engine
