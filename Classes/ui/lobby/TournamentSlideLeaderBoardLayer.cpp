#include "TournamentSlideLeaderBoardLayer.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/TournamentStandings.h"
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
constexpr float kRowUnit = 40;

engine::Label* columnLabel(const std::string& text, engine::Node* bar, int tag) {
  engine::Label* line = label(text, kFont, ScreenContext::regular());
  if (!line) return nullptr;
  line->setTextColor(engine::Color4B(0, 0, 0, 255));
  line->enableOutline(engine::Color4B(255, 0, 0, 255));
  bar->addChild(line, 1, tag);
  return line;
}

// The medal of a top rank: the configuration's picture when there is one.
engine::Node* medalFor(const std::string& rank) {
  const RummyApplication* application = app();
  const std::string address =
      tournament_standings::medalAddress(rank, application ? application->getGameStuff() : nullptr);
  engine::Sprite* medal = address.empty() ? nullptr : app()->getSpriteForMedals(address);
  return medal ? medal : picture("goldMedal.png");
}

}  // namespace

TournamentSlideLeaderBoardLayer* TournamentSlideLeaderBoardLayer::createLeaderBoard() {
  auto* panel = new TournamentSlideLeaderBoardLayer();
  panel->autorelease();
  return panel;
}

TournamentSlideLeaderBoardLayer::TournamentSlideLeaderBoardLayer() {
  init();
  const engine::Size visible = ScreenContext::visibleSize();
  panel_ = engine::Size(static_cast<float>(static_cast<int>(0.8f * visible.width)), visible.height);
  setContentSize(panel_);
}

TournamentSlideLeaderBoardLayer::~TournamentSlideLeaderBoardLayer() = default;

void TournamentSlideLeaderBoardLayer::onEnter() {
  Layer::onEnter();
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
  const float visibleWidth = ScreenContext::visibleSize().width;
  cell_ = engine::Size(panel_.width, (panel_.width < visibleWidth ? 2.0f : 1.5f) * kRowUnit);
  engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), panel_.width, panel_.height);
  addChild(background, 0, kBackgroundTag);
  engine::Scale9Sprite* header = ninePatch("9titleimage.png");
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
  engine::LayerColor* columns = engine::LayerColor::create(engine::Color4B(90, 126, 47, 255), cell_.width, cell_.height);
  columns->setPosition(0, top - cell_.height);
  addChild(columns, 2);
  addColumns(columns, 0, 0, 0);
  engine::LayerColor* own = engine::LayerColor::create(engine::Color4B(213, 254, 164, 255), cell_.width, cell_.height);
  own->setPosition(0, top - 2 * cell_.height);
  addChild(own, 2, kOwnBarTag);
  addColumns(own, kOwnRankTag, kOwnNameTag, kOwnPointsTag);
  if (engine::Node* medal = picture("goldMedal.png")) {
    medal->setVisible(false);
    own->addChild(medal, 2, kOwnMedalTag);
  }
  table_ = engine::extension::TableView::create(this, engine::Size(panel_.width, top - 2 * cell_.height));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setVisible(false);
  addChild(table_, 1);
  engine::Sprite* probe = picture("leaderboard_single_btn.png");
  const engine::Size tab = probe ? probe->getContentSize() : engine::Size();
  const float insets = app() ? app()->getSafeArea().leftInset + app()->getSafeArea().rightInset : 0.0f;
  sliding_panel::addTab(this, "leaderboard_single_btn.png", "leaderboard_single_btn.png",
                        engine::Vec2(-0.5f * tab.width - 0.51f * insets,
                                     0.6f * ScreenContext::visibleSize().height - 0.8f * tab.height),
                        [this](engine::Ref* s) { slideLeaderBoardView(s); });
  sliding_panel::acceptTouches(
      background, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
  sliding_panel::acceptBackKey(
      this, [this] { return !collapsed_; }, [this] { slideLeaderBoardView(tabItem()); });
}

void TournamentSlideLeaderBoardLayer::addColumns(engine::Node* bar, int rankTag, int nameTag, int pointsTag) const {
  const engine::Size size = bar->getContentSize();
  if (engine::Label* rank = columnLabel("Rank", bar, rankTag)) {
    rank->setPosition(rank->getContentSize().width + 40, size.height / 2);
  }
  if (engine::Label* name = columnLabel("Name", bar, nameTag)) name->setPosition(size.width / 2, size.height / 2);
  if (engine::Label* points = columnLabel("Points", bar, pointsTag)) {
    points->setPosition(size.width - points->getContentSize().width - 40, size.height / 2);
  }
}

