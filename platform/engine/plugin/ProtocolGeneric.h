// The generic plug-in kind, used by the location plug-in. Its answers reach
// ProtocolGenericListener, or, when no listener is set, the callback. Desktop
// answers run on the main thread; the native entries nativeOnLocationUpdated
// and onShowLocationPermission run them on the host's calling thread.
// The listener is borrowed.
#pragma once

#include <functional>
#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ProtocolGenericListener {
public:
    virtual ~ProtocolGenericListener() = default;
    virtual void onActionResult(bool ok, const std::string& latitude, const std::string& longitude) = 0;
    virtual void onShowLocationPermissionFromSettings(bool granted) = 0;
};

class ProtocolGeneric : public PluginProtocol {
public:
    using Callback = std::function<void(bool ok, const std::string& latitude, const std::string& longitude)>;

    ProtocolGeneric(std::string name, std::string className) : PluginProtocol(std::move(name), std::move(className)) {}
    PluginType getPluginType() const override { return PluginType::Generic; }
    void setListener(ProtocolGenericListener* listener) { _listener = listener; }
    ProtocolGenericListener* getListener() const { return _listener; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getCallback() const { return _callback; }

    // Hands an answer on: the listener when set, else the callback; false
    // when neither is set.
    bool dispatchActionResult(bool ok, const std::string& latitude, const std::string& longitude);

private:
    ProtocolGenericListener* _listener = nullptr;
    Callback _callback;
};

}  // namespace plugin
