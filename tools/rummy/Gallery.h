// The screenshot gallery: every screen and dialog of the game drawn by the
// software renderer with sample data, landscape (960x640) and, where the
// screen lays itself out upright, portrait (640x960), written as PNG files
// into one folder with an index.html that shows them all with their names.
// No network: every screen is built through its own class on a fresh stage.
//
// Main thread, headless; the engine's Director runs on the virtual clock.
#pragma once

#include <string>

#include "GalleryScreen.h"

namespace rummy_tool {

class Gallery {
 public:
    // `folder` receives the pictures and index.html (made when missing). The
    // screens find their pictures and scripts as the program does (the
    // start-up's search paths, Screens::findShippedFiles).
    explicit Gallery(std::string folder);

    // Every area's screens, in the index's order.
    static GalleryScreens allScreens();

    // Draws each screen in its orientations and writes the index. Returns
    // the number of pictures that failed (not drawn, blank or not written).
    int write(const GalleryScreens& screens);

 private:
    struct Picture {
        std::string area;
        std::string caption;
        std::string file;  // relative to the folder; empty when it failed
        std::string problem;
    };

    Picture shoot(const GalleryScreen& screen, bool portrait);
    bool writeIndex(const std::vector<Picture>& pictures) const;

    std::string folder_;
};

}  // namespace rummy_tool
