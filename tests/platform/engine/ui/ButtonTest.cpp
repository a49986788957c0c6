/*
 * Drives buttons with a simulated finger and checks what their listeners hear, which picture or
 * title scale shows, and what size results. Most tests place buttons around (200, 200) in the
 * scene, tap there and compare a log of strings that the touch and click listeners fill. The log
 * belongs to the fixture, so a test that makes several gestures clears it between them or expects
 * the sum. The picture tests write small image files to a temporary folder first, because the
 * button loads its pictures by path.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>
#include <vector>

#include <stdlib.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;
using Type = Widget::TouchEventType;

// A nine-slice button without pictures: its size is what we set.
Button* makeButton(const Vec2& centre, const Size& size = Size(100, 40)) {
  // Nine-slice goes on before the size is set: with it off, a button takes its size from its
  // picture or title, as the last two tests show. With the default size, a centre of (200, 200)
  // gives a touch area of x 150..250 and y 180..220.
  Button* button = Button::create();
  button->setScale9Enabled(true);
  button->setContentSize(size);
  button->setPosition(centre);
  return button;
}

// The switch has no default, so compilers that warn about unhandled enumerators can point at a
// newly added phase. The return after it serves values outside the listed ones.
std::string name(Type t) {
  switch (t) {
    case Type::BEGAN: return "began";
    case Type::MOVED: return "moved";
    case Type::ENDED: return "ended";
    case Type::CANCELED: return "canceled";
  }
  return "?";
}

class ButtonTest : public UiTest {
 protected:
  // Records "<label>:<phase>" and "<label>:click".
  void watch(Button* button, const std::string& label) {
    // Both listeners append to the same log, which is what lets a test see that the click follows
    // the end of the touch. The label is captured by value because the parameter is a reference
    // that may not outlive this call, while the listeners stay on the button.
    button->addTouchEventListener([this, label](Ref*, Type t) { log_.push_back(label + ":" + name(t)); });
    button->addClickEventListener([this, label](Ref*) { log_.push_back(label + ":click"); });
  }
  std::vector<std::string> log_;
};

// A touch that begins on the button and is lifted off it ends as canceled, not ended, and gives no
// click. The highlight already goes at the move, before the finger is up.
TEST_F(ButtonTest, TouchPhasesOfATapAndOfADragThatLeaves) {
  Button* button = makeButton(Vec2(200, 200));
  scene()->addChild(button);
  watch(button, "b");

  finger_.tap(Vec2(210, 205));
  EXPECT_EQ(log_, (std::vector<std::string>{"b:began", "b:ended", "b:click"}));

  log_.clear();
  finger_.down(Vec2(200, 200));
  EXPECT_TRUE(button->isHighlighted());
  finger_.move(Vec2(400, 400));  // off the button: no longer highlighted
  EXPECT_FALSE(button->isHighlighted());
  finger_.up();
  EXPECT_EQ(log_, (std::vector<std::string>{"b:began", "b:moved", "b:canceled"}));

  log_.clear();
  finger_.tap(Vec2(260, 200));  // outside (the button spans x 150..250)
  EXPECT_TRUE(log_.empty());
}

TEST_F(ButtonTest, SwallowingDecidesWhetherTheWidgetBelowHearsTheTouch) {
  struct Case {
    bool swallow;
    // In alphabetical order, not in order of time, since the log is sorted before the comparison:
    // "click" stands before "ended" although it is heard after it.
    std::vector<std::string> expected;
  } cases[] = {
      {true, {"top:began", "top:click", "top:ended"}},
      {false, {"bottom:began", "bottom:click", "bottom:ended", "top:began", "top:click", "top:ended"}},
  };
  for (const auto& c : cases) {
    // Buttons left from the previous case would lie under the new pair and write to the same log.
    scene()->removeAllChildren();
    log_.clear();
    Button* bottom = makeButton(Vec2(200, 200));
    Button* top = makeButton(Vec2(200, 200));
    scene()->addChild(bottom, 1);
    scene()->addChild(top, 2);
    watch(bottom, "bottom");
    watch(top, "top");
    // The bottom button swallows (the default); only the top one's choice
    // decides whether the bottom hears the touch at all, and then all of it.
    top->setSwallowTouches(c.swallow);
    finger_.tap(Vec2(200, 200));
    // Which widgets heard what; the order between the two is the dispatcher's.
    std::sort(log_.begin(), log_.end());
    EXPECT_EQ(log_, c.expected) << "swallow " << c.swallow;
  }
}

// The upper button is put out of action in three ways, one at a time, and each is undone before
// the next so that one cause alone is tested per tap. Every tap must then reach the button below
// in full, which makes nine entries. They are compared unsorted, as a single button is expected to
// speak.
TEST_F(ButtonTest, DisabledOrInvisibleButtonsClaimNothing) {
  Button* below = makeButton(Vec2(200, 200));
  Button* button = makeButton(Vec2(200, 200));
  scene()->addChild(below, 1);
  scene()->addChild(button, 2);
  watch(below, "below");
  watch(button, "b");

  button->setEnabled(false);
  finger_.tap(Vec2(200, 200));
  button->setEnabled(true);
  button->setVisible(false);
  finger_.tap(Vec2(200, 200));
  button->setVisible(true);
  button->setTouchEnabled(false);
  finger_.tap(Vec2(200, 200));
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"below:began", "below:ended", "below:click"});
  EXPECT_EQ(log_, expected);
}

// The touch listener takes the button out of the scene at ENDED, before the click is reported, and
// the click must still arrive once. The test leaves the button pointer alone after the tap, since
// the removal may have ended the button's life.
TEST_F(ButtonTest, ACallbackMayRemoveTheButton) {
  Button* button = makeButton(Vec2(200, 200));
  scene()->addChild(button);
  int clicks = 0;
  button->addTouchEventListener([&](Ref* sender, Type t) {
    if (t == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
  });
  button->addClickEventListener([&](Ref*) { ++clicks; });
  finger_.tap(Vec2(200, 200));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene()->getChildrenCount(), 1u);  // only the camera is left
  // One more frame with the button gone; it has no expectation of its own and only has to
  // complete.
  driver_.tick();
}

TEST_F(ButtonTest, ZoomsWhilePressedWithoutAPressedPicture) {
  Button* button = makeButton(Vec2(200, 200));
  scene()->addChild(button);
  button->setTitleText("Play");
  finger_.down(Vec2(200, 200));
  // The expected 1.1 is 1 plus a zoom scale of 0.1, which the test leaves at its default. Here the
  // title is what grows, since there is no picture.
  EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.1f);
  finger_.up();
  EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.0f);
  EXPECT_EQ(button->getTitleText(), "Play");
}

// The font size and name are set after the text and colour, so the checks also show that later
// settings do not reset earlier ones. The title position is in the button's own coordinates: half
// of 100 x 40 is (50, 20), wherever the button stands in the scene.
TEST_F(ButtonTest, TitleSettingsAreKept) {
  Button* button = makeButton(Vec2(200, 200));
  button->setTitleText("OK");
  button->setTitleColor(Color3B(10, 20, 30));
  button->setTitleFontSize(22);
  button->setTitleFontName("helvetica-bold.ttf");
  EXPECT_EQ(button->getTitleColor(), Color3B(10, 20, 30));
  EXPECT_FLOAT_EQ(button->getTitleFontSize(), 22);
  EXPECT_EQ(button->getTitleFontName(), "helvetica-bold.ttf");
  // The title sits in the middle of the button.
  EXPECT_EQ(button->getTitleRenderer()->getPosition(), Vec2(50, 20));
}

// Pictures written into a fresh folder for one test.
class PictureFolder {
 public:
  PictureFolder() {
    // mkdtemp replaces the X's inside the string it is given, so the pattern must be a writable
    // string, and dir_ takes the finished name only after the call has succeeded.
    std::string pattern = (std::filesystem::temp_directory_path() / "button_test_XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~PictureFolder() { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, int w, int h) {
    // Four bytes per pixel, so 120 x 50 needs 24000 bytes. All have the same value because the
    // tests look at a picture's size, not at its contents.
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 200);
    Image image;
    image.initWithRawData(rgba.data(), w, h);
    std::string path = (dir_ / name).string();
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a string.
    EXPECT_TRUE(image.saveToFile(path)) << image.getError();
    return path;
  }

 private:
  std::filesystem::path dir_;
};

// One button goes through its states in sequence, and each part relies on what the one before
// left: the finger must be up before the button is disabled, and it is enabled again before the
// zoom is tried. With no size set, the normal picture gives 120 x 50.
TEST_F(ButtonTest, PicturesGiveTheSizeAndShowThePressedState) {
  PictureFolder pictures;
  Button* button = Button::create(pictures.write("normal.png", 120, 50), pictures.write("pressed.png", 120, 50),
                                  pictures.write("disabled.png", 120, 50));
  ASSERT_NE(button->getRendererNormal(), nullptr);
  EXPECT_EQ(button->getContentSize(), Size(120, 50));
  button->setPosition(Vec2(200, 200));
  scene()->addChild(button);

  finger_.down(Vec2(200, 200));
  EXPECT_FALSE(button->getRendererNormal()->isVisible());
  EXPECT_TRUE(button->getRendererClicked()->isVisible());
  finger_.up();
  EXPECT_TRUE(button->getRendererNormal()->isVisible());
  button->setEnabled(false);
  EXPECT_TRUE(button->getRendererDisabled()->isVisible());
  EXPECT_FALSE(button->getRendererNormal()->isVisible());

  // Zoom on press animates the pressed picture to 1 + zoom scale and back.
  button->setEnabled(true);
  button->setPressedActionEnabled(true);
  button->setZoomScale(0.2f);
  finger_.down(Vec2(200, 200));
  driver_.advance(0.1);
  // The zoom runs over time, so the clock is advanced before each check; 0.1 seconds must be
  // enough to reach 1 + 0.2 = 1.2. After the release the normal picture is checked instead, as it
  // is the one shown again.
  EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1.2f);
  finger_.up();
  driver_.advance(0.1);
  EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.0f);

  // Nine-slice: the size is the one given and the pictures stretch to it.
  button->setScale9Enabled(true);
  // The insets give the stretchable middle in picture coordinates. On 120 x 50 they leave a border
  // of 10 on every side: 10 + 100 + 10 = 120 and 10 + 30 + 10 = 50.
  button->setCapInsets(Rect(10, 10, 100, 30));
  button->setContentSize(Size(300, 80));
  EXPECT_EQ(button->getContentSize(), Size(300, 80));
  EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size(300, 80));
  EXPECT_EQ(button->getRendererNormal()->getCapInsets(), Rect(10, 10, 100, 30));
  // Back to the picture's size when nine-slice goes off.
  button->setScale9Enabled(false);
  EXPECT_EQ(button->getContentSize(), Size(120, 50));
}

// A picture that cannot be loaded still yields a button, but its normal renderer is null, so
// callers must check before using it. The size then follows the title.
TEST_F(ButtonTest, MissingPictureLeavesAWorkingButton) {
  Button* button = Button::create("no/such/picture.png");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getRendererNormal(), nullptr);
  button->setTitleText("Retry");
  EXPECT_EQ(button->getContentSize(), button->getTitleRenderer()->getContentSize());
}

}  // namespace
}  // namespace ui
}  // namespace engine
