// The session events the session object passes on: logged in (the own
// record, push notifications, the requests of a new session and the login
// analytics), the state change shown to the player, the push token's reply
// and the push details; the orientation request after login.

#include "RummyApplication.h"

#include <memory>
#include <utility>

#include "LogoutDecision.h"
#include "LuaBridge.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/PushNotificationHelper.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/records/GameOrientationStruct.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/InviteReceivedStructList.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/records/PushPayload.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/GetInvitationListTask.h"
#include "xmpp/tasks/lobby/GetRummyLeaderBoardTask.h"
#include "xmpp/tasks/lobby/PushDetailsTask.h"
#include "xmpp/tasks/lobby/RummyGameStuffTask.h"
#include "xmpp/tasks/lobby/RummyOrientationNotifierTask.h"
#include "xmpp/tasks/platform/GetGiftStoreHashTask.h"
#include "xmpp/tasks/platform/GetPdmsTask.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

// Turns a finished login into the requests, records and events of a new session, and handles the
// replies. Requests are posted through StartNotifierTask() with copies of the values they need.
// Completions take ownership of the record they receive and reach this object only while the flag
// from m_contentAlive says it is alive. Orientation takes a further round:
// checkAndUpdateOrientation() compares the configuration's hash with the stored one, and
// onOrientationReply() stores the answer and turns the screen if the choice changes.
constexpr const char* kStateCrashTag = "STATE CHANGE";
constexpr const char* kConfigCrashTag = "RUMMYAPPLICATION";
constexpr const char* kLoginKey = "LoginKey";
constexpr const char* kAccountLoginKind = "VelmoLogin";
constexpr const char* kFacebookLoginKind = "Facebook";
constexpr const char* kGuestLoginKey = "GuestLoginKey";
constexpr const char* kFacebookTokenKey = "FB_AccessTokenKey";  // a secret: protected store
constexpr const char* kOrientationHashKey = "CurrentOrietationHashKey";
constexpr const char* kOrientationToggleKey = "OrientationToggleButtonVisibility";
constexpr const char* kUserOrientationKey = "userOrientation";

// The tag serves as the message as well. It goes through "%s" so that a percent sign in it would
// not be read as a format.
void debugTag(const char* tag) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, tag, "%s", tag); }

// Gives null until the jabber object is initialised, and getInstance() is not called before that.
// Callers have to test the result.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

std::string plain(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

// The re-sends of a refused push token, counted for the process.
appcore::PushTokenRetries& pushTokenRetries() {
  // A function-local static: the count outlives a single login and the application object, and
  // starts afresh only through resetPushTokenRetriesForTesting().
  static appcore::PushTokenRetries retries;
  return retries;
}

// The XMPP domain and the game service's domain of the client settings.
struct Domains {
  std::string xmpp;
  std::string gameService;
};
// Returns copies, so the result can go to another thread without the settings object. Without a
// jabber or its settings both strings are empty.
Domains domainsOf(const CJabber* jabber) {
  const buzz::XmppClientSettings* settings = jabber ? jabber->GetSettings() : nullptr;
  return settings ? Domains{settings->host, settings->gameServiceDomain} : Domains{};
}

}  // namespace

std::string RummyApplication::getMyJidString() const {
  const CJabber* jabber = currentJabber();
  // Only the part before the "@" is returned: "user1@domain/resource" gives "user1".
  return jabber ? jabber->GetMyJid().node() : std::string();
}

// ---- Logged in ----

