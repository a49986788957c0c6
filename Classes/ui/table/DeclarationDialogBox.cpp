/*
 * Lays out the declare box each time it enters the scene, runs its countdown and sends the hand
 * off once. The factory only fixes the size; onEnter reads that size, builds the children and
 * schedules a one-second tick. The tick reads the controller's deadline afresh and, once it has
 * passed, ends itself and closes open pop-ups. A tap on the button goes to declare() directly or
 * by way of a question whose answer comes back through a static callback. The `declared` flag ties
 * the paths together: it is set in declare() and never cleared, so the groups leave once.
 */
#include "DeclarationDialogBox.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "DeclarationDialogRules.h"
#include "GamePlayLayer.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/SpriteBase.h"
#include "xmpp/records/UtcClock.h"

namespace {
constexpr const char* kBackground = "transparentbg_new.png";
constexpr const char* kTablePicture = "Quan-drelo-Game_Table.png";
constexpr const char* kTickKey = "declarationTick";
constexpr const char* kBold = "helvetica-bold.ttf";
const engine::Color4B kWhite{255, 255, 255, 255};
const engine::Color4B kWarning{249, 235, 85, 255};

TableFace* application() { return TableFace::current(); }

// Falls back to the screen's own large size when there is no current TableFace to ask.
float headingSize() {
  TableFace* a = application();
  return a ? a->GET_FONT_SIZE_HEADING() : ScreenContext::large();
}

engine::Label* label(const std::string& text, float size, const engine::Color4B& colour) {
  engine::Label* made = engine::Label::createWithSystemFont(text, kBold, size);
  if (made) made->setTextColor(colour);
  return made;
}

// A box picture sized and anchored; null when the picture is missing.
engine::Node* box(const std::string& picture, const engine::Size& size) {
  Scale9SpriteBase* made = Scale9SpriteBase::scale9SpriteWithKey(picture);
  if (made) made->setContentSize(size);
  return made;
}
}  // namespace

// The background must load before autorelease: a failed box is deleted by hand here, and a box
// already in the autorelease pool would then be freed twice.
DeclarationDialogBox* DeclarationDialogBox::createDeclarationDialogBox(RummyViewController* controller) {
  auto* dialog = new DeclarationDialogBox(controller);
  if (!dialog->initScale9SpriteWithKey(kBackground)) {
    dialog->showingDeclarationConfirmationPopup = false;
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  // The table picture is made only to be measured.
  engine::Size size(740, 360);
  // Without the table picture the 740 x 360 above stands. A picture of 1000 x 600 gives a box of
  // 980 x 580.
  if (SpriteBase* table = SpriteBase::spriteWithKey(kTablePicture)) {
    const engine::Size tableSize = table->getContentSize();
    size = engine::Size(tableSize.width - 20, tableSize.height - 20);
  }
  dialog->setContentSize(size);
  return dialog;
}

DeclarationDialogBox::~DeclarationDialogBox() = default;

void DeclarationDialogBox::onEnter() {
  Scale9SpriteBase::onEnter();
  const engine::Size size = getContentSize();
  dialogWidth = size.width;
  dialogHeight = size.height;
  // The label lives inside the points box that the loop below removes, so the pointer is cleared
  // first. It also stays null if showTotalPoints gives up early.
  pointsLabel = nullptr;
  // A second entry (the box moved between parents) builds afresh.
  for (int tag : {kHeadingTag, kHintTag, kButtonMenuTag, kPointsBoxTag, kTimeBoxTag}) {
    while (getChildByTag(tag)) removeChildByTag(tag, true);
  }
  // The order matters: the button is placed from the hint that buildHeading adds, the time box
  // copies the height of the points box, and showTimeLeft writes into the label that showTimer
  // adds.
  buildHeading();
  buildButton();
  showTotalPoints();
  showTimer();
  showTimeLeft();
  // onExit cancels the tick, so each entry has to schedule it again. After declaring, a box that
  // enters again shows the time once and does not count on.
  if (!declared) schedule([this](float dt) { updateTime(dt); }, 1.0f, kTickKey);
  showingDeclarationConfirmationPopup = false;
  // The hand can still be sorted while the box is open.
  if (GamePlayLayer* table = tableScreen()) table->showSortButton();
}

// The scheduled tick captures this box, so it is cancelled as the box leaves the scene.
void DeclarationDialogBox::onExit() {
  unscheduleAllCallbacks();
  Scale9SpriteBase::onExit();
}

void DeclarationDialogBox::buildHeading() {
  const float W = dialogWidth, H = dialogHeight;
  engine::Label* heading = label("ARRANGE YOUR CARDS AND DECLARE", headingSize(), {138, 218, 122, 255});
  if (!heading) return;
  heading->setAnchorPoint({0.5f, 1});
  heading->setPosition(W * 0.5f, H - 25);
  const float headingHeight = heading->getContentSize().height;
  // The bar is wider than the box: at a width of 740 it is 925, so 92.5 sticks out on either side.
  // The heading hangs from its top edge, hence the half height taken off to centre the bar on the
  // text.
  if (engine::Node* bar = box("qd_blackBar.png", engine::Size(W * 1.25f, headingHeight * 2.5f))) {
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(heading->getPositionX(), heading->getPositionY() - headingHeight * 0.5f);
    addChild(bar, 0);
  }
  addChild(heading, 0, kHeadingTag);
  if (engine::Label* hint = label("First arrange your cards and then declare.", ScreenContext::regular(), kWhite)) {
    hint->setAnchorPoint({0.5f, 1});
    hint->setPosition(W * 0.5f, H * 0.65f);
    addChild(hint, 0, kHintTag);
  }
}

void DeclarationDialogBox::buildButton() {
  // Two faces are built although they look the same, because a node can have only one parent and
  // the item takes one for each state.
  engine::Node* normal = getSpriteWithText("CLICK TO DECLARE", "qd_yellow_btn.png");
  engine::Node* pressed = getSpriteWithText("CLICK TO DECLARE", "qd_yellow_btn.png");
  if (!normal || !pressed) return;
  auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) {
    declareButtonTappedCB(sender);
  });
  if (!item) return;
  item->setScale(1.2f);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  if (!menu) return;
  // The menu stands at the button's top centre (a menu places its items from
  // its own origin, whatever its anchor).
  const engine::Size itemSize = item->getContentSize();
  menu->setAnchorPoint({0.5f, 1});
  menu->setContentSize(itemSize);
  // The content size is the unscaled one, so the 1.2 scale is multiplied in. A face 50 high is
  // drawn 60 high and its centre goes 30 below the menu's origin, which puts its top edge on that
  // origin.
  item->setPosition(0, -itemSize.height * item->getScale() / 2);
  float y = dialogHeight * 0.5f;
  if (engine::Node* hint = getChildByTag(kHintTag)) {
    // The hint's y is its top edge, so 2.5 heights leave 1.5 heights plus 10 free beneath it. In a
    // box 360 high a hint 20 high stands at 234, and the button's top comes to 234 - 50 - 10 =
    // 174. Without a hint the button starts at half the box's height.
    y = hint->getPositionY() - 2.5f * hint->getContentSize().height - 10;
  }
  menu->setPosition(dialogWidth * 0.5f, y);
  addChild(menu, kButtonMenuTag, kButtonMenuTag);
}

