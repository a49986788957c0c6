// The ads adapter over the desktop "PluginAds" plug-in: the plug-in method
// each operation calls (names spelt as the plug-in spells them) with its
// parameters, results as signals to the listeners in order, the host's
// native result on its own thread, and no plug-in.
#include "velmo/AdsHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"
#include "engine/plugin/DesktopAds.h"
#include "engine/plugin/PluginManager.h"

namespace {

using velmo_analytics_test::LogCapture;
// The adapter is built with this name and the plug-in manager is asked for the same name, so the
// tests read the calls and script the answers of the very plug-in the adapter talks to.
constexpr const char* kAds = plugin::DesktopAds::kName;

// Records "name operation type unit message" and the calling thread.
struct RecordingListener : velmo::VelmoAdsListener {
  RecordingListener(std::string name, std::vector<std::string>* out) : name_(std::move(name)), out_(out) {}
  void onAdReceived(int t, const std::string& u, const std::string& m) override { add("received", t, u, m); }
  void onAdShown(int t, const std::string& u, const std::string& m) override { add("shown", t, u, m); }
  void onAdDismissed(int t, const std::string& u, const std::string& m) override { add("dismissed", t, u, m); }
  void onAdShowFailed(int t, const std::string& u, const std::string& m) override { add("failed", t, u, m); }
  void add(const char* what, int type, const std::string& unit, const std::string& message) {
    // Type 3, unit "i-9" and message "shown" give "A shown 3 i-9 shown" for the listener named A.
    out_->push_back(name_ + " " + what + " " + std::to_string(type) + " " + unit + " " + message);
    thread_ = std::this_thread::get_id();
  }
  std::string name_;
  std::vector<std::string>* out_;
  // Thread of the latest signal. Until the first one it is the default id, which equals no running
  // thread.
  std::thread::id thread_;
};

// The adapter is built at the first helper() call and not in SetUp, so a test can unregister the
// plug-in or start a log capture before the adapter exists.
class AdsHelperTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    plugin::PluginManager::getInstance()->resetForTesting();
  }
  void TearDown() override {
    // The adapter goes first, while its plug-in still exists: its destruction also takes it out of
    // the plug-in as the ads listener. Resetting the manager earlier would reverse that order.
    helper_.reset();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
  velmo::AdsHelper* helper() {
    if (!helper_) helper_ = std::make_unique<velmo::AdsHelper>(kAds);
    return helper_.get();
  }
  // "method p1|p2|..." of every call the plug-in received (texts quoted, so a
// number passed as text shows).
  static std::vector<std::string> pluginCalls() {
    std::vector<std::string> out;
    // loadPlugin() would load the plug-in just to look at it, so a plug-in that is not loaded is
    // reported as having no calls.
    if (!plugin::PluginManager::getInstance()->isLoaded(kAds)) return out;
    for (const auto& call : plugin::PluginManager::getInstance()->loadPlugin(kAds)->callsForTesting()) {
      std::string line = call.operation;
      // The first parameter follows a blank and the later ones a bar: 300 and 250 give
      // "cacheRectangleAd 300|250", and a call without parameters stays the bare name.
      for (std::size_t i = 0; i < call.params.size(); ++i) line += (i ? "|" : " ") + call.params[i].toString();
      out.push_back(line);
    }
    return out;
  }
  std::unique_ptr<velmo::AdsHelper> helper_;
};

