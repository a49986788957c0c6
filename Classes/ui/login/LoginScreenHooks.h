#pragma once
// LoginScreenHooks: where the login screen and its panels hand a checked
// submission to the login web protocol (LoginController and its request
// bodies). The screens check the fields, enable the buttons and show the
// loading dialog; what is posted, and when a session id is fetched first,
// is the protocol's. An empty hook sends nothing.
//
// Main thread. The texts carry one-time codes and passwords: a hook never
// logs them. Process-wide: set once by whoever builds the protocol (tests
// set and clear it).

#include <functional>
#include <string>

#include "LoginAccountList.h"

struct LoginScreenHooks {
  // CONTINUE of the sign-up view: the field's text, an e-mail address or not.
  std::function<void(const std::string& entry, bool email)> submitEntry;
  // The OTP panel's resend link.
  std::function<void(const std::string& identifier)> resendOtp;
  // SUBMIT of the e-mail and password panel.
  std::function<void(const std::string& email, const std::string& password)> submitPassword;
  // "Forgot Password?" of the same panel.
  std::function<void(const std::string& email)> forgotPassword;
  // SUBMIT of the mobile-number panel: the number and the login screen's
  // e-mail address (empty when none was typed).
  std::function<void(const std::string& number, const std::string& email)> submitNumber;
  // The same panel after a Facebook sign-in: the number for the Facebook
  // account; the login screen's own Facebook login sends it empty.
  std::function<void(const std::string& number)> submitFacebookNumber;
  // Continue of the OTP panel's sign-up form (the new account): the
  // identifier the code went to, the code and the form's values.
  struct SignUpForm {
    std::string identifier;
    std::string code;
    std::string displayName;
    std::string referral;
    std::string emailId;
    std::string dateOfBirth;  // the store build's form only; may be empty
    bool signUp = false;      // the display-name panel's sign-up flag
  };
  // CONTINUE of the display-name panel: the panel's own number, code,
  // e-mail address and sign-up flag (the OTP panel is gone by then) with
  // the typed name and referral code.
  std::function<void(const SignUpForm& form)> submitDisplayName;
  // SUBMIT of the OTP panel: the identifier the code went to, the code and
  // the panel's referral code, display name and e-mail address (the one
  // typed beside the number; no date of birth).
  std::function<void(const SignUpForm& form)> submitOtp;
  std::function<void(const SignUpForm& form)> submitSignUp;
  // APPLY of the sign-up form: the referral code to check with the server.
  std::function<void(const std::string& code)> applyReferral;

  // "Link my account" of the OTP panel's account list: the identifier and
  // the chosen account row.
  std::function<void(const std::string& identifier, const Zuver_Ediriz::EmailIDStruct& account)> linkAccount;

  // The Facebook link after the Facebook sign-in from the account list: the
  // identifier the code went to, the typed code and the chosen row's user id
  // (the signed-in Facebook account's id is the protocol's to read).
  std::function<void(const std::string& identifier, const std::string& code, const std::string& chosenUserId)>
      linkFacebook;
  // The Facebook login that waited for the number: the identifier and the
  // typed code, sent with the stored Facebook token and account id.
  std::function<void(const std::string& identifier, const std::string& code)> submitFacebookOtp;

  static LoginScreenHooks& get() {
    static LoginScreenHooks hooks;
    return hooks;
  }
};
