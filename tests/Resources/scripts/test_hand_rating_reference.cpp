// The shipped hand-strength script against the reference copy of it kept in
// fixtures/hand_rating_reference.lua: each in a sandboxed state of its own,
// loaded and called as the table runs it, both must give back the same
// table (strength, version, error text) for every hand. The hands are
// seeded random deals of both sizes, many of them crowded with wild cards
// and printed jokers or built round one nearly complete suit (where the
// search works hardest and its bounds are tightest), 21-card hands crowded
// with pure melds, and the slowest hands known.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RulesScriptHarness.h"

namespace rules_test {
namespace {

constexpr const char* kScripts = RUMMY_RESOURCES_DIR "/scripts";
constexpr const char* kReference = RUMMY_SOURCE_ROOT "/tests/Resources/scripts/fixtures/hand_rating_reference.lua";

struct Deal {
  int wild = -1;
  std::vector<int> cards;
};

std::string HandText(const std::vector<int>& cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(cards[i]);
  return text;
}

std::string Describe(const Table& table) {
  std::string text;
  for (const auto& [key, value] : table) {
    text += key + "=";
    if (const auto* n = std::get_if<long long>(&value)) text += std::to_string(*n);
    if (const auto* s = std::get_if<std::string>(&value)) text += "\"" + *s + "\"";
    if (const auto* b = std::get_if<bool>(&value)) text += *b ? "true" : "false";
    text += " ";
  }
  return text;
}

// Deals hands of one size from `decks` decks (two printed jokers each), in
// four shapes taken in turn: a plain deal; a deal with some of its cards
// turned into wild cards (printed jokers, cards of the wild value, on
// 21-card hands the upper and lower wild cards); most of one suit (some of
// it twice on 21-card hands) with wild cards and the suit's neighbours; and
// a deal from a small deck (two suits, ace to seven) so that melds crowd it.
class Dealer {
 public:
  Dealer(int size, unsigned seed) : size_(size), decks_(size > 14 ? 3 : 2), rng_(seed) {}

  Deal next() {
    const int shape = static_cast<int>(count_++ % 4);
    Deal deal;
    deal.wild = drawWild();
    if (shape == 2) {
      deal.cards = crowdedSuit(deal.wild);
    } else {
      deal.cards = plain(shape == 3);
      if (shape == 1) addWildCards(deal);
    }
    // Every eighth hand takes its wild value from a card it holds.
    if (count_ % 8 == 5) deal.wild = deal.cards[rng_() % deal.cards.size()];
    return deal;
  }

 private:
  int drawWild() {
    const unsigned pick = rng_() % 20;
    if (pick == 0) return -1;
    if (pick == 1) return 0;
    return 1 + static_cast<int>(rng_() % 52);
  }

  std::vector<int> plain(bool smallDeck) {
    std::vector<int> deck;
    for (int d = 0; d < decks_; ++d) {
      for (int code = 1; code <= 52; ++code) {
        if (!smallDeck || (code <= 26 && (code - 1) % 13 < 7)) deck.push_back(code);
      }
      deck.insert(deck.end(), {0, 0});
    }
    std::shuffle(deck.begin(), deck.end(), rng_);
    deck.resize(static_cast<size_t>(size_));
    return deck;
  }

  bool room(const std::vector<int>& cards, int code) const {
    const auto have = std::count(cards.begin(), cards.end(), code);
    return have < (code == 0 ? 2 * decks_ : decks_);
  }

  // A wild card of the deal's wild value (or a printed joker), if the decks
  // still hold one.
  int wildCard(const Deal& deal) {
    const int kind = deal.wild >= 1 ? static_cast<int>(rng_() % 3) : 0;
    if (kind == 0) return 0;
    const int rank = (deal.wild - 1) % 13 + 1;
    const int suitBase = deal.wild - rank;
    if (kind == 2 && size_ > 14) {
      const int near = rng_() % 2 == 0 ? rank % 13 + 1 : (rank + 11) % 13 + 1;
      return suitBase + near;
    }
    return rank + 13 * static_cast<int>(rng_() % 4);
  }

  void addWildCards(Deal& deal) {
    const int wilds = 2 + static_cast<int>(rng_() % 6);
    for (int i = 0; i < wilds; ++i) {
      const int code = wildCard(deal);
      if (room(deal.cards, code)) deal.cards[rng_() % deal.cards.size()] = code;
    }
  }

