// The compulsory update page: its decisions as tables, and the page on the
// lobby from the offer through the download's progress to its end.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/ForceUpdateLayout.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

struct ProgressCase {
  int percent;
  float shown;
  const char* text;
  bool completed;
};

TEST(ForceUpdateLayoutTest, ProgressShowsItsPercentAndEndsAtAHundredOrBelowZero) {
  for (const ProgressCase& c : {ProgressCase{0, 0, "0%", false}, ProgressCase{42, 42, "42%", false},
                                ProgressCase{99, 99, "99%", false}, ProgressCase{100, 100, "100%", true},
                                ProgressCase{130, 100, "100%", true}, ProgressCase{-1, 100, "100%", true}}) {
    const ForceUpdateLayout::Progress p = ForceUpdateLayout::progressFor(c.percent);
    EXPECT_FLOAT_EQ(p.percentage, c.shown) << c.percent;
    EXPECT_EQ(p.percentText, c.text) << c.percent;
    EXPECT_EQ(p.completed, c.completed) << c.percent;
  }
}

TEST(ForceUpdateLayoutTest, TheAddressNamesThePlatform) {
  struct AddressCase {
    const char* package;
    const char* platform;
    const char* address;
  };
  for (const AddressCase& c : {
           AddressCase{"https://static.quandrelo.test/app.apk", "android",
                       "https://static.quandrelo.test/app.apk?os=android"},
           // An address with a query of its own keeps it and adds the platform after "&".
           AddressCase{"https://static.quandrelo.test/get?build=77", "android",
                       "https://static.quandrelo.test/get?build=77&os=android"},
           AddressCase{"https://static.quandrelo.test/get?", "android", "https://static.quandrelo.test/get?os=android"},
           AddressCase{"https://static.quandrelo.test/get?a=1&", "android",
                       "https://static.quandrelo.test/get?a=1&os=android"},
           AddressCase{"https://static.quandrelo.test/app.apk#v2", "android",
                       "https://static.quandrelo.test/app.apk?os=android#v2"},
           AddressCase{"https://static.quandrelo.test/app.apk", "and roid&x", "https://static.quandrelo.test/app.apk?os=and+roid%26x"},
       }) {
    EXPECT_EQ(ForceUpdateLayout::downloadAddress(c.package, c.platform), c.address) << c.package;
  }
}

class ForceUpdateLayerTest : public ScreenHarness {
 protected:
  ForceUpdateLayer* show() {
    ForceUpdateLayer* layer = ForceUpdateLayer::showForceUpdateLayer();
    sceneLayer()->addChild(layer, 51, 26);
    driver_->tick();
    return layer;
  }
};

TEST_F(ForceUpdateLayerTest, FromTheOfferThroughTheDownloadToItsEnd) {
  runLobby();
  Zuver_Ediriz::UpdateGameVersionStruct info;
  info.update_available = true;
  info.update_url = "https://static.quandrelo.test/app.apk";
  app_->setGameUpdateRelatedInfo(info);
  ForceUpdateLayer* layer = show();
  ASSERT_NE(layer->messageLabel(), nullptr);
  EXPECT_EQ(layer->messageLabel()->getString(),
            "There is a compulsory update from server.\n           Please click OK to proceed.");
  ASSERT_NE(layer->okButton(), nullptr);
  EXPECT_TRUE(layer->okButton()->isVisible());
  screenshot("common", "force_update_offer");

  // Nothing below the page can be touched; OK still works (it asks for the update).
  int touchesBelow = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  below->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) {
    ++touchesBelow;
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, sceneLayer());
  driver_->tap(engine::Vec2(5, 5));
  EXPECT_EQ(touchesBelow, 0);
  driver_->tap(layer->okButton());

  EXPECT_EQ(layer->startDownloadApk(), "https://static.quandrelo.test/app.apk?os=android");
  EXPECT_FALSE(layer->okButton()->isVisible());
  EXPECT_FALSE(layer->messageLabel()->isVisible());
  ASSERT_NE(layer->downloadingLabel(), nullptr);
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Downloading...");
  EXPECT_EQ(layer->percentageLabel()->getString(), "0 %");
  layer->updateDownloadPercentagelabel(99);
  EXPECT_EQ(layer->percentageLabel()->getString(), "99%");
  EXPECT_FLOAT_EQ(layer->progressTimer()->getPercentage(), 99);
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Downloading...");
  screenshot("common", "force_update_downloading");
  layer->updateDownloadPercentagelabel(100);
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Download completed");
  EXPECT_EQ(layer->percentageLabel()->getString(), "100%");
  EXPECT_TRUE(layer->isDownloadCompleted());
  screenshot("common", "force_update_completed");

  // Started again: the widgets are built afresh, and the end shows at once.
  layer->startDownloadApk();
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Download completed");
  EXPECT_EQ(layer->percentageLabel()->getString(), "0 %");
  EXPECT_EQ(sceneLayer()->getChildByTag(26), layer);
}

TEST_F(ForceUpdateLayerTest, ProgressBeforeTheDownloadShowsNothing) {
  runLobby();
  ForceUpdateLayer* layer = show();
  layer->updateDownloadPercentagelabel(100);
  EXPECT_EQ(layer->downloadingLabel(), nullptr);
  EXPECT_FALSE(layer->isDownloadCompleted());
}

}  // namespace
