#pragma once
// The application object of the chat, bonus, promotions, coupon and request
// screen tests: the screen harness's application with a hook for each
// member a social test records or replaces (lines sent, coupon codes, the
// chips store, links opened, replies to game requests, the vCard). A hook
// that is set runs in place of the application's member; one left empty
// leaves the application's own. A test derives its recording from this
// class, sets the hooks in its constructor and puts it in place with
// ScreenHarness::useApplication. SocialTestApp.cpp holds the application
// object itself.

#include <functional>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

class SocialTestApplication;  // SocialTestApp.cpp

class SocialTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& address, const std::string& text, const std::string& fullAddress)>
        sendGameMessage;
    std::function<void(const std::string& code)> redeemCouponCode;
    std::function<void()> showRummyInAppLayer;
    std::function<bool(const std::string& url)> openURL;
    std::function<void(int index, bool accept)> replyInvitation;
    std::function<void(const std::string& name, const std::string& picturePath)> setVcard;
  };

  // A plain application with no hook set.
  SocialTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit SocialTestApp(SocialTestApplication* app);  // takes it over
};
