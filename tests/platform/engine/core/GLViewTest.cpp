// The engine's view: its geometry is the Director's, the Director holds it,
// and what it records is kept until the next test's reset.
#include "engine/core/GLView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Device.h"

namespace {

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;

class GLViewTest : public engine_test::EngineTest {};

// One row of the policy table: frame, design and policy go in, and the remaining fields are what
// the Director must then report.
struct PolicyCase {
    const char* name;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    // With fixed height the scale is 1080 / 640 = 1.6875, and 1920 / 1.6875 = 1137.8 is expected
    // as 1138. With fixed width on the tablet, 768 / (1024 / 960) gives the height of 720.
    Size winSize;      // the world after the policy
    // Differs from winSize in the NO_BORDER row: the larger ratio, 2, fills the frame, so 1080 / 2
    // = 540 of the 640 design units show in height.
    Size visibleSize;  // what shows of it
    // The axes part in the EXACT_FIT row: 1920 / 960 = 2 across and 1080 / 640 = 1.6875 down.
    // SHOW_ALL uses the smaller of those two ratios for both axes.
    float scaleX;
    float scaleY;
};

// GoogleTest prints a parameter through this operator, so a failing row shows its name.
std::ostream& operator<<(std::ostream& os, const PolicyCase& c) { return os << c.name; }

class GLViewPolicyTest : public GLViewTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(GLViewPolicyTest, DesignResolutionAndFrameAreTheDirectors) {
    const PolicyCase& c = GetParam();
    GLView* view = GLView::create("My Game");
    // The view is attached before it is sized, so the sizes set through it below have a Director
    // to land in.
    director->setOpenGLView(view);
    view->setFrameSize(c.frame.width, c.frame.height);
    view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);

    EXPECT_EQ(director->getFrameSize(), c.frame);
    EXPECT_EQ(director->getRequestedDesignResolutionSize(), c.design);
    EXPECT_EQ(director->getResolutionPolicy(), c.policy);
    EXPECT_EQ(director->getWinSize(), c.winSize);
    EXPECT_EQ(director->getVisibleSize(), c.visibleSize);
    EXPECT_FLOAT_EQ(director->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(director->getScaleY(), c.scaleY);
    // The view reads back what the Director has.
    EXPECT_EQ(view->getFrameSize(), c.frame);
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    EXPECT_EQ(view->getVisibleSize(), c.visibleSize);
    EXPECT_EQ(view->getVisibleOrigin(), director->getVisibleOrigin());

    // A frame change afterwards keeps the policy and applies it again.
    director->setFrameSize(c.frame.height, c.frame.width);
    // The turned frame, such as 1080 x 1920, was given to the Director and not to the view. A view
    // that kept its own copy would still report the old size.
    EXPECT_EQ(view->getFrameSize(), Size(c.frame.height, c.frame.width));
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    // The table has no expected size for the turned frame, so the two getters are compared with
    // each other.
    EXPECT_EQ(view->getVisibleSize(), director->getVisibleSize());
}

// A wide phone takes fixed height, a 4:3 tablet fixed width (the design is 960 x 640).
INSTANTIATE_TEST_SUITE_P(
    Policies, GLViewPolicyTest,
    ::testing::Values(
        PolicyCase{"FixedHeightWidePhone", Size(1920, 1080), Size(960, 640), ResolutionPolicy::FIXED_HEIGHT,
                   Size(1138, 640), Size(1138, 640), 1.6875f, 1.6875f},
        PolicyCase{"FixedWidthTablet", Size(1024, 768), Size(960, 640), ResolutionPolicy::FIXED_WIDTH,
                   Size(960, 720), Size(960, 720), 1024.0f / 960.0f, 1024.0f / 960.0f},
        PolicyCase{"ShowAllBars", Size(1920, 1080), Size(960, 640), ResolutionPolicy::SHOW_ALL, Size(960, 640),
                   Size(960, 640), 1.6875f, 1.6875f},
        PolicyCase{"NoBorderCuts", Size(1920, 1080), Size(960, 640), ResolutionPolicy::NO_BORDER, Size(960, 640),
                   Size(960, 540), 2.0f, 2.0f},
        PolicyCase{"ExactFitStretches", Size(1920, 1080), Size(960, 640), ResolutionPolicy::EXACT_FIT,
                   Size(960, 640), Size(960, 640), 2.0f, 1.6875f}),
    [](const ::testing::TestParamInfo<PolicyCase>& row) { return std::string(row.param.name); });

TEST_F(GLViewTest, TheDirectorHoldsItsViewUntilReset) {
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    GLView* view = GLView::create("My Game");
    director->setOpenGLView(view);
    engine::AutoreleasePool::getInstance().clear();  // the view's own autorelease
    ASSERT_EQ(director->getOpenGLView(), view);
    // With the pool's reference gone, the one that remains is the Director's.
    EXPECT_EQ(view->getReferenceCount(), 1u);
    EXPECT_EQ(view->getTitle(), "My Game");

    // Each of these settings is moved away from its default, so the checks after the reset can
    // tell a restored value from an untouched one.
    view->setIMEKeyboardState(true);
    view->setCursorVisible(false);
    director->setDisplayStats(true);
    engine::Device::setKeepScreenOn(true);
    EXPECT_TRUE(view->isIMEKeyboardOpen());
    EXPECT_FALSE(view->isCursorVisible());
    EXPECT_TRUE(director->isDisplayStats());
    EXPECT_TRUE(engine::Device::isKeepScreenOn());

    view->retain();  // to look at it after the reset
    director->resetForTesting();
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(view->getReferenceCount(), 1u) << "the Director let go of its reference";
    // The count was 1, so this gives up the last reference and view must not be used below.
    view->release();
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FALSE(engine::Device::isKeepScreenOn());

    // The keyboard and cursor states set on the first view must not show up in a new one.
    GLView* fresh = GLView::create("Other");
    EXPECT_FALSE(fresh->isIMEKeyboardOpen());
    EXPECT_TRUE(fresh->isCursorVisible());
    director->setOpenGLView(fresh);
    // Passing null detaches the current view without putting another in its place.
    director->setOpenGLView(nullptr);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
}

TEST_F(GLViewTest, ContextAttributesAreKeptUntilReset) {
    const engine::GLContextAttrs asked{5, 6, 5, 0, 16, 0};
    // If the requested attributes equalled the defaults, the comparison after the reset would pass
    // even when nothing had been reset.
    ASSERT_NE(GLView::getGLContextAttrs(), asked);
    GLView::setGLContextAttrs(asked);
    EXPECT_EQ(GLView::getGLContextAttrs(), asked);
    // The attributes are set through static functions without any view, yet the Director's reset
    // has to restore them too.
    director->resetForTesting();
    EXPECT_EQ(GLView::getGLContextAttrs(), engine::GLContextAttrs());
}

}  // namespace
