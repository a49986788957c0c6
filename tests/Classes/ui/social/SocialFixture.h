#pragma once
// The fixture of the chat, bonus, promotions and coupon screen tests: the
// screen harness with an application that records what these screens ask
// of it (lines sent, coupon codes, the chips store, links opened), the two
// orientations, and taps outside a dialog's panel.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/support/ScreenRecordingApplication.h"

class SocialRecordingApplication : public ScreenRecordingApplication {
 public:
  void sendGameMessage(const std::string& address, const std::string& text, const std::string&) override {
    sent.emplace_back(address, text);
  }
  void redeemCouponCode(const std::string& code) override { coupons.push_back(code); }
  void showRummyInAppLayer() override { ++storeOpenings; }
  bool openURL(const std::string& url) override {
    links.push_back(url);
    return true;
  }
  std::vector<std::pair<std::string, std::string>> sent;
  std::vector<std::string> coupons;
  std::vector<std::string> links;
  int storeOpenings = 0;
};

class SocialFixture : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    useApplication<SocialRecordingApplication>();
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    orient(false);
    ScreenHarness::TearDown();
  }
  SocialRecordingApplication* app() const { return static_cast<SocialRecordingApplication*>(app_->recording()); }
  AppStoreScreens* storeScreens() const { return dynamic_cast<AppStoreScreens*>(app_->recording()->getScreens()); }

  // A touch in the screen's lower left corner, outside every centred panel.
  void tapOutside() { driver_->tap(engine::Vec2(4, 4)); }
  std::string textOf(const std::string& path, engine::Node* root) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, root));
    return label ? label->getString() : "<no label at " + path + ">";
  }
};
