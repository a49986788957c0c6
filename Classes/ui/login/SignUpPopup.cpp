// SignUpPopup: the form's layout, the referral code's box and buttons, closing.
#include "SignUpPopup.h"

#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

// Builds the sign-up form and arranges it. create() stores the orientation, build flag and
// callbacks, and build() then makes a background panel whose direct children carry tags. No
// pointers to these children are kept: later steps look them up with bgChild() and cast them, so a
// missing child ends a step early or reads as an empty text. placeLowerHalf() sets everything
// under the check box line from the current state and must run again whenever that state changes.
// The texts are read from the boxes when asked for, and Continue and the terms link only call the
// owner's callbacks.
constexpr const char* kBold = "helvetica-bold.ttf";
const engine::Color3B kPlaceholder(117, 153, 109);

// The system font is asked for by name, and white is the form's usual text colour; the terms link
// is created separately because it needs its own font and colour.
engine::Label* text(const std::string& s, const char* font, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(s, font, size);
  label->setTextColor(engine::Color4B::WHITE);
  return label;
}

}  // namespace

SignUpPopup* SignUpPopup::create(bool portrait, bool storeBuild, Callbacks callbacks) {
  auto* popup = new SignUpPopup();
  const engine::Size visible = ScreenContext::visibleSize();
  // Until autorelease() below, this function owns the popup alone, so a failed init has to delete
  // it by hand.
  if (!popup->initWithColor(engine::Color4B(0, 0, 0, 250), visible.width, visible.height)) {
    delete popup;
    return nullptr;
  }
  // The orientation, build flag and screen size have to be set before build(), which picks every
  // size and position from them and decides on the date field.
  popup->portrait_ = portrait;
  popup->storeBuild_ = storeBuild;
  popup->callbacks_ = std::move(callbacks);
  popup->visible_ = visible;
  popup->setTag(kDimTag);
  popup->build();
  popup->autorelease();
  return popup;
}

void SignUpPopup::build() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, and with swallowing on it goes no further to what lies under
  // the form. The form's own buttons and boxes are drawn above this layer, so they are asked
  // first.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

  const float W = visible_.width;
  const float H = visible_.height;
  engine::Scale9Sprite* bg = engine::Scale9Sprite::create("qd_popup_bg.png");
  // The store build's landscape form is taller (its name box higher).
  const engine::Size size = portrait_ ? engine::Size(0.9f * W, 0.51f * H)
                                      : engine::Size(0.85f * W, (storeBuild_ ? 0.8f : 0.6f) * H);
  bg->setPreferredSize(size);
  bg->setPosition(W / 2, H / 2);
  // The tag is what bgChild() and placeLowerHalf() find the panel by, so the panel must be
  // attached before either runs. On a portrait screen of 1080 x 1920 it measures 972 x 979.2.
  addChild(bg, 0, kBackgroundTag);
  addHeader(bg);
  addNameAndCheckBox(bg);
  addContinueAndTerms(bg);
  if (storeBuild_ && portrait_) addDateField(bg);
  // Runs after all the add steps because it positions nodes they created: Continue, the notice,
  // the terms link and the date field get no position before this.
  placeLowerHalf();
  if (engine::UserDefault::getInstance()->getBoolForKey(kCheckedKey, false)) {
    // The tick is set before showCouponBtn(), which lays out again through placeLowerHalf(); that
    // reads the check box and would hide the new code box if it were still unticked.
    if (auto* box = dynamic_cast<engine::ui::CheckBox*>(bgChild(kCheckBoxTag))) box->setSelected(true);
    showCouponBtn();
  }
}

