#include "GameHelper.h"

#include "Log.h"

GameHelper* GameHelper::getInstance() {
  static GameHelper* instance = new GameHelper();
  return instance;
}

void GameHelper::logCrash(const std::string& key, const std::string& message) {
  GameHelper* self = getInstance();
  self->m_breadcrumbs.emplace_back(key, message);
  if (self->m_breadcrumbs.size() > kMaxBreadcrumbs) self->m_breadcrumbs.pop_front();
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, key.c_str(), "%s", message.c_str());
}
