#pragma once
// An ads network behind one object: banner, rectangle and interstitial ads,
// each with a unit id, caching, showing, hiding and closing, and test
// devices, over an ads plug-in loaded by name. The plug-in's results reach
// the listeners (VelmoAdsListener): 0 received, 1 shown, 2 dismissed,
// 6 show failed; other codes reach nobody. Ad type and position codes are the
// plug-in's own, passed through unchanged.
//
// Threads: every operation runs on its caller's thread; results reach the
// listeners on the thread that delivered them (desktop plug-ins: the main
// thread; the host's nativeOnVelmoAdsResult: the host's calling thread).
// Nothing is locked: add and remove listeners on the thread results arrive on.
//
// Lifetime: an adapter lives as long as its owner keeps it (usually the
// process). Destroying it clears it as the plug-in's listener when the
// plug-in is still loaded, so a later result finds no freed adapter. The
// plug-in and the listeners are borrowed.

#include <string>
#include <vector>

#include "SignalAdsReceiver.h"
#include "VelmoAdsListener.h"
#include "engine/plugin/ProtocolAds.h"

namespace velmo {

class AdsHelper : public plugin::AdsListener, public SignalAdsReceiver {
 public:
  // Loads the plug-in of that name.
  explicit AdsHelper(std::string pluginName);
  AdsHelper(const AdsHelper&) = delete;
  AdsHelper& operator=(const AdsHelper&) = delete;
  ~AdsHelper() override;

  // Loads the plug-in unless it is loaded (a failed load is tried again);
  // the adapter becomes its ads listener. Returns the plug-in or null.
  plugin::ProtocolAds* initPlugin();

  // ---- plug-in operations (nothing without the plug-in) ----
  void setBannerAdUnitId(const std::string& unitId);
  void setInterestitialAdUnitId(const std::string& unitId);
  void setRectangleAdUnitId(const std::string& unitId);
  void cacheBannerAd();
  void showCachedBannerAd(const plugin::StringMap& info, int position, int x, int y);
  void showBannerAd(const plugin::StringMap& info, int position, int x, int y);
  void showBannerAd();
  void hideBannerAd();
  void closeBannerAd();
  void cacheRectangleAd(int first, int second);
  void showCachedRectangleAd(int a, int b, int c, int d, const plugin::StringMap& info, int position, int x, int y);
  void showRectangleAd(int a, int b, int c, int d, const plugin::StringMap& info, int position, int x, int y);
  void showRectangleAd();
  void hideRectangleAd();
  void closeRectangleAd();
  void loadInterstitialAd(const std::string& unitId, const plugin::StringMap& info);
  void showInterstitialAd(const std::string& unitId);
  void showAllAd();
  void hideAllAd();
  void closeAllAd();
  void addBannerTestDeviceId(const std::string& deviceId);
  void addRectangleTestDeviceId(const std::string& deviceId);
  void addInterstialTestDeviceId(const std::string& deviceId);
  // The plug-in's own "closeAds" with the map.
  void closeAds(const plugin::StringMap& info);

  // A null or already added listener is ignored; removal keeps the others' order.
  void addListener(VelmoAdsListener* listener);
  void removeListener(VelmoAdsListener* listener);
  std::size_t listenerCount() const { return m_listeners.size(); }

  // ---- results ----
  void onAdsResult(int code, const char* message) override;  // not used
  void onVelmoAdsResult(int adType, int code, const std::string& unitId, const std::string& message) override;
  void signalAdsReceived(int adType, const std::string& unitId, const std::string& message) override;
  void signalAdsShown(int adType, const std::string& unitId, const std::string& message) override;
  void signalAdsDismissed(int adType, const std::string& unitId, const std::string& message) override;
  void signalAdsShownError(int adType, const std::string& unitId, const std::string& message) override;

 private:
  void call(const char* method, const plugin::PluginParams& params = {});
  void addTestDevice(const char* method, const std::string& deviceId, const char* calledLine,
                     const char* missingLine);
  using ListenerCall = void (VelmoAdsListener::*)(int, const std::string&, const std::string&);
  void signal(ListenerCall operation, int adType, const std::string& unitId, const std::string& message);

  const char* m_logTag = "AdsHelper";
  std::string m_pluginName;
  plugin::ProtocolAds* m_plugin = nullptr;  // kept by the plug-in manager
  std::vector<VelmoAdsListener*> m_listeners;
};

}  // namespace velmo
