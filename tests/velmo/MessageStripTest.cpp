#include <gtest/gtest.h>

#include <string>

#include "velmo/AutoHideSprite.h"
#include "velmo/FileUtil.h"
#include "velmo/MessageStrip.h"
#include "VelmoUtilTestHelpers.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"

namespace {

using velmo::MessageStrip;

// A running scene on the virtual clock, with a strip picture in a fresh folder.
class StripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(folder_.path(), true);
    velmo_util_test::writePng(folder_.path(), "strip.png", 40, 20);
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    driver_.tick();
  }
  void TearDown() override {
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
  }

  AutoHideSprite* shownToast(float delay = AutoHideSprite::kDefaultDelay) {
    AutoHideSprite* toast = AutoHideSprite::create("strip.png");
    toast->setDelayTime(delay);
    toast->setVisible(false);
    scene_->addChild(toast);
    return toast;
  }

  velmo_util_test::TempFolder folder_;
  std::vector<std::string> savedPaths_;
  engine::TestDriver driver_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(StripTest, ShowingAgainRestartsTheCountdown) {
  AutoHideSprite* toast = shownToast();
  toast->setVisible(true);
  driver_.advance(3.0);
  toast->setVisible(true);  // 3 s later: the countdown starts over
  driver_.advance(4.9);
  EXPECT_TRUE(toast->isVisible()) << "7.9 s after the first show";
  driver_.advance(0.2);
  EXPECT_FALSE(toast->isVisible()) << "8.1 s after the first show";
  EXPECT_EQ(toast->getNumberOfRunningActionsByTag(AutoHideSprite::kHideActionTag), 0u);
}

TEST_F(StripTest, HidingCancelsTheCountdown) {
  AutoHideSprite* toast = shownToast();
  toast->setVisible(true);
  driver_.advance(2.0);
  toast->setVisible(false);
  EXPECT_EQ(toast->getNumberOfRunningActionsByTag(AutoHideSprite::kHideActionTag), 0u);
  driver_.advance(10.0);
  EXPECT_FALSE(toast->isVisible());
}

TEST_F(StripTest, DelayChangesOnlyLaterCountdowns) {
  AutoHideSprite* toast = shownToast(2.0f);
  toast->setVisible(true);
  toast->setDelayTime(10.0f);
  driver_.advance(2.1);
  EXPECT_FALSE(toast->isVisible()) << "the running countdown keeps its 2 s";
  toast->setVisible(true);
  driver_.advance(9.8);
  EXPECT_TRUE(toast->isVisible());
  driver_.advance(0.3);
  EXPECT_FALSE(toast->isVisible());
}

TEST_F(StripTest, EnteringVisibleHidesAfterTheDelay) {
  AutoHideSprite* toast = AutoHideSprite::create("strip.png");
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->getDelayTime(), 5.0f);
  toast->setVisible(true);  // shown before entering: the entry restarts the one countdown
  scene_->addChild(toast);
  EXPECT_EQ(toast->getNumberOfRunningActionsByTag(AutoHideSprite::kHideActionTag), 1u);
  driver_.advance(4.9);
  EXPECT_TRUE(toast->isVisible());
  driver_.advance(0.2);
  EXPECT_FALSE(toast->isVisible());
  EXPECT_EQ(AutoHideSprite::create("no-such-picture.png"), nullptr);
}

TEST_F(StripTest, StayingStripFromFrameOrFile) {
  auto* fromFile = MessageStrip::getSpriteWithText("Hello", "strip.png", "Helvetica", 20, engine::Color3B(1, 2, 3));
  ASSERT_NE(fromFile, nullptr);
  auto* label = dynamic_cast<engine::Label*>(fromFile->getChildren().at(0));
  ASSERT_NE(label, nullptr);
  const engine::Size text = label->getContentSize();
  EXPECT_FLOAT_EQ(fromFile->getContentSize().width, text.width + 15);
  EXPECT_FLOAT_EQ(fromFile->getContentSize().height, text.height + 10);
  EXPECT_FLOAT_EQ(label->getPosition().x, fromFile->getContentSize().width / 2);
  EXPECT_FLOAT_EQ(label->getPosition().y, fromFile->getContentSize().height / 2);
  EXPECT_EQ(label->getColor(), engine::Color3B(1, 2, 3));
  EXPECT_FLOAT_EQ(fromFile->getOriginalSize().width, 40);

  // A frame named like the picture wins over any file.
  auto texture = engine::TextureCache::getInstance()->addImage("strip.png");
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(
      engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 30, 10)), "framed.png");
  auto* fromFrame = MessageStrip::getSpriteWithText("Hi", "framed.png", "Helvetica", 20, engine::Color3B());
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_FLOAT_EQ(fromFrame->getOriginalSize().width, 30);

  EXPECT_EQ(MessageStrip::getSpriteWithText("x", "missing.png", "Helvetica", 20, engine::Color3B()), nullptr);
}

