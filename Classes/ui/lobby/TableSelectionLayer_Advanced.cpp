// TableSelectionLayer: the Advanced view, one level at a time in a box with
// a slider (one tick per level) between a minus and a plus button, and one
// play button whose picture and name follow the level shown.
#include "TableSelectionLayer.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "TableSelectionRules.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

using namespace lobby::internal;

namespace {

// Builds a panel over a scaled box picture, fills it once for level 0, and afterwards rewrites its
// labels and button in place as the slider moves. The slider's percent is the level index, so a
// drag and a press of minus or plus both end in slideBarCB and then updateAdvancedContentOnChange.
// No pointers to the parts are kept: each method finds them again by tag through advancedPanel, so
// the panel must be in the tree before anything is added to it. The level index reaches the tap
// handler in TableSelectionLayer_Play.cpp as the play button's name.
const engine::Color4B kGold(255, 210, 0, 255);

// The application's own orientation flag wins; the screen is asked just when there is no
// application object.
bool portraitMode() {
  const LobbyFace* current = app();
  return current ? current->isPortraitMode() : ScreenContext::isPortrait();
}

// The two profile checks share one picture, as the tap handler tells them apart by asking for the
// status again. The default covers kPlay and any status not listed.
const char* playPicture(int status) {
  switch (status) {
    case TableSelectionRules::kAddCash:
      return "TableSelection/addcashbtn.png";
    case TableSelectionRules::kKyc:
      return "TableSelection/verify_kyc.png";
    case TableSelectionRules::kMobile:
    case TableSelectionRules::kDateOfBirth:
      return "TableSelection/verify_profile.png";
    default:
      return "TableSelection/playnowcta2.png";
  }
}

// Accepts a null panel and gives null for a missing tag or a node that is not a label, so callers
// need one check on the result.
engine::Label* labelIn(engine::Node* panel, int tag) {
  return panel ? dynamic_cast<engine::Label*>(panel->getChildByTag(tag)) : nullptr;
}

}  // namespace

// Walks backdrop, container, panel by tag on each call, and gives null as soon as one of them is
// missing. Since nothing is cached, a view that was removed and built again cannot leave a stale
// pointer behind.
engine::Node* TableSelectionLayer::advancedPanel() const {
  engine::Node* root = backdrop();
  engine::Node* container = root ? root->getChildByTag(kAdvancedTag) : nullptr;
  return container ? container->getChildByTag(kPanelTag) : nullptr;
}

void TableSelectionLayer::createAdvancedView() {
  LobbyFace* current = app();
  // The guided tutorial sets its own layer states (see PlayNowBtnTapped), so the view must not
  // overwrite them while it runs.
  if (current && !guided()) current->setLayerState(isTwentyOneCards() ? 31 : 30);
  engine::Node* root = backdrop();
  if (!root) return;
  const float width = root->getContentSize().width;
  engine::Scale9Sprite* container = ninePatch("transparentbg_new.png");
  if (!container) container = engine::Scale9Sprite::create();
  container->setContentSize(engine::Size(width, 0.4f * visibleSize_.height));
  container->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  container->setPosition(visibleSize_.width / 2, 0.45f * root->getContentSize().height);
  root->addChild(container, 2, kAdvancedTag);
  const bool portrait = portraitMode();
  engine::Scale9Sprite* box = ninePatch(portrait ? "TableSelection/box1.png" : "TableSelection/box_landscape.png");
  // Without the box picture the container stays empty and no panel exists, so advancedPanel gives
  // null and the later handlers return without doing anything.
  if (!box) return;
  const float boxWidth = box->getContentSize().width;
  // Scales the box to a share of the backdrop's width: with a width of 1000 and a picture 500
  // wide, portrait gives 0.95 * 1000 / 500 = 1.9. The test avoids dividing by zero for an empty
  // picture.
  if (boxWidth > 0) box->setScale((portrait ? 0.95f : 0.55f) * width / boxWidth);
  if (!portrait) container->setPosition(visibleSize_.width / 2, root->getContentSize().height / 2);
  box->setAnchorPoint(engine::Vec2(0.5f, 1));
  box->setPosition(container->getContentSize().width / 2, container->getContentSize().height);
  container->addChild(box);
  engine::Scale9Sprite* panel = ninePatch("transparentbg_new.png");
  if (!panel) panel = engine::Scale9Sprite::create();
  // The panel is a sibling of the box, not its child, and takes the box's size after scaling.
  // Text, slider and arrow can then be placed in the visible box's measure without inheriting its
  // scale.
  panel->setContentSize(box->getBoundingBox().size);
  panel->setAnchorPoint(engine::Vec2(0.5f, 1));
  panel->setPosition(box->getPosition());
  container->addChild(panel, 1, kPanelTag);
  // The slider goes first. Its own change call finds no labels or button yet and does nothing, so
  // the three calls after it are what fill the panel for level 0.
  createSlider();
  addUpperContentInAdvanced(0);
  addKycPlayNowBtn(0);
  addUpperTaginAdvanced(0);
}

