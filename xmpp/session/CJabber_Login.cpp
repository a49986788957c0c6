// CJabber: login kinds, the session state machine, time-outs and the close.

#include <typeinfo>

#include <memory>
#include <string>
#include <string_view>

#include "xmpp/records/AdminMessageInfo.h"
#include "xmpp/records/AnalyticsParameter.h"
#include "CJabber.h"
#include "CJabber_internal.h"
#include "xmpp/records/DeeplinkData.h"
#include "xmpp/tasks/platform/AnalyticsParameterTask.h"
#include "xmpp/tasks/platform/FriendsInfoTask.h"
#include "xmpp/tasks/platform/GameAdminMessageListenerTask.h"
#include "xmpp/tasks/platform/GameFBPostListenerTask.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/IAPurchaser.h"
#include "xmpp/tasks/platform/MessagePushTask.h"
#include "xmpp/tasks/platform/PeriodicPingOutTask.h"
#include "xmpp/tasks/platform/PresenceOutTask.h"
#include "xmpp/tasks/platform/ProcessDeeplinkTask.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/StreamError.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/talk_base/CryptString.h"
#include "jingle/talk_base/SocketAddress.h"
#include "jingle/talk_base/Thread.h"

namespace {

constexpr const char* kErrorTexts[] = {
    "",
    "Malformed XML or encoding error",
    "XMPP stream error",
    "XMPP version error",
    "User is not authorized (Check your username and password)",
    "TLS could not be negotiated",
    "Authentication could not be negotiated",
    "Resource or session binding could not be negotiated",
    "Connection closed by output handler.",
    "Closed by </stream:stream>",
    "Socket error",
};

constexpr const char* kLoginTypeTexts[] = {"none", "guest", "facebook", "google"};

talk_base::CryptString Password(const std::string& text) {
  return talk_base::CryptString(talk_base::InsecureCryptStringImpl(text));
}

}  // namespace

// ---- login kinds (main thread) ----

bool CJabber::StartLogin(const char* logLine) {
  Log(logLine);
  if (m_thread.load() != nullptr) {
    Log(IsLoggedOut() ? "Returning as Mainthread is not fully Destroyed" : "Returning as Not LoggedOut");
    return false;
  }
  return m_settings != nullptr;
}

void CJabber::LoginGuest(std::string guestId) {
  if (!StartLogin("Performing Guest Login")) return;
  m_settings->set_user_MD5(guestId);
  m_settings->pass = Password(guestId);
  DoNormalLogin();
  m_loginType = kLoginGuest;
}

void CJabber::LoginGuest(std::string user, std::string password) {
  if (!StartLogin("Performing Guest Login (deprecated)")) return;
  m_settings->user = user;
  m_settings->pass = Password(password);
  DoNormalLogin();
  m_loginType = kLoginGuest;
}

void CJabber::LoginFacebook(std::string user, std::string password) {
  if (!StartLogin("Performing Facebook Login")) return;
  m_settings->user = user;
  m_settings->pass = Password(password);
  DoNormalLogin();
  m_loginType = kLoginFacebook;
}

void CJabber::LoginGoogle(std::string user, std::string password) {
  if (!StartLogin("Performing Google Login")) return;
  m_settings->set_user_MD5(user);
  m_settings->pass = Password(password);
  DoNormalLogin();
  m_loginType = kLoginGoogle;
}

void CJabber::DoLogout(bool userAsked) {
  m_logoutRequested = userAsked;
  m_actualLogout = userAsked;
  Post(MSG_LOGOUT);
}

std::string CJabber::LoginTypeText(int code) {
  return code >= 0 && code <= kLoginGoogle ? kLoginTypeTexts[code] : "none";
}

std::string CJabber::getLoginTypeValue() const { return LoginTypeText(m_loginType); }