void SignUpPopup::addHeader(engine::Node* bg) {
  const engine::Size size = bg->getContentSize();
  float crossHeight = 48;
  // The picture is loaded only to measure it and is not added to the form. The header's height
  // follows from it: with the 48 fallback, 76.8 in portrait and 57.6 in landscape.
  if (engine::Sprite* cross = engine::Sprite::create("cross.png")) crossHeight = cross->getContentSize().height;
  engine::Scale9Sprite* header = engine::Scale9Sprite::create("qd_popup_header.png");
  header->setPreferredSize(engine::Size(size.width, (portrait_ ? 1.6f : 1.2f) * crossHeight));
  const float h = header->getContentSize().height;
  header->setPosition(size.width / 2, size.height - 0.2f * h);
  bg->addChild(header, 1);
  engine::Label* title = text("Enter a display name", kBold, ScreenContext::regular());
  title->setPosition(size.width / 2, h / 2);
  header->addChild(title);
  engine::ui::Button* close = engine::ui::Button::create("PastHands_Cross.png");
  close->setScale(1.1f);
  close->setPosition(engine::Vec2(size.width - 0.8f * close->getBoundingBox().size.width, h / 2));
  // Passes on every touch phase; crossBtnPRessed() picks the one it acts on.
  close->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { crossBtnPRessed(s, t); });
  close->setName("close");
  header->addChild(close);
}

// Shared by the name, code and date boxes so that they look alike. The caller still has to set the
// input mode, the position and the tag.
engine::ui::EditBox* SignUpPopup::makeBox(const engine::Size& size, const char* placeholder) {
  engine::ui::EditBox* box = engine::ui::EditBox::create(size, "Mob.-no-box.png");
  const int font = static_cast<int>(ScreenContext::regular());
  box->setFont("Helvetica", font);
  box->setFontColor(engine::Color3B::BLACK);
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFont("Helvetica", font);
  box->setPlaceholderFontColor(kPlaceholder);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  box->setDelegate(this);
  return box;
}

void SignUpPopup::addNameAndCheckBox(engine::Node* bg) {
  const engine::Size size = bg->getContentSize();
  const float W = visible_.width;
  const float H = visible_.height;
  engine::ui::EditBox* name =
      makeBox(portrait_ ? engine::Size(0.77f * W, 0.045f * H) : engine::Size(0.45f * W, 0.1f * H), " Enter Name ");
  name->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  // A name kept from an earlier showing is put back; closing by the cross empties this key, so the
  // form then starts blank.
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kNameKey, "");
  if (!stored.empty()) name->setText(stored);
  name->setPosition(engine::Vec2(size.width / 2, ((storeBuild_ && !portrait_) ? 0.8f : 0.7f) * size.height));
  bg->addChild(name, 1, kNameTag);
  const engine::Size n = name->getBoundingBox().size;

  engine::ui::CheckBox* box =
      engine::ui::CheckBox::create("Tick-box.png", "qd_check.png", "qd_check.png", "Tick-box.png", "Tick-box.png");
  box->setTouchEnabled(true);
  // Never taller than the name box's line (a large picture is scaled down).
  float scale = portrait_ ? 1.3f : 1.0f;
  const float h = box->getContentSize().height;
  // Example in portrait on a height of 1920: the name box is 86.4 high, so the limit is 69.12. A
  // picture 64 high at 1.3 would be 83.2, so the scale drops to 69.12 / 64 = 1.08. The check on h
  // avoids dividing by zero for an empty picture.
  if (h > 0 && scale * h > 0.8f * n.height) scale = 0.8f * n.height / h;
  box->setScale(scale);
  // The centre lies just inside the name box's left edge, one box height under the name's centre.
  // The scale must be final by now, since the label beside it is placed from the scaled bounding
  // box.
  box->setPosition(engine::Vec2(name->getPositionX() - (portrait_ ? 0.47f : 0.46f) * n.width, name->getPositionY() - n.height));
  box->addEventListener([this](engine::Ref*, engine::ui::CheckBox::EventType type) {
    showCheckBoxPressed(type == engine::ui::CheckBox::EventType::SELECTED);
  });
  bg->addChild(box, 1, kCheckBoxTag);
  engine::Label* label = text("Have voucher or referal code ?", kBold,
                              portrait_ ? ScreenContext::smaller() : ScreenContext::regular());
  // Anchored at its left edge, so the text grows to the right. It starts 0.8 of the check box's
  // width from that box's centre, which leaves a gap of 0.3 widths.
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  label->setPosition(box->getPositionX() + 0.8f * box->getBoundingBox().size.width, box->getPositionY());
  bg->addChild(label, 1, kCheckLabelTag);
}

