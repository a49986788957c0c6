#pragma once
// Resuming a login request that waited for a session id or the captcha
// page: the pending (layer, kind) pair, what the application does with it
// when a session id arrives, and which button of the login screen is
// pressed again in code (LoginScene::conitnueRqstAfterCaptcha).
//
// Plain functions; any thread.

#include <string>

namespace loginweb {

// The button pressed again (none: nothing happens).
enum class ResumeStep {
  kNothing,
  kOtpLogin,               // OtpLayer::loginBtnPressed
  kOtpResend,              // OtpLayer::resendOtpPressed
  kOtpNewAccount,          // OtpLayer::submitOtpBtnPressed
  kOtpLinkAccount,         // OtpLayer::linkAccountBtnPressed
  kOtpFacebookLink,        // OtpLayer::loginViaFb
  kOtpFacebookWithCode,    // OtpLayer::loginViaFbWithOtp
  kDisplayName,            // DisplayNameLayer::submitDisplayNameLayerBtnPressed
  kNumberPanel,            // NumberLoginLayer::submitNumberLoginBtnPressed(kind)
  kLoginSubmission,        // LoginScene::submitLoginSceneBtnPressed(kind)
};

// Tried from the top, exact letters: layer "otp" reaches only the OTP panel's
// rows and the display name; any other layer only the number panel
// ("newaccount", "fbloginOtp") and the login submission ("login").
ResumeStep resumeStepFor(const std::string& layer, const std::string& kind, bool otpPanel, bool displayNamePanel,
                         bool numberPanel);

// What the application does with the pending pair when a session id arrives.
struct AutoRequest {
  bool resume = false;        // press the step again (continueRequestAfterCaptcha)
  bool clearPending = false;  // the pair is emptied
  bool removeLoading = false; // nothing was pending: the loading dialog goes
  std::string layer;
  std::string kind;           // "fbloginOtp" while a Facebook token is stored
};
AutoRequest autoRequestStep(const std::string& layer, const std::string& kind, bool facebookTokenStored,
                            bool loginScreenRunning);

}  // namespace loginweb
