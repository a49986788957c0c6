// The pool result board: headers, rows with their card strips, the
// countdown, the back key and the result menu.
#include "PoolResultScroll.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/PoolResultRules.h"
#include "Classes/ui/table/ResultBoardParts.h"
#include "Classes/ui/table/ResultBoardRules.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/UtcClock.h"

using table_hud::app;

namespace {

// Names the countdown timer; schedule and unschedule must use the same key, or the tick would go
// on after the deadline.
constexpr const char* kCountdownKey = "newRoundTimeLabelUpdate";
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::Scale9Sprite* sized(const std::string& picture, const engine::Size& size) {
  engine::Scale9Sprite* made = ResultScrolling::ninePatch(picture);
  made->setPreferredSize(size);
  return made;
}

// Full size of the face-down card picture. It stands for every card, and the callers scale it by
// the same 0.4 that fillCardsOnCell gives the cards.
engine::Size cardBackSize() {
  return table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize();
}

// A label whose text is centred in a box `width` wide (0: its own width).
engine::Label* columnLabel(engine::Node& parent, const std::string& text, const std::string& font, float size,
                           const engine::Color4B& colour, float x, float y, float width, int tag = -1) {
  engine::Label* label = table_hud::textLabel(text, font, size, colour);
  if (width > 0) {
    label->setDimensions(width, 0);
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  }
  label->setPosition(engine::Vec2(x, y));
  parent.addChild(label, 1, tag);
  return label;
}

}  // namespace

// The board works on its own copy of the record, so the caller's may go away, and rows added by
// updateResultTable don't show up in it.
PoolResultScroll::PoolResultScroll(RummyViewController* c, const Zuver_Ediriz::RummyResultStruct& record)
    : controller(c), result(std::make_unique<Zuver_Ediriz::RummyResultStruct>(record)) {}

// Null for a null record or a failed init. The margin and the row size are set here because
// onEnter lays everything out from them. The board is autoreleased, so the caller has to add it to
// a parent or retain it.
PoolResultScroll* PoolResultScroll::createLayer(RummyViewController* controller,
                                                const Zuver_Ediriz::RummyResultStruct* record) {
  if (!record) return nullptr;
  auto* board = new PoolResultScroll(controller, *record);
  board->visibleSize = engine::Director::getInstance()->getVisibleSize();
  // The button picture is made only to be measured and isn't added here; 25 stands in when it has
  // no height.
  engine::Sprite* close = table_hud::picture("pool_close_btn.png");
  const float closeHeight = close->getBoundingBox().size.height;
  board->topMargin = closeHeight > 0 ? 0.6f * closeHeight : 25;
  // The 20 is used up on the way down to the cards: the background takes 1 off, the holder 10
  // more, and the cards hang 5 below its top. A card 200 high gives a row of 100, a holder of 89
  // and a scaled card of 80, with 4 left under it.
  board->rowSize = engine::Size(0.95f * board->visibleSize.width, 0.4f * cardBackSize().height + 20);
  if (!board->init()) {
    delete board;
    return nullptr;
  }
  board->autorelease();
  return board;
}

// The timer and the listeners call back through a raw pointer to the board, so none of them may
// outlive it.
PoolResultScroll::~PoolResultScroll() {
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
}

void PoolResultScroll::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

bool PoolResultScroll::init() {
  if (!engine::Layer::init()) return false;
  result_boards::addGradient(*this);
  return true;
}

