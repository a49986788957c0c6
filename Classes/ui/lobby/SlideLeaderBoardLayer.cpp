/*
 * Slides a result panel in and out at the table's edge and fills it with the previous hand. One
 * toggle, slideLeaderBoardView, serves the tab, the back key, touches outside and
 * pushBackLeaderBoard, with collapsed_ telling it which way to go. Opening draws from result_ or
 * shows the waiting state and then asks the application for a fresh result;
 * setPreviousHandInfoData stores a copy of the answer and redraws, and closing drops it. The table
 * view reads result_ through the data source methods, while the result board is a separate child
 * laid over it. The children are built on the first onEnter, so table_ is null until then.
 */
#include "SlideLeaderBoardLayer.h"

#include <algorithm>

#include "Classes/app/AppScreens.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/PreviousHandRows.h"
#include "Classes/ui/lobby/SlidingPanelParts.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/RummyResultStruct.h"

using lobby::internal::app;
using lobby::internal::label;
using lobby::internal::ninePatch;
using lobby::internal::picture;

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr int kRowBackgroundTag = 548;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

RummyViewController* tableController() { return app() ? app()->getTableController() : nullptr; }

// False when there is no table controller, so the panel then uses the layout with rows.
bool onTwentyOneCardTable() {
  const RummyViewController* table = tableController();
  return table && table->getTableType() == 5;
}

}  // namespace

SlideLeaderBoardLayer* SlideLeaderBoardLayer::createLeaderBoard() {
  auto* panel = new SlideLeaderBoardLayer();
  panel->autorelease();
  return panel;
}

// Only the size is settled here; the children wait for onEnter. The creator can therefore read the
// content size before the panel joins the scene.
SlideLeaderBoardLayer::SlideLeaderBoardLayer() {
  init();
  const engine::Size visible = ScreenContext::visibleSize();
  const bool squarest = app() && app()->getDeviceType() == 2;
  // The width is cut to a whole number: 0.85 of 1334 is 1133.9 and becomes 1133. On device type 2
  // a width of 1024 gives 921.
  panel_ = engine::Size(static_cast<float>(static_cast<int>((squarest ? 0.9f : 0.85f) * visible.width)), visible.height);
  setContentSize(panel_);
}

SlideLeaderBoardLayer::~SlideLeaderBoardLayer() = default;

void SlideLeaderBoardLayer::onEnter() {
  Layer::onEnter();
  // Entering the scene again must not add a second set of children, so the build runs once.
  if (!built_) build();
}

void SlideLeaderBoardLayer::onExit() {
  // The touch listener is tied to the background and the back key to the panel itself, so each
  // target is cleared by its own call; the false keeps the removal from going down to the
  // children.
  if (engine::Node* background = getChildByTag(kBackgroundTag)) {
    dispatcher()->removeEventListenersForTarget(background, false);
  }
  dispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

void SlideLeaderBoardLayer::build() {
  built_ = true;
  // Has to be added before acceptTouches, which looks it up by tag to use as the touch target.
  engine::LayerColor* background =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), panel_.width, panel_.height);
  addChild(background, 0, kBackgroundTag);
  addHeader();
  // The list takes what the header leaves: a panel 720 high gives a view 650 high, standing at the
  // panel's bottom.
  table_ = engine::extension::TableView::create(this, engine::Size(panel_.width, panel_.height - kHeaderHeight));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setPosition(0, 0);
  // Stays hidden until showRows has a result to draw.
  table_->setVisible(false);
  addChild(table_, 1);
  showLeaderBoardControllerbutton(true);
  acceptTouches();
  sliding_panel::acceptBackKey(
      this, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
}

