// PopUpDialog: the factories, the construction variants and the panel
// builder. Buttons, touches, keys and closing are in PopUpDialog_Buttons.cpp,
// the personalised kind in PopUpDialog_Personalised.cpp.
#include "PopUpDialog.h"

#include "DimBackdrop.h"
#include "ScreenContext.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kCrashTag = "PopUpDialog";
constexpr const char* kPanelPicture = "whiteBg.png";
constexpr const char* kHeaderPicture = "bluePopupHeader.png";
constexpr const char* kCrossPicture = "cancel.png";
constexpr const char* kTitleFont = "roboto_medium.ttf";
constexpr const char* kDefaultTitle = "Quandrelo";
constexpr const char* kErrorButtonPicture = "qd_popup_btn_new.png";
const engine::Color3B kErrorButtonColour(80, 10, 10);
const engine::Color4B kBackdropColour(0, 0, 0, 180);
// Alpha 255 hides the scene behind completely, while the 180 of kBackdropColour lets about 29 % of
// it through.
const engine::Color4B kTableShuffleBackdropColour(2, 26, 49, 255);
const engine::Color4B kTitleColour(254, 254, 254, 255);
const engine::Color4B kMessageColour(1, 48, 118, 255);

// The last number in the log tells how far the panel builder got: a 6 with no later step means
// that it stopped in or just after the message area, while 24 means that the panel was filled.
void breadcrumb(int step) { GameHelper::logCrash(kCrashTag, "createAndShowPopUp-" + std::to_string(step)); }

using Variant = DialogLayout::PopupVariant;

// The dialogs the factories make belong to the tree once attached; one that
// found no scene layer goes with the autorelease pool.
PopUpDialog* handOver(PopUpDialog* dialog, int tag) {
  // The constructor has already tried to attach the dialog, so the tag arrives after addChild and
  // nothing in the constructor can find the dialog by it. autorelease gives up the reference from
  // new but leaves the pointer usable for the rest of the calling factory.
  dialog->setTag(tag);
  dialog->autorelease();
  return dialog;
}

}  // namespace

// ---- Factories ----
// Every factory fills one content (textContent), adds what its kind has beyond the
// texts and builds it (show).

PopUpDialog::Content PopUpDialog::textContent(Variant variant, const std::string& title, const std::string& subTitle,
                                        const std::string& message, const std::string& positive,
                                        const std::string& negative, const PopupCallback& callback) {
  // The flags and the error buttons keep their defaults here. A factory that needs others must set
  // them on the returned value before show, because the constructor builds the whole dialog from
  // it at once.
  Content content;
  content.variant = variant;
  content.title = title;
  content.subTitle = subTitle;
  content.message = message;
  content.positive = positive;
  content.negative = negative;
  content.callback = callback;
  return content;
}

// When this returns, the panel, the buttons and the listeners of the kind are in place, so a
// factory can go on to work on a finished dialog.
PopUpDialog* PopUpDialog::show(const Content& content, int tag) { return handOver(new PopUpDialog(content), tag); }

void PopUpDialog::createAndShowPopUpDialog(int tag) {
  // With neither message nor subtitle the builder adds no message area: the panel holds the title
  // bar and what the button row brings.
  show(textContent(Variant::kDefault, kDefaultTitle, "", "", "", "", nullptr), tag);
}

void PopUpDialog::createAndShowPopUpDialog(const std::string& message, int tag) {
  show(textContent(Variant::kMessageOnly, kDefaultTitle, "", message, "", "", nullptr), tag);
}

void PopUpDialog::createAndShowPopUpDialog(const std::string& title, const std::string& message, int tag) {
  show(textContent(Variant::kMessage, title, "", message, "", "", nullptr), tag);
}

void PopUpDialog::createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message,
                                                          float seconds, int tag) {
  show(textContent(Variant::kMessage, title, "", message, "", "", nullptr), tag)->autoDismissPopup(seconds);
}

