#pragma once
// The session object: the one object between the XMPP client (CJabber) and
// the application object. It fills the client settings from the device,
// creates the client and listens to its signals, chooses and starts the login
// kind from the stored settings, and passes the session's events on to the
// application through CMainAppListener. It also keeps the process's clock
// helpers (injectable for tests), the random id and the device's guest id.
//
// Main thread, except OnInitListeners (XMPP thread) and the static helpers
// (any thread). Settings: the XMPP client owns the record from CreateJabber on;
// the session object keeps the pointer to fill it between sessions.
//
// Secrets: the password and every login token are read from and written to
// the protected store (engine::SecureStore), never the plain settings store,
// and never logged.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CFriendStore.h"
#include "xmpp/records/MessageReceivedType.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/sigslot/sigslot.h"

class CJabber;
class CMainAppListener;
class CMainAppPushListener;
class CMainAppTableListener;
struct AdminMessageInfo;
struct FriendInfo;
struct GiftInfo;
struct PromotionalGame;
struct VCardInfoStrt;
namespace buzz {
class Jid;
}  // namespace buzz
namespace Zuver_Ediriz {
struct GamePlayerInfoStruct;
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
struct SeatInfoStruct;
}  // namespace Zuver_Ediriz

class CMainApp : public sigslot::has_slots<sigslot::single_threaded> {
 public:
  using Clock = std::function<double()>;

  // The servers and keys of this installation (the defaults suit the local
  // test server; the application sets its own before StartApp).
  struct Config {
    std::string serverHost = "localhost";  // host to connect to
    int serverPort = 5222;
    std::string xmppDomain = "rummy.test";  // the JIDs' domain, stream "to"
    std::string gameServiceDomain = "game.rummy.test";
    std::string billingKey;  // the store's public key (Base64)
  };

  // Stored-setting keys and constants of the login choice.
  static constexpr const char* kLoginKey = "LoginKey";
  static constexpr int kRetryActionTag = 7893409;
  static constexpr float kRetrySeconds = 3.0f;

  CMainApp();
  ~CMainApp() override;

  // Borrowed; may be null. The listener must outlive the session object or be reset first.
  void SetListener(CMainAppListener* listener) { m_listener = listener; }
  void SetConfig(const Config& config) { m_config = config; }
  const Config& GetConfig() const { return m_config; }

  void CreateJabber(buzz::XmppClientSettings* settings);
  // Fills the settings from the device and the stored password; installs the network listener.
  void StartApp();
  buzz::XmppClientSettings* GetClientSettings() const { return m_clientSettings; }
  // Stores the settings' user ("user", plain store) and password ("pass", protected store).
  void Configure();

  // Starts the login kind that "LoginKey" names, when logged out, in the
  // foreground and online; offline it retries every 3 s while a scene runs.
  void DoLoginMainApp();
  // Closes the session, or tells the application at once that it is closed.
  void DoLogoutMainApp(bool userAsked);

  // ---- slots of the client's signals (main thread) ----
  void LoggedIn();
  void StateChange();
  void LoggedOut(int const& error, int const& subcode, bool const& actualLogout, bool noServerLeft);
  void OnCheckForMaintenance() {}
  void OnRequestTimedOut(std::string taskName);
  // XMPP thread: creates the game's 48 push listener tasks for the new session
  // (after the session listener's own OnInitListeners hook), each hanging from
  // the session's kit client. Their callbacks run on the main thread and
  // deliver to the push listener set at that time.
  void OnInitListeners();

  // ---- where pushes and results go (main thread) ----
  // Borrowed; may be null: every record is then freed. Reset it (or destroy the
  // session object) before the listener dies; callbacks queued later find it gone.
  void SetPushListener(CMainAppPushListener* listener);
  CMainAppPushListener* GetPushListener() const;

  // ---- slots of the client's results (main thread; each calls its handler on the push listener) ----
  // Wraps the list in a CPPFriendsList for the call, then deletes the wrapper (not the list).
  void OnFriendsList(std::vector<FriendInfo>* friends, bool end);
  void OnVcardInfoSuccess(VCardInfoStrt* vcard);  // passes the record on
  void OnVcardInfoError() {}
  // Copies the message into a CPPAdminMessage, deletes `info`, and hands the
  // copy over in a later scheduler pass (runOnMainThread).
  void OnAdminMessageReceived(AdminMessageInfo* info);
  void OnPurchaseError(std::string text);
  void OnGamePromotionsError(std::string text);
  void OnGamePromotionsSuccess(std::vector<PromotionalGame>* games);  // passes the list on
  void OnMessageReceived(buzz::Jid from, std::string text, buzz::MessageReceivedType type, bool delayed);
  void OnSetPushTokenSuccess();
  void OnSetPushTokenError();
  void OnDeepLinkReceived(std::string link);

