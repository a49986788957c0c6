#pragma once
// Open fonts by file, and the mapping from the font names the game asks for to font files.
// Main thread; one instance.
//
// Name resolution (resolveFontFile), first match wins:
//   1. a file of that name in the file search paths (or the path itself when it exists);
//   2. a known name, case-insensitive, ignoring folders: "helvetica.ttf" and the system font
//      "Helvetica" -> Liberation Sans Regular, "helvetica-bold.ttf" / "Helvetica-Bold" ->
//      Liberation Sans Bold, "roboto_<weight>.ttf" -> Roboto-<Weight>.ttf and
//      "roboto_<weight>_condense[d].ttf" -> RobotoCondensed-<Weight>.ttf from fonts-roboto;
//   3. anything else -> Liberation Sans Regular, with a warning logged once per name.

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Font;

class FontCache {
 public:
  static FontCache* getInstance();

  // The font file a name stands for (see above). Empty only when no fallback font exists.
  std::string resolveFontFile(const std::string& name);
  // The open font for a name; nullptr (logged) when the resolved file does not open.
  std::shared_ptr<Font> getFont(const std::string& name);
  void clear();

  // Where the Debian font packages put their files.
  static constexpr const char* kLiberationDir = "/usr/share/fonts/truetype/liberation2/";
  static constexpr const char* kRobotoDir = "/usr/share/fonts/truetype/roboto/unhinted/";

 private:
  std::map<std::string, std::shared_ptr<Font>> fonts_;  // by resolved path
  std::map<std::string, std::string> resolved_;          // by asked name
  std::set<std::string> warned_;
};

}  // namespace engine