void RummyApplication::OnLoggedIn() {
  noteSessionOpened();  // the back-off's cycle ends once this session has stayed up
  // Both flags belong to the login that has just ended. Clearing m_isLoginInProgress also lets a
  // change of screen size rebuild the login screen again.
  m_retryButtonDownloadNeeded = false;
  m_isLoginInProgress = false;
  CJabber* jabber = currentJabber();
  const buzz::Jid me = jabber ? jabber->GetMyJid() : buzz::Jid("");
  setSocialExternalId(me.node());
  velmo::PushNotificationHelper::getInstance()->EnablePushNotification();
  LuaBridge::getLuaBridge();
  const std::string loginKind = plain(kLoginKey);
  const std::string ownId = loginKind == kAccountLoginKind ? plain("") : plain(kGuestLoginKey);
  if (m_sessionSeams.clearDeepLinkTableFlag) m_sessionSeams.clearDeepLinkTableFlag();
  // The application takes over the new record through the unique_ptr. It starts as "offline" and
  // carries the full JID string, unlike the external id above, which is the node alone.
  setMineInfo(std::make_unique<CFriend>("", ownId, me.Str(), "offline"));
  if (m_sessionSeams.updateIncomingMessageButton) m_sessionSeams.updateIncomingMessageButton();
  // Shows the loading dialog and posts the configuration request. The reply arrives later, so the
  // steps below must not count on the new configuration.
  getGameStuffData();
  getTableLevelData();
  GameHelper::startVPNMonitoring();
  startPostLoginJob();
  if (jabber) jabber->GetPromotionalGames();
  // Depends on the stored login kind, and the token comes from the secure store rather than the
  // plain settings read by plain().
  if (loginKind == kFacebookLoginKind) {
    fetchInvitableFacebookFriends(engine::SecureStore::getInstance()->getStringForKey(kFacebookTokenKey));
  }
  const std::map<std::string, std::string> yes = {{"value", "Yes"}};
  // The choice of event rests on m_fbLoginSucceeded alone, not on the login kind read from the
  // settings.
  if (m_fbLoginSucceeded) {
    sendEventsToAppsFlyerAndSingular("Facebook Login Success", yes);
    logConfiguredEvent("fb_login_success", yes);
  } else {
    sendEventsToAppsFlyerAndSingular("Guest Login Success", yes);
    logConfiguredEvent("guest_login_success", yes);
  }
  GameHelper::sendNotificationStatus();
  GameHelper::sendAttStatus(GameHelper::getGlobalATTStatus());
  // The push launch is sent after every login; the record is kept.
  if (const Zuver_Ediriz::PushPayload* launch = getPushLaunchRecord()) {
    sendPushDetailsToServer(launch->payload, launch->g_msg_id, launch->notification_timer, launch->push_image_error);
  }
}

void RummyApplication::startPostLoginJob() {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  // Read here, before the job is posted, so that the job works on its own copies of the domains
  // and does not go back to the jabber object for them.
  const Domains domains = domainsOf(jabber);
  // The flag is shared with the completions and outlives the application object if need be. The
  // raw pointer beside it may be used only after alive() has returned true.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  // XMPP thread: four requests in this order; each completion runs on the
  // main thread, only while this object lives, and frees its record.
  jabber->StartNotifierTask([domains, alive, self] {
    auto* hash = new talk_common::GetGiftStoreHashTask();
    hash->GetGiftStoreHash(buzz::Jid(domains.xmpp));
    // The callback is set before Start(), so a reply cannot arrive without a receiver.
    hash->callback = [alive, self](bool ok, std::string* text) {
      // Ownership is taken before any test, so the text is freed on failure too, and also when the
      // application object is already gone. The other completions follow the same pattern.
      std::unique_ptr<std::string> owned(text);
      if (ok && owned && alive->alive()) self->OnGetGiftStoreHashSuccess(*owned);
    };
    hash->Start();

    auto* pdms = new talk_common::GetPdmsTask();
    pdms->GetPdms(buzz::Jid(domains.gameService));
    pdms->callback = [alive, self](bool ok, Zuver_Ediriz::GamePdmsStruct* list) {
      std::unique_ptr<Zuver_Ediriz::GamePdmsStruct> owned(list);
      if (!alive->alive()) return;
      if (ok) {
        self->OnGetPdmsSuccess(owned.get());
      } else {
        // A failed request falls back to the copy saved on the device. The other three requests of
        // this job simply ignore a failure.
        self->readLocallySavedPdms();
      }
    };
    pdms->Start();

    auto* leaders = new Zuver_Ediriz::GetRummyLeaderBoardTask();
    leaders->getLeaderBoard(domains.gameService);
    leaders->callback = [alive, self](bool ok, Zuver_Ediriz::LeaderInfoStructList* list) {
      std::unique_ptr<Zuver_Ediriz::LeaderInfoStructList> owned(list);
      if (ok && owned && alive->alive()) self->OnGetLeaderBoardSuccess(owned.get());
    };
    leaders->Start();

    auto* invitations = new Zuver_Ediriz::GetInvitationListTask();
    invitations->getInvitationList(domains.gameService);
    invitations->callback = [alive, self](bool ok, Zuver_Ediriz::InviteReceivedStructList* list) {
      std::unique_ptr<Zuver_Ediriz::InviteReceivedStructList> owned(list);
      if (!ok || !owned || !alive->alive()) return;
      std::vector<std::unique_ptr<CPPInviteReceived>> copies;
      // The list is freed when this completion ends, so each invitation is copied field by field
      // into a record of its own, and the application receives ownership of those.
      for (const Zuver_Ediriz::InviteReceivedStruct& invite : owned->invitations) {
        auto copy = std::make_unique<CPPInviteReceived>();
        copy->tableid = invite.tableid;
        copy->tabletype = invite.tabletype;
        copy->sender = invite.sender;
        copy->name = invite.name;
        copy->pointvalue = invite.pointvalue;
        copy->time = invite.time;
        copy->destroy = invite.destroy;
        copies.push_back(std::move(copy));
      }
      self->OnGetInvitationListSuccess(std::move(copies));
    };
    invitations->Start();
  });
}

