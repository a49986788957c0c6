// The compulsory update page: its decisions as tables, and the page on the
// lobby from the offer through the download's progress to its end.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/UpdatePackage.h"
#include "engine/core/FileUtils.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "Classes/ui/common/ForceUpdateLayout.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

// Checks the compulsory update page on two levels. The table tests give ForceUpdateLayout plain
// values and compare the percentage, text and address it returns, with no screen running. The
// fixture's tests put the real page over the lobby with show() and drive it by startDownloadApk()
// and then updateDownloadPercentagelabel(); the start has to come first, because it builds the
// labels and the bar that a report changes. The test of the installer adds the host bridge, whose
// answer decides whether a package file is handed on or deleted.
struct ProgressCase {
  int percent;
  float shown;
  const char* text;
  bool completed;
};

TEST(ForceUpdateLayoutTest, ProgressShowsItsPercentAndEndsAtAHundredOrBelowZero) {
  // 99 is the last value that leaves the download running. 130 is cut to 100, and -1 is read as
  // the end and not as a small percentage, so both give a full bar, "100%" and completed.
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
  // The joining sign depends on how the address ends before its fragment: "?" without a query, "&"
  // after one, and nothing more after a trailing "?" or "&". The fragment "#v2" stays last, since
  // whatever follows "#" is not sent to the server. The platform is encoded, a space as "+" and
  // "&" as "%26", so it cannot break off into a second parameter.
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
    // The layer holds the page after this, and the tag 26 is the one by which the restart check
    // finds it again.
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
  // startDownloadApk() takes no address; the one it returns further down is built from this
  // record, so the offer has to be stored first.
  app_->setGameUpdateRelatedInfo(info);
  // With the network up the download is under way while the page is looked at.
  host::HostBridge::getInstance().registerMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z",
                                                 [](const host::Args&) { return host::Value(true); });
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
  // The listener hangs on the scene layer, the page's parent, and would take any touch that
  // reached it. The count therefore stays at 0 only if the page in front swallows the touch.
  below->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) {
    ++touchesBelow;
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, sceneLayer());
  driver_->tap(engine::Vec2(5, 5));
  EXPECT_EQ(touchesBelow, 0);
  driver_->tap(layer->okButton());

  // The returned address lets the test check the request without a server behind it.
  EXPECT_EQ(layer->startDownloadApk(), "https://static.quandrelo.test/app.apk?os=android");
  EXPECT_FALSE(layer->okButton()->isVisible());
  EXPECT_FALSE(layer->messageLabel()->isVisible());
  ASSERT_NE(layer->downloadingLabel(), nullptr);
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Downloading...");
  // The starting text has a space, "0 %", and is not what progressFor(0) gives, which is "0%". The
  // first report replaces it.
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
  // The page remembers that the download was completed, while the new percentage label begins with
  // its starting text, so the two lines differ until the next report.
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Download completed");
  EXPECT_EQ(layer->percentageLabel()->getString(), "0 %");
  // A restart replaces the widgets inside the page and not the page itself, which is still the
  // same object under its tag.
  EXPECT_EQ(sceneLayer()->getChildByTag(26), layer);
  // The bridge is one shared instance, so the answer would otherwise stay in force for the tests
  // that follow.
  host::HostBridge::getInstance().unregisterMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z");
}

// While downloading, the "Downloading..." line stands wholly under the bar
// and the percentage beside it, in both orientations.
TEST_F(ForceUpdateLayerTest, TheDownloadingLineStandsUnderTheBar) {
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "portrait" : "landscape");
    engine::Director* director = engine::Director::getInstance();
    // Frame and design size change before the lobby runs and the page is made, so that both are
    // laid out for the new orientation: 960 x 640 first, then 640 x 960.
    director->setFrameSize(upright ? 640 : 960, upright ? 960 : 640);
    director->setDesignResolutionSize(upright ? 640 : 960, upright ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
    runLobby();
    ForceUpdateLayer* layer = show();
    layer->startDownloadApk();
    layer->updateDownloadPercentagelabel(40);
    ASSERT_NE(layer->downloadingLabel(), nullptr);
    ASSERT_NE(layer->progressTimer(), nullptr);
    // A bounding box is given in the coordinates of the node's parent. The timer's parent is
    // therefore measured instead of the timer, to get a box that can be compared with those of the
    // labels.
    const engine::Rect bar = layer->progressTimer()->getParent()->getBoundingBox();
    const engine::Rect line = layer->downloadingLabel()->getBoundingBox();
    // The y axis points upwards, so the line is under the bar when its top edge is no higher than
    // the bar's bottom edge.
    EXPECT_LE(line.getMaxY(), bar.getMinY()) << "the line is under the bar";
    EXPECT_GE(layer->percentageLabel()->getBoundingBox().getMinX(), bar.getMaxX());
    screenshot("common", std::string("force_update_downloading") + (upright ? "_portrait" : "_landscape"));
    sceneLayer()->removeChild(layer);
  }
  // The director is shared by all tests, so the landscape size is put back for those that run
  // later.
  engine::Director::getInstance()->setFrameSize(960, 640);
  engine::Director::getInstance()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
}

