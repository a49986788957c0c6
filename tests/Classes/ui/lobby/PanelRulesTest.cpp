// The plain decisions of the in-table panels: the texts of a previous hand's
// row, whose money a player sees, how groups are framed and labelled, and
// the ranking popup's order and texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/lobby/PreviousHandRows.h"
#include "Classes/ui/lobby/TournamentRankingRows.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/PlayerResultStruct.h"

namespace {

using Zuver_Ediriz::PlayerResultStruct;
using Zuver_Ediriz::RummyHouseStruct;

// Every expected text is matched exactly, spaces included. Amounts come in as text and are cut,
// not rounded: "25.7" points give 25.
TEST(PreviousHandRowsTest, TextLines) {
  struct Case {
    std::string got, want;
  };
  // For wonLostLine the flag picks chips or money. Chips keep the number, while money is held in
  // hundredths, so "-1550" prints as 15.50 and "2500" drops its empty decimals to give 25. The
  // minus sign turns into the word Lost, and zero counts as won. leftLine scales the other way
  // round: chips are multiplied by 100, so "12.5" gives 1250, and money is printed as it came.
  const Case cases[] = {
      {previous_hand::nameLine("Asha"), "Name : Asha"},
      {previous_hand::pointsLine("25.7", "", false), "Points : 25"},
      {previous_hand::pointsLine("40", "", true), "Points lost : 40"},
      // Only a deal show found after the start gets the reason appended.
      {previous_hand::pointsLine("12", "Deal Show", false), "Points : 12"},
      {previous_hand::pointsLine("12", "Won by Deal Show", false), "Points : 12 (Won by Deal Show )"},
      {previous_hand::wonLostLine("-40", true), "Chips Lost: 40"},
      {previous_hand::wonLostLine("0", true), "Chips Won : 0"},
      {previous_hand::wonLostLine("-1550", false), "Money Lost : \u20b915.50"},
      {previous_hand::wonLostLine("2500", false), "Money Won : \u20b925"},
      {previous_hand::leftLine("12.5", true), "Chips Left : 1250"},
      {previous_hand::leftLine("300", false), "Money Left : \u20b9300"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// The first address is the row's player and the second is the viewer. The last flag, set for a
// tournament, shows the line for everybody.
TEST(PreviousHandRowsTest, OnlyTheOwnMoneyLeftIsShownOffTournaments) {
  EXPECT_TRUE(previous_hand::showsLeftLine("me@host", "me@host", false));
  EXPECT_FALSE(previous_hand::showsLeftLine("you@host", "me@host", false));
  // A viewer with an empty address doesn't match another player's row, so that row's money stays
  // hidden.
  EXPECT_FALSE(previous_hand::showsLeftLine("you@host", "", false));
  EXPECT_TRUE(previous_hand::showsLeftLine("you@host", "me@host", true));
}

// Builds one group of a hand. The single default card is there because these tests look at type
// and points and not at the cards.
RummyHouseStruct group(const std::string& type, const std::string& points, std::vector<std::string> cards = {"1"}) {
  RummyHouseStruct g;
  g.type = type;
  g.points = points;
  g.cards = std::move(cards);
  return g;
}

// Only the "invalid" type carries its points in the label. The flag puts a minus sign before them
// and the fraction is cut, so "15.9" becomes -15; a valid Set ignores both its points and the
// flag.
TEST(PreviousHandRowsTest, GroupLabels) {
  EXPECT_EQ(previous_hand::groupLabel(group("Pure Sequence", "0"), false), "Pure Sequence");
  EXPECT_EQ(previous_hand::groupLabel(group("Set", "-3"), true), "Set");
  EXPECT_EQ(previous_hand::groupLabel(group("invalid", "15"), false), "invalid, 15");
  EXPECT_EQ(previous_hand::groupLabel(group("invalid", "15.9"), true), "invalid, -15");
}

TEST(PreviousHandRowsTest, Framing) {
  struct Case {
    const char* name;
    std::vector<RummyHouseStruct> houses;
    std::string points, reason;
    // One entry per house, in the order of the houses.
    std::vector<bool> invalid;
    bool allRed;
    std::string label;
  };
  // A hand is red as a whole in two ways: all its groups are invalid, or its points reach 80 or
  // more, which also overrides groups that are valid by type. The red label doesn't simply copy
  // the points: an all-invalid hand of 50 still reads -80, while the deal show hand of 85 reads
  // -85. A reason is appended after one space, and a hand that is not all red has an empty label.
  const Case cases[] = {
      {"mixed", {group("Pure Sequence", "0"), group("invalid", "20")}, "20", "", {false, true}, false, ""},
      {"all invalid", {group("invalid", "30"), group("invalid", "20")}, "50", "", {true, true}, true, "Invalid, -80"},
      {"all invalid with reason", {group("invalid", "30")}, "50", "Wrong Show", {true}, true, "Invalid, -80 Wrong Show"},
      {"eighty", {group("Pure Sequence", "0"), group("Set", "0")}, "80", "", {true, true}, true, "Invalid, -80"},
      {"deal show", {group("Set", "0"), group("invalid", "10")}, "85", "by Deal Show", {true, true}, true,
       "Invalid, -85 by Deal Show"},
      {"valid", {group("Pure Sequence", "0")}, "0", "", {false}, false, ""},
  };
  for (const Case& c : cases) {
    PlayerResultStruct player;
    player.houses = c.houses;
    player.points = c.points;
    player.reason = c.reason;
    const previous_hand::Framing framing = previous_hand::frameGroups(player);
    // Comparing whole vectors also checks that there are exactly as many flags as groups.
    EXPECT_EQ(framing.invalid, c.invalid) << c.name;
    EXPECT_EQ(framing.allRed, c.allRed) << c.name;
    EXPECT_EQ(framing.redLabel, c.label) << c.name;
  }
}

// The input is one pointer per seat, null where nobody sits. The seats hold 300, 1200 and 50
// chips, so the result must be b, a, c, which differs from the seat order.
TEST(TournamentRankingRowsTest, PlayersBySeatSkippingEmptyOnesMostChipsFirst) {
  RummyPlayer a, b, c;
  a.setChipsForGamePlay(300);
  b.setChipsForGamePlay(1200);
  c.setChipsForGamePlay(50);
  const std::vector<const RummyPlayer*> ranked = tournament_ranking::rankPlayers({&a, nullptr, &b, nullptr, &c, nullptr});
  // The pointers themselves are compared, so the ranking has to refer to the same player objects
  // and not to copies.
  EXPECT_EQ(ranked, (std::vector<const RummyPlayer*>{&b, &a, &c}));
}

TEST(TournamentRankingRowsTest, Texts) {
  // Chips are cut to whole chips before the host's chips form.
  EXPECT_EQ(tournament_ranking::chipsText(1200.7, true), GameHelper::getChipsInFormattedForm(1200));
  // Without the chips flag the amount is money in hundredths: 15050 / 100 = 150.50.
  EXPECT_EQ(tournament_ranking::chipsText(15050, false), "\u20b9150.50");
  EXPECT_EQ(tournament_ranking::infoLine("  Round 2 of 5  "), "Round 2 of 5");
  // A line of nothing but spaces is trimmed down to the empty string.
  EXPECT_EQ(tournament_ranking::infoLine("   "), "");
  // The first 32 characters are kept and three dots follow, so a name of 40 comes out 35 long.
  EXPECT_EQ(tournament_ranking::shortName(std::string(40, 'x')), std::string(32, 'x') + "...");
  EXPECT_EQ(tournament_ranking::shortName("Asha"), "Asha");
}

}  // namespace