void SignUpPopup::addContinueAndTerms(engine::Node* bg) {
  engine::ui::Button* button = engine::ui::Button::create("qd_submit_btn.png");
  if (portrait_) {
    button->setScaleX(1.7f);
    button->setScaleY(1.5f);
  } else {
    // In landscape the button's position means its top edge, in portrait its centre.
    // placeLowerHalf() and placeButtonBelow() both depend on this difference.
    button->setAnchorPoint(engine::Vec2(0.5f, 1));
  }
  // The unscaled size is the right one here: the label is a child of the button, so its
  // coordinates are scaled along with it.
  const engine::Size b = button->getContentSize();
  engine::Label* label = text("Continue", kBold, portrait_ ? ScreenContext::smallest() : ScreenContext::regular());
  label->setPosition(b.width / 2, b.height / 2);
  button->addChild(label);
  button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
    if (t == engine::ui::Widget::TouchEventType::ENDED && callbacks_.submit) callbacks_.submit();
  });
  bg->addChild(button, 1, kContinueTag);
  engine::Label* notice = text("By continuing you accept you are 18+ & agree to", kBold, ScreenContext::smallest());
  bg->addChild(notice, 1, kNoticeTag);
  engine::Label* link = engine::Label::createWithSystemFont("T&C", "helvetica.ttf", ScreenContext::smaller());
  link->setTextColor(engine::Color4B(133, 253, 15, 255));
  auto* item = engine::MenuItemLabel::create(link, [this](engine::Ref*) {
    if (callbacks_.terms) callbacks_.terms();
  });
  item->setAnchorPoint(engine::Vec2(0, 0.5f));
  item->setTag(kTermsItemTag);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // With the menu at the panel's origin, the item's coordinates are panel coordinates, which lets
  // placeButtonBelow() set the link directly from the notice's position.
  menu->setPosition(0, 0);
  bg->addChild(menu, 1, kTermsMenuTag);
}

// Only creates the two nodes; placeLowerHalf() positions them, because their height depends on
// whether the code box is showing.
void SignUpPopup::addDateField(engine::Node* bg) {
  engine::Label* label = text("Date Of Birth", kBold, ScreenContext::smaller());
  bg->addChild(label, 1, kDateLabelTag);
  engine::ui::EditBox* box = makeBox(engine::Size(0.77f * visible_.width, 0.045f * visible_.height), "DD-MM-YYYY");
  box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  bg->addChild(box, 1, kDateBoxTag);
}

// Searches the background's direct children only. Null means that the background or the child does
// not exist, and callers have to allow for it: the code box, for instance, is not created until
// the check box is first ticked.
engine::Node* SignUpPopup::bgChild(int tag) const {
  engine::Node* bg = getChildByTag(kBackgroundTag);
  return bg ? bg->getChildByTag(tag) : nullptr;
}

