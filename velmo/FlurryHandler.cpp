/*
 * Creates the adapter on first request; after destruct, the next getInstance builds a new one.
 */
#include "FlurryHandler.h"

FlurryHandler* FlurryHandler::s_instance = nullptr;

FlurryHandler* FlurryHandler::getInstance() {
  if (!s_instance) s_instance = new FlurryHandler();
  return s_instance;
}

void FlurryHandler::destruct() {
  delete s_instance;
  s_instance = nullptr;
}
