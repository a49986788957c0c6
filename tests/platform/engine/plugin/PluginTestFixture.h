/*
 * Supplies the common base of the plug-in tests. load() attaches one shared listener to whichever
 * protocols a plug-in implements, step() advances the clock and ticks the engine so that pending
 * answers arrive, and the listener turns each into a short text that take() returns. The engine
 * objects are process-wide, so they are reset before and after each test.
 */
#pragma once
// Drives the real engine loop on a virtual clock, with a fresh plug-in
// manager, and records every listener call of every plug-in kind as text.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/ProtocolAds.h"
#include "engine/plugin/ProtocolGeneric.h"
#include "engine/plugin/ProtocolIAP.h"
#include "engine/plugin/ProtocolShare.h"
#include "engine/plugin/ProtocolUser.h"

namespace plugin::testing {

// The two onActionResult overloads come from different bases, for users and for generic plug-ins,
// and are told apart only by their parameters.
class RecordingListener : public UserActionListener,
                          public PayResultListener,
                          public ShareResultListener,
                          public AdsListener,
                          public ProtocolGenericListener {
public:
    void onActionResult(ProtocolUser*, int code, const char* message) override {
        // A null message is shown as "<null>" here, while the pay and share records write it as
        // empty.
        add("user:" + std::to_string(code) + ":" + (message ? message : "<null>"));
    }
    void onPayResult(int code, const char* message, const char* data, const char* signature) override {
        // Data and signature are recorded only as present or absent, as in "pay:0:OK:data:signed";
        // their contents are not compared.
        add("pay:" + std::to_string(code) + ":" + (message ? message : "") + (data ? ":data" : "") +
            (signature ? ":signed" : ""));
    }
    void onRequestProductsResult(int code, const std::vector<StringMap>& products) override {
        std::string ids;
        // Every product must have a productId, as at() throws without one.
        for (const auto& p : products) ids += (ids.empty() ? "" : ",") + p.at("productId");
        add("products:" + std::to_string(code) + ":" + ids);
    }
    void onShareResult(int code, const char* message) override {
        add("share:" + std::to_string(code) + ":" + (message ? message : ""));
    }
    void onAdsResult(int code, const char*) override { add("adsResult:" + std::to_string(code)); }
    void onVelmoAdsResult(int type, int code, const std::string& unit, const std::string&) override {
        add("ads:" + std::to_string(type) + ":" + std::to_string(code) + ":" + unit);
    }
    void onPlayerGetPoints(ProtocolAds*, int points) override { add("points:" + std::to_string(points)); }
    void onActionResult(bool ok, const std::string& lat, const std::string& lon) override {
        add("location:" + std::to_string(ok) + ":" + lat + "," + lon);
    }
    void onShowLocationPermissionFromSettings(bool granted) override {
        add("permission:" + std::to_string(granted));
    }

    // All records joined by "|", then cleared.
    std::string take() {
        // Only the records are cleared; a test that checks threads clears those itself.
        std::string out;
        for (const auto& r : records) out += (out.empty() ? "" : "|") + r;
        records.clear();
        return out;
    }

    std::vector<std::string> records;
    // The thread each record was made on, in the same order as the records.
    std::vector<std::thread::id> threads;

private:
    // Takes no lock, so a test that reports from another thread must join it before reading.
    void add(std::string r) {
        records.push_back(std::move(r));
        threads.push_back(std::this_thread::get_id());
    }
};

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->resetForTesting();
        director()->setClock(&clock_);
        PluginManager::getInstance()->resetForTesting();
        FacebookAgent::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Runs while clock_ and listener_ still exist, as the director and the plug-ins were given
        // pointers to them.
        PluginManager::getInstance()->resetForTesting();
        director()->resetForTesting();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Moves the virtual clock on and runs one engine tick.
    void step(double seconds = 0.0) {
        // The clock moves first, so the tick already sees the new time.
        clock_.advance(seconds);
        director()->tick();
    }
    // Loads a plug-in and connects the recording listener to it.
    PluginProtocol* load(const std::string& name) {
        // An unknown name gives null, which falls through the casts and is returned. A plug-in of
        // none of these kinds is returned with no listener attached.
        PluginProtocol* p = PluginManager::getInstance()->loadPlugin(name);
        if (auto* u = dynamic_cast<ProtocolUser*>(p)) u->setActionListener(&listener_);
        if (auto* i = dynamic_cast<ProtocolIAP*>(p)) i->setResultListener(&listener_);
        if (auto* s = dynamic_cast<ProtocolShare*>(p)) s->setResultListener(&listener_);
        if (auto* a = dynamic_cast<ProtocolAds*>(p)) a->setAdsListener(&listener_);
        if (auto* g = dynamic_cast<ProtocolGeneric*>(p)) g->setListener(&listener_);
        return p;
    }

    engine::VirtualClock clock_;
    RecordingListener listener_;
};

}  // namespace plugin::testing
