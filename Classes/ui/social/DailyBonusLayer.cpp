// DailyBonusLayer: the panel, the calendar cells, the offer strip and the
// "Buy Chips" button.
#include "DailyBonusLayer.h"

#include <cmath>

#include "Classes/app/SocialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/ScrollView.h"
#include "xmpp/records/CPPAdminMessage.h"

namespace {

// Copies an admin message into plain fields and builds the bonus calendar from them. build() first
// makes and measures the parts, sums their heights into the panel height, and then places them
// downwards, with `top` as the running lower edge. The sum and the placing steps depend on each
// other, so a changed gap has to be changed in both. buildCalendar() continues that edge and calls
// buildCell() for each amount, where the day's state picks its look.
constexpr const char* kCellPicture = "new_daily_bonus_cell_bg.png";
const engine::Color4B kWhite(255, 255, 255, 255);

// Past and later days share the default colour; the tint and the overlay in buildCell() tell them
// apart.
engine::Color4B dayColour(social::BonusDay state) {
  switch (state) {
    case social::BonusDay::kToday: return engine::Color4B(0, 0, 0, 255);
    case social::BonusDay::kTomorrow: return engine::Color4B(49, 81, 41, 255);
    default: return engine::Color4B(44, 74, 33, 255);
  }
}

// A missing node counts as height 0, so the layout closes up around it instead of failing.
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0; }

}  // namespace

// The fields are filled after init(), so build() must not run before this returns. One amount is
// kept per day, and its index is the day index used by the cells.
DailyBonusLayer* DailyBonusLayer::createDailyBonusDialog(const CPPAdminMessage& message) {
  auto* layer = new DailyBonusLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->message_ = message.message;
  layer->offer_ = message.offer;
  layer->today_ = message.loyalty_bonus.today;
  for (const DailyBonusStruct& day : message.loyalty_bonus.bonuses) layer->amounts_.push_back(day.amount);
  layer->autorelease();
  return layer;
}

// Every face is as wide as "Get Free Chips" so that faces line up.
engine::Scale9Sprite* DailyBonusLayer::getSpriteWithText(const std::string& text, const std::string& picture) {
  // This label is only measured and not added to the face. If it measures 160, each face is 180
  // wide whatever its own text; without it the width falls back to 200.
  engine::Label* widest = social::label("Get Free Chips", social::kFont, ScreenContext::regular(), kWhite);
  engine::Label* shown = social::label(text, social::kFont, ScreenContext::regular(), engine::Color4B(0, 0, 0, 255));
  const engine::Size size(widest ? widest->getContentSize().width + 20 : 200, 2 * heightOf(shown));
  engine::Scale9Sprite* face = social::nineSlice(picture, size);
  if (shown) {
    shown->setPosition(size.width / 2, size.height / 2);
    face->addChild(shown);
  }
  return face;
}

void DailyBonusLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  auto* dim = engine::LayerGradient::create(engine::Color4B(0, 0, 0, 255), engine::Color4B(0, 0, 0, 255));
  dim->setContentSize(visible);
  dim->setOpacity(180);
  addChild(dim, 0, kDimTag);
  engine::Label* title = social::label("Daily Bonus", social::kBoldFont, ScreenContext::large(),
                                       engine::Color4B(49, 81, 41, 255));
  const float width = 0.9f * visible.width;
  engine::Label* message = social::label(message_, social::kFont, ScreenContext::regular(), kWhite, width - 20);
  // This cell and the face below only give their heights to the sum; buildCell() and the button
  // make their own.
  engine::Sprite* cell = engine::Sprite::create(kCellPicture);
  engine::Scale9Sprite* face = getSpriteWithText("Get Free Chips", "get_more_chips.png");
  engine::Node* strip = offer_.empty() ? nullptr : buildOfferStrip(width);
  // With cell 150, message 40, title 30 and face 48 the height is 150 + 40 + 45 + 72 + 80 = 387.
  // The 80 covers the gaps used below (10 at the top, then 20 before the message, the calendar and
  // the button) and 10 spare. The extra half face stays free under the button.
  float height = heightOf(cell) + heightOf(message) + 1.5f * heightOf(title) + 1.5f * heightOf(face) + 80;
  if (strip) height += heightOf(strip) + 20;
  engine::Scale9Sprite* panel = social::nineSlice("9green.png", engine::Size(width, height));
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  setPanel(panel);
  float top = height - 10;
  if (title) {
    const engine::Size titleBox = title->getContentSize();
    engine::Scale9Sprite* header =
        social::nineSlice("daily_bonus_header.png", engine::Size(1.5f * titleBox.width, 1.5f * titleBox.height));
    header->setPosition(width / 2, top - header->getContentSize().height / 2);
    title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(title, 0, kTitleTag);
    panel->addChild(header, 0, kHeaderTag);
    top -= header->getContentSize().height;
  }
  if (message) {
    // Truncated to a whole coordinate, since halving an odd height would give a fraction.
    message->setPosition(width / 2, std::trunc(top - 20 - heightOf(message) / 2));
    panel->addChild(message, 0, kMessageTag);
    top -= 20 + heightOf(message);
  }
  // From here on `top` is the calendar's lower edge. In the example above it goes from 377 to 332
  // after the header, 272 after the message and 102 after the calendar.
  top = buildCalendar(panel, top - 20);
  engine::MenuItemSprite* buy = social::addButton(
      panel, getSpriteWithText("Buy Chips", "get_more_chips.png"), getSpriteWithText("Buy Chips", "get_more_chips.png"),
      engine::Vec2(width / 2, top - 20 - heightOf(face) / 2), kBuyChipsTag,
      [this](engine::Ref*) { getMoreChipsButtonPressed(); });
  if (strip) {
    // The strip is centred between the panel's bottom and the button. A strip 44 high adds 64 to
    // the example's 387; the button's lower edge is then at 98 and the strip, centred at 49,
    // covers 27 to 71.
    const float buttonBottom = top - 20 - heightOf(buy);
    strip->setPosition(width / 2, std::trunc(buttonBottom / 2));
    panel->addChild(strip, 0, kOfferTag);
  }
  // Sent once the panel is complete, so a listener that uses the layer passed along finds all its
  // nodes.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("player_profile", this);
  listenForClosing();
}

engine::Node* DailyBonusLayer::buildOfferStrip(float width) const {
  // The text wraps at 60% of the width less 20, which leaves room for a mark on either side. In a
  // strip 900 wide it gets 520, from 190 to 710.
  engine::Label* text = social::label(offer_, social::kFont, ScreenContext::smallest(), kWhite, 0.6f * width - 20);
  const engine::Size size(width, heightOf(text) + 20);
  engine::Scale9Sprite* strip = social::nineSlice("daily_bonus_bottom.png", size);
  if (text) {
    text->setPosition(size.width / 2, size.height / 2);
    strip->addChild(text);
  }
  for (bool left : {true, false}) {
    engine::Label* mark = social::label("Special Offer", social::kFont, ScreenContext::smallest(),
                                        engine::Color4B(222, 217, 59, 255));
    if (!mark) continue;
    // The marks keep 8 from the strip's ends: one 100 wide in a strip of 900 is centred at 58 on
    // the left and 842 on the right.
    const float half = mark->getContentSize().width / 2;
    mark->setPosition(left ? 8 + half : size.width - 8 - half, size.height / 2);
    strip->addChild(mark);
  }
  return strip;
}

