/*
 * Acts out ad operations by turning each named call into scripted listener results. onCall deals
 * with unit ids and record-only names first, then finds the ad type and action in a table; the
 * scripted outcome sets the delay and the result code. The unit id is copied at call time, so
 * changing it later does not alter an answer still on its way.
 */
#include "engine/plugin/DesktopAds.h"

#include <map>

namespace plugin {
namespace {

enum class Act { Load, Show, Dismiss };

struct AdOperation {
    int type;
    Act act;
};

// The names must match the callers' strings letter for letter, including "showInterstialAd"; a
// name found neither here nor earlier in onCall goes to the base class.
const std::map<std::string, AdOperation>& adOperations() {
    static const std::map<std::string, AdOperation> ops = {
        {"cacheBannerAd", {DesktopAds::kBanner, Act::Load}},
        {"showBannerAd", {DesktopAds::kBanner, Act::Show}},
        {"showCachedBannerAd", {DesktopAds::kBanner, Act::Show}},
        {"hideBannerAd", {DesktopAds::kBanner, Act::Dismiss}},
        {"closeBannerAds", {DesktopAds::kBanner, Act::Dismiss}},
        {"cacheRectangleAd", {DesktopAds::kRectangle, Act::Load}},
        {"showRectangleAd", {DesktopAds::kRectangle, Act::Show}},
        {"showCachedRectangleAd", {DesktopAds::kRectangle, Act::Show}},
        {"hideRectangleAd", {DesktopAds::kRectangle, Act::Dismiss}},
        {"closeRectangleAds", {DesktopAds::kRectangle, Act::Dismiss}},
        {"loadInterstitialAd", {DesktopAds::kInterstitial, Act::Load}},
        {"showInterstialAd", {DesktopAds::kInterstitial, Act::Show}},
    };
    return ops;
}

constexpr const char* kRecordedOnly[] = {"showAllAd", "hideAllAd", "closeAllAd", "addBannerTestDeviceId",
                                         "addRectangleTestDeviceId", "addInterstialTestDeviceId"};

}  // namespace

DesktopAds::DesktopAds() : ProtocolAds(kName, "com/velmo/plugin/PluginAds") {}

// Any type other than banner or rectangle gets the interstitial unit.
const std::string& DesktopAds::unitOf(int type) const {
    return type == kBanner ? _bannerUnit : type == kRectangle ? _rectangleUnit : _interstitialUnit;
}

void DesktopAds::onCall(const std::string& op, const PluginParams& params) {
    const std::string first = params.empty() ? std::string() : params[0].getStringValue();
    if (op == "setBannerAdUnitId") return void(_bannerUnit = first);
    if (op == "setrectangleAdUnitId") return void(_rectangleUnit = first);
    if (op == "setinterestialAdUnitId") return void(_interstitialUnit = first);
    // These names return before the table lookup, so they give no result and do not reach the base
    // class.
    for (const char* name : kRecordedOnly) {
        if (op == name) return;
    }
    auto it = adOperations().find(op);
    if (it == adOperations().end()) return ProtocolAds::onCall(op, params);
    const AdOperation ad = it->second;
    // A unit passed with an interstitial call replaces the stored one, so a later call without a
    // unit reports the same id. Banners and rectangles take theirs from the setters only.
    if (ad.type == kInterstitial && !first.empty()) _interstitialUnit = first;
    const std::string unit = unitOf(ad.type);
    const Outcome o = _script.get(op);
    switch (ad.act) {
    case Act::Load: return result(o.delay, ad.type, o.ok() ? 0 : 3, unit, o.ok() ? "Ad received" : "Failed to load");
    // Dismissing uses only the outcome's delay; it reports code 2 whether or not the outcome is a
    // success.
    case Act::Dismiss: return result(o.delay, ad.type, 2, unit, "Ad dismissed");
    case Act::Show: break;
    }
    if (!o.ok()) return result(o.delay, ad.type, 6, unit, "Ad show failed");
    result(o.delay, ad.type, 1, unit, "Ad shown");
    if (ad.type != kInterstitial) return;
    // With a reward of 5, a successful showInterstialAd queues code 1, then 5 points, then code 2,
    // all with the same delay. The reward is copied now, so a later setReward does not change it.
    if (_reward > 0) {
        deliver(o.delay, [this, points = _reward] {
            if (getAdsListener()) getAdsListener()->onPlayerGetPoints(this, points);
        });
    }
    result(o.delay, ad.type, 2, unit, "Ad dismissed");
}

void DesktopAds::result(float delay, int type, int code, const std::string& unit, const std::string& message) {
    deliver(delay, [this, type, code, unit, message] {
        // The listener is looked up at delivery, so one set or removed during the delay is
        // respected.
        if (getAdsListener()) getAdsListener()->onVelmoAdsResult(type, code, unit, message);
    });
}

}  // namespace plugin