// The order matters: the rows view is sized from the headers and the bottom bar, so buildHeaders
// comes first, and the countdown starts last, when the bar and the menu it touches exist.
void PoolResultScroll::onEnter() {
  engine::Layer::onEnter();
  const float F = GameHelper::getDeviceLayoutSizeType() == 1 ? table_hud::fontSmaller() : table_hud::fontSmall();
  buildHeaders(F);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // A touch that began inside the board is swallowed, so it doesn't reach the table beneath.
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return result_boards::inside(*this, touch); };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  createMenuLayer();
  showDualScrollingView();
  ShowResult(result.get());
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Stacks the bars from the screen edges: the top header hangs topMargin below the upper edge, the
// second header touches its underside, and the bottom bar, centred at half its own height, rests
// on the lower edge.
void PoolResultScroll::buildHeaders(float F) {
  const float W = visibleSize.width, H = visibleSize.height;
  topHeader = sized("pool_top_header.png", engine::Size(0.95f * W, 0.1f * H));
  topHeader->setAnchorPoint(engine::Vec2(0.5f, 1));
  topHeader->setPosition(engine::Vec2(W / 2, H - topMargin));
  addChild(topHeader);
  const engine::Size top = topHeader->getContentSize();
  bottomBar = sized("9greenpatch.png", engine::Size(W, top.height));
  bottomBar->setPosition(engine::Vec2(W / 2, top.height / 2));
  addChild(bottomBar);
  TableFace* a = app();
  // Without a controller the title is plain "Result", so the round 0 passed then is never shown.
  const std::string title = pool_results::title(controller != nullptr, a ? a->getPoolType() : "",
                                                controller ? table_results::roundShown(result ? result->round_num : "",
                                                                                       controller->getRoundCount())
                                                           : 0);
  columnLabel(*topHeader, title, "helvetica-bold.ttf", F, kWhite, top.width / 2, top.height / 2, 0, kTitleTag);

  secondHeader = sized("pool_second_header.png", engine::Size(0.95f * W, 0.09f * H));
  secondHeader->setAnchorPoint(engine::Vec2(0.5f, 1));
  secondHeader->setPosition(engine::Vec2(W / 2, topHeader->getPositionY() - top.height));
  addChild(secondHeader);
  const engine::Size second = secondHeader->getContentSize();
  // The header is as wide as a row (0.95 of the screen), so this tenth equals the one in fillCell
  // and the headings stand over their columns.
  const float u = 0.1f * second.width, y = second.height / 2;
  const pool_results::Columns at = pool_results::columns(u, true);
  columnLabel(*secondHeader, "Rank", "helvetica-bold.ttf", F, kWhite, at.rank, y, u);
  engine::Label* name = columnLabel(*secondHeader, "Player Name", "helvetica-bold.ttf", F, kWhite, at.name, y, 0);
  // The name column's x is a left edge, not a centre as in the other columns.
  name->setAnchorPoint(engine::Vec2(0, 0.5f));
  columnLabel(*secondHeader, "Hand", "helvetica-bold.ttf", F, kWhite, at.hand, y, 4 * u);
  columnLabel(*secondHeader, "Points", "helvetica-bold.ttf", F, kWhite, at.points, y, u);
  columnLabel(*secondHeader, "Total Points", "helvetica-bold.ttf", F, kWhite, at.total, y, 2 * u);
  for (float x : at.dividers) {
    engine::Sprite* line = table_hud::picture("pool_vertical_line.png");
    line->setPosition(engine::Vec2(x, y));
    secondHeader->addChild(line);
  }
}

void PoolResultScroll::onExit() {
  result_boards::giveCountdownBack(controller, newRoundDeadline);
  unscheduleAllCallbacks();
  engine::Layer::onExit();
}

void PoolResultScroll::createMenuLayer() {
  // The menu may be missing, so every use of menuLayer tests it first.
  if (ResultMenuLayer* made = result_boards::addResultMenu(*this, controller)) menuLayer = made;
}

void PoolResultScroll::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every key stops here, not only the back key, so listeners further down the line don't act on
  // it while the board is up.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) BackButtonPressedResultScreen(nullptr);
}

void PoolResultScroll::BackButtonPressedResultScreen(engine::Ref*) {
  // A record of the last hand is closed directly, through the controller; otherwise the result
  // menu decides what back means. Dismissing removes the board, hence the return straight after
  // it.
  if (result->last_hand_info) {
    if (controller) controller->dismissDeclarationStatusLayer();
    return;
  }
  if (menuLayer) menuLayer->onBackPressed();
}

