// The compulsory update's download against the scripted HTTP server: OK sets
// the application's accepted flag, the page shows the application's progress
// (below 100 until the package is written, then 100 and the downloaded
// flag), the package lands under a free name in the writable folder and is
// installed only after the host's check; a missing or empty package says
// "Download failed" and offers OK again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/UpdatePackage.h"
#include "engine/core/FileUtils.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/common/CommonTestApp.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

// Runs the page, the application's download hook and the host bridge together against one HTTP
// server that the whole suite shares. SetUp wraps the progress and end callbacks so that the
// fixture notes what passes through them, and registers host methods that answer for the network,
// the package check and the install. A test calls showFor() to offer an address, then download(),
// which ticks until the wrapped end callback sets ended; reports and installed_ are read after
// that. TearDown takes the host methods out again, because two of their lambdas hold the fixture's
// this.
class ForceUpdateDownloadTest : public ScreenHarness {
 protected:
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/Classes/ui/common/fixtures/update-download-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    ScreenHarness::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    // The server outlives a single test, so records left by an earlier one must not count in this
    // one.
    peer_->skipExistingRecords();
    // The application records every progress value it reports to the page, and the package's end.
    CommonTestApp::Hooks& app = useApplication<CommonTestApp>()->hooks;
    // Both callbacks arrive by non-const reference, so assigning to them here replaces what the
    // application goes on with.
    app.onDownloadApk = [this](const std::string& address, std::function<void(int percent)>& progress,
                               std::function<void(const std::string& path)>& downloaded) {
      addresses.push_back(address);
      // The earlier callback is captured by copy before the assignment; a capture by reference
      // would make the new lambda call itself without end.
      progress = [this, progress](int percent) {
        reports.push_back(percent);
        if (progress) progress(percent);
      };
      // The end callback is awaited for a failed download too: the cases without a package also
      // rely on it to finish their wait.
      downloaded = [this, downloaded](const std::string& path) {
        ended = true;
        if (downloaded) downloaded(path);
      };
    };
    host::HostBridge& bridge = host::HostBridge::getInstance();
    bridge.registerMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z",
                          [](const host::Args&) { return host::Value(true); });
    bridge.registerMethod(host::classes::kActivity, "installApk", "(Ljava/lang/String;)V",
                          [this](const host::Args& args) {
                            installed_.push_back(args.at(0).asString());
                            return host::Value();
                          });
    // verdict_ is read through this at the time of the call, so a test can change the host's
    // answer between downloads without registering again.
    bridge.registerMethod(host::classes::kActivity, UpdatePackage::kVerifyMethod, UpdatePackage::kVerifySignature,
                          [this](const host::Args&) { return host::Value(verdict_); });
  }
  void TearDown() override {
    // The pages go first, while the application and the network singletons they work with still
    // exist. There may be no scene layer if a test stopped early.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    host::HostBridge& bridge = host::HostBridge::getInstance();
    bridge.unregisterMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z");
    bridge.unregisterMethod(host::classes::kActivity, "installApk", "(Ljava/lang/String;)V");
    bridge.unregisterMethod(host::classes::kActivity, UpdatePackage::kVerifyMethod, UpdatePackage::kVerifySignature);
    app_.reset();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    ScreenHarness::TearDown();
  }
  ForceUpdateLayer* showFor(const std::string& path) {
    // The offer is stored in the application before the page starts anything, because
    // startDownloadApk() takes no address of its own.
    Zuver_Ediriz::UpdateGameVersionStruct info;
    info.update_available = true;
    info.update_url = peer_->httpUrl() + path;
    app_->setGameUpdateRelatedInfo(info);
    ForceUpdateLayer* layer = ForceUpdateLayer::showForceUpdateLayer();
    sceneLayer()->addChild(layer, 51, ForceUpdateLayer::kLobbyTag);
    driver_->tick();
    // The scene layer holds the page from here on; callers get a plain pointer that they must not
    // delete.
    return layer;
  }
  // Starts the download and ticks until it has ended, at most 20 s.
  bool download(ForceUpdateLayer* layer) {
    // Both are reset for every download: a flag left true would end the wait at once, and old
    // percentages would mix with the new ones.
    ended = false;
    reports.clear();
    layer->startDownloadApk();
    return velmo_net_test::pumpUntil(*driver_, [this] { return ended; }, 20.0);
  }

  static velmo_test::HttpPeer* peer_;
  std::vector<std::string> installed_;
  bool verdict_ = true;
  std::vector<std::string> addresses;
  std::vector<int> reports;
  bool ended = false;
};

