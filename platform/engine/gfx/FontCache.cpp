/*
 * Turns a requested font name into a file path and then into an open font shared by its users.
 * getFont() first asks resolveFontFile(), which tries the game's own files, then the fixed table,
 * then the Roboto name pattern, and at last the fallback font. Two maps hold the results: one from
 * asked name to path, one from path to open font, so different names that lead to one file share a
 * single Font.
 */
#include "engine/gfx/FontCache.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

#include "engine/gfx/Font.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {
namespace {

struct KnownFont {
  const char* name;  // lower case, no folder
  const char* file;  // relative to its package folder
  bool roboto;
};

// Names the game asks for and the metric-compatible free fonts that stand in for them.
constexpr KnownFont kKnownFonts[] = {
    {"helvetica.ttf", "LiberationSans-Regular.ttf", false},
    {"helvetica", "LiberationSans-Regular.ttf", false},
    {"arial", "LiberationSans-Regular.ttf", false},
    {"helvetica-bold.ttf", "LiberationSans-Bold.ttf", false},
    {"helvetica-bold", "LiberationSans-Bold.ttf", false},
    {"arial-boldmt", "LiberationSans-Bold.ttf", false},
};

constexpr const char* kFallbackFile = "LiberationSans-Regular.ttf";

// Takes regular files only, so a folder with a matching name is refused. stat() follows symbolic
// links, so a link to a font file counts.
bool fileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "fonts/Helvetica-Bold.ttf" becomes "helvetica-bold.ttf", the form the table's names are written
// in.
std::string lowerBaseName(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return base;
}

// "roboto_bold.ttf" -> .../RobotoTTF/Roboto-Bold.ttf, "roboto_bold_condense.ttf" ->
// .../RobotoCondensed-Bold.ttf; empty when the name is not of that form.
std::string robotoFile(const std::string& base) {
  const std::string prefix = "roboto_";
  const std::string suffix = ".ttf";
  // The length test comes first because it keeps the subtraction below from wrapping. With <= it
  // also demands at least one character of weight: "roboto_.ttf" is 11 long, exactly 7 + 4, and is
  // refused.
  if (base.size() <= prefix.size() + suffix.size() || base.compare(0, prefix.size(), prefix) != 0 ||
      base.compare(base.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return "";
  }
  // "roboto_bold_condense.ttf" has 24 characters, so 24 - 7 - 4 = 13 remain: "bold_condense".
  // Cutting the 9 of "_condense" then leaves "bold".
  std::string weight = base.substr(prefix.size(), base.size() - prefix.size() - suffix.size());
  bool condensed = false;
  for (const char* tail : {"_condensed", "_condense"}) {
    const std::string t = tail;
    if (weight.size() > t.size() && weight.compare(weight.size() - t.size(), t.size(), t) == 0) {
      weight.resize(weight.size() - t.size());
      condensed = true;
      break;
    }
  }
  // Letters only: a leftover underscore, a dot or a digit means the name is not of this form, and
  // none of them can get into the path built below.
  if (weight.empty() || !std::all_of(weight.begin(), weight.end(),
                                            [](unsigned char c) { return std::isalpha(c) != 0; })) return "";
  weight[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(weight[0])));
  if (condensed) return std::string(FontCache::kRobotoDir) + "RobotoCondensed-" + weight + ".ttf";
  return std::string(FontCache::kRobotoDir) + "RobotoTTF/Roboto-" + weight + ".ttf";
}

}  // namespace

FontCache* FontCache::getInstance() {
  static FontCache instance;
  return &instance;
}

std::string FontCache::resolveFontFile(const std::string& name) {
  auto known = resolved_.find(name);
  if (known != resolved_.end()) return known->second;
  std::string path = internal::gfxFullPath(name);
  // gfxFullPath() gives an empty string when it finds no file, so a font shipped with the game
  // wins over the table.
  if (path.empty()) {
    const std::string base = lowerBaseName(name);
    for (const KnownFont& font : kKnownFonts) {
      if (base == font.name) path = std::string(kLiberationDir) + font.file;
    }
    if (path.empty()) path = robotoFile(base);
    // The table and the Roboto pattern yield only a candidate path. If it is not on disk, clearing
    // it sends the name on to the fallback below.
    if (!path.empty() && !fileExists(path)) {
      internal::gfxWarn("font file for \"" + name + "\" is not installed: " + path);
      path.clear();
    }
  }
  if (path.empty()) {
    // insert().second is true only for a name not yet in the set, which limits this warning to one
    // per name.
    if (warned_.insert(name).second) {
      internal::gfxWarn("unknown font \"" + name + "\"; using Liberation Sans");
    }
    path = std::string(kLiberationDir) + kFallbackFile;
    if (!fileExists(path)) path.clear();
  }
  // The outcome is kept even when it is the fallback or empty, so a font file added later is not
  // noticed for this name until clear().
  resolved_[name] = path;
  return path;
}

std::shared_ptr<Font> FontCache::getFont(const std::string& name) {
  const std::string path = resolveFontFile(name);
  if (path.empty()) return nullptr;
  auto it = fonts_.find(path);
  if (it != fonts_.end()) return it->second;
  std::string error;
  std::shared_ptr<Font> font = Font::open(path, error);
  // A failed open is not stored, so the next request for this name tries the file again and logs
  // again.
  if (!font) {
    internal::gfxWarn(error);
    return nullptr;
  }
  fonts_[path] = font;
  return font;
}

// Drops only the cache's own references; a Font still held elsewhere through its shared_ptr lives
// on. warned_ is kept, so names already reported as unknown stay quiet.
void FontCache::clear() {
  fonts_.clear();
  resolved_.clear();
}

}  // namespace engine
