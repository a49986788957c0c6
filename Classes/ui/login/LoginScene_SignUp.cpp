// LoginScene: the sign-up view: the number or e-mail field with its
// underline, clear button and error strip, the age and terms line and the
// CONTINUE button, made off their final places for the intro to move in.
#include "LoginScene.h"

#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginLayout.h"
#include "LoginText.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "velmo/AutoHideSprite.h"
#include "velmo/GameHelper.h"

namespace {

// Builds the view's nodes under the background, each with a tag, and later finds them by that tag
// instead of keeping pointers. Typing runs through editBoxTextChanged, which filters the text,
// stores it and passes it to onFieldChanged; CONTINUE's colour and enabled state change together
// in changeLoginBtnStatus. Building has a fixed order: the field comes before CONTINUE, which
// copies its height, and the terms row is laid out last because it is measured from CONTINUE. Most
// methods tolerate missing nodes by returning early.
constexpr const char* kFieldPicture = "transparentbg_new.png";
constexpr const char* kClearPicture = "QDLogin/crossIcon.png";
constexpr const char* kStripPicture = "QDLogin/alertPromptRightArrow.png";
constexpr const char* kEmptyBox = "QDLogin/emptyCheckBox.png";
constexpr const char* kFilledBox = "QDLogin/filledCheckBox.png";
constexpr const char* kAgeIcon = "QDLogin/18_plus_icon.png";
constexpr const char* kGreyContinue = "QDLogin/GrayContinueBtn.png";
constexpr const char* kBlueContinue = "QDLogin/BlueContinueBtn.png";
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
// Written at each edit and read back when the view is built, so typed text survives a rebuild of
// the screen.
constexpr const char* kLastTextKey = "VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID";
constexpr const char* kTermsText = "By continuing you accept you are 18+ & agree to";
const engine::Color4B kGrey(137, 137, 137, 255);

void sendJourneyEvent(const std::string& name) {
  if (LoginFace* app = LoginFace::current()) app->sendUserJourneyEvent(name);
}

}  // namespace

void LoginScene::createNewSignUpView() {
  engine::Node* bg = background();
  if (!bg) return;
  addField(bg);
  addTermsLine(bg);
  addContinueButton(bg);
  auto* field = dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag));
  // Filling the field from code does not trigger editBoxTextChanged, so CONTINUE is set by hand
  // below: first off, then judged on the restored text.
  if (field) field->setText(engine::UserDefault::getInstance()->getStringForKey(kLastTextKey));
  changeLoginBtnStatus(false);
  prefillContinueState(getNumberEmailEditBoxTxt());
  layoutTermsRow(true);
}

void LoginScene::addField(engine::Node* bg) {
  engine::ui::EditBox* field = engine::ui::EditBox::create(elementSize_, kFieldPicture);
  if (!field) return;
  // The field gets 93% of the column while the underline keeps all of it: for a column 600 wide,
  // 558 against 600. The clear button sits at the underline's right end.
  field->setContentSize(engine::Size(0.93f * elementSize_.width, elementSize_.height));
  field->setAnchorPoint(engine::Vec2(0, 0.5f));
  const float fieldY = LoginLayout::fieldY(visibleSize_.height, portrait_);
  // The anchor is the left edge, so in portrait the field ends exactly at the screen's left
  // border, and in landscape it begins at the right one.
  field->setPosition(engine::Vec2(portrait_ ? -field->getContentSize().width : visibleSize_.width, fieldY));
  field->setFont("Helvetica", static_cast<int>(fontSize_));
  field->setFontColor(engine::Color3B::BLACK);
  field->setPlaceHolder("Mobile Number / Email");
  field->setPlaceholderFontColor(engine::Color3B(137, 137, 137));
  field->setPlaceholderFont("Helvetica", static_cast<int>(fontSize_));
  field->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  field->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  // The field reports its edits to this scene, which therefore has to outlive it.
  field->setDelegate(this);
  bg->addChild(field, 0, kFieldTag);

  engine::LayerGradient* underline = engine::LayerGradient::create(kGrey, kGrey, engine::Vec2(0.5f, 0.5f));
  // A layer can leave its anchor out of placement; with that off, the position below means the
  // bar's middle.
  underline->setIgnoreAnchorPointForPosition(false);
  underline->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  underline->setContentSize(engine::Size(elementSize_.width, 4));
  const float underlineWidth = elementSize_.width;
  // 0.5 of the height reaches the field's lower edge and 0.05 adds a gap: for a field 100 high the
  // bar lies 55 below its centre.
  const float underlineY = fieldY - 0.55f * field->getContentSize().height;
  // Half the width would only just hide a bar placed by its middle; 0.6 leaves a margin. At 600
  // wide in portrait the middle is at -360 and the right end at -60.
  underline->setPosition(portrait_ ? -0.6f * underlineWidth : visibleSize_.width + 0.6f * underlineWidth, underlineY);
  bg->addChild(underline, 0, kUnderlineTag);

  if (engine::ui::Button* clear = engine::ui::Button::create(kClearPicture)) {
    clear->setVisible(false);
    clear->setAnchorPoint(engine::Vec2(1, 0.5f));
    clear->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      closeSpriteButtonSelector(sender, type);
    });
    // One step above the field, so the button is drawn over it where they overlap.
    bg->addChild(clear, field->getLocalZOrder() + 1, kClearButtonTag);
  }
  if (AutoHideSprite* strip = GameHelper::getAutoHideSpriteWithText(errorText_, kStripPicture, kFont,
                                                                    static_cast<int>(ScreenContext::smaller()),
                                                                    engine::Color3B::WHITE, true)) {
    strip->setAnchorPoint(engine::Vec2(1, 0));
    strip->setVisible(false);
    bg->addChild(strip, 0, kErrorStripTag);
  }
  // Has to come last, since it reads the positions and sizes of the nodes made above.
  emailEditErrorStripPosition();
}

