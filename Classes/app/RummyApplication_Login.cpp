// RummyApplication: the login kinds and the stored login they leave for
// CMainApp::DoLoginMainApp. Secrets (tokens) go to the protected store only
// and are never logged.

#include <memory>
#include <utility>

#include "LogoutDecision.h"
#include "LoginDecisions.h"
#include "Classes/model/RummyGame.h"
#include "RummyApplication.h"
#include "RummyViewController.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GameHelper.h"
#include "velmo/GoogleLoginHandler.h"
#include "velmo/Log.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kRetryLoginText = "Something Wrong Happen !!! \n Please try to login again !";
constexpr const char* kMessageTitle = "Quandrelo";
constexpr int kHideEventSwitchToFacebook = 3;

// Writes a login value to the store its key belongs in (appcore::isSecretLoginKey).
void storeLoginValue(const std::string& key, const std::string& value) {
  // Picks the store by the same test as storedLoginValue, so a value is read back from where it
  // was written; a change to one must be made in the other.
  if (appcore::isSecretLoginKey(key)) {
    engine::SecureStore::getInstance()->setStringForKey(key, value);
  } else {
    engine::UserDefault::getInstance()->setStringForKey(key, value);
  }
}

std::string storedLoginValue(const std::string& key) {
  if (appcore::isSecretLoginKey(key)) return engine::SecureStore::getInstance()->getStringForKey(key);
  return engine::UserDefault::getInstance()->getStringForKey(key);
}

// Both stores are flushed because one login can spread its keys over the two.
void flushLoginStores() {
  engine::UserDefault::getInstance()->flush();
  engine::SecureStore::getInstance()->flush();
}

// The account login's values, in the order the login web server's reply gives them.
void storeAccountLogin(const std::string& userId, const std::string& token, const std::string& expiry) {
  // All three parameters are strings, so a call that swaps user id and token still compiles; the
  // order is user id, token, expiry.
  storeLoginValue(appcore::kAccountTokenKey, token);
  storeLoginValue(appcore::kAccountUserIdKey, userId);
  storeLoginValue(appcore::kAccountExpiryKey, expiry);
  storeLoginValue(appcore::kLoginKindKey, appcore::kLoginKindAccount);
  storeLoginValue(appcore::kRetryCountKey, "0");
  // The token must survive a kill of the app right after the login.
  engine::SecureStore::getInstance()->flush();
}

// Calls a hook only if it is set, so the login code runs without a screen attached. The hook's
// result is dropped: hooks whose answer matters, such as isLoginSceneShown, are tested and called
// by hand.
template <class Hook, class... Args>
void callHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// The one XMPP client, or null before it is made.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

}  // namespace

// Leaves the account login in the stores without starting a session; doVelmoLogin stores the same
// values and then goes on to the main scene and DoLoginMainApp.
void RummyApplication::saveVelmoLoginDetails(const std::string& userId, const std::string& token,
                                             const std::string& expiry) {
  storeAccountLogin(userId, token, expiry);
  activateSocialApp();
}

// Stores the login before the session is started, since DoLoginMainApp works from the stored
// values. Without a session object the values are kept and the main scene is still asked for, but
// no XMPP login begins.
void RummyApplication::doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", "In doVelmoLogin");
  m_isLoginInProgress = true;
  m_loginSceneSection = 0;
  storeAccountLogin(userId, token, expiry);
  // A link tapped before this login was for the screens it leaves behind.
  m_deepLinkValues.clear();
  callHook(m_loginHooks.startMainScene);
  activateSocialApp();
  if (m_session) m_session->DoLoginMainApp();
}

// Starts a guest login only when there is no XMPP client or it is logged out. In any other client
// state it ends that session and asks the player to try again, so one call never does both.
void RummyApplication::doGuestLogin() {
  CJabber* jabber = currentJabber();
  if (!jabber || jabber->IsLoggedOut()) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The flag is shared with the callback and outlives this object; testing it first keeps the
    // callback from using a dead `this`.
    std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
    // Registered before startMainScene is called, so the event is caught even if the hook shows
    // the scene at once.
    dispatcher->addCustomEventListener(appcore::kShowMainSceneEvent, [this, alive](engine::EventCustom*) {
      // Makes the listener one-shot: otherwise a later showing of the main scene would start
      // another guest login.
      engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(appcore::kShowMainSceneEvent);
      if (!alive->alive()) return;
      // The table controller is dropped only in the foreground; in the background it is kept
      // through the guest login.
      if (!IsApplicationRunningInBackground()) m_tableController.reset();
      storeLoginValue(appcore::kLoginKindKey, appcore::kLoginKindGuest);
      engine::UserDefault::getInstance()->flush();
      if (m_session) m_session->DoLoginMainApp();
    });
    callHook(m_loginHooks.startMainScene);
    return;
  }
  m_session->DoLogoutMainApp(true);
  callHook(m_loginHooks.messageBox, kRetryLoginText, kMessageTitle);
}

// Hands the login to the Facebook adapter; both outcomes come back through the callback and end in
// facebookLoginCompleted.
void RummyApplication::doFBLogin() {
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  FacebookHandler::getInstance()->login(appcore::kFacebookPermissions, [this, alive](bool success) {
    if (!alive->alive()) return;
    if (!success) {
      facebookLoginCompleted(false, std::string(), std::string());
      return;
    }
    FacebookHandler* facebook = FacebookHandler::getInstance();
    // Cleared before the name is asked for, so the cache is not left with the name of an earlier
    // account.
    facebook->clearFbName();
    facebook->getFBName();  // fills the adapter's cache; the answer is not needed here
    facebookLoginCompleted(true, facebook->getAccessToken(), facebook->getUserId());
  });
  // Written by this method itself, not by the callback, so it does not depend on how the login
  // ends.
  storeLoginValue(appcore::kLoginKindKey, appcore::kLoginKindAccount);
  storeLoginValue(appcore::kGuestIdKey, "");
}