  std::vector<int> crowdedSuit(int wild) {
    Deal deal{wild, {}};
    const int base = 13 * static_cast<int>(rng_() % 4);
    const int wilds = 3 + static_cast<int>(rng_() % 5);
    for (int i = 0; i < wilds; ++i) {
      const int code = wildCard(deal);
      if (room(deal.cards, code)) deal.cards.push_back(code);
    }
    int guard = 0;
    while (static_cast<int>(deal.cards.size()) < size_ && guard++ < 1000) {
      // Mostly the suit itself, some cards of its values in other suits.
      int code = base + 1 + static_cast<int>(rng_() % 13);
      if (rng_() % 5 == 0) code = (code - 1 + 13 * (1 + static_cast<int>(rng_() % 3))) % 52 + 1;
      if (room(deal.cards, code)) deal.cards.push_back(code);
    }
    std::shuffle(deal.cards.begin(), deal.cards.end(), rng_);
    return deal.cards;
  }

  int size_;
  int decks_;
  std::mt19937 rng_;
  unsigned count_ = 0;
};

// A 21-card hand crowded with pure melds: two or three suits over a run of
// seven to thirteen values, each card drawn up to once, twice or three
// times (six, three and one in ten), and up to two printed jokers, so that
// the choices of three pure melds are many.
Deal MeldRichDeal(std::mt19937& rng) {
  Deal deal;
  deal.wild = static_cast<int>(rng() % 54) - 1;
  const int suits = 2 + static_cast<int>(rng() % 2);
  const int first = 1 + static_cast<int>(rng() % 7);
  const int values = std::min(14 - first, 7 + static_cast<int>(rng() % 7));
  const int base = static_cast<int>(rng() % 4);
  const int jokers = static_cast<int>(rng() % 3);
  deal.cards.assign(static_cast<size_t>(jokers), 0);
  int guard = 0;
  while (deal.cards.size() < 21 && guard++ < 1000) {
    const int suit = (base + static_cast<int>(rng() % suits)) % 4;
    const int code = 13 * suit + first + static_cast<int>(rng() % values);
    const auto have = std::count(deal.cards.begin(), deal.cards.end(), code);
    const unsigned most = rng() % 10;
    if (have < (most < 6 ? 1 : most < 9 ? 2 : 3)) deal.cards.push_back(code);
  }
  std::shuffle(deal.cards.begin(), deal.cards.end(), rng);
  return deal;
}

// The slowest hands that hill climbs on the search's work and on its time
// found (the benchmark's fixed table), and hands with their suits swapped.
const std::vector<std::pair<int, const char*>>& KnownHardHands() {
  static const std::vector<std::pair<int, const char*>> hands = {
      {33, "21,20,2,47,43,15,41,42,28,44,45,46,2"},
      {20, "28,41,18,0,2,2,16,15,34,17,19,20,21"},
      {46, "9,9,35,20,22,45,47,43,44,36,46,48,49"},
      {21, "42,16,34,16,29,48,3,4,5,6,7,8,9"},
      {42, "45,15,48,16,48,19,17,14,43,18,40,20,21,22,23,24,25,42,26,44,41"},
      {42, "13,7,10,44,42,41,37,1,2,12,4,3,6,40,8,9,11,43,4,5,48"},
      {46, "45,43,28,44,46,38,36,30,32,29,34,48,33,39,40,39,37,27,35,31,47"},
      {8, "52,7,47,51,8,45,9,40,41,42,43,44,27,46,48,49,50,51,10,6,51"},
      {46, "12,4,2,47,46,40,45,1,48,11,3,5,6,7,8,44,10,9,12,13,12"},
      {44, "44,47,47,47,51,40,41,42,43,45,45,46,48,16,50,51,52,42,1,51,49"},
      {3, "50,2,41,44,30,1,40,42,43,29,45,46,47,42,44,43,41,28,50,3,43"},
      {8, "7,36,50,10,6,8,27,50,29,30,31,32,34,35,9,37,0,27,28,33,11"},
      {31, "22,5,1,18,19,42,22,43,3,4,45,6,7,8,9,10,11,12,13,44,17"},
      {4, "43,40,14,5,42,16,41,15,20,17,18,25,21,23,24,26,1,26,8,22,44"},
      {16, "13,43,30,44,42,29,12,40,26,49,45,47,48,27,50,51,52,1,28,46,41"},
      {34, "48,47,33,20,29,49,50,11,25,11,32,24,35,37,36,34,21,22,19,31,23"},
      {42, "40,7,10,44,42,5,13,1,2,3,4,3,6,2,8,9,41,43,4,5,48"},
      {30, "34,21,4,7,32,33,18,30,3,33,5,6,17,8,21,16,15,29,9,31,28"},
      {46, "21,46,34,18,37,10,22,19,16,32,48,35,49,21,36,20,20,47,23,10,33"},
      {30, "46,21,19,7,32,2,18,30,3,4,5,6,17,20,46,16,33,29,5,31,28"},
      {46, "21,46,34,18,37,10,22,19,44,32,48,35,49,21,36,20,45,47,23,10,33"},
      {42, "16,15,48,17,48,19,17,14,43,18,40,20,21,22,23,24,25,42,26,44,41"},
      {31, "7,5,1,44,19,42,22,43,3,4,45,6,7,8,9,10,11,12,13,44,46"},
      {3, "6,28,9,29,9,32,30,27,4,31,1,33,34,35,36,37,38,3,39,5,2"},
      {7, "34,7,21,31,24,49,35,32,29,19,9,22,10,34,23,33,33,8,36,49,20"},
      {34, "3,29,21,29,16,9,42,43,44,45,46,47,48"},
  };
  return hands;
}

// The two states are loaded once for the suite: loading each script also
// rates its warm-up hands.
class HandRatingReference : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shipped_ = new RulesScriptHarness(kScripts);
    reference_ = new RulesScriptHarness(kScripts);
    // The reference's globals replace the shipped ones in its own state.
    if (reference_->loaded() && !reference_->runFile(kReference)) referenceError_ = "cannot run the reference";
  }
  static void TearDownTestSuite() {
    delete shipped_;
    delete reference_;
    shipped_ = reference_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(shipped_->loaded()) << shipped_->loadError();
    ASSERT_TRUE(reference_->loaded()) << reference_->loadError();
    ASSERT_TRUE(referenceError_.empty()) << referenceError_ << " " << kReference;
  }

