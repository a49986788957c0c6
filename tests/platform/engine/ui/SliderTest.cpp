/*
 * Drags and taps a 200-wide slider and checks its percentage, its ball and its events. The
 * listener logs each event and, on a change, reads the percentage back from the slider, so the
 * value must already be updated when the event is sent. Setting the value from code moves the ball
 * but sends no event.
 */
#include "engine/ui/Slider.h"

#include <vector>

#include "UiTestSupport.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;
using Ev = Slider::EventType;

class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    slider_ = Slider::create();
    slider_->setScale9Enabled(true);
    slider_->setContentSize(Size(200, 20));
    // Anchored at its bottom left corner, the bar also covers y 100 to 120, and a touch at y 110
    // is on its middle line.
    slider_->setAnchorPoint(Vec2());
    slider_->setPosition(Vec2(100, 100));  // spans x 100..300
    slider_->addEventListener([this](Ref*, Ev e) {
      events_.push_back(e);
      if (e == Ev::ON_PERCENTAGE_CHANGED) percents_.push_back(slider_->getPercent());
    });
    scene()->addChild(slider_);
  }
  Slider* slider_ = nullptr;
  std::vector<Ev> events_;
  std::vector<int> percents_;
};

TEST_F(SliderTest, PercentFollowsADragAndIsClamped) {
  finger_.down(Vec2(150, 110));
  finger_.move(Vec2(200, 110));
  finger_.move(Vec2(299, 110));
  finger_.move(Vec2(500, 110));  // beyond the end
  finger_.move(Vec2(10, 110));   // before the start
  finger_.up();
  // Percent is (x - 100) / 200 * 100, so the touch down at 150 already gives 25. At 299 it is
  // 99.5, which rounds to 100; the move to 500 is clamped to 100 and reported again although the
  // value is the same.
  EXPECT_EQ(percents_, (std::vector<int>{25, 50, 100, 100, 0}));
  EXPECT_EQ(events_.front(), Ev::ON_SLIDEBALL_DOWN);
  EXPECT_EQ(events_.back(), Ev::ON_SLIDEBALL_UP);
  EXPECT_EQ(slider_->getPercent(), 0);
}

TEST_F(SliderTest, BallSitsAtThePercentAndSetPercentSendsNothing) {
  slider_->setPercent(40);
  // 40 % of the 200-wide bar is 80, and 10 is half its height.
  EXPECT_EQ(slider_->getSlidBallRenderer()->getPosition(), Vec2(80, 10));
  slider_->setPercent(140);
  EXPECT_EQ(slider_->getPercent(), 100);
  // Lowering the maximum below the current 100 pulls the value down with it.
  slider_->setMaxPercent(50);
  EXPECT_EQ(slider_->getPercent(), 50);
  EXPECT_TRUE(events_.empty());
  finger_.tap(Vec2(200, 110));  // half the bar of a 50 % slider
  EXPECT_EQ(percents_, (std::vector<int>{25}));
}

TEST_F(SliderTest, TouchOutsideTheBarOrOnADisabledSliderIsIgnored) {
  finger_.tap(Vec2(200, 200));
  slider_->setEnabled(false);
  // The same point changes the value on an enabled slider, so only the disabled state can stop it
  // here.
  finger_.tap(Vec2(200, 110));
  EXPECT_TRUE(events_.empty());
}

TEST_F(SliderTest, CancelledDragReportsCancel) {
  finger_.down(Vec2(120, 110));
  finger_.cancel();
  // The touch down comes before the percentage it sets, and a cancel takes the place of the up
  // event.
  EXPECT_EQ(events_, (std::vector<Ev>{Ev::ON_SLIDEBALL_DOWN, Ev::ON_PERCENTAGE_CHANGED, Ev::ON_SLIDEBALL_CANCEL}));
}

}  // namespace
}  // namespace ui
}  // namespace engine
