#pragma once
// The game's process-wide bridge to the host: requests to the host activity
// (alerts, notifications, reminders, mail, permissions, orientation, installs),
// host questions, crash breadcrumbs and analytics events, top-of-screen
// messages shown one at a time, and the constant answers of this platform.
//
// Main thread, except pushNotificationCallBack (any thread). Every host call
// goes through a wrapper of HostCalls.h, whose fallback is passed on when the
// host lacks the method. What reaches the application object or the XMPP
// client goes through AppHooks.
//
// The single instance is made on first use and lives to the end of the
// process; it is never handed to the release pool.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MessageStrip.h"
#include "TextFormat.h"
#include "engine/core/Ref.h"

class GameHelper : public engine::Ref {
 public:
  static GameHelper* getInstance();
  ~GameHelper() override;

  // ---- host requests ----
  // The pressed button comes back through "alertDialogButtonPressed".
  static void showSystemAlert(const std::string& title, const std::string& message);
  static void showSystemAlertWithSettingRedirection(const std::string& title, const std::string& message);
  // The host receives the three texts in order, then the flag.
  static void ShowActionBarNotification(const std::string& first, bool flag, const std::string& second,
                                        const std::string& third);
  static void ShowActionBarRequestNotification(const std::string& a, const std::string& b, const std::string& c,
                                               const std::string& d, const std::string& e);
  static void setMTTReminder(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                             const std::string& e, const std::string& f);
  static void deleteMTTRem(const std::string& a, const std::string& b);
  static void WriteEmailTo(const std::string& address, const std::string& subject, const std::string& body);
  static void WriteMessage(const std::string& text);
  // The support record's four texts in their order; without one, four empty texts.
  static void showSupport(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
  static void showSupport() { showSupport("", "", "", ""); }
  static void parseIntent(const std::string& link);
  static void install_Apk(const std::string& path);
  static void launchAnotherApp(const std::string& packageName);
  static void openUrl(const std::string& url);
  // Crash breadcrumb before a risky step: to the host's crash reporter, to
  // the ring below and as a debug log line. Never pass a secret.
  // Number and text formatting and message strips, under the names the
  // screens call; the work is done by velmo::TextFormat and velmo::MessageStrip.
  static std::string getChipsInFormattedForm(int64_t amount) { return velmo::TextFormat::getChipsInFormattedForm(amount); }
  static std::string getChipsInFormat(float amount) { return velmo::TextFormat::getChipsInFormat(amount); }
  static std::string getChipsInShortFormat(int64_t amount) { return velmo::TextFormat::getChipsInShortFormat(amount); }
  static std::string getFormattedCPP(int64_t amount) { return velmo::TextFormat::getFormattedCPP(amount); }
  static std::string removeDecimalIfDecimalIsZero(std::string& text) {
    return velmo::TextFormat::removeDecimalIfDecimalIsZero(text);
  }
  static std::string getPureErrorMsg(const std::string& message, const std::string& fallback) {
    return velmo::TextFormat::getPureErrorMsg(message, fallback);
  }
  static bool isDeepLinkUrl(const std::string& address) { return velmo::TextFormat::isDeepLinkUrl(address); }
  static std::vector<std::string> getQueryDataVectorFromDeepLinkUrl(const std::string& address) {
    return velmo::TextFormat::getQueryDataVectorFromDeepLinkUrl(address);
  }
  static bool fileExists(const std::string& name) { return velmo::TextFormat::fileExists(name); }
  static engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture,
                                                 const std::string& fontName, int fontSize,
                                                 const engine::Color3B& color) {
    return velmo::MessageStrip::getSpriteWithText(text, picture, fontName, fontSize, color);
  }
  static AutoHideSprite* getAutoHideSpriteWithText(const std::string& text, const std::string& picture,
                                                   const std::string& fontName, int fontSize,
                                                   const engine::Color3B& color, bool arrowHead) {
    return velmo::MessageStrip::getAutoHideSpriteWithText(text, picture, fontName, fontSize, color, arrowHead);
  }
  static void updateErrorSpriteText(engine::Node* strip, const std::string& text) {
    velmo::MessageStrip::updateErrorSpriteText(strip, text);
  }

