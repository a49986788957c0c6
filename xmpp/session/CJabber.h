#pragma once
// The one XMPP client of the process: the XMPP thread of the session, its
// pump and kit client, the job queue, the session state machine, and the
// signals through which the session reaches the rest of the system.
//
// Threads:
// - Main thread: init/destruct, the login operations, Clear, DoLogout, the
//   request operations, and every signal but SignalInitListeners.
// - XMPP thread (one per session, made by Init, torn down by Clear): OnMessage,
//   OnStateChange, the tasks, InitListeners/InitPresence and the slots of
//   SignalInitListeners.
// The only road in is a message posted to the XMPP thread (StartNotifierTask
// for jobs); the only road out is buzz::PostOnMainThread::PostToMain. Jobs
// posted to the main thread hold a liveness token, so a job that arrives
// after the client was destroyed does nothing.
//
// Session states are the engine's: 0 none, 1 connecting, 2 logging in, 3 open,
// 4 closed. A close passes through 1 on the XMPP thread and becomes 4 only when
// the main thread has handled it (HandleLoggedOut, then SignalStateChange and
// SignalLoggedOut). A close ends the session at once: a time-out or failed
// ping also disconnects the kit client, and whatever the kit reports after
// the first close of a session is ignored, so the application hears of each
// session's end exactly once.
//
// Each session that reaches the logging-in state gets the client's own push
// listeners (friends info, admin messages, deep links, Facebook posts, chat
// messages) before SignalInitListeners. The client is also the in-app
// purchaser's listener while a session is open (CJabber_Store.cpp): product
// list after each login, purchases stored, receipts sent, purchases consumed.

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CFriendStore.h"
#include "velmo/InAppPurchaseListener.h"
#include "xmpp/records/MessageReceivedType.h"
#include "xmpp/records/PaymentReceiptResult.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"
#include "xmpp/records/VirtualTheme.h"
#include "xmpp/tasks/PostOnMainThread.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/Status.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/sigslot/sigslot.h"
#include "jingle/talk_base/OwnedRecord.h"
#include "jingle/talk_base/SafetyFlag.h"
#include "jingle/talk_base/CriticalSection.h"
#include "jingle/talk_base/DNSCache.h"
#include "jingle/talk_base/MessageQueue.h"

namespace buzz {
class AsyncSocket;
class XmppClient;
class XmppPump;
class XmppTask;
}  // namespace buzz
namespace talk_base {
class PhysicalSocketServer;
class Thread;
}  // namespace talk_base

// Thrown by CJabber::getInstance when no client exists.
class JabberException : public std::exception {
 public:
  const char* what() const noexcept override { return "Jabber not initialised. Call init() first"; }
};

struct AdminMessageInfo;
struct FriendInfo;
struct FriendInfoStrct;
struct LeaderBoardInfo;
struct GameChatActionStruct;
struct GiftInfo;
struct PromotionalGame;
namespace Zuver_Ediriz {
struct GamePdmsStruct;
}  // namespace Zuver_Ediriz
struct VCardInfoStrt;
struct VirtualGiftStore;
struct VirtualThemeStore;