void LoginScene::addTermsLine(engine::Node* bg) {
  if (engine::ui::CheckBox* box = engine::ui::CheckBox::create(kEmptyBox, kFilledBox, kFilledBox, kEmptyBox, kEmptyBox)) {
    box->setTouchEnabled(true);
    box->addEventListener([this](engine::Ref*, engine::ui::CheckBox::EventType type) {
      tNcAcceptCheckBoxPressed(type == engine::ui::CheckBox::EventType::SELECTED);
    });
    box->setAnchorPoint(engine::Vec2(1, 0.5f));
    // Outside the store build the box stays ticked although it is hidden.
    box->setSelected(true);
    // The store build asks for the age: the box shows there, unticked.
    const bool store = LoginFace::current() && LoginFace::current()->isgooglePlayStoreBuild();
    box->setVisible(store);
    if (store) box->setSelected(false);
    if (!portrait_) box->setScale(0.75f);
    bg->addChild(box, 0, kCheckBoxTag);
  }
  // The line and its link start at one size, and fitTermsRow later scales them together.
  const float termsSize =
      LoginLayout::termsFontSize(portrait_, deviceClass_, ScreenContext::smaller(), ScreenContext::smallest());
  if (engine::Label* terms = engine::Label::createWithSystemFont(kTermsText, kFont, termsSize)) {
    terms->setAnchorPoint(engine::Vec2(1, 0.5f));
    terms->setTextColor(engine::Color4B::BLACK);
    terms->setVisible(false);
    bg->addChild(terms, 0, kTermsLabelTag);
  }
  if (engine::Label* link = engine::Label::createWithSystemFont(" T&C", kFont, termsSize)) {
    link->setTextColor(engine::Color4B(0, 69, 136, 255));
    engine::MenuItemLabel* item =
        engine::MenuItemLabel::create(link, [this](engine::Ref* sender) { termsAndConditionLabelPressed(sender); });
    // The item sits inside the menu, so finding it takes two steps: the menu by its tag on the
    // background, then the item by this one.
    item->setTag(kTermsItemTag);
    item->setAnchorPoint(engine::Vec2(1, 0.5f));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    // With the menu at the origin, the item's coordinates equal the background's. layoutTermsRow
    // relies on this when it places the item and the terms line from the same figures.
    menu->setPosition(0, 0);
    menu->setVisible(false);
    bg->addChild(menu, 0, kTermsMenuTag);
  }
  if (engine::Sprite* icon = engine::Sprite::create(kAgeIcon)) {
    icon->setAnchorPoint(engine::Vec2(1, 0.5f));
    // Shown under the same condition as the age box, so the two appear or stay away together.
    icon->setVisible(LoginFace::current() && LoginFace::current()->isgooglePlayStoreBuild());
    if (!portrait_) icon->setScale(0.75f);
    bg->addChild(icon, 0, kAgeIconTag);
  }
}

