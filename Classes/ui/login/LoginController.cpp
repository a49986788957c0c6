/*
 * Holds the one controller and turns replies of the HTTP client into calls of handler methods. A
 * named request method gives its address and body to post, which wraps the handler with replyTo
 * and sends through HTTPProcessingCommon, where the newest request takes the single slot. The
 * application interface and the test environment sit in file-level variables and so outlast any
 * controller. Handlers exist only while an application interface is set, and the methods that
 * forward to them do nothing or answer false without it.
 */
#include "LoginController.h"

#include <cmath>

#include "LoginAppPort.h"
#include "LoginChecks.h"
#include "LoginPages.h"
#include "Classes/ui/common/WebAddresses.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/InstallTracker.h"
#include "velmo/LocationRetriever.h"
#include "xmpp/records/UtcClock.h"

using loginweb::LoginReplyHandlers;


LoginController* LoginController::single_ = nullptr;

namespace {

constexpr const char* kPost = "POST";

LoginAppPort* g_appPort = nullptr;
std::unique_ptr<LoginController::Environment> g_testEnvironment;

// Builds functions, not values: the helpers are asked again at each call, so nothing read from
// them is kept here.
LoginController::Environment defaultEnvironment() {
  LoginController::Environment e;
  e.deviceFacts = [] {
    velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
    loginweb::DeviceFacts facts;
    facts.uniqueId = device->getUniqueIdentifier(false, nullptr);
    facts.androidId = device->getAndroidId();
    facts.macAddress = device->getMacAdd();
    facts.appVersion = velmo::DeviceHelper::getAppVersion();
    // Compared as a whole, so a platform text that merely contains this one gives false.
    facts.storeBuild = GameHelper::getPlatformType() == "&appos=playstore_android";
    facts.advertisingId = device->getAdvertisingId();
    facts.packageName = device->getPackageName();
    return facts;
  };
  e.installReply = [] { return velmo::InstallTracker::getInstance()->getResponseString(); };
  // Rounds to the nearest whole number instead of cutting, so a product held as 1499999.9999
  // becomes 1500000 and not 1499999.
  e.nowMicroseconds = [] { return static_cast<std::int64_t>(std::llround(UtcClock::Now() * 1e6)); };
  e.locate = [](std::function<void(const std::string&, const std::string&)> done) {
    // The success flag is not looked at: a failed lookup sends what it gave.
    velmo::LocationRetriever::getInstance()->getLocation(
        [done](bool, const std::string& latitude, const std::string& longitude) { done(latitude, longitude); },
        false);
  };
  e.simulator = [] { return velmo::DeviceHelper::getInstance()->isRunningOnSimulator(); };
  return e;
}

}  // namespace

// ---- Instance ----

LoginController::LoginController() {
  // Takes whatever interface is set at this moment. If it is still null, no handlers are made, and
  // setAppPort adds them to the existing controller later.
  app_ = g_appPort;
  if (app_) handlers_ = std::make_unique<LoginReplyHandlers>(*app_);
}

LoginController* LoginController::getInstance() {
  // Made on first use without a lock, which relies on the main-thread rule.
  if (!single_) single_ = new LoginController();
  return single_;
}

void LoginController::deleteLoginControllerInstance() {
  if (!single_) return;
  // The callback is taken off while the controller still exists. Requests that had already left
  // the slot keep theirs, and replyTo copes with those by looking at single_, which is why it must
  // be null after the delete.
  single_->deletingHttpRequests();
  delete single_;
  single_ = nullptr;
}

void LoginController::setAppPort(LoginAppPort* app) {
  g_appPort = app;
  if (!single_) return;
  single_->app_ = app;
  // The handlers were made from the former interface, so they are replaced together with it. What
  // the old object remembered is gone, and pointers obtained earlier from handlers() are no longer
  // valid.
  single_->handlers_ = app ? std::make_unique<LoginReplyHandlers>(*app) : nullptr;
}

LoginAppPort* LoginController::getAppPort() { return g_appPort; }

void LoginController::setEnvironmentForTesting(std::unique_ptr<Environment> environment) {
  g_testEnvironment = std::move(environment);
}

const LoginController::Environment& LoginController::environment() const {
  // Built at the first call and reused. The test environment is looked up on each call, so a
  // switch takes effect at the next one; a reference to it ends when it is replaced and must not
  // be stored.
  static const Environment defaults = defaultEnvironment();
  return g_testEnvironment ? *g_testEnvironment : defaults;
}

// ---- Transport ----

void LoginController::deletingHttpRequests() {
  if (!current_) return;
  // Dropping the slot's reference alone would not be enough, since the client may hold the request
  // too; without its callback, a late reply has nowhere to go.
  current_->setResponseCallback(nullptr);
  current_.reset();
}

void LoginController::HTTPProcessingCommon(const std::string& address, const std::string& body, Callback callback,
                                           const std::string& method) {
  auto request = engine::network::HttpRequest::create();
  // The slot moves on to the new request without touching the callback of the one before it, so
  // starting a request does not cancel an earlier one.
  current_ = request;
  request->setUrl(address);
  // Any text other than exactly "POST" makes a GET, lower-case "post" included. The body is set in
  // both cases.
  request->setRequestType(method == kPost ? engine::network::HttpRequest::Type::POST
                                          : engine::network::HttpRequest::Type::GET);
  request->setRequestData(body);
  request->setResponseCallback(std::move(callback));
  engine::network::HttpClient::getInstance()->send(request);
}

