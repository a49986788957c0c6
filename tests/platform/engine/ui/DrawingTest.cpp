// Widgets that draw: colour and gradient layers, draw nodes, clipping and
// progress timers, checked pixel by pixel in the software renderer.

#include <vector>

#include "UiTestSupport.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ClippingRectangleNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {
namespace {

using testing_support::UiTest;

// All opaque, to compare with whole pixels read back. kBlack also stands for a place where nothing
// was drawn.
const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kYellow(255, 255, 0, 255);

// A plain white sprite of the given size.
Sprite* whiteSprite(int w, int h) {
  // Four bytes per pixel, all 255, make opaque white, so a lit pixel reads 255 in any colour
  // channel.
  std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
  Image image;
  EXPECT_TRUE(image.initWithRawData(rgba.data(), w, h));
  return Sprite::createWithTexture(TextureCache::getInstance()->addImage(image, "white-" + std::to_string(w)));
}

// Tests build a scene, call render() and then read single pixels with at(). The pixels are those
// of the last rendered frame, so every change to a node needs another render() before it can be
// seen.
class DrawingTest : public UiTest {
 protected:
  // The colour at a design point (y up) of a 960 x 640 frame.
  Color4B at(float x, float y) {
    // The renderer counts rows from the top, the design from the bottom: y = 0 is row 639 and y =
    // 639 is row 0.
    return renderer_.getPixel(static_cast<int>(x), static_cast<int>(640 - 1 - y));
  }
  // A fatal assertion leaves only the function it stands in, so after a failed render the calling
  // test still goes on to its pixel checks.
  void render() { ASSERT_TRUE(renderRunningScene(renderer_)); }
  SoftwareRenderer renderer_{960, 640};
};

TEST_F(DrawingTest, ColourAndGradientLayersFillTheirArea) {
  LayerColor* red = LayerColor::create(kRed, 100, 100);
  scene()->addChild(red);
  LayerGradient* gradient = LayerGradient::create(Color4B(0, 0, 0, 255), Color4B(255, 255, 255, 255));
  gradient->setContentSize(Size(100, 100));
  gradient->setPosition(Vec2(200, 0));
  scene()->addChild(gradient);
  render();
  EXPECT_EQ(at(50, 50), kRed);
  EXPECT_EQ(at(150, 50), kBlack);
  // The gradient is 100 high, so y = 97 lies within 3 percent of the start and its red should be
  // below about 8; y = 2 mirrors that near 255. The bounds of 20 and 235 leave room for where in
  // the pixel the colour is sampled.
  EXPECT_LT(at(250, 97).r, 20);   // the start colour at the top
  EXPECT_GT(at(250, 2).r, 235);   // the end colour at the bottom
  red->setOpacity(0);
  render();
  EXPECT_EQ(at(50, 50), kBlack);
}

// The shapes share one node and stand apart along x, so each pixel checked can belong to one shape
// only. After clear() the node is still in the scene but has nothing to draw.
TEST_F(DrawingTest, DrawNodeShapes) {
  DrawNode* draw = DrawNode::create();
  draw->drawSolidRect(Vec2(300, 0), Vec2(400, 100), Color4F(0, 1, 0, 1));
  draw->drawDot(Vec2(450, 50), 20, Color4F(0, 0, 1, 1));
  draw->drawRect(Vec2(500, 0), Vec2(600, 100), Color4F(1, 0, 0, 1));
  draw->drawSolidCircle(Vec2(700, 50), 30, 0, 32, Color4F(1, 1, 0, 1));
  scene()->addChild(draw);
  render();
  EXPECT_EQ(at(350, 50), kGreen);
  EXPECT_EQ(at(450, 50), kBlue);
  // The dot's leftmost column: centre 450 less radius 20.
  EXPECT_EQ(at(430, 50), kBlue);
  EXPECT_EQ(at(425, 75), kBlack);  // outside the dot's circle
  EXPECT_EQ(at(550, 0), kRed);     // the outline...
  EXPECT_EQ(at(550, 50), kBlack);  // ...not the inside
  EXPECT_EQ(at(700, 50), kYellow);
  draw->clear();
  render();
  EXPECT_EQ(at(350, 50), kBlack);
}

// Both children are 100 x 100, larger than their clips, and the black points lie inside the child
// but outside the clip. At (350, 50) the point is (50, 50) within the clipping node, beyond the
// stencil's 30.
TEST_F(DrawingTest, ClippingKeepsChildrenInsideTheRegionOrStencil) {
  ClippingRectangleNode* rectClip = ClippingRectangleNode::create(Rect(0, 0, 50, 50));
  rectClip->setPosition(Vec2(0, 0));
  rectClip->addChild(LayerColor::create(kYellow, 100, 100));
  scene()->addChild(rectClip);

  DrawNode* stencil = DrawNode::create();
  stencil->drawSolidRect(Vec2(0, 0), Vec2(30, 30), Color4F(1, 1, 1, 1));
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setPosition(Vec2(300, 0));
  clip->addChild(LayerColor::create(kRed, 100, 100));
  scene()->addChild(clip);
  render();
  EXPECT_EQ(at(25, 25), kYellow);
  EXPECT_EQ(at(75, 75), kBlack);
  // The bounds are in the clipping node's own coordinates, so its position of 300 does not appear
  // in them.
  EXPECT_EQ(clip->getStencilBounds(), Rect(0, 0, 30, 30));
  EXPECT_EQ(at(310, 10), kRed);
  EXPECT_EQ(at(350, 50), kBlack);

  rectClip->setClippingEnabled(false);
  render();
  EXPECT_EQ(at(75, 75), kYellow);
  // Each clip opened while drawing must be closed again by the end of the frame; a remaining one
  // would cut off whatever is drawn next.
  EXPECT_EQ(renderer_.getClipDepth(), 0u);
}

TEST_F(DrawingTest, ProgressTimerShowsItsShare) {
  ProgressTimer* bar = ProgressTimer::create(whiteSprite(100, 20));
  bar->setType(ProgressTimer::Type::BAR);
  // The midpoint is the place the bar grows from, here the middle of its left edge, and the change
  // rate lets the width alone vary. At 50 percent of 100 the bar fills x 0..50, so 25 is lit and
  // 75 is not.
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  // An anchor of (0, 0) makes the position the lower left corner, which lets the pixel checks
  // count from there.
  bar->setAnchorPoint(Vec2());
  bar->setPercentage(50);
  scene()->addChild(bar);

  ProgressTimer* radial = ProgressTimer::create(whiteSprite(100, 100));
  radial->setAnchorPoint(Vec2());
  radial->setPosition(Vec2(300, 100));
  radial->setPercentage(25);  // twelve to three o'clock
  scene()->addChild(radial);
  render();
  EXPECT_EQ(at(25, 10).r, 255);
  EXPECT_EQ(at(75, 10).r, 0);
  EXPECT_EQ(at(375, 175).r, 255);  // top right
  EXPECT_EQ(at(325, 175).r, 0);    // top left
  EXPECT_EQ(at(375, 125).r, 0);    // bottom right
}

// The layout covers 100..200 both ways and its child x 100..150, y 100..300. The three points
// therefore hit the child, the bare background, and the part of the child above the layout's top
// edge at 200.
TEST_F(DrawingTest, LayoutDrawsItsBackgroundAndClipsItsChildren) {
  ui::Layout* layout = ui::Layout::create();
  layout->setContentSize(Size(100, 100));
  layout->setPosition(Vec2(100, 100));
  layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
  layout->setBackGroundColor(Color3B(0, 0, 255));
  layout->setClippingEnabled(true);
  LayerColor* child = LayerColor::create(kRed, 50, 200);  // reaches above the layout
  layout->addChild(child);
  scene()->addChild(layout);
  render();
  EXPECT_EQ(at(125, 150), kRed);
  EXPECT_EQ(at(175, 150), kBlue);
  EXPECT_EQ(at(125, 250), kBlack);  // clipped away
  // Opacity 0 hides the background fill, so the same point now shows the empty frame behind the
  // layout.
  layout->setBackGroundColorOpacity(0);
  render();
  EXPECT_EQ(at(175, 150), kBlack);
}

// ProgressTo starts from the current percentage, here 0, so half of its second gives 40. The steps
// add up to 1.1 seconds, past the end, and the value must then be exactly 80. Halfway checks have
// a tolerance because time moves on in steps.
TEST_F(DrawingTest, ProgressActionsRunThePercentage) {
  ProgressTimer* timer = ProgressTimer::create(whiteSprite(10, 10));
  scene()->addChild(timer);
  timer->runAction(ProgressTo::create(1.0f, 80));
  driver_.advance(0.5);
  EXPECT_NEAR(timer->getPercentage(), 40, 0.5);
  driver_.advance(0.6);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
  timer->runAction(ProgressFromTo::create(2.0f, 100, 0));
  driver_.advance(1.0);
  EXPECT_NEAR(timer->getPercentage(), 50, 0.5);
  // Values above 100 are held at 100. The second action still has a second to run, so the check
  // comes before any further advance, which would let it write the percentage again.
  timer->setPercentage(150);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

}  // namespace
}  // namespace engine
