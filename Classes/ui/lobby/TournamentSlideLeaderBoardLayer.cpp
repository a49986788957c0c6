/*
 * Runs the sliding standings panel as a small state machine around collapsed_ and record_. The
 * first onEnter builds the bars, the hidden table, the tab and the touch and back-key handlers,
 * and all of these lead to slideLeaderBoardView, which toggles the panel. Opening shows the
 * waiting state and then asks the application for standings; setLeaderBoardInfoData or
 * OnGetLeaderBoardInfoError ends the wait. The table reads its rows from record_ through the data
 * source methods, while tournament_rows draws the bars and cells.
 */
#include "TournamentSlideLeaderBoardLayer.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/TournamentStandingsRows.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"

using lobby::internal::app;
using lobby::internal::label;
using lobby::internal::ninePatch;
using lobby::internal::picture;

namespace {

constexpr const char* kFont = "helvetica.ttf";

}  // namespace

TournamentSlideLeaderBoardLayer* TournamentSlideLeaderBoardLayer::createLeaderBoard() {
  auto* panel = new TournamentSlideLeaderBoardLayer();
  panel->autorelease();
  return panel;
}

TournamentSlideLeaderBoardLayer::TournamentSlideLeaderBoardLayer() {
  init();
  const engine::Size visible = ScreenContext::visibleSize();
  // The width is cut to a whole number: a visible width of 1136 gives 908.8, so 908.
  panel_ = engine::Size(static_cast<float>(static_cast<int>(0.8f * visible.width)), visible.height);
  setContentSize(panel_);
}

// Defined here, where MttLeaderBoardInfoStruct is complete, because the header only declares it
// and unique_ptr needs the full type to delete it.
TournamentSlideLeaderBoardLayer::~TournamentSlideLeaderBoardLayer() = default;

void TournamentSlideLeaderBoardLayer::onEnter() {
  Layer::onEnter();
  // A later onEnter skips the build, so the children are not added twice.
  if (!built_) build();
}

void TournamentSlideLeaderBoardLayer::onExit() {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  if (engine::Node* background = getChildByTag(kBackgroundTag)) events->removeEventListenersForTarget(background, false);
  events->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

void TournamentSlideLeaderBoardLayer::build() {
  built_ = true;
  // This comes before the bars and the table, since both take their sizes from cell_ and
  // tableCellSizeForIndex returns it.
  cell_ = tournament_rows::cellSize(panel_.width, ScreenContext::visibleSize().width);
  engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), panel_.width, panel_.height);
  addChild(background, 0, kBackgroundTag);
  engine::Scale9Sprite* header = ninePatch("9titleimage.png");
  // An empty sprite stands in when the picture can't be made, so the title still has a parent.
  if (!header) header = engine::Scale9Sprite::create();
  header->setAnchorPoint(engine::Vec2(0, 0));
  header->setContentSize(engine::Size(panel_.width, kHeaderHeight));
  header->setPosition(0, panel_.height - kHeaderHeight);
  addChild(header, 2, kHeaderTag);
  const float heading = app() ? app()->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  if (engine::Label* title = label("Leaderboard", kFont, heading)) {
    title->setPosition(panel_.width / 2, kHeaderHeight / 2.0f);
    header->addChild(title, 1);
  }
  const float top = panel_.height - kHeaderHeight;
  tournament_rows::addBars(this, cell_, top);
  // The column bar and the own bar each take one cell height under the header, so the table gets
  // what is left below them.
  table_ = engine::extension::TableView::create(this, engine::Size(panel_.width, top - 2 * cell_.height));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setVisible(false);
  addChild(table_, 1);
  engine::Sprite* probe = picture("leaderboard_single_btn.png");
  const engine::Size tab = probe ? probe->getContentSize() : engine::Size();
  const float insets = app() ? app()->getSafeArea().leftInset + app()->getSafeArea().rightInset : 0.0f;
  // The tab sits left of the panel's edge: a tab 60 wide with insets adding up to 40 gets x = -30
  // - 20.4 = -50.4.
  sliding_panel::addTab(this, "leaderboard_single_btn.png", "leaderboard_single_btn.png",
                        engine::Vec2(-0.5f * tab.width - 0.51f * insets,
                                     0.6f * ScreenContext::visibleSize().height - 0.8f * tab.height),
                        [this](engine::Ref* s) { slideLeaderBoardView(s); });
  // Both handlers come with a check on collapsed_, because slideLeaderBoardView toggles: run on a
  // closed panel, it would open it.
  sliding_panel::acceptTouches(
      background, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
  sliding_panel::acceptBackKey(
      this, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
}

void TournamentSlideLeaderBoardLayer::pushBackLeaderBoard() {
  // Without this check a call on a closed panel would slide it in.
  if (!collapsed_) slideLeaderBoardView(tabItem());
}

// The table's steps come first (its add-cash button and menus); with a
// safe-area inset the tab moves clear of it while the panel is open.
void TournamentSlideLeaderBoardLayer::slideLeaderBoardView(engine::Ref* /*sender*/) {
  // Taken once at the start, since collapsed_ flips near the end while the whole method depends on
  // the direction.
  const bool opening = collapsed_;
  steps_.slideStarts(opening);
  const float insets = app() ? app()->getSafeArea().leftInset + app()->getSafeArea().rightInset : 0.0f;
  if (opening) {
    if (LobbyFace* application = app()) {
      application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName("Table_Hand_Pass_Result_"));
    }
    if (insets > 0) {
      engine::Sprite* probe = picture("ldrbrd_scrd_btn.png");
      const float width = probe ? probe->getContentSize().width : 0.0f;
      // With a picture 100 wide and insets adding up to 40 this gives -50 + 26 = -24; the closing
      // branch puts the item back to 0.
      sliding_panel::moveTabItem(this, -0.5f * width + 0.65f * insets);
    }
    // The waiting state goes up before the request, because the answer is what clears it; in the
    // other order an early answer could be covered by the spinner.
    refreshView();
    if (LobbyFace* application = app()) application->getAndShowLeaderBoardInfo();
  } else if (insets > 0) {
    sliding_panel::moveTabItem(this, 0);
  }
  // The closed step is handed over only when sliding out; an opening slide has none.
  sliding_panel::slide(this, panel_.width, opening, opening ? nullptr : steps_.closed);
  collapsed_ = !collapsed_;
  // From here numberOfCellsInTableView reports 0 and standingsCell gets a null record until
  // setLeaderBoardInfoData runs again.
  record_.reset();
}

