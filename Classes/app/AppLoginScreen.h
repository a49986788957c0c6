#pragma once
// What the application object asks of the login screen (LoginScene) and its
// one-time-password panel (OtpLayer, the login screen's child tagged 5000)
// for the session id and one-time-password operations. The login screen
// derives from AppLoginScreen beside ScreenLayer, the panel from AppOtpPanel;
// the application finds them with a dynamic_cast on the scene layer, so
// every operation does nothing while no login screen shows.
//
// Main thread. One-time codes pass through here: never log them.

#include <string>

class AppLoginScreen {
 public:
  virtual ~AppLoginScreen() = default;
  // LoginScene::showOtpLayer: the texts in the order the login screen takes them.
  virtual void showOtpLayer(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            const std::string& e, const std::string& f, bool flag) = 0;
  // LoginScene::removeOtpLayer(true).
  virtual void removeOtpLayer() = 0;
  virtual void otpRecieved(const std::string& otp) = 0;
  // The panel's resend countdown text.
  virtual void updateTimer(const std::string& text) = 0;
  virtual void setLoginText(const std::string& number) = 0;
  virtual void updateLoginEditBoxFocus() = 0;
  // The login web server's domain the screen holds (LoginScene::getDomain).
  virtual std::string getDomain() const = 0;
};

class AppOtpPanel {
 public:
  virtual ~AppOtpPanel() = default;
  // OtpLayer::setTimer.
  virtual void setTimer(const std::string& text) = 0;
};