std::string CJabber::GetErrorStr(int error, const buzz::XmlElement* streamError) {
  if (error == buzz::XmppEngine::ERROR_STREAM && streamError) {
    const buzz::XmlElement* text = streamError->FirstNamed(buzz::QN_XSTREAM_TEXT);
    if (text) return text->BodyText();
  }
  const int count = static_cast<int>(sizeof(kErrorTexts) / sizeof(kErrorTexts[0]));
  return error >= 0 && error < count ? kErrorTexts[error] : "Unknown error";
}

buzz::Jid CJabber::GetMyJid() const {
  if (GetJabberState() != kStateOpen) return buzz::Jid();
  std::lock_guard<std::mutex> lock(m_statusLock);
  return m_status.jid();
}

buzz::Jid CJabber::getGameServer() const {
  return m_settings ? buzz::Jid(m_settings->gameServiceDomain) : buzz::Jid();
}

buzz::Jid CJabber::getBaseServer() const { return m_settings ? buzz::Jid(m_settings->host) : buzz::Jid(); }

void CJabber::OnNetworkChanged(bool*) { talk_base::SocketAddress::clearCache(); }

// ---- XMPP thread ----

void CJabber::DoLogin_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::DoLogin_x");
  if (!IsLoggedOut() || !m_settings || !m_pump) return;
  OnStateChange(buzz::XmppEngine::STATE_START);
  const std::string host = m_settings->server.hostname();
  if (auto entry = talk_base::SocketAddress::next(host)) {
    m_serverEntry = *entry;
    Log("jabber " + entry->host + " resolved to " + entry->ip.ToString() + "\n");
  } else {
    m_serverEntry = talk_base::DNSCache();
  }
  m_settings->server.SetIP(m_serverEntry.ip);
  m_pump->DoLogin(*m_settings, m_socketFactory(*m_settings), nullptr);
}

void CJabber::DoLogout_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::DoLogout_x");
  if (!IsLoggedOut() && m_pump) {
    m_pump->DoDisconnect();
    // A client that never reached its engine reports nothing: close here.
    OnStateChange(buzz::XmppEngine::STATE_CLOSED);
  } else {
    OnStateChange(buzz::XmppEngine::STATE_CLOSED);
  }
}

void CJabber::OnStateChange(buzz::XmppEngine::State state) {
  if (!isMainThreadActive()) {
    Log("OnStateChange Returning As MainThread is cleaning up");
    return;
  }
  if (m_closeReported) {
    // The session already ended; what the kit reports from now on is stale.
    if (state == buzz::XmppEngine::STATE_CLOSED) m_listenersStarted = false;
    return;
  }
  const int oldState = m_state.load();
  // Open and closed store their state themselves (below).
  if (state != buzz::XmppEngine::STATE_OPEN && state != buzz::XmppEngine::STATE_CLOSED) m_state.store(state);
  switch (state) {
    case buzz::XmppEngine::STATE_START:
      Log("Connecting...");
      Post(MSG_CONNECT_TIMEOUT, kConnectTimeoutMs);
      PostToMainIfAlive([this] { SignalStateChange(); });
      break;
    case buzz::XmppEngine::STATE_OPENING:
      Log("Logging in...");
      InitListeners();
      ClearPosted_x(MSG_CONNECT_TIMEOUT);
      Post(MSG_LOGIN_TIMEOUT, kLoginTimeoutMs);
      PostToMainIfAlive([this] { SignalStateChange(); });
      break;
    case buzz::XmppEngine::STATE_OPEN:
      OnSessionOpen_x();
      break;
    case buzz::XmppEngine::STATE_CLOSED:
      OnSessionClosed_x(oldState);
      break;
    default:
      break;
  }
}

