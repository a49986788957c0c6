// Analytics and attribution of the application object: until the SDK
// adapters join, each call only leaves a debug line.
#include "RummyApplication.h"

#include "velmo/Log.h"

namespace {

void note(const char* what, const std::string& name) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "Analytics", "%s %s", what, name.c_str());
}

}  // namespace

void RummyApplication::sendUserJourneyEvent(const std::string& event) { note("user journey event", event); }

void RummyApplication::sendEventsToAppsFlyerAndSingular(const std::string& name,
                                                        const std::map<std::string, std::string>&) {
  note("attribution event", name);
}

void RummyApplication::logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>&) {
  note("configured event", name);
}

void RummyApplication::initAnalyticsAtLaunch() {}
void RummyApplication::requestReferralCodeAtLaunch() {}
void RummyApplication::startAttributionAtLaunch() {}
void RummyApplication::activateSocialAtLaunch() {}
void RummyApplication::sendEventOnappOpenAtLogin() {}
void RummyApplication::activateSocialApp() {}
void RummyApplication::deactivateSocialApp() {}
void RummyApplication::setSocialExternalId(const std::string&) {}
void RummyApplication::fetchInvitableFacebookFriends(const std::string&) {}
