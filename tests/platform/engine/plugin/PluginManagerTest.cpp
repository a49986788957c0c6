/*
 * Tests the plug-in manager's registration and lookup, the typed parameters, and the path from the
 * host's native callbacks to listeners. A native callback carries a class name that picks the
 * loaded plug-in, whose listener is then called directly on the calling thread, so these tests
 * need no step(). Callbacks for an unknown class leave no record.
 */
#include "engine/plugin/PluginManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "PluginTestFixture.h"
#include "engine/plugin/PluginParam.h"
#include "engine/plugin/ProtocolAnalytics.h"
#include "engine/plugin/ProtocolNearby.h"
#include "host/NativeCallbacks.h"

namespace plugin {
namespace {

using testing::PluginTest;
namespace nb = host::native::nearbyPlugin;

TEST(PluginParamTest, KeepsItsTypeAndValue) {
    // Covers a map holding mixed types, so that nested values, printing and equality are checked
    // together.
    const PluginParam::ParamMap nested{{"n", PluginParam(3)}, {"s", PluginParam("x")}};
    const PluginParam params[] = {PluginParam(7), PluginParam(1.5f), PluginParam(true), PluginParam("t"),
                                  PluginParam(StringMap{{"k", "v"}}), PluginParam(nested)};
    EXPECT_EQ(params[0].getIntValue(), 7);
    EXPECT_EQ(params[1].getFloatValue(), 1.5f);
    EXPECT_TRUE(params[2].getBoolValue());
    EXPECT_EQ(params[3].getStringValue(), "t");
    EXPECT_EQ(params[4].getStrMapValue().at("k"), "v");
    EXPECT_EQ(params[5].getMapValue().at("n").getIntValue(), 3);
    // Numbers print bare and strings in quotes, with n before s.
    EXPECT_EQ(params[5].toString(), "{n=3,s=\"x\"}");
    // Reads of another type give the empty value.
    EXPECT_EQ(params[3].getIntValue(), 0);
    EXPECT_EQ(params[0].getStringValue(), "");
    // Equality includes the type, so integer 1 differs from true.
    EXPECT_NE(PluginParam(1), PluginParam(true));
    // Maps compare by content: this is a separately built parameter.
    EXPECT_EQ(PluginParam(nested), params[5]);
}

TEST_F(PluginTest, LoadsTheDesktopPluginsByNameAsTheirKinds) {
    auto* m = PluginManager::getInstance();
    // Pairs each registered name with the kind its plug-in must report.
    const std::pair<const char*, PluginType> cases[] = {
        {"UserFacebook", PluginType::User},   {"GoogleLoginManager", PluginType::User},
        {"IAPGooglePlay", PluginType::IAP},   {"ShareVia", PluginType::Share},
        {"PluginSingular", PluginType::Analytics}, {"LocationRetriever", PluginType::Generic},
        {"PluginAds", PluginType::Ads},
    };
    for (const auto& [name, type] : cases) {
        PluginProtocol* p = m->loadPlugin(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->getPluginType(), type) << name;
        EXPECT_EQ(p->getPluginName(), name);
        EXPECT_EQ(m->loadPlugin(name), p) << "loaded once";
        // The class name is a second way to find the same instance, and the one native callbacks
        // supply.
        EXPECT_EQ(m->findPluginByClassName(p->getClassName()), p);
    }
    EXPECT_EQ(m->loadPlugin("NoSuchPlugin"), nullptr);
}

TEST_F(PluginTest, UnregisteredNameLoadsNothing) {
    auto* m = PluginManager::getInstance();
    m->unregisterPlugin("ShareVia");
    EXPECT_EQ(m->loadPlugin("ShareVia"), nullptr);
    // The reset brings back the built-in registrations, so removing one here does not carry over.
    m->resetForTesting();
    EXPECT_NE(m->loadPlugin("ShareVia"), nullptr);
}

TEST_F(PluginTest, UnknownOperationAnswersEmpty) {
    PluginProtocol* p = PluginManager::getInstance()->loadPlugin("ShareVia");
    EXPECT_EQ(p->callStringFuncWithParam("nope"), "");
    EXPECT_FALSE(p->callBoolFuncWithParam("nope"));
    EXPECT_EQ(p->callIntFuncWithParam("nope", {PluginParam(1)}), 0);
    // Calls are logged even when the operation is unknown. The string, bool and int forms share
    // one log in call order, so index 2 is the int call with its parameter.
    ASSERT_EQ(p->callsForTesting("nope").size(), 3u);
    EXPECT_EQ(p->callsForTesting("nope")[2].params[0], PluginParam(1));
}

TEST_F(PluginTest, NativeLocationAnswerReachesTheListenerOnTheHostThread) {
    PluginProtocol* p = load("LocationRetriever");
    // The class name is copied into the thread's lambda, so the thread does not touch the plug-in
    // to get it.
    std::thread host([cls = p->getClassName()] {
        host::native::locationPlugin::nativeOnLocationUpdated(cls, true, "1.5", "2.5");
        host::native::locationPlugin::onShowLocationPermission(cls, false);
        host::native::locationPlugin::nativeOnLocationUpdated("com/unknown/Class", true, "9", "9");
    });
    // Read before join(), since a joined thread object reports only the empty id.
    const auto hostId = host.get_id();
    host.join();
    EXPECT_EQ(listener_.take(), "location:1:1.5,2.5|permission:0");
    // Two entries for three callbacks: the unknown class added none.
    ASSERT_EQ(listener_.threads.size(), 2u);
    EXPECT_EQ(listener_.threads[0], hostId);
}

TEST_F(PluginTest, NativeAdsResultReachesTheAdsListener) {
    PluginProtocol* p = load("PluginAds");
    // Type 1, code 6 and the unit form the record "ads:1:6:unit"; the listener leaves out the
    // message.
    host::native::adsPlugin::nativeOnVelmoAdsResult(p->getClassName(), 1, 6, "unit", "msg");
    host::native::adsPlugin::nativeOnVelmoAdsResult("com/unknown/Class", 1, 0, "unit", "msg");
    EXPECT_EQ(listener_.take(), "ads:1:6:unit");
}

// Notes each notification by name in arrival order. Arguments are joined without separators, so
// "a", "b" and "c" read "abc" and a swapped pair would show.
class NearbyRecorder : public ProtocolNearbyListener {
public:
    void onSubscribeResult(const std::string& a, const std::string& b, const std::string& c) override {
        seen.push_back("subscribeResult " + a + b + c);
    }
    void onConnectSuccess() override { seen.push_back("connectSuccess"); }
    void onConnectDenied() override { seen.push_back("connectDenied"); }
    void onPublishSuccess() override { seen.push_back("publishSuccess"); }
    void onSubscribeSuccess() override { seen.push_back("subscribeSuccess"); }
    void onStopPublishSuccess() override { seen.push_back("stopPublishSuccess"); }
    void onStopSubscribeSuccess() override { seen.push_back("stopSubscribeSuccess"); }
    void onStopConnectionSuccess() override { seen.push_back("stopConnectionSuccess"); }
    void onPublisherLost(const std::string& a, const std::string& b, const std::string& c) override {
        seen.push_back("publisherLost " + a + b + c);
    }
    std::vector<std::string> seen;
};

TEST_F(PluginTest, NearbyEventsReachTheirNotifications) {
    const std::string cls = "com/velmo/plugin/Nearby";
    // The test registers this plug-in itself before loading it. The factory captures cls by value,
    // so it does not depend on the local variable.
    PluginManager::getInstance()->registerPlugin("Nearby", [cls] { return std::make_unique<ProtocolNearby>("Nearby", cls); });
    auto* nearby = dynamic_cast<ProtocolNearby*>(PluginManager::getInstance()->loadPlugin("Nearby"));
    ASSERT_NE(nearby, nullptr);
    nb::nativeOnNearbyConnectSuccess(cls);  // no listener yet: nothing
    NearbyRecorder recorder;
    nearby->setListener(&recorder);
    nb::nativeOnSubscribeResult(cls, "a", "b", "c");
    nb::nativeOnNearbyConnectSuccess(cls);
    nb::nativeOnNearbyConnectDenied(cls);
    nb::nativeOnPublishSuccess(cls);
    nb::nativeOnSubcribeSuccess(cls);
    nb::nativeOnStopPublishSuccess(cls);
    nb::nativeOnStopSubscribeSuccess(cls);
    nb::nativeOnStopConnectionSuccess(cls);
    nb::nativeOnPublisherLost(cls, "x", "y", "z");
    nb::nativeOnPublishSuccess("com/unknown/Class");
    // Compares the whole sequence, so a callback wired to the wrong notification, a repeated one,
    // or one from before the listener was set would fail.
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"subscribeResult abc", "connectSuccess", "connectDenied", "publishSuccess",
                                        "subscribeSuccess", "stopPublishSuccess", "stopSubscribeSuccess",
                                        "stopConnectionSuccess", "publisherLost xyz"}));
    // The recorder dies at the end of this body, before TearDown resets the manager, so the
    // plug-in must let go of it here.
    nearby->setListener(nullptr);
}

}  // namespace
}  // namespace plugin