  // ---- table reply relay (main thread; for the offline tutorial table) ----
  // Borrowed; may be null. Jobs deliver to the listener set when they run: one that
  // runs after its listener detached (SetTableListener(nullptr), or the session object
  // died) frees its record instead. A listener detaches before it is destroyed.
  void SetTableListener(CMainAppTableListener* listener) { m_tableTarget->listener = listener; }
  // Each builds the record a server reply would make and queues one job (runOnMainThread)
  // that hands it to the table listener's handler of the same name; pointers handed in
  // pass on as they are (null included). Texts are copied.
  void OnSelectDesiredSeatSuccess(const std::string& tableId, const std::string& seat);
  void OnPlayerLeaveTableSuccess(const std::string& tableId);
  void OnPlayerStandUpFromTableSuccess(const std::string& tableId, bool flag, int value);
  void OnPlayerDropCardsSuccess(const std::string& tableId);
  void OnDeclaringSuccess(const std::string& tableId, double deadline, const std::string& card);
  void OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* info);
  // The record gets its own copy of `seat`; the caller keeps its seat.
  void OnTableUpdateReceived(const std::string& tableId, const Zuver_Ediriz::SeatInfoStruct* seat, bool killed);
  // Takes and deletes the four texts (made with new).
  void OnPlayerTurnReceived(std::string* from, std::string* player, std::string* playerindex, double turnStartTime,
                            double turnDeadline, std::string* movecount);
  void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* result);
  void OnPlayerDeclareReceived(const std::string& tableId, const std::string& player);
  void OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* hand);
  void OnTableCardReceived(const std::string& from, const std::string& player, const std::string& card,
                           const std::string& cardshash);
  void OnThrowCardSuccess(const std::string& tableId, const std::string& card, const std::string& third);
  void OnPickCardReceived(const std::string& from, const std::string& player, const std::string& card,
                          bool fromTable, bool fromDeck);
  void OnPickCardSuccess(const std::string& tableId, const std::string& card, bool fromTable);
  void OnStartGameSuccess(const std::string& tableId);
  void OnBuyGiftItemSuccess(GiftInfo* gift);

  // ---- helpers ----
  static std::string GetRandomID();
  std::string GetDeviceId() const { return m_guestId; }
  static std::string GetDeviceTypeString();
  static std::string DeviceTypeText(int type);
  static int getDeviceLayoutSizeType();
  static float FontScaleOf(int sizeClass);
  static float isDeviceLayoutTypeLarge() { return FontScaleOf(getDeviceLayoutSizeType()); }
  // The guest id of a device type and unique identifier (lower case).
  static std::string GuestIdOf(int deviceType, const std::string& identifier);
  std::string GetImageCacheFilePath();
  // Queues `job` on the main thread: it runs in a later scheduler pass,
  // after every job queued before it, also when called on the main thread.
  static void runOnMainThread(const std::function<void()>& job);
  CFriendStore* GetFriendStore() const { return m_friendStore.get(); }
  CJabber* GetJabber() const { return m_jabber; }

  // The current time in seconds since 1970 (UTC) with millisecond resolution.
  static double GetUTCTimeIntervalSince1970();
  // `time` minus the current time, in seconds; positive when `time` lies ahead.
  static double GetUTCTimeIntervalSinceCurrent(double time);
  // Replaces the system clock (seconds since 1970); an empty clock restores it.
  static void SetClockForTesting(Clock clock);

  bool m_pushEnabled = true;
  bool m_notificationActivityEnabled = true;
  bool m_chatActivityEnabled = true;
  std::string m_tournamentInfo;

 protected:
  // The device's reachability (the device helper); tests replace it.
  virtual bool IsNetworkAvailable();

 private:
  // Where queued callbacks deliver: shared with every callback and read when it
  // runs, so one that runs after its listener detached, or after the session
  // object died, finds no listener and frees its record.
  template <class Listener>
  struct ListenerTarget {
    Listener* listener = nullptr;
  };
  using PushTarget = ListenerTarget<CMainAppPushListener>;
  using TableTarget = ListenerTarget<CMainAppTableListener>;
  class ListenerFactory;

  void ScheduleLoginRetry();
  void LoginWithFacebookKind();

  CJabber* m_jabber = nullptr;
  buzz::XmppClientSettings* m_clientSettings = nullptr;  // owned by the client
  std::unique_ptr<CFriendStore> m_friendStore;
  std::string m_imageCachePath;
  std::string m_guestId;
  Config m_config;
  CMainAppListener* m_listener = nullptr;
  std::shared_ptr<TableTarget> m_tableTarget = std::make_shared<TableTarget>();
  std::shared_ptr<PushTarget> m_pushTarget = std::make_shared<PushTarget>();
  // The host's network reports reach this object while it lives; the host
  // keeps its listener for good, so the listener holds only this weakly and
  // is registered once, however often the app starts.
  std::shared_ptr<CMainApp*> m_networkTarget;
};
