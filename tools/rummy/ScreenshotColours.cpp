// rummy_screenshot_colours FILE: exits 0 when the PNG (or JPEG) shows at
// least two colours, 1 when it is blank (one colour) and 2 when it cannot be
// read. The desktop app's screenshot tests use it; no pixels are compared.
#include <cstdio>
#include <set>
#include <tuple>

#include "engine/gfx/Image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: rummy_screenshot_colours FILE\n", stderr);
        return 2;
    }
    engine::Image image;
    if (!image.initWithImageFile(argv[1])) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.getError().c_str());
        return 2;
    }
    std::set<std::tuple<int, int, int>> colours;
    const unsigned char* pixels = image.getData();
    const long long count = static_cast<long long>(image.getWidth()) * image.getHeight();
    for (long long i = 0; i < count && colours.size() < 2; ++i) {
        colours.insert({pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2]});
    }
    std::printf("%s: %s\n", argv[1], colours.size() < 2 ? "blank" : "not blank");
    return colours.size() < 2 ? 1 : 0;
}