void PopUpDialog::createAndShowPopUpDialogWithCrossButton(const std::string& title, const std::string& message,
                                                          int tag) {
  createAndShowPopUpDialog(title, message, tag);
}

void PopUpDialog::createAndShowPopUpDialog(const std::string& title, const std::string& subTitle,
                                           const std::string& message, const std::string& positive,
                                           const std::string& negative, const PopupCallback& callback, int tag) {
  show(textContent(Variant::kSubtitle, title, subTitle, message, positive, negative, callback), tag);
}

void PopUpDialog::createAndShowPopUpDialogWithErrorBtns(const std::string& title, const std::string& message,
                                                        const std::vector<Zuver_Ediriz::JoinTableErrorButtons>& buttons,
                                                        const std::function<void(int)>& callback, int tag) {
  Content content = textContent(Variant::kJoinError, title, "", message, "", "", nullptr);
  content.errorButtons = buttons;
  // An empty function must not be wrapped: the lambda would make content.callback look set, and
  // calling it would throw std::bad_function_call.
  if (callback) content.callback = [callback](int value) { callback(value); };
  show(content, tag);
}

void PopUpDialog::createAndShowCustomPopUpDialog(const std::string& title, const std::string& subTitle,
                                                 const std::string& message, const std::string& positive,
                                                 const std::string& negative, const PopupCallback& callback,
                                                 const std::function<void()>& crossCallback, int tag,
                                                 bool acceptTouches, bool showCross) {
  Content content = textContent(Variant::kCustom, title, subTitle, message, positive, negative, callback);
  content.acceptTouches = acceptTouches;
  content.cross = showCross;
  // The cross callback is not part of the content, so it is handed over after the build, still
  // within the same call and thus before the engine can deliver a touch.
  show(content, tag)->setCrossButtonCallback(crossCallback);
}

void PopUpDialog::createAndShowPopUpDialog(const std::string& title, const std::string& message,
                                           const std::string& positive, const std::string& negative,
                                           const PopupCallback& callback, int tag) {
  show(textContent(Variant::kTwoButtons, title, "", message, positive, negative, callback), tag);
}

PopUpDialog* PopUpDialog::createAndShowPopUpDialog(const std::string& title, const std::string& message,
                                                   const std::string& positive, const std::string& negative, bool cross,
                                                   const PopupCallback& callback, int tag, bool positiveFirst) {
  Content content = textContent(Variant::kOrderedButtons, title, "", message, positive, negative, callback);
  content.cross = cross;
  content.positiveFirst = positiveFirst;
  return show(content, tag);
}

PopUpDialog* PopUpDialog::createAndShowPopUpDialogWithLinks(const std::string& title, const std::string& message,
                                                            const std::string& positive, const std::string& negative,
                                                            const PopupCallback& callback,
                                                            engine::ui::RichText* richText, int tag, bool cancelable) {
  // The rich text is added after show because addRichtext fits it between the finished title bar
  // and the button band. A null richText leaves the dialog standing without it.
  Content content = textContent(Variant::kLinks, title, "", message, positive, negative, callback);
  content.cancelable = cancelable;
  PopUpDialog* dialog = show(content, tag);
  dialog->removeCrossBtn();
  dialog->addRichtext(richText);
  return dialog;
}

void PopUpDialog::createPersonalisedExpPopup(const std::string& title, const std::string& body,
                                             const std::string& buttonText, bool, int tag) {
  // This kind has a constructor of its own, picked by the Personalised argument, so it skips
  // textContent and show but is tagged and released like the others.
  handOver(new PopUpDialog(Personalised{}, title, body, buttonText), tag);
}

void PopUpDialog::createTierSelectionPopup(int tag) {
  // The message stays empty, so the builder leaves out the message area and the tier buttons get
  // the panel below the title bar.
  show(textContent(Variant::kTierChoice, "Choose your preferred card layout", "", "", "", "", nullptr), tag);
}

