// AdsHelper: loading the ads plug-in, its operations by method name, the
// listeners and the dispatch of results.

#include "AdsHelper.h"

#include <algorithm>
#include <utility>

#include "Log.h"
#include "engine/core/Log.h"
#include "engine/plugin/PluginManager.h"

namespace velmo {

namespace {

using plugin::PluginParam;

// The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
void debugLine(const char* text) { Log::getInstance()->writeLog(Log::LOG_DEBUG, "AdsHelper", "%s", text); }

}  // namespace

// A failed load leaves a usable object whose operations do nothing until a later initPlugin
// succeeds. The load runs in the body, when all members are set, because it hands this object to
// the plug-in as listener.
AdsHelper::AdsHelper(std::string pluginName) : m_pluginName(std::move(pluginName)) { initPlugin(); }

AdsHelper::~AdsHelper() {
  plugin::PluginManager* manager = plugin::PluginManager::getInstance();
  // m_plugin may point to a plug-in the manager has since unloaded, so it is only compared here,
  // not followed. isLoaded is asked first so that loadPlugin does not load the plug-in again just
  // for this test; the comparison then catches one that was unloaded and loaded anew.
  if (!m_plugin || !manager->isLoaded(m_pluginName) || manager->loadPlugin(m_pluginName) != m_plugin) return;
  // Another adapter may have registered itself with the same plug-in since, and its registration
  // must stay.
  if (m_plugin->getAdsListener() == this) m_plugin->setAdsListener(nullptr);
}

plugin::ProtocolAds* AdsHelper::initPlugin() {
  // Once a plug-in is held, this returns before the registration below, so a repeated call does
  // not make the adapter the listener again if another has taken its place.
  if (m_plugin) return m_plugin;
  Log::getInstance()->writeLog(Log::LOG_DEBUG, m_logTag, "initPlugin protocol == NULL and pluginName is %s",
                               m_pluginName.c_str());
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(m_pluginName);
  // The type test is what makes the static_cast valid. A plug-in of another type counts as a
  // failed load: m_plugin stays null and the next call tries again.
  m_plugin = loaded && loaded->getPluginType() == plugin::PluginType::Ads ? static_cast<plugin::ProtocolAds*>(loaded)
                                                                           : nullptr;
  if (m_plugin) m_plugin->setAdsListener(this);
  return m_plugin;
}

// The one null check for the operations below, which is why most of them have none. Methods are
// found by their string, so the compiler cannot notice a wrong name or parameter list.
void AdsHelper::call(const char* method, const plugin::PluginParams& params) {
  if (m_plugin) m_plugin->callFuncWithParam(method, params);
}

// ---- plug-in operations; the method names are the plug-in's, spelt as it spells them ----

void AdsHelper::setBannerAdUnitId(const std::string& unitId) {
  if (m_plugin) debugLine("setBannerAdUnitId protocol != NULL");
  call("setBannerAdUnitId", {PluginParam(unitId)});
}

void AdsHelper::setInterestitialAdUnitId(const std::string& unitId) {
  // The string differs from the C++ name in spelling and case. It is the plug-in's key, so tidying
  // it would ask for a different method.
  call("setinterestialAdUnitId", {PluginParam(unitId)});
}

void AdsHelper::setRectangleAdUnitId(const std::string& unitId) {
  if (m_plugin) debugLine("setRectangleAdunitId protocol != NULL");
  call("setrectangleAdUnitId", {PluginParam(unitId)});
}

void AdsHelper::cacheBannerAd() { call("cacheBannerAd"); }

void AdsHelper::showCachedBannerAd(const plugin::StringMap& info, int position, int x, int y) {
  // The plug-in receives the parameters as a plain list, so their order is part of the call: map,
  // position, x, y.
  call("showCachedBannerAd", {PluginParam(info), PluginParam(position), PluginParam(x), PluginParam(y)});
}

void AdsHelper::showBannerAd(const plugin::StringMap& info, int position, int x, int y) {
  call("showBannerAd", {PluginParam(info), PluginParam(position), PluginParam(x), PluginParam(y)});
}

// Sends the same method name as the overload above but an empty list, so the two differ for the
// plug-in only in their parameters.
void AdsHelper::showBannerAd() { call("showBannerAd"); }
void AdsHelper::hideBannerAd() { call("hideBannerAd"); }
// The plug-in's name is plural here, unlike the hide call; closeRectangleAd does the same.
void AdsHelper::closeBannerAd() { call("closeBannerAds"); }

void AdsHelper::cacheRectangleAd(int first, int second) {
  call("cacheRectangleAd", {PluginParam(first), PluginParam(second)});
}

void AdsHelper::showCachedRectangleAd(int a, int b, int c, int d, const plugin::StringMap& info, int position, int x,
                                      int y) {
  // The map comes fifth, after the four numbers, unlike in the banner calls, where it leads.
  call("showCachedRectangleAd", {PluginParam(a), PluginParam(b), PluginParam(c), PluginParam(d), PluginParam(info),
                                 PluginParam(position), PluginParam(x), PluginParam(y)});
}

void AdsHelper::showRectangleAd(int a, int b, int c, int d, const plugin::StringMap& info, int position, int x,
                                int y) {
  call("showRectangleAd", {PluginParam(a), PluginParam(b), PluginParam(c), PluginParam(d), PluginParam(info),
                           PluginParam(position), PluginParam(x), PluginParam(y)});
}

void AdsHelper::showRectangleAd() { call("showRectangleAd"); }
void AdsHelper::hideRectangleAd() { call("hideRectangleAd"); }
void AdsHelper::closeRectangleAd() { call("closeRectangleAds"); }

void AdsHelper::loadInterstitialAd(const std::string& unitId, const plugin::StringMap& info) {
  call("loadInterstitialAd", {PluginParam(unitId), PluginParam(info)});
}

// The string sent lacks letters the C++ name has; loadInterstitialAd sends the full spelling.
void AdsHelper::showInterstitialAd(const std::string& unitId) { call("showInterstialAd", {PluginParam(unitId)}); }
void AdsHelper::showAllAd() { call("showAllAd"); }
void AdsHelper::hideAllAd() { call("hideAllAd"); }
void AdsHelper::closeAllAd() { call("closeAllAd"); }

// Logs calledLine before the null check, so an attempt shows in the log even when nothing is sent.
// missingLine is written when there is no plug-in; whether a unit id was set is not looked at.
void AdsHelper::addTestDevice(const char* method, const std::string& deviceId, const char* calledLine,
                              const char* missingLine) {
  debugLine(calledLine);
  if (!m_plugin) {
    debugLine(missingLine);
    return;
  }
  call(method, {PluginParam(deviceId)});
}

void AdsHelper::addBannerTestDeviceId(const std::string& deviceId) {
  addTestDevice("addBannerTestDeviceId", deviceId, "addBannerTestDeviceId called", "setBannerAdUnitId first ");
}

void AdsHelper::addRectangleTestDeviceId(const std::string& deviceId) {
  addTestDevice("addRectangleTestDeviceId", deviceId, "addRectangleTestDeviceId called ",
                "setRectabgleAdUnitId first ");
}

void AdsHelper::addInterstialTestDeviceId(const std::string& deviceId) {
  addTestDevice("addInterstialTestDeviceId", deviceId, "addInterstialTestDeviceId called ",
                "setInterstialAdUnitId first ");
}

void AdsHelper::closeAds(const plugin::StringMap& info) {
  // This calls the plug-in's closeAds directly and not through call(), so it needs its own check,
  // also for the class name in the log line.
  if (!m_plugin) return;
  ENGINE_LOG_INFO("Class name : %s", m_plugin->getClassName().c_str());
  m_plugin->closeAds(info);
}

// ---- listeners and results ----

void AdsHelper::addListener(VelmoAdsListener* listener) {
  // Compared by pointer, so one listener is called once per result however often it is added.
  if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
  m_listeners.push_back(listener);
}

void AdsHelper::removeListener(VelmoAdsListener* listener) {
  if (!listener) return;
  // remove moves the kept entries forward in their order and erase cuts the tail; for a listener
  // that was not added the tail is empty and nothing changes.
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

// Does nothing on purpose of the interface: results reach the listeners through onVelmoAdsResult.
void AdsHelper::onAdsResult(int, const char*) {}

// Picks the signal by code and passes the ad type on unchecked. Code 1, for example, goes to
// signalAdsShown, then through signal() to onAdShown of each listener. The log line comes before
// the switch, so codes that reach nobody are still recorded.
void AdsHelper::onVelmoAdsResult(int adType, int code, const std::string& unitId, const std::string& message) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, m_logTag,
                               "onVelmoAdsResult type is %d code is %d unitId is %s and msg is %s", adType, code,
                               unitId.c_str(), message.c_str());
  switch (code) {
    case 0:
      signalAdsReceived(adType, unitId, message);
      break;
    case 1:
      signalAdsShown(adType, unitId, message);
      break;
    case 2:
      signalAdsDismissed(adType, unitId, message);
      break;
    case 6:
      signalAdsShownError(adType, unitId, message);
      break;
    default:  // 3 to 5 (load failures and other reports) and unknown codes reach nobody
      break;
  }
}

