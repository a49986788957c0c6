// One entry of the screenshot gallery: a screen or dialog a player can
// reach, the area it belongs to, whether it also shows upright, and the
// maker that puts it on a fresh stage (GalleryStage) through the screen's
// own class with sample data. The areas' lists live in GalleryScreens*.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rummy_tool {

class GalleryStage;

struct GalleryScreen {
    std::string area;  // "login", "lobby", "table" ...: the index's sections
    std::string name;  // the picture's name within its area
    bool portrait;     // the screen lays itself out upright too (640x960)
    std::function<void(GalleryStage&)> make;
};

using GalleryScreens = std::vector<GalleryScreen>;

// The areas' lists, in the order the index shows them.
GalleryScreens galleryLaunchScreens();
GalleryScreens galleryLobbyScreens();
GalleryScreens galleryTableScreens();
GalleryScreens galleryResultScreens();
GalleryScreens gallerySocialScreens();
GalleryScreens gallerySettingsScreens();
GalleryScreens galleryHelpScreens();
GalleryScreens galleryCommonScreens();

}  // namespace rummy_tool
