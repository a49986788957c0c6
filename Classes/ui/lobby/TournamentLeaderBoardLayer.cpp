/*
 * Shows tournament standings in a popup that is its own table's data source and delegate. The
 * factory only works out sizes; the first onEnter builds the widgets and starts the wait for
 * standings. setLeaderBoardInfoData then stores a copy and switches to data mode, from which the
 * row count, row size and cells are answered.
 */
#include "TournamentLeaderBoardLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LeaderboardPopupShell.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"

using lobby::internal::app;

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The empty list's second looks, shared by every popup of the process.
int& retries() {
  // The count outlives each popup, so once two looks are used up, later popups schedule none.
  static int count = 0;
  return count;
}

}  // namespace

TournamentLeaderBoardLayer* TournamentLeaderBoardLayer::createLeaderBoard() {
  auto* popup = new TournamentLeaderBoardLayer();
  if (!popup->init()) {
    // The object is not autoreleased yet, so a failed init needs a plain delete.
    delete popup;
    return nullptr;
  }
  popup->panel_ = ScreenContext::visibleSize();
  popup->listWidth_ = static_cast<int>(popup->panel_.width);
  popup->cell_ = tournament_rows::cellSize(static_cast<float>(popup->listWidth_), popup->panel_.width);
  popup->setContentSize(popup->panel_);
  popup->autorelease();
  return popup;
}

TournamentLeaderBoardLayer::~TournamentLeaderBoardLayer() {
  // The table holds bare pointers to this object and may still be alive here, so it must forget
  // them before this part is gone.
  if (table_) {
    table_->setDataSource(nullptr);
    table_->setDelegate(nullptr);
  }
}

void TournamentLeaderBoardLayer::onEnter() {
  Layer::onEnter();
  // onEnter runs again whenever the layer is re-entered; the flag stops a second set of widgets.
  if (!built_) build();
}

void TournamentLeaderBoardLayer::build() {
  built_ = true;
  const float visibleHeight = ScreenContext::visibleSize().height;
  leaderboard_popup::buildShell(this, panel_, [this] { backButton(nullptr); });
  cell_ = tournament_rows::cellSize(static_cast<float>(listWidth_), ScreenContext::visibleSize().width);
  tournament_rows::addBars(this, cell_, visibleHeight - kHeaderHeight);
  // The header and two row heights are taken off: a height of 720 with rows of 60 leaves 720 - 70
  // - 120 = 530.
  table_ = engine::extension::TableView::create(
      this, engine::Size(static_cast<float>(listWidth_), visibleHeight - kHeaderHeight - 2 * cell_.height));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setPosition((panel_.width - static_cast<float>(listWidth_)) / 2, 0);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->reloadData();
  addChild(table_, 1);
  leaderboard_popup::listen(this, [this] { backButton(nullptr); });
  refreshLeaderboardList();
  // Sent last, so that listeners receive a popup whose table already exists.
  dispatcher()->dispatchCustomEvent(kShownEvent, this);
}

void TournamentLeaderBoardLayer::setLeaderBoardInfoData(const Zuver_Ediriz::MttLeaderBoardInfoStruct& record) {
  record_ = std::make_unique<Zuver_Ediriz::MttLeaderBoardInfoStruct>(record);
  dataMode_ = true;
  // front() on an empty list is undefined, hence the test.
  if (!record_->players.empty()) tournament_rows::fillOwnBar(this, record_->players.front(), cell_.height);
  refreshLeaderboardList();
  if (table_) table_->reloadData();
}

// Without data, each call uses one shared look and schedules itself again; with data the chain
// ends.
void TournamentLeaderBoardLayer::refreshLeaderboardList() {
  fallbackRows_ = 0;
  if (dataMode_ && record_) {
    fallbackRows_ = static_cast<ssize_t>(record_->players.size()) - 1;
    return;
  }
  if (retries() >= kMaxRetries) return;
  ++retries();
  runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                     engine::CallFunc::create([this] { refreshLeaderboardList(); }), nullptr));
}

void TournamentLeaderBoardLayer::backButton(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  // The parent may own the last reference, so this one keeps the object alive until the method
  // returns.
  engine::RefPtr<TournamentLeaderBoardLayer> hold(this);
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}

ssize_t TournamentLeaderBoardLayer::numberOfCellsInTableView(engine::extension::TableView*) {
  if (!dataMode_) return fallbackRows_;
  // The empty test must precede the subtraction, because size() is unsigned and 0 - 1 would wrap.
  // Five players give four rows, the first being in the own bar.
  return record_ && !record_->players.empty() ? static_cast<ssize_t>(record_->players.size() - 1) : 0;
}

engine::Size TournamentLeaderBoardLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) {
  return dataMode_ ? cell_ : engine::Size();
}

engine::extension::TableViewCell* TournamentLeaderBoardLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                               ssize_t idx) {
  return tournament_rows::standingsCell(table, record_.get(), static_cast<long>(idx), cell_);
}
