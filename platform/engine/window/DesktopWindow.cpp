// SDL seam of the desktop window: the only file (with SdlInput.cpp) that includes SDL.
#include "engine/window/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Log.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/window/PictureFit_internal.h"
#include "engine/window/SdlInput_internal.h"
#include "engine/window/WindowLifecycle_internal.h"

namespace engine {
namespace {

// isDisplayAvailable() leaves SDL's video started for the window that usually follows, so the
// display is not connected to twice (each start reads the X server's facts and the input
// method's tables: tens of milliseconds before the first frame). The window's own start
// takes it over; one that never comes is ended at exit.
bool g_videoHeldByProbe = false;

void endHeldVideo() {
  if (!g_videoHeldByProbe) return;
  g_videoHeldByProbe = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  // The renderer's pixels seen as an SDL surface (no copy), remade when they move.
  SDL_Surface* picture = nullptr;
  const uint8_t* picturePixels = nullptr;
  internal::PictureFit fit;  // where the picture lies in the window (mouse positions go back through it)
  bool mouseDown = false;
  bool mustShow = true;  // the window lost or resized its picture: show it again
  unsigned long shownFrame = 0;
  // The surface the last frame went to, and its size: another means the whole picture again.
  SDL_Surface* shownTarget = nullptr;
  int shownW = 0, shownH = 0;
  std::vector<SDL_Rect> areas, shown;  // a frame's changed areas, in the picture and in the window
  int longSide = 0;   // the window's sides as it opened, kept through its turns
  int shortSide = 0;
  internal::WindowLifecycle lifecycle;

  ~Impl() {
    if (picture != nullptr) SDL_FreeSurface(picture);
    if (window != nullptr) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }

  bool open(const std::string& title, int w, int h) {
    // The picture is made on the CPU and copied straight into the window's own surface
    // (X11's shared image): no renderer, no texture holding another copy of the frame, and
    // no GPU driver (tens of megabytes, hundreds of milliseconds) to copy it. The
    // environment can still ask for an accelerated window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      ENGINE_LOG_ERROR("DesktopWindow: no display: %s", SDL_GetError());
      return false;
    }
    endHeldVideo();  // the window's start holds it now
    // Made hidden and shown once it has its surface, so the opening reports one showing.
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
      ENGINE_LOG_ERROR("DesktopWindow: cannot open a window: %s", SDL_GetError());
      if (window != nullptr) SDL_DestroyWindow(window);
      window = nullptr;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    SDL_ShowWindow(window);
    longSide = std::max(w, h);
    shortSide = std::min(w, h);
    return true;
  }

  // Shows the renderer's picture, scaled to the window with its aspect kept (nearest pixel,
  // black bars where it leaves the window free); mouse positions come back in picture
  // pixels through the same fit. A frame that changed no pixel is not converted or sent
  // again unless the window asks for it; the frame after the one shown converts and sends
  // only its changed areas.
  void present(const SoftwareRenderer& rendered) {
    const int w = rendered.getPixelsWide();
    const int h = rendered.getPixelsHigh();
    const unsigned long frame = rendered.getFrameCount();
    const bool newFrame = frame != shownFrame;
    if (!mustShow && picture != nullptr && (!newFrame || rendered.getChangedAreas().empty())) {
      shownFrame = frame;
      return;
    }
    // Asked each time: a resize makes the window a new surface.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    const uint8_t* pixels = rendered.getPremultipliedPixels();
    bool whole = mustShow || frame != shownFrame + 1 || target != shownTarget || target->w != shownW ||
                 target->h != shownH;
    if (picture == nullptr || pixels != picturePixels || picture->w != w || picture->h != h) {
      if (picture != nullptr) SDL_FreeSurface(picture);
      // SDL only reads them (the surface is a blit's source).
      picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), w, h, 32, w * 4,
                                                   SDL_PIXELFORMAT_RGBA32);
      picturePixels = pixels;
      whole = true;
      if (picture == nullptr) return;
    }
    mustShow = false;
    shownFrame = frame;
    shownTarget = target;
    shownW = target->w;
    shownH = target->h;
    if (whole) {
      fit = internal::showFitted(picture, target);
      SDL_UpdateWindowSurface(window);
      return;
    }
    areas.clear();
    for (const SoftwareRenderer::PixelRect& r : rendered.getChangedAreas()) {
      areas.push_back(SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    }
    shown.clear();
    internal::showFittedAreas(picture, target, fit, areas.data(), static_cast<int>(areas.size()), shown);
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
  }

