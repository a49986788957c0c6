// RummyApplication: analytics and attribution. User-journey events, the
// configured events and their routes to the attribution service and the game
// server, the launch's SDK steps, the Facebook adapter's app state and
// friends, and the install-tracking decision. The decisions themselves are
// in AnalyticsRules.h. Main thread.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsRules.h"
#include "BuiltInSettings.h"
#include "Classes/model/RummyGame.h"
#include "RummyApplication.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/AnalyticsManager.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GameHelper.h"
#include "velmo/InstallTracker.h"
#include "velmo/Log.h"
#include "velmo/PushNotificationHelper.h"
#include "velmo/SingularHandler.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/LogEventsToServer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "jingle/buzz/XmppClientSettings.h"

// Held through m_analytics and replaced as a whole when settings are loaded again, so a reference
// into it must not be kept across a call to useAnalyticsSettingsFile.
struct RummyApplication::AnalyticsArea {
  appcore::BuiltInSettings settings;
};

namespace {

constexpr const char* kLogTag = "Analytics";

// Returns null until the XMPP client is initialised. Callers must handle that, and the hooks below
// then answer as logged out, with 0 or an empty string.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// The settings' parts that velmo's adapters take.
void configureAdapters(const appcore::BuiltInSettings& settings) {
  velmo::InstallTracker::getInstance()->configure({settings.trackingHost, settings.guestTokenPrefix});
  velmo::AnalyticsHandler::configure({settings.analyticsHost, settings.analyticsKeysCipher});
}

}  // namespace

// ---- settings and hooks ----

void RummyApplication::useAnalyticsSettingsFile(const std::string& path) {
  // The new area is filled and the adapters are configured before m_analytics changes, so the
  // member never points at half-loaded settings.
  auto area = std::make_shared<AnalyticsArea>();
  area->settings = appcore::loadBuiltInSettings(path);
  configureAdapters(area->settings);
  m_analytics = std::move(area);
}

// Loads the built-in file on first use, unless useAnalyticsSettingsFile has already chosen another
// one. Because of this, callers need no set-up step of their own, but the first call also
// configures velmo's adapters.
const RummyApplication::AnalyticsArea& RummyApplication::analyticsArea() {
  if (!m_analytics) useAnalyticsSettingsFile(appcore::kBuiltInSettingsFile);
  return *m_analytics;
}

void RummyApplication::installAnalyticsHooks() {
  // Works on a copy of the hooks already installed, so those not touched here survive the install
  // at the end. The first group below is overwritten each time, while the later group is filled in
  // only where a hook is still empty.
  velmo::AppHooks hooks = *velmo::AppHooks::get();
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  hooks.logEventToServer = [this, alive](std::string name, std::map<std::string, std::string> parameters) {
    if (alive->alive()) LogEventToServer(name, parameters);
  };
  hooks.sendEventsToAppsFlyerAndSingular = [this, alive](std::string name,
                                                         std::map<std::string, std::string> parameters) {
    if (alive->alive()) sendEventsToAppsFlyerAndSingular(name, parameters);
  };
  // The flag is tested first, so once the application is gone this answers false without touching
  // it.
  hooks.doWeNeedInstallTrack = [this, alive] { return alive->alive() && doWeNeedInstallTrack(); };
  // This hook and the login hooks after it capture nothing from the application, so they need no
  // life flag. They look the client up at each call and so follow its current state.
  hooks.isJabberLoggedIn = [] { return currentJabber() && currentJabber()->IsLoggedIn(); };
  hooks.getLoginType = [] { return currentJabber() ? currentJabber()->getLoginType() : 0; };
  hooks.getLoginTypeValue = [] { return currentJabber() ? currentJabber()->getLoginTypeValue() : std::string(); };
  // An implementation installed earlier by someone else wins over this one.
  if (!hooks.isJabberInitialised) hooks.isJabberInitialised = [] { return CJabber::isJabberInitialised(); };
  if (!hooks.getMyJidNode) {
    hooks.getMyJidNode = [] { return currentJabber() ? currentJabber()->GetMyJid().node() : std::string(); };
  }
  if (!hooks.getSettingsPassword) {
    hooks.getSettingsPassword = [] {
      CJabber* jabber = currentJabber();
      if (!jabber || !jabber->GetSettings()) return std::string();
      std::vector<unsigned char> raw;
      jabber->GetSettings()->pass.CopyRawTo(&raw);
      // Building the string from the byte range keeps any zero bytes, where a conversion from a C
      // string would stop at the first one.
      return std::string(raw.begin(), raw.end());
    };
  }
  velmo::AppHooks::install(std::move(hooks));
}

// ---- user-journey events ----

std::string RummyApplication::journeySessionId() const { return getSessionId(); }

