// Where the seats stand around the table: the 13-card rim walk, the 21-card
// places, the small hand's turn and fan, the gift and crown corners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/SeatGeometry.h"

namespace {

using engine::Vec2;
using seat_geometry::RingFacts;

constexpr float kW = 600;  // a ring twice as wide as high
constexpr float kH = 300;

struct RingCase {
  const char* what;
  RingFacts ring;
  int myIndex;
  std::vector<std::pair<int, Vec2>> places;
};

TEST(SeatGeometry, ThirteenCardRingPlacesEachSeat) {
  const RingFacts six{kW, kH, 6, 1, false};
  const std::vector<RingCase> cases = {
      {"six seats, me at 4: mine bottom middle, then clockwise", six, 4,
       {{4, {kH, 0}}, {5, {0, 0}}, {6, {0, kH - 20}}, {1, {kH, kH}}, {2, {kW - 20, kH - 20}}, {3, {kW, 0}}}},
      {"six seats watched: seat k at (k - 1) steps", six, 0,
       {{1, {kH, 0}}, {2, {0, 0}}, {3, {0, kH - 20}}, {4, {kH, kH}}, {5, {kW - 20, kH - 20}}, {6, {kW, 0}}}},
      {"two seats: the other at the middle of the top edge", {kW, kH, 2, 1, false}, 2,
       {{2, {kW / 2, 0}}, {1, {kW / 2, kH}}}},
      {"pool of three seated: bottom, left side, right side, never the top", {kW, kH, 3, 3, true}, 1,
       {{1, {kW / 2, 0}}, {2, {0, kH / 2}}, {3, {kW, kH / 2}}}},
      {"pool of three watched: no exception, the third at the top", {kW, kH, 3, 3, true}, 0,
       {{1, {kW / 2, 0}}, {2, {0, kH / 2}}, {3, {kW / 2, kH}}}},
      {"public three seats near the top right corner: 140 in on the top edge", {kW, kH, 3, 0, false}, 1,
       {{1, {kW / 2, 0}}, {2, {0, kH - 20}}, {3, {kW - 140, kH}}}},
      {"private three seats: the pulled-in corner", {kW, kH, 3, 1, false}, 1,
       {{1, {kW / 2, 0}}, {2, {0, kH - 20}}, {3, {kW - 20, kH - 20}}}},
      {"public three seats near the top left corner", {kW, 280, 3, 0, false}, 1,
       {{1, {kW / 2, 0}}, {2, {140, 280}}}},
      {"private three seats near the top left corner", {kW, 280, 3, 1, false}, 1,
       {{1, {kW / 2, 0}}, {2, {20, 260}}}},
  };
  for (const auto& c : cases) {
    const auto places = seat_geometry::ringPlaces(c.ring, c.myIndex);
    for (const auto& [index, expected] : c.places) {
      ASSERT_TRUE(places.count(index)) << c.what << " seat " << index;
      EXPECT_NEAR(places.at(index).x, expected.x, 0.01) << c.what << " seat " << index;
      EXPECT_NEAR(places.at(index).y, expected.y, 0.01) << c.what << " seat " << index;
    }
  }
}

TEST(SeatGeometry, HandTurnsToFaceTheTable) {
  struct Case {
    Vec2 place;
    float ringX;
    float angle;
  };
  const std::vector<Case> cases = {
      {{0, 40}, 480, 90},      // left edge
      {{300, kH}, 480, 180},   // top edge
      {{600, 0}, 480, -90},    // right of the ring's own x
      {{300, 0}, 480, 90},     // left of it
      {{480, 0}, 480, 0},      // level with it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seat_geometry::handRotation(c.place, kH, c.ringX), c.angle) << c.place.x << "," << c.place.y;
  }
}

// The 21-card places of the other seats, as the share of the content width on
// the top edge, or one of the side places.
constexpr float kLeftEdge = -1;
constexpr float kRight = -2;

struct MultiLineCase {
  int seats;
  int myIndex;
  std::vector<std::pair<int, float>> others;  // index, share of W or a side place
};

TEST(SeatGeometry, TwentyOneCardPlacesFollowTheCursor) {
  const std::vector<MultiLineCase> cases = {
      {2, 1, {{2, kRight}}},
      {2, 0, {{1, 0.1f}, {2, kRight}}},
      {3, 1, {{2, 0.1f}, {3, kRight}}},
      {3, 0, {{1, 0.1f}, {2, 0.9f}, {3, kRight}}},
      {4, 1, {{2, 0.1f}, {3, 0.5f}, {4, kRight}}},
      {4, 0, {{1, 0.1f}, {2, 0.5f}, {3, kLeftEdge}, {4, kRight}}},
      {5, 1, {{2, 0.1f}, {3, 0.3667f}, {4, 0.9667f}, {5, kRight}}},
      {5, 0, {{1, 0.1f}, {2, 0.3667f}, {3, 0.9667f}, {4, kLeftEdge}, {5, kRight}}},
      {6, 4, {{5, 0.1f}, {6, 0.3f}, {1, 0.75f}, {2, 0.9f}, {3, kRight}}},
      {6, 0, {{1, 0.1f}, {2, 0.3f}, {3, 0.75f}, {4, 0.9f}, {5, kLeftEdge}, {6, kRight}}},
  };
  const engine::Size content{100, 110};
  for (const auto& c : cases) {
    seat_geometry::MultiLineFacts facts;
    facts.contentWidth = kW;
    facts.boxWidth = kW;
    facts.boxHeight = kH;
    facts.visibleHeight = 640;
    facts.cardHeight = 112;
    facts.panelBoxHeight = 103.2f;
    facts.panelContentHeight = 86;
    facts.maxPlayers = c.seats;
    facts.myIndex = c.myIndex;
    facts.mapSize = c.seats;
    std::map<int, seat_geometry::SeatBox> seats;
    for (int index = 1; index <= c.seats; ++index) seats[index] = {content, 1};
    const auto places = seat_geometry::multiLinePlaces(facts, seats);
    const std::string what = std::to_string(c.seats) + " seats, me at " + std::to_string(c.myIndex);
    auto sideHeight = [&facts](float boxHeight) {
      return 2 * facts.cardHeight - 0.5f * (facts.visibleHeight - facts.boxHeight) +
             0.5f * (facts.panelBoxHeight - boxHeight) - 0.25f * (facts.panelBoxHeight - facts.panelContentHeight) -
             3.5f;
    };
    if (c.myIndex >= 1) {
      const auto& mine = places.at(c.myIndex);
      EXPECT_FALSE(mine.scaled) << what;
      EXPECT_NEAR(mine.position.x, -35, 0.01) << what;
      EXPECT_NEAR(mine.position.y, sideHeight(110), 0.01) << what;
    }
    ASSERT_EQ(places.size(), c.others.size() + (c.myIndex >= 1 ? 1 : 0)) << what;
    for (const auto& [index, share] : c.others) {
      const auto& place = places.at(index);
      EXPECT_TRUE(place.scaled) << what << " seat " << index;
      if (share == kRight) {
        EXPECT_NEAR(place.position.x, kW + 0.35f * 72, 0.01) << what << " seat " << index;
        EXPECT_NEAR(place.position.y, sideHeight(110 * 0.72f), 0.01) << what << " seat " << index;
      } else if (share == kLeftEdge) {
        EXPECT_NEAR(place.position.x, -35, 0.01) << what << " seat " << index;
        EXPECT_NEAR(place.position.y, kH * 0.5f + 5, 0.01) << what << " seat " << index;
      } else {
        EXPECT_NEAR(place.position.x, share * kW, 0.05) << what << " seat " << index;
        EXPECT_NEAR(place.position.y, kH, 0.01) << what << " seat " << index;
      }
    }
  }
}

TEST(SeatGeometry, TwentyOneCardSideSeatsStandClearOfTheHand) {
  // Level with the card rows is y 115.8 for my panel (103.2 high) and 121.96
  // for the other seat (70 x 44 at 0.72, 31.68 high) at the right place: each
  // must end 5 above the hand's top.
  const struct { float handTop; float mine; float right; } cases[] = {
      {0, 115.8f, 121.96f},     // the hand's top not known: level with the card rows
      {20, 115.8f, 121.96f},    // a low hand: the level places are clear already
      {120, 176.6f, 140.84f},   // lanes and glow strip reach 120 up the ring: both seats rise over them
      {200, 256.6f, 220.84f},
  };
  for (const auto& c : cases) {
    seat_geometry::MultiLineFacts facts;
    facts.contentWidth = kW;
    facts.boxWidth = kW;
    facts.boxHeight = 380;
    facts.visibleHeight = 640;
    facts.cardHeight = 112;
    facts.panelBoxHeight = 103.2f;
    facts.panelContentHeight = 86;
    facts.maxPlayers = 2;
    facts.myIndex = 1;
    facts.mapSize = 2;
    facts.handTop = c.handTop;
    std::map<int, seat_geometry::SeatBox> seats = {{1, {{70, 44}, 1}}, {2, {{70, 44}, 1}}};
    const auto places = seat_geometry::multiLinePlaces(facts, seats);
    EXPECT_NEAR(places.at(1).position.y, c.mine, 0.05) << c.handTop;
    EXPECT_NEAR(places.at(1).position.x, -0.35f * 70, 0.01) << c.handTop;
    EXPECT_NEAR(places.at(2).position.y, c.right, 0.05) << c.handTop;
    EXPECT_NEAR(places.at(2).position.x, kW + 0.35f * 70 * 0.72f, 0.01) << c.handTop;
  }
}

TEST(SeatGeometry, TwentyOneCardEmptySeatMovesOnlyTheCursor) {
  seat_geometry::MultiLineFacts facts;
  facts.contentWidth = kW;
  facts.boxWidth = kW;
  facts.boxHeight = kH;
  facts.maxPlayers = 6;
  facts.myIndex = 0;
  facts.mapSize = 6;
  std::map<int, seat_geometry::SeatBox> seats;
  for (int index : {2, 3, 6}) seats[index] = {{100, 110}, 1};
  const auto places = seat_geometry::multiLinePlaces(facts, seats);
  // Seat 1 is empty: the cursor takes 0.1 W without a step, so seat 2 stands
  // at the cursor itself and the first seat's offset never applies.
  EXPECT_EQ(places.count(1), 0u);
  EXPECT_NEAR(places.at(2).position.x, 0.1f * kW, 0.01);
  EXPECT_NEAR(places.at(3).position.x, 0.1f * kW + 150 + 0.8f * 150, 0.01);
}

TEST(SeatGeometry, GiftTakesTheCornerFacingTheTable) {
  const engine::Size ring{kW, kH};
  const engine::Size seat{100, 110};
  struct Case {
    Vec2 place;
    Vec2 gift;
  };
  const std::vector<Case> cases = {
      {{10, 10}, {0, 110}},    // left, lower
      {{10, 200}, {0, 0}},     // left, upper
      {{500, 10}, {100, 110}}, // right, lower
      {{500, 200}, {100, 0}},  // right, upper
      {{300, 150}, {100, 0}},  // the middle counts as right and upper
  };
  for (const auto& c : cases) {
    const Vec2 gift = seat_geometry::giftPosition(c.place, ring, seat);
    EXPECT_EQ(gift.x, c.gift.x) << c.place.x << "," << c.place.y;
    EXPECT_EQ(gift.y, c.gift.y) << c.place.x << "," << c.place.y;
  }
  EXPECT_EQ(seat_geometry::crownPosition(seat).x, 50);
  EXPECT_EQ(seat_geometry::crownPosition(seat).y, 0);
}

TEST(SeatGeometry, SmallHandFansTenDegreesPerCard) {
  const auto one = seat_geometry::handFan(1, 70, 44);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].angle, -5);
  EXPECT_FLOAT_EQ(one[0].position.x, 35 - 0.5f);
  EXPECT_FLOAT_EQ(one[0].position.y, 4.4f - 1);
  const auto two = seat_geometry::handFan(2, 70, 44);
  EXPECT_EQ(two[0].angle, -10);
  EXPECT_EQ(two[1].angle, 0);
  EXPECT_FLOAT_EQ(two[1].position.x, 35);
  EXPECT_FLOAT_EQ(two[1].position.y, 4.4f - 1);
  const auto thirteen = seat_geometry::handFan(13, 70, 44);
  EXPECT_EQ(thirteen.front().angle, -65);
  EXPECT_EQ(thirteen.back().angle, 55);
  // Cards right of the middle droop by 2 units per step away from it.
  EXPECT_FLOAT_EQ(thirteen[7].position.y - thirteen[8].position.y, 2);
}

}  // namespace
