// FacebookHandler: creation, the plug-in's operations, the agent's login and
// events, and the plug-in's results. The friends fetch is in
// FacebookHandler_Friends.cpp.

#include "FacebookHandler.h"

#include <cctype>
#include <utility>

#include "AnalyticsText.h"
#include "Log.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/plugin/PluginManager.h"

// Turns calls from the app into named plug-in operations or Facebook agent calls, and routes the
// answers back to stored callbacks. A plug-in request leaves through callFuncWithParam, and its
// result returns later to onActionResult, where the numeric code selects the callback or cached
// text it belongs to. Agent logins answer through a closure instead, but share m_loginCallback
// with the plug-in's login results. Permission checks ask the plug-in, while login state comes
// from the agent, so login needs both.
FacebookHandler* FacebookHandler::s_instance = nullptr;

namespace {

using plugin::PluginParam;

// The text is passed as an argument to "%s", so a percent sign in it is not read as a format.
void debugLine(const char* text) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "FacebookHandler", "%s", text);
}

}  // namespace

FacebookHandler* FacebookHandler::getInstance() {
  if (!s_instance) s_instance = new FacebookHandler();
  return s_instance;
}

void FacebookHandler::destroyInstanceForTesting() {
  // Deleting null does nothing, so this may run before the first getInstance.
  delete s_instance;
  s_instance = nullptr;
}

FacebookHandler::FacebookHandler() {
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(kPluginName);
  // The type check is what makes the static_cast below valid. With no plug-in, or one of another
  // kind, m_protocolUser stays null and pluginOrLog reports it on use.
  if (loaded && loaded->getPluginType() == plugin::PluginType::User) {
    m_protocolUser = static_cast<plugin::ProtocolUser*>(loaded);
    m_protocolUser->setActionListener(this);
  }
}

FacebookHandler::~FacebookHandler() {
  *m_alive = false;
  if (!m_protocolUser) return;
  // The listener is removed before unloading, so the plug-in no longer holds a pointer to this
  // object while it is being destroyed.
  m_protocolUser->setActionListener(nullptr);
  plugin::PluginManager::getInstance()->unloadPlugin(kPluginName);
  m_protocolUser = nullptr;
}

plugin::ProtocolUser* FacebookHandler::pluginOrLog() {
  if (!m_protocolUser) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", "not able to initiate protocolUser");
  }
  return m_protocolUser;
}

void FacebookHandler::callPlugin(const std::string& operation, const plugin::PluginParams& params) {
  // Without the plug-in the operation is dropped after the error line; the caller gets no sign of
  // it.
  if (plugin::ProtocolUser* user = pluginOrLog()) user->callFuncWithParam(operation, params);
}

// The callback is a copy: it may replace the pending one while it runs.
void FacebookHandler::callFlag(FlagCallback callback, bool value) {
  // Calling an empty std::function throws, so requests made without a callback end here quietly.
  if (callback) callback(value);
}

// ---- plug-in operations ----

void FacebookHandler::publishInstall() { callPlugin("publishInstall"); }
void FacebookHandler::activateApp() { callPlugin("activateApp"); }
void FacebookHandler::deactivateApp() { callPlugin("deactivateApp"); }

std::vector<std::string> FacebookHandler::getGrantedPermissions() {
  plugin::ProtocolUser* user = pluginOrLog();
  if (!user) return {};
  // Asked afresh on each call and not cached, so a permission granted meanwhile shows up at the
  // next check.
  return velmo::getVectorFromCommaSeperatedString(user->callStringFuncWithParam("getPermissionList"));
}

void FacebookHandler::requestForPermission(const std::string& permissions, FlagCallback callback) {
  // Without the plug-in the granted list is empty, so a non-empty request falls through to the
  // part below. On the granted path the pending m_permissionCallback is left untouched.
  if (isPermissionGranted(permissions)) {
    callFlag(callback, true);
    return;
  }
  // Stored before the plug-in is asked, so a result delivered during the call already finds it.
  m_permissionCallback = std::move(callback);
  callPlugin("requestForPermission", {PluginParam(permissions)});
}

void FacebookHandler::restoreSession(const std::string& userId, const std::string& accessToken) {
  callPlugin("restoreSession", {PluginParam(userId), PluginParam(accessToken)});
}

void FacebookHandler::fetchThirdPartyId() { callPlugin("fetchThirdPartyId"); }

void FacebookHandler::inviteFriend(const std::string& message, const std::string& recipients,
                                   InviteCallback callback, bool flag) {
  plugin::ProtocolUser* user = pluginOrLog();
  if (!user) return;
  user->callFuncWithParam("gameRequest", {PluginParam(message), PluginParam(recipients), PluginParam(flag)});
  m_inviteCallback = std::move(callback);
}