void SlideLeaderBoardLayer::addHeader() {
  engine::Scale9Sprite* header = ninePatch("9titleimage.png");
  if (!header) header = engine::Scale9Sprite::create();
  header->setAnchorPoint(engine::Vec2(0, 0));
  header->setContentSize(engine::Size(panel_.width, kHeaderHeight));
  header->setPosition(0, panel_.height - kHeaderHeight);
  addChild(header, 2, kHeaderTag);
  const float heading = app() ? app()->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  if (engine::Label* title = label("Past Hand Result", kFont, heading)) {
    title->setPosition(panel_.width / 2, kHeaderHeight / 2.0f);
    header->addChild(title, 1, kTitleTag);
  }
}

void SlideLeaderBoardLayer::showLeaderBoardControllerbutton(bool show) {
  // Taking the tab away leaves the panel where it stands; only the menu goes.
  if (!show) {
    removeChildByTag(kTabMenuTag);
    return;
  }
  // Loaded only to measure the tab; without the picture the size counts as zero.
  engine::Sprite* probe = picture("ldrbrd_scrd_btn.png");
  const engine::Size tab = probe ? probe->getContentSize() : engine::Size();
  const RummyViewController* table = app() ? app()->getTableController() : nullptr;
  const float share = table && table->isItMultiLineCardsRummy() ? 0.72f : 0.70f;
  const float safeRight = app() ? app()->getSafeArea().rightInset : 0.0f;
  // The place is relative to the panel's left edge, so a negative x sticks out onto the screen
  // while the panel is shut. A tab of 60 x 100 with a right inset of 40 on a screen 720 high goes
  // to x -70 and y 0.70 * 720 - 50 = 454.
  sliding_panel::addTab(this, "ldrbrd_scrd_btn.png", "ldrbrd_scrd_btn_pressed.png",
                        engine::Vec2(-0.5f * tab.width - safeRight,
                                     share * ScreenContext::visibleSize().height - 0.5f * tab.height),
                        [this](engine::Ref* s) { slideLeaderBoardView(s); });
}

engine::MenuItem* SlideLeaderBoardLayer::tabItem() const { return sliding_panel::tabItem(this); }

// Touches inside the panel stop there; outside, an open panel closes and
// takes the touch, a collapsed one lets the table have it.
void SlideLeaderBoardLayer::acceptTouches() {
  // Falls back to the panel itself when there is no background. The first function is asked at the
  // time of a touch, so one registration serves both the open and the shut state.
  engine::Node* target = getChildByTag(kBackgroundTag);
  sliding_panel::acceptTouches(
      target ? target : this, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
}

void SlideLeaderBoardLayer::pushBackLeaderBoard() {
  // The check is needed because the call below is a toggle: on a shut panel it would open it.
  if (!collapsed_) slideLeaderBoardView(tabItem());
}

// The table's steps come first (its add-cash button and menus); on a notch
// screen the tab moves clear of the safe area while the panel is open.
void SlideLeaderBoardLayer::slideLeaderBoardView(engine::Ref* /*sender*/) {
  // Taken once at the start, as collapsed_ flips at the end and the steps between must agree on
  // the direction.
  const bool opening = collapsed_;
  steps_.slideStarts(opening);
  const bool notch = GameHelper::isNotchType();
  if (opening) {
    if (LobbyFace* application = app()) {
      application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName("Table_Hand_Pass_Result_"));
    }
    if (notch) sliding_panel::moveTabItem(this, app() ? app()->getSafeArea().rightInset : 0.0f);
    // A result that came while the panel was shut shows at once; the rows
    // read it, so it is kept until the fresh reply replaces it.
    refreshView();
    if (LobbyFace* application = app()) application->getAndShowPreviousHandInfo();
    expandedRow_ = -1;
  } else {
    if (notch) sliding_panel::moveTabItem(this, 0);
    // From here the list counts no rows, though cells already drawn stay visible while the panel
    // slides out.
    result_.reset();
  }
  // The table's closing step is handed over only on the way out; opening passes none.
  sliding_panel::slide(this, panel_.width, opening, opening ? nullptr : steps_.closed);
  collapsed_ = !collapsed_;
}

