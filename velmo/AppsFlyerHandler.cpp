#include "AppsFlyerHandler.h"

AppsFlyerHandler* AppsFlyerHandler::s_instance = nullptr;

AppsFlyerHandler* AppsFlyerHandler::getInstance() {
  if (!s_instance) s_instance = new AppsFlyerHandler();
  return s_instance;
}

void AppsFlyerHandler::destruct() {
  delete s_instance;
  s_instance = nullptr;
}