void PopUpDialog::createPersonalisedTableShufflePopup(const std::string& title, const std::string& message, float,
                                                      int tag) {
  // The hook is optional, and calling an empty std::function would throw, hence the test.
  if (hooks().setTableShufflingPopupStatus) hooks().setTableShufflingPopupStatus(true);
  show(textContent(Variant::kTableShuffle, title, "", message, "", "", nullptr), tag);
}

void PopUpDialog::createAndShowTourneyWinenrPopup(const std::string& url) {
  // This does not go through show, so the dialog gets no tag here; autorelease still has to
  // balance the new.
  PopUpDialog* dialog = new PopUpDialog(textContent(Variant::kDefault, kDefaultTitle, "", "", "", "", nullptr));
  dialog->autorelease();
  dialog->showTourneyWinnerPopUp(url);
}

// ---- Construction ----

PopUpDialog::PopUpDialog(const std::string& title, const std::string& message)
    : PopUpDialog(textContent(Variant::kMessage, title, "", message, "", "", nullptr)) {}

PopUpDialog::PopUpDialog(const Content& content) {
  // The base layer is set up before any child or listener is added. The order below matters as
  // well: texts decide the panel's fractions, these give its size, and the backdrop, the builder
  // and the button row all read that size.
  Layer::init();
  visibleSize_ = ScreenContext::visibleSize();
  isCancelable_ = content.cancelable;
  title_ = content.title;
  subTitle_ = content.subTitle;
  message_ = content.message;
  errorButtons_ = content.errorButtons;
  positiveText_ = content.positive;
  // The shown text depends on the kind as well as on the caller's string, so later code must read
  // negativeText_ and not content.negative.
  negativeText_ = DialogLayout::negativeButtonText(content.variant, content.negative);
  positiveFirst_ = content.positiveFirst;
  tierChoice_ = content.variant == Variant::kTierChoice;
  showTableImages_ = content.variant == Variant::kTableShuffle;
  // The kind alone decides this, except for kCustom, where the caller's cross flag does.
  showingCloseButton_ = content.variant == Variant::kTwoButtons || content.variant == Variant::kOrderedButtons ||
                        content.variant == Variant::kDefault || content.variant == Variant::kJoinError ||
                        (content.variant == Variant::kCustom && content.cross);
  // This must come before hasButtons is worked out: a kMessage dialog arrives without button
  // texts, but in the tutorial it gets "Tap to Continue" and its panel must be measured as one
  // with buttons.
  applyTutorialTexts(content.variant);

  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const bool hasButtons = !positiveText_.empty() || !negativeText_.empty();
  const DialogLayout::Fractions fractions = DialogLayout::popupPanelFractions(content.variant, portrait, hasButtons, title_);
  panelWidth_ = fractions.width * visibleSize_.width;
  panelHeight_ = fractions.height * visibleSize_.height;
  fontSize_ = ScreenContext::regular();
  engine::Node* backdropNode =
      makeBackdrop(content.variant == Variant::kTableShuffle ? kTableShuffleBackdropColour : kBackdropColour);
  // The builder subtracts this band from the message's scroll view, so it needs a value before
  // createAndShowPopUp runs.
  buttonBandHeight_ = DialogLayout::initialButtonBand(content.variant, panelHeight_);
  // Touches are dealt with here, on the backdrop itself, because it is not a child yet and
  // backdrop() would still answer null; runVariantCalls adds only the keys for this kind.
  if (content.variant == Variant::kTableShuffle) swallowTouches(backdropNode);
  createAndShowPopUp(backdropNode);
  // From here on backdrop() and panel() find their nodes, which the button and touch calls of the
  // kinds rely on.
  runVariantCalls(content);
  if (content.cross) showCrossButton();
  // This runs last so that it reads buttonBandHeight_ after the button row has been made.
  raiseErrorRowAboveButtons();
}

