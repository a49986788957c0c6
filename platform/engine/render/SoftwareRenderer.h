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
//
// Retained frames: the Canvas calls of a frame are recorded, and drawn when the frame ends
// (or when its pixels are first read). The picture is kept between frames: the new frame's
// calls are aligned with the last frame's (the longest runs of equal calls kept in order),
// and only the pixels the calls without a partner touch (in either frame) are cleared and
// drawn again, with every call that reaches them; however far apart in drawing order two
// changes are, each gives its own areas. A frame whose calls equal the last one's draws
// nothing. Each pixel is the result of the calls that cover it, in order, so the picture
// equals a full redraw of the frame. Calls made after the frame's pixels were read draw at
// once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Image.h"

namespace engine {

class Texture2D;

class SoftwareRenderer : public Canvas {
 public:
  // A rectangle of picture pixels, [x0, x1) x [y0, y1) (x right, y down from the top-left).
  struct PixelRect {
    int x0, y0, x1, y1;
  };

  SoftwareRenderer(int pixelsWide, int pixelsHigh);
  ~SoftwareRenderer() override = default;

  // Resizes the picture to `frameSize` (pixels) when it differs (then the frame redraws
  // everything) and starts recording the frame's calls.
  void beginFrame(const Size& frameSize) override;
  // Draws what the frame changed.
  void endFrame() override;
  // The next frame redraws every pixel.
  void invalidate() { valid_ = false; }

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
  void setClearColor(const Color4B& color) {
    if (color == clearColor_) return;
    clearColor_ = color;
    valid_ = false;
  }
  // Fills the picture with the clear colour now (after drawing what the frame recorded so
  // far); the next frame redraws everything.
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
  // Straight RGBA of one pixel (x right, y down from the top-left); zero outside. Reading
  // pixels draws what the frame recorded so far.
  Color4B getPixel(int x, int y) const;
  // The picture as straight RGBA.
  Image toImage() const;
  // False (logged) when the file cannot be written.
  bool saveToPNG(const std::string& path) const;
  // Premultiplied RGBA rows, top to bottom (what a window shows; the frame is opaque when
  // the clear colour is).
  const uint8_t* getPremultipliedPixels() const {
    settle();
    return pixels_.data();
  }
  // Quads, shapes and clip changes since beginFrame (for tests and the benchmark).
  size_t getDrawCallCount() const { return drawCalls_; }
  // Frames begun since construction.
  unsigned long getFrameCount() const { return frames_; }
  // Textured quads drawn this frame whose texels were copied rather than blended (untinted,
  // opacity 255, texel block wholly opaque); quads the frame left as they were count not.
  size_t getCopiedQuadCount() const {
    settle();
    return copiedQuads_;
  }
  // Pixels this frame cleared and drew again (0 when it changed nothing).
  size_t getRedrawnPixelCount() const {
    settle();
    return redrawnPixels_;
  }
  // The areas whose pixels this frame may have changed, none overlapping another: the whole picture when it was redrawn whole, none when the
  // frame repeated the last. What a window must show again of this frame.
  const std::vector<PixelRect>& getChangedAreas() const {
    settle();
    return changed_;
  }
  // False: every quad is blended, also where copying gives the same pixels (tests compare
  // the two ways).
  void setOpaqueCopyForTesting(bool enabled) {
    opaqueCopy_ = enabled;
    valid_ = false;
  }

 private:
  // One recorded call that may change pixels.
  struct Command {
    enum class Kind : uint8_t { kTexture, kPolygon };
    Kind kind = Kind::kPolygon;
    PixelRect clip{0, 0, 0, 0};  // the clip in force when it was made
    PixelRect box{0, 0, 0, 0};   // the pixels it may touch (inside `clip`); its spans start there
    PixelRect reach{0, 0, 0, 0};  // the pixels it may change: `box`, narrowed once decoded
    Color4B color;
    // kTexture: the quad under `toPixels`; the texture is held until it is drawn, and
    // known by its serial afterwards.
    std::shared_ptr<const Texture2D> texture;
    uint64_t textureSerial = 0;
    Rect texelRect;
    Rect local;
    bool rotated = false, flipX = false, flipY = false;
    AffineTransform toPixels;
    // kPolygon: a convex polygon in pixels, points [first, first + count) of its list.
    uint32_t firstPoint = 0, pointCount = 0;
    uint64_t hash = 0;  // of everything sameCommand compares: unequal hashes, unequal calls
  };
  PixelRect currentClip() const;
  void record(Command&& command, const Vec2* pixelPoints);
  void addPolygon(const Vec2* pixelPoints, size_t count, const Color4B& color);
  static uint64_t hashOf(const Command& command, const Vec2* pixelPoints);
  bool sameCommand(const Command& a, const std::vector<Vec2>& aPoints, const Command& b,
                   const std::vector<Vec2>& bPoints) const;
  bool sameCall(size_t drawnIndex, size_t newIndex) const;
  // Adds the boxes of the calls that differ between the last drawn frame and this one.
  void findChanges();
  bool alignCalls(size_t head, size_t drawnEnd, size_t newEnd);
  void addChangedArea(PixelRect area, int depth = 0);
  // Draws the recorded calls the frame changed, once (pixels stay as they are after).
  void settle() const;
  void drawChanges();
  void decodeNewTextures();
  void redraw(const PixelRect& area);
  void fillArea(const PixelRect& area);
  void drawCommand(const Command& command, const std::vector<Vec2>& points, const PixelRect& limit);
  void drawTextureCommand(const Command& command, const PixelRect& limit);
  // Narrows a decoded quad's reach to the pixels its texels that are not fully transparent
  // can change (empty when there are none).
  static void tightenTextureBox(Command& command);
  void fillConvex(const Vec2* pixelPoints, size_t count, const Color4B& color, const PixelRect& clip,
                  const PixelRect& limit);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;  // premultiplied RGBA
  // The frame's calls not drawn yet, and the last drawn frame's (the pixels show them when
  // `valid_`), with their polygon points.
  std::vector<Command> commands_;
  std::vector<Vec2> points_;
  std::vector<Command> drawn_;
  std::vector<Vec2> drawnPoints_;
  bool pending_ = false;  // commands_ waits to be drawn
  bool atOnce_ = false;   // this frame's pixels were read: calls draw when made
  bool valid_ = false;
  size_t redrawnPixels_ = 0;
  std::vector<PixelRect> changed_;  // this frame's changed areas, none overlapping another
  bool crowded_ = false;            // this frame's areas merge whenever they meet
  std::vector<int> alignTrace_;     // the call alignment's furthest reaches, step by step
  std::vector<char> drawnUnmatched_, newUnmatched_;  // calls the alignment left without a partner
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
