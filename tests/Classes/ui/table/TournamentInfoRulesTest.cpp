// The information page's description and the ranking panel's texts.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/table/TournamentInfoRules.h"

using namespace table_hud;

// The first argument is the game state, the second the deck count. States 4 and 13 give the phrase
// and 3 does not; state 5 with zero decks gives an empty string.
TEST(TournamentInfoRulesTest, DeckPhraseOnlyWhileAGameRunsWithDecks) {
  EXPECT_EQ(deckPhrase(4, 2), " using 2 decks.");
  EXPECT_EQ(deckPhrase(13, 1), " using 1 decks.");
  EXPECT_EQ(deckPhrase(3, 2), "");
  EXPECT_EQ(deckPhrase(5, 0), "");
}

// Only the first digit gets a blank: "Pool101x2" becomes "Pool 101x2", with the later 2 untouched.
// A leading digit still gets one, and text without digits stays as it is.
TEST(TournamentInfoRulesTest, PoolTypeGetsABlankBeforeItsDigits) {
  struct Case {
    const char* type;
    const char* shown;
  } const cases[] = {{"Pool101", "Pool 101"}, {"Deals", "Deals"}, {"101Pool", " 101Pool"},
                     {"Pool101x2", "Pool 101x2"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(spacedPoolType(c.type), c.shown) << c.type;
}

TEST(TournamentInfoRulesTest, DescriptionByTableKind) {
  struct Case {
    bool pool, chips;
    const char* value;
    std::string deck;
    const char* description;
  } const cases[] = {
      {false, false, "\u20b91", deckPhrase(5, 2), "\nThis is \u20b91 / Point table,  using 2 decks."},
      {false, false, "\u20b91", "", "\nThis is \u20b91 / Point table."},
      {false, true, "40", deckPhrase(5, 1), "\nThis is 40 Chips / Point table,  using 1 decks."},
      {false, true, "40", "", "\nThis is 40 Chips / Point table."},
      {true, true, "Pool 101", deckPhrase(5, 2), "\nThis is a Pool 101 table, using 2 decks."},
      {true, false, "Pool 101", "", "\nThis is a Pool 101 table."},
  };
  for (const Case& c : cases) {
    // An empty deck phrase ends the sentence without a comma. The pool flag outranks chips, and
    // point tables put two blanks before "using" where pool tables put one.
    EXPECT_EQ(infoPageDescription(infoPageKind(c.pool, c.chips), c.value, c.deck), c.description);
  }
}

TEST(TournamentInfoRulesTest, RankingTexts) {
  EXPECT_EQ(rankingMessage(12.5, true), "Now playing for 12.5 chips/point.");
  // Six significant digits are kept, so 1234567 turns into exponent form while 12.5 prints
  // unchanged.
  EXPECT_EQ(rankingMessage(1234567, false), "Now playing for 1.23457e+06 Tournament Points(TP) / Point.");
  EXPECT_EQ(rankingRoundLine(3), "Tournament Ranking (Round : 3)");
}
