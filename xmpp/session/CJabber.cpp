// CJabber: the instance, the XMPP thread's lifecycle, the message loop and the job queue.

#include "CJabber.h"
#include "CJabber_internal.h"

#include <cstdint>
#include <cstdlib>

#include "velmo/AnalyticsHandler.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/tasks/GameTaskHooks.h"
#include "velmo/IAPurchaser.h"
#include "velmo/Log.h"
#include "xmpp/login/OpenSSLAdapter.h"
#include "xmpp/tasks/platform/SendLuaInfoTask.h"
#include "xmpp/login/XmppClientConnection.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/SSLAdapter.h"
#include "jingle/talk_base/Thread.h"

CJabber* CJabber::m_jabber = nullptr;
std::atomic<buzz::XmppClient*> CJabber::iXmppClient{nullptr};

namespace {

// m_thread holds this while Clear tears the thread down, so that the XMPP
// thread stops posting to itself. Never dereferenced.
talk_base::Thread* TearingDown() {
  static const std::uintptr_t kSentinel = 0xdeadbeef;
  return reinterpret_cast<talk_base::Thread*>(kSentinel);
}

bool Usable(talk_base::Thread* thread) { return thread && thread != TearingDown(); }

}  // namespace

void CJabber::init(buzz::XmppClientSettings* settings) {
  if (!settings) return;
  delete m_jabber;  // its destructor clears m_jabber
  // The pointer may be dropped because the constructor stores the new client in m_jabber itself.
  new CJabber(settings);
}

CJabber* CJabber::getInstance() {
  if (!m_jabber) throw JabberException();
  return m_jabber;
}

CJabber* CJabber::createInstance() {
  if (!m_jabber) init(new buzz::XmppClientSettings());
  return m_jabber;
}

void CJabber::destruct() { delete m_jabber; }

void CJabber::InstallSendLuaInfoHook() {
  // The client is looked up when a packet is sent, so the hook keeps working after init has
  // replaced the client.
  talk_common::SendLuaInfoTask::InstallLuaBridgeHook([](std::function<void()> job) {
    if (CJabber::isJabberInitialised()) CJabber::getInstance()->StartNotifierTask(std::move(job));
  });
}

CJabber::CJabber(buzz::XmppClientSettings* settings)
    : m_settings(settings), m_friendStore(std::make_unique<CFriendStore>()) {
  m_jabber = this;
  srand48(talk_base::Time());
  talk_base::OpenSSLAdapter::Install();
  talk_base::InitializeSSL(nullptr);
  // Defaults for the socket and the login parts; SetConnectionFactoryForTesting can replace
  // either.
  m_socketFactory = [](const buzz::XmppClientSettings& s) -> buzz::AsyncSocket* { return new buzz::XmppSocket(s); };
  m_clientConfigurer = [](buzz::XmppClient* client) { buzz::XmppClientConnection::Configure(client); };
  InstallSendLuaInfoHook();
  // The analytics front's tables, then the network listener: a network
  // change empties the server-address cache (told on the main thread; the
  // device helper keeps the listener, so it checks liveness).
  PostToMainIfAlive([this] {
    velmo::AnalyticsHandler::getInstance()->initialize();
    velmo::DeviceHelper::getInstance()->SetNetworkChangeListener(
        talk_base::SafeTask(m_alive, [this](bool reachable) { OnNetworkChanged(&reachable); }));
  });
  if (m_settings && m_settings->installTrack) InstallNotify();
}

CJabber::~CJabber() {
  // Comes first, so that jobs already waiting on the main thread find the client dead and do
  // nothing during the teardown below.
  m_alive->SetNotAlive();
  if (velmo::AnalyticsHandler* front = velmo::AnalyticsHandler::existingInstance()) front->stop();
  m_friendStore.reset();
  // Stops and deletes the XMPP thread before the offers and the settings are released.
  Clear(false);
  m_productOffers.reset();
  velmo::IAPurchaser::Destruct();
  m_settings.reset();
  if (m_jabber == this) m_jabber = nullptr;
}