// Captures only the pointer to the handler method, not this. The controller is looked up when the
// reply comes, so a callback that outlives its controller touches no freed object.
LoginController::Callback LoginController::replyTo(Handler handler) {
  return [handler](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    if (!response || !single_ || !single_->handlers_) return;
    // The status is not judged here: an error code reaches the handler with its body just as a
    // success does.
    const int status = static_cast<int>(response->getResponseCode());
    (single_->handlers_.get()->*handler)(status, response->getResponseDataString());
  };
}

void LoginController::post(const std::string& address, const std::string& body, Handler handler,
                           const std::string& method) {
  HTTPProcessingCommon(address, body, replyTo(handler), method);
}

void LoginController::sessionIdAPI(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onSessionId, kPost);
}
void LoginController::registerBtnProcessing(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onOldAndNewNumber, kPost);
}
void LoginController::continueBtnPressed_numberLoginLayer(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onNewNumber, kPost);
}
void LoginController::newLogin_DisplayNameLayer(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onDisplayName, kPost);
}
void LoginController::loginBtnPressed(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onSubmittingOtp, kPost);
}
void LoginController::applyBtnPressedforRefral(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onReferral, kPost);
}
// Here and in help_BtnVisibility the caller picks the method; the other named steps are fixed to
// POST.
void LoginController::SendLoginDdetails_fbLogin(const std::string& a, const std::string& b, const std::string& m) {
  post(a, b, &LoginReplyHandlers::onFacebookLogin, m);
}
void LoginController::help_BtnVisibility(const std::string& a, const std::string& b, const std::string& m) {
  post(a, b, &LoginReplyHandlers::onHelpVisibility, m);
}
void LoginController::forgotPasswordProcessing(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onForgotPassword, kPost);
}
void LoginController::claimBtnForcePopupProcessing(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onClaimForcePopup, kPost);
}
void LoginController::resendOtpProcessing(const std::string& a, const std::string& b) {
  post(a, b, &LoginReplyHandlers::onResendOtp, kPost);
}

// ---- Checks and fields ----

bool LoginController::isValidEmailAddress(const std::string& text) { return loginweb::isValidEmailAddress(text); }
bool LoginController::isValidMobileNo(const std::string& text) { return loginweb::isValidMobileNo(text); }
// Not static like the other checks, because it updates the limit that getMaxLength reports: 13
// after "+9", 10 after "98". Read the limit after the check, not before.
bool LoginController::isValidMobileNumber(const std::string& text) {
  return loginweb::isValidMobileNumber(text, maxLength_);
}
bool LoginController::isNumber(char c) { return loginweb::isNumber(c); }

std::string LoginController::getUserLoginInfo() const { return loginweb::deviceFields(environment().deviceFacts()); }

std::string LoginController::signedPageAddress(const std::string& address, const std::string& latitude,
                                               const std::string& longitude, const std::string& salt,
                                               const std::string& userId) const {
  const Environment& env = environment();
  // Read once, so that all device fields of one address come from the same reading.
  const loginweb::DeviceFacts device = env.deviceFacts();
  web::SigningFacts facts;
  facts.userId = userId;
  facts.pageSalt = salt;
  // Microseconds to milliseconds by integer division: 1500999 gives 1500.
  facts.timeMs = env.nowMicroseconds() / 1000;
  facts.uniqueId = device.uniqueId;
  facts.androidId = device.androidId;
  facts.installReply = env.installReply();
  facts.appVersion = device.appVersion;
  facts.macAddress = device.macAddress;
  facts.advertisingId = device.advertisingId;
  facts.platform = GameHelper::getPlatform();
  facts.systemVersion = GameHelper::getSystemVersion();
  web::PendingDeposits none;  // login pages carry no deposit markers
  return web::signPageAddress(address, latitude, longitude, facts, none);
}

bool LoginController::getHelpBtnVisibilityStatus() const {
  return handlers_ && handlers_->getHelpBtnVisibilityStatus();
}

void LoginController::parseJSon(const std::string& json) {
  if (handlers_) handlers_->parseJSon(json);
}

void LoginController::showPopupDilogWithEditBox(const std::string& message) {
  if (handlers_) handlers_->showPopupDilogWithEditBox(message);
}

// ---- Server of the coming XMPP login ----

int LoginController::xmppPort(const std::string& text) {
  constexpr int kStandardPort = 5222;
  // Five characters at most keep the sum at or below 99999, so the int cannot overflow.
  if (text.empty() || text.size() > 5) return kStandardPort;
  int port = 0;
  for (char c : text) {
    if (!isNumber(c)) return kStandardPort;
    port = port * 10 + (c - '0');
  }
  // "05222" gives 5222, as leading zeros do no harm; "0" and "70000" are out of range and give the
  // standard port.
  return port >= 1 && port <= 65535 ? port : kStandardPort;
}

void LoginController::setServer(const std::string& host, const std::string& port) {
  if (!app_) return;
  app_->setSetting("loginserver", host);
  // The setting keeps the text as given while the client gets the checked number: for "abc" the
  // setting holds "abc" and the client uses 5222.
  app_->setSetting("loginport", port);
  app_->flushSettings();
  app_->setXmppServer(host, xmppPort(port));
}