// The join-error row stands where the panel builder put it unless the
// "Close" row below would cover it (a short panel, in portrait).
void PopUpDialog::raiseErrorRowAboveButtons() {
  engine::Node* panelNode = panel();
  // Each step may be missing: no message means no inner panel, and no error buttons means no row.
  // The method then changes nothing.
  engine::Node* inner = panelNode ? panelNode->getChildByTag(kInnerPanelTag) : nullptr;
  engine::Node* row = inner ? inner->getChildByTag(kErrorRowTag) : nullptr;
  if (!row || row->getChildren().empty()) return;
  // The first button stands for the whole row, as the buttons are all made from the same picture.
  const float rowHeight = row->getChildren().front()->getContentSize().height;
  row->setPositionY(DialogLayout::errorRowCentreY(panelHeight_, buttonBandHeight_, rowHeight));
}

// While the interactive tutorial runs, the message and two-button kinds show
// the tutorial's texts instead of their own.
void PopUpDialog::applyTutorialTexts(Variant variant) {
  if (variant != Variant::kMessage && variant != Variant::kTwoButtons) return;
  // A hook that is not set counts as a tutorial that is not running.
  if (!hooks().tutorialRunning || !hooks().tutorialRunning()) return;
  // A kMessage dialog gets one button and an empty negative text; for two buttons the texts are
  // chosen by the message.
  const DialogLayout::ButtonTexts texts =
      variant == Variant::kMessage ? DialogLayout::ButtonTexts{"Tap to Continue", ""}
                                   : DialogLayout::tutorialButtonTexts(message_);
  positiveText_ = texts.positive;
  negativeText_ = texts.negative;
}

void PopUpDialog::runVariantCalls(const Content& content) {
  switch (content.variant) {
    case Variant::kMessage:
    case Variant::kTierChoice:
      acceptTouchesOnPopUp();
      // These kinds carry no callback of their own, so the buttons are made without one.
      showPositiveNegativeButtons(nullptr);
      break;
    case Variant::kDefault:
    case Variant::kMessageOnly:
      showPositiveNegativeButtons(nullptr);
      acceptTouchesOnPopUp();
      break;
    case Variant::kTwoButtons:
    case Variant::kLinks:
    case Variant::kSubtitle:
    case Variant::kJoinError:
      showPositiveNegativeButtons(content.callback);
      acceptTouchesOnPopUp();
      break;
    case Variant::kCustom:
      showPositiveNegativeButtons(content.callback);
      if (content.acceptTouches) {
        acceptTouchesOnPopUp();
      } else {
        // Without acceptTouches the dialog still has to be modal, so touches and keys are stopped
        // here instead of reaching what lies below.
        swallowTouches(backdrop());
        swallowKeys();
      }
      break;
    case Variant::kOrderedButtons:
      showPositiveNegativeButtons(content.callback);
      swallowTouches(backdrop());
      // Touches stop at the backdrop as above, but keys get a listener instead of being swallowed.
      addKeyListener();
      break;
    case Variant::kTableShuffle:
      // No button row; every touch and key is swallowed, so that nothing
      // under the popup (the table, a popup of the table) answers them.
      swallowKeys();
      break;
  }
}

engine::Node* PopUpDialog::makeBackdrop(const engine::Color4B& colour) {
  DimBackdrop* backdropNode = DimBackdrop::create(colour);
  backdropNode->setTag(kBackdropTag);
  engine::Scale9Sprite* panelNode = engine::Scale9Sprite::create(kPanelPicture);
  // A missing picture must not cost the panel: every later part is added to this node or found
  // through its tag, so an empty sprite takes its place.
  if (!panelNode) panelNode = engine::Scale9Sprite::create();
  panelNode->setPreferredSize(engine::Size(panelWidth_, panelHeight_));
  panelNode->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  backdropNode->addChild(panelNode, 0, kPanelTag);
  return backdropNode;
}

// ---- The panel builder ----