// A copy of the list, so a listener may add or remove listeners while called.
void AdsHelper::signal(ListenerCall operation, int adType, const std::string& unitId, const std::string& message) {
  // The copy holds plain pointers: a listener removed during the round is still called in it and
  // so must live until the round ends. One added during the round is first called for the next
  // result.
  const std::vector<VelmoAdsListener*> listeners = m_listeners;
  for (VelmoAdsListener* listener : listeners) (listener->*operation)(adType, unitId, message);
}

// This and the three signals below are public, so a direct call reaches the listeners without the
// code switch and its log line.
void AdsHelper::signalAdsReceived(int adType, const std::string& unitId, const std::string& message) {
  signal(&VelmoAdsListener::onAdReceived, adType, unitId, message);
}

void AdsHelper::signalAdsShown(int adType, const std::string& unitId, const std::string& message) {
  signal(&VelmoAdsListener::onAdShown, adType, unitId, message);
}

void AdsHelper::signalAdsDismissed(int adType, const std::string& unitId, const std::string& message) {
  signal(&VelmoAdsListener::onAdDismissed, adType, unitId, message);
}

void AdsHelper::signalAdsShownError(int adType, const std::string& unitId, const std::string& message) {
  signal(&VelmoAdsListener::onAdShowFailed, adType, unitId, message);
}

}  // namespace velmo