velmo_test::HttpPeer* ForceUpdateDownloadTest::peer_ = nullptr;

TEST_F(ForceUpdateDownloadTest, AVerifiedPackageIsWrittenUnderAFreeNameAndInstalled) {
  runLobby();
  ForceUpdateLayer* layer = showFor("/app.apk");
  EXPECT_FALSE(app_->isUpdateAccepted());
  // OK is called directly with no sender. The flag is checked on both sides of the call, so it is
  // the press that sets it and not the opening of the page.
  layer->ohkButtonPressed(nullptr);
  EXPECT_TRUE(app_->isUpdateAccepted());
  ASSERT_TRUE(download(layer));
  // The whole list is compared: one entry means the application was asked once, although OK was
  // pressed before download() started it.
  EXPECT_EQ(addresses, std::vector<std::string>{peer_->httpUrl() + "/app.apk?os=android"});
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), 100);
  // Every report before the end stays below 100: the page says completed only for a written package.
  EXPECT_TRUE(std::all_of(reports.begin(), reports.end() - 1, [](int p) { return p >= 0 && p < 100; }));
  const std::string first = engine::FileUtils::getInstance()->getWritablePath() + "quandrelo.apk";
  EXPECT_EQ(app_->getDownloadedApkPath(), first);
  // The size shows that the whole body reached the disk, not merely that a file was created under
  // the name.
  EXPECT_EQ(std::filesystem::file_size(first), 65536u);
  EXPECT_EQ(installed_, std::vector<std::string>{first});
  EXPECT_TRUE(app_->isUpdateDownloaded());
  EXPECT_EQ(layer->downloadingLabel()->getString(), "Download completed");
  EXPECT_EQ(layer->percentageLabel()->getString(), "100%");
  screenshot("common", "force_update_downloaded");

  // Another download keeps the first package and takes the next free name.
  app_->setUpdateDownloaded(false);
  layer = showFor("/app.apk");
  ASSERT_TRUE(download(layer));
  // The number goes before the extension: quandrelo.apk is still on the disk, so the next free
  // name is quandrelo-1.apk.
  const std::string second = engine::FileUtils::getInstance()->getWritablePath() + "quandrelo-1.apk";
  EXPECT_EQ(app_->getDownloadedApkPath(), second);
  EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(first));
  EXPECT_EQ(installed_, (std::vector<std::string>{first, second}));
}

struct FailedCase {
  const char* path;
  bool verdict;
  const char* label;
  bool packageKept;
};

TEST_F(ForceUpdateDownloadTest, NoPackageOrARefusedOneIsNeverInstalled) {
  // The first two rows keep the host's answer at true, so a refusal cannot be the reason that
  // nothing is installed there. The third has a whole package, and the host's answer alone stops
  // it.
  const std::vector<FailedCase> cases{{"/missing.apk", true, "Download failed", false},
                                      {"/empty.apk", true, "Download failed", false},
                                      {"/app.apk", false, "Update could not be verified", false}};
  runLobby();
  for (const FailedCase& c : cases) {
    // Each round starts from a cleared flag, so the check further down reads this download's
    // result and not that of the round before.
    app_->setUpdateDownloaded(false);
    verdict_ = c.verdict;
    installed_.clear();
    ForceUpdateLayer* layer = showFor(c.path);
    ASSERT_TRUE(download(layer)) << c.path;
    EXPECT_TRUE(installed_.empty()) << c.path;
    EXPECT_EQ(layer->downloadingLabel()->getString(), c.label) << c.path;
    const std::string kept = app_->getDownloadedApkPath();
    // The verdict also tells the two kinds of failure apart: true marks the rows where no package
    // arrived, false the one that arrived and was refused.
    if (c.verdict) {
      // Nothing arrived: no 100, no flag, and OK is offered again.
      EXPECT_TRUE(std::none_of(reports.begin(), reports.end(), [](int p) { return p >= 100; }))
          << c.path;
      EXPECT_FALSE(app_->isUpdateDownloaded()) << c.path;
      EXPECT_TRUE(layer->okButton()->isVisible()) << c.path;
      if (std::string(c.path) == "/missing.apk") screenshot("common", "force_update_download_failed");
    } else {
      // A refused package is deleted, so the path the application still reports must lead to no
      // file.
      EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(kept)) << c.path;
    }
    layer->removeFromParentAndCleanup(true);
  }
}

}  // namespace