// The index must be below amounts_.size(), as the amount is read without a range check. Returns
// nullptr when the background picture is missing, and the calendar then leaves that day out.
engine::Node* DailyBonusLayer::buildCell(int index) const {
  const social::BonusDay state = social::bonusDayState(index, today_);
  engine::Sprite* cell = engine::Sprite::create(state == social::BonusDay::kToday ? "new_today_bg.png" : kCellPicture);
  if (!cell) return nullptr;
  const engine::Size size = cell->getContentSize();
  const std::string picture = "new_day" + std::to_string(social::bonusDayPicture(index)) + ".png";
  // Asks the cache first because the sprite made from the frame is used without a null test; a
  // cell whose frame is not loaded simply has no day picture.
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
    engine::Sprite* day = engine::Sprite::createWithSpriteFrameName(picture);
    day->setPosition(size.width / 2, size.height / 2);
    cell->addChild(day, 0, kPictureTag);
  }
  const bool grey = state == social::BonusDay::kPast || state == social::BonusDay::kLater;
  if (grey) cell->runAction(engine::TintTo::create(0.1f, 160, 160, 160));
  // Today and later days have no overlay; the null name then skips the sprite creation.
  const char* overlay = state == social::BonusDay::kPast ? "new_earned.png"
                        : state == social::BonusDay::kTomorrow ? "new_tomorrow.png" : nullptr;
  if (engine::Sprite* mark = overlay ? engine::Sprite::create(overlay) : nullptr) {
    mark->setPosition(size.width / 2, size.height / 2);
    cell->addChild(mark, 1, kOverlayTag);
  }
  const engine::Color4B colour = dayColour(state);
  if (engine::Label* day = social::label(social::bonusDayLabel(index, today_), social::kBoldFont,
                                         ScreenContext::small(), colour)) {
    // The label's centre lies one label height below the top: for a label 20 high in a cell 150
    // high that is 130, leaving 10 free above it. The amount mirrors this at the bottom, with its
    // centre at 20.
    day->setPosition(size.width / 2, size.height - heightOf(day));
    cell->addChild(day, 2, kDayTag);
  }
  const float amount = static_cast<float>(amounts_[static_cast<size_t>(index)]);
  if (engine::Label* chips = social::label(SocialFace::getMoneyInFormat(amount), social::kBoldFont,
                                           ScreenContext::small(), colour)) {
    chips->setPosition(size.width / 2, heightOf(chips));
    cell->addChild(chips, 2, kAmountTag);
  }
  return cell;
}

// Returns the calendar's lower edge in the panel.
float DailyBonusLayer::buildCalendar(engine::Node* panel, float top) {
  engine::Node* container = engine::Node::create();
  float x = 0;
  float height = 0;
  // A cell that could not be made takes no room in the row, but the others keep their tags, since
  // a tag follows the day index and not the position.
  for (size_t i = 0; i < amounts_.size(); ++i) {
    engine::Node* cell = buildCell(static_cast<int>(i));
    if (!cell) continue;
    const engine::Size size = cell->getContentSize();
    cell->setPosition(x + size.width / 2, size.height / 2);
    container->addChild(cell, 0, kFirstCellTag + static_cast<int>(i));
    // Each step adds a gap of 5 and drops the fraction: after a first cell 100.5 wide the next
    // starts at 105. The row width therefore includes a gap after the last cell.
    x = std::trunc(x + 5 + size.width);
    height = size.height;
  }
  const float panelWidth = panel->getContentSize().width;
  // A row narrower than the panel is shown whole. Seven cells of 100 make a row of 735: a panel of
  // 900 shows it all, a panel of 600 gives a view of 570 that scrolls.
  const float viewWidth = x < panelWidth ? x : panelWidth - 30;
  container->setContentSize(engine::Size(x, height));
  calendar_ = engine::extension::ScrollView::create(engine::Size(viewWidth, height), container);
  calendar_->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
  calendar_->setContentSize(engine::Size(x, height));
  // Makes the anchor count, so that the position below means the view's middle and not its lower
  // left corner.
  calendar_->setIgnoreAnchorPointForPosition(false);
  calendar_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  calendar_->setPosition(panelWidth / 2, std::trunc(top - height / 2));
  panel->addChild(calendar_, 0, kCalendarTag);
  // From a today_ of 3 on the row starts scrolled to its far end, without animation. For a row of
  // 735 in a view of 570 the offset is 570 - 735 = -165.
  if (today_ >= 3) calendar_->setContentOffset(calendar_->minContainerOffset(), false);
  return top - height;
}

void DailyBonusLayer::getMoreChipsButtonPressed() {
  // Closing takes the layer off its parent, which may drop the last reference; this one keeps it
  // alive until the function ends. The dialog closes even when there is no SocialFace to open the
  // store.
  engine::RefPtr<DailyBonusLayer> hold(this);
  closeDialog();
  if (SocialFace* app = SocialFace::current()) app->showRummyInAppLayer();
}