void SlideLeaderBoardLayer::refreshView() {
  if (result_) {
    showRows();
  } else {
    showWaiting();
  }
}

// A spinner is added on every call, as the table's reopening does.
void SlideLeaderBoardLayer::showWaiting() {
  if (table_) table_->setVisible(false);
  // Removes the board of the last opening, which outlives result_ when the panel closes.
  hidePreviousResult();
  sliding_panel::showWaiting(this, panel_);
}

// On a 21-card table the result board stands alone; elsewhere the rows are
// reloaded and the board covers them.
void SlideLeaderBoardLayer::showRows() {
  // A result can arrive before the panel first enters the scene. It is then only kept, and the
  // first opening draws it through refreshView.
  if (!table_) return;
  if (onTwentyOneCardTable()) {
    table_->setVisible(false);
  } else {
    // The board is removed so that showPreviousResult makes a new one above the reloaded rows. On
    // a 21-card table an existing board is kept, and setPreviousHandInfoData clears it when a new
    // hand arrives.
    hidePreviousResult();
    table_->setVisible(true);
    table_->reloadData();
  }
  showPreviousResult();
}

void SlideLeaderBoardLayer::setPreviousHandInfoData(const Zuver_Ediriz::RummyResultStruct& result) {
  result_ = std::make_unique<Zuver_Ediriz::RummyResultStruct>(result);
  sliding_panel::clearWaiting(this);
  // Needed because showPreviousResult does nothing while a board is present: on a 21-card table
  // the earlier hand would stay on view.
  hidePreviousResult();  // a board of an earlier hand
  showRows();
}

// The board is made for a previous hand (no countdown, no toggle) and fitted
// over the rows' area. The panel keeps the touches and the back key: the
// board's own listeners go, its rows still scroll.
void SlideLeaderBoardLayer::showPreviousResult() {
  // Safe to call repeatedly: without a result or a list, or with a board already up, nothing
  // happens.
  if (!result_ || !table_ || getChildByTag(kResultBoardTag)) return;
  TableScreens* makers = app() ? app()->getTableScreens() : nullptr;
  engine::Node* board = makers ? makers->createPreviousHandBoard(tableController(), *result_) : nullptr;
  if (!board) return;
  const engine::Size area = table_->getViewSize();
  const engine::Size size = board->getContentSize();
  // Width and height are scaled separately, so the board fills the area even if its proportions
  // change: 1000 x 500 in an area of 1088 x 650 is scaled by 1.088 and 1.3. A board without a size
  // keeps its scale, which avoids dividing by zero.
  if (size.width > 0 && size.height > 0) board->setScale(area.width / size.width, area.height / size.height);
  // A layer normally ignores its anchor when placed; turning that off makes the lower left anchor
  // count, so the scaled board lines up with the list's corner.
  board->setIgnoreAnchorPointForPosition(false);
  board->setAnchorPoint(engine::Vec2(0, 0));
  board->setPosition(table_->getPosition());
  addChild(board, 1000, kResultBoardTag);
  dispatcher()->removeEventListenersForTarget(board, false);
}

void SlideLeaderBoardLayer::hidePreviousResult() { removeChildByTag(kResultBoardTag); }

void SlideLeaderBoardLayer::OnGetLeaderboardFriendInfoSuccess(const Zuver_Ediriz::PlayerTableInfo& info) {
  friendInfo_ = std::make_unique<Zuver_Ediriz::PlayerTableInfo>(info);
  refreshLeaderboardList();
}

void SlideLeaderBoardLayer::refreshLeaderboardList() {
  if (!table_) return;
  // Read before the reload and put back after it, so the list stays where the player scrolled it.
  const engine::Vec2 offset = table_->getContentOffset();
  table_->reloadData();
  table_->setContentOffset(offset);
}