// onEnter passes the board's own record, which needs no copy; any other record replaces it. Both
// deadlines are taken over before the timer that reads them is scheduled.
void PoolResultScroll::ShowResult(const Zuver_Ediriz::RummyResultStruct* record) {
  if (!record) return;
  if (record != result.get()) result = std::make_unique<Zuver_Ediriz::RummyResultStruct>(*record);
  newRoundDeadline = result->result_deadline;
  resetDeadline = result->reset_deadline;
  // A record of the last hand gets no countdown, so it neither closes by itself nor disables the
  // menu's button.
  if (!result->last_hand_info) schedule([this](float dt) { newRoundTimeLabelUpdate(dt); }, 1.0f, kCountdownKey);
}

// Runs once a second. Zero seconds left is still shown; only a negative count closes the board.
// Without a controller there is nobody to close it, so the last text stays.
void PoolResultScroll::newRoundTimeLabelUpdate(float) {
  const int left = table_results::secondsLeft(newRoundDeadline, UtcClock::Now());
  if (left < 0) {
    if (!controller) return;
    // The timer has to stop before the dismissal, since the board can't be touched afterwards.
    unschedule(kCountdownKey);
    // This removes the board: nothing of it is used after the call.
    controller->dismissDeclarationStatusLayer();
    return;
  }
  const std::string text = pool_results::countdownText(left);
  result_boards::showCountdown(countdownLabel, *bottomBar, text);
  // The reset deadline is checked apart from the countdown: if it falls 5 seconds before the new
  // round, the button goes dead while the label still counts. The call repeats on each later tick.
  if (UtcClock::Now() >= resetDeadline && menuLayer) menuLayer->disableStandUpNextRoundButton();
}

// Adds the player as a new last row without looking for an earlier row of the same player. Before
// onEnter there is no rows view yet; the player is kept in the record and shows once the view is
// built.
void PoolResultScroll::updateResultTable(const Zuver_Ediriz::PlayerDeclareStruct* declared) {
  if (!declared || !declared->result) return;
  result->players.push_back(*declared->result);
  if (rowsView) rowsView->reloadData();
}

// ---- Rows ----

void PoolResultScroll::showDualScrollingView() {
  // The rows get what the bars leave over. On a screen 1000 high with a margin of 30, the bars
  // take 100, 90 and 100, so the view is 680 high and runs from 100 up to 780.
  const float used = topMargin + topHeader->getContentSize().height + secondHeader->getContentSize().height +
                     bottomBar->getContentSize().height;
  rowsView = result_boards::addRowsView(*this, this, this, engine::Size(visibleSize.width, visibleSize.height - used),
                                        engine::Vec2(0, bottomBar->getContentSize().height));
}

ssize_t PoolResultScroll::numberOfCellsInTableView(engine::extension::TableView*) {
  return result ? static_cast<ssize_t>(result->players.size()) : 0;
}

engine::Size PoolResultScroll::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) { return rowSize; }

engine::extension::TableViewCell* PoolResultScroll::tableCellAtIndex(engine::extension::TableView* table,
                                                                     ssize_t idx) {
  // The cell is emptied before use, so a row scrolled back into view doesn't keep its former
  // content. An index outside the list yields the empty cell, not null.
  engine::extension::TableViewCell* cell = result_boards::emptiedCell(table);
  if (!result || idx < 0 || idx >= static_cast<ssize_t>(result->players.size())) return cell;
  const Zuver_Ediriz::PlayerResultStruct player = result->players[static_cast<std::size_t>(idx)];
  // One less than the row and raised by 1, which leaves a thin gap between neighbouring rows.
  engine::Scale9Sprite* background = sized("pool_player_info_placeholder.png", engine::Size(rowSize.width, rowSize.height - 1));
  background->setAnchorPoint(engine::Vec2(0.5f, 0));
  background->setPosition(engine::Vec2(visibleSize.width / 2, 1));
  cell->addChild(background, 0, kRowBackgroundTag);
  // Without a running game the row is only its background.
  if (app() && app()->getRummyGame()) fillCell(*background, player);
  return cell;
}

