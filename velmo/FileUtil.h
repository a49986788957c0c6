#pragma once
// File names of pictures by group: downloaded picture-package folders, or the
// built-in pictures with the group folded into the name.
//
// Main thread. The picture package belongs to the application object, which
// installs its two answers with setPicturePackage (isUnZipCompleated and
// getImagePathForKey); without them the package counts as not unpacked.

#include <functional>
#include <string>

class FileUtil {
 public:
  struct PicturePackage {
    // Whether the downloaded picture package has been unpacked.
    std::function<bool()> isUnpacked;
    // The package's folder for a picture group (the name is appended directly).
    std::function<std::string(const std::string& group)> folderForGroup;
  };
  static void setPicturePackage(PicturePackage package);

  // With the package unpacked: its folder for the group followed by the name.
  // Otherwise, for the group "private" or the names "btn_text.png" and
  // "btn_image.png": the first ".png" of the name becomes group + ".png"
  // (private + table.png -> tableprivate.png). Otherwise the name unchanged.
  static std::string getImageForGroupandName(const std::string& group, const std::string& name);
};
