/*
 * Lists the players of the current game in ranked order on a panel over a dimmed screen. The
 * constructor makes only the backdrop and the empty panel; the first onEnter runs build, which
 * reads the seats, lays out the table and registers the listeners. From then on the table
 * callbacks answer from players_, a snapshot of bare pointers taken from the game, so
 * reloadMyTable has to be called when the seats change. A tap beside the panel and the back key
 * both end in backButton.
 */
#include "TournamentRanking.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/TournamentRankingRows.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/GameHelper.h"

using lobby::internal::app;
using lobby::internal::label;
using lobby::internal::ninePatch;
using lobby::internal::picture;

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kCrumbKey = "TournamentRanking";
constexpr float kRowHeight = 90;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// An empty nine-patch stands in when the picture can't be made, so callers can size and place the
// result without a null test.
engine::Scale9Sprite* slice(const std::string& name) {
  engine::Scale9Sprite* made = ninePatch(name);
  return made ? made : engine::Scale9Sprite::create();
}

// The bounding box is in the parent's coordinates, so the point must be given in the parent's
// space too.
bool inside(const engine::Node* node, const engine::Vec2& point) {
  return node && node->getBoundingBox().containsPoint(point);
}

}  // namespace

TournamentRanking* TournamentRanking::createLeaderBoard(RummyViewController* controller, const std::string& message) {
  auto* popup = new TournamentRanking(controller, message);
  popup->autorelease();
  return popup;
}

TournamentRanking::TournamentRanking(RummyViewController* controller, const std::string& message)
    : controller_(controller), firstMessage_(message) {
  init();
  const engine::Size screen = ScreenContext::visibleSize();
  setContentSize(screen);
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 216), screen.width, screen.height), 0);
  // The panel is made here and not in build because infoLabel uses it without a null test, and the
  // message setters can be called before the layer is entered.
  panel_ = slice("transparentbg.png");
  panel_->setContentSize(engine::Size(0.8f * screen.width, 0.9f * screen.height));
  panel_->setPosition(screen.width / 2, screen.height / 2);
  addChild(panel_, 1);
}

void TournamentRanking::onEnter() {
  Layer::onEnter();
  if (!built_) build();
}

void TournamentRanking::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