void TournamentSlideLeaderBoardLayer::placeMedal(engine::Node* medal, const std::string& rank, float rankWidth) const {
  const bool configured = app() && app()->getGameStuff() && tournament_standings::isTopRank(rank);
  if (configured) {
    medal->setPosition(rankWidth + 40, cell_.height / 2);
  } else {
    medal->setPosition(0, 0);
  }
}

void TournamentSlideLeaderBoardLayer::pushBackLeaderBoard() {
  if (!collapsed_) slideLeaderBoardView(tabItem());
}

void TournamentSlideLeaderBoardLayer::slideLeaderBoardView(engine::Ref* /*sender*/) {
  const bool opening = collapsed_;
  if (opening) {
    if (RummyApplication* application = app()) {
      application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName("Table_Hand_Pass_Result_"));
    }
    refreshView();
    if (RummyApplication* application = app()) application->getAndShowLeaderBoardInfo();
  }
  sliding_panel::slide(this, panel_.width, opening);
  collapsed_ = !collapsed_;
  record_.reset();
}

void TournamentSlideLeaderBoardLayer::refreshView() {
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
  if (engine::Node* own = getChildByTag(kOwnBarTag)) {
    own->setVisible(true);
    if (!record_->players.empty()) {
      const Zuver_Ediriz::MttPlayerInfoStruct& me = record_->players.front();
      auto* rank = dynamic_cast<engine::Label*>(own->getChildByTag(kOwnRankTag));
      if (rank) rank->setString(me.rank);
      if (auto* name = dynamic_cast<engine::Label*>(own->getChildByTag(kOwnNameTag))) name->setString(me.name);
      if (auto* points = dynamic_cast<engine::Label*>(own->getChildByTag(kOwnPointsTag))) points->setString(me.chips);
      const bool top = tournament_standings::isTopRank(me.rank);
      if (rank) rank->setVisible(!top);
      own->removeChildByTag(kOwnMedalTag);
      if (engine::Node* medal = medalFor(me.rank)) {
        medal->setPosition(rank ? rank->getPosition().x : 0, cell_.height / 2);
        medal->setVisible(top);
        own->addChild(medal, 2, kOwnMedalTag);
      }
    }
  }
  sliding_panel::clearWaiting(this);
  if (table_) {
    table_->setVisible(true);
    table_->reloadData();
  }
}

void TournamentSlideLeaderBoardLayer::OnGetLeaderBoardInfoError(const std::string& text) {
  if (engine::Node* own = getChildByTag(kOwnBarTag)) own->setVisible(false);
  sliding_panel::showError(this, text);
}

ssize_t TournamentSlideLeaderBoardLayer::numberOfCellsInTableView(engine::extension::TableView* /*table*/) {
  return record_ && !record_->players.empty() ? static_cast<ssize_t>(record_->players.size() - 1) : 0;
}

engine::Size TournamentSlideLeaderBoardLayer::tableCellSizeForIndex(engine::extension::TableView* /*table*/,
                                                                   ssize_t /*idx*/) {
  return cell_;
}

engine::extension::TableViewCell* TournamentSlideLeaderBoardLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                                   ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    cell->removeAllChildren();
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  if (!record_ || idx < 0 || static_cast<size_t>(idx) + 1 >= record_->players.size()) return cell;
  const Zuver_Ediriz::MttPlayerInfoStruct& entry = record_->players[static_cast<size_t>(idx) + 1];
  engine::Scale9Sprite* background = ninePatch(tournament_standings::rowBackground(entry.rank));
  if (!background) background = engine::Scale9Sprite::create();
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setContentSize(cell_);
  background->setPosition(0, 5);
  cell->addChild(background, 0, kRowBackgroundTag);
  if (!app() || !app()->getRummyGame()) return cell;
  addColumns(background, kOwnRankTag, kOwnNameTag, kOwnPointsTag);
  auto* rank = dynamic_cast<engine::Label*>(background->getChildByTag(kOwnRankTag));
  auto* name = dynamic_cast<engine::Label*>(background->getChildByTag(kOwnNameTag));
  auto* points = dynamic_cast<engine::Label*>(background->getChildByTag(kOwnPointsTag));
  if (name) name->setString(entry.name);
  if (points) points->setString(entry.chips);
  const bool top = tournament_standings::isTopRank(entry.rank);
  const engine::Color4B colour = top ? engine::Color4B(0, 39, 68, 255) : engine::Color4B(255, 255, 255, 255);
  for (engine::Label* line : {rank, name, points}) {
    if (line) line->setTextColor(colour);
  }
  if (!top) {
    if (rank) rank->setString(entry.rank);
    return cell;
  }
  if (rank) rank->setVisible(false);
  if (engine::Node* medal = medalFor(entry.rank)) {
    placeMedal(medal, entry.rank, rank ? rank->getContentSize().width : 0);
    background->addChild(medal, 2);
  }
  return cell;
}
