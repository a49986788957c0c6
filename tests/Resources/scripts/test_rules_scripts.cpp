// The shipped rules scripts, called the way the table screen calls them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include <lua.hpp>

#include "RulesScriptHarness.h"
#include "engine/lua/LuaSandbox.h"

namespace rules_test {
namespace {

constexpr const char* kScripts = RUMMY_RESOURCES_DIR "/scripts";

class RulesScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts_ = std::make_unique<RulesScriptHarness>(kScripts);
    ASSERT_TRUE(scripts_->loaded()) << scripts_->loadError();
  }

  std::string validate(const std::string& wild, const std::string& cards) {
    return word(scripts_->callString("validate_meld", {Arg::Text(wild), Arg::Cards(CardCodes(cards))}));
  }
  std::string variation(const std::string& wild, const std::string& upper, const std::string& lower,
                        const std::vector<std::string>& codes) {
    return word(scripts_->callString(
        "variation_validate_meld",
        {Arg::Text(wild), Arg::Text(upper), Arg::Text(lower), Arg::Cards(codes)}));
  }
  std::string points(const std::vector<std::string>& codes, const std::string& wild) {
    return word(scripts_->callString("count_points", {Arg::Cards(codes), Arg::Text(wild)}));
  }
  // The hand strength as the hand code reads it: the integer under "4".
  Table rate(long long wild, const std::string& hand) {
    Reply reply = scripts_->callTable("checkForBestHandTest", {Arg::Integer(wild), Arg::Text(hand)});
    EXPECT_FALSE(reply.isError) << reply.errorMessage;
    return reply.table;
  }
  long long strength(long long wild, const std::string& names) {
    Table t = rate(wild, HandText(names));
    auto it = t.find("4");
    if (it == t.end() || !std::holds_alternative<long long>(it->second)) {
      ADD_FAILURE() << "no integer under \"4\"";
      return -1;
    }
    return std::get<long long>(it->second);
  }

  std::unique_ptr<RulesScriptHarness> scripts_;

 private:
  static std::string word(const Reply& reply) {
    EXPECT_FALSE(reply.isError) << reply.errorMessage;
    return reply.text;
  }
};

// ---- validate_meld: one group of a 13-card hand ----------------------------

struct MeldCase {
  const char* wild;
  const char* cards;
  const char* word;
};