// Builds the session's parts while no thread runs yet, so the client, the task hooks and the flags
// are all set before the first message is handled. The thread is built over the socket server,
// which must therefore exist first and outlive it.
void CJabber::Init() {
  m_socketServer = std::make_unique<talk_base::PhysicalSocketServer>();
  m_pump = std::make_unique<buzz::XmppPump>();
  buzz::XmppClient* client = m_pump->client();
  m_clientConfigurer(client);
  client->SignalStateChange.connect(this, &CJabber::OnStateChange);
  iXmppClient.store(client);
  buzz::GameTaskHooks::SetParent(client);
  buzz::GameTaskHooks::SetGameServiceDomain(m_settings ? m_settings->gameServiceDomain : std::string());
  buzz::GameTaskHooks::SetTimeoutReporter(
      [this](buzz::XmppTask* task, const std::string& className) { OnRequestTimedOut(task, className); });
  m_listenersStarted = false;
  m_closeReported = false;
  m_thread.store(new talk_base::Thread(m_socketServer.get()));
  // Set together with m_thread; the two differ only during Clear, when m_thread holds the marker.
  m_checkedThread.store(m_thread.load());
  buzz::GameTaskHooks::SetTaskThread(m_thread.load());
}

void CJabber::DoNormalLogin() {
  if (!m_settings) return;
  m_settings->useTls = true;
  velmo::IAPurchaser::GetInstance()->Load(m_settings->billingKey);
  m_logoutRequested = false;
  Init();
  talk_base::Thread* thread = m_thread.load();
  if (!Usable(thread)) return;
  thread->Start();
  // Starts the polling chain, which PollTasks_x then keeps going by posting its own next message.
  Post(MSG_POLL_TASKS);
  Post(MSG_LOGIN);
}

void CJabber::Clear(bool relogin) {
  // The exchange swaps in the marker in one step: from here on Post drops new messages, while this
  // call alone holds the real thread.
  talk_base::Thread* thread = m_thread.exchange(TearingDown());
  if (Usable(thread)) {
    // Removes what is still queued for this client, so that none of it runs before the clean-up.
    thread->Clear(this);
    // Send waits until the message is handled, so the pump is deleted on the XMPP thread before
    // the thread is stopped.
    thread->Send(this, MSG_CLEANUP);
    thread->Stop();
    if (m_pump) {
      // The thread had ended, so it refused the clean-up. Nothing runs on it
      // any more: its tasks go here, this thread standing in for it, before
      // the thread object they name is deleted.
      const bool standIn = thread->WrapCurrent();
      Cleanup_x();
      if (standIn) thread->UnwrapCurrent();
    }
    // Cleared before the delete, so that ClearPosted_x and the thread checks cannot reach a
    // deleted thread.
    m_checkedThread.store(nullptr);
    delete thread;
  }
  m_pump.reset();  // a pump whose thread never ran
  {
    // Jobs queued by other threads while the thread was torn down.
    talk_base::CritScope lock(&m_jobLock);
    m_jobQueue.clear();
  }
  // Replaces the marker with null only after the teardown; until then the thread counts as
  // unusable.
  m_thread.store(nullptr);
  // Goes after the thread that was built over it.
  m_socketServer.reset();
  m_state.store(kStateNone);
  // Runs last, because Init fills the same members that were just emptied.
  if (relogin) DoNormalLogin();
}

// Tells about the XMPP thread, despite the name; both null and the teardown marker count as
// inactive.
bool CJabber::isMainThreadActive() const { return Usable(m_thread.load()); }

talk_base::Thread* CJabber::GetThreadForTesting() const {
  talk_base::Thread* thread = m_thread.load();
  return Usable(thread) ? thread : nullptr;
}

void CJabber::SetConnectionFactoryForTesting(SocketFactory socketFactory, ClientConfigurer configurer) {
  // An empty function keeps the current one. The configurer is next used by Init, so a running
  // session is not affected.
  if (socketFactory) m_socketFactory = std::move(socketFactory);
  if (configurer) m_clientConfigurer = std::move(configurer);
}

void CJabber::Post(int id, int delayMs) {
  // Loaded once for both the check and the use; a second load could return the marker after the
  // check had passed.
  talk_base::Thread* thread = m_thread.load();
  if (!Usable(thread)) return;
  if (delayMs > 0) {
    thread->PostDelayed(delayMs, this, id);
  } else {
    thread->Post(this, id);
  }
}

void CJabber::ClearPosted_x(uint32_t id) {
  if (talk_base::Thread* thread = m_checkedThread.load()) thread->Clear(this, id);
}