// Everything under the check box line, from the check box's state: the
// coupon box with its buttons when ticked, the date field, Continue, the
// notice and the terms link.
void SignUpPopup::placeLowerHalf() {
  engine::Node* bg = getChildByTag(kBackgroundTag);
  engine::Node* name = bgChild(kNameTag);
  engine::Node* checkLabel = bgChild(kCheckLabelTag);
  auto* box = dynamic_cast<engine::ui::CheckBox*>(bgChild(kCheckBoxTag));
  if (!bg || !name || !checkLabel || !box) return;
  engine::Node* coupon = bgChild(kCouponTag);
  // True only when the code box exists, so the uses of coupon guarded by ticked below cannot meet
  // a null.
  const bool ticked = box->isSelected() && coupon;
  if (coupon) coupon->setVisible(ticked);
  engine::Node* dateLabel = bgChild(kDateLabelTag);
  engine::Node* dateBox = bgChild(kDateBoxTag);
  if (dateLabel && dateBox) {
    // The code box is anchored at its top, so 1.5 heights down leaves half a height free under it.
    // With its top at 600 and a height of 86.4, the lower edge is at 513.6 and the label's centre
    // at 470.4.
    const float labelY = (ticked ? coupon->getPositionY() - 1.5f * coupon->getContentSize().height
                                 : checkLabel->getPositionY() - 1.5f * checkLabel->getContentSize().height);
    const engine::Size n = name->getBoundingBox().size;
    // Lines the label's left edge up with the name box's left edge; half its own width is added
    // because the position is its centre.
    dateLabel->setPosition(name->getPositionX() - n.width / 2 + dateLabel->getContentSize().width / 2, labelY);
    const float h = dateBox->getContentSize().height;
    dateBox->setPosition(bg->getContentSize().width / 2, labelY - dateLabel->getBoundingBox().size.height - h / 2);
    // The box's lower edge is h / 2 under its centre, so passing a full h keeps another half
    // height free above the button.
    placeButtonBelow(dateBox->getPositionY() - h);
    return;
  }
  engine::Node* button = bgChild(kContinueTag);
  if (!button) return;
  if (portrait_) {
    button->setPosition(0.5f * bg->getContentSize().width, 0.3f * bg->getContentSize().height);
  } else {
    // Landscape example with a name box 108 high centred at 453.6: the button's top is at 237.6
    // unticked, and at 237.6 - 108 - 10 = 119.6 when a code box of height 108 is showing. In
    // portrait without a date field the button stays put either way.
    const float start = name->getPositionY() - 2 * name->getBoundingBox().size.height;
    button->setPosition(name->getPositionX(), ticked ? start - coupon->getContentSize().height - 10 : start);
  }
  // A negative y means that the button is already placed and only the notice and the link have to
  // follow it.
  placeButtonBelow(-1);
}

void SignUpPopup::placeButtonBelow(float y) {
  engine::Node* bg = getChildByTag(kBackgroundTag);
  engine::Node* button = bgChild(kContinueTag);
  engine::Node* notice = bgChild(kNoticeTag);
  auto* menu = bgChild(kTermsMenuTag);
  engine::Node* item = menu ? menu->getChildByTag(kTermsItemTag) : nullptr;
  if (!bg || !button || !notice || !item) return;
  const float buttonHeight = button->getBoundingBox().size.height;
  if (y >= 0) {
    const float gap = portrait_ ? 0.7f : 0.4f;
    // Turns the wanted centre into the position for the button's anchor: nothing is added for a
    // centre anchor, half the height for a top one. In portrait with y = 400 and a button 100
    // high, the centre lands at 330.
    const float anchorShift = (button->getAnchorPoint().y - 0.5f) * buttonHeight;
    button->setPosition(bg->getContentSize().width / 2, y - gap * buttonHeight + anchorShift);
  }
  const float below = (portrait_ || y >= 0) ? 1.0f : 0.75f;
  notice->setPosition(button->getPositionX() - 35, button->getPositionY() - below * buttonHeight);
  // Half the notice's width reaches its right edge and the extra 0.01 is the gap. A notice 600
  // wide centred at 505 ends at 805, and the link starts at 811.
  item->setPosition(notice->getPositionX() + 0.51f * notice->getContentSize().width, notice->getPositionY());
}

std::string SignUpPopup::nameText() const {
  auto* box = dynamic_cast<engine::ui::EditBox*>(bgChild(kNameTag));
  return box ? box->getText() : "";
}
std::string SignUpPopup::couponText() const {
  // Unticking hides the code box without removing or emptying it, so its text can still be read
  // here; isReferralApplied() is false after unticking.
  auto* box = dynamic_cast<engine::ui::EditBox*>(bgChild(kCouponTag));
  return box ? box->getText() : "";
}
std::string SignUpPopup::dateText() const {
  auto* box = dynamic_cast<engine::ui::EditBox*>(bgChild(kDateBoxTag));
  return box ? box->getText() : "";
}
// True only for the store build in portrait, the one case in which build() adds the field.
bool SignUpPopup::hasDateBox() const { return bgChild(kDateBoxTag) != nullptr; }
void SignUpPopup::clearDateBox() {
  if (auto* box = dynamic_cast<engine::ui::EditBox*>(bgChild(kDateBoxTag))) box->setText("");
}