// The caption is measured first and the face is sized around it, so a larger font gives a larger
// button. The result is null when either part is missing, and buildButton then adds no button.
engine::Node* DeclarationDialogBox::getSpriteWithText(const std::string& text, const std::string& picture) {
  engine::Label* caption = label(text, ScreenContext::small(), {0, 0, 0, 255});
  Scale9SpriteBase* face = Scale9SpriteBase::scale9SpriteWithKey(picture);
  if (!caption || !face) return nullptr;
  const engine::Size labelSize = caption->getContentSize();
  const engine::Size faceSize(table_widgets::declareButtonFaceWidth(labelSize.width), labelSize.height + 25);
  face->setContentSize(faceSize);
  caption->setAnchorPoint({0.5f, 0.5f});
  caption->setPosition(faceSize.width / 2, faceSize.height / 2);
  face->addChild(caption);
  return face;
}

// Shows "80" when there is no table screen to ask for the points.
void DeclarationDialogBox::showTotalPoints() {
  GamePlayLayer* table = tableScreen();
  const std::string points = table ? table->getDeclarationPointsOfPlayer() : "80";
  engine::Label* pointsWord = label("Points", ScreenContext::small(), kWhite);
  engine::Label* lossWord = label("Loss", ScreenContext::small(), kWhite);
  // "00" is only a measure: the boxes are sized for two digits and the real points replace it
  // further down, so the layout does not depend on the value.
  engine::Label* number = label("00", ScreenContext::small(), kWhite);
  if (!pointsWord || !lossWord || !number) return;
  const engine::Size numberSize = number->getContentSize();
  engine::Node* inner = box("qd_blueBox_small.png", engine::Size(numberSize.width * 1.6f, numberSize.height * 1.6f));
  // When the inner picture is missing its intended width is still used, so the outer box keeps its
  // size and the number its place.
  const float innerWidth = inner ? inner->getContentSize().width : numberSize.width * 1.6f;
  const engine::Size wordSize = pointsWord->getContentSize();
  const engine::Size lossSize = lossWord->getContentSize();
  const engine::Size outerSize(static_cast<int>(innerWidth + lossSize.width + 80),
                               static_cast<int>(wordSize.height * 2 + 15 + 22.5f));
  engine::Node* outer = box("qd_blueBox.png", outerSize);
  if (!outer) return;
  outer->setAnchorPoint({0, 0.5f});
  const bool twoLanes = viewController && viewController->isItMultiLineCardsRummy();
  // The negative x hangs the box over the left edge, at -111 for a width of 740. It is centred on
  // the bottom edge, or raised to 0.45 of the height when the controller reports multi-line cards.
  outer->setPosition(-0.15f * dialogWidth, twoLanes ? 0.45f * dialogHeight : 0);
  addChild(outer, 0, kPointsBoxTag);
  pointsWord->setAnchorPoint({0, 1});
  pointsWord->setPosition(18, outerSize.height - 15);
  outer->addChild(pointsWord);
  lossWord->setAnchorPoint({0, 1});
  lossWord->setPosition(20, pointsWord->getPositionY() - wordSize.height - 7);
  outer->addChild(lossWord);
  number->setString(points);
  number->setAnchorPoint({0.5f, 0.5f});
  if (inner) {
    inner->setAnchorPoint({0, 0.5f});
    inner->setPosition(lossWord->getPositionX() + lossSize.width + 24, outerSize.height * 0.5f);
    outer->addChild(inner);
    const engine::Size innerSize = inner->getContentSize();
    number->setPosition(innerSize.width / 2, innerSize.height / 2);
    inner->addChild(number);
  } else {
    number->setPosition(lossWord->getPositionX() + lossSize.width + 24 + innerWidth / 2, outerSize.height * 0.5f);
    outer->addChild(number);
  }
  // Kept only at the end, once the number has a parent in the node tree that owns it.
  pointsLabel = number;
}