TEST_F(RulesScripts, ValidateMeldClassifiesThirteenCardGroups) {
  // Wild "18" is the five of diamonds: every five is a wild card.
  const MeldCase cases[] = {
      {"18", "2C 3C 4C", "pure"},
      {"18", "4C 2C 3C", "pure"},                 // hand order need not be sorted
      {"18", "AC 2C 3C", "pure"},                 // ace low
      {"18", "QH KH AH", "pure"},                 // ace high
      {"18", "9S TS JS QS KS AS", "pure"},
      {"18", "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "pure"},
      {"18", "4D 5D 6D", "pure"},                 // a wild card at its own place
      {"18", "KH AH 2H", "invalid"},              // no wrap-around
      {"18", "KH AH JK", "impure"},
      {"18", "2C JK 4C", "impure"},
      {"18", "2C 5H 4C", "impure"},               // a five stands in for the three
      {"18", "JK 9S JK", "impure"},
      {"18", "3H 4H 6H", "invalid"},
      {"18", "2C 3D 4C", "invalid"},
      {"18", "7C 7H 7S", "set"},
      {"18", "7C 7H 7S 7D", "set"},
      {"18", "7C JK 7S", "set"},
      {"18", "7C 7H 5S", "set"},
      {"18", "7C 7C 7H", "invalid"},              // one suit twice
      {"18", "7C 7H 7S 7D JK", "invalid"},        // a set has at most four cards
      {"18", "JK JK", "joker"},
      {"18", "JK 5S 5H", "joker"},
      {"18", "2C 3C", "invalid"},
      {"18", "9D", "invalid"},
      {"18", "", "invalid"},
      {"0", "5S 6S JK", "impure"},                // no wild value: only the joker
      {"0", "5S 6S 5H", "invalid"},
      {"-1", "5S 6S 5H", "invalid"},
      {"-0", "5S 6S 5H", "invalid"},              // "-0" is no code: no wild value
      {"x", "5S 6S 5H", "invalid"},
  };
  for (const MeldCase& c : cases) {
    EXPECT_EQ(validate(c.wild, c.cards), c.word) << "wild " << c.wild << ": " << c.cards;
  }
}

TEST_F(RulesScripts, ValidateMeldRejectsCodesOutsideTheDeck) {
  const std::vector<std::vector<std::string>> groups = {
      {"2", "3", "53"}, {"2", "3", "-1"}, {"2", "-0", "4"}, {"2", "x", "4"}, {"2", "3.5", "4"}, {"2", "", "4"}};
  for (const auto& g : groups) {
    Reply r = scripts_->callString("validate_meld", {Arg::Text("18"), Arg::Cards(g)});
    EXPECT_EQ(r.text, "invalid") << g[1] << " " << g[2];
    EXPECT_EQ(points(g, "18"), "0");
  }
  // Not a table at all.
  Reply r = scripts_->callString("validate_meld", {Arg::Text("18"), Arg::Text("2,3,4")});
  EXPECT_FALSE(r.isError);
  EXPECT_EQ(r.text, "invalid");
}

TEST_F(RulesScripts, CardsAreReadInTheirListOrderAcrossDigitBoundaries) {
  // Keys "cards9", "cards10", "cards11" sort as text in another order; the
  // group must still be read whole.
  RulesScriptHarness::listCounterForTesting() = 9;
  EXPECT_EQ(validate("18", "2C 3C 4C"), "pure");
  RulesScriptHarness::listCounterForTesting() = 99999;
  EXPECT_EQ(points(CardCodes("KC AC 9H"), "18"), "29");
  // A plain list under "cards" is read as well.
  lua_State* L = scripts_->state();
  luaL_dostring(L, "return validate_meld('18', {cards = {'2', '3', '4'}})");
  EXPECT_STREQ(lua_tostring(L, -1), "pure");
  lua_settop(L, 0);
}

// ---- variation_validate_meld: one group of a 21-card hand ------------------

TEST_F(RulesScripts, VariationValidateMeldClassifiesTwentyOneCardGroups) {
  // Wild seven of diamonds (20), upper wild 8D (21), lower wild 6D (19).
  struct Case {
    const char* upper;
    const char* lower;
    const char* cards;
    const char* word;
  };
  const Case cases[] = {
      {"21", "19", "5S 5S 5S", "tunnela"},
      {"21", "19", "5S 5S", "zivezi"},
      {"21", "19", "8D 8D", "zivezi"},            // a pair of upper wild cards
      {"21", "19", "7D 7D 7D", "tunnela"},
      {"21", "19", "5S 5S 5S 5S", "invalid"},
      {"21", "19", "5S 5H", "invalid"},
      {"21", "19", "JK JK", "joker"},
      {"21", "19", "JK JK JK", "joker"},
      {"21", "19", "6D 7D 8D", "pure"},           // lower, wild and upper in place
      {"21", "19", "9H TH JH QH", "pure"},
      {"21", "19", "QC KC AC", "pure"},
      {"21", "19", "KC AC 2C", "invalid"},
      {"21", "19", "3C 8D 5C", "impure"},         // the upper wild card stands in
      {"21", "19", "3C 6D 5C", "impure"},         // the lower wild card stands in
      {"21", "19", "3C 7H 5C", "impure"},         // any seven stands in
      {"21", "19", "3C 6H 5C", "invalid"},        // the six of hearts is no wild card
      {"21", "19", "8D 6D 7S", "joker"},
      {"21", "19", "9H 9C 9S", "set"},
      {"21", "19", "9H 9C 8D", "set"},
      {"21", "19", "9H 9H 9S", "invalid"},
      {"21", "19", "2H", "invalid"},
      {"-1", "-1", "3C 8D 5C", "invalid"},        // no upper or lower wild card
      {"-1", "-1", "6D 7D 8D", "pure"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(variation("20", c.upper, c.lower, CardCodes(c.cards)), c.word)
        << c.upper << "/" << c.lower << ": " << c.cards;
  }
  EXPECT_EQ(variation("0", "-1", "-1", CardCodes("3C 7H 5C")), "invalid");
  EXPECT_EQ(variation("20", "-0", "-0", CardCodes("3C JK 5C")), "impure");   // "-0": no upper, lower
  EXPECT_EQ(variation("20", "-0", "-0", CardCodes("3C 8D 5C")), "invalid");
  EXPECT_EQ(variation("20", "21", "19", {"2", "99", "4"}), "invalid");
}

// ---- count_points ----------------------------------------------------------

TEST_F(RulesScripts, CountPointsSumsTheGroupsCards) {
  struct Case {
    const char* cards;
    const char* wild;
    const char* points;
  };
  const Case cases[] = {
      {"AC KC 5H JK", "-1", "25"},   // ace and king 10, five 5, joker 0
      {"AC KC 5H JK", "18", "20"},   // wild five of diamonds: every five is 0
      {"AC KC 5H JK", "0", "25"},    // a printed joker as wild: no wild value
      {"5H 5S", "18", "0"},          // fives are wild
      {"5H", "0", "5"},              // no wild value
      {"TC JC QC", "18", "30"},
      {"2C 3C 4C", "18", "9"},       // a plain sum, whatever the group is
      {"9H", "-1", "9"},
      {"", "18", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(points(CardCodes(c.cards), c.wild), c.points) << c.cards << " wild " << c.wild;
  }
}

// ---- checkForBestHandTest: the whole hand -----------------------------------

struct HandCase {
  long long wild;
  const char* hand;
  long long strength;
  const char* why;
};

TEST_F(RulesScripts, BestHandRatesThirteenCardHands) {
  // The table's rule: a pure sequence as first life and a second sequence of
  // at least 4 cards (any length when the first life has 4); without both
  // lives the hand shows 80. Rows marked "was" held the earlier rule, which
  // took any second sequence and counted sets and sequences without lives.
  const HandCase cases[] = {
      {-1, "AC 2C 3C 4D 5D 6D 7H 7S 7C 9S TS JS QS", 0, "all melded, 9S-QS the 4-card life"},
      {-1, "AC 2C 3C 4D 5D 6D 7H 7S 7C 9S TS JS 5H", 80,
       "every sequence has 3 cards: no second life (was 5)"},
      {-1, "AC 2C 3C 4D 5D 6D 7H 7S 7C 8S 9S TS 5H", 19, "7S leaves the set for the 4-card life"},
      {-1, "AC 2C 3C 5D 6D JK 9S 9H 9D KC KD KH 7S", 80, "a 3-card second life (was 7)"},
      {-1, "AC 2C 3C 5D 6D JK JK 9S 9H 9D KC KD KH", 0, "two jokers make the second life 4 cards"},
      {-1, "AC 2C 3C 4C 5D 6D JK 9S 9H 9D KC KD 7S", 27, "a 4-card first life takes a 3-card second"},
      {-1, "QC KC AC 4D 5D 6D 7H 7S 7C 9S TS JS QS", 0, "ace high"},
      {-1, "KC AC 2C 4D 5D 6D 7H 7S 7C 8S 9S TS JS", 22, "no wrap: K A 2 left"},
      {-1, "2C 3C 4C 5C 7D 8D JK 9S 9H 9D 6H KC QC", 21,
       "the joker completes Q K, not 7 8 (best grouping, not the first)"},
      {-1, "2C 3C 4C 7D 7H 7S 2D 2H 2S 3D 3H 5S 6D", 80, "one pure sequence and no second (was 44)"},
      {-1, "2C 4C 6C 2D 4D 6D 2H 4H 6H 3S 5S 7S 9S", 80, "no pure sequence (was 60)"},
      {-1, "AC 3C 5C 7D 9D JD KH 2H 4H 6S 8S TS QS", 80, "94 points capped at 80"},
      {18, "4H 5H 6H 9C 5S JC 8S 8D 8C 2D 3D 4D KH", 20,
       "wild fives: 2D-4D pure, 5S and 5H carry 9C-QC; 4H 6H KH left (was 10)"},
      {18, "4H 5H 6H 7H 9C 5S JC 8S 8D 8C 2D 3D 4D", 0, "wild fives: 5H natural, 5S substitute"},
      {-1, "4H 5H 6H 7H 9C 5S JC 8S 8D 8C 2D 3D 4D", 24, "the same without wild cards: 9C 5S JC left"},
      {0, "4H 5H 6H 7H 9C 5S JC 8S 8D 8C 2D 3D 4D", 24, "a printed joker as wild: no wild value"},
      {-1, "JK JK AC 2C 3C 5H 9S 9H 9D KC KD KH 4H", 0, "4H 5H and the jokers: the 4-card life"},
      {-1, "JK JK AC 2C 3C 5H 9S 9H 9D KC KD KH 4S", 80,
       "two jokers carry 5H or 4S into 3 cards only (was 4)"},
      {-1, "JK JK AC 2C 3C 4C 9S 9H 9D KC KD 5H 4S", 19, "the jokers take KC into the second life"},
      // A wild card at the end of a pure sequence of 4 cards or more (wild
      // eights) does as well as a substitute.
      {8, "5H 6H 7H 8H 2C 3C 4C 5C KC KD 9S 9D 4D", 22, "8H leaves 5H 6H 7H for KC KD; 9S 9D 4D left"},
      {8, "5H 6H 7H 8H 9S TS JS KD KC KH 2C 4D 9C", 15, "8H with 9S TS JS or with 5H 6H 7H: 2C 4D 9C left"},
      {8, "8H 9H TH JH 2C 3C 4C 5C KC KD 9S 9D 9C", 0, "8H leaves 9H TH JH for KC KD"},
  };
  for (const HandCase& c : cases) {
    EXPECT_EQ(strength(c.wild, c.hand), c.strength) << c.why << ": " << c.hand;
  }
}

TEST_F(RulesScripts, BestHandRatesTwentyOneCardHands) {
  const HandCase cases[] = {
      {-1, "AC 2C 3C 4D 5D 6D 7H 8H 9H KS KD KC QS QH QD 5S 6S 7S 8S 9S TS", 0, "all melded"},
      {-1, "AC 2C 3C 4D 5D 6D 7H 8H 9H KS KD KC QS QH QD 5S 6S 7S 8S 9S 4H", 4, "4H left"},
      {-1, "AC 2C 3C 4D 5D 6D KS KH KC JS JH JC 9S 9H 9C 7S 7H 7C 5S 5H 5C", 120,
       "two pure sequences only"},
      {-1, "AC 2C 3C 4D 5D 6D 2S 2H 2D 4S 4H 4C 6S 6H 6C 8S 8H 8C TS TH TD", 120,
       "two pure sequences only: a flat 120, not the 86 outside them"},
      {-1, "AC 2C 3C 4D 5D 6D 7H 8H 9H 2S 2H 2D 4S 4H 4C 6S 6H 6C 8S 8D 8C", 0,
       "three pure sequences: the sets count nothing"},
      {-1, "AC 2C 3C 4D 5D 6D 9S 9S 9S KS KH KC JS JH JC 7S 7H 7C 5S 5H 5C", 0,
       "a tunnela is the third pure meld"},
      {-1, "5S 5S 5S 9H 9H 9H KD KD KD 2C 4C 6C 8C TC QC 2D 4D 6D 8D TD QD", 0, "three tunnelas"},
      {-1, "AS AS AS 2C 3C 4C 5D 6D 7D 9H 9H KC KD KH QS QH QD 8S 8C 4H 7H", 45,
       "a tunnela of aces is the third pure meld; the pair 9H 9H counts"},
      {-1, "2C 2C 3D 3D 4H 4H 5S 5S 6C 6C 7D 7D 8H 8H 9S 9S TC TC JD QH KS", 0, "eight zivezis"},
      {-1, "2C 2C 3D 3D 4H 4H 5S 5S 6C 6C 7D 7D 9S JS KH 9H JD KC QS 8H TD", 86,
       "six zivezis: every other card counts"},
      {20, "JK JK 7C 7H 7S 7D 8D 6D 2C 4C 6C 8C TC QC 2S 4S 6S 8S TS QS KH", 0,
       "eight jokers and wild cards"},
      {20, "AC 2C 3C 4S 5S 6S 9H TH JH KS KD KC 3D 8D 5D 2H 6D 4H 9C 9S 9D", 0,
       "upper 8D and lower 6D stand in"},
      {-1, "AC 2C 3C 4S 5S 6S 9H TH JH KS KD KC 3D 8D 5D 2H 6D 4H 9C 9S 9D", 28,
       "without a wild card 3D 5D 6D 8D 2H 4H are left"},
      {8, "5H 6H 7H 8H 2C 3C 4C 5C KC KD 9S 9D 4D 2S 3S 4S AD 2D 3D QS QH", 38,
       "the wild 8H at the end of 5H 6H 7H 8H goes to KC KD; 9S 9D QS QH left"},
  };
  for (const HandCase& c : cases) {
    EXPECT_EQ(strength(c.wild, c.hand), c.strength) << c.why << ": " << c.hand;
  }
}

TEST_F(RulesScripts, BestHandKeepsItsStrengthOnTheHandsSearchedLongest) {
  // The slowest hands the benchmark's climb found (most of one suit, copies
  // of its cards, wild cards at their own places and printed jokers), and
  // hands where the lone-card bound is tight: a change that speeds the
  // search must leave every strength here as it is.
  struct CodeCase {
    long long wild;
    const char* codes;
    long long strength;
  };
  const CodeCase codeCases[] = {
      {33, "48,33,0,44,52,15,0,40,41,42,44,45,46", 7},
      {31, "15,32,43,26,45,44,21,18,16,17,18,19,20", 14},
      {6, "19,6,45,4,47,18,5,3,10,13,20,7,8", 18},
      {19, "25,0,32,32,15,20,14,15,16,17,18,19,20", 2},
      {7, "20,5,25,15,44,0,16,15,16,17,18,19,20", 5},
      {19, "52,14,27,40,1,0,40,41,42,44,45,46,46", 17},
      {6, "37,19,24,16,25,50,21,14,17,18,19,20,15", 0},
      {47, "50,21,47,0,19,41,42,50,43,44,45,46,40", 16},
      {7, "1,7,9,6,21,0,1,2,3,4,5,8,9", 27},
      {4, "2,4,0,47,8,34,29,9,3,48,30,31,16", 21},
      {24, "51,11,50,47,41,43,45,46,47,48,49,50,51", 6},
      // The wild card kept at its own place is a substitute for a lone card too.
      {32, "10,9,52,8,6,0,7,15,16,31,47,18,44", 13},
      // The 4-card life from J Q K A of a suit; one from a wild card kept at
      // its own place standing in as a substitute.
      {34, "51,0,31,42,34,40,3,21,10,16,6,52,49", 11},
      {27, "19,28,21,49,14,18,33,43,16,17,51,22,20", 13},
      {45, "27,40,35,5,51,45,38,40,42,43,45,45,46,46,44,50,51,52,42,48,44", 8},
      {21, "21,17,23,33,36,9,45,2,19,47,5,18,46,20,50,15,48,49,22,43,26", 29},
      {49, "39,3,48,50,6,33,48,1,42,47,32,23,40,9,0,19,47,47,31,41,43", 6},
      // A card held three times is a tunnela, not three lone cards.
      {44, "31,39,30,1,19,13,30,43,16,46,40,40,39,41,15,51,4,44,39,42,12", 17},
      // A natural held three times stays a tunnela while a substitute takes
      // its place in a sequence (wild nines): JS 9C KS with 9C as the queen,
      // tunnelas QS QS QS and AS AS AS, 2S 3S 4S, 5S 6S 7S, 3S 3H and the
      // joker; 4C 5D 3H left (12). Two more hands that needed the same.
      {35, "9,0,50,40,41,40,42,4,44,51,29,18,42,40,52,29,46,43,51,45,51", 12},
      {13, "13,13,21,17,15,20,20,33,26,14,17,24,16,20,29,17,34,39,19,16,32", 0},
      {10, "19,15,25,19,37,16,21,25,17,9,20,15,23,24,16,17,10,15,25,24,18", 2},
      // No second life beside the only pure sequence (5C 6C 7C with a wild
      // seven, the other wild seven alone for K A): the cap.
      {20, "40,52,20,27,39,22,26,1,14,13,5,6,7", 80},
      {10, "52,10,36,9,10,22,39,48,48,37,35,26,35", 80},
      // The slowest the climb found once the search above was faster.
      {45, "15,41,19,15,19,25,0,16,17,18,16,20,21", 7},
      {21, "30,47,21,35,43,48,22,20,9,4,46,7,8", 15},
      {44, "30,17,42,36,43,44,32,16,18,31,19,29,44", 7},
      {6, "20,21,50,47,19,18,34,33,45,46,5,6,7", 13},
      {5, "20,5,1,10,3,44,10,3,2,4,5,6,7", 17},
      // The slowest once pure melds were taken out before the search (the
      // first life of 13-card hands; three pure melds of 21-card hands with
      // many wild cards kept at their places), and hands that were slow for
      // one of the two 21-card searches and fast for the other.
      {27, "21,14,19,20,21,46,40,18,15,16,17,18,19", 7},
      {24, "34,22,32,11,33,31,31,29,30,37,28,34,35", 8},
      {29, "20,9,26,0,21,0,16,15,45,17,18,19,20", 17},
      {24, "26,25,0,11,24,23,15,21,9,28,22,47,14", 11},
      {7, "1,7,2,2,11,36,32,4,21,3,4,5,8,8,10,1,6,6,6,34,34", 34},
      {24, "14,21,17,36,22,25,21,15,16,23,17,19,20,18,23,24,51,26,25,17,26", 20},
      {45, "46,20,7,19,12,7,1,4,5,6,8,20,0,21,4,2,10,1,11,13,23", 10},
      {49, "20,23,49,18,40,6,44,41,42,43,44,45,46,47,48,50,51,51,34,42,46", 21},
      {36, "52,31,36,30,39,37,0,47,28,29,30,31,38,33,34,35,36,38,22,31,32", 19},
      {6, "17,22,17,0,7,15,14,20,18,19,43,26,22,18,24,25,26,15,2,16,19", 8},
      {28, "42,45,33,5,40,41,44,28,29,31,32,33,34,33,30,35,31,27,43,22,46", 0},
      {44, "24,46,22,25,45,16,21,14,44,15,17,18,19,20,16,22,17,23,42,26,16", 6},
      {10, "3,22,38,6,5,9,1,2,3,4,7,8,9,10,11,12,13,13,4,8,10", 17},
      // Copies beyond what the runs of natural cards can hold need
      // substitutes: hands where that count is tight (jokers carrying several
      // such copies in one sequence, two of one value sharing one in a set,
      // an ace held twice with runs below and above it), and the slowest the
      // climb found once it counted them.
      {-1, "0,0,8,6,4,2,5,12,10,3,8,6,2", 10},
      {-1, "0,0,42,41,41,40,45,46,52,42,47,9,44", 14},
      {-1, "0,23,25,43,22,1,26,39,24,26,24,23,14", 14},
      {-1, "0,45,3,8,10,1,7,49,10,2,9,48,11", 15},
      {3, "0,33,27,32,39,50,37,35,31,33,30,36,38,34,32,36,9,32,39,28,38", 21},
      {50, "9,12,47,4,1,11,1,15,9,3,8,8,22,2,11,4,39,3,4,13,22", 39},
      {14, "47,50,50,0,27,46,40,41,42,43,44,45,46", 10},
      {37, "30,24,11,21,30,36,27,28,29,35,31,32,33,34,35,29,37,39,30,39,29", 10},
      {22, "35,35,37,43,36,45,26,41,42,44,42,42,47,48,49,50,51,52,40,46,50", 10},
      {1, "13,4,12,45,5,45,6,1,2,3,4,5,6,7,8,9,10,11,12,13,5", 6},
      {42, "28,38,28,32,29,27,37,30,31,33,34,26,36,37,38,39,38,35,29,29,30", 8},
      {29, "16,26,16,18,6,16,14,19,17,21,19,17,22,23,25,26,15,24,18,18,20", 4},
      // The slowest once the pure melds were tried most points first.
      {30, "43,40,40,15,0,28,1,2,3,4,5,6,7", 14},
      {47, "21,17,23,22,22,38,14,15,16,18,19,20,21,23,24,25,26,20,15,21,23", 10},
      {52, "51,21,49,14,50,21,48,17,18,19,20,22,21,23,25,26,20,16,52,35,24", 7},
      // The slowest once a hand with many pure melds had only those holding
      // wild cards taken out first, every other wild card a substitute.
      {25, "22,23,43,49,10,24,46,40,25,43,50,45,50,47,48,49,44,52,26,51,44", 0},
      {33, "39,28,31,0,40,39,27,9,30,31,32,33,34,35,36,37,38,28,43,32,29", 11},
      {11, "0,22,8,15,13,2,24,1,2,3,4,5,6,7,8,9,10,11,12,13,5", 8},
      {29, "46,1,45,45,43,46,40,41,42,30,44,45,52,48,49,50,51,52,42,47,43", 10},
      {52, "20,18,0,19,17,21,13,2,3,4,5,6,7,8,9,11,12,13,14,1,50", 10},
      // Lone cards and the other cards that need substitutes share them: hands
      // where that count is tight, and the slowest the climb found once it
      // was counted.
      {51, "50,4,7,6,5,34,3,29,38,6,17,12,0", 15},
      {24, "3,26,20,37,18,0,35,21,15,33,3,34,0", 8},
      {21, "2,29,25,8,14,28,7,28,6,31,11,44,5,13,8,0,15,30,5,16,1", 4},
      {38, "22,33,51,0,52,15,52,38,33,20,3,25,43,4,28,35,37,0,39,2,34", 21},
      {47, "30,43,8,17,3,40,1,21,40,4,5,6,7", 20},
      {35, "7,49,30,22,43,4,17,18,19,20,21,22,23", 17},
      {24, "15,26,15,24,21,35,14,18,16,17,18,19,20,21,22,23,24,25,26,45,37", 16},
      {12, "24,23,25,1,25,25,9,10,3,4,5,6,7,8,7,10,11,12,13,6,9", 0},
      // 21-card hands with many pure melds, whose choices of three stop once
      // a grouping leaves the fewest points any grouping can (the first two),
      // and the slowest the climb found once they did.
      {2, "20,21,20,18,0,21,14,15,16,17,23,20,22,22,19,19,39,24,14,18,19", 20},
      {1, "40,1,42,43,44,45,46,20,48,49,50,51,52,50,47,40,41,24,43,52,43", 10},
      {6, "27,8,29,35,31,32,33,34,35,45,37,38,39,30,38,36,35,38,32,11,28", 8},
      {7, "35,0,7,35,34,1,38,33,28,29,30,31,32,29,27,35,36,37,38,39,38", 3},
      {45, "27,28,29,31,31,32,33,34,35,36,37,38,39,30,38,49,32,38,32,34,40", 10},
      {6, "27,28,29,30,30,32,33,34,35,31,37,38,39,4,38,36,35,38,32,6,1", 0},
      // One substitute carries only the copies that lie in a run of the
      // suit's cards it completes: hands where that count is tight, and the
      // slowest the climb found once it was counted.
      {10, "27,29,30,31,32,33,34,35,36,37,38,39,27,32,34,35,37,39,31,6,4", 27},
      {10, "37,33,34,32,23,20,34,27,28,7,31,32,33,34,35,36,37,38,27,35,31", 26},
      {1, "1,9,46,45,1,6,4,27,17,48,43,44,45", 8},
      {1, "3,20,14,30,33,4,14,15,16,17,18,19,43", 3},
      {29, "43,3,43,30,43,4,1,51,3,5,4,8,9,10,11,12,13,7,9,2,9", 6},
      {42, "17,41,45,42,43,20,21,14,40,23,18,19,44,15,26,22,25,10,16,6,24", 0},
      {42, "11,44,43,8,45,41,48,1,7,11,6,5,42,3,2,40,10,11,12,13,4", 9},
      {4, "32,0,17,28,2,46,40,27,29,30,31,33,15", 11},
      // A value held in three suits makes one set without substitutes, so a
      // second copy of one of those suits needs a substitute unless a run
      // takes it; two sets when three suits hold it twice, or all four once
      // and two twice. Hands where that count is tight.
      {45, "27,5,40,24,1,0,14,14,15,40,17,18,19,20,21,8,16,24,25,26,20", 22},
      {20, "50,11,11,37,50,37,52,40,16,17,18,19,51", 0},
      {40, "3,29,42,0,52,16,27,42,29,30,31,32,33", 0},
      {8, "23,36,0,36,10,23,49,14,15,16,17,18,19,20,22,23,24,25,25,22,19", 10},
      {42, "8,48,21,52,28,8,14,15,16,16,18,34,20,21,22,23,47,25,26,24,14", 21},
  };
  for (const CodeCase& c : codeCases) {
    EXPECT_EQ(rate(c.wild, c.codes)["4"], TableValue(c.strength)) << "wild " << c.wild << ": " << c.codes;
  }
  const HandCase cases[] = {
      {-1, "AC 2C 3C 4C 7H 8H 9H 5S 5D 5C KD JK JK", 0, "two jokers carry the lone KD"},
      {-1, "AC 2C 3C 4C 7H 8H 9H 5S 5D 5C KD QH JK", 20, "one joker carries neither lone card"},
      {-1, "AC 2C 3C 4C 7H 8H 9H 5S 5D KD 8S JK JK", 15, "5S 6S 7S 8S with two jokers; KD 5D left"},
      {-1, "AC 2C 3C 7H 8H 9H KD KC KH 3S 6S JK JK", 0, "3S and 6S, four apart, share two jokers"},
      {-1, "2C 3C 4C 5C 7H 8H 9H 5S 5H 5D AD QD JK", 0, "AD is no lone card beside QD (Q K A)"},
      {-1, "2C 3C 4C 5C 7H 8H 9H 5S 5H KD AD 9S JK", 19, "KD AD and a joker: Q K A"},
  };
  for (const HandCase& c : cases) {
    EXPECT_EQ(strength(c.wild, c.hand), c.strength) << c.why << ": " << c.hand;
  }
}

TEST_F(RulesScripts, BestHandAnswersWhatTheHandCodeAndThrowRead) {
  // 7S leaves its set for 7S-TS, the 4-card life; 7H 7C 5H are left (the
  // hand held 9S TS JS, a 3-card life, before the second life needed 4).
  Table t = rate(-1, HandText("AC 2C 3C 4D 5D 6D 7H 7S 7C 8S 9S TS 5H"));
  EXPECT_EQ(t["4"], TableValue(19LL));
  EXPECT_EQ(t["hand_strength"], TableValue(19LL));
  EXPECT_EQ(t["version"], TableValue(std::string("handstrength1")));
  EXPECT_EQ(t.count("error"), 0u);

  Reply v = scripts_->callString("get_version", {});
  EXPECT_FALSE(v.isError);
  EXPECT_EQ(v.text, "handstrength1");

  // Items that are not card codes are left out and named ("-0" is no code,
  // as in the rules script). The hand held 1,2,3 and 14,15,16 before the
  // second life needed 4 cards; 4 makes it whole again.
  Table bad = rate(-1, "1,2,3,4,x,53,, 14 ,15,16,-0");
  EXPECT_EQ(bad["4"], TableValue(0LL));
  ASSERT_EQ(bad.count("error"), 1u);
  EXPECT_NE(std::get<std::string>(bad["error"]).find("x 53 -0"), std::string::npos);
  EXPECT_EQ(rate(-1, "")["4"], TableValue(0LL));
  // The wild value read from text as the rules script reads "wild": "-0" is none.
  const std::string fives = HandText("4H 5H 6H 7H 9C 5S JC 8S 8D 8C 2D 3D 4D");
  auto strengthWithWildText = [&](const char* wild) {
    Reply r = scripts_->callTable("checkForBestHandTest", {Arg::Text(wild), Arg::Text(fives)});
    return r.table["4"];
  };
  EXPECT_EQ(strengthWithWildText("18"), TableValue(0LL));
  EXPECT_EQ(strengthWithWildText("-0"), TableValue(24LL));
  EXPECT_EQ(strengthWithWildText("0"), TableValue(24LL));

  // Hands that three decks cannot give are not searched: they rate at the cap.
  Table copies = rate(-1, "5,5,5,5,1,2,3,14,15,16,27,28,29");
  EXPECT_EQ(copies["4"], TableValue(80LL));
  EXPECT_EQ(copies.count("error"), 1u);
  Table jokers = rate(-1, "0,0,0,0,0,0,0,1,2,3,4,5,6");
  EXPECT_EQ(jokers["4"], TableValue(80LL));
  EXPECT_EQ(jokers.count("error"), 1u);
  EXPECT_EQ(rate(-1, "0,0,0,0,0,0,1,2,3,4,5,6,7")["4"], TableValue(0LL));
  std::string many = "1";
  for (int i = 2; i <= 23; ++i) many += "," + std::to_string(i);
  Table tooMany = rate(-1, many);
  EXPECT_EQ(tooMany["4"], TableValue(120LL));
  EXPECT_EQ(tooMany.count("error"), 1u);
}

// ---- the strength against the table's own count -------------------------------

// "table_points_reference.lua" tries every grouping of a hand (21-card hands:
// groups of up to 5 cards, which lose nothing), rates each group with the
// rules script's words and points and counts the hand as the table does.
// The strength sent with a throw must be the least of those counts.
TEST_F(RulesScripts, BestHandIsTheLeastPointsTheTableShowsForAnyGrouping) {
  lua_State* L = scripts_->state();
  const std::string reference = RUMMY_SOURCE_ROOT "/tests/Resources/scripts/table_points_reference.lua";
  ASSERT_EQ(luaL_dofile(L, reference.c_str()), 0) << lua_tostring(L, -1);
  std::mt19937 rng(20261227u);
  struct Kind {
    int size, decks, hands;
  };
  for (const Kind& kind : {Kind{13, 2, 24}, Kind{21, 3, 6}}) {
    for (int i = 0; i < kind.hands; ++i) {
      // Every other 13-card hand from a small deck (two suits, ace to seven)
      // so that melds and wild cards crowd it; every other hand takes its
      // wild value from a card it holds. (Crowded 21-card hands have too
      // many groupings for the oracle.)
      const bool crowded = kind.size == 13 && i % 2 == 1;
      std::vector<int> deck;
      for (int d = 0; d < kind.decks; ++d) {
        for (int code = 1; code <= 52; ++code) {
          if (!crowded || (code <= 26 && (code - 1) % 13 < 7)) deck.push_back(code);
        }
        deck.insert(deck.end(), {0, 0});
      }
      std::shuffle(deck.begin(), deck.end(), rng);
      deck.resize(static_cast<size_t>(kind.size));
      const int wild = i % 2 == 1 ? deck[rng() % deck.size()] : static_cast<int>(rng() % 53);
      std::string hand;
      lua_getfield(L, LUA_GLOBALSINDEX, "ref_rate");
      lua_pushinteger(L, wild);
      lua_createtable(L, kind.size, 0);
      for (int c = 0; c < kind.size; ++c) {
        hand += (c > 0 ? "," : "") + std::to_string(deck[c]);
        lua_pushinteger(L, deck[c]);
        lua_rawseti(L, -2, c + 1);
      }
      ASSERT_EQ(lua_pcall(L, 2, 1, 0), 0) << lua_tostring(L, -1);
      const long long table = lua_tointeger(L, -1);
      lua_pop(L, 1);
      EXPECT_EQ(rate(wild, hand)["4"], TableValue(table)) << "wild " << wild << ": " << hand;
    }
  }
  EXPECT_EQ(lua_gettop(L), 0);
}

// ---- the shared script state -------------------------------------------------

TEST_F(RulesScripts, ScriptsAddOnlyTheFunctionsTheAppCalls) {
  RulesScriptHarness bare(kScripts);  // same scripts; compare with a clean sandbox
  std::set<std::string> before;
  {
    engine::LuaSandbox cleanSandbox;
    lua_State* clean = cleanSandbox.state();
    lua_pushnil(clean);
    while (lua_next(clean, LUA_GLOBALSINDEX) != 0) {
      if (lua_type(clean, -2) == LUA_TSTRING) before.insert(lua_tostring(clean, -2));
      lua_pop(clean, 1);
    }
  }

  std::set<std::string> added;
  for (const std::string& name : bare.globalNames()) {
    if (before.count(name) == 0) added.insert(name);
  }
  const std::set<std::string> expected = {"validate_meld", "variation_validate_meld", "count_points",
                                          "checkForBestHandTest", "get_version", "init"};
  EXPECT_EQ(added, expected);

  // "init" takes one table (as the script manager passes it) and answers nothing.
  lua_State* L = scripts_->state();
  lua_getfield(L, LUA_GLOBALSINDEX, "init");
  lua_createtable(L, 0, 1);
  lua_pushstring(L, "x");
  lua_setfield(L, -2, "key");
  ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
}

TEST_F(RulesScripts, ManyCallsLeaveTheStackAndResultsSteady) {
  const std::string hand = HandText("AC 2C 3C 4D 5D 6D 7H 8H 9H KS KD KC QS QH QD 5S 6S 7S 8S 9S 4H");
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(validate("18", "2C JK 4C"), "impure");
    ASSERT_EQ(rate(-1, hand)["4"], TableValue(4LL));
  }
  EXPECT_EQ(lua_gettop(scripts_->state()), 0);
}

}  // namespace
}  // namespace rules_test
