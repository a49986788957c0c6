/*
 * Checks the arithmetic of the basic value types, transforms, rectangles and colours, with small
 * numbers that can be worked out by hand.
 */
#include "engine/core/Types.h"

#include <gtest/gtest.h>

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(Types, ConcatAppliesThisFirstThenTheArgument) {
    AffineTransform scale = AffineTransform::scale(2, 3);
    AffineTransform move = AffineTransform::translation(10, 0);
    // Scaling first takes (1,1) to (2,3), then the move gives (12,3). Moving first gives (11,1),
    // which scales to (22,3).
    EXPECT_EQ(scale.concat(move).apply(Vec2(1, 1)), Vec2(12, 3));
    EXPECT_EQ(move.concat(scale).apply(Vec2(1, 1)), Vec2(22, 3));
}

TEST(Types, InvertUndoesAndSingularGivesIdentity) {
    AffineTransform t = AffineTransform::rotation(30).concat(AffineTransform::scale(2, 0.5f)).concat(
        AffineTransform::translation(5, -7));
    Vec2 p(3, 4);
    Vec2 back = t.invert().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    // A zero scale flattens one axis, so no inverse exists and the identity stands in for it.
    EXPECT_TRUE(AffineTransform::scale(0, 1).invert().isIdentity());
}

TEST(Types, ClockwiseRotation) {
    Vec2 p = AffineTransform::rotation(90).apply(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    // With y pointing up, a quarter turn clockwise takes the x axis to (0,-1).
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(Types, RectEdgesAndUnions) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
    // Edges are inclusive, so sharing just the corner (10,10) counts as an overlap.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 5, 5)));
    // The union runs from x -5 to 10 and from y 0 to 25, hence 15 x 25.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 5, 5, 20)), Rect(-5, 0, 15, 25));
    EXPECT_EQ(r.getMidX(), 5);
}

TEST(Types, ColourConversionsRoundTrip) {
    engine::Color4B c(10, 128, 255, 64);
    EXPECT_EQ(engine::Color4B(engine::Color4F(c)), c);
    EXPECT_EQ(engine::Color3B(c), engine::Color3B(10, 128, 255));
}

}  // namespace