void DeclarationDialogBox::showTimer() {
  engine::Label* timeWord = label(" Time", ScreenContext::small(), kWhite);
  engine::Label* leftWord = label(" Left", ScreenContext::small(), kWhite);
  engine::Label* clock = label("00.00", ScreenContext::small(), kWhite);
  if (!timeWord || !leftWord || !clock) return;
  const engine::Size clockSize = clock->getContentSize();
  const engine::Size innerSize(clockSize.width * 1.25f, clockSize.height * 1.6f);
  engine::Node* inner = box("qd_redBox_small.png", innerSize);
  engine::Node* points = getChildByTag(kPointsBoxTag);
  const engine::Size leftSize = leftWord->getContentSize();
  // The cut to a whole number comes before the factor 1.1: parts of 70 + 40 + 60 make 170 and then
  // 187. The height is 0 when there is no points box to match.
  const engine::Size outerSize(static_cast<int>(innerSize.width + leftSize.width + 60) * 1.1f,
                               points ? static_cast<int>(points->getContentSize().height) : 0);
  engine::Node* outer = box("qd_redBox.png", outerSize);
  if (!outer) return;
  outer->setAnchorPoint({0, 0.5f});
  const bool twoLanes = viewController && viewController->isItMultiLineCardsRummy();
  outer->setPosition(twoLanes ? engine::Vec2(0.9f * dialogWidth, 0.45f * dialogHeight)
                              : engine::Vec2(0.81f * dialogWidth, 0));
  addChild(outer, kTimeBoxTag, kTimeBoxTag);
  timeWord->setAnchorPoint({0, 1});
  timeWord->setPosition(10, outerSize.height - 15);
  outer->addChild(timeWord);
  leftWord->setAnchorPoint({0, 1});
  leftWord->setPosition(15, timeWord->getPositionY() - timeWord->getContentSize().height - 7);
  outer->addChild(leftWord);
  const float innerX = leftWord->getPositionX() + leftSize.width + 18;
  if (inner) {
    inner->setAnchorPoint({0, 0.5f});
    inner->setPosition(innerX, outerSize.height * 0.5f);
    outer->addChild(inner);
  }
  clock->setAnchorPoint({0.5f, 0.5f});
  clock->setPosition(innerX + innerSize.width * 0.5f, outerSize.height * 0.5f);
  // The clock is a child of the outer box, not of the inner picture, so getTimeoutLabel finds it
  // one level down and it is there even without that picture. Its z of 1 keeps it above the
  // picture.
  outer->addChild(clock, 1, kTimeLabelTag);
}

void DeclarationDialogBox::modifyPlayerDeclarationPoints(const std::string& points) {
  if (pointsLabel && !points.empty()) pointsLabel->setString(points);
}

// Looked up by tag on every call, so no pointer is left dangling when onEnter removes and rebuilds
// the time box.
engine::Label* DeclarationDialogBox::getTimeoutLabel() {
  engine::Node* timeBox = getChildByTag(kTimeBoxTag);
  return timeBox ? dynamic_cast<engine::Label*>(timeBox->getChildByTag(kTimeLabelTag)) : nullptr;
}

