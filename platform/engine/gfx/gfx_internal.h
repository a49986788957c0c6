#pragma once
// Helpers shared inside engine_gfx: file access through the engine's search paths, warnings.

#include <string>

namespace engine::internal {

// The full path of a resource name: found through the engine's file search paths, or the
// name itself when it names an existing file. Empty when nothing exists.
std::string gfxFullPath(const std::string& name);
// Reads a whole file. False when it cannot be read.
bool gfxReadFile(const std::string& path, std::string& out);
// Logs a warning line (never a format string built from outside text).
void gfxWarn(const std::string& message);

// The end of a create factory: autoreleases a node whose init succeeded, frees it otherwise.
template <class T>
T* finishCreate(T* node, bool initialized) {
  if (!initialized) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

}  // namespace engine::internal
