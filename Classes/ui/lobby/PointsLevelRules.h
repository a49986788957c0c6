#pragma once
// The points-level chooser's decisions (MoneyRummyTableMoneyInfoLayer) as
// plain functions: the largest money per point of a list, the grid of level
// cells (columns, spacing, rows, whether it scrolls, the content height, each
// cell's place), the journey events and the tutorial table a guided press
// starts.
//
// Static members without state; any thread.

#include <string>
#include <vector>

#include "engine/core/Types.h"

class PointsLevelRules {
 public:
  static constexpr const char* kTwentyOneCards = "TwentyOneCards";
  // Only this mode text lists the 21-card levels; any other lists the 13-card ones.
  static bool isTwentyOneCards(const std::string& mode) { return mode == kTwentyOneCards; }

  // The largest integer value (leading digits, 0 without any) of the money
  // texts, as decimal text; "0" for none.
  static std::string biggestAmount(const std::vector<std::string>& moneyTexts);

  struct GridInput {
    float viewWidth = 0;   // the scroll view's width S
    float viewHeight = 0;  // its height before the portrait resizing
    float cellWidth = 0;
    float cellHeight = 0;
    float rowGap = 0;
    int levels = 0;
    bool portrait = false;
  };
  struct Grid {
    int columns = 1;
    float spacing = 0;
    int rows = 0;
    bool scrolls = true;       // portrait: only with 6 rows or more
    float popupHeight = 0;     // portrait: the popup base's new height; landscape: 0 (unchanged)
    float viewHeight = 0;      // the scroll view's height after the resizing
    float contentHeight = 0;
    float top = 0;             // the y of the grid's top edge in the content
  };
  // Columns floor(S / cw), one fewer when they fill S exactly, at least one
  // (a cell wider than the view still shows, alone in its row); spacing
  // (S - c cw) / (c + 1); rows ceil(n / c). Portrait: the popup is
  // min(rows, 5) x (ch + g + 25) high (the view 0.96 of it) and scrolls only
  // from 6 rows; the content is rows x pitch (ch + g + 25 in portrait,
  // ch + g in landscape) when that exceeds the view, else the view's height.
  static Grid grid(const GridInput& input);
  // The bottom-left corner of the cell at the index (row by row from the top left).
  static engine::Vec2 cellOrigin(const GridInput& input, const Grid& grid, int index);

  // "21_Per_Point_" + money (21 cards) or "Click_" + money + "_PP".
  static std::string pressEvent(const std::string& mode, const std::string& money);
  // "21_Per_Point_Close" or "Cancel_Play_Now_Points_Rummy".
  static std::string closeEvent(const std::string& mode);
  // The sub-layer a guided press on the first level records: 18 for
  // "TwentyOneCards", 19 for the empty mode text, 0 (no tutorial) otherwise.
  static int guidedSubLayer(const std::string& mode);
};
