// The attribution adapter over the desktop "PluginSingular" plug-in: the
// session, events (also without parameters) and the uninstall token reach the
// plug-in; without the plug-in every call does nothing and only the load
// failure is logged; the key, the secret and the token are never logged.
#include "velmo/SingularHandler.h"

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"

namespace {

using velmo::SingularHandler;
using velmo_analytics_test::desktopAttribution;
using velmo_analytics_test::LogCapture;

class SingularHandlerTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Resetting the manager first restores a plug-in that a test has unregistered; dropping the
    // adapter then makes the next getInstance() load it afresh.
    plugin::PluginManager::getInstance()->resetForTesting();
    SingularHandler::destruct();
  }
  void TearDown() override {
    SingularHandler::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
};

TEST_F(SingularHandlerTest, SessionEventsAndTheUninstallTokenReachThePlugin) {
  // Capturing starts before the adapter exists, so the load message and all later lines fall under
  // the check for secrets at the end.
  LogCapture log;
  SingularHandler* handler = SingularHandler::getInstance();
  ASSERT_TRUE(handler->isLoaded());
  handler->startSession("KEY-14-CHARSXY", "SECRET0123456789abcdef0123456789", "android-1");
  handler->logEvent("First Purchase Made", {{"value", "Yes"}});
  handler->logEvent("App Launched", {});
  handler->registerForUninstallTracking("PUSH-TOKEN-1");
  plugin::DesktopAttribution* plugin = desktopAttribution();
  EXPECT_EQ(plugin->sessionCount(), 1);
  // startSession travels as the "init" operation with three string parameters, whose order the
  // plug-in relies on: key, secret, then the device.
  const auto init = plugin->callsForTesting("init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].params, (plugin::PluginParams{plugin::PluginParam(std::string("KEY-14-CHARSXY")),
                                                  plugin::PluginParam(std::string("SECRET0123456789abcdef0123456789")),
                                                  plugin::PluginParam(std::string("android-1"))}));
  ASSERT_EQ(plugin->events().size(), 2u);
  EXPECT_EQ(plugin->events()[0].name, "First Purchase Made");
  EXPECT_EQ(plugin->events()[0].params, (plugin::StringMap{{"value", "Yes"}}));
  EXPECT_EQ(plugin->events()[1].name, "App Launched");
  // An event without parameters must still be sent, with an empty map instead of being dropped.
  EXPECT_TRUE(plugin->events()[1].params.empty());
  // The empty map still travels as a map parameter.
  EXPECT_EQ(plugin->callsForTesting("trackEvent")[1].params.size(), 2u);
  EXPECT_EQ(plugin->uninstallToken(), "PUSH-TOKEN-1");
  EXPECT_TRUE(log.mentions("PluginSingular PlugIn Loaded Succesfully"));
  // Only the first part of the secret is searched for, so a line that shows it cut short would
  // also fail the test.
  for (const char* secret : {"KEY-14-CHARSXY", "SECRET0123456789", "PUSH-TOKEN-1"}) EXPECT_FALSE(log.mentions(secret));
}

TEST_F(SingularHandlerTest, WithoutThePluginOnlyTheLoadFailureIsLogged) {
  // The adapter loads its plug-in when it is created, so the plug-in has to be unregistered before
  // getInstance().
  plugin::PluginManager::getInstance()->unregisterPlugin("PluginSingular");
  LogCapture log;
  SingularHandler* handler = SingularHandler::getInstance();
  EXPECT_FALSE(handler->isLoaded());
  // Taken after creation, so the load failure is already counted and any further line must come
  // from the three calls below.
  const std::size_t afterLoad = log.lines().size();
  handler->startSession("k", "s", "d");
  handler->logEvent("Deposit", {{"txn", "t-1"}});
  handler->registerForUninstallTracking("token");
  EXPECT_EQ(log.lines().size(), afterLoad);
  // One failure line in all shows that the later calls did not report it again.
  EXPECT_EQ(log.count("SINGULAR Problem in loading PluginSingular PlugIn"), 1);
}

TEST_F(SingularHandlerTest, DestructUnloadsThePluginAndTheNextAdapterLoadsItAgain) {
  SingularHandler::getInstance()->startSession("k", "s", "d");
  SingularHandler::destruct();
  EXPECT_FALSE(plugin::PluginManager::getInstance()->isLoaded("PluginSingular"));
  SingularHandler::getInstance()->startSession("k", "s", "d");
  // The count is 1 and not 2 because the first session was counted by the object that destruct()
  // unloaded.
  EXPECT_EQ(desktopAttribution()->sessionCount(), 1);  // a fresh plug-in object
}

}  // namespace