void FacebookHandler::inviteFriend(const std::string& message, const std::vector<std::string>& recipients,
                                   InviteCallback callback, bool flag) {
  std::string joined;
  // The comma goes in once joined holds text: "12" and "34" give "12,34". An empty id at the front
  // adds nothing, while one in the middle leaves two commas in a row.
  for (const std::string& id : recipients) joined += (joined.empty() ? "" : ",") + id;
  // joined is a std::string, which selects the text overload above rather than this one again.
  inviteFriend(message, joined, std::move(callback), flag);
}

void FacebookHandler::share(const std::string& first, const std::string& second, const std::string& third,
                            FlagCallback callback) {
  plugin::ProtocolUser* user = pluginOrLog();
  if (!user) return;
  user->callFuncWithParam("share", {PluginParam(first), PluginParam(second), PluginParam(third)});
  m_shareCallback = std::move(callback);
}

void FacebookHandler::logEvent(const std::string& name, const std::string& valueToSum, const Parameters& parameters) {
  callPlugin("logEvent", {PluginParam(name), PluginParam(valueToSum), PluginParam(parameters)});
}

std::string FacebookHandler::getGender() {
  // Copied before the plug-in is asked: an answer arriving during the call fills m_gender, but
  // this caller still gets "" and the next one sees the value. An empty answer leaves the cache
  // empty, so the next call asks again.
  const std::string cached = m_gender;
  if (m_gender.empty()) callPlugin("getGender");
  return cached;
}

std::string FacebookHandler::getFBName() {
  const std::string cached = m_fbName;
  if (m_fbName.empty()) callPlugin("getFBName");
  return cached;
}

void FacebookHandler::setExternalID(const std::string& id) {
  if (id.empty()) return;
  callPlugin("setExtId", {PluginParam(id), PluginParam(id)});
}

void FacebookHandler::appRequest(FlagCallback callback, const std::string& first, const std::string& second) {
  plugin::ProtocolUser* user = pluginOrLog();
  if (!user) return;
  user->callFuncWithParam("appInvite", {PluginParam(first), PluginParam(second)});
  m_appRequestCallback = std::move(callback);
}

void FacebookHandler::getRefferalCode(TextCallback callback) {
  plugin::ProtocolUser* user = pluginOrLog();
  if (!user) return;
  user->callFuncWithParam("getRefferalCode");
  m_referralCallback = std::move(callback);
}

// ---- agent operations ----

void FacebookHandler::login(const std::string& permissions, FlagCallback callback) {
  debugLine("login");
  // Stored before the shortcut below, so it becomes the pending login callback even when the
  // answer is immediate.
  m_loginCallback = std::move(callback);
  // The login state is tested first, so the plug-in is not asked for permissions while logged out.
  if (isLoggedIn() && isPermissionGranted(permissions)) {
    callFlag(m_loginCallback, true);
    return;
  }
  // The closure can outlive the adapter, and this alone could not reveal that. The weak pointer
  // expires when m_alive is destroyed with the adapter, and the closure then returns before
  // touching a member.
  std::weak_ptr<bool> alive = m_alive;
  plugin::FacebookAgent::getInstance()->login(permissions, [this, alive](int code, const std::string& message) {
    if (alive.expired()) return;
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "type is %d, msg is %s", code,
                                        message.c_str());
    // The code is logged but does not decide the outcome; the agent's state does. The callback is
    // read when the answer arrives, so if a second login replaced it meanwhile, the first answer
    // goes to the newer callback.
    callFlag(m_loginCallback, isLoggedIn());
  });
}

bool FacebookHandler::isLoggedIn() {
  plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
  return agent->isLoggedIn() && !agent->getAccessToken().empty() && !agent->getUserId().empty();
}

std::string FacebookHandler::getAccessToken() {
  plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
  return agent->isLoggedIn() ? agent->getAccessToken() : std::string();
}

// Unlike getAccessToken, this passes on the agent's id without checking the login state.
std::string FacebookHandler::getUserId() { return plugin::FacebookAgent::getInstance()->getUserId(); }

void FacebookHandler::logout() {
  m_fetchedId.clear();
  plugin::FacebookAgent::getInstance()->logout();
}

// This overload goes to the agent, while the one taking parameters goes to the plug-in.
void FacebookHandler::logEvent(const std::string& name, float value) {
  debugLine("LogEvent (1)");
  plugin::FacebookAgent::getInstance()->logEvent(name, value);
}

