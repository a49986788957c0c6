#pragma once
// Draws the running scene into an RGBA picture in memory, on the CPU.
// Main thread only (the Director calls it between beginFrame and endFrame; nodes draw through
// the Canvas interface). Deterministic: the same scene gives the same pixels on every run.
//
// Pixels: rows top to bottom, kept premultiplied inside; getPixel() and the PNG are straight
// RGBA. Sampling is nearest-texel, shapes have hard edges (a pixel is covered when its centre
// is inside), blending is "source over".
// Design space to pixels: by default each beginFrame takes the Director's world-to-frame
// mapping (design resolution and policy); setViewTransform() fixes a mapping instead.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Image.h"

namespace engine {

class SoftwareRenderer : public Canvas {
 public:
  SoftwareRenderer(int pixelsWide, int pixelsHigh);
  ~SoftwareRenderer() override = default;

  // Resizes the picture to `frameSize` (pixels) when it differs, then clears it.
  void beginFrame(const Size& frameSize) override;
  void endFrame() override;

  // Maps design space (y up) to picture pixels (y down). Use viewTransformFor() for the
  // usual "scale then flip" mapping.
  void setViewTransform(const AffineTransform& designToPixels) {
    view_ = designToPixels;
    followDirector_ = false;
  }
  // Back to taking the Director's mapping at each beginFrame.
  void followDirector() { followDirector_ = true; }
  const AffineTransform& getViewTransform() const { return view_; }
  // Design space starting at `visibleOrigin`, scaled by (scaleX, scaleY) pixels per unit, into
  // a picture `pixelsHigh` tall.
  static AffineTransform viewTransformFor(const Vec2& visibleOrigin, float scaleX, float scaleY,
                                          int pixelsHigh);
  void setClearColor(const Color4B& color) { clearColor_ = color; }
  void clear();

  // Canvas
  void drawTexture(const TextureQuad& quad, const AffineTransform& world) override;
  void drawSolidRect(const Rect& local, const AffineTransform& world, const Color4B& color) override;
  void drawSolidPolygon(const Vec2* points, size_t count, const AffineTransform& world,
                        const Color4B& color) override;
  void drawLine(const Vec2& from, const Vec2& to, float width, const AffineTransform& world,
                const Color4B& color) override;
  void pushClipRect(const Rect& local, const AffineTransform& world) override;
  void popClipRect() override;
  size_t getClipDepth() const { return clips_.size(); }

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // Straight RGBA of one pixel (x right, y down from the top-left); zero outside.
  Color4B getPixel(int x, int y) const;
  // The picture as straight RGBA.
  Image toImage() const;
  // False (logged) when the file cannot be written.
  bool saveToPNG(const std::string& path) const;
  // Premultiplied RGBA rows, top to bottom (what a window shows; the frame is opaque when
  // the clear colour is).
  const uint8_t* getPremultipliedPixels() const { return pixels_.data(); }
  // Quads, shapes and clip changes since beginFrame (for tests and the benchmark).
  size_t getDrawCallCount() const { return drawCalls_; }
  // Frames begun since construction.
  unsigned long getFrameCount() const { return frames_; }
  // Textured quads since beginFrame whose texels were copied rather than blended (untinted,
  // opacity 255, texel block wholly opaque).
  size_t getCopiedQuadCount() const { return copiedQuads_; }
  // False: every quad is blended, also where copying gives the same pixels (tests compare
  // the two ways).
  void setOpaqueCopyForTesting(bool enabled) { opaqueCopy_ = enabled; }

 private:
  struct PixelRect {
    int x0, y0, x1, y1;  // half-open
  };
  PixelRect currentClip() const;
  void fillConvex(const Vec2* pixelPoints, size_t count, const Color4B& color);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;  // premultiplied RGBA
  AffineTransform view_;
  bool followDirector_ = true;
  Color4B clearColor_ = Color4B(0, 0, 0, 255);
  std::vector<PixelRect> clips_;
  size_t drawCalls_ = 0;
  size_t copiedQuads_ = 0;
  unsigned long frames_ = 0;
  bool opaqueCopy_ = true;
};

}  // namespace engine