  // Both scripts rate the hand; their whole answers must agree.
  void compare(int wild, const std::string& hand) {
    const Reply mine = shipped_->callTable("checkForBestHandTest", {Arg::Integer(wild), Arg::Text(hand)});
    const Reply theirs = reference_->callTable("checkForBestHandTest", {Arg::Integer(wild), Arg::Text(hand)});
    ASSERT_FALSE(theirs.isError) << theirs.errorMessage;
    ASSERT_FALSE(mine.isError) << mine.errorMessage << " wild " << wild << ": " << hand;
    EXPECT_EQ(mine.table, theirs.table) << "wild " << wild << ": " << hand << "\n  shipped   " << Describe(mine.table)
                                        << "\n  reference " << Describe(theirs.table);
    if (mine.table != theirs.table) ++differences_;
  }

  static RulesScriptHarness* shipped_;
  static RulesScriptHarness* reference_;
  static std::string referenceError_;
  int differences_ = 0;
};
RulesScriptHarness* HandRatingReference::shipped_ = nullptr;
RulesScriptHarness* HandRatingReference::reference_ = nullptr;
std::string HandRatingReference::referenceError_;

TEST_F(HandRatingReference, RandomHandsOfBothSizesRateAsTheReferenceRatesThem) {
  struct Kind {
    int size;
    int hands;
    unsigned seed;
  };
  for (const Kind& kind : {Kind{13, 2400, 20261229u}, Kind{21, 1600, 20261230u}}) {
    Dealer dealer(kind.size, kind.seed);
    for (int i = 0; i < kind.hands && differences_ < 10; ++i) {
      const Deal deal = dealer.next();
      compare(deal.wild, HandText(deal.cards));
    }
  }
}

TEST_F(HandRatingReference, TheSlowestKnownHandsRateAsTheReferenceRatesThem) {
  for (const auto& [wild, hand] : KnownHardHands()) {
    compare(wild, hand);
    // The same hand again, as the table may rate it at the next throw.
    compare(wild, hand);
  }
}

TEST_F(HandRatingReference, HandsCrowdedWithPureMeldsRateAsTheReferenceRatesThem) {
  std::mt19937 rng(20261231u);
  for (int i = 0; i < 800 && differences_ < 10; ++i) {
    const Deal deal = MeldRichDeal(rng);
    compare(deal.wild, HandText(deal.cards));
  }
}

TEST_F(HandRatingReference, HandTextsThatAreNotAllGoodRateAsTheReferenceRatesThem) {
  const std::pair<int, const char*> cases[] = {
      {-1, ""},
      {-1, "1,2,3,4,x,53,, 14 ,15,16,-0"},
      {5, "0,0,0,0,0,0,0,1,2,3,4,5,6"},
      {5, "5,5,5,5,1,2,3,14,15,16,27,28,29"},
      {18, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23"},
      {-1, "1.5,2,3"},
      {60, "1,2,3,14,15,16,27,28,29,40,41,42,43"},
  };
  for (const auto& [wild, hand] : cases) compare(wild, hand);
}

}  // namespace
}  // namespace rules_test
