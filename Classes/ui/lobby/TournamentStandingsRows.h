#pragma once
// The nodes the two tournament standings screens share (the standings popup
// TournamentLeaderBoardLayer and the in-table sliding panel
// TournamentSlideLeaderBoardLayer): the column bar, the player's own
// standing bar and one row of the table. The decisions behind them are
// TournamentStandings.h's. Main thread; nodes go to the parent given.

#include <string>

#include "engine/core/Types.h"

namespace engine {
class Node;
namespace extension {
class TableView;
class TableViewCell;
}  // namespace extension
}  // namespace engine
namespace Zuver_Ediriz {
struct MttLeaderBoardInfoStruct;
struct MttPlayerInfoStruct;
}  // namespace Zuver_Ediriz

namespace tournament_rows {

constexpr int kOwnBarTag = 6969;
constexpr int kOwnRankTag = 6970;
constexpr int kOwnNameTag = 6971;
constexpr int kOwnPointsTag = 6972;
constexpr int kOwnMedalTag = 6973;
constexpr int kRowBackgroundTag = 548;
constexpr float kRowUnit = 40;

// A row: the list's width by 2 row units when the list is narrower than the
// screen, else by 1.5.
engine::Size cellSize(float listWidth, float visibleWidth);
// Three black, red-outlined labels "Rank", "Name", "Points" on the bar
// (tags 0 leave them untagged).
void addColumns(engine::Node* bar, int rankTag, int nameTag, int pointsTag);
// The column bar and, below it, the own-standing bar (6969, its labels
// 6970 to 6972 and a hidden medal 6973), stacked down from `top`.
void addBars(engine::Node* parent, const engine::Size& cell, float top);
// The own-standing bar shows the entry; a top rank shows its medal instead
// of its rank.
void fillOwnBar(engine::Node* parent, const Zuver_Ediriz::MttPlayerInfoStruct& me, float cellHeight);
// One table row: the background (548) and, when `withTexts`, the entry's
// rank (or its medal), name and points.
void fillRow(engine::Node* cell, const Zuver_Ediriz::MttPlayerInfoStruct& entry, const engine::Size& cell_size,
             bool withTexts);

// The table's cell for row idx: a reused cell emptied, or a new one, showing
// entry idx + 1 of the standings (the first entry is the own standing; no
// standings or no such entry: an empty cell). Texts only with a table model.
engine::extension::TableViewCell* standingsCell(engine::extension::TableView* table,
                                                const Zuver_Ediriz::MttLeaderBoardInfoStruct* record, long idx,
                                                const engine::Size& cell_size);

}  // namespace tournament_rows