// The expected names are the plug-in's, which differ from the adapter's in places: closeBannerAd()
// must call "closeBannerAds" and showInterstitialAd() must call "showInterstialAd". Tidying the
// spelling on either side breaks the match.
TEST_F(AdsHelperTest, EachOperationCallsThePluginMethodAsItIsSpelt) {
  const plugin::StringMap map{{"k", "v"}};
  // The plug-in's own parameter class writes the map's text, so the table does not depend on how a
  // map is printed.
  const std::string mapText = plugin::PluginParam(map).toString();
  const struct {
    std::function<void(velmo::AdsHelper*)> op;
    std::string call;
  } cases[] = {
      {[](velmo::AdsHelper* h) { h->setBannerAdUnitId("b-1"); }, "setBannerAdUnitId \"b-1\""},
      {[](velmo::AdsHelper* h) { h->setInterestitialAdUnitId("i-1"); }, "setinterestialAdUnitId \"i-1\""},
      {[](velmo::AdsHelper* h) { h->setRectangleAdUnitId("r-1"); }, "setrectangleAdUnitId \"r-1\""},
      {[](velmo::AdsHelper* h) { h->cacheBannerAd(); }, "cacheBannerAd"},
      {[&map](velmo::AdsHelper* h) { h->showCachedBannerAd(map, 2, 10, 20); },
       "showCachedBannerAd " + mapText + "|2|10|20"},
      {[&map](velmo::AdsHelper* h) { h->showBannerAd(map, 1, 0, 5); }, "showBannerAd " + mapText + "|1|0|5"},
      {[](velmo::AdsHelper* h) { h->showBannerAd(); }, "showBannerAd"},
      {[](velmo::AdsHelper* h) { h->hideBannerAd(); }, "hideBannerAd"},
      {[](velmo::AdsHelper* h) { h->closeBannerAd(); }, "closeBannerAds"},
      {[](velmo::AdsHelper* h) { h->cacheRectangleAd(300, 250); }, "cacheRectangleAd 300|250"},
      {[&map](velmo::AdsHelper* h) { h->showCachedRectangleAd(1, 2, 3, 4, map, 5, 6, 7); },
       "showCachedRectangleAd 1|2|3|4|" + mapText + "|5|6|7"},
      {[&map](velmo::AdsHelper* h) { h->showRectangleAd(1, 2, 3, 4, map, 5, 6, 7); },
       "showRectangleAd 1|2|3|4|" + mapText + "|5|6|7"},
      {[](velmo::AdsHelper* h) { h->showRectangleAd(); }, "showRectangleAd"},
      {[](velmo::AdsHelper* h) { h->hideRectangleAd(); }, "hideRectangleAd"},
      {[](velmo::AdsHelper* h) { h->closeRectangleAd(); }, "closeRectangleAds"},
      {[&map](velmo::AdsHelper* h) { h->loadInterstitialAd("i-2", map); }, "loadInterstitialAd \"i-2\"|" + mapText},
      {[](velmo::AdsHelper* h) { h->showInterstitialAd("i-2"); }, "showInterstialAd \"i-2\""},
      {[](velmo::AdsHelper* h) { h->showAllAd(); }, "showAllAd"},
      {[](velmo::AdsHelper* h) { h->hideAllAd(); }, "hideAllAd"},
      {[](velmo::AdsHelper* h) { h->closeAllAd(); }, "closeAllAd"},
      {[](velmo::AdsHelper* h) { h->addBannerTestDeviceId("d"); }, "addBannerTestDeviceId \"d\""},
      {[](velmo::AdsHelper* h) { h->addRectangleTestDeviceId("d"); }, "addRectangleTestDeviceId \"d\""},
      {[](velmo::AdsHelper* h) { h->addInterstialTestDeviceId("d"); }, "addInterstialTestDeviceId \"d\""},
      {[&map](velmo::AdsHelper* h) { h->closeAds(map); }, "closeAds " + mapText},
  };
  for (const auto& c : cases) {
    plugin::PluginManager::getInstance()->loadPlugin(kAds);
    helper();
    // Clearing comes after helper(), so neither the building of the adapter nor the case before
    // leaves a call in the list.
    plugin::PluginManager::getInstance()->loadPlugin(kAds)->clearCallsForTesting();
    c.op(helper());
    // The whole list is compared, so an operation that made a second call would fail as well.
    EXPECT_EQ(pluginCalls(), std::vector<std::string>{c.call});
  }
}

// Only codes 0, 1, 2 and 6 become signals. The others in the table must leave both listeners
// untouched, which the empty lists check.
TEST_F(AdsHelperTest, ResultCodesReachTheListenersInTheOrderTheyWereAdded) {
  const struct {
    int code;
    std::vector<std::string> got;
  } cases[] = {
      {0, {"A received 1 u m", "B received 1 u m"}},
      {1, {"A shown 1 u m", "B shown 1 u m"}},
      {2, {"A dismissed 1 u m", "B dismissed 1 u m"}},
      {3, {}},
      {4, {}},
      {5, {}},
      {6, {"A failed 1 u m", "B failed 1 u m"}},
      {7, {}},
  };
  std::vector<std::string> got;
  RecordingListener a("A", &got), b("B", &got);
  helper()->addListener(&a);
  helper()->addListener(&b);
  for (const auto& c : cases) {
    // All cases share one vector, so without clearing it a silent code would still show the
    // signals of the case before.
    got.clear();
    helper()->onVelmoAdsResult(1, c.code, "u", "m");
    EXPECT_EQ(got, c.got) << "code " << c.code;
  }
}

TEST_F(AdsHelperTest, AListenerIsKeptOnceAndRemovingAStrangerChangesNothing) {
  std::vector<std::string> got;
  RecordingListener a("A", &got), b("B", &got), stranger("S", &got);
  helper()->addListener(&a);
  helper()->addListener(&b);
  // The second add of A neither raises the count nor moves A behind B, as the order of the signals
  // below shows.
  helper()->addListener(&a);
  helper()->addListener(nullptr);
  helper()->removeListener(&stranger);
  helper()->removeListener(nullptr);
  // Two remain after three adds of real listeners, one add of null and two removals that match
  // nothing.
  EXPECT_EQ(helper()->listenerCount(), 2u);
  helper()->signalAdsShown(2, "r", "x");
  EXPECT_EQ(got, (std::vector<std::string>{"A shown 2 r x", "B shown 2 r x"}));
  helper()->removeListener(&a);
  // Emptied so that the next check sees only what is signalled after A has left.
  got.clear();
  helper()->signalAdsDismissed(2, "r", "x");
  EXPECT_EQ(got, std::vector<std::string>{"B dismissed 2 r x"});
}

