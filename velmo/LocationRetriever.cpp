#include "LocationRetriever.h"

#include "AppHooks.h"
#include "Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/plugin/PluginManager.h"

namespace velmo {

namespace {
constexpr const char* kTag = "LocationRetriever";
}  // namespace

LocationRetriever* LocationRetriever::s_instance = nullptr;

LocationRetriever* LocationRetriever::getInstance() {
  if (!s_instance) s_instance = new LocationRetriever();
  return s_instance;
}

void LocationRetriever::destruct() {
  delete s_instance;
  s_instance = nullptr;
}

LocationRetriever::LocationRetriever() {
  if (loadedPlugin()) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "%s PlugIn Loaded Succesfully", kPluginName);
  } else {
    Log::getInstance()->writeLog(Log::LOG_ERROR, kTag, "Problem in loading %s PlugIn", kPluginName);
  }
}

LocationRetriever::~LocationRetriever() {
  plugin::PluginManager* manager = plugin::PluginManager::getInstance();
  if (!manager->isLoaded(kPluginName)) return;
  Log::getInstance()->writeLog(Log::LOG_ERROR, kTag, "Problem in loading %s PlugIn login_type destructor called",
                               kPluginName);
  auto* loaded = dynamic_cast<plugin::ProtocolGeneric*>(manager->loadPlugin(kPluginName));
  if (loaded && loaded->getListener() == this) loaded->setListener(nullptr);
  manager->unloadPlugin(kPluginName);
}

plugin::ProtocolGeneric* LocationRetriever::loadedPlugin() {
  auto* loaded = dynamic_cast<plugin::ProtocolGeneric*>(plugin::PluginManager::getInstance()->loadPlugin(kPluginName));
  if (loaded && loaded->getListener() != this) loaded->setListener(this);
  return loaded;
}

void LocationRetriever::getLocation(Callback callback, bool flag) {
  if (callback) m_callbacks.push_back(std::move(callback));
  if (plugin::ProtocolGeneric* loaded = loadedPlugin()) {
    loaded->callFuncWithParam("getLocation", {plugin::PluginParam(flag)});
  }
}

void LocationRetriever::showLocationPopUp(bool) {
  if (plugin::ProtocolGeneric* loaded = loadedPlugin()) loaded->callFuncWithParam("showEnableLocationPopUp");
}

std::string LocationRetriever::getLat() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_latitude;
}

std::string LocationRetriever::getLong() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_longitude;
}

void LocationRetriever::onMainThread(std::function<void()> fn) {
  engine::Director* director = engine::Director::getInstance();
  if (director->isMainThread()) {
    fn();
    return;
  }
  director->getScheduler()->performFunctionInMainThread(std::move(fn));
}

void LocationRetriever::onActionResult(bool ok, const std::string& latitude, const std::string& longitude) {
  // The retriever lives for the process once made; destruct() is for shutdown.
  onMainThread([this, ok, latitude, longitude] { onLocationUpdated(ok, latitude, longitude); });
}

void LocationRetriever::onLocationUpdated(bool ok, const std::string& latitude, const std::string& longitude) {
  std::vector<Callback> waiting;
  waiting.swap(m_callbacks);
  if (!waiting.empty()) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_latitude = latitude;
    m_longitude = longitude;
  }
  for (const Callback& callback : waiting) callback(ok, latitude, longitude);
}

void LocationRetriever::onShowLocationPermissionFromSettings(bool granted) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([granted] {
    if (granted) return;
    Log::getInstance()->writeLog(Log::LOG_DEBUG, "LOGIN_SESSION LOCATION_RETRIEVER", "\t");
    AppHooks::call(&AppHooks::showLocationPermissionPopup, 0.0f);
  });
}

}  // namespace velmo
