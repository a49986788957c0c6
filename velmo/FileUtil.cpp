/*
 * Turns a picture group and name into a file name, asking the installed picture package first and
 * falling back to built-in names.
 */
#include "FileUtil.h"

#include <utility>

namespace {

FileUtil::PicturePackage& package() {
  static FileUtil::PicturePackage installed;
  return installed;
}

}  // namespace

void FileUtil::setPicturePackage(PicturePackage picturePackage) { package() = std::move(picturePackage); }

std::string FileUtil::getImageForGroupandName(const std::string& group, const std::string& name) {
  const PicturePackage& p = package();
  // Calling an empty std::function throws, so both answers are tested before use.
  if (p.isUnpacked && p.isUnpacked()) {
    return (p.folderForGroup ? p.folderForGroup(group) : std::string()) + name;
  }
  if (group == "private" || name == "btn_text.png" || name == "btn_image.png") {
    std::string result = name;
    const std::size_t at = result.find(".png");
    // A name without ".png" stays as it is, even in the group "private".
    if (at != std::string::npos) result.replace(at, 4, group + ".png");
    return result;
  }
  return name;
}