void PopUpDialog::createAndShowPopUp(engine::Node* backdropNode) {
  breadcrumb(2);
  // makeBackdrop returns only the backdrop, so the panel is fetched by its tag; panel() cannot be
  // used before the addChild below.
  engine::Node* panelNode = backdropNode->getChildByTag(kPanelTag);
  // This stays 0 without a title, and also when addHeader could not make its bar; the message area
  // then takes the panel's full height.
  float headerHeight = 0;
  if (panelNode && !title_.empty()) {
    breadcrumb(3);
    addHeader(panelNode);
    if (engine::Node* header = panelNode->getChildByTag(kHeaderTag)) headerHeight = header->getContentSize().height;
  }
  // A subtitle alone is enough to open the message area.
  if (panelNode && (!message_.empty() || !subTitle_.empty())) {
    breadcrumb(6);
    addMessageArea(panelNode, headerHeight);
  }
  if (panelNode && tierChoice_) {
    breadcrumb(15);
    addTierButtons(panelNode);
  }
  breadcrumb(24);
  // The backdrop joins the dialog once it is filled, and only then is the dialog offered to the
  // scene layer. The constructor is still running at that point and adds the button row to the
  // attached dialog.
  addChild(backdropNode);
  attachToSceneLayer(kDialogZOrder);
}

void PopUpDialog::addHeader(engine::Node* panelNode) {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // This sprite is only measured, never added, so the autorelease pool takes it back. It scales
  // the title bar with the cross: a picture 40 high gives a bar of 68 in portrait and 48 in
  // landscape.
  engine::Sprite* cross = engine::Sprite::create(kCrossPicture);
  const float crossHeight = cross ? cross->getContentSize().height : 0;
  engine::Scale9Sprite* header = engine::Scale9Sprite::create(kHeaderPicture);
  if (!header) return;
  header->setPreferredSize(engine::Size(panelWidth_, (portrait ? 1.7f : 1.2f) * crossHeight));
  const engine::Size size = header->getContentSize();
  // The sprite is placed by its centre: with a panel of 600 and a bar of 68, y is 566 and the
  // bar's top meets the panel's top.
  header->setPosition(panelWidth_ / 2, panelHeight_ - size.height / 2);
  panelNode->addChild(header, 0, kHeaderTag);
  engine::Label* label = engine::Label::createWithTTF(title_, kTitleFont, portrait ? ScreenContext::larger() : fontSize_,
                                                      engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                                      engine::TextVAlignment::CENTER);
  if (!label) return;
  label->setTextColor(kTitleColour);
  label->setPosition(size.width / 2, size.height / 2);
  header->addChild(label);
}

