// RummyApplication: the logouts (the stored login forgotten, the Facebook
// adapter told, the XMPP session ended), the sign-up information file's
// removal and the poller that leaves a table once the player is logged in.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "LoginDecisions.h"
#include "RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "velmo/FacebookHandler.h"
#include "velmo/Log.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr int kHideEventLeftFromNotification = 0;

// Writes the logout's values, each to the store its key belongs in.
void writeLogoutValues(appcore::LogoutKind kind) {
  // logoutWrites decides which keys each kind of logout touches; this loop only applies the list,
  // so a new key belongs there.
  for (const appcore::StoredWrite& write : appcore::logoutWrites(kind)) {
    // The casts give both branches the common base type; the conditional operator would not accept
    // two different pointer types otherwise.
    engine::KeyValueStore* store = write.secret ? static_cast<engine::KeyValueStore*>(engine::SecureStore::getInstance())
                                                : static_cast<engine::KeyValueStore*>(engine::UserDefault::getInstance());
    if (write.kind == appcore::StoredWrite::Kind::kBoolFalse) {
      store->setBoolForKey(write.key, false);
    } else {
      store->setStringForKey(write.key, write.value);
    }
  }
}

void flushLogoutStores() {
  engine::UserDefault::getInstance()->flush();
  engine::SecureStore::getInstance()->flush();
}

// Marks a logout's handling as running for the scope.
class LogoutScope {
 public:
  // Sets the flag at once; the destructor clears it on every way out of the scope, early returns
  // included.
  explicit LogoutScope(bool* running) : running_(running) { *running_ = true; }
  ~LogoutScope() { *running_ = false; }
  // A copy's destructor would clear the flag while the first scope is still running, so copying is
  // ruled out.
  LogoutScope(const LogoutScope&) = delete;
  LogoutScope& operator=(const LogoutScope&) = delete;

 private:
  // Not owned: the flag must outlive the scope.
  bool* running_;
};

void logIgnoredLogout() {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "logout already running: ignored");
}

// The one XMPP client, or null before it is made.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

}  // namespace

// Takes the guard once around both halves. It calls runDologout and not dologout, because dologout
// would find the flag already set and ignore the call.
void RummyApplication::doVelmoLogOut() {
  if (m_logoutRunning) return logIgnoredLogout();
  LogoutScope scope(&m_logoutRunning);
  runVelmoLogOut();
  runDologout();
}

// The logout without the Facebook part: stored values, friend list and XMPP session only.
void RummyApplication::dologout() {
  if (m_logoutRunning) return logIgnoredLogout();
  LogoutScope scope(&m_logoutRunning);
  runDologout();
}

// Forgets the stored login and tells the Facebook adapter, but leaves the XMPP session running:
// DoLogoutMainApp is not called here.
void RummyApplication::doFBLogOut() {
  if (m_logoutRunning) return logIgnoredLogout();
  LogoutScope scope(&m_logoutRunning);
  writeLogoutValues(appcore::LogoutKind::kFBLogOut);
  if (m_session && m_session->GetClientSettings()) m_session->GetClientSettings()->user.clear();
  // Flushed before the adapter is called, so the values are already on file if the app dies during
  // its logout.
  flushLogoutStores();
  FacebookHandler::getInstance()->logout();
}

// Does not test m_logoutRunning itself: the caller must hold a LogoutScope.
void RummyApplication::runVelmoLogOut() {
  writeLogoutValues(appcore::LogoutKind::kVelmoLogOut);
  if (m_session && m_session->GetClientSettings()) m_session->GetClientSettings()->user.clear();
  flushLogoutStores();
  FacebookHandler::getInstance()->logout();
}

// Also runs under the caller's LogoutScope. The stored login is emptied before the session is
// ended, so code that reacts to the session's end finds the old login gone.
void RummyApplication::runDologout() {
  deactivateSocialApp();
  writeLogoutValues(appcore::LogoutKind::kDologout);
  // The emptied tokens reach the file now: a kill after the logout must not bring them back.
  engine::SecureStore::getInstance()->flush();
  CJabber* jabber = currentJabber();
  if (jabber && jabber->GetFriendStore()) jabber->GetFriendStore()->ClearStore();
  if (m_session) m_session->DoLogoutMainApp(true);
  m_loginSceneSection = 1;
  m_loginAnimationShown = true;
}

void RummyApplication::clearData() {
  // The file is first truncated, then deleted, so its contents are gone even if the delete fails.
  // The inner block closes the stream before std::remove, since some platforms refuse to delete an
  // open file.
  const std::string path = engine::FileUtils::getInstance()->getWritablePath() + appcore::kSignUpInfoFile;
  { std::ofstream emptied(path, std::ios::out | std::ios::trunc); }
  std::remove(path.c_str());
}

void RummyApplication::afterLogInLeaveTable(const std::string& tableId) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "TABLE ID FROM PUSH NOTIFICATION %s",
                                      tableId.c_str());
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  // Repeats until checkLoginState unschedules it by the same key and target. The table id is
  // captured by value because the caller's string may be gone by the first tick.
  engine::Director::getInstance()->getScheduler()->schedule(
      [this, alive, tableId](float elapsed) {
        if (alive->alive()) checkLoginState(elapsed, tableId);
      },
      this, appcore::kLeaveAfterLoginInterval, false, appcore::kLeaveAfterLoginKey);
}

void RummyApplication::checkLoginState(float /*elapsed*/, const std::string& tableId) {
  const CJabber* jabber = currentJabber();
  // No client yet counts as kStateNone, so polling can begin before the client is made.
  const int state = jabber ? jabber->GetJabberState() : CJabber::kStateNone;
  const appcore::LeavePollStep step = appcore::leavePollStep(state, m_rummyGame != nullptr);
  if (step.stop) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(appcore::kLeaveAfterLoginKey, this)) {
      scheduler->unschedule(appcore::kLeaveAfterLoginKey, this);
    }
  }
  // Stop and leave are separate answers: polling can end without a table being left.
  if (!step.leave) return;
  std::string heldTableId;
  // Leaves only the table the notification named: for "t7" while "t9" is held, leaveTable is
  // skipped, but the hide hook below still runs.
  if (getCurrentGameTableId(&heldTableId) && heldTableId == tableId) m_rummyGame->leaveTable();
  if (m_loginHooks.hideRummyTable) m_loginHooks.hideRummyTable(kHideEventLeftFromNotification);
}
