// The signed login requests built from plain inputs: each checks the
// session id (recording its step when there is none), prepares the time
// stamp, signature and retry count, shows the loading dialog, asks for the
// place and posts the body when it arrives.

#include "LoginAppPort.h"
#include "LoginChecks.h"
#include "LoginController.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

using loginweb::LoginReplyHandlers;
using loginweb::RetryRule;

namespace {

constexpr const char* kRetryCountKey = "retrycount";
constexpr const char* kProcessing = "Processing...";
constexpr const char* kPost = "POST";

}  // namespace

// True tells the caller to stop, because there is no session id yet. The step is recorded before
// the id is asked for, so the record is already in place however soon the answer comes. The
// callers test app_ first, since it is used here without a check.
bool LoginController::needsSession(const char* layer, const std::string& kind) {
  if (!app_->sessionId().empty()) return false;
  app_->setLayerTypeForAutoRqst(layer, kind);
  app_->getSessionIdFromServer(true);
  return true;
}

// Gathers all that a body needs except the place, which is known only later. It can also change
// the stored retry count, so it belongs after the session check: otherwise a step that was merely
// recorded would already count as an attempt.
loginweb::RequestCommon LoginController::prepare(RetryRule rule, bool uniqueIdForInstall) {
  const Environment& env = environment();
  loginweb::RequestCommon c;
  const loginweb::DeviceFacts facts = env.deviceFacts();
  c.deviceFields = loginweb::deviceFields(facts);
  c.installReply = env.installReply();
  // Only submitLogin asks for the unique id here; the other steps leave the field empty.
  c.uniqueId = uniqueIdForInstall ? facts.uniqueId : std::string();
  c.timestamp = loginweb::timestamp(env.nowMicroseconds());
  c.sessionId = app_->sessionId();
  // The rule yields two texts, one to store and one to send. An empty text to store leaves the
  // setting as it was.
  const loginweb::RetryStep retry = loginweb::retryStep(rule, app_->setting(kRetryCountKey));
  if (!retry.stored.empty()) app_->setSetting(kRetryCountKey, retry.stored);
  c.retryCount = retry.sent;
  return c;
}

// Joins the coordinates, which come later, with the simulator flag, which is read now. The
// callers' functions capture this, and they may do so only because the guard keeps them from
// running once the controller is gone.
void LoginController::whenPlaced(std::function<void(const loginweb::Place&)> postBody) {
  const Environment& env = environment();
  const bool simulator = env.simulator();
  env.locate(safety_.Guard([postBody, simulator](const std::string& latitude, const std::string& longitude) {
    postBody(loginweb::placeFor(latitude, longitude, simulator));
  }));
}

void LoginController::submitLogin(const std::string& domain, const std::string& entry, const std::string& password) {
  if (!app_) return;
  // The event is sent only when the session id is missing, and it has to come before needsSession,
  // which ends the method in that case. An entry that is neither a valid number nor a valid
  // address sends no event but goes on all the same.
  if (app_->sessionId().empty()) {
    if (isValidMobileNo(entry)) {
      app_->journeyEvent("New_UI_Continue_Valid_Number");
    } else if (isValidEmailAddress(entry)) {
      app_->journeyEvent("New_UI_Continue_Valid_Email");
    }
  }
  if (needsSession("login", "login")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kFirstOfAttempt, true);
  app_->showLoadingDialogForOtp(kProcessing);
  // Everything is captured by value, since the method may have returned before the place is known.
  // The lambda is mutable so that it can fill the place into its own copy of the prepared values;
  // their time stamp is that of the submission, not of the later post.
  whenPlaced([this, domain, entry, password, c](const loginweb::Place& place) mutable {
    c.place = place;
    registerBtnProcessing(domain + loginweb::kMobileLoginPath, loginweb::accountLoginBody(entry, password, c));
  });
}

// Goes to the same path as submitLogin, but without the unique id, and its reply reaches
// onNewNumber instead of onOldAndNewNumber.
void LoginController::submitNumberPanel(const std::string& domain, const std::string& number,
                                        const std::string& loginEntry) {
  if (!app_ || needsSession("login", "newaccount")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kFirstOfAttempt, false);
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, number, loginEntry, c](const loginweb::Place& place) mutable {
    c.place = place;
    continueBtnPressed_numberLoginLayer(domain + loginweb::kMobileLoginPath,
                                        loginweb::numberPanelBody(number, loginEntry, c));
  });
}

void LoginController::submitOtp(const std::string& domain, const loginweb::OtpLogin& otp) {
  if (!app_ || needsSession("otp", "login")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kIncrement, false);
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, otp, c](const loginweb::Place& place) mutable {
    c.place = place;
    // Three steps post through loginBtnPressed and share its reply handler, so each names its kind
    // first. This is done next to the post and not before the lookup, so the kind does not change
    // while the place is still awaited.
    if (handlers_) handlers_->setOtpRequestKind("login");
    loginBtnPressed(domain + loginweb::kMobileLoginPath, loginweb::otpLoginBody(otp, c));
  });
}

void LoginController::resendOtp(const std::string& domain, const std::string& phoneNo) {
  // Uses the same retry rule as submitOtp, and both work on the one stored count, so a resend and
  // a login each move it on.
  if (!app_ || needsSession("otp", "resendotp")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kIncrement, false);
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, phoneNo, c](const loginweb::Place& place) mutable {
    c.place = place;
    resendOtpProcessing(domain + loginweb::kMobileLoginPath, loginweb::otpResendBody(phoneNo, c));
  });
}