void FacebookHandler::logPurchase(float amount, const std::string& currency) {
  debugLine("LogPurchase (1)");
  plugin::FacebookAgent::getInstance()->logPurchase(amount, currency);
}

// ---- other operations ----

bool FacebookHandler::isPermissionGranted(const std::string& permissions) {
  const std::vector<std::string> asked = velmo::getVectorFromCommaSeperatedString(permissions);
  // Returns before the plug-in is asked, so a request naming no permission is granted even without
  // the plug-in.
  if (asked.empty()) return true;
  const std::vector<std::string> granted = getGrantedPermissions();
  // Asked for "email,user_friends" with just "email" granted, the first piece is found and the
  // second returns false. The order of the lists and repeated pieces make no difference.
  for (const std::string& piece : asked) {
    bool found = false;
    for (const std::string& have : granted) found = found || have == piece;
    if (!found) return false;
  }
  return true;
}

void FacebookHandler::loginWithThirdPartyId(const std::string& /*id*/, FlagCallback /*callback*/) {}

std::string FacebookHandler::getThirdPartyId() {
  std::string escaped;
  for (const char c : m_fetchedId) {
    // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
    // the unsigned byte. Bytes from 128 up are copied unchanged, which keeps UTF-8 sequences
    // intact.
    const unsigned char byte = static_cast<unsigned char>(c);
    // "Ab_C" becomes "_ab___c": each capital gains an underscore and is lowered, and the
    // underscore itself is doubled.
    if ((byte >= 'A' && byte <= 'Z') || byte == '_') escaped += '_';
    escaped += byte < 128 ? static_cast<char>(std::tolower(byte)) : c;
  }
  m_fetchedId = escaped;
  return escaped;
}

// ---- results ----

void FacebookHandler::onActionResult(plugin::ProtocolUser* /*plugin*/, int code, const char* message) {
  // Building a std::string from a null pointer is undefined, so a missing message becomes empty
  // text here.
  const std::string text = message ? std::string(message) : std::string();
  switch (code) {
    case 0:
    case 1:
      // Neither code is taken as success by itself; the callback gets the login state the agent
      // reports now.
      callFlag(m_loginCallback, isLoggedIn());
      break;
    case 3:
    case 4:
      onInviteResult(code, text);
      break;
    case 5:
      debugLine("Sharing success");
      callFlag(m_shareCallback, true);
      break;
    case 6:
      debugLine("Sharing Error called ");
      callFlag(m_shareCallback, false);
      break;
    case 7:
      debugLine("Gender Type called ");
      m_gender = text;
      break;
    case 8:
      m_fbName = text;
      break;
    case 9:
    case 10:
      callFlag(m_appRequestCallback, code == 9);
      break;
    case 11:
      // Stored before the callback runs, so the callback can already read the new id through
      // getThirdPartyId.
      m_fetchedId = text;
      callFlag(m_loginCallback, isLoggedIn());
      break;
    case 12:
      // Reports false whatever login state the agent has.
      callFlag(m_loginCallback, false);
      break;
    case 13:
    case 14:
      // The local copy lets the callback request another code while it runs. Results 13 and 14
      // arrive alike, so the callback sees the text but not which of them came.
      if (TextCallback callback = m_referralCallback) callback(text);
      break;
    case 18:
    case 19:
      callFlag(m_permissionCallback, code == 18);
      break;
    default:
      break;  // 2, 15, 16, 17, 20 and unknown codes mean nothing here
  }
}

void FacebookHandler::onInviteResult(int code, const std::string& message) {
  debugLine(code == 3 ? "Invite Success called " : "Invite Error called ");
  // A copy, so the callback may send a new invite, replacing m_inviteCallback, while it is
  // running.
  InviteCallback callback = m_inviteCallback;
  if (!callback) return;
  Invite invite;
  if (code == 4) {
    invite.isError = true;
    invite.message = message;
  } else if (message.empty()) {
    // A success result with no text has no request id to hand over, so it is reported as an error
    // with a fixed message.
    invite.isError = true;
    invite.message = "Invite success but request id is null";
  } else {
    std::vector<std::string> pieces = velmo::getVectorFromCommaSeperatedString(message);
    // For "r1,12,34" the request id is "r1" and the recipients are "12" and "34". The empty check
    // is needed because front() on an empty vector is undefined.
    invite.requestId = pieces.empty() ? std::string() : pieces.front();
    // Starts at 1 to skip the request id; with one piece or none the recipient list stays empty.
    for (std::size_t i = 1; i < pieces.size(); ++i) invite.recipientIds.push_back(pieces[i]);
  }
  callback(invite);
}
