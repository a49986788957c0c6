// ShareViaHandler: loading the share plug-in, the share operations with
// their picture step, the listeners and the plug-in's results.

#include "ShareViaHandler.h"

#include <algorithm>
#include <utility>

#include "DeviceHelper.h"
#include "Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/plugin/PluginManager.h"

ShareViaHandler* ShareViaHandler::s_instance = nullptr;
plugin::ProtocolShare* ShareViaHandler::s_protocol = nullptr;

namespace {

constexpr const char* kMissing = " Error in loading plugin";
constexpr const char* kPermissionDeniedText = "PermissionDenied";
// Goes through onShareResult like a plug-in code, so listeners receive it as error 3 (8 - 5).
constexpr int kStoreFailedCode = 8;

void debugLine(const char* text) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "ShareViaHandler", "%s", text);
}

}  // namespace

// After destruct, the next call makes a new handler with no listeners and no plug-in loaded.
ShareViaHandler* ShareViaHandler::getInstance() {
  if (!s_instance) s_instance = new ShareViaHandler();
  return s_instance;
}

void ShareViaHandler::destruct() {
  delete s_instance;
  s_instance = nullptr;
}

ShareViaHandler::~ShareViaHandler() {
  *m_alive = false;
  if (!s_protocol) return;
  // The listener is cleared before unloading, so the plug-in keeps no pointer to the handler being
  // destroyed.
  s_protocol->setResultListener(nullptr);
  plugin::PluginManager::getInstance()->unloadPlugin(kPluginName);
  s_protocol = nullptr;
}

void ShareViaHandler::initShare() {
  if (s_protocol) return;
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(kPluginName);
  // The type is checked first because the static_cast below checks nothing. On failure s_protocol
  // stays null, so the next operation tries again.
  if (!loaded || loaded->getPluginType() != plugin::PluginType::Share) return;
  s_protocol = static_cast<plugin::ProtocolShare*>(loaded);
  s_protocol->setResultListener(this);
}

// The texts become the plug-in's parameters in the order given, so their order is part of each
// operation's contract. A null or empty missingLog makes a missing plug-in pass silently.
void ShareViaHandler::callPlugin(const std::string& operation, const std::vector<std::string>& texts,
                                 const char* missingLog) {
  initShare();
  if (!s_protocol) {
    if (missingLog && *missingLog) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", missingLog);
    }
    return;
  }
  plugin::PluginParams params;
  for (const std::string& text : texts) params.emplace_back(text);
  s_protocol->callFuncWithParam(operation, params);
}

// The plug-in is looked up when the stored picture arrives, so a share whose
// picture outlives the handler finds nothing.
void ShareViaHandler::shareWithPicture(const std::string& operation, std::vector<std::string> texts,
                                       const std::string& imagePath, const char* missingLog) {
  // Loads the plug-in before the picture is stored; callPlugin tries again if this attempt fails.
  initShare();
  std::weak_ptr<bool> alive = m_alive;
  // The callback may run long after this call returns, so it owns its texts. missingLog is kept as
  // a bare pointer and must outlive the wait, as the string constants passed by the callers do.
  getExternalStorageImagePath(imagePath, [this, alive, operation, texts = std::move(texts), missingLog](
                                             bool ok, const std::string& stored) mutable {
    // The handler holds the only shared pointer to this flag, so expiry means the handler is gone
    // and `this` must not be touched.
    if (alive.expired()) return;
    if (!ok) {
      onShareResult(kStoreFailedCode, kPermissionDeniedText);
      return;
    }
    // The plug-in takes the picture path as its last parameter. A share without a picture still
    // passes one, as an empty string.
    texts.push_back(stored);
    callPlugin(operation, texts, missingLog);
  });
}

void ShareViaHandler::getExternalStorageImagePath(const std::string& imagePath, PathCallback callback) {
  // The callback runs before this function returns, so a share without a picture reaches the
  // plug-in within the caller's own call.
  if (imagePath.empty()) {
    if (callback) callback(true, imagePath);
    return;
  }
  const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(imagePath);
  // A picture that is not there is refused here: the host takes an empty name
  // for the storage permission asked alone, and would grant it.
  if (fullPath.empty()) {
    // Answered on the main thread later, as the host's answer would be.
    if (callback) {
      engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
          [callback = std::move(callback)] { callback(false, std::string()); });
    }
    return;
  }
  // Wraps the callback because it may be empty; the picture is then still stored, but nobody is
  // told.
  velmo::DeviceHelper::getInstance()->saveAndGetImagePathInExternalStorage(
      fullPath, [callback = std::move(callback)](bool ok, const std::string& stored) {
        if (callback) callback(ok, stored);
      });
}