void LoginController::submitNewAccount(const std::string& domain, const loginweb::NewAccount& account,
                                       const std::string& kind) {
  // The kind is recorded as given, while further down any kind other than "display_name" is posted
  // as "newaccount".
  if (!app_ || needsSession("otp", kind)) return;
  loginweb::RequestCommon c = prepare(RetryRule::kUnchanged, false);
  app_->showLoadingDialogForOtp(kProcessing);
  const bool displayName = kind == "display_name";
  whenPlaced([this, domain, account, c, displayName](const loginweb::Place& place) mutable {
    c.place = place;
    // Both ways send the same body to the same address; they differ in the handler that gets the
    // reply.
    const std::string address = domain + loginweb::kMobileLoginPath;
    const std::string body = loginweb::newAccountBody(account, c);
    if (displayName) {
      newLogin_DisplayNameLayer(address, body);
    } else {
      if (handlers_) handlers_->setOtpRequestKind("newaccount");
      loginBtnPressed(address, body);
    }
  });
}

void LoginController::submitFacebookLink(const std::string& domain, const loginweb::FacebookLink& link) {
  // Leaves the stored retry count to the rule for unchanged counts, unlike the login and resend of
  // the same panel.
  if (!app_ || needsSession("otp", "fblogin")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kUnchanged, false);
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, link, c](const loginweb::Place& place) mutable {
    c.place = place;
    if (handlers_) handlers_->setOtpRequestKind("fblogin");
    loginBtnPressed(domain + loginweb::kMobileLoginPath, loginweb::facebookLinkBody(link, c));
  });
}

void LoginController::sendFacebookLogin(const std::string& domain, const loginweb::FacebookLogin& login) {
  if (!app_) return;
  // Of the prepared values only the retry count is used, but the call also updates the stored
  // count, so it cannot be left out. An empty session id does not stop this step.
  const std::string retry = prepare(RetryRule::kFacebook, false).retryCount;
  const std::string fields = getUserLoginInfo();
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, login, retry, fields](const loginweb::Place& place) {
    SendLoginDdetails_fbLogin(domain + loginweb::kLoginReceivedPath,
                              loginweb::facebookLoginBody(login, fields, place, retry), kPost);
  });
}

void LoginController::sendFacebookOtpLogin(const std::string& domain, const loginweb::FacebookLogin& login,
                                           const std::string& code) {
  if (!app_) return;
  // Differs from sendFacebookLogin in the retry rule and in the code added to the body; address
  // and reply handler are the same.
  const std::string retry = prepare(RetryRule::kFacebookOtp, false).retryCount;
  const std::string fields = getUserLoginInfo();
  app_->showLoadingDialogForOtp(kProcessing);
  whenPlaced([this, domain, login, code, retry, fields](const loginweb::Place& place) {
    SendLoginDdetails_fbLogin(domain + loginweb::kLoginReceivedPath,
                              loginweb::facebookOtpLoginBody(login, code, fields, place, retry), kPost);
  });
}

void LoginController::sendEmailLink(const std::string& webServer, const std::string& key,
                                    const std::string& facebookToken) {
  if (!app_) return;
  // Posted at once, because this body carries no place. The reply goes to the handler of the
  // Facebook logins.
  app_->showLoadingDialogForOtp(kProcessing);
  SendLoginDdetails_fbLogin(webServer + loginweb::kUpdateDataPath,
                            loginweb::emailLinkBody(key, facebookToken, environment().deviceFacts().packageName),
                            kPost);
}

void LoginController::sendEmailDetailsToServer(const std::string& domain, bool hasOtpPanel,
                                               const std::string& phoneNo, const std::string& email) {
  if (!app_) return;
  // Shown before the session check, so a dialog is also up when the step ends with asking for a
  // session id.
  app_->showLoadingDialog("Please Wait....");
  if (needsSession("otp", "emaildetails")) return;
  loginweb::RequestCommon c = prepare(RetryRule::kUnchanged, false);
  app_->showLoadingDialogForOtp(kProcessing);
  // Not through the request slot: deleting the controller does not cut it off.
  whenPlaced([domain, hasOtpPanel, phoneNo, email, c](const loginweb::Place& place) mutable {
    c.place = place;
    // Held by a local variable, so current_ keeps its request. The guard in whenPlaced still
    // covers the time before the post; afterwards the callback finds the controller through
    // single_, as replyTo does.
    auto request = engine::network::HttpRequest::create();
    request->setUrl(domain + loginweb::kMobileLoginPath);
    request->setRequestType(engine::network::HttpRequest::Type::POST);
    request->setRequestData(loginweb::emailDetailsBody(hasOtpPanel, phoneNo, email, c));
    request->setResponseCallback(
        [](engine::network::HttpClient*, engine::network::HttpResponse* response) {
          if (!response || !single_ || !single_->handlers_) return;
          single_->handlers_->onEmailDetails(static_cast<int>(response->getResponseCode()),
                                             response->getResponseDataString());
        });
    engine::network::HttpClient::getInstance()->send(request);
  });
}

void LoginController::sendForgotPassword(const std::string& domain, const std::string& email) {
  if (!app_) return;
  // Needs neither a session id nor a place nor a retry count, so it posts directly.
  app_->showLoadingDialogForOtp(kProcessing);
  forgotPasswordProcessing(domain + loginweb::kUpdateDataPath,
                           loginweb::forgotPasswordBody(email, environment().deviceFacts().packageName));
}

void LoginController::sendReferral(const std::string& domain, const std::string& code) {
  // Sends the session id as it stands, without asking for a new one, and shows no loading dialog
  // itself.
  if (!app_) return;
  applyBtnPressedforRefral(domain + loginweb::kMobileLoginPath,
                           loginweb::referralBody(code, app_->sessionId(), environment().deviceFacts().packageName));
}
