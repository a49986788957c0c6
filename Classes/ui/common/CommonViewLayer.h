#pragma once
// CommonViewLayer: the parts every login panel shares, put onto the login
// screen's background (its parent): the product logo (117), a page view of
// the downloaded advertisement pictures (104, auto-turn action 1001), the
// bottom row ("RNG Certified" 119 beside the certificate button 122, the
// separator 118, "Powered by" 121 beside the maker's logo 120) and the help
// button (132, hidden until the login screen shows it). The layer itself
// stays empty: the components go into the parent so that the login screen
// finds and moves them by their tags, from the starting places set here.
// A component the parent already holds under its tag is left as it is.
//
// Main thread. The login screen adds the layer to its background (tag 62)
// with tag 3500, one z-order below the background's own; the components are
// built when the layer enters the scene. The advertisement pictures are the
// files stored prefix ("banner_ads_local_path") + "ads_image_" + n + ".png",
// n = 1, 2, ... while they exist; without any, one built-in picture.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

class CustomsPageView;

class CommonViewLayer : public engine::Layer {
 public:
  static constexpr int kTag = 3500;
  static constexpr int kLogoTag = 117;
  static constexpr int kAdsTag = 104;
  static constexpr int kSeparatorTag = 118;
  static constexpr int kCertifiedTag = 119;
  static constexpr int kMakerLogoTag = 120;
  static constexpr int kPoweredTag = 121;
  static constexpr int kRngButtonTag = 122;
  static constexpr int kHelpButtonTag = 132;
  static constexpr int kAutoTurnAction = 1001;
  static constexpr const char* kAdsPathKey = "banner_ads_local_path";

  // The pages the two buttons open (the web side's); empty members do nothing.
  struct Hooks {
    std::function<void()> openRngCertificateWebView;
    std::function<void()> openHelpBtnWebView;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& installedHooks();

  static CommonViewLayer* createCommonViewLayer();
  ~CommonViewLayer() override = default;
  bool init() override;
  void onEnter() override;
  std::string getDescription() const override { return "CommonViewLayer"; }

  void createBgAndAddCommonComponents();
  void createAdsPageView(const engine::Size& size, float horizontalScale);
  void rngButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void helpButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

 private:
  CommonViewLayer() = default;
  void addBottomRow(engine::Node* parent, int z, float scale);
  void addHelpButton(engine::Node* parent, float scale);

  engine::Size visible;
  bool portrait = false;
};

namespace common_view {
// The advertisement pictures for the stored prefix: the numbered files that
// exist, in order, stopping at the first missing number; with any found, the
// first once more at the end (the last page repeats the first).
std::vector<std::string> adsPictures(const std::string& prefix, const std::function<bool(const std::string&)>& exists);
// The auto-turn's next page from the current one: 0 wraps (a jump, no scroll).
long nextAdsPage(long current, long pages);
}  // namespace common_view
