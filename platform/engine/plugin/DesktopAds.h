// The desktop ads plug-in "PluginAds" (ads kind). Ad types: 1 banner,
// 2 rectangle, 3 interstitial. Answers through AdsListener::onVelmoAdsResult
// on the main thread, with the ad's unit id:
//   cacheBannerAd, cacheRectangleAd, loadInterstitialAd(unit, map)
//                                   0 received / 3 failed to load
//   showBannerAd, showCachedBannerAd, showRectangleAd, showCachedRectangleAd
//                                   1 shown / 6 show failed
//   showInterstialAd(unit)          1 shown, onPlayerGetPoints(reward) when a reward
//                                   is set, 2 dismissed / 6 show failed
//   hide/close of banners and rectangles   2 dismissed
// Unit-id setters, test devices and the "All" operations are recorded only.
#pragma once

#include <string>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolAds.h"

namespace plugin {

class DesktopAds : public ProtocolAds {
public:
    static constexpr const char* kName = "PluginAds";
    static constexpr int kBanner = 1, kRectangle = 2, kInterstitial = 3;

    DesktopAds();
    OutcomeScript& script() { return _script; }
    // Points a shown interstitial pays out (0: none).
    void setReward(int points) { _reward = points; }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;

private:
    void result(float delay, int type, int code, const std::string& unit, const std::string& message);
    const std::string& unitOf(int type) const;

    OutcomeScript _script;
    std::string _bannerUnit, _rectangleUnit, _interstitialUnit;
    int _reward = 0;
};

}  // namespace plugin