void PopUpDialog::addMessageArea(engine::Node* panelNode, float headerHeight) {
  // With a panel of 600 and a title bar of 68, 532 are left; the inner panel is centred at 266, so
  // its top touches the bar's lower edge.
  const float available = panelHeight_ - headerHeight;
  engine::Scale9Sprite* inner = engine::Scale9Sprite::create(kPanelPicture);
  if (!inner) return;
  inner->setPreferredSize(engine::Size(panelWidth_, available));
  inner->setPosition(panelWidth_ / 2, available / 2);
  panelNode->addChild(inner, 0, kInnerPanelTag);
  // The subtitle is added first because the height it takes is missing from the message's scroll
  // view.
  const float subtitleBlock = addSubtitle(inner);

  const bool withErrorButtons = !errorButtons_.empty();
  // The height with error buttons leaves the subtitle out of account; the factory that fills
  // errorButtons_ passes an empty subtitle.
  const float scrollHeight = withErrorButtons
                                 ? DialogLayout::errorScrollHeight(panelHeight_)
                                 : DialogLayout::messageScrollHeight(available, subtitleBlock, buttonBandHeight_);
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scroll->setBounceEnabled(true);
  scroll->setContentSize(engine::Size(panelWidth_, scrollHeight));
  if (withErrorButtons) {
    // With error buttons the view hangs from the top of the inner panel and leaves the space below
    // to their row; otherwise it is centred above the button band.
    scroll->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    scroll->setPosition(engine::Vec2(panelWidth_ / 2, available));
  } else {
    scroll->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    scroll->setPosition(
        engine::Vec2(panelWidth_ / 2, DialogLayout::messageScrollCentreY(scrollHeight, buttonBandHeight_)));
  }
  inner->addChild(scroll, 0, kMessageScrollTag);

  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // The width is fixed and the height of 0 lets the label grow with its text: on a panel 500 wide,
  // lines break at 450. The measured height then sets the size of the scrolled content.
  engine::Label* label = engine::Label::createWithTTF(message_, fontName_, portrait ? ScreenContext::large() : fontSize_,
                                                      engine::Size(0.9f * panelWidth_, 0),
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
  if (label) {
    label->setTextColor(kMessageColour);
    const float contentHeight = DialogLayout::messageContentHeight(scrollHeight, label->getContentSize().height);
    scroll->setInnerContainerSize(engine::Size(panelWidth_, contentHeight));
    if (withErrorButtons) {
      label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
      // y counts from the bottom of the inner container, so contentHeight is its top edge and the
      // text starts there.
      label->setPosition(panelWidth_ / 2, contentHeight);
    } else {
      label->setPosition(panelWidth_ / 2, contentHeight / 2);
    }
    scroll->addChild(label, 0, kMessageLabelTag);
  }
  // This follows the sizing of the container, so that the view opens on the first line of a long
  // message.
  scroll->scrollToTop(0.1f, false);
  if (showTableImages_) addTablePictures(scroll, available);
  // The row is a child of the inner panel, not of the scroll view, so it stays in place while the
  // message scrolls.
  if (withErrorButtons) addErrorButtons(inner);
}

float PopUpDialog::addSubtitle(engine::Node* inner) {
  // A height of 0 tells addMessageArea that the message may use all the space.
  if (subTitle_.empty()) return 0;
  engine::Label* label = engine::Label::createWithTTF(subTitle_, fontName_, ScreenContext::larger(),
                                                      engine::Size(0.9f * panelWidth_, 0),
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
  if (!label) return 0;
  label->setTextColor(kMessageColour);
  label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  // At the top of the inner panel: the message's scroll view fills the
  // height below it, so a subtitle near the bottom would cover the message.
  label->setPosition(inner->getContentSize().width / 2, DialogLayout::subtitleTopY(inner->getContentSize().height));
  inner->addChild(label, 0, kSubtitleLabelTag);
  // The result includes 20 of space under the text: a label 50 high takes 70 from the message.
  return label->getBoundingBox().size.height + 20;
}

void PopUpDialog::addErrorButtons(engine::Node* inner) {
  std::vector<engine::MenuItem*> items;
  float totalWidth = 0;
  for (const Zuver_Ediriz::JoinTableErrorButtons& button : errorButtons_) {
    engine::Scale9Sprite* normal = getSpriteWithText(button.btn_text, kErrorButtonPicture, kErrorButtonColour);
    // A button whose face cannot be made is left out, and the width and the count used for the gap
    // cover only those that remain.
    if (!normal) continue;
    // The pressed state needs a sprite of its own, since a node can have only one parent.
    engine::Scale9Sprite* pressed = getSpriteWithText(button.btn_text, kErrorButtonPicture, kErrorButtonColour);
    // The lambda keeps its own copy of the link, so it does not depend on the vector's element. It
    // also holds this, which works because the item lives in the dialog's own tree.
    const std::string link = button.btn_link;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, pressed, [this, link](engine::Ref*) { actionBtnPressed(link); });
    // The error buttons share one tag, so a lookup by tag cannot tell them apart; the captured
    // link does.
    item->setTag(kNegativeButtonTag);
    totalWidth += item->getContentSize().width;
    items.push_back(item);
  }
  // Without a usable button no row is added, and raiseErrorRowAboveButtons later finds nothing to
  // move.
  if (items.empty()) return;
  GameHelper::logCrash(kCrashTag, "Buttonserror");
  engine::Menu* row = engine::Menu::createWithArray(items);
  row->alignItemsHorizontallyWithPadding(
      DialogLayout::buttonRowGap(panelWidth_, totalWidth, static_cast<int>(items.size())));
  // The menu lays its items out around its own position, so this is the row's centre. The height
  // is a first choice from the panel alone; raiseErrorRowAboveButtons sets it again once the
  // button band is known.
  row->setPosition(panelWidth_ / 2, DialogLayout::errorRowCentreY(panelHeight_));
  // The same constant serves as z-order and as tag, so changing its value also changes what the
  // row is drawn above.
  inner->addChild(row, kErrorRowTag, kErrorRowTag);
}

void PopUpDialog::autoDismissPopup(float seconds) {
  // The wait is an action of the dialog itself, so closing the dialog earlier with clean-up ends
  // it too.
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true)));
}