// Sends one event as one POST. Nothing is queued or retried: an event raised without a network, or
// without a tracking host in the settings, is dropped.
void RummyApplication::sendUserJourneyEvent(const std::string& event) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG_CONSOLE, kLogTag, "user journey event %s", event.c_str());
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  // Tested before the settings are asked for, so an event raised offline does not trigger their
  // first load.
  if (!device->IsNetworkAvailable()) return;
  const appcore::BuiltInSettings& settings = analyticsArea().settings;
  if (settings.trackingHost.empty()) return;
  appcore::JourneyEvent facts;
  facts.sessionId = journeySessionId();
  facts.appVersion = velmo::DeviceHelper::getAppVersion();
  facts.eventTime = appcore::journeyEventTime(std::time(nullptr));
  facts.userId = store()->getStringForKey("");
  facts.androidId = device->getAndroidId();
  facts.platform = GameHelper::getPlatform();
  facts.systemVersion = GameHelper::getSystemVersion();
  facts.eventName = event;
  // Only the push-token event carries a value, and it is read from m_pushTokenCopy. The member
  // must therefore be set before that event is sent, as sendEventOnappOpenAtLogin does.
  if (event == appcore::kPushTokenJourneyEvent) facts.eventValue = m_pushTokenCopy;
  facts.tokenPrefix = settings.eventTokenPrefix;
  facts.packageName = device->getPackageName();

  auto request = engine::network::HttpRequest::create();
  request->setUrl(settings.trackingHost + appcore::kJourneyEventsPath);
  request->setRequestType(engine::network::HttpRequest::Type::POST);
  request->setRequestData(appcore::journeyEventBody(facts));
  // The answer may arrive after the application is gone, so the callback tests this flag before it
  // uses this.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  request->setResponseCallback(
      [this, alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
        if (!alive->alive() || !response) return;
        onHttpRequestCompletedForUserJourneyEvent(response->getResponseCode(), response->getResponseDataString());
      });
  engine::network::HttpClient::getInstance()->send(request);
}

void RummyApplication::onHttpRequestCompletedForUserJourneyEvent(long /*responseCode*/, const std::string& /*body*/) {
  if (IsApplicationRunningInBackground()) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s",
                                        "in onHttpRequestCompleted Function in background");
  }
  // The endpoint's answer is not used.
}

// Gathers the facts about the current table and leaves the naming itself to decorateEventName.
// Away from a table the facts keep their defaults and present stays false.
std::string RummyApplication::addTableTypeAndChipsToEventName(const std::string& name) const {
  appcore::TableFacts table;
  const RummyGame* game = getRummyGame();
  // Both the controller and the game are required. This also guards the block below, which
  // dereferences the game pointer.
  table.present = getTableController() != nullptr && game != nullptr;
  if (table.present) {
    table.pool = game->isPoolTable();
    table.points = game->isPublicTable();
    table.buyIn = game->getTournamentBuyInAmt();
    table.pointValue = game->getPointValue();
  }
  return appcore::decorateEventName(name, table);
}

void RummyApplication::sendEventOnappOpenAtLogin() {
  // When the event is not due, the return also skips the push-token listener below, so neither
  // event is sent from this call.
  if (!appcore::isAppOpenDue(store()->getStringForKey(""), store()->getStringForKey("0"),
                             CMainApp::GetUTCTimeIntervalSince1970())) {
    return;
  }
  sendUserJourneyEvent(appcore::kAppOpenEvent);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      appcore::kPushTokenCustomEvent, [this, alive](engine::EventCustom*) {
        const std::string token = velmo::PushNotificationHelper::getInstance()->getUserPushToken();
        GameHelper::logCrash("SendEventForPushToken", "PUSH TOKEN RECIEVED");
        // Handled once per launch.
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
            appcore::kPushTokenCustomEvent);
        if (!alive->alive()) return;
        // Stored before the send because sendUserJourneyEvent takes the event's value from this
        // member, not from an argument.
        m_pushTokenCopy = token;
        sendUserJourneyEvent(appcore::kPushTokenJourneyEvent);
      });
}

// ---- configured and attribution events ----

void RummyApplication::sendEventsToAppsFlyerAndSingular(const std::string& name,
                                                        const std::map<std::string, std::string>& parameters) {
  // Forwards to the Singular handler alone; no other service is called here.
  velmo::SingularHandler::getInstance()->logEvent(name, parameters);
}

void RummyApplication::logConfiguredEvent(const std::string& name,
                                          const std::map<std::string, std::string>& parameters) {
  velmo::AnalyticsManager::getInstance()->logEvent(name, parameters);
}

std::string RummyApplication::createJsonForEvent(const std::map<std::string, std::string>& parameters) const {
  return appcore::jsonForEvent(parameters);
}

