/*
 * Works out where seats, their gifts and crowns, and the cards of a fanned hand go, as plain
 * numbers with no drawing. The ordinary ring spaces its seats evenly along the edge of a
 * rectangle, starting with my seat at the bottom middle. The multi-line layout instead puts me at
 * the left side, the last seat at the right side and the others in a row between them. Both start
 * from the same seating order, so neighbours stay neighbours in either layout.
 */
#include "SeatGeometry.h"

#include <algorithm>

namespace seat_geometry {

namespace {

constexpr float kCornerPull = 20.0f;
constexpr float kPublicThreeInset = 140.0f;

bool publicThreeSeats(const RingFacts& ring) { return ring.tableType == 0 && ring.maxPlayers == 3; }

// The seating order: mine first, then clockwise round; everybody in index
// order when I am not seated.
std::vector<int> seatingOrder(int maxPlayers, int myIndex) {
  std::vector<int> order;
  if (myIndex >= 1) {
    for (int index = myIndex; index <= maxPlayers; ++index) order.push_back(index);
    for (int index = 1; index < myIndex; ++index) order.push_back(index);
  } else {
    for (int index = 1; index <= maxPlayers; ++index) order.push_back(index);
  }
  return order;
}

}  // namespace

// Walks t units along the rectangle from the bottom middle: left, up the left edge, across the
// top, down the right edge and back. On an 800 by 400 ring, t = 600 uses up 400 of bottom edge and
// gives (0, 200), t = 1200 gives (400, 400) and t = 1800 gives (800, 200). Points near the two top
// corners are pulled inwards.
engine::Vec2 perimeterPoint(const RingFacts& ring, float t) {
  const float w = ring.width;
  const float h = ring.height;
  const float x = w * 0.5f - t;
  if (x >= 0) return {x, 0};
  float r = t - w * 0.5f;
  if (r <= h) return r >= h - kCornerPull ? engine::Vec2{0, r - kCornerPull} : engine::Vec2{0, r};
  r -= h;
  if (r <= w) {
    if (r <= kCornerPull) {
      return publicThreeSeats(ring) ? engine::Vec2{kPublicThreeInset, h} : engine::Vec2{kCornerPull, h - kCornerPull};
    }
    if (r < w - kCornerPull) return {r, h};
    return publicThreeSeats(ring) ? engine::Vec2{w - kPublicThreeInset, h}
                                  : engine::Vec2{w - kCornerPull, h - kCornerPull};
  }
  r -= w;
  if (r <= h) return {w, h - r};
  return {w - (r - h), 0};
}

std::map<int, engine::Vec2> ringPlaces(const RingFacts& ring, int myIndex) {
  std::map<int, engine::Vec2> places;
  const int n = ring.maxPlayers;
  if (n < 1) return places;
  const bool poolOfThree = ring.pool && n == 3;
  const float perimeter = 2 * ring.width + 2 * ring.height;
  const float step = perimeter / static_cast<float>(poolOfThree ? 4 : n);
  const std::vector<int> order = seatingOrder(n, myIndex);
  for (std::size_t k = 0; k < order.size(); ++k) {
    float distance = static_cast<float>(k) * step;
    if (myIndex >= 1 && poolOfThree && k == 2) distance = 3 * step;
    places[order[k]] = perimeterPoint(ring, distance);
  }
  return places;
}

float handRotation(const engine::Vec2& place, float ringHeight, float ringX) {
  // The exact comparisons work because perimeterPoint returns exactly 0 or the ring's height on
  // those edges. The top edge is tested before the sides, so a top seat gets 180 on either side of
  // ringX; a seat pulled in from a corner falls through to the ringX tests.
  if (place.x == 0) return 90;
  if (place.y == ringHeight) return 180;
  if (place.x < ringX) return 90;
  if (place.x > ringX) return -90;
  return 0;
}

std::map<int, MultiLinePlace> multiLinePlaces(const MultiLineFacts& facts, const std::map<int, SeatBox>& seats) {
  std::map<int, MultiLinePlace> places;
  const float W = facts.contentWidth;
  const int n = facts.maxPlayers;
  // The height of the side places: level with the two card rows.
  auto sideHeight = [&facts](const engine::Size& box) {
    // Only the box height differs between callers: a box 10 units taller is placed 5 lower.
    return 2 * facts.cardHeight - 0.5f * (facts.visibleHeight - facts.boxHeight) +
           0.5f * (facts.panelBoxHeight - box.height) - 0.25f * (facts.panelBoxHeight - facts.panelContentHeight) -
           3.5f;
  };
  auto boxOf = [](const SeatBox& seat, float scale) {
    return engine::Size{seat.content.width * scale, seat.content.height * scale};
  };

  if (facts.myIndex >= 1) {
    auto mine = seats.find(facts.myIndex);
    if (mine != seats.end()) {
      const engine::Size box = boxOf(mine->second, mine->second.scale);
      // Level with the card rows, but never over the hand: the panel (the
      // box with my points) keeps clear of the lanes and their glow strip.
      float y = sideHeight(box);
      if (facts.handTop > 0) y = std::max(y, facts.handTop + 0.5f * facts.panelBoxHeight + 5);
      places[facts.myIndex] = {{-0.35f * box.width, y}, false};
    }
  }

  std::vector<int> order = seatingOrder(n, facts.myIndex);
  // My seat already has its place, so the walk below covers only the others. With 2 players or
  // fewer the step is 0, which also avoids dividing by zero.
  if (facts.myIndex >= 1 && !order.empty()) order.erase(order.begin());
  const float step = n > 2 ? W / static_cast<float>(n - 2) : 0.0f;
  float cursor = 0;
  float y = facts.boxHeight;
  // Traced with W = 1000, 6 players, me at index 1 and all seats present: the step is 250 and the
  // row's x values are 100, 300, 750 and 900. The first advance is shortened by 50 and the second
  // lengthened by 200, and a cursor of exactly 0 or W is moved in by a tenth of the width. The
  // fifth seat takes the right side.
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int index = order[k];
    const float x0 = cursor;
    float x = x0;
    if (x0 == 0) {
      x = 0.1f * W;
    } else if (x0 == W) {
      x = 0.9f * W;
    }
    auto seat = seats.find(index);
    if (x0 > W && index <= facts.mapSize) {
      const float before = seat != seats.end() ? boxOf(seat->second, seat->second.scale).width : 0;
      x = -0.35f * before;
      y = facts.boxHeight * 0.5f + 5;
    }
    // An absent seat gets no entry and adds no step, so the next seat starts from the x it would
    // have had.
    if (seat == seats.end()) {
      cursor = x;
      continue;
    }
    const engine::Size box = boxOf(seat->second, kOtherSeatScale);
    const bool last = k + 1 == order.size();
    // The last seat ignores the x and y worked out above and goes to the side place.
    if (last) {
      // The right place mirrors mine, and like mine it keeps clear of the
      // hand's lanes and their glow strip instead of standing under them.
      float side = sideHeight(box);
      if (facts.handTop > 0) side = std::max(side, facts.handTop + 0.5f * box.height + 5);
      places[index] = {{facts.boxWidth + 0.35f * box.width, side}, true};
    } else {
      places[index] = {{x, y}, true};
    }
    y = facts.boxHeight;
    cursor = x + step;
    if (k == 0) cursor = static_cast<float>(static_cast<double>(cursor) - 0.2 * static_cast<double>(step));
    if (k == 1) cursor = static_cast<float>(static_cast<double>(cursor) + 0.8 * static_cast<double>(step));
  }
  return places;
}

