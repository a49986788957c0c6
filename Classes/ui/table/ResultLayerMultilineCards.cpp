// The 21-card point summary: bars, information box, header strip, countdown,
// back key and result menu. The rows and the points table are in
// ResultLayerMultilineCards_Rows.cpp.
#include "ResultLayerMultilineCards.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/PoolResultRules.h"
#include "Classes/ui/table/ResultBoardParts.h"
#include "Classes/ui/table/ResultBoardRules.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/UtcClock.h"

using result_boards::inside;
using table_hud::app;

namespace {

constexpr const char* kCountdownKey = "newRoundTimeLabelUpdate";
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRed(255, 0, 0, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

void journey(const std::string& name) {
  if (TableFace* a = app()) a->sendUserJourneyEvent(name);
}

}  // namespace

// The record is copied, so the board can go on showing it after the caller's record is gone. The
// controller is only pointed to and not owned.
ResultLayerMultilineCards::ResultLayerMultilineCards(RummyViewController* c, const Zuver_Ediriz::RummyResultStruct& r)
    : controller(c), result(std::make_unique<Zuver_Ediriz::RummyResultStruct>(r)) {}

ResultLayerMultilineCards* ResultLayerMultilineCards::createLayer(RummyViewController* controller,
                                                                  const Zuver_Ediriz::RummyResultStruct* record) {
  if (!record) return nullptr;
  auto* board = new ResultLayerMultilineCards(controller, *record);
  board->visibleSize = engine::Director::getInstance()->getVisibleSize();
  const float back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize().height;
  // A row holds a card at 0.7 of its height plus one line of regular text and 10 to spare: a back
  // 100 high and a font of 20 give 70 + 20 + 10 = 100.
  board->rowSize = engine::Size(board->visibleSize.width, 0.7f * back + table_hud::fontRegular() + 10);
  // init draws only the gradient; the other parts wait for onEnter and rely on the two sizes set
  // above. A board that fails is deleted here, and one that succeeds is autoreleased, so the
  // caller has to add it to a parent to keep it.
  if (!board->init()) {
    delete board;
    return nullptr;
  }
  board->autorelease();
  return board;
}

ResultLayerMultilineCards::~ResultLayerMultilineCards() {
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
}

// Listeners also go when the node is cleaned up, without waiting for the destructor, because their
// lambdas hold this pointer.
void ResultLayerMultilineCards::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

bool ResultLayerMultilineCards::init() {
  if (!engine::Layer::init()) return false;
  result_boards::addGradient(*this);
  return true;
}

// The order matters: buildBars sets topBar and bottomBar, whose sizes the header strip and the
// countdown need, and createMenuLayer sets the menu that the countdown later disables a button on.
// ShowResult starts the countdown, so it runs after all of these.
void ResultLayerMultilineCards::onEnter() {
  engine::Layer::onEnter();
  buildBars();
  acceptTouches();
  createfirstcell();
  createMenuLayer();
  showDualScrollingView();
  ShowResult(result.get());
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ResultLayerMultilineCards::buildBars() {
  const float W = visibleSize.width, H = visibleSize.height;
  engine::MenuItemSprite* back =
      engine::MenuItemSprite::create(table_hud::picture("back.png"), table_hud::picture("back_pressed.png"),
                                     [this](engine::Ref* sender) { BackButtonPressedResultScreen(sender); });
  // The back picture sets the height of both bars, and through topBar also the place of the header
  // strip and the information box.
  const float barHeight = back->getContentSize().height;
  auto* top = ResultScrolling::ninePatch("9greenpatch.png");
  top->setPreferredSize(engine::Size(W, barHeight));
  top->setPosition(engine::Vec2(W / 2, H - barHeight / 2));
  addChild(top, 0, kTopBarTag);
  topBar = top;
  auto* bottom = ResultScrolling::ninePatch("9greenpatch.png");
  bottom->setPreferredSize(engine::Size(W, barHeight));
  bottom->setPosition(engine::Vec2(W / 2, barHeight / 2));
  addChild(bottom);
  bottomBar = bottom;
  back->setPosition(engine::Vec2(back->getContentSize().width / 1.5f, barHeight / 2));
  engine::Menu* menu = engine::Menu::createWithItem(back);
  // With the menu at 0, 0 the back item's position is measured in the bar's own space.
  menu->setPosition(engine::Vec2(0, 0));
  topBar->addChild(menu, 1);
  auto* info = engine::ui::Button::create("info_Point_Summary.png", "", "", engine::ui::Widget::TextureResType::PLIST);
  info->setPosition(engine::Vec2(W - info->getContentSize().width, barHeight / 2));
  info->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
    infoButtonPressed(sender, static_cast<int>(phase));
  });
  topBar->addChild(info, 1, kInfoButtonTag);
  // This has to follow the assignment of topBar and the placing of the button, because the box is
  // positioned from both.
  buildInfoBox(*info);
}