void CJabber::OnSessionOpen_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::OnSessionOpen_x");
  buzz::XmppClient* client = getXmppClient();
  {
    std::lock_guard<std::mutex> lock(m_statusLock);
    m_status = buzz::Status();
    if (client) m_status.set_jid(client->jid());
    m_status.set_available(true);
    m_status.set_status("Available");
    m_status.set_show(buzz::Status::SHOW_ONLINE);
    m_status.set_priority(0);
    m_status.set_know_capabilities(true);
    m_status.set_voice_capability(true);
    m_status.set_version("1.0.0.67");
  }
  m_state.store(kStateOpen);  // after the JID, so GetMyJid never sees a half-filled status
  ClearPosted_x(MSG_CONNECT_TIMEOUT);
  ClearPosted_x(MSG_LOGIN_TIMEOUT);
  InitPresence();
  Log("Logged In...");
  m_actualLogout = true;
  PostToMainIfAlive([this] {
    SignalStateChange();
    SignalLoggedIn();
    HandleLoggedIn();
  });
}

void CJabber::OnSessionClosed_x(int oldState) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::OnSessionClosed_x");
  m_listenersStarted = false;
  if (oldState == kStateClosed) return;
  m_closeReported = true;
  ClearPosted_x();  // time-outs, task polls and jobs alike
  int subcode = 0;
  int error = buzz::XmppEngine::ERROR_NONE;
  std::string text;
  if (m_pump) {
    // A stream error's subcode is its condition (buzz::StreamErrorCondition):
    // the application tells another login ("conflict") from a server that
    // went away ("system-shutdown" and the rest) by it.
    error = m_pump->client()->GetError(&subcode);
    text = GetErrorStr(error, m_pump->client()->GetStreamError());
    if (error == buzz::XmppEngine::ERROR_STREAM) {
      const std::string_view condition =
          buzz::StreamErrorConditionName(static_cast<buzz::StreamErrorCondition>(subcode));
      text += " (" + std::string(condition.empty() ? "no condition" : condition) + ")";
    }
  }
  Log("Logged Out...  " + text);
  const bool noServerLeft = DropServerAddress_x(oldState, error);
  // A close of our own (time-out, failed ping) ends the connection too.
  if (m_pump && m_pump->client()->GetState() != buzz::XmppEngine::STATE_CLOSED) m_pump->DoDisconnect();
  m_state.store(kStateConnecting);  // logged out only once the main thread has handled it
  PostToMainIfAlive([this, error, subcode, noServerLeft] {
    HandleLoggedOut();
    m_state.store(kStateClosed);
    SignalStateChange();
    const bool actual = m_actualLogout.load();
    SignalLoggedOut(error, subcode, actual, noServerLeft);
  });
}

bool CJabber::DropServerAddress_x(int oldState, int error) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::DropServerAddress_x");
  if (m_logoutRequested || error == buzz::XmppEngine::ERROR_UNAUTHORIZED || error == buzz::XmppEngine::ERROR_TLS) {
    return false;
  }
  const bool blamed = oldState == kStateOpen ||
                      (error != buzz::XmppEngine::ERROR_STREAM && error != buzz::XmppEngine::ERROR_VERSION);
  if (!blamed) return false;
  talk_base::SocketAddress::RemoveCachedHost(m_serverEntry);
  m_serverEntry = talk_base::DNSCache();
  m_actualLogout = false;
  if (talk_base::SocketAddress::CacheSize() != 0) return false;
  PostToMainIfAlive([this] { SignalCheckForMaintenance(); });
  return true;
}

void CJabber::OnPingFailed() {
  Log("Ping failed");
  OnStateChange(buzz::XmppEngine::STATE_CLOSED);
}

void CJabber::OnPingmeBackFailed(buzz::XmppTask* task) {
  if (task) OnRequestTimedOut(task, typeid(*task).name());
  else OnStateChange(buzz::XmppEngine::STATE_CLOSED);
}

void CJabber::OnRequestTimedOut(buzz::XmppTask* task, const std::string& className) {
  if (task) {
    ReportTimedOut_x(className);
  } else {
    OnStateChange(buzz::XmppEngine::STATE_CLOSED);
  }
}

