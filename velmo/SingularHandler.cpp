/*
 * Forwards session, event and push token calls by name to an analytics plug-in that the
 * constructor tries to load once. A failed load leaves m_plugin null for the life of the instance,
 * and each forwarding call checks it first, so callers need no check of their own.
 */
#include "SingularHandler.h"

#include "Log.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/PluginParam.h"

namespace velmo {

SingularHandler* SingularHandler::s_instance = nullptr;

SingularHandler* SingularHandler::getInstance() {
  if (!s_instance) s_instance = new SingularHandler();
  return s_instance;
}

void SingularHandler::destruct() {
  // Deleting null is harmless, so a second call does nothing. The reset to null is what lets
  // getInstance build a new adapter.
  delete s_instance;
  s_instance = nullptr;
}

SingularHandler::SingularHandler() {
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(PLUGIN_NAME);
  // A plug-in of another kind counts as not loaded, so the error line below is written for it too.
  if (loaded && loaded->getPluginType() == plugin::PluginType::Analytics) m_plugin = loaded;
  Log* log = Log::getInstance();
  if (m_plugin) {
    log->writeLog(Log::LOG_DEBUG, kLogTag, "%s PlugIn Loaded Succesfully", PLUGIN_NAME);
  } else {
    log->writeLog(Log::LOG_ERROR, kLogTag, "Problem in loading %s PlugIn", PLUGIN_NAME);
  }
}

SingularHandler::~SingularHandler() {
  if (!m_plugin) return;
  plugin::PluginManager::getInstance()->unloadPlugin(PLUGIN_NAME);
  m_plugin = nullptr;
}

void SingularHandler::startSession(const std::string& apiKey, const std::string& secret,
                                   const std::string& deviceId) {
  if (!m_plugin) return;
  m_plugin->callFuncWithParam("init", {plugin::PluginParam(apiKey), plugin::PluginParam(secret),
                                       plugin::PluginParam(deviceId)});
}

void SingularHandler::logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  if (!m_plugin) return;
  m_plugin->callFuncWithParam("trackEvent", {plugin::PluginParam(name), plugin::PluginParam(parameters)});
}

void SingularHandler::registerForUninstallTracking(const std::string& pushToken) {
  if (!m_plugin) return;
  m_plugin->callFuncWithParam("registerForUninstallTracking", {plugin::PluginParam(pushToken)});
}

}  // namespace velmo
