#pragma once
// Recording implementations of the login screen and application interfaces:
// every call becomes one line of a shared log, and the questions answer what
// the test sets.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/ui/login/LoginAppPort.h"
#include "Classes/ui/login/LoginScreenPort.h"

struct LoginCallLog {
  std::vector<std::string> lines;
  void add(const std::string& line) { lines.push_back(line); }
  bool has(const std::string& line) const {
    for (const auto& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
};

class RecordingLoginScreen : public LoginScreenPort {
 public:
  explicit RecordingLoginScreen(LoginCallLog& log) : log_(log) {}
  // Answers.
  std::string entry;
  std::string submission;
  bool otpPanel = false, numberPanel = false, displayNamePanel = false, passwordPanel = false;
  std::string otpPhone, numberText;
  int rememberMe = -1;
  std::function<void(int)> lastPopupCallback;

  void showMessagePopup(const std::string& title, const std::string& text) override {
    log_.add("popup " + title + ": " + text);
  }
  void showTwoButtonPopup(const std::string& title, const std::string& text, const std::string& first,
                          const std::string& second, std::function<void(int)> callback) override {
    log_.add("twoButtons " + title + ": " + text + " [" + first + "|" + second + "]");
    lastPopupCallback = std::move(callback);
  }
  std::string entryText() const override { return entry; }
  std::string submissionName() const override { return submission; }
  void showLoginErrorStrip(const std::string& text) override { log_.add("loginErrorStrip " + text); }
  void setServer() override { log_.add("setServer"); }
  void showFacebookButton() override { log_.add("showFacebookButton"); }
  void hideFacebookButton() override { log_.add("hideFacebookButton"); }
  void showLoginSceneSection(bool show) override { log_.add(std::string("showLoginSceneSection ") + (show ? "1" : "0")); }
  void openWebViewLayer(const std::string& address) override { log_.add("webView " + address); }
  void setLinkMessage(const std::string& message) override { log_.add("linkMessage " + message); }
  void setFacebookEmailText(const std::string& key) override { log_.add("facebookEmailText " + key); }
  void sendEmailDetailsforFb() override { log_.add("sendEmailDetailsforFb"); }
  void continueRequestAfterCaptcha(const std::string& layer, const std::string& kind) override {
    log_.add("continue " + layer + "/" + kind);
  }
  void showOtpPanel(const std::string& number, const std::string& message, const std::string& referral,
                    const std::string& countdown, const std::string& displayName, const std::string& email,
                    bool numberLogin) override {
    log_.add("otpPanel " + number + "|" + message + "|" + referral + "|" + countdown + "|" + displayName + "|" +
             email + "|" + (numberLogin ? "number" : "facebook"));
  }
  void removeOtpPanel(bool backToSignUp) override { log_.add(std::string("removeOtpPanel ") + (backToSignUp ? "1" : "0")); }
  void showNumberLoginPanel() override { log_.add("numberPanel"); }
  void addFacebookTextToNumberPanel() override { log_.add("numberPanelFacebookText"); }
  void showDisplayNamePanel() override { log_.add("displayNamePanel"); }
  void showPasswordPanel() override { log_.add("passwordPanel"); }
  bool hasOtpPanel() const override { return otpPanel; }
  bool hasNumberPanel() const override { return numberPanel; }
  bool hasDisplayNamePanel() const override { return displayNamePanel; }
  bool hasPasswordPanel() const override { return passwordPanel; }
  std::string otpPanelPhoneNumber() const override { return otpPhone; }
  std::string numberPanelText() const override { return numberText; }
  int rememberMeState() const override { return rememberMe; }
  void showOtpErrorStrip(const std::string& text) override { log_.add("otpErrorStrip " + text); }
  void showAccountList(const LoginAccountList& accounts) override {
    std::string line = "accountList";
    for (const auto& kind : accounts) {
      line += " " + kind.first + ":";
      for (const auto& entry_ : kind.second) line += entry_.text + ",";
    }
    log_.add(line);
  }
  void showDisplayNameErrorStrip(const std::string& text) override { log_.add("displayNameErrorStrip " + text); }
  void showPasswordPanelInfo(const std::string& text) override { log_.add("passwordPanelInfo " + text); }
  void showPasswordPanelEmailError(const std::string& text) override { log_.add("passwordPanelEmailError " + text); }
  void showReferralResult(bool accepted) override { log_.add(std::string("referral ") + (accepted ? "accepted" : "refused")); }

 private:
  LoginCallLog& log_;
};

class RecordingLoginApp : public LoginAppPort {
 public:
  explicit RecordingLoginApp(LoginCallLog& log) : screen(log), log_(log) {}
  RecordingLoginScreen screen;
  bool screenShown = true;
  int panelState = 1;
  bool webLoginDone = false, background = false, storeBuild = false, network = true;
  std::string session;
  std::map<std::string, std::string> settings, secrets;

  LoginScreenPort* loginScreen() override { return screenShown ? &screen : nullptr; }
  int loginPanelState() const override { return panelState; }
  void setLayerState(int code) override { log_.add("layerState " + std::to_string(code)); }
  bool isWebLoginDone() const override { return webLoginDone; }
  bool isInBackground() const override { return background; }
  bool isStoreBuild() const override { return storeBuild; }
  bool isNetworkAvailable() const override { return network; }
  void showLoadingDialog(const std::string& text) override { log_.add("loading " + text); }
  void showLoadingDialogForOtp(const std::string& text) override { log_.add("loadingOtp " + text); }
  void removeLoadingDialog() override { log_.add("removeLoading"); }
  void removeLoadingDialogForced() override { log_.add("removeLoadingForced"); }
  void showMaintenancePopup(const std::string& message) override { log_.add("maintenance " + message); }
  void removeForcePopupLayer() override { log_.add("removeForcePopup"); }
  std::string sessionId() const override { return session; }
  void setSessionId(const std::string& id) override {
    session = id;
    log_.add("sessionId set");
  }
  void clearSessionId() override {
    session.clear();
    log_.add("sessionId cleared");
  }
  void getSessionIdFromServer(bool showProgress) override {
    log_.add(std::string("getSessionId ") + (showProgress ? "1" : "0"));
  }
  void setLayerTypeForAutoRqst(const std::string& layer, const std::string& kind) override {
    log_.add("pending " + layer + "/" + kind);
  }
  void processAutoRqst() override { log_.add("processAutoRqst"); }
  std::string urlWithSecuritySalt(const std::string& address, const std::string& a, const std::string& b) override {
    return address + "?signed=" + a + b;
  }
  void doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) override {
    log_.add("doVelmoLogin " + userId + "|" + token + "|" + expiry);
  }
  void saveVelmoLoginDetails(const std::string& userId, const std::string& token, const std::string& expiry) override {
    log_.add("saveVelmoLoginDetails " + userId + "|" + token + "|" + expiry);
  }
  void showStartingScene() override { log_.add("showStartingScene"); }
  void clearDeepLinkURL() override { log_.add("clearDeepLinkURL"); }
  void useDefaultXmppServer() override { log_.add("defaultXmppServer"); }
  void setXmppServer(const std::string& host, int port) override {
    log_.add("xmppServer " + host + ":" + std::to_string(port));
  }
  void resendOtp(const std::string& phoneNumber, const std::string& timer) override {
    log_.add("resendOtp " + phoneNumber + "|" + timer);
  }
  void removeOtpLayer(const std::string& message) override { log_.add("removeOtpLayer " + message); }
  void removePopupDialogsIfAny() override { log_.add("removePopups"); }
  void doFBLogin() override { log_.add("doFBLogin"); }
  void setFbBtnPressedfromLoginScene(bool pressed) override { log_.add(std::string("fbBtnPressed ") + (pressed ? "1" : "0")); }
  void clearFacebookLoginFlag() override { log_.add("clearFacebookLoginFlag"); }
  void processDeepLink(const std::string& link) override { log_.add("deepLink " + link); }
  void setReferralApplied(bool applied) override { log_.add(std::string("referralApplied ") + (applied ? "1" : "0")); }
  std::string setting(const std::string& key) const override {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
  }
  void setSetting(const std::string& key, const std::string& value) override {
    settings[key] = value;
    log_.add("setting " + key + "=" + value);
  }
  void setBoolSetting(const std::string& key, bool value) override {
    settings[key] = value ? "true" : "false";
    log_.add("setting " + key + "=" + settings[key]);
  }
  void setSecretSetting(const std::string& key, const std::string& value) override {
    secrets[key] = value;
    log_.add("secret " + key);
  }
  void flushSettings() override { log_.add("flush"); }
  void analyticsEvent(const std::string& name, const std::string& value) override {
    log_.add("analytics " + name + "=" + value);
  }
  void journeyEvent(const std::string& name) override { log_.add("journey " + name); }
  void crashBreadcrumb(const std::string& key, const std::string& step) override {
    log_.add("breadcrumb " + step);
    (void)key;
  }

 private:
  LoginCallLog& log_;
};