void RummyApplication::getGameStuffData() {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  const std::string to = domainsOf(jabber).gameService;
  // Shown only once a jabber is known to exist. Without one no request goes out, and no reply
  // would come to end the loading.
  showMessageDialog("Loading...");
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  jabber->StartNotifierTask([to, alive, self] {
    auto* task = new Zuver_Ediriz::RummyGameStuffTask();
    task->GetGameStuff(to);
    task->callback = [alive, self](bool ok, Zuver_Ediriz::GameStuffStruct* record) {
      std::unique_ptr<Zuver_Ediriz::GameStuffStruct> owned(record);
      if (!alive->alive()) return;
      // The three numbered marks enclose the two risky steps: a crash after 1 lies in the handling
      // of the reply, and one after 2 in the freeing of the record.
      GameHelper::logCrash(kConfigCrashTag, "RummyGameStuffTask 1");
      // A success without a record is handled as an error.
      if (ok && owned) {
        self->OnGetRummyGameStuffSuccess(owned.get());
      } else {
        // The error text comes from the record when there is one, and is empty otherwise.
        self->OnGetRummyGameStuffError(owned ? owned->error : std::string());
      }
      GameHelper::logCrash(kConfigCrashTag, "RummyGameStuffTask 2");
      // Freed explicitly rather than at the end of the scope, so that the destruction falls
      // between marks 2 and 3.
      owned.reset();
      GameHelper::logCrash(kConfigCrashTag, "RummyGameStuffTask 3");
    };
    task->Start();
  });
}

// ---- State change ----

void RummyApplication::OnStateChange() {
  // Goes through m_session instead of currentJabber(), so the state is the one of the session this
  // object holds. Without a session the event is dropped.
  const CJabber* jabber = m_session ? m_session->GetJabber() : nullptr;
  if (!jabber) return;
  const appcore::StateChangeStep step = appcore::stateChangeFor(jabber->GetJabberState());
  // States with nothing to tell the player end here, leaving the dialog on the screen unchanged.
  if (!step.act) return;
  GameHelper::logCrash(kStateCrashTag, "OnStateChange 1");
  if (step.hideReconnecting) showReconnectingDialog(false);
  GameHelper::logCrash(kStateCrashTag, "OnStateChange 2");
  GameHelper::logCrash(kStateCrashTag, step.text);
  showMessageDialog(step.text);
  GameHelper::logCrash(kStateCrashTag, "OnStateChange 3");
}

void RummyApplication::showReconnectingDialog(bool) { GameHelper::showReconnectingDialog(); }

// ---- Push token and push details ----

void RummyApplication::OnSetPushTokenSuccess() { debugTag("OnSetPushTokenSuccess"); }

