#pragma once
// The single entry to Facebook: login with a permission list, a restored
// login, the access token and user id, app events and purchases, game
// requests, app invites, sharing, the player's name and gender, an external
// user id, the install referral code and the friends lists fetched page by
// page from the Graph API.
//
// A thin adapter over the plug-in "UserFacebook" (user kind; its results
// arrive in onActionResult with a numeric code) and the plug-in framework's
// Facebook agent (login state, token, user id, login, logout, app events,
// Graph requests). It keeps at most one pending callback per kind of request:
// a new request of that kind replaces it, and it stays in place after it
// has been called, so a later result of the same code calls it again.
// Without the plug-in each plug-in operation writes the error line "not able
// to initiate protocolUser" and does nothing else.
//
// Main thread only: the framework delivers results and agent answers there.
// One instance, made by the first getInstance and kept for the process.
// Tokens and ids never reach a log line.
//
// Friends are handed over as FacebookFriend records (this library sits below
// the session's CFriend): each becomes a CFriend with an empty JID and the
// status "offline" where the application adds it to the friend store.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/plugin/ProtocolUser.h"

// One friend of a Graph page.
struct FacebookFriend {
  std::string name;
  std::string id;
  // The picture address (CFriend::setImageLink); invitable friends only, "" when the page gives none.
  std::string imageLink;
};

class FacebookHandler : public plugin::UserActionListener {
 public:
  // The result of a game request.
  struct Invite {
    bool isError = false;       // the request failed or its answer carried no request id
    std::string message;        // the failure text; "" on success
    std::string requestId;      // the id of the sent request
    std::vector<std::string> recipientIds;  // the friends who received it, in order
  };
  using FriendsCallback = std::function<void(std::vector<FacebookFriend> friends)>;
  using InviteCallback = std::function<void(Invite invite)>;
  using FlagCallback = std::function<void(bool ok)>;
  using TextCallback = std::function<void(std::string text)>;
  using Parameters = std::map<std::string, std::string>;

  static constexpr const char* kPluginName = "UserFacebook";

  static FacebookHandler* getInstance();
  // Destroys the adapter (it unloads the plug-in); answers still on their
  // way find nothing. The next getInstance makes a new one.
  static void destroyInstanceForTesting();

  FacebookHandler(const FacebookHandler&) = delete;
  FacebookHandler& operator=(const FacebookHandler&) = delete;
  ~FacebookHandler() override;

  // ---- Plug-in operations (see each for the pending callback it keeps) ----
  void publishInstall();
  void activateApp();
  void deactivateApp();
  // The plug-in's "getPermissionList" split at commas; empty without the plug-in.
  std::vector<std::string> getGrantedPermissions();
  // Calls back with true at once when the comma-separated permissions are
  // granted; otherwise keeps the callback (also without the plug-in) and asks
  // the plug-in (results 18 and 19).
  void requestForPermission(const std::string& permissions, FlagCallback callback);
  void restoreSession(const std::string& userId, const std::string& accessToken);
  void fetchThirdPartyId();
  // "gameRequest" with the message, the comma-separated recipient ids and the
  // flag; the callback (results 3 and 4) is kept only when the plug-in is there.
  void inviteFriend(const std::string& message, const std::string& recipients, InviteCallback callback, bool flag);
  // The ids joined with "," (no blanks), then as above.
  void inviteFriend(const std::string& message, const std::vector<std::string>& recipients, InviteCallback callback,
                    bool flag);
  // "share" with the three texts; results 5 and 6.
  void share(const std::string& first, const std::string& second, const std::string& third, FlagCallback callback);
  // "logEvent" with the name, the value to sum as text and the parameters.
  void logEvent(const std::string& name, const std::string& valueToSum, const Parameters& parameters);
  // The cached gender / name now (maybe ""); while the cache is empty the
  // plug-in is also asked, and its answer (result 7 / 8) fills it.
  std::string getGender();
  std::string getFBName();
  void clearFbName() { m_fbName.clear(); }
  // "setExtId" with the id twice; nothing for an empty id.
  void setExternalID(const std::string& id);
  // "appInvite" with the two texts; results 9 and 10.
  void appRequest(FlagCallback callback, const std::string& first, const std::string& second);
  // "getRefferalCode"; results 13 and 14 hand their text to the callback.
  void getRefferalCode(TextCallback callback);

  // ---- Agent operations ----
  // Calls back with true at once when logged in with every permission
  // granted; otherwise asks the agent, whose answer calls back with isLoggedIn.
  void login(const std::string& permissions, FlagCallback callback);
  // The agent reports logged in and has a non-empty token and user id.
  bool isLoggedIn();
  // The token only while the agent reports logged in; else "".
  std::string getAccessToken();
  std::string getUserId();
  // Forgets the fetched id, then logs the agent out.
  void logout();
  void logEvent(const std::string& name, float value);
  void logPurchase(float amount, const std::string& currency);

  // ---- Friends ----
  // Starts a fetch (the list collected so far is dropped); the callback gets
  // every friend of every page once the last page has arrived, in arrival
  // order. The token is not used by the fetch; the one-argument forms read
  // getAccessToken first.
  void getInvitableFriends(FriendsCallback callback);
  void getInvitableFriends(const std::string& accessToken, FriendsCallback callback);
  void getGameFriends(FriendsCallback callback);
  void getGameFriends(const std::string& accessToken, FriendsCallback callback);
  // The Graph answers (the result code is not looked at).
  void onInvitableFriendsRetrieved(int code, const std::string& response);
  void onGameFriendsRetrieved(int code, const std::string& response);

  // ---- Other operations ----
  // True when every piece of the comma-separated list equals, byte for byte,
  // a granted permission; an empty list is granted.
  bool isPermissionGranted(const std::string& permissions);
  // Does nothing; the callback is never called.
  void loginWithThirdPartyId(const std::string& id, FlagCallback callback);
  // The fetched id escaped (an upper-case letter or "_" gets a "_" before it,
  // then ASCII is lower-cased); the result replaces the stored id.
  std::string getThirdPartyId();

  // The plug-in's results.
  void onActionResult(plugin::ProtocolUser* plugin, int code, const char* message) override;

  bool hasPluginForTesting() const { return m_protocolUser != nullptr; }

 private:
  FacebookHandler();

  // The loaded plug-in, or null after an error line (operation name for context).
  plugin::ProtocolUser* pluginOrLog();
  void callPlugin(const std::string& operation, const plugin::PluginParams& params = {});
  void requestFriendsPage(bool invitable, const std::string& cursor);
  void onFriendsPage(bool invitable, const std::string& response);
  void onInviteResult(int code, const std::string& message);
  static void callFlag(FlagCallback callback, bool value);

  static FacebookHandler* s_instance;
  static constexpr const char* kLogTag = "FacebookHandler";

  plugin::ProtocolUser* m_protocolUser = nullptr;  // owned by the plug-in manager while loaded
  std::string m_gender;
  std::string m_fbName;
  std::string m_fetchedId;
  std::vector<FacebookFriend> m_invitableFriends;
  std::vector<FacebookFriend> m_gameFriends;

  FriendsCallback m_invitableFriendsCallback;
  FriendsCallback m_gameFriendsCallback;
  InviteCallback m_inviteCallback;
  FlagCallback m_shareCallback;
  FlagCallback m_appRequestCallback;
  FlagCallback m_loginCallback;
  FlagCallback m_permissionCallback;
  TextCallback m_referralCallback;

  // Dies with the adapter; answers of the agent check it first.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
