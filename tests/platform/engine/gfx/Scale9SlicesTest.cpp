/*
 * Checks how a nine-slice picture is cut and stretched, comparing computed pieces and insets with
 * rectangles worked out by hand. The pieces run row by row from the top-left, so index 4 is the
 * centre and 8 the bottom-right. Sources count y down from the picture's top and targets count it
 * up from the box's bottom, so one piece has different y values in the two.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Scale9Slices.h"

namespace engine {
namespace {

// EXPECT rather than ASSERT, so one wrong edge does not hide the others.
void expectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_FLOAT_EQ(r.origin.x, x) << what;
  EXPECT_FLOAT_EQ(r.origin.y, y) << what;
  EXPECT_FLOAT_EQ(r.size.width, w) << what;
  EXPECT_FLOAT_EQ(r.size.height, h) << what;
}

TEST(Scale9SlicesTest, CornersKeepTheirSizeAndTheCentreStretches) {
  // A 30 x 30 picture with 10-point caps, stretched to 100 x 50.
  const Scale9Pieces p = computeScale9Pieces(Size(30, 30), Rect(10, 10, 10, 10), Size(100, 50));
  // Sources, from the picture's top-left.
  expectRect(p[0].source, 0, 0, 10, 10, "top-left source");
  expectRect(p[4].source, 10, 10, 10, 10, "centre source");
  expectRect(p[8].source, 20, 20, 10, 10, "bottom-right source");
  // Targets, y up: the top row is at the top of the box.
  expectRect(p[0].target, 0, 40, 10, 10, "top-left target");
  expectRect(p[1].target, 10, 40, 80, 10, "top edge target");
  expectRect(p[3].target, 0, 10, 10, 30, "left edge target");
  expectRect(p[4].target, 10, 10, 80, 30, "centre target");
  expectRect(p[8].target, 90, 0, 10, 10, "bottom-right target");
}

TEST(Scale9SlicesTest, UnevenInsetsAndTheDefaultMiddleThird) {
  struct Case {
    Size picture;
    Rect insets;
    Rect expected;
  };
  const Case cases[] = {
      {Size(60, 30), Rect::ZERO, Rect(20, 10, 20, 10)},            // middle third
      {Size(40, 40), Rect(5, 8, 20, 10), Rect(5, 8, 20, 10)},      // as given
      {Size(40, 40), Rect(30, 30, 50, 50), Rect(30, 30, 10, 10)},  // clamped into the picture
  };
  for (const Case& c : cases) {
    const Rect r = normalizedCapInsets(c.picture, c.insets);
    expectRect(r, c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
               c.expected.size.height, "insets");
  }
  // The far caps are what the insets leave: 40 - 5 - 20 = 15 on the right, 40 - 8 - 10 = 22 at the
  // bottom. The top-right piece therefore lands at x = 80 - 15 = 65, y = 60 - 8 = 52.
  const Scale9Pieces p = computeScale9Pieces(Size(40, 40), Rect(5, 8, 20, 10), Size(80, 60));
  expectRect(p[2].source, 25, 0, 15, 8, "top-right source");
  expectRect(p[2].target, 65, 52, 15, 8, "top-right target");
  expectRect(p[6].source, 0, 18, 5, 22, "bottom-left source");
  expectRect(p[6].target, 0, 0, 5, 22, "bottom-left target");
}

TEST(Scale9SlicesTest, ATargetSmallerThanTheCapsShrinksThemAndDropsTheCentre) {
  // Caps of 10 + 10 must share a width of 10, so they halve to 5 and the centre gets no width. The
  // height of 30 still holds 10 + 10 + 10, so rows keep their size.
  const Scale9Pieces p = computeScale9Pieces(Size(30, 30), Rect(10, 10, 10, 10), Size(10, 30));
  expectRect(p[3].target, 0, 10, 5, 10, "left edge");
  EXPECT_TRUE(p[4].empty());
  expectRect(p[5].target, 5, 10, 5, 10, "right edge");
}

}  // namespace
}  // namespace engine
