// The login web server's session id (a signed form post through the login
// controller) and the login screen's one-time-password panel: shown, closed,
// given an OTP read from an SMS, its countdown updated and corrected after a
// stay in the background; the phone number picked from the system's hint.

#include "RummyApplication.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "AppLoginScreen.h"
#include "BuiltInSettings.h"
#include "DialogRules.h"
#include "PauseResume.h"
#include "SessionIdBody.h"
#include "velmo/DeviceHelper.h"
#include "velmo/LocationRetriever.h"
#include "velmo/Log.h"
#include "xmpp/records/UtcClock.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"

namespace {

// A session id request runs as a chain of callbacks (location, device identifier, post), and each
// link tests the alive flag before it touches this object. The panel and hint methods hold no
// screen pointer between calls: they look up the current sign-in view again, cast it to the
// interface they need and leave the panel alone when the cast fails. Only the return from the
// background computes anything: it combines the countdown text on screen, a stored time and the
// present time of day, and writes the result back to the panel.
constexpr int kHintNoneOfTheAbove = 1001;

void debugLine(const char* tag, const char* text) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, tag, "%s", text);
}

// The session clock's time of day in the local zone, in seconds.
int localSecondsOfDayNow() {
  // The fraction of a second is cut off, so the clock never reads a second early.
  const std::time_t now = static_cast<std::time_t>(std::floor(UtcClock::Now()));
  std::tm local{};
  localtime_r(&now, &local);
  // The number starts again at 0 at midnight, so a later moment can have the smaller value:
  // 23:59:50 is 86390 and 00:00:10 is 10.
  return appcore::secondsOfDay(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

// ---- Session id ----

void RummyApplication::getSessionIdFromServer(bool showProgress) {
  debugLine("LOGIN_SESSION", "LOGIN_SESSION 5");
  if (showProgress) showMessageDialogForOtp("Processing...");
  // The callbacks share ownership of the flag, so it can still be read when this object cannot;
  // "this" may be used only after the test.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  // Three completions in turn, each on the main thread: the location (its
  // success flag is not looked at), the unique identifier (not sent), the post.
  velmo::LocationRetriever::getInstance()->getLocation(
      [this, alive](bool, const std::string& latitude, const std::string& longitude) {
        if (!alive->alive()) return;
        velmo::DeviceHelper::getInstance()->getUniqueIdentifier(
            false, [this, alive, latitude, longitude](bool, const std::string&) {
              if (alive->alive()) postSessionIdRequest(latitude, longitude);
            });
      },
      false);
}

void RummyApplication::postSessionIdRequest(const std::string& latitude, const std::string& longitude) {
  appcore::SessionIdRequest request;
  // Both text sources are optional hooks. Calling an unset std::function would throw, so an unset
  // one gives an empty text.
  request.deviceFields = m_sessionSeams.loginDeviceFields ? m_sessionSeams.loginDeviceFields() : "";
  request.installTrackerReply = m_sessionSeams.installTrackerReply ? m_sessionSeams.installTrackerReply() : "";
  // The clock gives seconds with a fraction; 1.5 s becomes 1500000 microseconds.
  request.nowMicroseconds = std::llround(UtcClock::Now() * 1e6);
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  request.macAddress = device->getMacAdd();
  request.latitude = latitude;
  request.longitude = longitude;
  request.simulator = device->isRunningOnSimulator();
  const std::optional<std::string> body =
      appcore::buildSessionIdBody(request, appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile).sessionIdSalt);
  // This test must stay ahead of the dereference of body below.
  if (!body) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "LOGIN_SESSION", "%s",
                                        "no session id salt: the request is not sent");
    return;
  }
  // Another screen may be up by the time the callbacks end; the address is then built from an
  // empty domain.
  const auto* login = dynamic_cast<const AppLoginScreen*>(getSignUp_SignIn_view());
  const std::string address = appcore::sessionIdAddress(login ? login->getDomain() : std::string());
  if (m_sessionSeams.postSessionIdRequest) m_sessionSeams.postSessionIdRequest(address, *body);
}

// ---- The one-time-password panel ----

void RummyApplication::showOtpLayer(const std::string& t1, const std::string& t2, const std::string& t3,
                                    const std::string& t4, const std::string& t5, const std::string& t6, bool flag) {
  // The login screen takes the fourth and fifth texts exchanged.
  if (auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view())) {
    login->showOtpLayer(t1, t2, t3, t5, t4, t6, flag);
  }
}

void RummyApplication::removeOtpLayer(const std::string& message) {
  auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view());
  if (!login) return;
  login->removeOtpLayer();
  // An empty message closes the panel silently. With no login screen the method has already
  // returned, so the message is not shown either.
  if (!message.empty() && m_screens) {
    m_screens->createAndShowPopUpDialog(appcore::kErrorPopupTitle, message, appcore::kMessagePopupTag);
  }
}

void RummyApplication::otpRecieve(const std::string& otp) {
  if (auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view())) login->otpRecieved(otp);
}

void RummyApplication::resendOtp(const std::string& /*phoneNumber*/, const std::string& timer) {
  removeMessageDialog();
  updateTimerInOtpLayer(timer);
}

void RummyApplication::updateTimerInOtpLayer(const std::string& timer) {
  if (auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view())) login->updateTimer(timer);
}

void RummyApplication::otpBackgroundTime() {
  const int stored = engine::UserDefault::getInstance()->getIntegerForKey(appcore::kTimeFromBackgroundKey, 0);
  ScreenLayer* screen = getSignUp_SignIn_view();
  // Returning here leaves the resync flag set, so the correction stays pending until there is a
  // sign-in view.
  if (!screen) return;
  const std::string countdown = screen->countdownText();
  if (!countdown.empty()) {
    debugLine("STOD CALLED", "otpBackgroundTime");
    const int remaining = appcore::otpRemainingAfterBackground(countdown, stored, localSecondsOfDayNow());
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", remaining);
    // The panel is reached by tag through the node side of the screen; if any cast or lookup gives
    // null, the shown time stays as it was.
    auto* layer = dynamic_cast<engine::Node*>(screen);
    if (auto* panel = layer ? dynamic_cast<AppOtpPanel*>(layer->getChildByTag(appcore::kOtpPanelTag)) : nullptr) {
      panel->setTimer(text);
    }
  }
  // Cleared even when there was no countdown or no panel to correct.
  m_otpTimerResyncPending = false;
}

// ---- The system's phone-number hint ----

void RummyApplication::onHintTextReceivedFromAndroid(const std::string& number) {
  auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view());
  // The journey event counts only a number that a login screen received.
  if (!login) return;
  login->setLoginText(number);
  sendUserJourneyEvent("Selection_of_Valid_Number_from_Android_pop_up");
}

void RummyApplication::updateEditboxFocusAfterHint(int code) {
  if (auto* login = dynamic_cast<AppLoginScreen*>(getSignUp_SignIn_view())) login->updateLoginEditBoxFocus();
  // This event does not depend on the login screen: it is sent even when there was no edit box to
  // update.
  if (code == kHintNoneOfTheAbove) {
    sendUserJourneyEvent("Selection_of_Valid_Number_None_of_the_above_from_Android_pop_up");
  }
}