// Turns the parameters into JSON and hands over to the string overload, so both forms share one
// sending path.
void RummyApplication::LogEventToServer(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) {
  LogEventToServer(name, createJsonForEvent(parameters));
}

void RummyApplication::LogEventToServer(const std::string& name, const std::string& value) {
  CJabber* jabber = currentJabber();
  // Without a client the event is dropped, not kept for a later login.
  if (!jabber) return;
  // Read here on the caller's thread, so the task works with a copied address and does not go back
  // to the client for it.
  const buzz::Jid server = jabber->getGameServer();
  // Runs on the XMPP thread with its own copies; the reply is not used.
  jabber->StartNotifierTask([server, name, value] {
    auto* task = new Zuver_Ediriz::LogEventsToServer();
    task->sendEventsToServer(server, name, value);
    task->Start();
  });
}

// ---- the launch's SDK steps ----

void RummyApplication::initAnalyticsAtLaunch() {
  // Called for its effect: it loads the settings and configures the adapters. That has to come
  // before the SDKs are started below, and the hooks are installed in between so that they are in
  // place by then too.
  analyticsArea();
  installAnalyticsHooks();
  velmo::AnalyticsManager* manager = velmo::AnalyticsManager::getInstance();
  manager->initSdks();
  manager->setUpConfigFile("");
}

// Keeps the first code received and ignores later ones. If one answer brings A1, it is stored and
// marked as taken, so a later answer of B2 returns early and A1 stays.
void RummyApplication::requestReferralCodeAtLaunch() {
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  FacebookHandler::getInstance()->getRefferalCode([alive](std::string code) {
    // The taken mark is read when the answer arrives, not when the request is made, so of two
    // requests in flight only the first to answer is stored.
    if (!alive->alive() || store()->getBoolForKey(appcore::kReferralTakenKey, false)) return;
    store()->setStringForKey(appcore::kReferralCodeKey, code);
    store()->setBoolForKey(appcore::kReferralTakenKey, true);
    // Flushed once after both writes, so the code and its taken mark are saved together.
    store()->flush();
  });
}

void RummyApplication::startAttributionAtLaunch() {
  // Loads the settings if nothing has done so yet, so this step does not depend on
  // initAnalyticsAtLaunch having run first.
  const appcore::BuiltInSettings& settings = analyticsArea().settings;
  velmo::SingularHandler::getInstance()->startSession(settings.attributionApiKey, settings.attributionSecret,
                                                      velmo::DeviceHelper::getInstance()->getAndroidId());
}

void RummyApplication::activateSocialAtLaunch() {
  FacebookHandler::getInstance()->activateApp();
  store()->flush();
  FacebookHandler::getInstance()->setExternalID(store()->getStringForKey(""));
}

// ---- the Facebook adapter ----

void RummyApplication::activateSocialApp() { FacebookHandler::getInstance()->activateApp(); }

void RummyApplication::deactivateSocialApp() { FacebookHandler::getInstance()->deactivateApp(); }

void RummyApplication::setSocialExternalId(const std::string& id) { FacebookHandler::getInstance()->setExternalID(id); }

// Adds the invitable friends to the session's friend store as offline contacts, so they sit beside
// the contacts already there.
void RummyApplication::fetchInvitableFacebookFriends(const std::string& accessToken) {
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  FacebookHandler::getInstance()->getInvitableFriends(
      accessToken, [this, alive](std::vector<FacebookFriend> friends) {
        // The session and its store are checked when the answer arrives, because the session may
        // have ended while the request was out. The whole answer is then dropped.
        if (!alive->alive() || !m_session || !m_session->GetFriendStore()) return;
        for (const FacebookFriend& person : friends) {
          // Not a game player: no JID.
          auto contact = std::make_unique<CFriend>(person.name, person.id, std::string(), "offline");
          // A friend without a picture is still added, with the image link left unset.
          if (!person.imageLink.empty()) contact->setImageLink(person.imageLink);
          // Ownership of the contact moves to the store, so it must not be used after this line.
          m_session->GetFriendStore()->AddFriend(std::move(contact));
        }
      });
}

// ---- install tracking ----

bool RummyApplication::doWeNeedInstallTrack() const {
  // The rule gets two facts, the kind of build and the stored acceptance. If acceptance was never
  // stored it reads as false, the same as not accepted.
  return appcore::needsInstallTrack(isgooglePlayStoreBuild(), store()->getBoolForKey(appcore::kDisclosureAcceptedKey, false));
}

// A scheduler callback that cancels its own timer, so it does not repeat after its first tick. The
// key and this together identify the timer, so they must match the pair used to schedule it. A
// call with nothing scheduled has no effect.
void RummyApplication::notifyInstall(float /*elapsed*/) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  if (scheduler->isScheduled(appcore::kNotifyInstallKey, this)) scheduler->unschedule(appcore::kNotifyInstallKey, this);
}