void TournamentRanking::build() {
  built_ = true;
  // The players are read before the table exists, since reloadData below asks for their number.
  updateVector();
  const engine::Size panel = panel_->getContentSize();
  engine::Sprite* cross = picture("cross.png");
  // The cross is only measured, never added to the panel. A height of 50, also the fallback, gives
  // a header of 60.
  const float headerHeight = 1.2f * (cross ? cross->getContentSize().height : 50.0f);
  engine::Scale9Sprite* header = slice("newheader.png");
  header->setContentSize(engine::Size(panel.width, headerHeight));
  header->setPosition(panel.width / 2, panel.height - headerHeight / 2);
  panel_->addChild(header, 2);
  const float heading = app() ? app()->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  title_ = label("Tournament Ranking", "helvetica-bold.ttf", heading);
  if (title_) {
    title_->setPosition(panel.width / 2, headerHeight / 2);
    header->addChild(title_, 1);
  }
  if (engine::Sprite* icon = picture("leader_board.png")) {
    icon->setScale(0.7f);
    icon->setPosition(icon->getContentSize().width / 2 + 5, headerHeight / 2);
    header->addChild(icon, 1);
  }
  const float bodyHeight = panel.height - headerHeight;
  engine::Scale9Sprite* body = slice("newpopupbg1.png");
  body->setContentSize(engine::Size(panel.width, bodyHeight));
  body->setPosition(panel.width / 2, bodyHeight / 2);
  panel_->addChild(body, 0);
  const float small = static_cast<float>(static_cast<int>(ScreenContext::small()));
  // Both lines start as a blank so that each has the height of a text line, which the sizes below
  // are computed from.
  for (int tag : {kTopLabelTag, kBottomLabelTag}) {
    engine::Label* line = label(" ", kFont, small);
    if (!line) continue;
    // The anchor is the top edge, so y is where a line begins and longer text grows downwards.
    line->setAnchorPoint(engine::Vec2(0.5f, 1));
    // Height 0 leaves the label free to grow as its text wraps at the given width.
    line->setDimensions(0.9f * panel.width, 0);
    line->setAlignment(engine::TextHAlignment::CENTER);
    const float y = tag == kTopLabelTag ? bodyHeight - 10 : 1.2f * line->getContentSize().height;
    line->setPosition(panel.width / 2, y);
    panel_->addChild(line, 3, tag);
  }
  const float topHeight = infoLabel(kTopLabelTag) ? infoLabel(kTopLabelTag)->getContentSize().height : 0;
  const float bottomHeight = infoLabel(kBottomLabelTag) ? infoLabel(kBottomLabelTag)->getContentSize().height : 0;
  row_ = engine::Size(0.9f * panel.width, kRowHeight);
  const engine::Size tableSize(row_.width, bodyHeight - 10 - topHeight - 5 - 2 * bottomHeight - 5);
  table_ = engine::extension::TableView::create(this, tableSize);
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setPosition((panel.width - row_.width) / 2, bottomHeight + 5);
  panel_->addChild(table_, 3);
  table_->reloadData();
  // Must follow the creation of the labels and the table, because setInfoMessage2 returns early
  // without them. An empty first message keeps the layout computed above.
  setInfoMessage2(firstMessage_);
  acceptTouches();
  setVisible(true);
  // Added after acceptTouches, which starts by removing this layer's listeners and would take this
  // one along.
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

engine::Label* TournamentRanking::infoLabel(int tag) const {
  // Gives null when no label has the tag, as before build, so callers test the result.
  return dynamic_cast<engine::Label*>(panel_->getChildByTag(tag));
}

engine::Node* TournamentRanking::getPanel() const { return panel_; }

std::string TournamentRanking::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void TournamentRanking::updateVector() {
  std::vector<const RummyPlayer*> seated;
  const RummyGame* game = app() ? app()->getRummyGame() : nullptr;
  const int seats = controller_ ? controller_->getmaxPlayers() : 0;
  // Seats count from 1. Without a game or a controller the list stays empty; what the game returns
  // for a seat goes to rankPlayers unfiltered.
  for (int seat = 1; game && seat <= seats; ++seat) seated.push_back(game->getPlayerAtIndex(seat));
  players_ = tournament_ranking::rankPlayers(std::move(seated));
}

void TournamentRanking::reloadMyTable() {
  // The snapshot is renewed first because reloadData asks for the row count. Before build only the
  // snapshot changes.
  updateVector();
  if (table_) table_->reloadData();
}

void TournamentRanking::showTournamentRanking() {
  // Nothing is lost by returning here, as build itself registers the touches and makes the layer
  // visible.
  if (!built_) return;
  acceptTouches();
  setVisible(true);
}

void TournamentRanking::setInfoMessage1(const std::string& text) {
  // Changes the header's title, not one of the two info lines. Empty text keeps the old title, and
  // before build the text is dropped, not stored for later.
  if (text.empty()) return;
  if (title_) title_->setString(text);
  if (table_) table_->reloadData();
}

// The table fills the room between the top line and the bottom line (or the
// panel's foot, 5 units up, while the bottom line is empty).
void TournamentRanking::setInfoMessage2(const std::string& text) {
  if (text.empty()) return;
  engine::Label* top = infoLabel(kTopLabelTag);
  if (!top || !table_) return;
  // The text is set before the label is measured, since a message that wraps raises the height b.
  top->setString(tournament_ranking::infoLine(text));
  engine::Label* bottom = infoLabel(kBottomLabelTag);
  const bool bottomShown = bottom && !tournament_ranking::infoLine(bottom->getString()).empty();
  const float d = bottomShown ? bottom->getPosition().y : 5;
  const float a = top->getPosition().y;
  const float b = top->getContentSize().height;
  // With a = 490 and b = 30, an empty bottom line (d = 5) gives a height of 440, and one at y 36
  // gives 409. The table's top edge is 445 either way, 15 below the top line's foot.
  table_->setViewSize(engine::Size(table_->getViewSize().width, a - b - 10 - d - 5));
  table_->setPosition(table_->getPosition().x, d);
}

void TournamentRanking::updateTimeoutStringInTournamentRanking(const std::string& text) {
  if (text.empty()) return;
  // Only the text changes; the table's room is worked out again when setInfoMessage2 next runs and
  // looks at this line.
  if (engine::Label* bottom = infoLabel(kBottomLabelTag)) bottom->setString(text);
}

void TournamentRanking::acceptTouches() {
  // Both build and showTournamentRanking come here; without the removal, listeners would pile up
  // and one tap could call backButton twice.
  dispatcher()->removeEventListenersForTarget(this, false);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, and with swallowing on it goes no further to what lies
  // beneath.
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height)
        .containsPoint(convertToNodeSpace(touch->getLocation()));
  };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    if (inside(panel_, at)) return;
    // Only the point where the finger lifts is tested, not where the touch began.
    if (engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(at)) backButton();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void TournamentRanking::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // A hidden popup leaves the key to other listeners; propagation is stopped only when the popup
  // takes it.
  if (key != engine::KeyCode::KEY_BACK || !isVisible()) return;
  event->stopPropagation();
  backButton();
}