void TableSelectionLayer::createSlider() {
  engine::Node* panel = advancedPanel();
  if (!panel) return;
  const int count = getNumberofCells();
  const bool portrait = portraitMode();
  const engine::Size size = panel->getContentSize();
  engine::ui::Slider* slider = engine::ui::Slider::create();
  slider->loadBarTexture("TableSelection/emptybar_9Patch.png");
  slider->loadProgressBarTexture("TableSelection/filler_9Patch.png");
  const char* ball = portrait ? "TableSelection/dragcircle.png" : "TableSelection/dragcircle_landscape.png";
  slider->loadSlidBallTextureNormal(ball);
  slider->loadSlidBallTexturePressed(ball);
  slider->setScale9Enabled(true);
  slider->setCapInsets(engine::Rect(0, 0, 0, 0));
  slider->setContentSize(engine::Size(0.7f * size.width, portrait ? 20 : 14));
  slider->setPosition(engine::Vec2(size.width / 2, size.height / 4));
  slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) { slideBarCB(sender, type); });
  // Read after setContentSize, because the ticks and the gap between the two buttons are measured
  // from the final bar size.
  const engine::Size bar = slider->getContentSize();
  // Ticks are spread so the first and last sit on the bar's ends: 5 levels on a bar 400 wide give
  // x = 0, 100, 200, 300 and 400. They are children of the slider and so use its coordinates.
  for (int c = 0; c < count; ++c) {
    engine::Sprite* tick = picture("TableSelection/line.png");
    if (!tick) break;
    if (!portrait) tick->setScale(0.6f);
    // A single level has its tick at the slider's left end.
    const float x = count > 1 ? static_cast<float>(c) * bar.width / static_cast<float>(count - 1) : 0;
    tick->setPosition(x, bar.height / 2);
    slider->addChild(tick);
  }
  // Makes the percent a level index: 5 levels give a range of 0 to 4. With no levels the range is
  // 0 to 0, and slideBarCB refuses to act on it.
  slider->setMaxPercent(std::max(count - 1, 0));
  slider->setPercent(0);
  slideBarCB(slider, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  panel->addChild(slider, 2, kSliderTag);

  // Both buttons share one handler, which knows them by tag, so the tag must be set here.
  auto item = [this, portrait](const char* name, int tag) -> engine::MenuItemSprite* {
    engine::MenuItemSprite* made = pictureItem(name, [this](engine::Ref* s) { sliderPlusMinusPressed(s); });
    if (!made) return nullptr;
    if (!portrait) made->setScale(0.7f);
    made->setTag(tag);
    return made;
  };
  engine::MenuItemSprite* minus = item("TableSelection/minusnew.png", kSliderMinusTag);
  engine::MenuItemSprite* plus = item("TableSelection/plusnew.png", kSliderPlusTag);
  engine::Menu* menu = engine::Menu::create(minus, plus);
  const float plusWidth = plus ? plus->getBoundingBox().size.width : 0;
  // The padding is the gap between the two buttons. For a bar of 400 and a plus 50 wide it is 440,
  // which leaves 20 free at each end of the bar when both buttons are equally wide.
  menu->alignItemsHorizontallyWithPadding(bar.width + plusWidth - 10);
  menu->setPosition(size.width / 2, slider->getPositionY());
  panel->addChild(menu, 2, kPlusMinusMenuTag);
}