// ---- share operations ----

void ShareViaHandler::share(const std::string& first, const std::string& second, const std::string& imagePath) {
  debugLine("share called");
  // No log text is passed, so without the plug-in this share leaves no error line, unlike the
  // other picture shares.
  shareWithPicture("share", {first, second}, imagePath, nullptr);
}

void ShareViaHandler::shareWithShortMessage(const std::string& first, const std::string& second,
                                            const std::string& third, const std::string& imagePath) {
  debugLine("shareWithShortMessage called");
  shareWithPicture("shareWithShortMessage", {first, second, third}, imagePath, kMissing);
}

void ShareViaHandler::shareWithApplicationList(const std::string& apps, const std::string& second,
                                               const std::string& third, const std::string& imagePath) {
  debugLine("share called");
  shareWithPicture("shareWithApplicationList", {apps, second, third}, imagePath, kMissing);
}

void ShareViaHandler::shareWithApplicationList(const std::vector<std::string>& apps, const std::string& second,
                                               const std::string& third, const std::string& imagePath) {
  // Joins the names first, so both overloads send the plug-in the same single comma-separated
  // text.
  shareWithApplicationList(joinApps(apps), second, third, imagePath);
}

void ShareViaHandler::shareViaWhatsApp(const std::string& text) {
  debugLine("shareViaWhatsApp called");
  // Needs no picture step, so the plug-in is called before this function returns.
  callPlugin("shareViaWhatsApp", {text}, kMissing);
}

void ShareViaHandler::shareViaMail(const std::string& first, const std::string& second, const std::string& third) {
  debugLine("shareViaMail called");
  callPlugin("shareViaMail", {first, second, third}, kMissing);
}

void ShareViaHandler::shareViaTwitter(const std::string& text) {
  debugLine("shareViaTwitter called");
  callPlugin("shareViaTwitter", {text}, "Error in loading plugin");
}

void ShareViaHandler::fillOnlyTextSharingApps(const std::vector<std::string>& apps) {
  debugLine("fillOnlyTextSharingApps called");
  // The whole list travels as one parameter; an empty list sends one empty string.
  callPlugin("fillOnlyTextSharingApps", {joinApps(apps)}, nullptr);
}

// {"a", "b"} gives "a,b", a single name gives itself, and an empty list gives "".
std::string ShareViaHandler::joinApps(const std::vector<std::string>& apps) {
  std::string joined;
  for (std::size_t i = 0; i < apps.size(); ++i) {
    if (i > 0) joined += ',';
    joined += apps[i];
  }
  return joined;
}

// ---- listeners and results ----

void ShareViaHandler::addListener(ShareViaListener* listener) {
  // A listener added twice is kept once, so it gets each signal once. Signals go out in the order
  // of adding.
  if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
  m_listeners.push_back(listener);
}

void ShareViaHandler::removeListener(ShareViaListener* listener) {
  if (!listener) return;
  // A listener that was never added leaves the list as it is.
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

// Walks the live list, so a listener that adds or removes one from inside its callback would
// invalidate the loop. The other two signals work the same way.
void ShareViaHandler::signalOnShareCancel() {
  for (ShareViaListener* listener : m_listeners) listener->onShareCancel();
}

void ShareViaHandler::signalOnShareClosed() {
  for (ShareViaListener* listener : m_listeners) listener->onShareClosed();
}

void ShareViaHandler::signalOnShareError(ErrorCode code, const std::string& message) {
  for (ShareViaListener* listener : m_listeners) {
    // Each listener gets a fresh copy of the text.
    const std::string copy = message;
    listener->onShareError(code, copy);
  }
}

// Reached both from the plug-in and from shareWithPicture when a picture cannot be stored, so
// listeners see one kind of error for both.
void ShareViaHandler::onShareResult(int code, const char* message) {
  debugLine("onShareResult");
  // A null message becomes an empty text, since a std::string cannot be built from null.
  const std::string text = message ? message : "";
  switch (code) {
    case 2:
      signalOnShareCancel();
      break;
    case 4:
      signalOnShareClosed();
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      // Shifts the plug-in's codes to start at zero: 5 becomes error 0 and 8 becomes error 3.
      signalOnShareError(code - 5, text);
      break;
    default:  // 0 shared, 1 and 3 are not reported
      break;
  }
}
