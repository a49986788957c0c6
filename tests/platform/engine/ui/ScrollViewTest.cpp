/*
 * Checks a scroll view by moving its inner container with jumps, timed scrolls and finger drags,
 * then reading its position and the events sent. The container is 500 high in a view of 100, so
 * its y runs from -400 with the top showing to 0 with the bottom showing. Dragging the finger up
 * raises y and moves towards the bottom. Movements that take time are followed by advancing the
 * test clock before the final position is read.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;
using Ev = ScrollView::EventType;

class ScrollViewTest : public UiTest {
 protected:
  // A 200 x 100 view at the origin onto a 200 x 500 container.
  void SetUp() override {
    UiTest::SetUp();
    view_ = ScrollView::create();
    view_->setContentSize(Size(200, 100));
    view_->setInnerContainerSize(Size(200, 500));
    // Added after both sizes are set, so the log is about what the test itself does.
    view_->addEventListener([this](Ref*, Ev e) { events_.push_back(e); });
    scene()->addChild(view_);
  }
  // Tells only that the event came at some point; tests that care about the last event read
  // events_.back().
  bool saw(Ev e) const { return std::find(events_.begin(), events_.end(), e) != events_.end(); }
  float y() const { return view_->getInnerContainerPosition().y; }

  ScrollView* view_ = nullptr;
  std::vector<Ev> events_;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndJumpsByPercent) {
  EXPECT_FLOAT_EQ(y(), -400);
  EXPECT_FLOAT_EQ(view_->getScrolledPercentVertical(), 0);
  // The travel is 400, so y = -400 + 4 * percent: 25 gives -300. Values outside 0 to 100 are
  // clamped, so 150 acts as 100 and -20 as 0.
  struct Case {
    float percent, y;
  } cases[] = {{50, -200}, {100, 0}, {25, -300}, {0, -400}, {150, 0}, {-20, -400}};
  for (const auto& c : cases) {
    view_->jumpToPercentVertical(c.percent);
    EXPECT_FLOAT_EQ(y(), c.y) << c.percent;
    EXPECT_FLOAT_EQ(view_->getScrolledPercentVertical(), std::min(100.0f, std::max(0.0f, c.percent)));
  }
  view_->jumpToBottom();
  EXPECT_FLOAT_EQ(y(), 0);
  view_->jumpToTop();
  EXPECT_FLOAT_EQ(y(), -400);
}

TEST_F(ScrollViewTest, PositionsAreClampedToTheBounds) {
  // The container is as wide as the view, so x has no room and returns to 0; y stops at its upper
  // bound, also 0.
  view_->setInnerContainerPosition(Vec2(30, 120));
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0));
  view_->setInnerContainerPosition(Vec2(0, -900));
  EXPECT_FLOAT_EQ(y(), -400);
  // A container smaller than the view grows to the view's size and cannot move.
  view_->setInnerContainerSize(Size(50, 50));
  EXPECT_EQ(view_->getInnerContainerSize(), Size(200, 100));
  view_->jumpToPercentVertical(70);
  EXPECT_FLOAT_EQ(y(), 0);
  // With no travel there is no meaningful percentage, and the view reports 0 whatever was asked
  // for.
  EXPECT_FLOAT_EQ(view_->getScrolledPercentVertical(), 0);
}

TEST_F(ScrollViewTest, HorizontalPercentRunsLeftToRight) {
  view_->setDirection(ScrollView::Direction::HORIZONTAL);
  view_->setInnerContainerSize(Size(600, 100));
  view_->jumpToPercentHorizontal(25);
  // The travel is 600 - 200 = 400, and a quarter of it moves the container 100 to the left.
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().x, -100);
  EXPECT_FLOAT_EQ(view_->getScrolledPercentHorizontal(), 25);
  view_->jumpToRight();
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().x, -400);
  EXPECT_TRUE(saw(Ev::SCROLL_TO_RIGHT));
}

TEST_F(ScrollViewTest, DragMovesTheContainerAndStopsAtTheBoundWithoutBounce) {
  finger_.down(Vec2(100, 50));
  finger_.move(Vec2(100, 110));
  EXPECT_TRUE(view_->isScrolling());
  // The container follows the finger point for point: 60 up takes it from -400 to -340.
  EXPECT_FLOAT_EQ(y(), -340);
  finger_.move(Vec2(105, 1000));  // far past the bottom bound; x is ignored
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().x, 0);
  finger_.up();
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_TRUE(saw(Ev::SCROLLING_BEGAN));
  EXPECT_TRUE(saw(Ev::SCROLL_TO_BOTTOM));
  EXPECT_EQ(events_.back(), Ev::SCROLLING_ENDED);
}

TEST_F(ScrollViewTest, BounceLetsTheContainerOutAndBringsItBack) {
  view_->setBounceEnabled(true);
  view_->jumpToBottom();
  finger_.down(Vec2(100, 50));
  finger_.move(Vec2(100, 90));
  // With bounce on, the container may pass the bound while held. The test asks only that it does,
  // not by how far.
  EXPECT_GT(y(), 0);
  finger_.up();
  // The release starts the way back as an automatic scroll, which needs the time advanced below to
  // finish.
  EXPECT_TRUE(view_->isAutoScrolling());
  driver_.advance(0.5);
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FALSE(view_->isAutoScrolling());
  EXPECT_TRUE(saw(Ev::BOUNCE_BOTTOM));
  EXPECT_EQ(events_.back(), Ev::AUTOSCROLL_ENDED);
}

TEST_F(ScrollViewTest, ScrollToPercentRunsOverTheGivenTime) {
  view_->scrollToPercentVertical(100, 1.0f, false);
  driver_.advance(0.5);
  // Without the last argument the speed is even, so half the time covers half of the 400 points.
  // The tolerance of 1 allows for frame steps.
  EXPECT_NEAR(y(), -200, 1.0);
  EXPECT_TRUE(view_->isAutoScrolling());
  // This makes 1.1 seconds in all, past the end of the 1 second scroll.
  driver_.advance(0.6);
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_TRUE(saw(Ev::AUTOSCROLL_ENDED));
  EXPECT_TRUE(saw(Ev::SCROLL_TO_BOTTOM));
  // A game-side unscheduleAllCallbacks does not stop the view's own scrolling.
  view_->scrollToTop(1.0f, true);
  view_->unscheduleAllCallbacks();
  driver_.advance(1.1);
  EXPECT_FLOAT_EQ(y(), -400);
}

TEST_F(ScrollViewTest, ChildButtonClicksOnATapButNotOnADrag) {
  Button* button = Button::create();
  button->setScale9Enabled(true);
  button->setContentSize(Size(100, 40));
  button->setPosition(Vec2(100, 450));  // shown at y 50 while at the top
  view_->addChild(button);
  // The view lists the button as its child although the button moves with the inner container.
  EXPECT_EQ(view_->getChildren().size(), 1u);
  int clicks = 0;
  button->addClickEventListener([&](Ref*) { ++clicks; });

  finger_.tap(Vec2(100, 50));
  EXPECT_EQ(clicks, 1);

  finger_.down(Vec2(100, 50));
  // The finger moves 30 points in steps of 5. The press starts on the button but turns into a
  // scroll, so the release is not a click.
  finger_.moveSteps(Vec2(100, 80), 6);
  finger_.up();
  EXPECT_EQ(clicks, 1);
  // The container has moved, but by no more than the finger's 30 points; the exact amount is left
  // open.
  EXPECT_GT(y(), -400);
  EXPECT_LE(y(), -370);
}

TEST_F(ScrollViewTest, ChildOutsideTheVisibleAreaCannotBeTapped) {
  Button* button = Button::create();
  button->setScale9Enabled(true);
  button->setContentSize(Size(100, 40));
  button->setPosition(Vec2(100, 300));  // shown at y -100: clipped away
  view_->addChild(button);
  int clicks = 0;
  button->addClickEventListener([&](Ref*) { ++clicks; });
  // The container is at -400, so this point is at world y -100, on the button but below the view.
  // The view has to refuse the touch for its child.
  finger_.tap(view_->getInnerContainer()->convertToWorldSpace(Vec2(100, 300)));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace ui
}  // namespace engine
