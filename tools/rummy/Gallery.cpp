/*
 * Draws app screens off screen, saves them as PNG files and writes an HTML page that shows them by
 * area. The list from allScreens goes to write, which has shoot make each picture and then passes
 * the results, failed ones included, to writeIndex. A failed picture does not stop the run; it is
 * counted and appears on the page with its problem.
 */
#include "Gallery.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "GalleryStage.h"
#include "engine/core/Director.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"

namespace rummy_tool {

namespace {

// A picture of one colour shows nothing: the screen did not draw.
bool isBlank(const engine::SoftwareRenderer& renderer, int width, int height) {
    // Samples every fifth pixel both ways and stops at the second colour. A blank 960 by 640
    // picture costs 192 * 128 = 24576 reads; a drawn one usually far fewer. Alpha is ignored, and
    // a detail that falls between the samples is not seen.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < height && colours.size() < 2; y += 5) {
        for (int x = 0; x < width && colours.size() < 2; x += 5) {
            const engine::Color4B c = renderer.getPixel(x, y);
            colours.insert({c.r, c.g, c.b});
        }
    }
    return colours.size() < 2;
}

// Captions and file names come from the gallery's own table; the captions
// are still escaped, as any text put into a page.
std::string escapeHtml(const std::string& text) {
    // Works one character at a time, so the ampersand of an inserted entity is not escaped again.
    // Single quotes pass unchanged, so attributes on the page must use double quotes.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

Gallery::Gallery(std::string folder) : folder_(std::move(folder)) {}

GalleryScreens Gallery::allScreens() {
    GalleryScreens all;
    // The order here is the order of the sections on the page.
    for (GalleryScreens (*area)() : {galleryLaunchScreens, galleryLobbyScreens, galleryTableScreens,
                                     galleryResultScreens, gallerySocialScreens, gallerySettingsScreens,
                                     galleryHelpScreens, galleryCommonScreens}) {
        GalleryScreens screens = area();
        for (GalleryScreen& screen : screens) all.push_back(std::move(screen));
    }
    return all;
}

// Returns the number of failures, 0 when everything was written. Without a folder it gives up at
// once with 1; an index that cannot be written adds one to the failed pictures.
int Gallery::write(const GalleryScreens& screens) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        std::fprintf(stderr, "rummy: cannot make the gallery folder %s\n", folder_.c_str());
        return 1;
    }
    std::vector<Picture> pictures;
    int failures = 0;
    for (const GalleryScreen& screen : screens) {
        // Landscape comes first for every screen, portrait only for those that ask for it: two
        // screens, one with portrait, make three pictures.
        for (bool portrait : {false, true}) {
            if (portrait && !screen.portrait) continue;
            pictures.push_back(shoot(screen, portrait));
            if (!pictures.back().problem.empty()) {
                ++failures;
                std::fprintf(stderr, "rummy: gallery %s: %s\n", pictures.back().caption.c_str(),
                             pictures.back().problem.c_str());
            }
        }
    }
    if (!writeIndex(pictures)) {
        std::fprintf(stderr, "rummy: cannot write %s/index.html\n", folder_.c_str());
        ++failures;
    }
    std::printf("gallery: %zu pictures of %zu screens in %s/index.html, %d failed\n", pictures.size(),
                screens.size(), folder_.c_str(), failures);
    return failures;
}

Gallery::Picture Gallery::shoot(const GalleryScreen& screen, bool portrait) {
    const std::string orientation = portrait ? "portrait" : "landscape";
    // File and problem both start empty and exactly one is filled below; writeIndex tells a
    // failure by the empty file.
    Picture picture{screen.area, screen.area + "/" + screen.name + " (" + orientation + ")", "", ""};
    const int width = portrait ? 640 : 960;
    const int height = portrait ? 960 : 640;
    // The stage is a local that lives until the picture is saved. The screen is built on it and
    // time advanced a little before the running scene is rendered.
    GalleryStage stage(portrait);
    screen.make(stage);
    stage.advance(0.05);
    engine::SoftwareRenderer renderer(width, height);
    if (!engine::renderRunningScene(renderer)) {
        picture.problem = "nothing was drawn";
    } else if (isBlank(renderer, width, height)) {
        picture.problem = "the picture is blank";
    } else {
        // Area, name and orientation must be unique together, or a later picture overwrites an
        // earlier one. Area "table" and name "deal" in portrait give table_deal_portrait.png.
        const std::string file = screen.area + "_" + screen.name + "_" + orientation + ".png";
        if (renderer.saveToPNG(folder_ + "/" + file)) {
            picture.file = file;
        } else {
            picture.problem = "the picture could not be written";
        }
    }
    return picture;
}

bool Gallery::writeIndex(const std::vector<Picture>& pictures) const {
    std::ofstream page(folder_ + "/index.html", std::ios::trunc);
    if (!page) return false;
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Rummy screens</title>\n"
            "<style>body{font-family:sans-serif;background:#222;color:#eee}"
            "figure{display:inline-block;margin:8px;vertical-align:top}"
            "img{max-width:480px;max-height:480px;border:1px solid #555}"
            "figcaption{font-size:13px}.failed{color:#f66}</style></head><body>\n"
            "<h1>Rummy screens</h1>\n";
    std::string area;
    for (const Picture& picture : pictures) {
        // A heading is written whenever the area changes, so pictures of one area must be
        // adjacent; an area that came back later would get a second heading.
        if (picture.area != area) {
            area = picture.area;
            page << "<h2>" << escapeHtml(area) << "</h2>\n";
        }
        if (picture.file.empty()) {
            page << "<figure class=\"failed\"><figcaption>" << escapeHtml(picture.caption) << ": "
                 << escapeHtml(picture.problem) << "</figcaption></figure>\n";
        } else {
            // The file name carries no folder, so the page finds its pictures even after the whole
            // folder is moved.
            page << "<figure><a href=\"" << escapeHtml(picture.file) << "\"><img src=\""
                 << escapeHtml(picture.file) << "\" alt=\"" << escapeHtml(picture.caption)
                 << "\"></a><figcaption>" << escapeHtml(picture.caption) << "</figcaption></figure>\n";
        }
    }
    page << "</body></html>\n";
    // Stream errors stick, so this one test after the flush also reports a write that failed
    // earlier.
    return static_cast<bool>(page.flush());
}

}  // namespace rummy_tool
