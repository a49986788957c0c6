#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Label.h"

namespace engine {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

TEST_F(LabelTest, SizeIsTheTextsOwnWithoutDimensions) {
  Label* label = Label::createWithTTF("Hello", "helvetica.ttf", 20);
  ASSERT_NE(label, nullptr);
  const float width = (1479 + 1139 + 455 + 455 + 1139) * 20.f / 2048.f;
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
  EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, DimensionsWrapAndFixTheBox) {
  Label* label = Label::createWithTTF("one two three four", "helvetica.ttf", 20, Size(80, 0),
                                      TextHAlignment::CENTER);
  ASSERT_NE(label, nullptr);
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 80);
  EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
  label->setDimensions(300, 100);
  EXPECT_EQ(label->getStringNumLines(), 1);
  EXPECT_EQ(label->getContentSize(), Size(300, 100));
  label->enableWrap(false);
  label->setDimensions(80, 100);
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
  EXPECT_LT(label->getRenderingFontSize(), 30.f);
  EXPECT_EQ(label->getFontSize(), 30.f);
  EXPECT_LE(label->getStringNumLines() * label->getLineHeight(), 40.f);
  EXPECT_EQ(label->getContentSize(), Size(100, 40));
  label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
  EXPECT_EQ(label->getRenderingFontSize(), 30.f);
  EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
}

TEST_F(LabelTest, MaxLineWidthWrapsButTheBoxIsTheWidestLine) {
  Label* label = Label::createWithTTF("aaa bbb ccc", "roboto_regular.ttf", 16);
  ASSERT_NE(label, nullptr);
  const float oneLine = label->getContentSize().width;
  label->setMaxLineWidth(oneLine * 0.5f);
  EXPECT_GE(label->getStringNumLines(), 2);
  EXPECT_LE(label->getContentSize().width, oneLine * 0.5f);
  EXPECT_GT(label->getContentSize().width, 0.f);
}

}  // namespace
}  // namespace engine