void CJabber::ReportTimedOut_x(const std::string& className) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::ReportTimedOut_x");
  PostToMainIfAlive([this, className] { SignalRequestTimedOut(className); });
  OnStateChange(buzz::XmppEngine::STATE_CLOSED);
}

void CJabber::InitListeners() {
  buzz::XmppClient* client = getXmppClient();
  if (m_listenersStarted || !client) return;
  auto* ping = new buzz::PeriodicPingOutTask(client);
  ping->SignalPingFailed.connect(this, &CJabber::OnPingFailed);
  ping->Send();
  ping->Start();
  StartListenerTasks_x(client);
  // The push listeners of the game (SignalInitListeners' slots) hang from the same client.
  SignalInitListeners();
  m_listenersStarted = true;
}

// The client's own push listeners. Their callbacks run on the main thread
// (the listener template posts them there) and only while this client lives;
// each takes the record it is handed. The tasks take pushes only from the
// connected server's and the game service's domains.
void CJabber::StartListenerTasks_x(buzz::XmppClient* client) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::StartListenerTasks_x");
  const std::shared_ptr<talk_base::SafetyFlag> alive = AliveToken();
  auto live = [alive] { return alive->alive(); };
  auto* friends = new buzz::FriendsInfoTask();
  friends->callback = [this, live](FriendInfoStrct* record) {
    if (live()) OnFriendsList(record);
    else delete record;
  };
  friends->Start();
  auto* admin = new talk_common::GameAdminMessageListenerTask();
  admin->callback = [this, live](AdminMessageInfo* record) {
    if (live() && !SignalAdminMessage.is_empty()) SignalAdminMessage(record);
    else delete record;
  };
  admin->Start();
  auto* deeplink = new talk_common::ProcessDeeplinkTask();
  deeplink->callback = [this, live](DeeplinkData* record) {
    std::unique_ptr<DeeplinkData> owned(record);
    if (live() && owned) SignalDeepLink(std::string(owned->deeplink));
  };
  deeplink->Start();
  auto* post = new buzz::GameFBPostListenerTask();
  post->callback = [this, live](std::string* text) {
    std::unique_ptr<std::string> owned(text);
    if (live() && owned) SignalFBPostReceived(std::string(*owned));
  };
  post->Start();
  // The analytics parameters go to the analytics front (a copy; the record is freed).
  auto* analytics = new talk_common::AnalyticsParameterTask();
  analytics->callback = [live](AnalyticsParameter* record) {
    std::unique_ptr<AnalyticsParameter> owned(record);
    if (!live() || !owned) return;
    velmo::AnalyticsHandler::getInstance()->setParamsFromServer(
        {owned->level, owned->chips, owned->is_paid_user, owned->is_first_time_login, owned->keys_ini_url,
         owned->events_ini_url});
  };
  analytics->Start();
  auto* messages = new buzz::MessagePushTask(client);
  messages->SignalMessageReceived.connect(this, &CJabber::OnMessageReceived);
  messages->Start();
}

void CJabber::InitPresence() {
  buzz::XmppClient* client = getXmppClient();
  if (!client) return;
  auto* presence = new buzz::PresenceOutTask(client);
  {
    std::lock_guard<std::mutex> lock(m_statusLock);
    presence->Send(m_status);
  }
  presence->Start();
}

// ---- main thread ----

void CJabber::HandleLoggedIn() {
  LoginNotify();
  velmo::IAPurchaser::GetInstance()->AddInAppListener(this);
  velmo::AnalyticsHandler::getInstance()->setSessionStartTime();
  initDataStore();
  QueueProductListJob();
}

void CJabber::HandleLoggedOut() {
  m_friendStore->ClearStore();
  m_loginType = kLoginNone;
  velmo::IAPurchaser::GetInstance()->RemoveInAppListener(this);
  m_productOffers.reset();
}