// Stores the token under two keys, since emptyFBSavedToken clears just one of them, and flushes
// before fbLoginDone acts on the login. A failure leaves the stored values as they were.
void RummyApplication::facebookLoginCompleted(bool success, const std::string& token, const std::string& userId) {
  if (success) {
    m_fbBtnPressedfromLoginScene = true;
    storeLoginValue(appcore::kFacebookTokenKey, token);
    storeLoginValue(appcore::kFacebookTokenWithPhoneKey, token);
    storeLoginValue(appcore::kFacebookAccountIdKey, userId);
    flushLoginStores();
  }
  fbLoginDone(success);
}

// Shared end of a fresh Facebook login and of the stored one in checkForDirectFBLogin. If the
// client is already logged in, the result is ignored, so a late failure cannot bring the login
// scene back.
void RummyApplication::fbLoginDone(bool success) {
  if (isLoggedIn()) return;
  if (!success) {
    callHook(m_loginHooks.showLoginScene);
    return;
  }
  m_fbLoginSucceeded = true;
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_Face", "1");
  // The details are sent only while the login scene is up; elsewhere m_fbLoginSucceeded is the
  // only mark left of the success.
  if (m_loginHooks.isLoginSceneShown && m_loginHooks.isLoginSceneShown()) {
    callHook(m_loginHooks.sendLoginDetailsForFacebookAccount);
  }
}

void RummyApplication::checkForDirectFBLogin() {
  // Both the token and the account id are needed to skip the Facebook dialog: a stored token with
  // no id still goes through doFBLogin.
  if (!storedLoginValue(appcore::kFacebookTokenKey).empty() &&
      !storedLoginValue(appcore::kFacebookAccountIdKey).empty()) {
    fbLoginDone(true);
  } else {
    doFBLogin();
  }
  // Needed for the direct path, which does not pass through doFBLogin and its own clearing of the
  // guest id.
  storeLoginValue(appcore::kGuestIdKey, "");
  engine::UserDefault::getInstance()->flush();
}

void RummyApplication::loginWithFbPressed() {
  if (m_loginHooks.isTableSceneShown && m_loginHooks.isTableSceneShown() && m_rummyGame) {
    // The table is left first; once the lobby shows, hide event 3 calls this again.
    m_rummyGame->leaveTable();
    callHook(m_loginHooks.hideRummyTable, kHideEventSwitchToFacebook);
    return;
  }
  if (m_loginHooks.isLobbyShown && m_loginHooks.isLobbyShown()) callHook(m_loginHooks.hideLeaderboardLayer);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  // The Facebook login waits for the logout's notification because the logout rewrites stored
  // login values and could undo what a new login had just saved. The listener is in place before
  // doVelmoLogOut runs, so a notification sent from inside that call is not missed.
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      appcore::kLogoutNotification, [this, alive](engine::EventCustom*) {
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(appcore::kLogoutNotification);
        if (alive->alive()) doFBLogin();
      });
  doVelmoLogOut();
}

// The adapter keeps the callback for the process, so a result after the
// application object is gone finds nothing. The ids are read only on success.
void RummyApplication::doGoogleLogin() {
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  GoogleLoginHandler::getInstance()->login([this, alive](int code, bool ok) {
    if (!alive->alive() || !ok) return;
    GoogleLoginHandler* google = GoogleLoginHandler::getInstance();
    googleSignInCompleted(code, google->getOAuthId(), google->getUserId());
  });
}

void RummyApplication::googleSignInCompleted(int resultCode, const std::string& oauthId, const std::string& userId) {
  // Zero is the one code taken as success; any other leaves the stored login, its kind included,
  // unchanged.
  if (resultCode != 0) return;
  storeLoginValue(appcore::kLoginKindKey, appcore::kLoginKindGoogle);
  storeLoginValue(appcore::kGoogleTokenKey, oauthId);
  storeLoginValue(appcore::kGoogleUserIdKey, userId);
}

// Removes the dialog on both outcomes. A failure falls back to doGuestLogin, which still decides
// by the client's state whether a guest login can start.
void RummyApplication::socialLoginDone(bool success) {
  callHook(m_loginHooks.removeMessageDialog);
  if (!success) {
    doGuestLogin();
    return;
  }
  if (m_session) m_session->DoLoginMainApp();
}

void RummyApplication::setExpiryToken(const std::string& expiry) {
  // An empty expiry is ignored, so it cannot wipe the one already stored.
  if (!expiry.empty()) storeLoginValue(appcore::kAccountExpiryKey, expiry);
}

bool RummyApplication::isLoggedIn() const {
  const CJabber* jabber = currentJabber();
  return jabber && jabber->IsLoggedIn();
}

// Judged by the node part of the player's own address. Without an own record the answer is false,
// so false alone does not prove an account login.
bool RummyApplication::isGuestUser() const {
  const CFriend* mine = getMineInfo();
  return mine && appcore::isGuestNode(mine->GetJid().node());
}

// The copy under kFacebookTokenKey stays, and that is the one checkForDirectFBLogin looks at.
void RummyApplication::emptyFBSavedToken() { storeLoginValue(appcore::kFacebookTokenWithPhoneKey, ""); }

void RummyApplication::testFb() { activateSocialApp(); }
