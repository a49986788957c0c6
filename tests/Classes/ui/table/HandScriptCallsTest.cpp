// The hand's calls into the shipped rules scripts through the script bridge,
// and the points the hand shows against the strength it sends with a throw.

#include <gtest/gtest.h>

#include <sstream>

#include "Classes/ui/table/HandPoints.h"
#include "Classes/ui/table/HandScriptCalls.h"
#include "engine/core/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "velmo/LuaHelper.h"

namespace {

// Codes from names: value A 2-9 T J Q K, suit C D H S; JK the printed joker.
std::vector<int> codes(const std::string& names) {
  static const std::string kValues = "A23456789TJQK", kSuits = "CDHS";
  std::vector<int> out;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    if (name == "JK") {
      out.push_back(0);
    } else {
      out.push_back(static_cast<int>(kValues.find(name[0]) + 1 + kSuits.find(name[1]) * 13));
    }
  }
  return out;
}

// Groups written "AC 2C 3C | 5D 6D JK | ...".
std::vector<std::vector<int>> groups(const std::string& text) {
  std::vector<std::vector<int>> out;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, '|')) out.push_back(codes(part));
  return out;
}

class HandScriptCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->addSearchPath(RUMMY_RESOURCES_DIR "/scripts");
    ASSERT_TRUE(rules_.initializeLuaEmbeddedInClient("rummy_brain_variation_new.lua"));
    ASSERT_TRUE(strength_.initializeLuaEmbeddedInClient("hand_rating.lua"));
  }
  void TearDown() override {
    engine::FileUtils::getInstance()->resetForTesting();
    engine::LuaEngine::end();
  }

  velmo::LuaHelper rules_;
  velmo::LuaHelper strength_;
};

TEST_F(HandScriptCalls, ArgumentsReachTheScriptsInTheirOrder) {
  EXPECT_EQ(hand_script::wildValue(18, -1), "18");
  EXPECT_EQ(hand_script::wildValue(0, -1), "0");      // a printed joker as wild, no other wild card
  EXPECT_EQ(hand_script::wildValue(0, 44), "44");
  EXPECT_EQ(hand_script::wildValue(-1, -1), "0");
  EXPECT_EQ(hand_script::sideWildValue(-1), "-1");
  EXPECT_EQ(hand_script::sideWildValue(0), "-1");
  EXPECT_EQ(hand_script::sideWildValue(21), "21");

  // Wild "18" (every five): the wild value is the first argument, the cards
  // object the second; count_points takes them the other way round.
  EXPECT_EQ(hand_script::rateGroup(&rules_, "18", codes("2C 5H 4C")), "impure");
  EXPECT_EQ(hand_script::rateGroup(&rules_, "0", codes("2C 5H 4C")), "invalid");
  EXPECT_EQ(hand_script::groupPoints(&rules_, codes("AC KC 5H JK"), "18"), "20");
  EXPECT_EQ(hand_script::groupPoints(&rules_, codes("AC KC 5H JK"), "0"), "25");
  // 21 cards: wild 7D (20), upper 8D (21), lower 6D (19), in that order.
  EXPECT_EQ(hand_script::rateTwentyOneCardGroup(&rules_, "20", "21", "19", codes("3C 8D 5C")), "impure");
  EXPECT_EQ(hand_script::rateTwentyOneCardGroup(&rules_, "20", "-1", "-1", codes("3C 8D 5C")), "invalid");
  EXPECT_EQ(hand_script::rateTwentyOneCardGroup(&rules_, "20", "21", "19", codes("5S 5S")), "zivezi");

  // The throw: the thrown card (both copies) leaves the hand text; the
  // strength is the integer under "4".
  EXPECT_EQ(hand_script::handText({1, 2, 3, 2}, 2), "1,3");
  EXPECT_EQ(hand_script::handText({1, 2, 3}, -1), "1,2,3");
  std::vector<int> hand = codes("AC 2C 3C 4C 5D 6D 7D 9S 9H 9D KC KD KH 8H");
  EXPECT_EQ(hand_script::handStrength(&strength_, -1, hand, 34), 0);    // 8H thrown
  EXPECT_EQ(hand_script::handStrength(&strength_, -1, hand, -1), 8);    // none thrown: 8H left
  EXPECT_EQ(hand_script::handStrength(&strength_, -1, {5}, 5), 0);      // an empty hand text
}

TEST_F(HandScriptCalls, WithoutAUsableScriptNothingIsRated) {
  velmo::LuaHelper notLoaded;
  EXPECT_FALSE(hand_script::usable(&notLoaded));
  EXPECT_FALSE(hand_script::usable(nullptr));
  EXPECT_EQ(hand_script::rateGroup(nullptr, "18", codes("2C 3C 4C")), "invalid");
  EXPECT_EQ(hand_script::rateTwentyOneCardGroup(&notLoaded, "18", "-1", "-1", codes("2C 3C 4C")), "invalid");
  EXPECT_EQ(hand_script::groupPoints(&notLoaded, codes("2C 3C 4C"), "18"), "");
  EXPECT_EQ(hand_script::handStrength(nullptr, -1, codes("2C 3C 4C"), -1), 0);
}

