#pragma once
// Where the seats of the table stand: the places of the seat ring's widgets
// around the table picture, the turn of a seat's small hand, the fan of that
// hand and the corner a gift or crown takes on a seat. Plain arithmetic over
// plain numbers; RummyTableSprite and PlayerSprite feed it what they measure.

#include <map>
#include <vector>

#include "engine/core/Types.h"

namespace seat_geometry {

// ---- 13-card tables: seats on the rim of the table picture ----

struct RingFacts {
  float width = 0;   // the ring's bounding-box width
  float height = 0;  // and height
  int maxPlayers = 0;
  int tableType = 0;  // 0 the public 13-card table
  bool pool = false;
};

// The place at distance t along the rim, walking clockwise on screen from the
// middle of the bottom edge (corners pulled 20 units inwards; on a public
// three-seat table a top corner gives 140 in from it on the top edge).
engine::Vec2 perimeterPoint(const RingFacts& ring, float t);

// The place of every seat index 1..maxPlayers. Seated (myIndex >= 1) the ring
// turns so that my seat is at the middle of the bottom edge and the others
// follow clockwise; a three-seat pool table leaves the top free.
std::map<int, engine::Vec2> ringPlaces(const RingFacts& ring, int myIndex);

// The angle of a seat's small hand from its place on the ring: 90 on the left
// edge, 180 on the top edge, else by the side of the ring's own x.
float handRotation(const engine::Vec2& place, float ringHeight, float ringX);

// ---- 21-card tables: my seat left of the two card rows ----

struct MultiLineFacts {
  float contentWidth = 0;  // W
  float boxWidth = 0;      // Wb
  float boxHeight = 0;     // Hb
  float visibleHeight = 0; // V
  float cardHeight = 0;    // Hc, the content height of a card picture
  float panelBoxHeight = 0;      // Gb, the measuring panel's bounding-box height
  float panelContentHeight = 0;  // Gc
  int maxPlayers = 0;
  int myIndex = 0;
  int mapSize = 0;  // the seat map's size (a seat above it never goes to the left edge)
  // The top of my hand in the ring's space: its two lanes with the glow strip
  // along their top edge. My seat's panel, and the seat at the right place
  // that mirrors mine, stand 5 above it; 0: not known.
  float handTop = 0;
};

struct SeatBox {
  engine::Size content;  // the widget's content size
  float scale = 1;       // its scale when the layout reaches it
};

struct MultiLinePlace {
  engine::Vec2 position;
  bool scaled = false;  // the widget is scaled to 0.72 first
};

inline constexpr float kOtherSeatScale = 0.72f;

// The place of every index that has a widget (`seats`); indices without one
// move the cursor only.
std::map<int, MultiLinePlace> multiLinePlaces(const MultiLineFacts& facts, const std::map<int, SeatBox>& seats);

// ---- On one seat ----

// Where a seat shows its gift icon, in its own coordinates: the corner that
// faces the middle of the ring.
engine::Vec2 giftPosition(const engine::Vec2& seatPlace, const engine::Size& ringSize, const engine::Size& seatBox);
// The crown: the middle of the seat's bottom edge.
engine::Vec2 crownPosition(const engine::Size& seatBox);

// One card of a small hand of n cards laid out as a fan in a holder of the
// given box (already swapped for a holder turned by 90 degrees).
struct FanCard {
  float angle = 0;
  engine::Vec2 position;
};
std::vector<FanCard> handFan(int count, float width, float height);

}  // namespace seat_geometry