void ResultLayerMultilineCards::buildInfoBox(engine::Node& info) {
  engine::Sprite* box = table_hud::picture("infoBoxPromt_PointSummary.png");
  box->setAnchorPoint(engine::Vec2(1, 1));
  // The box hangs from its top right corner, just under the top bar. The bar spans the whole
  // width, so the button's x within it is also an x on the board: at W = 1000 a button 60 wide
  // stands at 940, and the box ends at 940 + 40 = 980.
  box->setPosition(engine::Vec2(info.getPositionX() + info.getContentSize().width / 1.5f,
                                topBar->getPositionY() - topBar->getContentSize().height / 2));
  box->setVisible(false);
  addChild(box, getLocalZOrder() + 2, kInfoBoxTag);
  // Without an application or its game record, the text is built from an empty list of rules.
  const Zuver_Ediriz::GameStuffStruct* stuff = app() ? app()->getGameStuff() : nullptr;
  const std::string rules = multiline_results::rulesText(
      stuff ? multiline_results::ruleInfo(stuff->point_summary_info_rule, '#') : std::vector<std::string>{});
  const engine::Size size = box->getContentSize();
  engine::Label* label = table_hud::textLabel(rules, "helvetica.ttf", app() ? app()->GET_FONT_SIZE_LARGE() : 22, kBlack);
  label->setDimensions(0.9f * size.width, 0.85f * size.height);
  // Long rules shrink to fit the label instead of running out of it. For a box of 400 by 200 the
  // label is 360 by 170, starts at x = 20 and has its top at 170, which leaves the upper 30 free.
  label->setOverflow(engine::Label::Overflow::SHRINK);
  label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
  label->setAnchorPoint(engine::Vec2(0, 1));
  label->setPosition(engine::Vec2(0.05f * size.width, 0.85f * size.height));
  box->addChild(label, 1, kRulesLabelTag);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Only touches that begin on the visible box are claimed. Others go on to the board's own
  // listener from acceptTouches, which hides the box when they end, so a tap on the rules leaves
  // them open and a tap beside them closes them.
  touches->onTouchBegan = [box](engine::Touch* touch, engine::Event*) { return box->isVisible() && inside(*box, touch); };
  touches->onTouchEnded = [box](engine::Touch* touch, engine::Event*) {
    // This covers a finger that went down on the box and was lifted outside it.
    if (!inside(*box, touch)) box->setVisible(false);
  };
  // The listener is tied to the box, whose raw pointer the lambdas hold, so it has to go when the
  // box does.
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, box);
}