// Runs once per build, as it adds new nodes without removing earlier ones; later level changes go
// through updateAdvancedContentOnChange.
void TableSelectionLayer::addUpperContentInAdvanced(int index) {
  engine::Node* panel = advancedPanel();
  const auto record = getDataAtIndex(index);
  if (!panel || !record) return;
  const engine::Size size = panel->getContentSize();
  const bool shown = entryFeesShown();
  const bool hidden = entryFeesHidden();
  // The shown and hidden flags are both false while the application has no game settings. The
  // panel then uses the larger font and the "Points:" caption, with the arrow and the fee
  // invisible.
  const float fontSize = shown ? ScreenContext::small() : ScreenContext::larger();
  float arrowY = 0.75f * size.height;
  if (engine::Sprite* arrow = picture("TableSelection/arrow.png")) {
    arrow->setPosition(size.width / 2, arrowY);
    arrow->setVisible(shown);
    panel->addChild(arrow, 1, kArrowTag);
  }
  engine::Label* caption = label(hidden ? "/Points" : "Points:", "roboto_bold.ttf", fontSize);
  engine::Label* money = label(withCurrency(record->money), "roboto_bold.ttf", fontSize);
  // The fee labels are made even when they will not be seen: updateAdvancedContentOnChange gives
  // up if the fee label is missing, and the counter's height below is worked out from the fee's
  // position.
  engine::Label* feeCaption = label("Entry Fee:", "roboto_bold.ttf", fontSize);
  engine::Label* fee = label(TableSelectionRules::entryFee(record->money, isTwentyOneCards()), "roboto_bold.ttf", fontSize);
  engine::Label* counter = label(shortenNumber(freshPlayerCount()), "roboto_bold.ttf", fontSize);
  if (!caption || !money || !feeCaption || !fee || !counter) return;
  // The caption sits just above the arrow's middle line and the amount just below it, each 2.5
  // away from the line.
  const float captionY = arrowY + caption->getContentSize().height / 2 + 2.5f;
  const float amountY = arrowY - money->getContentSize().height / 2 - 2.5f;
  caption->setTextColor(kGold);
  caption->setPosition(size.width / 4, captionY);
  money->setPosition(size.width / 4, amountY);
  panel->addChild(caption, 1, kCaptionPointsTag);
  panel->addChild(money, 1, kMoneyLabelTag);
  // Must follow the two addChild calls, since layoutMoneyPair looks both labels up by tag.
  if (hidden) layoutMoneyPair();
  feeCaption->setTextColor(kGold);
  feeCaption->setPosition(0.75f * size.width, captionY);
  feeCaption->setVisible(shown);
  panel->addChild(feeCaption, 1);
  fee->setPosition(0.75f * size.width, amountY);
  fee->setVisible(shown);
  panel->addChild(fee, 1, kEntryFeeLabelTag);
  counter->setAnchorPoint(engine::Vec2(0, 0.5f));
  const float counterY = fee->getPositionY() - fee->getContentSize().height / 2 - 0.15f * size.height;
  float iconWidth = 0;
  engine::Sprite* icon = picture("TableSelection/usercounter 2.png");
  if (icon) {
    const float height = icon->getContentSize().height;
    // Ties the icon to the text height, so it follows the font size chosen for the screen; a
    // picture with no height keeps its own scale.
    if (height > 0) icon->setScale(1.1f * counter->getContentSize().height / height);
    icon->setAnchorPoint(engine::Vec2(0, 0.5f));
    iconWidth = icon->getBoundingBox().size.width;
  }
  // Centres icon, gap and number as one row. In a panel 400 wide, an icon of 30 and a number of
  // 47.5 start at (400 - 30 - 47.5 - 2.5) / 2 = 160, and the number follows at 192.5. Without an
  // icon its width counts as 0.
  const float iconX = (size.width - iconWidth - counter->getContentSize().width - 2.5f) / 2;
  if (icon) {
    icon->setPosition(iconX, counterY);
    panel->addChild(icon, 1);
  }
  counter->setPosition(iconX + iconWidth + 2.5f, counterY);
  panel->addChild(counter, 1, kCounterLabelTag);
}

// With entry fees hidden the amount and "/Points" read as one line.
void TableSelectionLayer::layoutMoneyPair() {
  engine::Node* panel = advancedPanel();
  engine::Label* money = labelIn(panel, kMoneyLabelTag);
  engine::Label* caption = labelIn(panel, kCaptionPointsTag);
  if (!money || !caption) return;
  const float m = money->getContentSize().width;
  const float p = caption->getContentSize().width;
  const float d = (p - m) / 2 > 0 ? (p - m) / 2 : (m + p) / 2;
  // Falls back to the height addUpperContentInAdvanced uses, so the line stays in place when the
  // arrow picture could not be loaded.
  const float arrowY = panel->getChildByTag(kArrowTag) ? panel->getChildByTag(kArrowTag)->getPositionY()
                                                       : 0.75f * panel->getContentSize().height;
  // The amount's right edge and the caption's left edge are set to the same point, so the two
  // texts touch without overlapping whatever their widths. The anchors have to change for this, as
  // both labels were first placed by their default anchor.
  money->setAnchorPoint(engine::Vec2(1, 0.5f));
  money->setPosition(panel->getContentSize().width / 2 - d, arrowY - money->getContentSize().height / 2 - 2.5f);
  caption->setAnchorPoint(engine::Vec2(0, 0.5f));
  caption->setPosition(money->getPosition());
}