void RummyApplication::OnSetPushTokenError() {
  debugTag("OnSetPushTokenError");
  const CJabber* jabber = currentJabber();
  // Without a jabber the state is reported as kStateNone, so the retry decision below always gets
  // a value.
  const int state = jabber ? jabber->GetJabberState() : CJabber::kStateNone;
  velmo::PushNotificationHelper* push = velmo::PushNotificationHelper::getInstance();
  // The counter decides from the session's state and the current token whether another attempt is
  // allowed. This stops a token that keeps being refused from being sent without end.
  if (!pushTokenRetries().onSetPushTokenError(state, push->getUserPushToken())) return;
  debugTag("Sending Push Token Again");
  // The same call that OnLoggedIn() makes, so a retry takes the same route as the first
  // registration.
  push->EnablePushNotification();
}

void RummyApplication::resetPushTokenRetriesForTesting() { pushTokenRetries() = appcore::PushTokenRetries(); }

void RummyApplication::sendPushDetailsToServer(const std::string& payload, const std::string& messageId,
                                               const std::string& timer, const std::string& imageError) {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  const std::string platform = GameHelper::getPlatform();
  const std::string to = domainsOf(jabber).gameService;
  // The strings are captured by value because the caller's references may be gone when the job
  // runs. Neither this object nor a callback is involved, so no alive flag is needed.
  jabber->StartNotifierTask([to, platform, payload, messageId, timer, imageError] {
    auto* task = new Zuver_Ediriz::PushDetailsTask();
    task->sendInfo(buzz::Jid(to), platform, payload, messageId, timer, imageError);
    task->Start();
  });
}

// ---- The orientation the server asks for ----

void RummyApplication::checkAndUpdateOrientation() {
  // The seam, when set, takes the place of getGameStuff(). The record is only borrowed, so its
  // hash is copied before the request is posted.
  const Zuver_Ediriz::GameStuffStruct* config =
      m_sessionSeams.gameConfiguration ? m_sessionSeams.gameConfiguration() : getGameStuff();
  if (!config) return;
  const std::string hash = config->orientation_hashkey;
  // An equal hash means this setting has been answered before: with "h1" both stored and in the
  // configuration, only the loading dialog is closed. With "h2" in the configuration the server is
  // asked.
  if (hash == plain(kOrientationHashKey)) {
    removeMessageDialog();
    return;
  }
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  jabber->StartNotifierTask([hash, alive, self] {
    auto* task = new Zuver_Ediriz::RummyOrientationNotifierTask();
    task->notifyOrintationStatus();
    task->callback = [hash, alive, self](bool ok, Zuver_Ediriz::GameOrientationStruct* record) {
      std::unique_ptr<Zuver_Ediriz::GameOrientationStruct> owned(record);
      if (!alive->alive()) return;
      // A reply without a record is an error: the hash stays, so the next login asks again.
      self->onOrientationReply(ok && owned, owned ? owned->orientationValue : std::string(),
                               owned && owned->settingToggleButton, hash);
    };
    task->Start();
  });
}

void RummyApplication::onOrientationReply(bool ok, const std::string& orientation, bool toggleVisible,
                                          const std::string& hash) {
  // Done before the result is looked at, so a failed reply does not leave the dialog on the
  // screen.
  removeMessageDialog();
  if (!ok) return;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kOrientationToggleKey, toggleVisible);
  // Stored even when the reply names no orientation, so the same hash does not cause another
  // request at the next check.
  store->setStringForKey(kOrientationHashKey, hash);
  store->flush();
  if (orientation.empty()) return;
  const std::string stored = store->getStringForKey(kUserOrientationKey);
  // The player's choice already matches, so neither the game play reset nor the turn is needed.
  if (stored == orientation) return;
  if (m_sessionSeams.resetVariableForGamePlay) m_sessionSeams.resetVariableForGamePlay(false);
  // The flip works on the stored value, not on the reply.
  const std::string choice = stored == "portrait" ? "landscape" : "portrait";
  store->setStringForKey(kUserOrientationKey, choice);
  store->flush();
  // The choice is saved before the turn, so code that reads the setting while the screen changes,
  // as reopenWelcomePopup() does, finds the new value. Rotation is allowed for the turn and locked
  // afterwards.
  toOrientation(true, true, choice);
}
