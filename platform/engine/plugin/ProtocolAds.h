// Ads plug-ins. Results reach AdsListener: onVelmoAdsResult carries the ad
// type, a result code (0 received, 1 shown, 2 dismissed, 6 show failed; 3 to
// 5 are load failures and other reports), the unit id and a message. Desktop
// results run on the main thread; the native entry nativeOnVelmoAdsResult
// calls the listener on the host's calling thread. The listener is borrowed.
#pragma once

#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ProtocolAds;

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void onAdsResult(int code, const char* message) = 0;
    virtual void onVelmoAdsResult(int adType, int code, const std::string& unitId, const std::string& message) = 0;
    // A rewarded ad paid out `points`. Default: ignored.
    virtual void onPlayerGetPoints(ProtocolAds* plugin, int points) {}
};

class ProtocolAds : public PluginProtocol {
public:
    PluginType getPluginType() const override { return PluginType::Ads; }
    void setAdsListener(AdsListener* listener) { _listener = listener; }
    AdsListener* getAdsListener() const { return _listener; }
    // Closes the ads the map names (the host's "closeAds" method); recorded.
    virtual void closeAds(const StringMap& info) { record("closeAds", {PluginParam(info)}); }

protected:
    using PluginProtocol::PluginProtocol;

private:
    AdsListener* _listener = nullptr;
};

}  // namespace plugin