void LoginScene::addContinueButton(engine::Node* bg) {
  engine::ui::Button* proceed = engine::ui::Button::create(kGreyContinue);
  if (!proceed) return;
  proceed->setScale9Enabled(true);
  engine::Node* field = bg->getChildByTag(kFieldTag);
  // Taken from the finished field so that the two match; the column's height stands in if the
  // field could not be made.
  const float fieldHeight = field ? field->getContentSize().height : elementSize_.height;
  proceed->setContentSize(engine::Size(elementSize_.width, fieldHeight + 13));
  // Starts disabled and hidden. changeLoginBtnStatus changes only the first of these, so showing
  // the button is a separate step.
  proceed->setEnabled(false);
  proceed->setVisible(false);
  proceed->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    submitLoginSceneBtnPressed(sender, type, "");
  });
  proceed->setPosition(engine::Vec2(columnX_, LoginLayout::continueFirstY(visibleSize_.height, portrait_, deviceClass_)));
  if (engine::Label* label = engine::Label::createWithSystemFont("CONTINUE", kBoldFont, ScreenContext::large())) {
    label->setTextColor(engine::Color4B::WHITE);
    // The same faded value that changeLoginBtnStatus uses for the disabled state.
    label->setOpacity(150);
    const engine::Size size = proceed->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    proceed->addChild(label, 0, kContinueLabelTag);
  }
  bg->addChild(proceed, 0, kContinueButtonTag);
}

// The terms line under CONTINUE, right-aligned with it; with adjustFont the
// line and its " T&C" link are sized together to fill CONTINUE's width (the
// age box and icon of the store build take their room first), so the link
// reads at the line's own size instead of a smaller one squeezed at the edge.
void LoginScene::layoutTermsRow(bool adjustFont) {
  engine::Node* bg = background();
  engine::Node* proceed = bg ? bg->getChildByTag(kContinueButtonTag) : nullptr;
  auto* terms = bg ? dynamic_cast<engine::Label*>(bg->getChildByTag(kTermsLabelTag)) : nullptr;
  engine::Node* menu = bg ? bg->getChildByTag(kTermsMenuTag) : nullptr;
  auto* item = menu ? dynamic_cast<engine::MenuItemLabel*>(menu->getChildByTag(kTermsItemTag)) : nullptr;
  if (!proceed || !terms || !item) return;
  const float bx = proceed->getPositionX();
  const float bw = proceed->getContentSize().width;
  const float bh = proceed->getContentSize().height;
  // A full button height below CONTINUE's centre in portrait, 0.85 of it in landscape: for a
  // centre at 500 and a height of 100, the row is at 400 or 415.
  const float rowY = proceed->getPositionY() - (portrait_ ? 1.0f : 0.85f) * bh;
  float rowWidth = bw;
  for (int tag : {kCheckBoxTag, kAgeIconTag}) {
    engine::Node* node = bg->getChildByTag(tag);
    // Hidden nodes take no room. In the store build a box 40 wide and an icon 50 wide reduce a row
    // of 600 to 600 - 45 - 55 = 500.
    if (node && node->isVisible()) rowWidth -= node->getBoundingBox().size.width + 5;
  }
  if (adjustFont) fitTermsRow(terms, item, rowWidth);
  // Read after the fitting, which changes the link's width.
  const float iw = item->getContentSize().width;
  // Both pieces are anchored at their right edge. With CONTINUE centred at 540 and 600 wide, the
  // link ends at 840; a link 60 wide makes the terms line end at 780.
  terms->setPosition(bx + 0.5f * bw - iw, rowY);
  item->setPosition(bx + 0.5f * bw, rowY);
  placeAgeCheck(terms);
}

// One font size for the terms line and its link, the largest at which both
// fit the row's width on one line.
void LoginScene::fitTermsRow(engine::Label* terms, engine::MenuItemLabel* item, float rowWidth) {
  auto* link = dynamic_cast<engine::Label*>(item->getLabel());
  if (!link) return;
  // Zero lifts the line limit of an earlier layout; a wrapped line would measure too narrow and
  // give too large a size.
  terms->setMaxLineWidth(0);
  const float width = terms->getContentSize().width + link->getContentSize().width;
  // Guards the division below and skips a row with no room left.
  if (width <= 0 || rowWidth <= 0) return;
  // Width grows roughly in step with font size: at size 20 and width 500, a row of 600 suggests
  // size 24.
  float size = terms->getFontSize() * rowWidth / width;
  // Rendered widths do not scale exactly, so up to eight sizes are tried, a quarter point apart:
  // from 24 down to 22.25. If none fits, the last one stays and the width limit below applies.
  for (int step = 0; step < 8; ++step) {
    terms->setFontSize(size);
    link->setFontSize(size);
    if (terms->getContentSize().width + link->getContentSize().width <= rowWidth) break;
    size -= 0.25f;
  }
  // Setting the same text again makes the item take over its resized label's dimensions, which the
  // next line and layoutTermsRow read.
  item->setString(link->getString());
  terms->setMaxLineWidth(rowWidth - item->getContentSize().width);
}