TEST_F(AdsHelperTest, ThePluginsAnswersCarryTheUnitId) {
  std::vector<std::string> got;
  RecordingListener a("A", &got);
  helper()->addListener(&a);
  helper()->setBannerAdUnitId("banner-7");
  helper()->cacheBannerAd();
  // The cast reaches the desktop plug-in's script, which decides how its operations turn out.
  auto* ads = dynamic_cast<plugin::DesktopAds*>(plugin::PluginManager::getInstance()->loadPlugin(kAds));
  ASSERT_NE(ads, nullptr);
  // Only showBannerAd is scripted to fail. The caching above keeps its default outcome, so one
  // tick brings one success and one failure.
  ads->script().set("showBannerAd", plugin::Outcome::fail());
  helper()->showBannerAd();
  // The plug-in queues its answers: nothing arrives inside the calls, and the tick delivers both
  // in the order of the calls, each with the unit id set earlier.
  EXPECT_TRUE(got.empty());
  driver_->tick();
  EXPECT_EQ(got, (std::vector<std::string>{"A received 1 banner-7 Ad received", "A failed 1 banner-7 Ad show failed"}));
}

TEST_F(AdsHelperTest, TheHostsNativeResultReachesTheListenersOnTheHostThread) {
  std::vector<std::string> got;
  RecordingListener a("A", &got);
  helper()->addListener(&a);
  // The native entry point finds the plug-in by class name. The second call below uses a name that
  // belongs to no plug-in and must reach nobody.
  const std::string className =
      plugin::PluginManager::getInstance()->loadPlugin(kAds)->getClassName();
  std::thread::id hostThread;
  // The checks below read the results without a lock, so they rely on onForeignThread() having run
  // the whole body before it returns.
  onForeignThread([&] {
    hostThread = std::this_thread::get_id();
    host::native::adsPlugin::nativeOnVelmoAdsResult(className, 3, 1, "i-9", "shown");
    host::native::adsPlugin::nativeOnVelmoAdsResult("com/other/Missing", 3, 1, "i-9", "shown");
  });
  EXPECT_EQ(got, std::vector<std::string>{"A shown 3 i-9 shown"});
  // There is no tick before this check: a host result is passed on directly in the calling thread,
  // unlike the plug-in's queued answers.
  EXPECT_EQ(a.thread_, hostThread);
}

TEST_F(AdsHelperTest, WithoutThePluginOperationsDoNothingAndTestDevicesSaySo) {
  plugin::PluginManager::getInstance()->unregisterPlugin(kAds);
  // The capture starts before the first helper() call, so lines logged while the adapter is built
  // are counted too.
  LogCapture log;
  helper()->showBannerAd();
  helper()->setBannerAdUnitId("b");
  helper()->addBannerTestDeviceId("d");
  helper()->addRectangleTestDeviceId("d");
  helper()->addInterstialTestDeviceId("d");
  helper()->closeAds({});
  EXPECT_EQ(helper()->initPlugin(), nullptr);
  // These texts must match the log letter by letter, including "Rectabgle" and the blank before
  // the line break.
  EXPECT_EQ(log.count("AdsHelper addBannerTestDeviceId called\n"), 1);
  EXPECT_EQ(log.count("AdsHelper setBannerAdUnitId first \n"), 1);
  EXPECT_EQ(log.count("AdsHelper setRectabgleAdUnitId first \n"), 1);
  EXPECT_EQ(log.count("AdsHelper setInterstialAdUnitId first \n"), 1);
  EXPECT_FALSE(log.mentions("protocol != NULL"));
  plugin::PluginManager::getInstance()->resetForTesting();  // the plug-in is there again
  EXPECT_NE(helper()->initPlugin(), nullptr);
  EXPECT_EQ(log.count("initPlugin protocol == NULL and pluginName is PluginAds"), 3);
}

TEST_F(AdsHelperTest, AResultAfterTheAdapterIsGoneFindsNoListener) {
  // This leaves an answer waiting in the queue while the adapter is destroyed below.
  helper()->cacheBannerAd();
  auto* ads = dynamic_cast<plugin::DesktopAds*>(plugin::PluginManager::getInstance()->loadPlugin(kAds));
  ASSERT_EQ(ads->getAdsListener(), helper());
  helper_.reset();
  EXPECT_EQ(ads->getAdsListener(), nullptr);
  driver_->tick();  // the queued answer finds no listener
}

}  // namespace