void SlideLeaderBoardLayer::joinButtonPressed(engine::Ref* /*sender*/, const Zuver_Ediriz::PlayerTableInfo* info) {
  LobbyFace* application = app();
  if (!application || !info) return;
  // Copied because info is only borrowed, while the answer to the question below comes after this
  // call has returned.
  const std::string tableId = info->tableid;
  RummyGame* game = application->getRummyGame();
  // Without a game there is nothing to leave, so the panel is slid away and the join starts
  // without a question.
  if (!game) {
    expandedRow_ = -1;
    refreshLeaderboardList();
    slideLeaderBoardView(tabItem());
    application->showMessageDialog("Connecting to rummy tables...");
    application->joinTable(false, tableId, "", "");
    return;
  }
  RummyPlayerWithCards* me = game->myPlayer();
  // Someone who is only watching does not count as seated and goes on to the leave question, even
  // when the friend plays at this table.
  if (me && !me->isWatching() && game->getPlayerForFbIdFromActive(info->player)) {
    expandedRow_ = -1;
    refreshLeaderboardList();
    if (AppScreens* screens = application->getScreens()) {
      screens->createAndShowPopUpDialog("Quandrelo", "You are already playing on this table.", 3211);
    }
    return;
  }
  TwoButtonPopup question;
  question.title = "Quandrelo";
  question.message = "To join another table you need to leave this table. Leave now?";
  question.firstButton = "Yes";
  question.secondButton = "No";
  question.tag = 3211;
  // The callback holds a reference, so the panel stays alive until the popup drops the callback,
  // even if the table removes the panel in the meantime.
  engine::RefPtr<SlideLeaderBoardLayer> hold(this);
  question.callback = [hold, tableId](int choice) {
    if (choice != 2) return;
    hold->expandedRow_ = -1;
    hold->refreshLeaderboardList();
    // The application is looked up again instead of being captured, as it may have changed while
    // the question stood open.
    if (LobbyFace* current = app()) current->leaveCurrentTableAndJoinNewTableWithId(tableId);
  };
  if (AppScreens* screens = application->getScreens()) screens->createAndShowPopUpDialog(question);
}

void SlideLeaderBoardLayer::OnGetPreviousHandInfoError(const std::string& text) {
  sliding_panel::showError(this, text);
}

ssize_t SlideLeaderBoardLayer::numberOfCellsInTableView(engine::extension::TableView* /*table*/) {
  // No result means no rows, which also covers a reload after the panel has closed.
  return result_ ? static_cast<ssize_t>(result_->players.size()) : 0;
}

engine::Size SlideLeaderBoardLayer::tableCellSizeForIndex(engine::extension::TableView* /*table*/, ssize_t /*idx*/) {
  // Worked out once and then kept for all rows. With a card 200 high and a regular font size of 30
  // the height is 0.91 * 200 + 3 * 50 = 332.
  if (cell_.width == 0 || cell_.height == 0) {
    cell_ = engine::Size(panel_.width, 0.7f * 1.3f * cardSize().height + 3 * (ScreenContext::regular() + 20));
  }
  return cell_;
}

engine::extension::TableViewCell* SlideLeaderBoardLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                         ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell still carries the row it showed before; without this the new background would
    // be stacked on the old one.
    cell->removeAllChildren();
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  // The list may ask for a row after closing has dropped the result; it then gets an empty cell
  // instead of a read past the players.
  if (!result_ || idx < 0 || idx >= static_cast<ssize_t>(result_->players.size())) return cell;
  const engine::Size size = tableCellSizeForIndex(table, idx);
  engine::Scale9Sprite* background = ninePatch("9cellbg.png");
  if (!background) background = engine::Scale9Sprite::create();
  // The background is 5 shorter than the cell and raised by 5, which leaves a gap of 5 below each
  // row.
  background->setContentSize(engine::Size(size.width, size.height - 5));
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setPosition(0, 5);
  cell->addChild(background, 0, kRowBackgroundTag);
  fillRow(background, result_->players[static_cast<size_t>(idx)]);
  return cell;
}