void PoolResultScroll::fillCell(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player) {
  const float R = background.getContentSize().height, y = R / 2;
  const float t = 0.1f * rowSize.width, size = table_hud::fontRegular();
  const pool_results::Columns at = pool_results::columns(t, false);
  columnLabel(background, pool_results::rankText(player.rank), "helvetica.ttf", size, kBlack, at.rank, y, t, kRankTag);
  float dividerWidth = 0;
  for (float x : at.dividers) {
    engine::Scale9Sprite* probe = ResultScrolling::ninePatch("pool_vertical_line.png");
    // The picture's natural width is read before stretching, so only the height changes; the same
    // width then narrows the room for the name.
    dividerWidth = probe->getContentSize().width;
    probe->setPreferredSize(engine::Size(dividerWidth, 0.9f * R));
    probe->setPosition(engine::Vec2(x, y));
    background.addChild(probe);
  }
  // The name may fill its two units less two divider widths: with t at 60 and a divider of 4 that
  // is 112. Each try is measured with a real label in the font and size of the final one, so what
  // fits here fits in the row.
  const std::string name = appcore::getTrimmedStringToFitIn(
      player.playername, 2 * t - 2 * dividerWidth, [size](const std::string& text) -> std::optional<float> {
        return table_hud::textLabel(text, "helvetica.ttf", size, kBlack)->getContentSize().width;
      });
  engine::Label* nameLabel = columnLabel(background, name, "helvetica.ttf", size, kBlack, at.name, y, 0, kNameTag);
  nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
  engine::Scale9Sprite* holder =
      sized(pool_results::cardHolderPicture(player.rank), engine::Size(4 * t * 0.95f + 32, R - 10));
  holder->setPosition(engine::Vec2(at.hand, y));
  background.addChild(holder, 1, kHolderTag);
  // The holder must have its final size by now, because the strip copies it.
  fillCardsOnCell(*holder, player.houses);
  columnLabel(background, player.points, "helvetica.ttf", size, kBlack, at.points, y, t, kPointsTag);
  columnLabel(background, player.poolpoints, "helvetica.ttf", size, kBlack, at.total, y, 2 * t, kTotalTag);
}

// Lays the hand out as a sideways strip in which each card covers the right half of the one before
// and groups stand apart. With scaled cards 40 wide, a group of three sits at 5, 25 and 45, and
// the next group starts at 97, leaving a gap of 12.
void PoolResultScroll::fillCardsOnCell(engine::Node& holder, const std::vector<Zuver_Ediriz::RummyHouseStruct>& houses) {
  const engine::Size box = holder.getContentSize();
  engine::ui::ScrollView* strip = engine::ui::ScrollView::create();
  strip->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  strip->setContentSize(box);
  strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  strip->setPosition(engine::Vec2(box.width / 2, box.height / 2));
  strip->setColor(engine::Color3B(255, 0, 0));
  strip->setOpacity(255);
  strip->setEnabled(true);
  strip->setScrollBarEnabled(true);
  holder.addChild(strip, 1, kStripTag);
  const float c = 0.4f * cardBackSize().width;
  float x = 5;
  for (const auto& house : houses) {
    // An empty group is skipped whole; otherwise it would still add the space that follows a
    // group.
    if (house.cards.empty()) continue;
    for (const std::string& code : house.cards) {
      CardValue value;
      CardSuit suit;
      CardUtils::ConvertCardInfoFromString(code, value, suit);
      engine::Sprite* card = table_hud::picture(CardUtils::getCardName(value, suit));
      card->setScale(0.4f);
      // Anchored at the top left, so x is the card's left edge and all cards hang from one line.
      card->setAnchorPoint(engine::Vec2(0, 1));
      card->setPosition(engine::Vec2(x, box.height - 5));
      strip->addChild(card);
      x += 0.5f * c;
    }
    x += 0.8f * c;
  }
  // The scrolled width is known only after the last card; it includes the space added after the
  // last group.
  strip->setInnerContainerSize(engine::Size(x, box.height));
}
