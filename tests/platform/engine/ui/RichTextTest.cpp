/*
 * Checks how rich text breaks into lines, what size it takes and how its links answer taps.
 * Expected widths are measured with a label of the same font and size instead of being written as
 * numbers, so the tests hold whatever the font's metrics are. Link areas are in the rich text's
 * own coordinates and must be converted to world space before a finger can tap them.
 */
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/gfx/Label.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;

class RichTextTest : public UiTest {
 protected:
  RichElementText* text(const std::string& s, const std::string& url = "") {
    return RichElementText::create(0, Color3B(255, 255, 255), 255, s, "helvetica.ttf", 20, 0, url);
  }
  // The font file and size must match those in text(), or the measured widths no longer describe
  // the elements.
  float widthOf(const std::string& s) {
    return Label::createWithTTF(s, "helvetica.ttf", 20)->getContentSize().width;
  }
};

TEST_F(RichTextTest, NaturalSizeBreaksOnlyAtNewLines) {
  RichText* rich = RichText::create();
  rich->pushBackElement(text("Hello world"));
  rich->pushBackElement(RichElementNewLine::create(0, Color3B(), 255));
  rich->pushBackElement(text("again"));
  EXPECT_EQ(rich->getLineCount(), 2u);
  // The natural width is that of the widest line, here the first.
  EXPECT_FLOAT_EQ(rich->getContentSize().width, widthOf("Hello world"));
}

TEST_F(RichTextTest, WrapsBetweenWordsAtTheGivenWidth) {
  RichText* rich = RichText::create();
  // With adapting turned off, the size set below is kept and its width becomes the wrapping limit.
  rich->ignoreContentAdaptWithSize(false);
  // The 2 extra points keep a small rounding difference from pushing "two" to the next line.
  const float width = widthOf("one two") + 2;
  rich->setContentSize(Size(width, 200));
  rich->pushBackElement(text("one two one two"));
  EXPECT_EQ(rich->getLineCount(), 2u);
  EXPECT_EQ(rich->getContentSize(), Size(width, 200));
  rich->setWrapMode(RichText::WRAP_PER_CHAR);
  // Breaking inside words can fill the lines differently, so only a lower bound is checked.
  EXPECT_GE(rich->getLineCount(), 2u);
}

TEST_F(RichTextTest, TappingALinkReportsItsUrlAndOtherTextPassesThrough) {
  RichText* rich = RichText::create();
  rich->setAnchorPoint(Vec2());
  rich->setPosition(Vec2(100, 100));
  rich->pushBackElement(text("Read the "));
  rich->pushBackElement(text("rules", "https://game.example/rules"));
  scene()->addChild(rich);
  std::vector<std::string> opened;
  rich->setOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });

  const auto& links = rich->getLinks();
  // Stops the test here if there is no link, since the lines below index links[0].
  ASSERT_EQ(links.size(), 1u);
  // The link starts where the plain run before it ends.
  EXPECT_FLOAT_EQ(links[0].area.origin.x, widthOf("Read the "));
  const Vec2 onLink = rich->convertToWorldSpace(Vec2(links[0].area.getMidX(), links[0].area.getMidY()));
  finger_.tap(onLink);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://game.example/rules"}));

  finger_.tap(rich->convertToWorldSpace(Vec2(5, links[0].area.getMidY())));  // plain text
  finger_.down(onLink);
  // A link opens on release only if the finger is still on it, so this touch and the plain text
  // tap leave the count at 1.
  finger_.move(Vec2(900, 900));  // slid off the link
  finger_.up();
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace ui
}  // namespace engine
