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
#include "tests/Classes/ui/social/SocialTestApp.h"

// The social tests' recording: what these screens ask of the application,
// recorded in place of the application's members.
class SocialRecordingApp : public SocialTestApp {
 public:
  SocialRecordingApp() {
    hooks.sendGameMessage = [this](const std::string& address, const std::string& text, const std::string&) {
      sent.emplace_back(address, text);
    };
    hooks.redeemCouponCode = [this](const std::string& code) { coupons.push_back(code); };
    hooks.showRummyInAppLayer = [this] { ++storeOpenings; };
    hooks.openURL = [this](const std::string& url) {
      links.push_back(url);
      return true;
    };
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
    useApplication<SocialRecordingApp>();
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    orient(false);
    ScreenHarness::TearDown();
  }
  SocialRecordingApp* app() const { return static_cast<SocialRecordingApp*>(app_.get()); }
  AppStoreScreens* storeScreens() const { return dynamic_cast<AppStoreScreens*>(app_->getScreens()); }

  // A touch in the screen's lower left corner, outside every centred panel.
  void tapOutside() { driver_->tap(engine::Vec2(4, 4)); }
  std::string textOf(const std::string& path, engine::Node* root) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, root));
    return label ? label->getString() : "<no label at " + path + ">";
  }
};
