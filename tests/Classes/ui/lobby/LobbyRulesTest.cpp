// The lobby's plain decisions as tables: the play status of a stake level
// and the order of its checks, the money a level needs and the amount text,
// the short player counter and the entry fee; the game buttons' order, the
// action of each kind and the portrait columns; the pickers' sliders and
// player options; the session text, the badge, add funds and the notice's links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/lobby/GameButtonRules.h"
#include "Classes/ui/lobby/LevelSliderRules.h"
#include "Classes/ui/lobby/LobbyLayout.h"
#include "Classes/ui/lobby/TableSelectionRules.h"
#include "xmpp/records/ValidationDataStruct.h"

namespace {

using Facts = TableSelectionRules::LevelFacts;
using Refusal = TableSelectionRules::Refusal;

// The validation data of the worked example: level "3" needs min_money 40000
// and 100 paise per point for 80 points, multipliers 1 (depositor) and 2.
Zuver_Ediriz::ValidationDataStruct example() {
  // Each call builds a fresh record, so a test may change its copy, as the status test does,
  // without touching another's. The amounts are text in paise, while the balances in the tests are
  // rupees.
  Zuver_Ediriz::ValidationDataStruct data;
  data.max_point_13card = "80";
  data.depositor_multiplier = "1";
  data.non_depositor_multiplier = "2";
  // The pair is the minimum money, then the paise per point. Swapped, the level would ask for 100
  // x 2 = 200 paise as its minimum and the rows for level "3" would fail.
  data.table_level_money_info_13card["3"] = {"40000", "100"};
  data.max_point_21card = "200";
  // A 21-card level carries a single figure, the paise per point, so its need comes from the
  // points alone.
  data.public_21_levels["7"] = {"5"};
  data.addfund_msg = "Add ~ to play, not ~";
  return data;
}

// Two needs are compared with the balance: need1 is min_money times the multiplier, need2 is
// points times paise per point times the multiplier. The rupees reported are need1's when the
// balance misses it, 80000 / 100 = 800, and need2's once both are met, 16000 / 100 = 160.
TEST(TableSelectionRulesTest, TheMoneyALevelNeeds) {
  const Zuver_Ediriz::ValidationDataStruct data = example();
  struct Row {
    std::string level;
    bool twentyOne;
    double balance;
    bool deposited;
    bool shortOfMoney;
    // This is filled in even when the balance is enough, so it must not be read as a sign of a
    // shortage; shortOfMoney tells that.
    double rupeesNeeded;
  } rows[] = {
      // Never deposited: need1 = 80000, need2 = 16000 paise; 50000 is short of need1.
      {"3", false, 500, false, true, 800},
      // After a deposit: need1 = 40000, need2 = 8000, both met.
      {"3", false, 500, true, false, 80},
      // Exactly the requirement is enough; just below is not.
      {"3", false, 800, false, false, 160},
      {"3", false, 799.99, false, true, 800},
      // 21 cards: 200 x 5 = 1000 paise.
      {"7", true, 9.99, false, true, 10},
      {"7", true, 10, false, false, 10},
      // A level the record lacks needs nothing.
      {"9", false, 0, false, false, 0},
      {"9", true, 0, false, false, 0},
  };
  for (const Row& row : rows) {
    // The balance goes in as rupees and is weighed against paise: 799.99 is 79999 paise, one short
    // of 80000.
    const auto need = TableSelectionRules::requirementFor(data, row.level, row.twentyOne, row.balance, row.deposited);
    EXPECT_EQ(need.shortOfMoney, row.shortOfMoney) << row.level << " " << row.balance;
    // A balance such as 9.99 has no exact binary form, so the amounts are compared with a
    // tolerance of a few rounding steps rather than bit by bit.
    EXPECT_DOUBLE_EQ(need.rupeesNeeded, row.rupeesNeeded) << row.level << " " << row.balance;
  }
  // The record's depositor flag counts as a deposit.
  Zuver_Ediriz::ValidationDataStruct depositor = data;
  depositor.depositor = true;
  // The arguments are those of the first row, which was short at 80000 paise. The flag alone
  // lowers the multiplier from 2 to 1, and 50000 paise then cover the 40000.
  EXPECT_FALSE(TableSelectionRules::requirementFor(depositor, "3", false, 500, false).shortOfMoney);
}

// The same facts go to two functions that may disagree on purpose: playNowStatus chooses what the
// button shows, firstRefusal says why a join would be stopped. A level can therefore show play and
// still be refused, as the games count, the guided tutorial and the missing configuration do.
TEST(TableSelectionRulesTest, TheStatusTakesTheFirstCheckThatApplies) {
  // The record is built once and stays alive for the whole test, because the facts below hold a
  // pointer to it and not a copy.
  const Zuver_Ediriz::ValidationDataStruct data = [] {
    Zuver_Ediriz::ValidationDataStruct d = example();
    // A check needs both a status of "false" and the level's presence in the matching list. With
    // the statuses set here, each row switches a check on through its list flag alone.
    d.mobile_verification_status = "false";
    d.game_count_status_13cards = "false";
    d.game_count_status_21cards = "false";
    return d;
  }();
  // These facts pass every check, since no list flag is set and the money is enough. A row then
  // shows the effect of just the facts it changes.
  Facts base;
  base.hasConfiguration = true;
  base.validation = &data;
  // The date of birth status travels in the facts themselves, unlike the mobile and games count
  // statuses, which sit in the validation record.
  base.dobStatus = "false";
  base.kycRecord = true;
  // The helper changes a copy, so one row's flags never leak into base or into the next row. The
  // copies still share the one validation record.
  auto with = [&base](auto change) {
    Facts f = base;
    change(f);
    return f;
  };
  struct Row {
    const char* name;
    Facts facts;
    int status;
    Refusal refusal;
  } rows[] = {
      {"in every list and short", with([](Facts& f) {
         // All four lists and the shortage apply at once, so the result shows which check comes
         // first. The next rows drop the winner in turn to reveal the one behind it.
         f.inMobileList = f.inDobList = f.inGamesList = f.inKycList = f.shortOfMoney = true;
       }),
       TableSelectionRules::kMobile, Refusal::kMobile},
      {"date of birth before games", with([](Facts& f) { f.inDobList = f.inGamesList = f.inKycList = true; }),
       TableSelectionRules::kDateOfBirth, Refusal::kDateOfBirth},
      {"games count shows play even when short", with([](Facts& f) { f.inGamesList = f.shortOfMoney = true; }),
       TableSelectionRules::kPlay, Refusal::kGamesCount},
      {"KYC before money", with([](Facts& f) { f.inKycList = f.shortOfMoney = true; }), TableSelectionRules::kKyc,
       Refusal::kKyc},
      {"KYC complete passes", with([](Facts& f) {
         // Being in the KYC list does not matter once the KYC is complete; the checks go on and,
         // with enough money, end at play.
         f.inKycList = true;
         f.kycComplete = true;
       }),
       TableSelectionRules::kPlay, Refusal::kNone},
      {"short of money", with([](Facts& f) { f.shortOfMoney = true; }), TableSelectionRules::kAddCash, Refusal::kMoney},
      {"nothing applies", base, TableSelectionRules::kPlay, Refusal::kNone},
      {"a status that is not exactly false", with([](Facts& f) {
         // The comparison is exact, capitals included: "False" is not "false", so the list flag on
         // the next line has no effect.
         f.dobStatus = "False";
         f.inDobList = true;
       }),
       TableSelectionRules::kPlay, Refusal::kNone},
      {"guided tutorial", with([](Facts& f) {
         // The tutorial forces the button to play but does not lift the refusal: the mobile check
         // still comes out of firstRefusal, ahead of the money.
         f.guided = true;
         f.shortOfMoney = f.inMobileList = true;
       }),
       TableSelectionRules::kPlay, Refusal::kMobile},
      {"no configuration", with([](Facts& f) {
         // Without a configuration the button stays at play even though the money is short, while
         // the refusal still reports the money.
         f.hasConfiguration = false;
         f.shortOfMoney = true;
       }),
       TableSelectionRules::kPlay, Refusal::kMoney},
      {"13 cards without validation data", with([](Facts& f) { f.validation = nullptr; }), TableSelectionRules::kPlay,
       Refusal::kNone},
      {"21 cards without validation data", with([](Facts& f) {
         // The null record is a valid input. It gives kNoData for 21 cards but play for 13 cards,
         // as the row before shows, and neither case counts as a refusal.
         f.validation = nullptr;
         f.twentyOneCards = true;
       }),
       TableSelectionRules::kNoData, Refusal::kNone},
  };
  for (const Row& row : rows) {
    // Both functions run on each row, so a change in the order of checks made in one of them alone
    // shows up here under the row's name.
    EXPECT_EQ(TableSelectionRules::playNowStatus(row.facts), row.status) << row.name;
    EXPECT_EQ(TableSelectionRules::firstRefusal(row.facts), row.refusal) << row.name;
  }
}

TEST(TableSelectionRulesTest, TheAmountTextAndTheMessageThatCarriesIt) {
  struct Row {
    double rupees;
    const char* text;
  } rows[] = {{800, "800.00"}, {160, "160.00"}, {12.346, "12.35"}, {0.004, "0.00"}, {99999.5, "99999.50"},
              {123456.78, "123456"}};
  // Smaller amounts are rounded to two decimals, 12.346 to "12.35". The largest row loses its
  // decimals by cutting, not rounding: 123456.78 gives "123456" and not "123457".
  for (const Row& row : rows) EXPECT_EQ(TableSelectionRules::amountText(row.rupees), row.text) << row.rupees;
  // Just the first ~ takes the amount and a later one stays as it is. A message without the sign
  // comes back unchanged.
  EXPECT_EQ(TableSelectionRules::withAmount("Add ~ to play, not ~", "800.00"), "Add 800.00 to play, not ~");
  EXPECT_EQ(TableSelectionRules::withAmount("Add funds to play", "800.00"), "Add funds to play");
}

TEST(TableSelectionRulesTest, CountersFeesTagsAndLevelNumbers) {
  struct Count {
    int64_t n;
    const char* text;
  } counts[] = {{9999, "9999"}, {10000, "10K+"}, {99999, "99K+"}, {100000, "1L+"}, {1000000, "10L+"}, {9000, "9000"}};
  // Shortening rounds down, so 99999 is "99K+" and not "100K+". From 100000 the unit becomes L,
  // one per 100000, which makes 1000000 "10L+".
  for (const Count& row : counts) EXPECT_EQ(TableSelectionRules::shortenNumber(row.n), row.text) << row.n;
  // The range 9000 to 1000000 holds 991001 values. Thus 991000 is the last number that fits as an
  // offset, 9000 + 991000 = 1000000, and 991001 is the first that must be brought back inside. The
  // last input is the largest unsigned 32-bit number.
  for (int64_t random : {int64_t{0}, int64_t{991000}, int64_t{991001}, int64_t{4294967295}}) {
    const int64_t count = TableSelectionRules::playerCountFrom(random);
    EXPECT_GE(count, 9000);
    EXPECT_LE(count, 1000000);
  }
  // 0.25 per point: 20 at 13 cards (x 80); 1 per point: 200 at 21 cards.
  EXPECT_EQ(TableSelectionRules::entryFee("0.25", false), "\u20b920");
  EXPECT_EQ(TableSelectionRules::entryFee("1", true), "\u20b9200");
  // The tags are matched with their capitals; an unknown spelling gives 0, meaning neither of the
  // two tags.
  EXPECT_EQ(TableSelectionRules::upperTag("MostPlayed"), 2);
  EXPECT_EQ(TableSelectionRules::upperTag("Recommended"), 1);
  EXPECT_EQ(TableSelectionRules::upperTag("mostplayed"), 0);
  // The leading digits count and the rest is dropped; text that starts with no digit gives 0.
  EXPECT_EQ(TableSelectionRules::levelNumber("12abc"), 12);
  EXPECT_EQ(TableSelectionRules::levelNumber("x1"), 0);
  // This number is too long even for a signed 64-bit integer. The result stops at nine nines,
  // which still fits an int, instead of overflowing.
  EXPECT_EQ(TableSelectionRules::levelNumber("99999999999999999999"), 999999999);
}

// The indexes arrive as text but sort as numbers, which puts "10" after "2". A leading space is
// skipped, so " -3" counts as -3, and "x" counts as 0, which places it between -3 and 1.
TEST(GameButtonRulesTest, ButtonsAreOrderedByTheirNumericIndex) {
  std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons(5);
  const char* indexes[] = {"2", "10", "1", " -3", "x"};
  for (int i = 0; i < 5; ++i) {
    buttons[static_cast<std::size_t>(i)].index = indexes[i];
    // The type repeats the index text so that the sorted order can be read back from it below.
    buttons[static_cast<std::size_t>(i)].type = indexes[i];
  }
  std::vector<std::string> order;
  for (const auto& b : GameButtonRules::sortedByIndex(buttons)) order.push_back(b.type);
  EXPECT_EQ(order, (std::vector<std::string>{" -3", "x", "1", "2", "10"}));
}

// The rows pin how a kind is recognised: capitals are ignored for public and private, and part of
// the name is enough. The order of the tests matters when two words fit: "poolpublic" is public
// and not pool, "private_tournament" is a tournament and not private. "TwentyOneCardsPlus" is not
// taken for "TwentyOneCards" and opens a page.
TEST(GameButtonRulesTest, EachKindOfButtonHasItsAction) {
  using Action = GameButtonRules::Action;
  struct Row {
    const char* kind;
    const char* title;
    bool guided;
    const char* guidedKind;
    Action action;
    std::vector<std::string> events;
    // For a page this is the kind in small letters followed by "_Home_Screen"; the other actions
    // leave it empty.
    std::string serverEvent;
    // False means the tap opens nothing, though the action and its events are still filled in. In
    // the guided rows public acts for "13Cards" and private for "21Cards", while pool, tournament,
    // 21 cards and pages do not.
    bool acts;
  } rows[] = {
      {"PUBLIC_Points", "", false, "", Action::kPublic, {"Lobby_Play_Now_Points_Rummy"}, "", true},
      {"poolpublic", "", false, "", Action::kPublic, {"Lobby_Play_Now_Points_Rummy"}, "", true},
      {"private_tournament", "", false, "", Action::kTournament, {}, "", true},
      {"Private", "", false, "", Action::kPrivate, {}, "", true},
      {"pool", "", false, "", Action::kPool, {}, "", true},
      {"pool", "", true, "13Cards", Action::kPool, {}, "", false},
      {"TwentyOneCards", "", false, "", Action::kTwentyOneCards, {"Lobby_Play_Now_21_Points"}, "", true},
      {"TwentyOneCardsPlus", "", false, "", Action::kPage, {}, "twentyonecardsplus_Home_Screen", true},
      {"missions", "", false, "", Action::kPage, {}, "missions_Home_Screen", true},
      {"mtt", "TOURNAMENT", false, "", Action::kPage, {"Lobby_Tournament"}, "mtt_Home_Screen", true},
      {"mtt", "Tournament", false, "", Action::kPage, {}, "mtt_Home_Screen", true},
      // The guided tutorial of 21 cards: public reports itself but opens nothing.
      {"public", "", true, "21Cards", Action::kPublic, {"Lobby_Play_Now_Points_Rummy"}, "", false},
      {"public", "", true, "13Cards", Action::kPublic, {"Lobby_Play_Now_Points_Rummy"}, "", true},
      {"TwentyOneCards", "", true, "13Cards", Action::kTwentyOneCards, {"Lobby_Play_Now_21_Points"}, "", false},
      {"tournament", "", true, "21Cards", Action::kTournament, {}, "", false},
      {"private", "", true, "21Cards", Action::kPrivate, {}, "", true},
      {"mtt", "", true, "21Cards", Action::kPage, {}, "mtt_Home_Screen", false},
  };
  for (const Row& row : rows) {
    const GameButtonRules::TapPlan plan = GameButtonRules::planTap(row.kind, row.title, row.guided, row.guidedKind);
    EXPECT_EQ(plan.action, row.action) << row.kind;
    // The title is compared with its capitals: "TOURNAMENT" adds the "Lobby_Tournament" event,
    // "Tournament" adds none.
    EXPECT_EQ(plan.journeyEvents, row.events) << row.kind;
    EXPECT_EQ(plan.serverEvent, row.serverEvent) << row.kind;
    EXPECT_EQ(plan.acts, row.acts) << row.kind << " " << row.guidedKind;
  }
  EXPECT_TRUE(GameButtonRules::isMissions("Missions"));
}

TEST(GameButtonRulesTest, PortraitColumnsForFourAndFiveButtons) {
  const float height = 960;
  const float gap = 0.04f * height;
  const GameButtonRules::PortraitLayout four = GameButtonRules::portraitLayout({100, 100, 100, 100}, 640, height);
  EXPECT_FALSE(four.arrowsShown);
  EXPECT_FLOAT_EQ(four.containerHeight, 2 * (gap + 100));
  EXPECT_FLOAT_EQ(four.viewHeight, four.containerHeight);
  // The vectors are compared exactly, without a tolerance, so the expected positions are written
  // as the same float products, about 172.8 and 467.2.
  EXPECT_EQ(four.x, (std::vector<float>{0.27f * 640, 0.73f * 640, 0.27f * 640, 0.73f * 640}));
  // The first centre lies half a button and half a gap below the container's top: 276.8 - 50 -
  // 19.2 = 207.6. The second row is one button and one gap lower, at 69.2.
  EXPECT_FLOAT_EQ(four.y[0], four.containerHeight - 50 - gap / 2);
  EXPECT_FLOAT_EQ(four.y[1], four.y[0]);
  EXPECT_FLOAT_EQ(four.y[2], four.y[0] - gap - 100);

  const GameButtonRules::PortraitLayout five = GameButtonRules::portraitLayout({100, 100, 100, 100, 100}, 640, height);
  EXPECT_TRUE(five.arrowsShown);
  // An odd count adds one more row of the first button's height.
  EXPECT_FLOAT_EQ(five.containerHeight, 3 * (gap + 100));
  // With five buttons the view is a fixed share of the screen, 528, and no longer follows the
  // container's 415.2.
  EXPECT_FLOAT_EQ(five.viewHeight, 0.55f * height);
  EXPECT_FLOAT_EQ(five.x[4], 0.27f * 640);
  // The fifth button stands alone in the left column, two rows below the first: 346 - 276.8 =
  // 69.2.
  EXPECT_FLOAT_EQ(five.y[4], five.y[0] - 2 * (gap + 100));
  // The limit itself counts as the end; anything just above it still runs.
  EXPECT_TRUE(GameButtonRules::timerEnds(1.0));
  EXPECT_FALSE(GameButtonRules::timerEnds(1.001));
}

// The expected positions follow (i + 1) x 100 / n - 1 in whole numbers: index 1 of 3 gives 66 - 1
// = 65, index 0 of 2 gives 49. The one taken off keeps the slider inside its own level, since 50 %
// of two levels would already be index 1.
TEST(LevelSliderRulesTest, FirstPositionsIndexesAndLinkedLevels) {
  const std::vector<double> buyIns = {100, 500, 2000};
  struct Start {
    std::vector<double> buyIns;
    double money;
    int percent;
  } starts[] = {
      {buyIns, 600, 65}, {buyIns, 5000, 99}, {buyIns, 50, 0}, {buyIns, 2000, 99}, {{}, 600, 0}, {{100, 200}, 150, 49}};
  for (const Start& row : starts) {
    // Money equal to a buy-in affords it, hence 99 for 2000. With no affordable level, or no
    // levels, the slider starts at 0.
    EXPECT_EQ(LevelSliderRules::initialPercent(row.buyIns, row.money), row.percent) << row.money;
  }
  EXPECT_EQ(LevelSliderRules::indexForPercent(65, 3), 1);
  EXPECT_EQ(LevelSliderRules::indexForPercent(99, 3), 2);
  // At 100 % the index is 3, one past the end of three levels. A caller must pass it through
  // joinIndex, which pulls it back to 2, before using it to reach a level.
  EXPECT_EQ(LevelSliderRules::indexForPercent(100, 3), 3);
  EXPECT_EQ(LevelSliderRules::joinIndex(3, 3), 2);
  EXPECT_EQ(LevelSliderRules::joinIndex(1, 3), 1);
  struct Link {
    int level;
    double money;
    int percent;
  } links[] = {{0, 600, 32}, {1, 600, 65}, {2, 600, 65}, {2, 5000, 99}, {7, 0, 99}, {2, 50, 32}};
  for (const Link& row : links) {
    // An unaffordable level steps down to an affordable one, and stops at the first level, 32 %,
    // if there is none. Level 7 is outside the list and gives 99 whatever the money.
    EXPECT_EQ(LevelSliderRules::percentForLevel(row.level, buyIns, row.money), row.percent) << row.level;
  }
  EXPECT_TRUE(LevelSliderRules::pointValueAffordable(5, 400));
  EXPECT_FALSE(LevelSliderRules::pointValueAffordable(5, 399.99));
}

// A count of 0 stands for "Any" and is shown last, although the set holds it first. The player
// count is that of the first option shown, with -1 for "Any". The set {100} is not offered and
// falls back to the same defaults as an empty one.
TEST(LevelSliderRulesTest, ThePoolPickersPlayerOptions) {
  struct Row {
    std::set<int> counts;
    std::vector<std::string> texts;
    int playerCount;
  } rows[] = {
      {{2, 6}, {"2", "6"}, 2},
      {{0, 2}, {"2", "Any"}, 2},
      {{100}, {"2", "4", "Any"}, 2},
      {{}, {"2", "4", "Any"}, 2},
      {{0}, {"Any"}, -1},
      {{6}, {"6"}, 6},
  };
  for (const Row& row : rows) {
    const LevelSliderRules::PlayerOptions options = LevelSliderRules::playerOptions(row.counts);
    EXPECT_EQ(options.texts, row.texts);
    EXPECT_EQ(options.playerCount, row.playerCount);
  }
  std::set<int> many;
  // These are 51 counts, 1 to 51, and they too fall back to the defaults instead of filling the
  // picker.
  for (int i = 1; i <= 51; ++i) many.insert(i);
  EXPECT_EQ(LevelSliderRules::playerOptions(many).texts, (std::vector<std::string>{"2", "4", "Any"}));
}

TEST(LobbyLayoutTest, SessionTextsBadgesAddFundsAndTheNoticesLinks) {
  struct Session {
    int state;
    bool network;
    const char* text;
  } sessions[] = {{1, true, "Connecting..."}, {2, false, "Logging In..."}, {0, true, "Logged Out"},
                  {4, true, "Logged Out"},    {0, false, "Waiting for network..."}, {4, false, "Waiting for network..."},
                  {3, true, ""},              {7, false, ""}};
  for (const Session& row : sessions) {
    // The network decides the text for states 0 and 4. State 2 says "Logging In..." even without a
    // network, and the states 3 and 7 have no text.
    EXPECT_EQ(LobbyLayout::sessionText(row.state, row.network), row.text) << row.state << row.network;
  }
  EXPECT_TRUE(LobbyLayout::announcesLobby(false, false));
  // Of the pairs tried, this is the one that keeps the lobby quiet; a true second argument
  // overrides the first.
  EXPECT_FALSE(LobbyLayout::announcesLobby(true, false));
  EXPECT_TRUE(LobbyLayout::announcesLobby(true, true));

  EXPECT_TRUE(LobbyLayout::badgeHiddenAtBuild(""));
  EXPECT_TRUE(LobbyLayout::badgeHiddenAtBuild("0"));
  EXPECT_FALSE(LobbyLayout::badgeHiddenAtBuild("7"));
  // An empty count hides the badge when the lobby is built but not on a later update, so the two
  // rules cannot be merged. "0" hides it in both.
  EXPECT_FALSE(LobbyLayout::badgeHiddenOnUpdate(""));
  EXPECT_TRUE(LobbyLayout::badgeHiddenOnUpdate("0"));
  EXPECT_FALSE(LobbyLayout::bigBadge("7"));
  EXPECT_TRUE(LobbyLayout::bigBadge("12"));

  using AddFunds = LobbyLayout::AddFunds;
  EXPECT_FALSE(LobbyLayout::addFundsButtonShown(""));
  EXPECT_FALSE(LobbyLayout::addFundsButtonShown("hidden"));
  EXPECT_TRUE(LobbyLayout::addFundsButtonShown("active"));
  EXPECT_EQ(LobbyLayout::addFundsAction(true, "active"), AddFunds::kOpenPage);
  EXPECT_EQ(LobbyLayout::addFundsAction(true, "inactive"), AddFunds::kShowMessage);
  // The state is matched with its capitals, and a false first argument blocks the action even when
  // the state is "active".
  EXPECT_EQ(LobbyLayout::addFundsAction(true, "Active"), AddFunds::kNothing);
  EXPECT_EQ(LobbyLayout::addFundsAction(false, "active"), AddFunds::kNothing);

  // Pages count from 0, so page 2 is the last of three and the next one wraps to the first.
  EXPECT_EQ(LobbyLayout::nextPromotionPage(2, 3), 0);
  EXPECT_EQ(LobbyLayout::lastAddressPart("https://rummy.test/promo/diwali"), "diwali");
  // A backslash separates parts just as a slash does; text with neither comes back whole.
  EXPECT_EQ(LobbyLayout::lastAddressPart("promo\\holi"), "holi");
  EXPECT_EQ(LobbyLayout::lastAddressPart("plain"), "plain");

  const auto pieces = LobbyLayout::noticePieces("Read <a href='https://t.test/terms'>the terms</a> and <a "
                                                "href=\"https://t.test/p\">privacy</a>.");
  // Plain text and links alternate, and the " and " between the links is a piece of its own, which
  // makes five. The test must stop here on another count, because the lines below index into the
  // pieces. The two links use different quotes and both must be read.
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].text, "Read ");
  EXPECT_EQ(pieces[1].text, "the terms");
  EXPECT_EQ(pieces[1].url, "https://t.test/terms");
  EXPECT_EQ(pieces[3].url, "https://t.test/p");
  EXPECT_EQ(pieces[4].text, ".");
  // An unclosed link stays text.
  const auto open = LobbyLayout::noticePieces("x <a href='u'>never closed");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_TRUE(open[0].url.empty());
}

}  // namespace
