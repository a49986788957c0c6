// The plug-in native entries: the host class of a plug-in reports results
// naming itself first; the plug-in is found by that class name and its
// listener called on the calling (host) thread. A class name that no loaded
// plug-in has, a plug-in of another kind or one without a listener ends with
// the log line.

#include <string>

#include "engine/core/Log.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/ProtocolAds.h"
#include "engine/plugin/ProtocolGeneric.h"
#include "engine/plugin/ProtocolNearby.h"
#include "host/NativeCallbacks.h"

namespace plugin {
namespace {

namespace nb = host::native::nearbyPlugin;

// Finds the nearby plug-in's listener for one native event, with its log lines.
// Message events also log the plug-in's name.
template <typename Fn>
void withNearbyListener(const std::shared_ptr<PluginProtocol>& p, const char* method, Fn fn, bool message = false) {
    // Logged before the null check, so a report for an unknown class name still leaves a line,
    // with a null pointer.
    ENGINE_LOG_INFO("ProtocolNearby %s(), Get plugin ptr : %p", method, static_cast<void*>(p.get()));
    if (!p) return;
    if (message) {
        ENGINE_LOG_INFO("%s(), Message recieved via Nearby, Plugin =  %s", method, p->getPluginName().c_str());
    }
    // The cast gives null for a plug-in of another kind, which then gets no call. Callers pass
    // findShared's temporary result, which lives until this function returns, so the plug-in
    // outlasts the listener call even if it is unloaded meanwhile.
    auto* nearby = dynamic_cast<ProtocolNearby*>(p.get());
    if (nearby && nearby->getListener()) fn(*nearby->getListener());
}

}  // namespace

// Each handler captures the manager and takes its arguments by value. It runs on the reporting
// host thread and does not go through deliver, so listeners called from here must cope with being
// off the main thread. A handler added here also needs its clearHandler in clearNativeHandlers, or
// it would keep a pointer to a deleted manager after end.
void PluginManager::installNativeHandlers() {
    namespace loc = host::native::locationPlugin;
    loc::nativeOnLocationUpdated.setHandler([this](std::string cls, bool ok, std::string lat, std::string lon) {
        // This local share keeps the plug-in alive to the end of the handler, whatever the main
        // thread unloads in between.
        auto p = findShared(cls);
        ENGINE_LOG_INFO("ProtocolGeneric nativeOnLocationUpdated(), Get plugin ptr : %p", static_cast<void*>(p.get()));
        if (!p) return;
        ENGINE_LOG_INFO("nativeOnLocationUpdated(), Get plugin name : %s", p->getPluginName().c_str());
        auto* generic = dynamic_cast<ProtocolGeneric*>(p.get());
        // A false return is what triggers the log line below. A plug-in of another kind fails the
        // first test and ends without that line.
        if (generic && !generic->dispatchActionResult(ok, lat, lon)) {
            ENGINE_LOG_INFO("Listener of plugin %s not set correctly", p->getPluginName().c_str());
        }
    });
    loc::onShowLocationPermission.setHandler([this](std::string cls, bool granted) {
        ENGINE_LOG_INFO(" LOGIN_SESSION onShowLocationPermission(), Get plugin name :");
        auto p = findShared(cls);
        if (p) ENGINE_LOG_INFO("nativeOnLocationUpdated(), Get plugin name : %s", p->getPluginName().c_str());
        // There is no early return for a missing plug-in: dynamic_cast of a null pointer gives
        // null, so an unknown class, another kind and a missing listener all end in the else
        // branch.
        auto* generic = dynamic_cast<ProtocolGeneric*>(p.get());
        if (generic && generic->getListener()) {
            generic->getListener()->onShowLocationPermissionFromSettings(granted);
        } else {
            ENGINE_LOG_INFO(" LOGIN_SESSION onShowLocationPermission(), Some error :");
        }
    });

    nb::nativeOnSubscribeResult.setHandler([this](std::string cls, std::string a, std::string b, std::string c) {
        // Capturing by reference works because the inner function is called before
        // withNearbyListener returns and is not stored. The final true adds the line with the
        // plug-in's name.
        withNearbyListener(findShared(cls), "nativeOnSubscribeResult",
                           [&](ProtocolNearbyListener& l) { l.onSubscribeResult(a, b, c); }, true);
    });
    nb::nativeOnPublisherLost.setHandler([this](std::string cls, std::string a, std::string b, std::string c) {
        withNearbyListener(findShared(cls), "nativeOnPublisherLost",
                           [&](ProtocolNearbyListener& l) { l.onPublisherLost(a, b, c); }, true);
    });
    using Note = void (ProtocolNearbyListener::*)();
    // These events carry nothing but the class name, so a table pairing each entry with a listener
    // method replaces seven near-identical handlers. A new event of this shape needs a row here
    // and an entry in clearNativeHandlers.
    const std::pair<host::NativeCallback<void(std::string)>*, Note> notes[] = {
        {&nb::nativeOnNearbyConnectSuccess, &ProtocolNearbyListener::onConnectSuccess},
        {&nb::nativeOnNearbyConnectDenied, &ProtocolNearbyListener::onConnectDenied},
        {&nb::nativeOnPublishSuccess, &ProtocolNearbyListener::onPublishSuccess},
        {&nb::nativeOnSubcribeSuccess, &ProtocolNearbyListener::onSubscribeSuccess},
        {&nb::nativeOnStopPublishSuccess, &ProtocolNearbyListener::onStopPublishSuccess},
        {&nb::nativeOnStopSubscribeSuccess, &ProtocolNearbyListener::onStopSubscribeSuccess},
        {&nb::nativeOnStopConnectionSuccess, &ProtocolNearbyListener::onStopConnectionSuccess},
    };
    for (const auto& [entry, note] : notes) {
        const char* method = entry->name();
        // The copy "note = note" is needed because C++17 does not let a lambda capture a
        // structured binding by name. It also gives the stored handler its own method pointer, as
        // the table is gone once this function returns.
        entry->setHandler([this, method, note = note](std::string cls) {
            withNearbyListener(findShared(cls), method, [&](ProtocolNearbyListener& l) { (l.*note)(); });
        });
    }

    host::native::adsPlugin::nativeOnVelmoAdsResult.setHandler(
        [this](std::string cls, int32_t type, int32_t code, std::string unit, std::string message) {
            auto p = findShared(cls);
            ENGINE_LOG_INFO("nativeOnVelmoAdsResult(), Get plugin ptr : %p", static_cast<void*>(p.get()));
            if (!p) return;
            ENGINE_LOG_INFO("nativeOnVelmoAdsResult(), Get plugin name : %s", p->getPluginName().c_str());
            auto* ads = dynamic_cast<ProtocolAds*>(p.get());
            // The type and code are passed through as received, with no range check, so the
            // listener has to handle values it does not know.
            if (ads && ads->getAdsListener()) ads->getAdsListener()->onVelmoAdsResult(type, code, unit, message);
        });
}

// Static and independent of the instance, so end can call it even when no manager was ever
// created.
void PluginManager::clearNativeHandlers() {
    host::native::locationPlugin::nativeOnLocationUpdated.clearHandler();
    host::native::locationPlugin::onShowLocationPermission.clearHandler();
    // Two loops are needed because a braced list must have one element type, and these entries
    // take four strings where the next ones take one.
    for (auto* entry : {&nb::nativeOnSubscribeResult, &nb::nativeOnPublisherLost}) entry->clearHandler();
    for (auto* entry : {&nb::nativeOnNearbyConnectSuccess, &nb::nativeOnNearbyConnectDenied, &nb::nativeOnPublishSuccess,
                        &nb::nativeOnSubcribeSuccess, &nb::nativeOnStopPublishSuccess, &nb::nativeOnStopSubscribeSuccess,
                        &nb::nativeOnStopConnectionSuccess}) {
        entry->clearHandler();
    }
    host::native::adsPlugin::nativeOnVelmoAdsResult.clearHandler();
}

}  // namespace plugin