// The store build's age box and "18+" icon stand left of the terms line.
void LoginScene::placeAgeCheck(engine::Node* terms) {
  engine::Node* bg = background();
  engine::Node* box = bg->getChildByTag(kCheckBoxTag);
  engine::Node* icon = bg->getChildByTag(kAgeIconTag);
  if (!box || !icon) return;
  const float y = terms->getPositionY();
  // The gaps of 6 and 4 use up the two 5s reserved in layoutTermsRow. A terms line ending at 780
  // and 440 wide puts the box's right edge at 334; a box 40 wide puts the icon's at 290, and an
  // icon 50 wide then starts at 240, level with CONTINUE's left edge.
  box->setPosition(terms->getPositionX() - terms->getContentSize().width - 6, y);
  icon->setPosition(box->getPositionX() - box->getBoundingBox().size.width - 4, y);
}

void LoginScene::changeLoginBtnStatus(bool enabled) {
  engine::Node* bg = background();
  auto* proceed = bg ? dynamic_cast<engine::ui::Button*>(bg->getChildByTag(kContinueButtonTag)) : nullptr;
  if (!proceed) return;
  proceed->setEnabled(enabled);
  proceed->loadTextureNormal(enabled ? kBlueContinue : kGreyContinue);
  if (engine::Node* label = proceed->getChildByTag(kContinueLabelTag)) label->setOpacity(enabled ? 255 : 150);
}

// A missing field gives the same empty string as an empty one, so callers cannot tell the two
// apart.
std::string LoginScene::getNumberEmailEditBoxTxt() const {
  engine::Node* bg = background();
  auto* field = bg ? dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag)) : nullptr;
  return field ? std::string(field->getText()) : std::string();
}

// The positions are copied once, not bound, so this must run again whenever the field or underline
// moves.
void LoginScene::emailEditErrorStripPosition() {
  engine::Node* bg = background();
  if (!bg) return;
  engine::Node* field = bg->getChildByTag(kFieldTag);
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  engine::Node* clear = bg->getChildByTag(kClearButtonTag);
  engine::Node* strip = bg->getChildByTag(kErrorStripTag);
  if (!field || !underline || !clear) return;
  clear->setPosition(underline->getPositionX() + 0.5f * underline->getContentSize().width, field->getPositionY());
  if (strip) {
    const float k = portrait_ ? 0.07f : 0.05f;
    // The strip hangs from the clear button just placed, anchored at its lower right corner. The
    // factor pushes that corner past the button's right edge: 21 for a strip 300 wide in portrait,
    // 15 in landscape.
    strip->setPosition(clear->getPositionX() + strip->getContentSize().width * k,
                       clear->getPositionY() + 0.6f * clear->getContentSize().height);
  }
}

// ---- The field's handlers ----

void LoginScene::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
  engine::Node* bg = background();
  if (!bg || !editBox || editBox->getTag() != kFieldTag) return;
  // showLoginErrorStrip may have put a reply's message in the strip; the next edit restores the
  // standard text.
  if (engine::Node* strip = bg->getChildByTag(kErrorStripTag)) GameHelper::updateErrorSpriteText(strip, errorText_);
  // Setting the text does not call back here, so the filtered text is
  // judged and stored at once.
  const std::string filtered = LoginText::filterFieldText(text);
  if (filtered != text) editBox->setText(filtered);
  engine::UserDefault::getInstance()->setStringForKey(kLastTextKey, filtered);
  onFieldChanged(filtered);
}

void LoginScene::closeSpriteButtonSelector(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  sendJourneyEvent("New_UI_Invalid_Number_Cross");
  engine::Node* bg = background();
  auto* field = bg ? dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag)) : nullptr;
  if (!field) return;
  field->setText("");
  for (int tag : {kErrorStripTag, kClearButtonTag}) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(false);
  }
}

// Only reports the change; the tick itself is kept by the box.
void LoginScene::tNcAcceptCheckBoxPressed(bool selected) {
  sendJourneyEvent(selected ? "New_UI_18_Checkbox_Check_Login_Screen" : "New_UI_18_Checkbox_Uncheck_Login_Screen");
}

// The terms page opens in the in-app web view once the web views join.
