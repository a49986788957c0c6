// RedeemCouponCodeLayer: the panel, the entry box and the submit button.
#include "RedeemCouponCodeLayer.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"

RedeemCouponCodeLayer* RedeemCouponCodeLayer::create() {
  auto* layer = new RedeemCouponCodeLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void RedeemCouponCodeLayer::setCouponCode(const std::string& code) {
  code_ = code.substr(0, kCodeLimit);
  if (entry_) entry_->setText(code_);
}

std::string RedeemCouponCodeLayer::couponCode() const { return entry_ ? entry_->getText() : code_; }

void RedeemCouponCodeLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const bool upright = ScreenContext::isPortrait(visible);
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 200), visible.width, visible.height));
  const engine::Size box((upright ? 0.9f : 0.6f) * visible.width, (upright ? 0.3f : 0.5f) * visible.height);
  engine::Scale9Sprite* panel = social::nineSlice("popupbg.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  setPanel(panel);
  if (engine::Label* title = social::label("Redeem Coupon", social::kBoldFont, ScreenContext::large(),
                                           engine::Color4B(0, 0, 0, 255))) {
    title->setPosition(box.width / 2, 0.82f * box.height);
    panel->addChild(title, 0, kTitleTag);
  }
  entry_ = engine::ui::EditBox::create(engine::Size(0.8f * box.width, 70), social::nineSlice("9textboxbg.png", {}));
  entry_->setFont(social::kFont, static_cast<int>(ScreenContext::regular()));
  entry_->setFontColor(engine::Color3B(0, 0, 0));
  entry_->setPlaceHolder("Enter coupon code");
  entry_->setPlaceholderFontColor(engine::Color3B(128, 128, 128));
  entry_->setMaxLength(kCodeLimit);
  entry_->setDelegate(this);
  entry_->setText(code_);
  entry_->setPosition(box.width / 2, 0.5f * box.height);
  panel->addChild(entry_, 0, kEntryTag);
  const engine::Size face(160, 60);
  social::addButton(panel, social::buttonFace("Submit", "9btnblue.png", face, ScreenContext::smaller(), {255, 255, 255, 255}),
                    social::buttonFace("Submit", "9btnblue.png", face, ScreenContext::smaller(), {255, 255, 255, 255}),
                    engine::Vec2(box.width / 2, 0.18f * box.height), kSubmitTag,
                    [this](engine::Ref*) { submitButtonPressed(); });
  listenForClosing();
}

void RedeemCouponCodeLayer::submitButtonPressed() {
  const std::string code = social::trimSpaces(couponCode());
  RummyApplication* app = RummyApplication::getDelegate();
  if (code.empty() || !app) return;
  app->redeemCouponCode(code);
}