void TournamentSlideLeaderBoardLayer::refreshView() {
  // Before the first onEnter there is no table, so the call has no effect.
  if (!table_) return;
  if (record_) {
    table_->setVisible(true);
    table_->reloadData();
    return;
  }
  table_->setVisible(false);
  sliding_panel::showWaiting(this, panel_);
}

void TournamentSlideLeaderBoardLayer::setLeaderBoardInfoData(const Zuver_Ediriz::MttLeaderBoardInfoStruct& record) {
  record_ = std::make_unique<Zuver_Ediriz::MttLeaderBoardInfoStruct>(record);
  // An earlier error may have hidden the bar, so it is shown again. The first entry is the
  // player's own; with an empty list there is none to read, and the bar keeps its former texts.
  if (engine::Node* own = getChildByTag(kOwnBarTag)) {
    own->setVisible(true);
    if (!record_->players.empty()) tournament_rows::fillOwnBar(this, record_->players.front(), cell_.height);
  }
  sliding_panel::clearWaiting(this);
  if (table_) {
    table_->setVisible(true);
    table_->reloadData();
  }
}

void TournamentSlideLeaderBoardLayer::OnGetLeaderBoardInfoError(const std::string& text) {
  // Only the own bar is hidden here; the next setLeaderBoardInfoData brings it back.
  if (engine::Node* own = getChildByTag(kOwnBarTag)) own->setVisible(false);
  sliding_panel::showError(this, text);
}

ssize_t TournamentSlideLeaderBoardLayer::numberOfCellsInTableView(engine::extension::TableView* /*table*/) {
  // The first entry belongs to the own bar, so 5 players give 4 rows. The empty check also keeps
  // the unsigned size from wrapping when 1 is taken off.
  return record_ && !record_->players.empty() ? static_cast<ssize_t>(record_->players.size() - 1) : 0;
}

engine::Size TournamentSlideLeaderBoardLayer::tableCellSizeForIndex(engine::extension::TableView* /*table*/,
                                                                   ssize_t /*idx*/) {
  return cell_;
}

engine::extension::TableViewCell* TournamentSlideLeaderBoardLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                                    ssize_t idx) {
  return tournament_rows::standingsCell(table, record_.get(), static_cast<long>(idx), cell_);
}
