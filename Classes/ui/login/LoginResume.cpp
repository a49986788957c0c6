/*
 * Turns the (layer, kind) pair of a waiting request back into a button press. autoRequestStep
 * decides whether the pair is taken up again, and resumeStepFor picks the button from the pair and
 * the panels that are open. Both work from their arguments alone and keep no state.
 */
#include "LoginResume.h"

namespace loginweb {

namespace {

struct OtpRow {
  const char* kind;
  ResumeStep step;
};

constexpr OtpRow kOtpRows[] = {
    {"login", ResumeStep::kOtpLogin},
    {"resendotp", ResumeStep::kOtpResend},
    {"newaccount", ResumeStep::kOtpNewAccount},
    {"emaildetails", ResumeStep::kOtpLinkAccount},
    {"fblogin", ResumeStep::kOtpFacebookLink},
    {"fbloginOtp", ResumeStep::kOtpFacebookWithCode},
};

}  // namespace

ResumeStep resumeStepFor(const std::string& layer, const std::string& kind, bool otpPanel, bool displayNamePanel,
                         bool numberPanel) {
  if (layer == "otp") {
    // An open OTP panel hides the display-name panel: with both open, "display_name" gives
    // kNothing.
    if (otpPanel) {
      for (const OtpRow& row : kOtpRows) {
        if (kind == row.kind) return row.step;
      }
      return ResumeStep::kNothing;
    }
    return displayNamePanel && kind == "display_name" ? ResumeStep::kDisplayName : ResumeStep::kNothing;
  }
  if (numberPanel && (kind == "newaccount" || kind == "fbloginOtp")) return ResumeStep::kNumberPanel;
  if (kind == "login") return ResumeStep::kLoginSubmission;
  return ResumeStep::kNothing;
}

AutoRequest autoRequestStep(const std::string& layer, const std::string& kind, bool facebookTokenStored,
                            bool loginScreenRunning) {
  AutoRequest step;
  step.layer = layer;
  step.kind = facebookTokenStored ? std::string("fbloginOtp") : kind;
  // Tests the kind passed in, because step.kind is never empty while a token is stored.
  if (layer.empty() && kind.empty()) {
    step.removeLoading = true;
    return step;
  }
  if (loginScreenRunning && !step.layer.empty() && !step.kind.empty()) {
    step.resume = true;
    step.clearPending = true;
  }
  return step;
}

}  // namespace loginweb
