// File access of engine_gfx goes through here, so search paths are applied in one place.
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/gfx/gfx_internal.h"

namespace engine::internal {
namespace {

bool isFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// The looked-up path is checked again on disk, so callers can take a non-empty result as an
// existing regular file and an empty one as not found.
std::string gfxFullPath(const std::string& name) {
  if (name.empty()) return std::string();
  const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  return isFile(path) ? path : std::string();
}

// Opens the path as given, without the search paths. `out` is left alone when the file does not
// open and is replaced otherwise.
bool gfxReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The message goes in as an argument, not as the format, so a '%' in a file name is printed as it
// is.
void gfxWarn(const std::string& message) { ENGINE_LOG_WARNING("%s", message.c_str()); }

}  // namespace engine::internal