engine::Vec2 giftPosition(const engine::Vec2& seatPlace, const engine::Size& ringSize, const engine::Size& seatBox) {
  // The result is in the seat box's own coordinates: the outer side of the box horizontally, but
  // the edge facing the ring's middle vertically. A seat exactly on a middle line counts as right
  // or upper.
  const bool left = seatPlace.x < ringSize.width * 0.5f;
  const bool lower = seatPlace.y < ringSize.height * 0.5f;
  return {left ? 0.0f : seatBox.width, lower ? seatBox.height : 0.0f};
}

engine::Vec2 crownPosition(const engine::Size& seatBox) { return {0.5f * seatBox.width, 0}; }

std::vector<FanCard> handFan(int count, float width, float height) {
  std::vector<FanCard> cards;
  const float half = static_cast<float>(count) / 2.0f;
  for (int i = 0; i < count; ++i) {
    // Each card turns 10 degrees further than the one before. Four cards get -20, -10, 0 and 10,
    // so angle 0 occurs only for an even count. A count of 0 gives an empty fan.
    const int angle = 10 * i - 5 * count;
    const float fi = static_cast<float>(i);
    FanCard card;
    card.angle = static_cast<float>(angle);
    if (angle > 0) {
      // The + 3 drops cards right of the centre by 6 more units than those at the same distance on
      // the left. With 13 cards, card 6 lies 1 below a tenth of the height and card 7 lies 7 below
      // it.
      card.position = {width / 2 + (fi - half), 0.1f * height - 2 * ((fi + 3) - half)};
    } else if (angle < 0) {
      card.position = {width / 2 - (half - fi), 0.1f * height - 2 * (half - fi)};
    } else {
      card.position = {width / 2, 0.1f * height - half};
    }
    cards.push_back(card);
  }
  return cards;
}

}  // namespace seat_geometry