// For each hand, its best grouping is rated group by group through the rules
// script and counted as the hand shows it; that count must be the strength
// the hand-strength script gives for the whole hand.
TEST_F(HandScriptCalls, PointsShownForTheBestGroupingAreTheStrengthSent) {
  struct Case {
    int wild;
    const char* grouping;
    int points;
  };
  const Case thirteen[] = {
      {-1, "AC 2C 3C | 5D 6D JK | 9S 9H 9D | KC KD KH | 7S", 80},   // the second life has 3 cards
      {-1, "AC 2C 3C | 5D 6D JK JK | 9S 9H 9D | KC KD KH", 0},
      {-1, "AC 2C 3C 4C | 5D 6D JK | 9S 9H 9D | KC KD 7S", 27},
      {-1, "AC 2C 3C | 4D 5D 6D | 7S 8S 9S TS | 7H 7C 5H", 19},
      {18, "2D 3D 4D | 9C 5S JC 5H | 8S 8D 8C | 4H 6H KH", 20},
      {-1, "AC 2C 3C | 4D 5D 6D | 7H 7S 7C | 9S TS JS | 5H", 80},
  };
  for (const Case& c : thirteen) {
    std::vector<hand_points::Group> rated;
    std::vector<int> hand;
    const std::string wild = hand_script::wildValue(c.wild, -1);
    for (const std::vector<int>& g : groups(c.grouping)) {
      rated.push_back({hand_script::rateGroup(&rules_, wild, g), static_cast<int>(g.size()),
                       hand_points::pointsFromText(hand_script::groupPoints(&rules_, g, wild))});
      hand.insert(hand.end(), g.begin(), g.end());
    }
    EXPECT_EQ(hand_points::countThirteenCardHand(rated).points, c.points) << c.grouping;
    EXPECT_EQ(hand_script::handStrength(&strength_, c.wild, hand, -1), c.points) << c.grouping;
  }
  struct TwentyOneCase {
    int wild, upperCode, lowerCode;  // the table's upper and lower wild cards (-1 none)
    const char* grouping;
    int points;
  };
  const TwentyOneCase twentyOne[] = {
      {-1, -1, -1, "AC 2C 3C | 4D 5D 6D | 2S 2H 2D | 4S 4H 4C | 6S 6H 6C | 8S 8H 8C | TS TH TD", 120},
      {-1, -1, -1, "AC 2C 3C | 4D 5D 6D | 7H 8H 9H | KS KD KC | QS QH QD | 5S 6S 7S 8S 9S | 4H", 4},
      {-1, -1, -1, "2C 2C | 3D 3D | 4H 4H | 5S 5S | 6C 6C | 7D 7D | 9S JS KH 9H JD KC QS 8H TD", 86},
      {-1, -1, -1, "AS AS AS | 2C 3C 4C | 5D 6D 7D | 9H 9H | KC KD KH | QS QH QD | 8S 8C 4H 7H", 45},
      // Wild 7D: upper 8D and lower 6D stand in and count nothing.
      {20, 21, 19, "AC 2C 3C | 4S 5S 6S | 9H TH JH | KS KD KC | 3D 8D 5D | 2H 6D 4H | 9C 9S 9D", 0},
  };
  for (const TwentyOneCase& c : twentyOne) {
    const std::string wild = hand_script::wildValue(c.wild, -1);
    const int upperCode = c.upperCode;
    const int lowerCode = c.lowerCode;
    const std::string upper = hand_script::sideWildValue(upperCode);
    const std::string lower = hand_script::sideWildValue(lowerCode);
    std::vector<hand_points::TypedGroup> typed;
    std::vector<int> hand;
    for (const std::vector<int>& g : groups(c.grouping)) {
      std::vector<int> counted;
      for (int code : g) {
        if (code != upperCode && code != lowerCode) counted.push_back(code);
      }
      typed.push_back({hand_points::groupTypeFromWord(hand_script::rateTwentyOneCardGroup(&rules_, wild, upper, lower, g)),
                       static_cast<int>(g.size()),
                       hand_points::pointsFromText(hand_script::groupPoints(&rules_, counted, wild))});
      hand.insert(hand.end(), g.begin(), g.end());
    }
    EXPECT_EQ(hand_points::shownTwentyOneCardPoints(hand_points::countTwentyOneCardHand(typed, 0)), c.points)
        << c.grouping;
    EXPECT_EQ(hand_script::handStrength(&strength_, c.wild, hand, -1), c.points) << c.grouping;
  }
}

}  // namespace