class CJabber : public sigslot::has_slots<sigslot::single_threaded>,
                public talk_base::MessageHandler,
                public buzz::PostOnMainThread,
                public velmo::InAppPurchaseListener {
 public:
  enum State { kStateNone = 0, kStateConnecting = 1, kStateLoggingIn = 2, kStateOpen = 3, kStateClosed = 4 };
  enum LoginType { kLoginNone = 0, kLoginGuest = 1, kLoginFacebook = 2, kLoginGoogle = 3 };
  // Messages of the XMPP thread. Ids without an action here do nothing.
  enum MessageId {
    MSG_LOGIN = 0,
    MSG_CLEANUP = 1,
    MSG_LOGOUT = 2,
    MSG_POLL_TASKS = 3,
    MSG_SEND_MESSAGE = 4,
    MSG_PING = 5,
    MSG_CONNECT_TIMEOUT = 6,
    MSG_LOGIN_TIMEOUT = 7,
    MSG_SET_PUSH_TOKEN = 8,
    MSG_GET_PROMOTIONS = 9,
    MSG_GET_VCARD = 10,
    MSG_SET_VCARD = 11,
    MSG_SEND_PRESENCE = 13,
    MSG_FB_INVITE = 19,
    MSG_FB_INVITE_LIST = 20,
    MSG_CHAT_ACTION = 21,
    MSG_THEME_STORE_HASH = 22,
    MSG_THEME_STORE_ITEMS = 23,
    MSG_PURCHASE_THEME = 24,
    MSG_RUN_JOB = 26,
  };
  static constexpr int kConnectTimeoutMs = 15000;
  static constexpr int kLoginTimeoutMs = 30000;
  static constexpr int kPollPeriodMs = 5000;

  // Makes the socket of one connection (ownership passes to the caller).
  using SocketFactory = std::function<buzz::AsyncSocket*(const buzz::XmppClientSettings&)>;
  // Puts the login parts into a new kit client.
  using ClientConfigurer = std::function<void(buzz::XmppClient*)>;

  // ---- the instance (main thread) ----
  // Null settings: nothing. Otherwise replaces the client, if any, with a
  // new one that owns `settings`.
  static void init(buzz::XmppClientSettings* settings);
  // The single client; throws JabberException when there is none.
  static CJabber* getInstance();
  static bool isJabberInitialised() { return m_jabber != nullptr; }
  // Deletes the client, if any.
  static void destruct();
  // Lets the rules scripts send their packets as jobs of the current client
  // (dropped when there is none). The constructor installs it. Main thread.
  static void InstallSendLuaInfoHook();
  // The kit client of the current session: the parent of every game task.
  // XMPP thread; null without a session.
  static buzz::XmppClient* getXmppClient() { return iXmppClient.load(); }
  // Test and tool doors: a client over default settings when none exists.
  static CJabber* createInstance();
  static void destroyInstance() { destruct(); }

  ~CJabber() override;

  // ---- thread and session lifecycle (main thread) ----
  // Makes the socket server, the pump (with a new kit client) and the thread (not started).
  void Init();
  // TLS on, the store key loaded into the purchaser, Init, thread started,
  // MSG_POLL_TASKS and MSG_LOGIN posted.
  void DoNormalLogin();
  void DoLogin() { DoNormalLogin(); }
  // Tears the session's thread down: pending messages removed, MSG_CLEANUP
  // sent (queued jobs discarded unrun, pump deleted), thread stopped and
  // deleted, state 0. With `relogin` a new login starts at once.
  void Clear(bool relogin);

  // ---- login kinds (main thread; refused while a thread exists) ----
  void LoginGuest(std::string guestId);
  void LoginGuest(std::string user, std::string password);
  void LoginFacebook(std::string user, std::string password);
  void LoginGoogle(std::string user, std::string password);
  // `userAsked`: the user asked to log out (kept as the actual-logout flag).
  void DoLogout(bool userAsked);

  // ---- crossing threads ----
  // Queues a job for the XMPP thread; accepted only while the session is open
  // (state 3), otherwise dropped without a trace. Jobs run one per
  // MSG_RUN_JOB, in the order queued, outside the queue's lock. Any thread.
  virtual void StartNotifierTask(const std::function<void()>& job);
  // Runs the oldest job on the calling thread; false when none waited. Test door.
  bool RunNextJob_x();
  std::size_t PendingJobCount() const;

  // ---- request operations (main thread) ----
  // Each posts its message only while the session is open and the XMPP
  // thread is usable; otherwise it does nothing. Results arrive through the
  // result callbacks below, as signals on the main thread.
  void SendMessageW(const buzz::Jid& to, const std::string& text);  // to the bare JID; no result
  void StartSinglePing();
  // Hands the push token to the analytics front (uninstall tracking) in
  // every state, then sends it to the server (an empty one too).
  void SetPushToken(std::string token);
  void GetPromotionalGames();
  // `info` passes to the request (freed when not posted); the success signal hands it on.
  void GetVcardInfo(VCardInfoStrt* info);
  void SetVCard(VCardInfoStrt* info);
  void SetPresence();
  void SendFacebookInvitation(const std::string& id, const std::string& text);
  void SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& text);
  // Posted without an action on the XMPP thread.
  void performChatActionFor(const std::string& a, const std::string& b, const std::string& c);
  void GetThemeStoreHash();
  void GetThemeStoreItems(const std::string& hash);
  void purchaseTheme(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
  // Stores the text as the settings' notify URL (no message).
  void SetNotifyUrlNineApps(const std::string& url);
  // The install (request type 0) and login (1) notices of install tracking:
  // posted to the main thread for velmo::AnalyticsHandler::notifyServer. Any thread.
  void InstallNotify();
  void LoginNotify();

  // ---- result callbacks (any thread): each raises its signal on the main thread ----
  void OnVcardInfoSuccess(VCardInfoStrt* info);
  void OnVcardInfoError();
  void OnGamePromotionsSuccess(std::vector<PromotionalGame>* games);
  void OnGamePromotionsError(const std::string& text);
  void OnFacebookInvitationSuccess(const std::string& text);
  void OnFacebookInvitationError(const std::string& text);
  // The friends-info push (takes `record`): on the main thread, each entry not yet
  // in the friend store (and not the player's own id; an empty id never) is added
  // offline, every entry's status is applied (SignalFriendStatusChanged on a change),
  // then SignalFriendsInfo(list, end); the record is deleted afterwards.
  void OnFriendsList(FriendInfoStrct* record);
  void OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                         bool flag);
  void OnSetPushTokenSuccess();
  void OnSetPushTokenError();
  void OnVCardSet();
  void OnVCardError(const buzz::Jid& jid, bool flag);
  void OnBuddyVCardUpdated(const buzz::Jid& jid, const std::string& a, const std::string& b, const std::string& c,
                           bool flag);
  void OnBuyGiftItemReceived(const std::string& text);
  void OnBuyGiftItemError(const std::string& text);
  void OnBuyGiftItemSuccess(GiftInfo* gift);
  void OnGetGiftStoreHashError(const std::string& text);
  void OnGetGiftStoreHashSuccess(const std::string& text);
  void OnGetGiftStoreItemsError(const std::string& text);
  void OnGetGiftStoreItemsSuccess(const std::string& text, VirtualGiftStore* store);
  void OnGiftItemReceived(const std::string& a, const std::string& b, const std::string& c);
  void OnGetThemeStoreHashError(const std::string& text);
  void OnGetThemeStoreHashSuccess(const std::string& text);
  void OnGetThemeStoreItemsError(const std::string& text);
  void OnGetThemeStoreItemsSuccess(const std::string& text, VirtualThemeStore* store);
  void OnPurchaseThemeError(VirtualTheme theme);
  void OnPurchaseThemeSuccess(VirtualTheme theme);
  void OnFeaturedThemeReceived(VirtualTheme theme);
  void OnGetPdmsError(const std::string& text);
  void OnGetPdmsSuccess(Zuver_Ediriz::GamePdmsStruct* pdms);
  void OnChatActionError(GameChatActionStruct* action);
  void OnChatActionSuccess(GameChatActionStruct* action);
  // Members of the same shape whose jobs do nothing.
  void OnFBPostReceived(const std::string& text);
  void OnPaymentError(const std::string& text, void* data, bool flag);
  void OnPaymentSuccess(const std::string& text, void* data, bool flag);
  // The friends' leaderboard reply (takes `info`), on the calling thread
  // (the request template calls it on the main thread): on success every
  // row joins the friend store (the player's own row as its CurrentUser),
  // then SignalFriendsLeaderBoard and SignalFriendList; nothing otherwise.
  void OnLeaderBoardReceived(bool ok, LeaderBoardInfo* info);

  // ---- the store (main thread) ----
  // Creates the purchase store's table; at every login.
  void initDataStore();
  // Holds `offers` (taken; it replaces the list held) and asks the store
  // for the details of its products, in order.
  void GetProductsDetails(Zuver_Ediriz::ProductAndOfferInfoStruct* offers);
  // Starts a store purchase with the player's JID node as payload (empty
  // while the session is not open).
  void PurchaseProduct(const std::string& productId);
  void insertPurchaseDataInDataStore(const std::string& productId, const std::string& receipt);
  // The product list held for the store; null when none. Main thread.
  Zuver_Ediriz::ProductAndOfferInfoStruct* GetProductOffers() const { return m_productOffers.get(); }
  // The store's answers (any thread): each hands its work to the main thread.
  void OnGetProductsSuccess(std::vector<Zuver_Ediriz::ProductInfoStruct> products) override;
  void OnGetProductsError(std::string error) override;
  // Stores the purchase, raises SignalProductPurchased for a held product,
  // and sends the receipt (while open); the server's answer consumes the
  // purchase (accepted, or "409": already known) or raises SignalReceiptError.
  void OnPurchaseSuccess(std::string purchaseData, std::string signature) override;
  void OnPurchaseError(std::string error) override;
  void OnConsumeSuccess(std::string) override {}
  void OnConsumeError(std::string) override {}

  // ---- session information ----
  int GetJabberState() const { return m_state.load(); }
  bool IsLoggedIn() const { return GetJabberState() == kStateOpen; }
  bool IsLoggedOut() const { return GetJabberState() == kStateNone || GetJabberState() == kStateClosed; }
  bool IsLoggingIn() const { return GetJabberState() == kStateConnecting || GetJabberState() == kStateLoggingIn; }
  int getLoginType() const { return m_loginType; }
  std::string getLoginTypeValue() const;
  static std::string LoginTypeText(int code);
  // The bound full JID while open, else the empty JID. Any thread.
  virtual buzz::Jid GetMyJid() const;
  buzz::Jid getGameServer() const;
  buzz::Jid getBaseServer() const;
  buzz::XmppClientSettings* GetSettings() const { return m_settings.get(); }
  // The XMPP thread exists and is not being torn down.
  bool isMainThreadActive() const;
  // The text of an engine error code; `streamError` (may be null) supplies
  // the server's own text for a stream error.
  static std::string GetErrorStr(int error, const buzz::XmlElement* streamError = nullptr);
  CFriendStore* GetFriendStore() { return m_friendStore.get(); }
  CFriendStore::FriendList GetFriendList() const { return m_friendStore->GetFriendList(); }
  CFriendStore::FriendList GetFriendsLeaderBoard() const { return m_friendStore->GetFriendsLeaderBoard(); }

  // ---- called by the kit and the tasks (XMPP thread) ----
  void OnMessage(talk_base::Message* message) override;
  void OnStateChange(buzz::XmppEngine::State state);
  void OnPingFailed();
  // A request got no reply in time: SignalRequestTimedOut with the task's
  // class name (when a task is given), then the session closes.
  void OnPingmeBackFailed(buzz::XmppTask* task);
  void OnRequestTimedOut(buzz::XmppTask* task, const std::string& className);

  // ---- main thread ----
  void HandleLoggedIn();
  void HandleLoggedOut();
  // Empties the server-address cache (the network changed). Any thread.
  void OnNetworkChanged(bool* reachable);

  // ---- test doors ----
  void SetStateForTesting(int state) { m_state.store(state); }
  // Replace how a connection gets its socket and login parts (defaults: the
  // kit's XmppSocket over the settings; XmppClientConnection::Configure).
  void SetConnectionFactoryForTesting(SocketFactory socketFactory, ClientConfigurer configurer);
  talk_base::Thread* GetThreadForTesting() const;
  buzz::XmppPump* GetPumpForTesting() const { return m_pump.get(); }

  // ---- signals (main thread, but SignalInitListeners: XMPP thread) ----
  sigslot::signal0<sigslot::single_threaded> SignalLoggedIn;
  sigslot::signal0<sigslot::single_threaded> SignalStateChange;
  // error, subcode, actual logout, no server left.
  sigslot::signal4<int const&, int const&, bool const&, bool, sigslot::single_threaded> SignalLoggedOut;
  sigslot::signal0<sigslot::single_threaded> SignalCheckForMaintenance;
  sigslot::signal1<CFriend*, sigslot::single_threaded> SignalFriendStatusChanged;
  // The session's listener tasks were just made; raised on the XMPP thread,
  // where slots create the game's push listeners with getXmppClient() as parent.
  sigslot::signal0<sigslot::single_threaded> SignalInitListeners;
  // A request task got no reply in time; its run-time class name.
  sigslot::signal1<std::string, sigslot::single_threaded> SignalRequestTimedOut;
  // Request results. Pointers are passed on as they are: the vCard record
  // passes to the session object's slot, which hands it to the application
  // (connect no second slot that keeps or frees it); the promotions list
  // belongs to the slots (the last one connected may delete it; unconnected,
  // it is freed).
  sigslot::signal1<VCardInfoStrt*, sigslot::single_threaded> SignalVcardInfoSuccess;
  sigslot::signal0<sigslot::single_threaded> SignalVcardInfoError;
  sigslot::signal1<std::vector<PromotionalGame>*, sigslot::single_threaded> SignalGamePromotionsSuccess;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalGamePromotionsError;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalFacebookInvitationSuccess;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalFacebookInvitationError;
  // The list lives only during the signal: slots copy what they keep.
  sigslot::signal2<std::vector<FriendInfo>*, bool, sigslot::single_threaded> SignalFriendsInfo;
  // The forwarding family: the callbacks' arguments, copied; pointers passed on as they are.
  sigslot::signal4<buzz::Jid, std::string, buzz::MessageReceivedType, bool, sigslot::single_threaded>
      SignalMessageReceived;
  sigslot::signal0<sigslot::single_threaded> SignalPushTokenSet;
  sigslot::signal0<sigslot::single_threaded> SignalPushTokenError;
  sigslot::signal0<sigslot::single_threaded> SignalVCardSet;
  sigslot::signal2<buzz::Jid, bool, sigslot::single_threaded> SignalVCardError;
  sigslot::signal5<buzz::Jid, std::string, std::string, std::string, bool, sigslot::single_threaded>
      SignalBuddyVCardUpdated;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalBuyGiftItemReceived;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalBuyGiftItemError;
  sigslot::signal1<GiftInfo*, sigslot::single_threaded> SignalBuyGiftItemSuccess;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalGiftStoreHashError;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalGiftStoreHashSuccess;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalGiftStoreItemsError;
  sigslot::signal2<std::string, VirtualGiftStore*, sigslot::single_threaded> SignalGiftStoreItemsSuccess;
  sigslot::signal3<std::string, std::string, std::string, sigslot::single_threaded> SignalGiftItemReceived;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalThemeStoreHashError;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalThemeStoreHashSuccess;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalThemeStoreItemsError;
  sigslot::signal2<std::string, VirtualThemeStore*, sigslot::single_threaded> SignalThemeStoreItemsSuccess;
  sigslot::signal1<VirtualTheme, sigslot::single_threaded> SignalPurchaseThemeError;
  sigslot::signal1<VirtualTheme, sigslot::single_threaded> SignalPurchaseThemeSuccess;
  sigslot::signal1<VirtualTheme, sigslot::single_threaded> SignalFeaturedThemeReceived;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalGetPdmsError;
  sigslot::signal1<Zuver_Ediriz::GamePdmsStruct*, sigslot::single_threaded> SignalGetPdmsSuccess;
  sigslot::signal1<GameChatActionStruct*, sigslot::single_threaded> SignalChatActionError;
  sigslot::signal1<GameChatActionStruct*, sigslot::single_threaded> SignalChatActionSuccess;
  // Pushes of the session's listener tasks. The admin record belongs to the
  // slots (the last one connected may delete it; unconnected, it is freed).
  sigslot::signal1<AdminMessageInfo*, sigslot::single_threaded> SignalAdminMessage;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalFBPostReceived;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalDeepLink;
  // The leaderboard reply: the store's lists (entries borrowed from the store).
  sigslot::signal1<std::vector<CFriend*>, sigslot::single_threaded> SignalFriendList;
  sigslot::signal1<std::vector<CFriend*>, sigslot::single_threaded> SignalFriendsLeaderBoard;
  // The store. Records are the held product list's (valid until the next
  // list or logout): slots copy what they keep.
  sigslot::signal1<Zuver_Ediriz::ProductAndOfferInfoStruct*, sigslot::single_threaded> SignalProductsDetails;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalProductListError;
  sigslot::signal1<Zuver_Ediriz::ProductInfoStruct*, sigslot::single_threaded> SignalProductPurchased;
  sigslot::signal1<std::string, sigslot::single_threaded> SignalPurchaseError;
  // The purchase data the server accepted (a secret of the purchase: never log it).
  sigslot::signal1<std::string, sigslot::single_threaded> SignalReceiptAccepted;
  sigslot::signal1<PaymentReceiptResult, sigslot::single_threaded> SignalReceiptError;

 protected:
  explicit CJabber(buzz::XmppClientSettings* settings);

 private:
  // Posts to the XMPP thread unless it is missing or being torn down.
  void Post(int id, int delayMs = 0);
  // On the XMPP thread: drops this client's messages of `id` still queued
  // there. It reaches the thread through m_checkedThread, which stays the
  // real thread while Clear tears it down: m_thread may turn into the
  // teardown's marker between a check and its use.
  void ClearPosted_x(uint32_t id = talk_base::MQID_ANY);
  // A request message with its payload (taken; freed when not posted), only while open.
  void PostRequest(int id, talk_base::MessageData* data = nullptr);
  void HandleRequest_x(talk_base::Message* message);
  // Queues `job` on the main thread; it runs only while this client lives.
  void PostToMainIfAlive(std::function<void()> job);
  // A record on its way to the main thread: freed when the job never runs
  // (the client is gone, the queue is dropped), handed on with Take() when
  // it does.
  template <class T>
  static talk_base::OwnedRecord<T> Hold(T* record) {
    return talk_base::OwnedRecord<T>(record);
  }
  bool StartLogin(const char* logLine);
  void DoLogin_x();
  void StartSinglePing_x();
  void DoLogout_x();
  void PollTasks_x();
  void RunJob_x();
  void Cleanup_x();
  void InitListeners();
  void StartListenerTasks_x(buzz::XmppClient* client);
  void InitPresence();
  void StartSetPushToken_x(const std::string& token);
  void OnSetPushTokenTimedOut();
  void ReportTimedOut_x(const std::string& className);
  // The store's steps (main thread).
  void QueueProductListJob();
  void OnProductList(bool ok, Zuver_Ediriz::ProductAndOfferInfoStruct* record);
  void OnPurchaseSuccess_m(const std::string& purchaseData, const std::string& signature);
  void QueueReceiptJob(const std::string& purchaseData, const std::string& signature);
  void OnReceipt(bool ok, PaymentReceiptResult* result);
  // This client's liveness flag, killed by its destructor: a callback that
  // names the client checks it on the thread it runs on.
  const std::shared_ptr<talk_base::SafetyFlag>& AliveToken() const { return m_alive; }
  void OnSessionOpen_x();
  void OnSessionClosed_x(int oldState);
  // Drops the server address in use, unless the close does not blame it.
  bool DropServerAddress_x(int oldState, int error);
  void Log(const std::string& line) const;

  static CJabber* m_jabber;
  static std::atomic<buzz::XmppClient*> iXmppClient;

  const char* m_logTag = "JABBER";
  int m_loginType = kLoginNone;  // main thread
  std::deque<std::function<void()>> m_jobQueue;
  mutable talk_base::CriticalSection m_jobLock;  // guards m_jobQueue
  talk_base::DNSCache m_serverEntry;  // XMPP thread
  std::atomic<int> m_state{kStateNone};
  std::unique_ptr<buzz::XmppPump> m_pump;  // made on the main thread, deleted on the XMPP thread
  mutable std::mutex m_statusLock;  // guards m_status
  buzz::Status m_status;
  std::unique_ptr<buzz::XmppClientSettings> m_settings;
  std::unique_ptr<talk_base::PhysicalSocketServer> m_socketServer;
  std::atomic<bool> m_logoutRequested{false};
  std::atomic<bool> m_actualLogout{true};
  std::unique_ptr<CFriendStore> m_friendStore;
  std::atomic<talk_base::Thread*> m_thread{nullptr};
  // The session's XMPP thread for the thread checks: unlike m_thread it keeps
  // the real thread while Clear tears it down (and the teardown's own
  // XMPP-thread steps run). Null without a session thread.
  std::atomic<talk_base::Thread*> m_checkedThread{nullptr};
  std::unique_ptr<Zuver_Ediriz::ProductAndOfferInfoStruct> m_productOffers;  // main thread
  bool m_listenersStarted = false;  // XMPP thread
  // The session's close was reported; the kit's later reports are ignored.
  // Reset by Init before the thread starts; XMPP thread afterwards.
  bool m_closeReported = false;
  SocketFactory m_socketFactory;
  ClientConfigurer m_clientConfigurer;
  std::shared_ptr<talk_base::SafetyFlag> m_alive = talk_base::SafetyFlag::Create();
};