void TableSelectionLayer::addKycPlayNowBtn(int index) {
  engine::Node* panel = advancedPanel();
  if (!panel || !getDataAtIndex(index)) return;
  // The button hangs in the container beside the panel, because it stands below the panel's lower
  // edge. updateAdvancedContentOnChange therefore looks for it in the panel's parent.
  engine::Node* container = panel->getParent();
  engine::ui::Button* button = pictureButton(playPicture(getPlayNowButtonStatus(index)));
  if (!button) return;
  const float pictureWidth = button->getContentSize().width;
  if (pictureWidth > 0) button->setScale(0.9f * panel->getBoundingBox().size.width / pictureWidth);
  const float buttonHeight = button->getBoundingBox().size.height;
  const float panelHeight = panel->getBoundingBox().size.height;
  const float gap = portraitMode() ? buttonHeight : 0.8f * buttonHeight;
  // The panel is anchored at its top, so its y less its height is its lower edge. The gap is
  // counted in button heights, a full one in portrait and 0.8 in landscape.
  button->setPosition(engine::Vec2(container->getContentSize().width / 2, panel->getPositionY() - panelHeight - gap));
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    PlayNowBtnTapped(sender, type);
  });
  // PlayNowBtnTapped reads the level from this name, so it must hold the index as plain digits.
  button->setName(std::to_string(index));
  container->addChild(button, 2, kPlayButtonTag);
}

void TableSelectionLayer::addUpperTaginAdvanced(int index) {
  engine::Node* panel = advancedPanel();
  if (!panel) return;
  // The old ribbon goes first, even when the new level has none; otherwise ribbons would pile up
  // or stay on a level they do not belong to.
  panel->removeChildByTag(kAdvancedTagPictureTag, true);
  const int upper = getUpperTag(index);
  if (upper == 0) return;
  engine::Sprite* tag = picture(upper == 2 ? "TableSelection/mostplayed.png" : "TableSelection/recommendedtag2.png");
  if (!tag) return;
  float scale = portraitMode() ? 1.0f : 0.6f;
  const LobbyFace* current = app();
  // The factors multiply: landscape on device type 2 gives 0.6 * 0.8 = 0.48.
  if (current && current->getDeviceType() == 2) scale *= 0.8f;
  tag->setScale(scale);
  tag->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height);
  panel->addChild(tag, 2, kAdvancedTagPictureTag);
}

void TableSelectionLayer::slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type) {
  // The count is checked because an empty slider still reports percent 0, which is no level then.
  if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || getNumberofCells() <= 0) return;
  if (auto* slider = dynamic_cast<engine::ui::Slider*>(sender)) updateAdvancedContentOnChange(slider->getPercent());
}

// The buttons move the slider; the content follows here as well, since the
// slider reports no change that code makes.
void TableSelectionLayer::sliderPlusMinusPressed(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::MenuItem*>(sender);
  engine::Node* panel = advancedPanel();
  auto* slider = panel ? dynamic_cast<engine::ui::Slider*>(panel->getChildByTag(kSliderTag)) : nullptr;
  if (!item || !slider) return;
  // Any tag other than the plus button's counts as a step down.
  const int p = slider->getPercent() + (item->getTag() == kSliderPlusTag ? 1 : -1);
  // Clamps to the slider's range. With 5 levels, plus at 4 gives 5 and is held at 4, and minus at
  // 0 gives -1 and is held at 0. The content is refreshed even when the percent did not move.
  slider->setPercent(p < slider->getMaxPercent() ? std::max(p, 0) : slider->getMaxPercent());
  slideBarCB(slider, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
}

void TableSelectionLayer::updateAdvancedContentOnChange(int index) {
  engine::Node* panel = advancedPanel();
  engine::Label* money = labelIn(panel, kMoneyLabelTag);
  engine::Label* fee = labelIn(panel, kEntryFeeLabelTag);
  auto* button = panel ? dynamic_cast<engine::ui::Button*>(panel->getParent()->getChildByTag(kPlayButtonTag)) : nullptr;
  const auto record = getDataAtIndex(index);
  // Everything is checked before anything is written, so the amount, the fee and the button cannot
  // end up showing different levels. This is also where the early call from createSlider stops.
  if (!money || !fee || !button || !record) return;
  money->setString(withCurrency(record->money));
  fee->setString(TableSelectionRules::entryFee(record->money, isTwentyOneCards()));
  if (engine::Label* counter = labelIn(panel, kCounterLabelTag)) counter->setString(shortenNumber(freshPlayerCount()));
  // The status is worked out anew on each move, so the picture follows the player's current facts
  // and not those at the time the view was built.
  const char* name = playPicture(getPlayNowButtonStatus(index));
  button->loadTextureNormal(name);
  button->loadTexturePressed(name);
  addUpperTaginAdvanced(index);
  // Has to change together with the picture: with the old name left in place, a tap would act on
  // the level shown before.
  button->setName(std::to_string(index));
  // The new amount may have another width, so the joined line is laid out again.
  if (entryFeesHidden() && panel->getChildByTag(kCaptionPointsTag) && panel->getChildByTag(kArrowTag)) {
    layoutMoneyPair();
  }
}
