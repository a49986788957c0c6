// CouponCodeResponseLayer: the panel, its header and the message.
#include "CouponCodeResponseLayer.h"

#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"

// Makes the coupon dialog and lays it out from two stored texts. create() leaves both texts empty,
// and setMessageAndIncentive() only stores them without touching any label, so it has to be called
// before build() runs. build() nests the nodes: the panel hangs under the dim layer, and the
// header and the message hang under the panel and use its coordinates. A missing header picture or
// label drops only that part and what it holds.
CouponCodeResponseLayer* CouponCodeResponseLayer::create() {
  auto* layer = new CouponCodeResponseLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void CouponCodeResponseLayer::setMessageAndIncentive(const std::string& message, const std::string& incentive) {
  message_ = message;
  incentive_ = incentive;
}

void CouponCodeResponseLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(5, 33, 5, 180), visible.width, visible.height);
  addChild(dim, 0, kDimTag);
  const engine::Size box(0.6f * visible.width, 0.6f * visible.height);
  engine::Scale9Sprite* panel = social::nineSlice("couponcodecongratsbg.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  dim->addChild(panel, 0, kPanelTag);
  setPanel(panel);
  // Stays 0 when the header picture cannot be loaded; the message then moves up into the free
  // room.
  float headerHeight = 0;
  if (engine::Sprite* header = engine::Sprite::create("couponcodecongratsheader.png")) {
    header->setPosition(box.width / 2, box.height);
    panel->addChild(header, 1, kHeaderTag);
    const engine::Size size = header->getContentSize();
    headerHeight = size.height;
    if (engine::Label* title = social::label("Congrats", social::kBoldFont, ScreenContext::larger(),
                                             engine::Color4B(255, 255, 255, 255))) {
      title->setPosition(size.width / 2, 0.65f * size.height);
      header->addChild(title, 0, kTitleTag);
    }
  }
  if (engine::Label* text = social::label(social::couponResultText(message_, incentive_), social::kBoldFont,
                                          ScreenContext::regular(), engine::Color4B(13, 94, 0, 255),
                                          0.9f * box.width)) {
    // Anchored at its top, so a longer message grows downwards and does not run into the header.
    // In a box 600 high with a header 100 high, the header reaches down to 550 and the text starts
    // at 600 - 100 - 40 = 460.
    text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    text->setPosition(box.width / 2, box.height - headerHeight - 40);
    panel->addChild(text, 0, kMessageTag);
  }
  listenForClosing(dim);
}
