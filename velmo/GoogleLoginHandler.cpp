// GoogleLoginHandler: loading the sign-in plug-in, its operations and results.

#include "GoogleLoginHandler.h"

#include <string>
#include <utility>

#include "Log.h"
#include "engine/plugin/PluginManager.h"

GoogleLoginHandler* GoogleLoginHandler::s_instance = nullptr;

GoogleLoginHandler* GoogleLoginHandler::getInstance() {
  if (!s_instance) s_instance = new GoogleLoginHandler();
  return s_instance;
}

void GoogleLoginHandler::destroyInstanceForTesting() {
  delete s_instance;
  s_instance = nullptr;
}

GoogleLoginHandler::GoogleLoginHandler() {
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(kPluginName);
  if (loaded && loaded->getPluginType() == plugin::PluginType::User) {
    m_protocolUser = static_cast<plugin::ProtocolUser*>(loaded);
    m_protocolUser->setActionListener(this);
  }
}

GoogleLoginHandler::~GoogleLoginHandler() {
  if (!m_protocolUser) return;
  m_protocolUser->setActionListener(nullptr);
  plugin::PluginManager::getInstance()->unloadPlugin(kPluginName);
  m_protocolUser = nullptr;
}

plugin::ProtocolUser* GoogleLoginHandler::pluginOrLog() {
  if (!m_protocolUser) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", "not able to initiate protocol");
  }
  return m_protocolUser;
}

void GoogleLoginHandler::login(LoginCallback callback) {
  m_loginCallback = std::move(callback);
  if (plugin::ProtocolUser* user = pluginOrLog()) user->callFuncWithParam("login");
}

void GoogleLoginHandler::logout() {
  if (plugin::ProtocolUser* user = pluginOrLog()) user->callFuncWithParam("logout");
}

void GoogleLoginHandler::revokeAccess() {
  if (plugin::ProtocolUser* user = pluginOrLog()) user->callFuncWithParam("revokeAccess");
}

std::string GoogleLoginHandler::getOAuthId() {
  plugin::ProtocolUser* user = pluginOrLog();
  return user ? user->callStringFuncWithParam("getOAuthId") : std::string();
}

std::string GoogleLoginHandler::getUserId() {
  plugin::ProtocolUser* user = pluginOrLog();
  return user ? user->callStringFuncWithParam("getUserId") : std::string();
}

// The callback runs from a copy, so it may start another login while it runs.
void GoogleLoginHandler::onActionResult(plugin::ProtocolUser*, int code, const char*) {
  velmo::Log* log = velmo::Log::getInstance();
  switch (code) {
    case 0:
    case 1: {
      if (code == 1) log->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", "Login Failed !!");
      LoginCallback callback = m_loginCallback;
      if (callback) callback(code, code == 0);
      break;
    }
    case 2:
      log->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "Successfully logged out !!");
      break;
    default:
      log->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "Unknown code received. Analyze UserActionResultCode: %d", code);
      break;
  }
}
