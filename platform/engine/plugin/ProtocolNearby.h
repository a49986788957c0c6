// The nearby-messages plug-in kind. Its host class reports events through
// the native entries of host::native::nearbyPlugin, which call the listener
// on the host's calling thread. The listener is borrowed.
#pragma once

#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ProtocolNearbyListener {
public:
    virtual ~ProtocolNearbyListener() = default;
    virtual void onSubscribeResult(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void onConnectSuccess() = 0;
    virtual void onConnectDenied() = 0;
    virtual void onPublishSuccess() = 0;
    virtual void onSubscribeSuccess() = 0;
    virtual void onStopPublishSuccess() = 0;
    virtual void onStopSubscribeSuccess() = 0;
    virtual void onStopConnectionSuccess() = 0;
    virtual void onPublisherLost(const std::string& a, const std::string& b, const std::string& c) = 0;
};

class ProtocolNearby : public PluginProtocol {
public:
    ProtocolNearby(std::string name, std::string className) : PluginProtocol(std::move(name), std::move(className)) {}
    PluginType getPluginType() const override { return PluginType::Nearby; }
    void setListener(ProtocolNearbyListener* listener) { _listener = listener; }
    ProtocolNearbyListener* getListener() const { return _listener; }

private:
    ProtocolNearbyListener* _listener = nullptr;
};

}  // namespace plugin