void CJabber::PostToMainIfAlive(std::function<void()> job) {
  PostToMain(talk_base::SafeTask(m_alive, std::move(job)));
}

void CJabber::OnMessage(talk_base::Message* message) {
  switch (message->message_id) {
    case MSG_LOGIN:
      DoLogin_x();
      break;
    case MSG_CLEANUP:
      Cleanup_x();
      break;
    case MSG_LOGOUT:
      DoLogout_x();
      break;
    case MSG_POLL_TASKS:
      PollTasks_x();
      break;
    case MSG_PING:
      StartSinglePing_x();
      break;
    case MSG_CONNECT_TIMEOUT:
    case MSG_LOGIN_TIMEOUT:
      Log(message->message_id == MSG_CONNECT_TIMEOUT ? "Connect timed out" : "Login timed out");
      // A time-out takes the same road as a close reported by the kit client.
      OnStateChange(buzz::XmppEngine::STATE_CLOSED);
      break;
    case MSG_SEND_PRESENCE:
      InitPresence();
      break;
    case MSG_RUN_JOB:
      RunJob_x();
      break;
    case MSG_SEND_MESSAGE:
    case MSG_SET_PUSH_TOKEN:
    case MSG_GET_PROMOTIONS:
    case MSG_GET_VCARD:
    case MSG_SET_VCARD:
    case MSG_FB_INVITE:
    case MSG_FB_INVITE_LIST:
    case MSG_CHAT_ACTION:
    case MSG_THEME_STORE_HASH:
    case MSG_THEME_STORE_ITEMS:
    case MSG_PURCHASE_THEME:
      HandleRequest_x(message);
      break;
    default:  // ids without an action
      break;
  }
  // The payload is freed here for every id, also those without an action. A handler that keeps it
  // must set pdata to null first; deleting null does nothing.
  delete message->pdata;
  message->pdata = nullptr;
}

void CJabber::Cleanup_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::Cleanup_x");
  {
    talk_base::CritScope lock(&m_jobLock);
    m_jobQueue.clear();
  }
  // The shared pointers to the client and the thread are withdrawn before the pump goes, so that
  // nothing can look up a client that is being destroyed.
  iXmppClient.store(nullptr);
  buzz::GameTaskHooks::SetParent(nullptr);
  buzz::GameTaskHooks::SetTimeoutReporter(nullptr);
  buzz::GameTaskHooks::SetTaskThread(nullptr);
  m_pump.reset();
}

void CJabber::PollTasks_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::PollTasks_x");
  if (m_pump) m_pump->PollTasks();
  // Polls again after 5000 ms. Once Clear has set the marker, Post refuses and the chain ends.
  Post(MSG_POLL_TASKS, kPollPeriodMs);
}

void CJabber::StartNotifierTask(const std::function<void()>& job) {
  // The state is checked only on entry; a job accepted just before a close may still be discarded
  // unrun by the teardown.
  if (m_state.load() != kStateOpen || !job) return;
  {
    talk_base::CritScope lock(&m_jobLock);
    m_jobQueue.push_back(job);
  }
  // One message goes out per job, and each message runs one: three queued jobs give three
  // messages, with other messages free to run in between.
  Post(MSG_RUN_JOB);
}

void CJabber::RunJob_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::RunJob_x");
  // Once Clear has begun, queued jobs are discarded unrun.
  if (isMainThreadActive()) RunNextJob_x();
}

bool CJabber::RunNextJob_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::RunNextJob_x");
  std::function<void()> job;
  {
    talk_base::CritScope lock(&m_jobLock);
    // The queue may be empty although a message arrived, since Cleanup_x and Clear empty it
    // without regard to messages.
    if (m_jobQueue.empty()) return false;
    job = m_jobQueue.front();
    m_jobQueue.pop_front();
  }
  // Runs after the lock is released, so a long job does not block other threads that queue work or
  // read the count.
  job();
  return true;
}

std::size_t CJabber::PendingJobCount() const {
  talk_base::CritScope lock(&m_jobLock);
  return m_jobQueue.size();
}

void CJabber::Log(const std::string& line) const {
  // The line is passed as an argument, not as the format, so a '%' in it is printed as it stands.
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, m_logTag, "%s", line.c_str());
}
