#pragma once
// The single object through which the login screens talk to the login web
// server: it posts form bodies with the engine's asynchronous HTTP client and
// hands each reply to its handler (LoginReplyHandlers). It also builds the
// signed requests from plain inputs (the submit* and send* steps): the
// session-id check, the retry count, the time stamp and signature, then the
// location lookup, then the post.
//
// Main thread only; the HTTP client calls back on the main thread. Lives for
// the process once made (getInstance) until deleteLoginControllerInstance,
// which cuts the request in the slot off from its handler. The application
// interface is borrowed (setAppPort) and must outlive the controller or be
// reset to null; without it replies are dropped and nothing is sent. A reply
// reaches the handlers of the controller that exists when it arrives.
// Bodies and replies carry secrets: nothing here logs them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "LoginRequestBodies.h"
#include "LoginReplyHandlers.h"
#include "jingle/talk_base/SafetyFlag.h"

class LoginAppPort;

namespace engine {
namespace network {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace network
}  // namespace engine

class LoginController {
 public:
  using Callback = std::function<void(engine::network::HttpClient*, engine::network::HttpResponse*)>;

  // What the signed requests read of the device, the clock and the place.
  // The defaults ask velmo's DeviceHelper, LocationRetriever and
  // InstallTracker and the session clock.
  struct Environment {
    std::function<loginweb::DeviceFacts()> deviceFacts;
    std::function<std::string()> installReply;
    std::function<std::int64_t()> nowMicroseconds;
    // Answers once, on the main thread, with the latitude and longitude.
    std::function<void(std::function<void(const std::string&, const std::string&)>)> locate;
    std::function<bool()> simulator;
  };

  static LoginController* getInstance();
  static void deleteLoginControllerInstance();

  // Process-wide, kept across deleteLoginControllerInstance.
  static void setAppPort(LoginAppPort* app);
  static LoginAppPort* getAppPort();
  // Replaces the defaults (null restores them); process-wide.
  static void setEnvironmentForTesting(std::unique_ptr<Environment> environment);

  // ---- Transport ----
  void deletingHttpRequests();
  void HTTPProcessingCommon(const std::string& address, const std::string& body, Callback callback,
                            const std::string& method);
  void sessionIdAPI(const std::string& address, const std::string& body);
  void registerBtnProcessing(const std::string& address, const std::string& body);
  void continueBtnPressed_numberLoginLayer(const std::string& address, const std::string& body);
  void newLogin_DisplayNameLayer(const std::string& address, const std::string& body);
  void loginBtnPressed(const std::string& address, const std::string& body);
  void applyBtnPressedforRefral(const std::string& address, const std::string& body);
  void SendLoginDdetails_fbLogin(const std::string& address, const std::string& body, const std::string& method);
  void help_BtnVisibility(const std::string& address, const std::string& body, const std::string& method);
  void forgotPasswordProcessing(const std::string& address, const std::string& body);
  void claimBtnForcePopupProcessing(const std::string& address, const std::string& body);
  void resendOtpProcessing(const std::string& address, const std::string& body);

  // ---- Signed requests from plain inputs (domain: the login web server's) ----
  // The login screen's submission (a number or an e-mail address) and the
  // e-mail and password panel's login. Without a session id the step is
  // recorded as ("login", "login") and a session id asked for.
  void submitLogin(const std::string& domain, const std::string& entry, const std::string& password);
  // The mobile-number panel; pending ("login", "newaccount").
  void submitNumberPanel(const std::string& domain, const std::string& number, const std::string& loginEntry);
  // The OTP panel's login; pending ("otp", "login").
  void submitOtp(const std::string& domain, const loginweb::OtpLogin& otp);
  // The OTP panel's resend; pending ("otp", "resendotp").
  void resendOtp(const std::string& domain, const std::string& phoneNo);
  // A new account with a display name; pending (layer "otp", the kind given:
  // "display_name" for the display-name panel, "newaccount" for the sign-up form).
  void submitNewAccount(const std::string& domain, const loginweb::NewAccount& account, const std::string& kind);
  // The OTP panel's link of a Facebook account; pending ("otp", "fblogin").
  void submitFacebookLink(const std::string& domain, const loginweb::FacebookLink& link);
  // The Facebook logins to "/loginReceived.php" (no session id needed).
  void sendFacebookLogin(const std::string& domain, const loginweb::FacebookLogin& login);
  void sendFacebookOtpLogin(const std::string& domain, const loginweb::FacebookLogin& login, const std::string& code);
  // The e-mail link of a Facebook login, to the given web server's "/updateData.php".
  void sendEmailLink(const std::string& webServer, const std::string& key, const std::string& facebookToken);
  // Links the OTP panel's e-mail address; pending ("otp", "emaildetails").
  void sendEmailDetailsToServer(const std::string& domain, bool hasOtpPanel, const std::string& phoneNo,
                                const std::string& email);
  void sendForgotPassword(const std::string& domain, const std::string& email);
  void sendReferral(const std::string& domain, const std::string& code);

  // A page of the game's web server signed for the user id with the salt
  // (web::signPageAddress: a foreign host is left unsigned) from this
  // device's facts and the clock.
  std::string signedPageAddress(const std::string& address, const std::string& latitude,
                                const std::string& longitude, const std::string& salt,
                                const std::string& userId) const;

  // ---- Server of the coming XMPP login ----
  // Stores host and port under "loginserver" and "loginport", flushes, and
  // sets the XMPP client's server address to the host and xmppPort(port).
  void setServer(const std::string& host, const std::string& port);
  // The port text as a decimal number from 1 to 65535; anything else
  // (empty, signs, letters, out of range) gives the standard 5222.
  static int xmppPort(const std::string& text);

  // ---- Checks and fields ----
  static bool isValidEmailAddress(const std::string& text);
  static bool isValidMobileNo(const std::string& text);
  bool isValidMobileNumber(const std::string& text);
  float getMaxLength() const { return maxLength_; }
  static bool isNumber(char c);
  std::string getUserLoginInfo() const;

  // ---- Replies ----
  loginweb::LoginReplyHandlers* handlers() { return handlers_.get(); }
  bool getHelpBtnVisibilityStatus() const;
  void parseJSon(const std::string& json);
  void showPopupDilogWithEditBox(const std::string& message);

 private:
  LoginController();
  using Handler = void (loginweb::LoginReplyHandlers::*)(int, const std::string&);
  Callback replyTo(Handler handler);
  void post(const std::string& address, const std::string& body, Handler handler, const std::string& method);
  // The session id, or empty after recording (layer, kind) and asking for one.
  bool needsSession(const char* layer, const std::string& kind);
  loginweb::RequestCommon prepare(loginweb::RetryRule rule, bool uniqueIdForInstall);
  void whenPlaced(std::function<void(const loginweb::Place&)> post);

  const Environment& environment() const;

  static LoginController* single_;
  LoginAppPort* app_ = nullptr;
  std::unique_ptr<loginweb::LoginReplyHandlers> handlers_;
  std::shared_ptr<engine::network::HttpRequest> current_;
  float maxLength_ = 10;
  // Killed with the controller: a location answer that arrives after the
  // controller was dropped posts nothing. Declared last, so it dies first.
  talk_base::ScopedSafetyFlag safety_;
};
