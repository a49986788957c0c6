// The table levels: the paise-to-rupees text of every kept amount, the kept
// copies of the pushed levels, the pool player counts, and the application
// object keeping them (the levels reply over a scripted session, the money
// push's sets replaced whole, the logout releasing them).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Classes/app/LevelDecisions.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "xmpp/records/GameStuffStruct.h"

namespace session_test {
namespace {

using Zuver_Ediriz::TournamentLevelsListStruct;
using Zuver_Ediriz::TournamentLevelsStruct;

// Follows level amounts from the pushed paise text to what the application keeps and gives out.
// The first tests call the conversion and copying functions directly, with a pushed level whose
// amounts all differ, so a swapped field is noticed. The fixture tests then feed whole sets and
// scripted replies to the application object and read them back through its getters. There a new
// set takes the place of the old one, a failed reply changes nothing, and the logout empties what
// was kept.
TEST(PaiseToRupees, TwoDecimalsCutNotRoundedAndNoMoneyForRubbish) {
  struct Case {
    const char* paise;
    const char* rupees;
  };
  // The last digits are cut, so "199.99" gives 1.99 and not 2.00. "-5" must keep its sign although
  // its rupee part is zero. The whole text has to be a number, hence "12x" gives 0.00, as do
  // values that are not finite or far too large, such as "1e300". "123456789012" needs more than
  // 32 bits and must still come out exact to the paisa.
  const Case cases[] = {
      {"5000", "50.00"},  {"500", "5.00"},    {"9000", "90.00"},  {"25", "0.25"},
      {"10000", "100.00"}, {"0", "0.00"},     {"7", "0.07"},      {"199.99", "1.99"},
      {"-150", "-1.50"},  {"-5", "-0.05"},    {"", "0.00"},       {"abc", "0.00"},
      {"12x", "0.00"},    {"nan", "0.00"},    {"inf", "0.00"},    {"1e300", "0.00"},
      {"123456789012", "1234567890.12"},
  };
  for (const Case& c : cases) EXPECT_EQ(appcore::paiseToRupees(c.paise), c.rupees) << c.paise;
}

// Fills in fields that some kinds of level drop, and sets both flags to true, so a field left out
// of a copy can be told from one that was never set.
TournamentLevelsStruct pushedLevel() {
  TournamentLevelsStruct level;
  level.level = "L3";
  level.buyin = "5000";
  level.rake = "500";
  level.minmoney = "10000";
  level.winamount = "9000";
  level.chipsperpoint = "25";
  level.buttontxt = "Play";
  level.unlocked_levels = true;
  level.defaultslidervalue = "2";
  level.enabled = true;
  level.most_played_or_recommended = "MostPlayed";
  level.playercount = "6";
  return level;
}

TEST(KeptLevels, EachKindKeepsItsOwnFieldsWithAmountsInRupees) {
  const CPPTournamentLevelsStruct tournament = appcore::keptTournamentLevel(pushedLevel());
  EXPECT_EQ(tournament.level, "L3");
  EXPECT_EQ(tournament.buyin, "50.00");
  EXPECT_EQ(tournament.rake, "5.00");
  EXPECT_EQ(tournament.winamount, "90.00");
  EXPECT_EQ(tournament.reserved, 0);

  TournamentLevelsListStruct list;
  list.text = "t";
  list.levels = {pushedLevel()};
  const TournamentLevelsListStruct pool = appcore::keptPoolLevels(list);
  EXPECT_EQ(pool.text, "t");
  ASSERT_EQ(pool.levels.size(), 1u);
  const TournamentLevelsStruct& p = pool.levels[0];
  EXPECT_EQ(std::vector<std::string>({p.level, p.buyin, p.rake, p.winamount}),
            std::vector<std::string>({"L3", "50.00", "5.00", "90.00"}));
  EXPECT_TRUE(p.enabled);
  // The source has this flag set, so false shows that the pool copy leaves it at its default and
  // does not carry it over.
  EXPECT_FALSE(p.unlocked_levels);
  // Joining the texts checks five fields at once: the result is empty only if every one of them
  // is.
  EXPECT_EQ(p.minmoney + p.chipsperpoint + p.buttontxt + p.playercount + p.most_played_or_recommended, "");

  // This kind keeps the fields the pool copy drops. Only the two amounts are converted, 10000 to
  // "100.00" and 25 to "0.25"; the slider value "2" and the player count "6" are no money and stay
  // as pushed.
  const TournamentLevelsStruct card21 = appcore::kept21CardLevel(pushedLevel());
  EXPECT_EQ(std::vector<std::string>({card21.level, card21.minmoney, card21.chipsperpoint, card21.buttontxt,
                                      card21.defaultslidervalue, card21.most_played_or_recommended,
                                      card21.playercount}),
            std::vector<std::string>({"L3", "100.00", "0.25", "Play", "2", "MostPlayed", "6"}));
  EXPECT_TRUE(card21.unlocked_levels);
  EXPECT_EQ(card21.buyin + card21.rake + card21.winamount, "");
}

// A type listed with an empty set gives that empty set, not the fallback. The fallback of 100 is
// for a type that is not in the table, or for a null table.
TEST(PoolPlayerCounts, ListedTypesGiveTheirCountsOthersOneHundred) {
  const std::unordered_map<std::string, std::set<int>> table = {{"101", {2, 6}}, {"201", {}}};
  struct Case {
    const std::unordered_map<std::string, std::set<int>>* table;
    const char* type;
    std::set<int> counts;
  };
  const Case cases[] = {
      {&table, "101", {2, 6}}, {&table, "201", {}}, {&table, "Best of 3", {100}}, {nullptr, "101", {100}},
  };
  for (const Case& c : cases) EXPECT_EQ(appcore::playerCountsForPool(c.table, c.type), c.counts) << c.type;
}

// The id of the iq the client wrote with a query in `ns`.
std::string idOf(const std::string& written, const std::string& ns) {
  // Finds the query by its namespace, then walks back to the nearest "<iq " before it, so that
  // with several requests in the text the id comes from the right one. For <iq id="7"><query
  // xmlns="a"> and namespace "a" it gives 7. An empty result means there was no such query.
  const std::size_t at = written.find("xmlns=\"" + ns + "\"");
  if (at == std::string::npos) return "";
  const std::size_t iq = written.rfind("<iq ", at);
  std::smatch match;
  // Kept in a named string because the match holds iterators into it, and they are read after the
  // search returns.
  const std::string head = written.substr(iq, at - iq);
  return std::regex_search(head, match, std::regex("id=\"([^\"]+)\"")) ? match[1].str() : "";
}

class LevelsTest : public SessionFixture {};

TEST_F(LevelsTest, TheLevelsReplyIsKeptAndAFailedOneKeepsThePreviousLevels) {
  logIn();
  std::string out = written();
  // The login itself has already asked for the levels, so the id is taken from what it wrote. The
  // levels are kept as text in the order of the reply.
  session_->Receive("<iq type='result' id='" + idOf(out, "rummy:iq:levels") +
                    "' from='game.rummy.test'><query xmlns='rummy:iq:levels'><level>0.05</level><level>1</level>"
                    "<level>10</level></query></iq>");
  driver_->tick();
  EXPECT_EQ(app_->getrummyLevelsArray(), (std::vector<std::string>{"0.05", "1", "10"}));

  app_->getTableLevelData();
  out = written();
  // Makes sure a second request really went out. Without its id the error below would answer
  // nothing, and the unchanged levels would prove nothing.
  ASSERT_NE(idOf(out, "rummy:iq:levels"), "") << out;
  session_->Receive("<iq type='error' id='" + idOf(out, "rummy:iq:levels") +
                    "' from='game.rummy.test'><error>busy</error></iq>");
  driver_->tick();
  EXPECT_EQ(app_->getrummyLevelsArray(), (std::vector<std::string>{"0.05", "1", "10"}));
}

TEST_F(LevelsTest, PushedSetsReplaceTheKeptOnesWholeAndTheLogoutReleasesThem) {
  EXPECT_EQ(app_->getPoolLevelMap(), nullptr);
  EXPECT_TRUE(app_->getTournamentLevelArray().empty());

  app_->OnGetRummyTournamentLevelsListSuccess({pushedLevel(), pushedLevel()});
  // The second set is smaller than the first: one level afterwards shows replacement, where
  // appending would give three.
  app_->OnGetRummyTournamentLevelsListSuccess({pushedLevel()});
  ASSERT_EQ(app_->getTournamentLevelArray().size(), 1u);
  EXPECT_EQ(app_->getTournamentLevelArray()[0]->buyin, "50.00");

  TournamentLevelsListStruct first{{pushedLevel()}, ""};
  TournamentLevelsListStruct second{{pushedLevel(), pushedLevel()}, ""};
  // The null entry is skipped, so two of the three types are kept. The lists have different
  // lengths to show which one ended up under "201".
  app_->OnGetRummyPoolLevelsListSuccess({{"101", &first}, {"201", &second}, {"broken", nullptr}});
  ASSERT_NE(app_->getPoolLevelMap(), nullptr);
  EXPECT_EQ(app_->getPoolLevelMap()->size(), 2u);
  EXPECT_EQ(app_->getPoolLevelMap()->at("201")->levels.size(), 2u);
  // A type missing from the new set disappears, and "201" goes from two levels to one, so sets are
  // not merged by type.
  app_->OnGetRummyPoolLevelsListSuccess({{"201", &first}});
  EXPECT_EQ(app_->getPoolLevelMap()->count("101"), 0u);
  EXPECT_EQ(app_->getPoolLevelMap()->at("201")->levels.size(), 1u);

  app_->OnGetPublic21CardTableLevelsListSuccess({pushedLevel()});
  ASSERT_EQ(app_->getPublic21CardTableLevelArray().size(), 1u);
  EXPECT_EQ(app_->getPublic21CardTableLevelArray()[0]->chipsperpoint, "0.25");

  app_->setPoolInfoMap({{"101", "First to 101 points"}});
  EXPECT_EQ(app_->getPoolInfo("101"), "First to 101 points");
  app_->setPoolInfoMap({{"201", "x"}});
  // Pool texts are replaced as a whole too; asking for a type that is not there gives an empty
  // text.
  EXPECT_EQ(app_->getPoolInfo("101"), "");

  app_->releaseLevelsAtLogout();
  EXPECT_EQ(app_->getPoolLevelMap(), nullptr);
  EXPECT_TRUE(app_->getTournamentLevelArray().empty());
  EXPECT_TRUE(app_->getPublic21CardTableLevelArray().empty());
  EXPECT_EQ(app_->getPoolInfo("201"), "");
}

TEST_F(LevelsTest, PlayerCountsComeFromTheKeptConfiguration) {
  // No configuration is supplied yet, so even a type that is listed later gets the fallback.
  EXPECT_EQ(app_->getNoOfPlayersForPool("101"), std::vector<int>{100});
  Zuver_Ediriz::GameStuffStruct config;
  config.pool_player_button["101"] = {6, 2};
  RummyApplication::SessionSeams seams;
  // The lambda hands out the address of the local configuration, so lookups through it must happen
  // while that object is alive.
  seams.gameConfiguration = [&config] { return &config; };
  app_->setSessionSeams(seams);
  // The counts were configured as 6, 2 and come back in ascending order.
  EXPECT_EQ(app_->getNoOfPlayersForPool("101"), (std::vector<int>{2, 6}));
  EXPECT_EQ(app_->getNoOfPlayersForPool("Best of 2"), std::vector<int>{100});
}

}  // namespace
}  // namespace session_test
