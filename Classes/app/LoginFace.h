#pragma once
// LoginFace: what the login screens (Classes/ui/login) ask of the
// application object, under the application's own names. RummyApplication
// implements it; the login screens include this header and never
// RummyApplication.h, so a change to the rest of the application object
// rebuilds none of them.
//
// The login screens and the login web protocol's adapter over the
// application (ApplicationLoginPort) reach the face through
// LoginFace::current(): the application object while one exists, else null.
//
// Main thread only. Session ids and tokens pass through here: never logged.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BuiltInSettings.h"
#include "FontSizes.h"
#include "LoginHooks.h"
#include "ServerContent.h"
#include "SubLayers.h"
#include "WebViewData.h"

class ScreenLayer;
namespace engine {
class Sprite;
}
namespace Zuver_Ediriz {
struct SignUpInfoStruct;
}

class LoginFace {
 public:
  virtual ~LoginFace() = default;

  // The application object's login face, or null before one is made.
  static LoginFace* current();

  // ---- The login screen and its panels ----
  // The login screen while it is the running scene's layer, else null.
  virtual ScreenLayer* getSignUp_SignIn_view() const = 0;
  // The login panel state (0 none, 1 sign-up section, 2 e-mail and password
  // panel, 4 number panel, 5 number panel after Facebook, 6 OTP, 7 display name).
  virtual int getLoginSceneSection() const = 0;
  virtual void setLoginSceneSection(int section) = 0;
  // The open secondary screen's code, reopened after a rebuild (OnLayerStateChange).
  virtual SubLayer getLayerState() const = 0;
  virtual void setLayerState(SubLayer code) = 0;
  virtual void OnLayerStateChange() = 0;
  virtual bool isLoginAnimationShown() const = 0;
  virtual void setLoginAnimationShown(bool shown) = 0;
  virtual void setLoginBoxEditing(bool editing) = 0;
  virtual void setOtpTimerResyncPending(bool pending) = 0;
  virtual void resendOtp(const std::string& phoneNumber, const std::string& timer) = 0;
  virtual void removeOtpLayer(const std::string& message) = 0;
  // The sign-up lines, or null before setDummySignUpInfo.
  virtual const std::vector<Zuver_Ediriz::SignUpInfoStruct>* getSignUpInfo() const = 0;
  virtual void setDummySignUpInfo() = 0;
  virtual void getSignUpInfoFromPhp(bool orientationOnly) = 0;

  // ---- State of the application ----
  virtual bool isLoginInProgress() const = 0;
  virtual bool IsApplicationRunningInBackground() const = 0;
  virtual bool isgooglePlayStoreBuild() const = 0;
  virtual bool isPortraitMode() const = 0;
  virtual std::string androidFocusChnaged() = 0;
  virtual void toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) = 0;
  virtual void resetVariableForGamePlay(bool restore) = 0;
  virtual const appcore::BuiltInSettings& getBuiltInSettings() const = 0;
  virtual const ServerContentHosts& getServerContentHosts() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  // The page held for the web view until the game has turned, or null.
  virtual const appcore::WebViewData* getPendingWebViewData() const = 0;

  // ---- Loading dialog and application popups ----
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void showMessageDialog(const std::string& text, bool showCancel) = 0;
  virtual void showMessageDialogForOtp(const std::string& text) = 0;
  virtual void removeMessageDialog() = 0;
  virtual void removeMessageDialogForced() = 0;
  virtual void showMaintainancePopupDialog(const std::string& message) = 0;
  virtual void removeForcePopupLayer() = 0;
  virtual void removePopupDialogsIfAny() = 0;
  virtual void downloadImageAndChangeTextureOnComplete(const std::string& address, engine::Sprite* sprite) = 0;

  // ---- Session id and the pending request ----
  virtual std::string getSessionId() const = 0;
  virtual void setSessionId(const std::string& id) = 0;
  virtual void clearSessionId() = 0;
  virtual void getSessionIdFromServer(bool showProgress) = 0;
  virtual void setLayerTypeForAutoRqst(const std::string& panel, const std::string& request) = 0;
  virtual void processAutoRqst() = 0;
  // The login screens' resume of the recorded request (processAutoRqst).
  virtual void setLoginWebResume(std::function<void(const std::string& layer, const std::string& kind)> resume) = 0;

  // ---- The login's end, Facebook, links and servers ----
  virtual void doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) = 0;
  virtual void saveVelmoLoginDetails(const std::string& userId, const std::string& token,
                                     const std::string& expiry) = 0;
  virtual void showStartingScene() = 0;
  virtual void dologout() = 0;
  virtual void doFBLogin() = 0;
  virtual void setFbBtnPressedfromLoginScene(bool pressed) = 0;
  virtual void emptyFBSavedToken() = 0;
  virtual void processDeepLink(std::string link) = 0;
  virtual void setDeepLinkValue(const std::map<std::string, std::string>& values) = 0;
  virtual void useDefaultXmppServer() = 0;
  virtual void setXmppServer(const std::string& host, int port) = 0;
  virtual const LoginHooks& getLoginHooks() const = 0;
  virtual void setLoginHooks(LoginHooks hooks) = 0;

  // ---- Events (never carry a secret) ----
  virtual void sendUserJourneyEvent(const std::string& event) = 0;

};
