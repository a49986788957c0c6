/*
 * Draws the standings panel's column bar, own bar and table rows. addColumns lays out the three
 * labels for all of them, so headings and values line up as long as the bars and rows share one
 * cell size. addBars has to run before fillOwnBar, which finds the bar and its labels by tag.
 * standingsCell supplies a cleared or new table cell and lets fillRow draw the entry. For ranks
 * "1" to "3" a medal takes the place of the rank text.
 */
#include "TournamentStandingsRows.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/TournamentStandings.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"

using lobby::internal::app;

namespace tournament_rows {

namespace {

constexpr const char* kFont = "helvetica.ttf";

engine::Label* columnLabel(const std::string& text, engine::Node* bar, int tag) {
  engine::Label* line = lobby::internal::label(text, kFont, ScreenContext::regular());
  // Null means the label could not be made; callers check for it and go on without that column.
  if (!line) return nullptr;
  line->setTextColor(engine::Color4B(0, 0, 0, 255));
  line->enableOutline(engine::Color4B(255, 0, 0, 255));
  bar->addChild(line, 1, tag);
  return line;
}

// The medal of a top rank: the configuration's picture when there is one.
engine::Node* medalFor(const std::string& rank) {
  const LobbyFace* application = app();
  const std::string address =
      tournament_standings::medalAddress(rank, application ? application->getGameStuff() : nullptr);
  // A non-empty address implies an application, since it comes from the application's
  // configuration, so app() can be used here. With no address or no sprite the gold picture is
  // used, whatever the rank.
  engine::Sprite* medal = address.empty() ? nullptr : app()->getSpriteForMedals(address);
  return medal ? medal : lobby::internal::picture("goldMedal.png");
}

// Gives null both for a missing tag and for a child that is not a label; the bar itself must
// exist.
engine::Label* labelAt(engine::Node* bar, int tag) { return dynamic_cast<engine::Label*>(bar->getChildByTag(tag)); }

}  // namespace

engine::Size cellSize(float listWidth, float visibleWidth) {
  // A list of 800 on a screen of 1000 gets rows of 2 units, while one as wide as the screen gets
  // 1.5.
  return engine::Size(listWidth, (listWidth < visibleWidth ? 2.0f : 1.5f) * kRowUnit);
}

void addColumns(engine::Node* bar, int rankTag, int nameTag, int pointsTag) {
  const engine::Size size = bar->getContentSize();
  if (engine::Label* rank = columnLabel("Rank", bar, rankTag)) {
    // The outer columns are placed by the width of their heading: a "Rank" 60 wide sits at x =
    // 100, and a "Points" 80 wide on a bar of 1000 at x = 880. Texts set later do not move them.
    rank->setPosition(rank->getContentSize().width + 40, size.height / 2);
  }
  if (engine::Label* name = columnLabel("Name", bar, nameTag)) name->setPosition(size.width / 2, size.height / 2);
  if (engine::Label* points = columnLabel("Points", bar, pointsTag)) {
    points->setPosition(size.width - points->getContentSize().width - 40, size.height / 2);
  }
}

void addBars(engine::Node* parent, const engine::Size& cell, float top) {
  engine::LayerColor* columns = engine::LayerColor::create(engine::Color4B(90, 126, 47, 255), cell.width, cell.height);
  columns->setPosition(0, top - cell.height);
  parent->addChild(columns, 2);
  // These headings are not looked up again, so they can share tag 0; the own bar's labels need
  // their own tags for fillOwnBar.
  addColumns(columns, 0, 0, 0);
  engine::LayerColor* own = engine::LayerColor::create(engine::Color4B(213, 254, 164, 255), cell.width, cell.height);
  // The bars stack downwards from top: with top at 600 and cells 80 high, the columns start at 520
  // and this bar at 440.
  own->setPosition(0, top - 2 * cell.height);
  parent->addChild(own, 2, kOwnBarTag);
  addColumns(own, kOwnRankTag, kOwnNameTag, kOwnPointsTag);
  if (engine::Node* medal = lobby::internal::picture("goldMedal.png")) {
    engine::Node* rank = own->getChildByTag(kOwnRankTag);
    medal->setPosition(rank ? rank->getContentSize().width + 40 : 0, cell.height / 2);
    // Stays hidden until fillOwnBar knows the rank.
    medal->setVisible(false);
    own->addChild(medal, 2, kOwnMedalTag);
  }
}

void fillOwnBar(engine::Node* parent, const Zuver_Ediriz::MttPlayerInfoStruct& me, float cellHeight) {
  engine::Node* own = parent->getChildByTag(kOwnBarTag);
  if (!own) return;
  engine::Label* rank = labelAt(own, kOwnRankTag);
  if (rank) rank->setString(me.rank);
  if (engine::Label* name = labelAt(own, kOwnNameTag)) name->setString(me.name);
  if (engine::Label* points = labelAt(own, kOwnPointsTag)) points->setString(me.chips);
  const bool top = tournament_standings::isTopRank(me.rank);
  if (rank) rank->setVisible(!top);
  // The previous medal goes first, because the new one takes the same tag and each new set of
  // standings would otherwise add another.
  own->removeChildByTag(kOwnMedalTag);
  if (engine::Node* medal = medalFor(me.rank)) {
    // The rank label keeps its position even when hidden, so the medal lands in the rank column.
    // For other ranks the medal is added but stays invisible.
    medal->setPosition(rank ? rank->getPosition().x : 0, cellHeight / 2);
    medal->setVisible(top);
    own->addChild(medal, 2, kOwnMedalTag);
  }
}

void fillRow(engine::Node* cell, const Zuver_Ediriz::MttPlayerInfoStruct& entry, const engine::Size& cell_size,
             bool withTexts) {
  engine::Scale9Sprite* background = lobby::internal::ninePatch(tournament_standings::rowBackground(entry.rank));
  if (!background) background = engine::Scale9Sprite::create();
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setContentSize(cell_size);
  background->setPosition(0, 5);
  cell->addChild(background, 0, kRowBackgroundTag);
  // Without texts the row is only its background, with no labels or medal.
  if (!withTexts) return;
  // The labels start with the heading texts, which gives them the same x positions as the column
  // bar; the entry's values replace the texts afterwards.
  addColumns(background, kOwnRankTag, kOwnNameTag, kOwnPointsTag);
  engine::Label* rank = labelAt(background, kOwnRankTag);
  engine::Label* name = labelAt(background, kOwnNameTag);
  engine::Label* points = labelAt(background, kOwnPointsTag);
  if (name) name->setString(entry.name);
  if (points) points->setString(entry.chips);
  const bool top = tournament_standings::isTopRank(entry.rank);
  const engine::Color4B colour = top ? engine::Color4B(0, 39, 68, 255) : engine::Color4B(255, 255, 255, 255);
  // Replaces the black set by columnLabel; a label that could not be made is null and is skipped.
  for (engine::Label* line : {rank, name, points}) {
    if (line) line->setTextColor(colour);
  }
  if (!top) {
    if (rank) rank->setString(entry.rank);
    return;
  }
  if (rank) rank->setVisible(false);
  engine::Node* medal = medalFor(entry.rank);
  if (!medal) return;
  // Without the configuration the medal keeps the background's corner.
  const bool configured = app() && app()->getGameStuff();
  // The hidden label still reads "Rank", as its text is replaced only for other ranks, so its
  // width plus 40 is the x that addColumns gave the rank column.
  medal->setPosition(configured ? engine::Vec2((rank ? rank->getContentSize().width : 0) + 40, cell_size.height / 2)
                                : engine::Vec2(0, 0));
  background->addChild(medal, 2);
}

engine::extension::TableViewCell* standingsCell(engine::extension::TableView* table,
                                                const Zuver_Ediriz::MttLeaderBoardInfoStruct* record, long idx,
                                                const engine::Size& cell_size) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell still holds the row it showed before, which would otherwise remain under the
    // new one.
    cell->removeAllChildren();
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  // Row idx shows entry idx + 1, as the first entry is in the own bar: with 5 entries, row 3 shows
  // the last and row 4 stays an empty cell. Negative values are caught before the cast, which
  // would turn them into huge indexes.
  if (!record || idx < 0 || static_cast<size_t>(idx) + 1 >= record->players.size()) return cell;
  // The texts and medal are drawn only while the application has a rummy game.
  fillRow(cell, record->players[static_cast<size_t>(idx) + 1], cell_size, app() && app()->getRummyGame());
  return cell;
}

}  // namespace tournament_rows