void PopUpDialog::attachToSceneLayer(int zOrder) {
  if (engine::Node* layer = ScreenContext::sceneLayer()) layer->addChild(this, zOrder);
}

void PopUpDialog::addRichtext(engine::ui::RichText* richText) {
  engine::Node* panelNode = panel();
  // When a part is missing, the text is not attached and nothing about it has been changed.
  if (!richText || !backdrop() || !panelNode) return;
  // Left to itself the text would take its size from its content; turning this off makes it wrap
  // at the width set below.
  richText->ignoreContentAdaptWithSize(false);
  // Lines run from the top of the text's box, so the box keeps to the panel
  // between the title bar and the button row: neither covers a line.
  engine::Node* header = panelNode->getChildByTag(kHeaderTag);
  const DialogLayout::TextBox box =
      DialogLayout::richTextBox(panelHeight_, header ? header->getContentSize().height : 0, buttonBandHeight_);
  richText->setContentSize(engine::Size(0.95f * panelWidth_, box.height));
  richText->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  richText->setPosition(engine::Vec2(panelWidth_ / 2, box.centreY));
  richText->setHorizontalAlignment(engine::ui::RichText::HorizontalAlignment::CENTER);
  // The title bar and the inner panel are at z-order 0, so 100 draws the text above both.
  panelNode->addChild(richText, 100);
}

// The node is looked up each time instead of being kept in a field, so the answer is null before
// the builder has added it and after it has been removed.
engine::Node* PopUpDialog::backdrop() const { return getChildByTag(kBackdropTag); }

engine::Node* PopUpDialog::panel() const {
  engine::Node* backdropNode = backdrop();
  return backdropNode ? backdropNode->getChildByTag(kPanelTag) : nullptr;
}

// ---- Other operations ----

void PopUpDialog::setMessage(const std::string& text) {
  engine::Node* panelNode = panel();
  // The label sits four levels down: panel, inner panel, scroll view, label. A dialog built
  // without message and subtitle has no inner panel, and the call then does nothing.
  engine::Node* inner = panelNode ? panelNode->getChildByTag(kInnerPanelTag) : nullptr;
  auto* scroll = inner ? dynamic_cast<engine::ui::ScrollView*>(inner->getChildByTag(kMessageScrollTag)) : nullptr;
  auto* label = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(kMessageLabelTag)) : nullptr;
  if (!label) return;
  // The stored text changes only once the label is found, so message_ and what is shown stay the
  // same.
  message_ = text;
  label->setString(text);
}

void PopUpDialog::onExit() {
  // Callbacks are dropped before the base class leaves the scene, so none fires on a dialog that
  // is no longer shown; one that enters again would have to schedule them anew.
  unscheduleAllCallbacks();
  Layer::onExit();
}