TEST_F(StripTest, SelfHidingStripLayout) {
  for (bool arrow : {false, true}) {
    AutoHideSprite* strip =
        MessageStrip::getAutoHideSpriteWithText("Wrong card", "strip.png", "Helvetica", 18, engine::Color3B(), arrow);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->isArrowHeadPresent(), arrow);
    auto* label = strip->getChildByTag<engine::Label>(MessageStrip::kLabelTag);
    ASSERT_NE(label, nullptr);
    const engine::Size text = label->getContentSize();
    const engine::Size size = strip->getContentSize();
    EXPECT_FLOAT_EQ(size.width, text.width + (arrow ? 25 : 15));
    EXPECT_FLOAT_EQ(size.height, text.height + (arrow ? 55 : 10));
    EXPECT_FLOAT_EQ(label->getPosition().x, 0.5f * size.width);
    EXPECT_FLOAT_EQ(label->getPosition().y, (arrow ? 0.65f : 0.5f) * size.height);
  }
  EXPECT_EQ(MessageStrip::getAutoHideSpriteWithText("x", "missing.png", "Helvetica", 18, engine::Color3B(), false),
            nullptr);
}

TEST_F(StripTest, UpdatedTextWrapsOnlyWhenWiderThanTheShare) {
  AutoHideSprite* strip =
      MessageStrip::getAutoHideSpriteWithText("Short", "strip.png", "Helvetica", 18, engine::Color3B(), true);
  ASSERT_NE(strip, nullptr);
  strip->setContentSize(engine::Size(100, 80));
  auto* label = strip->getChildByTag<engine::Label>(MessageStrip::kLabelTag);

  // Exactly 0.95 of the strip's width: the centred layout stays.
  label->setDimensions(95, 0);
  MessageStrip::updateErrorSpriteText(strip, "Still fits");
  EXPECT_EQ(label->getString(), "Still fits");
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(label->getPosition().x, 50);
  EXPECT_FLOAT_EQ(label->getPosition().y, 52);  // 0.65 of 80 with the arrow head

  // Wider: the text wraps and shrinks inside the box.
  label->setDimensions(0, 0);
  MessageStrip::updateErrorSpriteText(strip, "A much longer message that cannot fit in one line");
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
  EXPECT_EQ(label->getOverflow(), engine::Label::Overflow::SHRINK);
  EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
  EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
  EXPECT_FLOAT_EQ(label->getDimensions().width, 97.5f);
  EXPECT_FLOAT_EQ(label->getDimensions().height, 40);  // 0.5 of 80 with the arrow head
  EXPECT_NEAR(label->getPosition().x, 2.5f, 1e-4);
  EXPECT_FLOAT_EQ(label->getPosition().y, 76);
  EXPECT_FLOAT_EQ(strip->getContentSize().width, 100) << "the strip keeps its size";

  // No strip, or no label under the tag: nothing happens.
  MessageStrip::updateErrorSpriteText(nullptr, "x");
  label->setTag(1);
  MessageStrip::updateErrorSpriteText(strip, "ignored");
  EXPECT_NE(label->getString(), "ignored");
}

TEST(FileUtilTest, PictureNamesByGroup) {
  struct Case {
    const char* group;
    const char* name;
    const char* file;
  };
  const Case builtIn[] = {
      {"private", "table.png", "tableprivate.png"},
      {"gold", "btn_text.png", "btn_textgold.png"},
      {"gold", "btn_image.png", "btn_imagegold.png"},
      {"gold", "table.png", "table.png"},
      {"private", "table", "table"},
      {"private", "a.png.png", "aprivate.png.png"},
      {"Private", "table.png", "table.png"},
  };
  FileUtil::setPicturePackage({});
  for (const auto& c : builtIn) EXPECT_EQ(FileUtil::getImageForGroupandName(c.group, c.name), c.file) << c.name;

  FileUtil::setPicturePackage({[] { return true; }, [](const std::string& group) { return "/pkg/" + group + "/"; }});
  EXPECT_EQ(FileUtil::getImageForGroupandName("private", "table.png"), "/pkg/private/table.png");
  FileUtil::setPicturePackage({[] { return false; }, [](const std::string&) { return std::string("/pkg/"); }});
  EXPECT_EQ(FileUtil::getImageForGroupandName("private", "table.png"), "tableprivate.png");
  FileUtil::setPicturePackage({});
}

}  // namespace
