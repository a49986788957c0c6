#pragma once
// Plain decisions of a previous hand's result row (SlideLeaderBoardLayer's
// rows): the four text lines, which line a player sees, and how the groups
// of cards are split between the valid frame and the red frame with their
// labels. Texts only; the row's nodes are built by SlideLeaderBoardLayer.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct PlayerResultStruct;
struct RummyHouseStruct;
}  // namespace Zuver_Ediriz

namespace previous_hand {

// The kind of table a row is drawn for.
struct TableKind {
  bool pool = false;        // pool table: points lost, no money lines
  bool tournament = false;  // tournament or ladder tournament: chips instead of money
};

// Text read as a decimal number and cut to a whole number ("12.9" -> 12, "" -> 0).
long long wholeNumber(const std::string& text);

// The reason names a deal show only when "Deal Show" is found after its start.
bool isDealShow(const std::string& reason);

std::string nameLine(const std::string& name);
// "Points : 25" ("Points lost : " on a pool table), with " (reason )" on a deal show.
std::string pointsLine(const std::string& points, const std::string& reason, bool pool);
// "Chips Lost: 40" / "Chips Won : 40" on tournaments, "Money Lost : <rupees>" /
// "Money Won : <rupees>" elsewhere, the win/loss being paise.
std::string wonLostLine(const std::string& winloss, bool tournament);
// "Chips Left : <money x 100>" on tournaments, "Money Left : <money>" elsewhere.
std::string leftLine(const std::string& money, bool tournament);
// A player sees the money left of his own row only; every row's chips left on tournaments.
bool showsLeftLine(const std::string& playerId, const std::string& ownBareAddress, bool tournament);

// A group's label: its type alone when its points are below 1, else
// "type, points" ("type, -points" when the player lost).
std::string groupLabel(const Zuver_Ediriz::RummyHouseStruct& group, bool playerLost);

// How a player's groups are framed.
struct Framing {
  std::vector<bool> invalid;  // per group: goes into the red frame
  bool allRed = false;        // every group in the red frame, under one label
  std::string redLabel;       // that one label, when allRed
};
Framing frameGroups(const Zuver_Ediriz::PlayerResultStruct& player);

}  // namespace previous_hand