void TournamentRanking::backButton() {
  dispatcher()->removeEventListenersForTarget(panel_, true);
  dispatcher()->removeEventListenersForTarget(this, false);
  // Comes last because the parent may hold the last reference, after which no member may be
  // touched.
  removeFromParentAndCleanup(true);
}

ssize_t TournamentRanking::numberOfCellsInTableView(engine::extension::TableView* /*table*/) {
  return static_cast<ssize_t>(players_.size());
}

engine::Size TournamentRanking::tableCellSizeForIndex(engine::extension::TableView* /*table*/, ssize_t /*idx*/) {
  return row_;
}

engine::extension::TableViewCell* TournamentRanking::tableCellAtIndex(engine::extension::TableView* table,
                                                                      ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // Each row is built from scratch, so a reused cell must lose its old children or they would
    // show through.
    cell->removeAllChildren();
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  // An index outside the snapshot yields an empty cell instead of a read past the end.
  if (idx < 0 || idx >= static_cast<ssize_t>(players_.size())) return cell;
  const RummyPlayer* player = players_[static_cast<size_t>(idx)];
  engine::Scale9Sprite* background = slice("9cellbg.png");
  background->setContentSize(row_);
  background->setAnchorPoint(engine::Vec2(0, 0));
  cell->addChild(background, 0, kRowBackgroundTag);
  GameHelper::logCrash(kCrumbKey, "tableCellAtIndex 1");
  GameHelper::logCrash(kCrumbKey, "tableCellAtIndex 2");
  engine::Sprite* avatar = app() ? app()->getSpriteForId(player->getPlayerId()) : nullptr;
  if (!avatar) avatar = picture("player_male.png");
  float avatarWidth = 0;
  if (avatar) {
    // Scales by width to 0.85 of the row height: 76.5 for a row of 90, so a picture 153 wide gets
    // 0.5. The max avoids a division by zero.
    avatar->setScale(0.85f * row_.height / std::max(1.0f, avatar->getContentSize().width));
    avatar->setAnchorPoint(engine::Vec2(0, 0.5f));
    avatar->setPosition(10, row_.height / 2);
    background->addChild(avatar, 1, kAvatarTag);
    avatarWidth = avatar->getContentSize().width * avatar->getScale();
  }
  const bool chips = controller_ && (controller_->isTournamentTable() || controller_->isLadderTournament());
  const float small = ScreenContext::small();
  float chipsWidth = 0;
  if (engine::Label* amount = label(tournament_ranking::chipsText(player->getChipsForGamePlay(), chips), kFont, small)) {
    amount->setTextColor(engine::Color4B(0, 0, 0, 255));
    chipsWidth = amount->getContentSize().width;
    amount->setPosition(row_.width - chipsWidth, row_.height / 2);
    background->addChild(amount, 1, kChipsTag);
  }
  // The name gets what the avatar and chips leave: in a row of 800 with chips 60 wide and an
  // avatar of 76.5, 800 - 60 - 20 - 96.5 = 623.5.
  const float room = row_.width - chipsWidth - 20 - (avatarWidth + 20);
  const std::string name = appcore::getTrimmedStringToFitIn(
      tournament_ranking::shortName(player->getPlayerName()), room, [small](const std::string& text) {
        // Measures each candidate text with a throwaway label in the font and size the name is
        // drawn in, so the fit holds on screen. No label means no width, reported as nullopt.
        engine::Label* probe = engine::Label::createWithTTF(text, kFont, small);
        return probe ? std::optional<float>(probe->getContentSize().width) : std::nullopt;
      });
  if (engine::Label* line = label(name, kFont, small)) {
    line->setTextColor(engine::Color4B(0, 0, 0, 255));
    line->setAnchorPoint(engine::Vec2(0, 0.5f));
    line->setPosition(avatarWidth + 20, row_.height / 2);
    background->addChild(line, 1, kNameTag);
  }
  return cell;
}