  // The window turned to the shape of width x height, as a phone turns its screen: its
  // long and short sides as it opened, scaled down (aspect kept) to fit the display's
  // usable area, centred there. The size it gets comes back as a window event and so
  // reaches the frame.
  void turn(int width, int height) {
    const bool upright = height > width;
    double w = upright ? shortSide : longSide;
    double h = upright ? longSide : shortSide;
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      const double scale = std::min({1.0, usable.w / w, usable.h / h});
      w *= scale;
      h *= scale;
    }
    SDL_SetWindowSize(window, std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h))));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    mustShow = true;
  }

  // Takes the waiting window events; false when the window was closed.
  bool takeEvents() {
    bool open = true;
    // Text input is on while a field edits (as the last tick left it), so the keys typed
    // since come as text.
    internal::followTextInputTarget();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_WINDOWEVENT) {
        lifecycle.onWindowEvent(event.window);
        const Uint8 what = event.window.event;
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
            what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED) {
          mustShow = true;
        }
      }
      if (internal::translateSdlEvent(event, mouseDown, fit) == internal::WindowEventResult::kQuit) open = false;
    }
    lifecycle.eventsTaken();
    return open;
  }
};

DesktopWindow::DesktopWindow() : DesktopWindow(Options()) {}
DesktopWindow::DesktopWindow(const Options& options) : options_(options) {}
DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::isDisplayAvailable() {
  if (g_videoHeldByProbe) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  static const bool atExit = std::atexit(endHeldVideo) == 0;
  (void)atExit;
  g_videoHeldByProbe = true;
  return true;
}

bool DesktopWindow::run() {
  Director* director = Director::getInstance();
  const Size frame = director->getFrameSize();
  const int w = std::max(1, static_cast<int>(std::lround(frame.width)));
  const int h = std::max(1, static_cast<int>(std::lround(frame.height)));
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  const Uint64 opening = SDL_GetPerformanceCounter();
  impl_ = std::make_unique<Impl>();
  if (!impl_->open(options_.title, w, h)) {
    impl_.reset();
    return false;
  }
  SoftwareRenderer picture(w, h);
  Renderer* previous = director->getRenderer();
  director->setRenderer(&picture);
  // The window is the engine's surface: its life reaches the application
  // through the host's entries (the first tick launches an application not
  // launched yet).
  if (!HostLifecycle::isInstalled()) HostLifecycle::install();
  // Asked for an orientation it does not have, the window turns (HostLifecycle.h).
  HostLifecycle::installScreenTurning([this](int width, int height) {
    if (impl_) impl_->turn(width, height);
  });
  impl_->lifecycle.opened(w, h);
  bool open = true;
  while (open && !director->isEndRequested()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    open = impl_->takeEvents();
    impl_->lifecycle.beforeTick();
    director->tick();
    if (!impl_->lifecycle.isAway()) {
      impl_->present(picture);
      if (frames_ == 0) {
        ENGINE_LOG_INFO("DesktopWindow: first frame shown %.0f ms after the window was asked for",
                        static_cast<double>(SDL_GetPerformanceCounter() - opening) * 1000.0 / ticksPerSecond);
      }
      impl_->lifecycle.presented();
    }
    ++frames_;
    if (options_.maxFrames != 0 && frames_ >= options_.maxFrames) break;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    const double wait = director->getAnimationInterval() - spent;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  director->setRenderer(previous);
  HostLifecycle::uninstallScreenTurning();
  impl_.reset();
  return true;
}

}  // namespace engine