// Touches inside the board are swallowed, so the table underneath does not react while the summary
// is up. Dragging or releasing removes the points table, and releasing inside the board hides the
// information box as well.
void ResultLayerMultilineCards::acceptTouches() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return inside(*this, touch); };
  touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    if (inside(*this, touch)) removePointsLayer();
  };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    removePointsLayer();
    if (inside(*this, touch)) {
      if (engine::Node* box = getInfoBox()) box->setVisible(false);
    }
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void ResultLayerMultilineCards::infoButtonPressed(engine::Ref*, int phase) {
  // The button reports each phase of a touch; acting on ENDED alone makes one tap toggle the box
  // once.
  if (phase != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
  journey("21_Card_Rummy_Result_Point_Summary_info");
  if (engine::Node* box = getInfoBox()) box->setVisible(!box->isVisible());
  removePointsLayer();
}

// Loops because one removal takes away a single child, and several could carry the tag.
void ResultLayerMultilineCards::removePointsLayer() {
  while (getChildByTag(kPointsTableTag)) removeChildByTag(kPointsTableTag, true);
}

void ResultLayerMultilineCards::createfirstcell() {
  const float W = visibleSize.width, H = visibleSize.height, h = rowSize.height;
  const float barHeight = topBar->getContentSize().height;
  auto* strip = ResultScrolling::ninePatch("topRow_pointSummary.png");
  strip->setPreferredSize(engine::Size(W, h - 20));
  strip->setAnchorPoint(engine::Vec2(0, 0));
  // The strip ends 5 below the top bar. With H = 720, a bar of 80 and h = 120 it starts at 720 -
  // 80 - 120 + 15 = 535, is 100 high and ends at 635, while the bar begins at 640.
  strip->setPosition(engine::Vec2(0, H - barHeight - h + 15));
  addChild(strip, 1, kHeaderStripTag);
  const float small = table_hud::fontSmall();
  // This label is made only to be measured; its height sets y0, the line shared by the headings
  // and the wild card box.
  const float nameHeight = table_hud::textLabel("Name", "helvetica-bold.ttf", small, kBlack)->getContentSize().height;
  const float y0 = 2 * nameHeight + 5;
  engine::Label* name = createLabelforHeader(*strip, engine::Vec2(0.085f * W, y0), "Name");
  const float back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize().width;
  auto* box = ResultScrolling::ninePatch("transparentbg_new.png");
  box->setPreferredSize(engine::Size(2.7f * back, h - 20));
  box->setPosition(engine::Vec2(0.31f * W, y0));
  strip->addChild(box, 1);
  const float nameWidth = name->getContentSize().width;
  createLabelforHeader(*box, engine::Vec2(nameWidth / 2, box->getContentSize().height / 2), "Value\nCard");
  const struct {
    int code;
    const char* mark;
  } wilds[] = {{result->lowerwildcard, "downjoker_pointSummary.png"},
               {result->wildcard_value, "cutjoker_pointSummary.png"},
               {result->upperwildcard, "upper_pointSummary.png"}};
  // The cards start right of the "Value Card" heading, for which the width of the "Name" heading
  // is set aside. They are drawn at half size with 15 between them: with a heading 50 wide and
  // cards 100 wide they stand at 68, 133 and 198.
  float x = nameWidth + 18;
  for (const auto& wild : wilds) {
    const Card card(wild.code);
    RummyCard* sprite = RummyCard::create(&card, controller, false, false, true);
    // A card that cannot be made takes no space, so the next one moves up into its place.
    if (!sprite) continue;
    sprite->setScale(0.5f);
    sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
    sprite->setPosition(engine::Vec2(x, box->getContentSize().height / 2));
    box->addChild(sprite, 1);
    engine::Sprite* mark = table_hud::picture(wild.mark);
    const engine::Size card_size = sprite->getContentSize();
    // The mark is stretched to the card's full width and the lowest 0.4 of its height. It is
    // measured against the unscaled card because, as its child, it is halved along with it. The
    // test avoids dividing by zero for an empty picture.
    if (mark->getContentSize().width > 0) {
      mark->setScaleX(card_size.width / mark->getContentSize().width);
      mark->setScaleY(0.4f * card_size.height / mark->getContentSize().height);
    }
    mark->setAnchorPoint(engine::Vec2(0, 0));
    sprite->addChild(mark, 1);
    x += 0.5f * card_size.width + 15;
  }
  const struct {
    float at;
    const char* text;
  } heads[] = {{0.50f, "Card\nPoint"}, {0.60f, "Value\nLost"}, {0.70f, "Value\nWon"}, {0.80f, "Total\nPoint"},
               {0.925f, "Money\n(Lost/Won)"}};
  for (const auto& head : heads) createLabelforHeader(*strip, engine::Vec2(head.at * W, y0), head.text);
}

engine::Label* ResultLayerMultilineCards::createLabelforHeader(engine::Node& parent, const engine::Vec2& at,
                                                              const std::string& text) {
  const float small = table_hud::fontSmall();
  // The money heading is recognised by its exact text, which must stay the same as in the table of
  // headings in createfirstcell. It needs two labels because its lines use different fonts; they
  // sit half a line above and below the given point, and only the upper one is returned.
  if (text == "Money\n(Lost/Won)") {
    engine::Label* money = table_hud::textLabel("Money", "helvetica-bold.ttf", small, kBlack);
    const float half = money->getContentSize().height / 2;
    money->setPosition(engine::Vec2(at.x, at.y + half));
    parent.addChild(money, 2);
    engine::Label* sign = table_hud::textLabel("(Lost/Won)", "Helvetica", small, kBlack);
    sign->setPosition(engine::Vec2(at.x, at.y - half));
    parent.addChild(sign, 2);
    return money;
  }
  engine::Label* label = table_hud::textLabel(text, "helvetica-bold.ttf", small, kBlack);
  label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  label->enableOutline(kRed);
  label->setPosition(at);
  parent.addChild(label, 2);
  return label;
}

engine::Label* ResultLayerMultilineCards::createLabelAtPos(engine::Node& parent, const engine::Vec2& at,
                                                          const std::string& text, const engine::Color4B& colour,
                                                          float fontSize) {
  const float size = fontSize == 0 ? table_hud::fontSmaller() : fontSize;
  // The position alone marks the money column: at a width of 1000 it begins beyond 870, so a label
  // at 925 is in it and one at 800 is not. The parent therefore has to start at the screen's left
  // edge.
  const bool money = at.x > 0.87f * visibleSize.width;
  // In the money column the colour argument is ignored: the sign of rowTotals decides, with 0
  // shown green. rowTotals must already hold the row being drawn.
  const engine::Color4B tint = money ? (rowTotals.totalPoints < 0 ? kRed : engine::Color4B(28, 145, 34, 255)) : colour;
  engine::Label* label = table_hud::textLabel(text, money ? "helvetica-bold.ttf" : "helvetica.ttf", size, tint);
  label->enableOutline(kRed);
  label->setPosition(at);
  parent.addChild(label, 2);
  return label;
}

engine::Label* ResultLayerMultilineCards::createLabelAtPosWithHigherZOrder(engine::Node& parent, const engine::Vec2& at,
                                                                          const std::string& text,
                                                                          const engine::Color4B& colour,
                                                                          float fontSize) {
  // A font size of 0 stands for the smaller default size.
  const float size = fontSize == 0 ? table_hud::fontSmaller() : fontSize;
  engine::Label* label = table_hud::textLabel(text, "helvetica.ttf", size, colour);
  label->enableOutline(kRed);
  label->setPosition(at);
  // The global order lifts the label above nodes with a lower one, wherever they are in the tree,
  // which the local order of 2 cannot do.
  label->setGlobalZOrder(2.0f);
  parent.addChild(label, 2);
  return label;
}

void ResultLayerMultilineCards::createSeparatorAtPosition(engine::Node& parent, const engine::Vec2& at) {
  auto* line = ResultScrolling::ninePatch("line-point-rummy.png");
  // The picture keeps its own width and is stretched to 0.7 of the row's height, so separators
  // follow the row size.
  line->setPreferredSize(engine::Size(line->getContentSize().width, 0.7f * rowSize.height));
  line->setPosition(at);
  parent.addChild(line, 1);
}

void ResultLayerMultilineCards::createMenuLayer() {
  // addResultMenu returns null when the board already has a menu; menuLayer then keeps pointing to
  // the existing one.
  if (ResultMenuLayer* made = result_boards::addResultMenu(*this, controller)) menuLayer = made;
}

void ResultLayerMultilineCards::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stopped for any key, so that a listener further down does not handle the same release, such as
  // a back key that should close only this board.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) BackButtonPressedResultScreen(nullptr);
}

