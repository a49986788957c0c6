#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmo/LocationRetriever.h"
#include "VelmoHostFixture.h"
#include "engine/plugin/DesktopLocation.h"
#include "engine/plugin/PluginManager.h"
#include "host/HostClasses.h"

namespace {

namespace cls = host::classes;

class LocationTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    desktop_->setAutoAnswer(false);
    plugin::PluginManager::getInstance()->resetForTesting();
  }
  void TearDown() override {
    velmo::LocationRetriever::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
  velmo::LocationManager::Callback record(const std::string& who) {
    return [this, who](bool ok, const std::string& lat, const std::string& lon) {
      EXPECT_TRUE(engine::Director::getInstance()->isMainThread());
      got_.push_back(who + (ok ? ":ok:" : ":no:") + lat + "," + lon);
    };
  }
  std::size_t hostAsked() const { return desktop_->calls(cls::kDeviceHelper, "getLocation").size(); }
  std::vector<std::string> got_;
};

TEST_F(LocationTest, ManagerWaitersShareOneHostAnswer) {
  velmo::LocationManager* manager = velmo::LocationManager::getInstance();
  EXPECT_TRUE(manager->needToUpdateLocation());
  const velmo::LocationStruct before = manager->getLocationSync(record("a"), false);
  EXPECT_EQ(before.latitude, "0.0");
  manager->getLocation(record("b"), false);
  EXPECT_EQ(hostAsked(), 2u);
  onForeignThread([] { host::native::deviceHelper::onLocationUpdate(true, "12.5", "77.1"); });
  EXPECT_TRUE(got_.empty());
  driver_->tick();
  EXPECT_EQ(got_, (std::vector<std::string>{"a:ok:12.5,77.1", "b:ok:12.5,77.1"}));
  // Cached: answered at once without the host; force asks again.
  manager->getLocation(record("c"), false);
  EXPECT_EQ(got_.back(), "c:ok:12.5,77.1");
  EXPECT_EQ(hostAsked(), 2u);
  manager->getLocation(record("d"), true);
  EXPECT_EQ(hostAsked(), 3u);
  EXPECT_EQ(manager->waitingCallbacksForTesting(), 1u);
}

TEST_F(LocationTest, ManagerAsksAgainAfterAZeroOrEmptyAnswer) {
  velmo::LocationManager* manager = velmo::LocationManager::getInstance();
  for (const char* lat : {"0.0", ""}) {
    manager->updateLocation(false, lat, "5.0");
    EXPECT_TRUE(manager->needToUpdateLocation()) << lat;
    const auto asked = hostAsked();
    manager->getLocation(nullptr, false);
    EXPECT_EQ(hostAsked(), asked + 1);
  }
}

TEST_F(LocationTest, RetrieverRequestsWaitForThePluginsAnswer) {
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  ASSERT_TRUE(retriever->hasPlugin());
  retriever->getLocation(record("a"), true);
  retriever->getLocation(record("b"), false);
  EXPECT_TRUE(got_.empty());
  EXPECT_EQ(retriever->getLat(), "");
  driver_->tick();  // the desktop plug-in answers both requests
  ASSERT_GE(got_.size(), 2u);
  EXPECT_EQ(got_[0], "a:ok:28.613900,77.209000");
  EXPECT_EQ(got_[1], "b:ok:28.613900,77.209000");
  EXPECT_EQ(retriever->getLat(), "28.613900");
  EXPECT_EQ(retriever->getLong(), "77.209000");
}

TEST_F(LocationTest, RetrieverFollowsThePlugInAcrossAnUnloadOfThePlugIns) {
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  ASSERT_TRUE(retriever->hasPlugin());
  // The manager frees the plug-in the retriever was made with and loads a new one.
  plugin::PluginManager::getInstance()->resetForTesting();
  retriever->getLocation(record("a"), false);
  driver_->tick();
  EXPECT_EQ(got_, std::vector<std::string>{"a:ok:28.613900,77.209000"});
  plugin::PluginManager::getInstance()->unregisterPlugin("LocationRetriever");
  EXPECT_FALSE(retriever->hasPlugin());
}

TEST_F(LocationTest, RetrieverAnswersFromTheHostThreadArriveOnTheMainThread) {
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  auto* loaded = dynamic_cast<plugin::DesktopLocation*>(plugin::PluginManager::getInstance()->loadPlugin("LocationRetriever"));
  ASSERT_NE(loaded, nullptr);
  loaded->script().set("getLocation", plugin::Outcome::success(60.0f));  // the phone answers first
  const std::string hostClass = loaded->getClassName();
  // An answer while nobody waits changes nothing.
  onForeignThread([&] { host::native::locationPlugin::nativeOnLocationUpdated(hostClass, true, "1.0", "2.0"); });
  driver_->tick();
  EXPECT_EQ(retriever->getLat(), "");
  retriever->getLocation(record("a"), false);
  onForeignThread([&] { host::native::locationPlugin::nativeOnLocationUpdated(hostClass, true, "3.0", "4.0"); });
  EXPECT_TRUE(got_.empty());
  driver_->tick();
  EXPECT_EQ(got_, std::vector<std::string>{"a:ok:3.0,4.0"});
  EXPECT_EQ(retriever->getLat(), "3.0");
}

TEST_F(LocationTest, RefusedLocationShowsThePermissionPopupOncePerReport) {
  int popups = 0;
  velmo::AppHooks hooks;
  hooks.showLocationPermissionPopup = [&popups](float) { ++popups; };
  velmo::AppHooks::install(hooks);
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  onForeignThread([retriever] {
    retriever->onShowLocationPermissionFromSettings(true);
    retriever->onShowLocationPermissionFromSettings(false);
  });
  EXPECT_EQ(popups, 0);
  driver_->tick();
  EXPECT_EQ(popups, 1);
}

TEST_F(LocationTest, RetrieverWithoutThePluginKeepsRequestsWaiting) {
  plugin::PluginManager::getInstance()->unregisterPlugin("LocationRetriever");
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  EXPECT_FALSE(retriever->hasPlugin());
  retriever->getLocation(record("a"), false);
  retriever->showLocationPopUp(true);
  driver_->advance(1.0);
  EXPECT_TRUE(got_.empty());
}

}  // namespace