// A deadline of 0 means that none is set. The rest is worked out from the deadline on each call,
// not counted down, so late ticks add up to no error.
table_widgets::DeclareClockTick DeclarationDialogBox::clockNow() const {
  const double deadline = viewController ? viewController->getdeclareTimeoutTime() : 0.0;
  return table_widgets::declareClockTick(deadline != 0.0, deadline != 0.0 ? deadline - UtcClock::Now() : 0.0);
}

// The clock shows the time left from the first frame; the sound and the
// pulse of a short time are the ticks' own.
void DeclarationDialogBox::showTimeLeft() {
  engine::Label* clock = getTimeoutLabel();
  if (!viewController || !clock) return;
  const table_widgets::DeclareClockTick tick = clockNow();
  clock->setString(tick.text);
  // A stop is not acted on here: a box opened after the deadline shows "00:00" in yellow, and its
  // first tick does the closing.
  if (tick.warn) clock->setTextColor(kWarning);
}

void DeclarationDialogBox::updateTime(float) {
  engine::Label* clock = getTimeoutLabel();
  if (!viewController || !clock) return;
  const table_widgets::DeclareClockTick tick = clockNow();
  // A tick that stops also warns, so the sound and the pulse come one last time with it.
  if (tick.warn) {
    GameSoundManager::getInstance()->playTimeOverSound();
    clock->setTextColor(kWarning);
    scaleTimeoutLabelUpAndDown();
  }
  clock->setString(tick.text);
  // Zero seconds left does not stop the clock yet; the stop comes once a full second has passed
  // beyond the deadline.
  if (tick.stop) {
    unschedule(kTickKey);
    showingDeclarationConfirmationPopup = false;
    // The server's time-out decides the declaration; an open question goes.
    if (TableFace* a = application()) a->removePopupDialogsIfAny();
  }
}

// ScaleTo goes to absolute sizes, so the label ends at 1.0 whatever scale the pulse starts from.
// One pulse takes 1.8 s.
void DeclarationDialogBox::scaleTimeoutLabelUpAndDown() {
  engine::Label* clock = getTimeoutLabel();
  if (!clock) return;
  clock->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.3f), engine::ScaleTo::create(0.5f, 0.7f),
                                            engine::ScaleTo::create(0.5f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f)));
}

void DeclarationDialogBox::declareButtonTappedCB(engine::Ref*) {
  // The groups go out once; the box stays on the table until the result.
  if (declared) return;
  sendUserEvent("Table_Click_To_Declare_");
  showingDeclarationConfirmationPopup = true;
  GamePlayLayer* table = tableScreen();
  // Read at the tap, since the hand may have been rearranged since the box opened. "0" or an empty
  // text declares at once, while "25" asks first.
  const std::string points = table ? table->getDeclarationPointsOfPlayer() : std::string();
  if (!table_widgets::declareNeedsConfirmation(points)) {
    declare();
    return;
  }
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Are you sure you want to declare?", "Confirm", "Cancel",
                                        &DeclarationDialogBox::onConfirmationAnswered, kConfirmationTag);
}

void DeclarationDialogBox::onConfirmationAnswered(int answer) {
  TableFace* a = application();
  engine::Node* table = a ? a->getGamePlayLayer() : nullptr;
  auto* dialog = table ? dynamic_cast<DeclarationDialogBox*>(table->getChildByTag(kTag)) : nullptr;
  // Answer 2 is taken as the confirmation and every other value as a cancel. The event is sent
  // even when the box is gone.
  if (answer == 2) {
    if (dialog) dialog->declare();
    sendUserEvent("Table_Declare_Confirm_");
  } else {
    sendUserEvent("Table_Declare_Cancel_");
  }
  if (dialog) dialog->showingDeclarationConfirmationPopup = false;
}

void DeclarationDialogBox::declare() {
  if (declared) return;
  // Set before the calls below, so a call of declare() that arrives during them or later returns
  // at once.
  declared = true;
  // The groups go out as they lie: their holders, the sort button and the
  // "Group" button leave the table.
  if (GamePlayLayer* table = tableScreen()) {
    table->clearCardHolder();
    table->removeSortBtn();
    table->removeGroupCardsButton();
  }
  // Ends the tick, so the clock stands still and no time-over sound or closing of pop-ups follows
  // the declaration.
  unscheduleAllCallbacks();
  if (viewController) viewController->declareWithCardGroupsFromGameLayer(true);
}

// Null without a controller or when its layer is not a GamePlayLayer; callers have to check.
GamePlayLayer* DeclarationDialogBox::tableScreen() const {
  return viewController ? dynamic_cast<GamePlayLayer*>(viewController->getGamePlayLayer()) : nullptr;
}

void DeclarationDialogBox::sendUserEvent(const std::string& name) {
  if (TableFace* a = application()) a->sendUserJourneyEvent(a->addTableTypeAndChipsToEventName(name));
}