void ResultLayerMultilineCards::BackButtonPressedResultScreen(engine::Ref*) {
  // The listeners go at once although the board itself is removed later, so another back key in
  // between does not start a second closing.
  dispatcher()->removeEventListenersForTarget(this, true);
  journey("21_Card_Rummy_Result_Point_Summary_Back_Button");
  // Removed later in this tick: the back item's own callback is still running.
  scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0, "close");
}

void ResultLayerMultilineCards::ShowResult(const Zuver_Ediriz::RummyResultStruct* record) {
  if (!record) return;
  // onEnter passes the board's own record, which needs no copy; any other record replaces it with
  // a copy.
  if (record != result.get()) result = std::make_unique<Zuver_Ediriz::RummyResultStruct>(*record);
  newRoundDeadline = result->result_deadline;
  resetDeadline = result->reset_deadline;
  // The deadlines are taken over even for a previous hand, but only a current one starts the
  // countdown.
  if (!result->last_hand_info) schedule([this](float dt) { newRoundTimeLabelUpdate(dt); }, 1.0f, kCountdownKey);
}

void ResultLayerMultilineCards::newRoundTimeLabelUpdate(float) {
  const int left = table_results::secondsLeft(newRoundDeadline, UtcClock::Now());
  // The remainder is truncated, so the board stays up until a full second past the deadline: with
  // a deadline of 1000 it shows 0 at both 999.2 and 1000.5, and closes at 1001. Closing destroys
  // the board, so nothing after it may touch a member.
  if (left < 0) {
    // This removes the result board and this board with it.
    if (controller) controller->dismissDeclarationStatusLayer();
    return;
  }
  const std::string text = pool_results::countdownText(left);
  result_boards::showCountdown(countdownLabel, *bottomBar, text);
  // Checked on each tick against a deadline of its own, so the button can be disabled while the
  // countdown is still running.
  if (UtcClock::Now() >= resetDeadline && menuLayer) menuLayer->disableStandUpNextRoundButton();
}

void ResultLayerMultilineCards::onExit() {
  // This clears the controller's result record, which leaves the board's own copy untouched, and
  // the table goes on counting to the same deadline. It happens however the board is closed.
  result_boards::giveCountdownBack(controller, newRoundDeadline);
  unscheduleAllCallbacks();
  engine::Layer::onExit();
}

// Gives 0 when there is no application or no game, so callers need no check of their own.
double ResultLayerMultilineCards::pointValue() const {
  RummyGame* game = app() ? app()->getRummyGame() : nullptr;
  return game ? game->getPointValue() : 0;
}
