/*
 * Checks how a label measures, wraps and shrinks its text, and when it rebuilds the picture it
 * draws. The layout tests change one setting at a time on a label and read back its line count,
 * font size and content size. The drawing test sends the label to a canvas that records quads, and
 * compares the label's build counter before and after each change.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Label.h"

namespace engine {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  // Tests hold labels as plain pointers and leave them to the autorelease pool, so the pool may be
  // emptied only once the test body is done.
  void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

TEST_F(LabelTest, SizeIsTheTextsOwnWithoutDimensions) {
  Label* label = Label::createWithTTF("Hello", "helvetica.ttf", 20);
  ASSERT_NE(label, nullptr);
  // The advance widths of H, e, l, l and o in font units, 2048 to the em. They add up to 4667,
  // which at size 20 is about 45.6.
  const float width = (1479 + 1139 + 455 + 455 + 1139) * 20.f / 2048.f;
  // The line height comes from the same units: 2355 at size 20 is about 23.
  const float line = 2355 * 20.f / 2048.f;
  EXPECT_FLOAT_EQ(label->getContentSize().width, width);
  EXPECT_FLOAT_EQ(label->getContentSize().height, line);
  EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // The system font "Helvetica" is the same face.
  Label* system = Label::createWithSystemFont("Hello", "Helvetica", 20);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getContentSize(), label->getContentSize());
  label->setString("Hello\nHello");
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * line);
  label->setString("");
  // Empty text has no height either, not the height of one blank line.
  EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, DimensionsWrapAndFixTheBox) {
  // A height of 0 leaves the box open downwards: the width wraps the text and the height follows
  // the number of lines.
  Label* label = Label::createWithTTF("one two three four", "helvetica.ttf", 20, Size(80, 0),
                                      TextHAlignment::CENTER);
  ASSERT_NE(label, nullptr);
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 80);
  EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
  label->setDimensions(300, 100);
  EXPECT_EQ(label->getStringNumLines(), 1);
  // With both dimensions set, the box is exactly that size, even though the single line fills less
  // of it.
  EXPECT_EQ(label->getContentSize(), Size(300, 100));
  label->enableWrap(false);
  label->setDimensions(80, 100);
  // The same width of 80 wrapped the text before, so the single line here is due to wrapping being
  // off.
  EXPECT_EQ(label->getStringNumLines(), 1);
  // A line height of its own sets the distance between lines.
  label->enableWrap(true);
  label->setDimensions(80, 0);
  label->setLineHeight(30);
  EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * 30.f);
}

TEST_F(LabelTest, ShrinkFitsTheBoxAndResizeHeightFollowsTheText) {
  Label* label = Label::createWithTTF("A rather long message", "helvetica-bold.ttf", 30, Size(100, 40));
  ASSERT_NE(label, nullptr);
  label->setOverflow(Label::Overflow::SHRINK);
  // Shrinking lowers just the size used for drawing; getFontSize() keeps the size that was asked
  // for, so it can be restored later.
  EXPECT_LT(label->getRenderingFontSize(), 30.f);
  EXPECT_EQ(label->getFontSize(), 30.f);
  EXPECT_LE(label->getStringNumLines() * label->getLineHeight(), 40.f);
  EXPECT_EQ(label->getContentSize(), Size(100, 40));
  label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
  // Leaving SHRINK brings back the full size, and the height of 40 gives way to the height of the
  // wrapped lines.
  EXPECT_EQ(label->getRenderingFontSize(), 30.f);
  EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
}

TEST_F(LabelTest, MaxLineWidthWrapsButTheBoxIsTheWidestLine) {
  Label* label = Label::createWithTTF("aaa bbb ccc", "roboto_regular.ttf", 16);
  ASSERT_NE(label, nullptr);
  const float oneLine = label->getContentSize().width;
  // Half of the one-line width can't hold the whole text, so at least two lines follow whatever
  // the font's exact widths are.
  label->setMaxLineWidth(oneLine * 0.5f);
  EXPECT_GE(label->getStringNumLines(), 2);
  // Unlike with setDimensions(), the limit isn't the box: the width is that of the widest wrapped
  // line, which may be smaller.
  EXPECT_LE(label->getContentSize().width, oneLine * 0.5f);
  EXPECT_GT(label->getContentSize().width, 0.f);
}

// A canvas that only remembers the pictures it was given.
class PictureCanvas : public Canvas {
 public:
  void beginFrame(const Size&) override {}
  void endFrame() override {}
  void drawTexture(const TextureQuad& quad, const AffineTransform&) override {
    ++quads;
    // Keeps a copy of the latest quad so that its colour can be checked after draw() has returned.
    last = quad;
  }
  void drawSolidRect(const Rect&, const AffineTransform&, const Color4B&) override {}
  void drawSolidPolygon(const Vec2*, size_t, const AffineTransform&, const Color4B&) override {}
  void drawLine(const Vec2&, const Vec2&, float, const AffineTransform&, const Color4B&) override {}
  void pushClipRect(const Rect&, const AffineTransform&) override {}
  void popClipRect() override {}

  int quads = 0;
  TextureQuad last;
};

TEST_F(LabelTest, PictureIsMadeOnceAndAgainOnlyAfterWhatItShowsChanged) {
  Label* label = Label::createWithTTF("Player 1", "helvetica.ttf", 16);
  ASSERT_NE(label, nullptr);
  PictureCanvas canvas;
  auto draw = [&] { label->draw(&canvas, AffineTransform::IDENTITY, 255); };
  draw();
  draw();
  // Both draws reach the canvas, but the second uses the picture made by the first.
  EXPECT_EQ(canvas.quads, 2);
  EXPECT_EQ(label->getPictureBuildCountForTesting(), 1u);

  // Each setter given what is already set keeps the picture; a new value rebuilds it once.
  struct Case {
    const char* name;
    std::function<void()> same, changed;
  };
  // The rows run in order on one label, so each starts from what the earlier ones left. The
  // outline rows depend on this: "outline again" repeats the black outline that "outline" set, and
  // "outline off" repeats the one from the row before it. Take care when moving or adding rows.
  const Case cases[] = {
      {"text", [&] { label->setString(label->getString()); }, [&] { label->setString(label->getString() + "!"); }},
      {"font size", [&] { label->setFontSize(label->getFontSize()); }, [&] { label->setFontSize(label->getFontSize() + 2); }},
      {"font", [&] { label->setFontName(label->getFontName()); }, [&] { label->setFontName("helvetica-bold.ttf"); }},
      {"dimensions", [&] { label->setDimensions(label->getDimensions().width, label->getDimensions().height); },
       [&] { label->setDimensions(label->getDimensions().width + 200, 40); }},
      {"max line width", [&] { label->setMaxLineWidth(label->getMaxLineWidth()); },
       [&] { label->setMaxLineWidth(label->getMaxLineWidth() + 30); }},
      {"alignment", [&] { label->setAlignment(label->getHorizontalAlignment(), label->getVerticalAlignment()); },
       [&] { label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM); }},
      {"wrap", [&] { label->enableWrap(label->isWrapEnabled()); }, [&] { label->enableWrap(!label->isWrapEnabled()); }},
      {"overflow", [&] { label->setOverflow(label->getOverflow()); }, [&] { label->setOverflow(Label::Overflow::CLAMP); }},
      {"line height", [&] { label->setLineHeight(0); }, [&] { label->setLineHeight(30); }},
      {"text colour", [&] { label->setTextColor(label->getTextColor()); },
       [&] { label->setTextColor(Color4B(255, 200, 0, 255)); }},
      {"outline", [&] { label->disableEffect(); }, [&] { label->enableOutline(Color4B(0, 0, 0, 255), 2); }},
      {"outline again", [&] { label->enableOutline(Color4B(0, 0, 0, 255), 2); },
       [&] { label->enableOutline(Color4B(90, 0, 0, 255), 2); }},
      {"outline off", [&] { label->enableOutline(Color4B(90, 0, 0, 255), 2); }, [&] { label->disableEffect(); }},
  };
  for (const Case& c : cases) {
    const unsigned long before = label->getPictureBuildCountForTesting();
    c.same();
    draw();
    // Setting the current value must not mark the picture as out of date, so this draw adds no
    // build.
    EXPECT_EQ(label->getPictureBuildCountForTesting(), before) << c.name;
    c.changed();
    draw();
    // The second draw shows that the rebuild happens once after a change and not on each draw from
    // then on.
    draw();
    EXPECT_EQ(label->getPictureBuildCountForTesting(), before + 1) << c.name;
  }

  // Two changes before a draw make one picture; the node's colour and opacity tint the kept
  // picture without rebuilding it.
  const unsigned long before = label->getPictureBuildCountForTesting();
  label->setString("Player 2");
  label->setTextColor(Color4B(255, 255, 255, 255));
  draw();
  // Setters only mark the picture as out of date and draw() builds it, so two changes cost one
  // build.
  EXPECT_EQ(label->getPictureBuildCountForTesting(), before + 1);
  label->setColor(Color3B(10, 20, 30));
  label->setOpacity(100);
  label->enableOutline(Color4B(1, 2, 3, 255), 0);  // an outline of no width shows no colour
  // The last table row turned the outline off, so the zero-width outline leaves the label looking
  // as it did and the kept picture still fits.
  label->draw(&canvas, AffineTransform::IDENTITY, 100);
  EXPECT_EQ(label->getPictureBuildCountForTesting(), before + 1);
  // The node's colour and opacity travel on the quad, while the text colour is part of the
  // picture. That is why setColor() needs no build but setTextColor() does.
  EXPECT_EQ(canvas.last.color, Color4B(10, 20, 30, 100));
}

}  // namespace
}  // namespace engine
