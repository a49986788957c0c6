// Analytics and attribution of the application object.
#include "RummyApplication.h"

#include "velmo/Log.h"

void RummyApplication::sendUserJourneyEvent(const std::string& event) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "Analytics", "user journey event %s", event.c_str());
}