TEST_F(ForceUpdateLayerTest, ProgressBeforeTheDownloadShowsNothing) {
  runLobby();
  ForceUpdateLayer* layer = show();
  // Even a report of 100 is dropped while there are no widgets to show it, and it is not
  // remembered: the page does not count as completed afterwards.
  layer->updateDownloadPercentagelabel(100);
  EXPECT_EQ(layer->downloadingLabel(), nullptr);
  EXPECT_FALSE(layer->isDownloadCompleted());
}

}  // namespace

namespace {

// A download that reports a negative value has ended: the page shows it complete.
TEST_F(ForceUpdateLayerTest, ANegativeReportEndsTheDownload) {
  runLobby();
  ForceUpdateLayer* layer = show();
  layer->startDownloadApk();
  // A running value comes first, so the jump from 40 to 100 can only be the work of the negative
  // report.
  layer->updateDownloadPercentagelabel(40);
  EXPECT_EQ(layer->percentageLabel()->getString(), "40%");
  EXPECT_FALSE(layer->isDownloadCompleted());
  layer->updateDownloadPercentagelabel(-1);
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Download completed");
  EXPECT_EQ(layer->percentageLabel()->getString(), "100%");
  EXPECT_FLOAT_EQ(layer->progressTimer()->getPercentage(), 100);
  EXPECT_TRUE(layer->isDownloadCompleted());
}

// The package goes to the installer only after the host's check says yes; a
// refused one (or a host that cannot check) is deleted and never installed.
TEST_F(ForceUpdateLayerTest, OnlyAVerifiedPackageIsInstalled) {
  host::HostBridge& bridge = host::HostBridge::getInstance();
  std::vector<std::string> installed;
  // The lambda refers to a local vector, so the method has to be taken off the bridge before this
  // test returns.
  bridge.registerMethod(host::classes::kActivity, "installApk", "(Ljava/lang/String;)V",
                        [&installed](const host::Args& args) {
                          installed.push_back(args.at(0).asString());
                          return host::Value();
                        });
  // One state of the host and its outcome. With hostChecks false no check is registered at all and
  // verdict plays no part; such a host counts as one that refuses.
  struct PackageCase {
    const char* name;
    bool hostChecks;
    bool verdict;
    bool installed;
  };
  runLobby();
  for (const PackageCase& c : {PackageCase{"no check on the host", false, false, false},
                               PackageCase{"refused", true, false, false},
                               PackageCase{"verified", true, true, true}}) {
    installed.clear();
    const std::string path = folder_ + "quandrelo.apk";
    // The file is written anew in each round, because a refused package has been deleted by the
    // end of the round before.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("PK package", path));
    if (c.hostChecks) {
      // The value is copied into a local, so the registered lambda keeps its own and does not
      // depend on the loop's row.
      const bool verdict = c.verdict;
      bridge.registerMethod(host::classes::kActivity, UpdatePackage::kVerifyMethod, UpdatePackage::kVerifySignature,
                            [verdict](const host::Args&) { return host::Value(verdict); });
    } else {
      bridge.unregisterMethod(host::classes::kActivity, UpdatePackage::kVerifyMethod, UpdatePackage::kVerifySignature);
    }
    ForceUpdateLayer* layer = show();
    layer->startDownloadApk();
    // The page says "Download completed" before the install is tried, so a refusal has to replace
    // that line and a success has to leave it.
    layer->updateDownloadPercentagelabel(100);
    EXPECT_EQ(layer->installDownloadedPackage(path), c.installed) << c.name;
    EXPECT_EQ(installed, c.installed ? std::vector<std::string>{path} : std::vector<std::string>{}) << c.name;
    // The file's fate follows the verdict: a verified package stays on the disk for the installer
    // to read, a refused one is gone.
    EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(path), c.installed) << c.name;
    EXPECT_EQ(layer->downloadingLabel()->getString(),
              c.installed ? "Download completed" : "Update could not be verified")
        << c.name;
    if (!c.installed && c.hostChecks) screenshot("common", "force_update_refused");
    layer->removeFromParentAndCleanup(true);
  }
  // A missing file is refused before the host is asked.
  EXPECT_FALSE(UpdatePackage::installIfVerified(folder_ + "missing.apk"));
  EXPECT_FALSE(UpdatePackage::installIfVerified(""));
  bridge.unregisterMethod(host::classes::kActivity, UpdatePackage::kVerifyMethod, UpdatePackage::kVerifySignature);
  bridge.unregisterMethod(host::classes::kActivity, "installApk", "(Ljava/lang/String;)V");
}

}  // namespace