  static void logCrash(const std::string& key, const std::string& message);
  static void LogGoogleAnalyticsEvents(const std::string& name, const std::string& value);
  static void logFirebaseEvent(const std::string& name, const std::string& params, bool flag);
  static void startSmsRetriever();
  static void identifySmsSender();
  static void startVPNMonitoring();
  static void enableHintTextForAndroid();
  static void showPermissionSettings();
  static void askForInstallationPermission();
  static bool showInAppReview();
  static void setOrientation(const std::string& orientation);
  static void setOrientationValue(const std::string& orientation) { setOrientation(orientation); }
  static void hideSoftKeys();
  static void playVibration();
  static void closeApplication();
  // Always asks with true; the flag is ignored.
  static void showEnableLocationPopUp_(bool flag);
  // Once per installation (the stored bool "clear_data_only_once").
  static void removeCachedDataFromOldVersion();
  // Reports the host's notification permission to the server.
  static void sendNotificationStatus();
  // Hands a push token to the XMPP client, on the calling thread.
  static void pushNotificationCallBack(const std::string& token);

  // ---- host questions ----
  static std::string getSystemVersion();
  static std::string getAppPath();
  static std::string fetchInstalledUpiAppsList();
  static std::string createAndGetDownloadDirectoryPathWithName(const std::string& name);
  static bool shouldShowRequestConsent(const std::string& permission);
  static bool canRequestPackageInstalls();
  static bool isNotchType();
  // 3 and 4 are the large classes.
  static int getDeviceLayoutSizeType();
  static float getDeviceScaleFactorForFont();

  // ---- platform answers (no host call) ----
  // "android": the platform word sent with declarations.
  static std::string getPlatform() { return "android"; }
  static int getDeviceType() { return 3; }
  // A suffix for web addresses: the store build or the generic one.
  static std::string getPlatformType();
  static std::string getCurrencyCode() { return std::string(); }
  static float getDeviceScaleFactor() { return 1.0f; }
  static bool checkLocationEnabled() { return true; }
  static int getGlobalATTStatus() { return 0; }
  static int getCurrOrientation() { return 0; }
  static bool isIos14above() { return false; }
  static bool IsIPhone() { return false; }
  // Nothing to do on this platform.
  static void showReconnectingDialog() {}
  static void dismissRetryOnClick() {}
  static void printUrlMapInLog(const std::map<std::string, std::string>&) {}
  static void printStringInLog(const std::string&) {}
  static void showATTpermissionPopUp() {}
  static void sendAttStatus(int) {}
  static void setGameRotationLockvalue(bool) {}
  static void setGameRotationvalue(int) {}
  static void showFeedback(const std::string&, const std::string&, const std::string&, const std::string&) {}

  // ---- top-of-screen messages ----
  // Queues a message; each is on screen for kMessageSeconds, in arrival
  // order. An empty text is ignored; while the app is in the background the
  // whole queue is dropped, the new text included.
  void showMessageNotification(const std::string& text);
  void showTopAnimatedNotificationWithMessage(const std::string& text) { showMessageNotification(text); }
  // Shows the front message when none is showing.
  void scheduleUpdateMessage();
  // The tick that retires the front message.
  void scheduleUpdateMessage(float dt);
  const std::deque<std::string>& messageQueue() const { return m_messages; }
  void clearMessagesForTesting();

  static constexpr float kMessageSeconds = 3.0f;
  static constexpr const char* kMessageTickKey = "GameHelper::scheduleUpdateMessage";

  // The newest breadcrumbs, oldest first (at most kMaxBreadcrumbs).
  const std::deque<std::pair<std::string, std::string>>& breadcrumbs() const { return m_breadcrumbs; }
  void clearBreadcrumbsForTesting() { m_breadcrumbs.clear(); }
  static constexpr std::size_t kMaxBreadcrumbs = 64;

 protected:
  GameHelper() = default;

 private:
  static GameHelper* s_instance;
  std::deque<std::string> m_messages;  // the front one is on screen
  std::deque<std::pair<std::string, std::string>> m_breadcrumbs;
};
