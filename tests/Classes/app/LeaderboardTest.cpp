// The friends leaderboard: friend ids from addresses, the ranked players
// added to the session's friend store once, the player's chips in the
// player's row, the order by chips and the ranks; where a friend plays, over
// a scripted session.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/app/LeaderboardRows.h"
#include "StoreTestSupport.h"
#include "xmpp/records/LeaderInfoStruct.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/session/CFriendStore.h"

namespace {

using store_test::Log;

// Checks the leaderboard helpers on hand-built rows first, then the application object over a
// session. The helpers turn an address into a friend id, put new money in the player's own row,
// and sort and renumber rows in place. The later tests hand a reply to the application, which
// applies the same steps and keeps the result behind a pointer that is null before the first reply
// and after the logout. Each row built here starts with rank "9", so a rank that was not rewritten
// shows up in the expectations.
Zuver_Ediriz::LeaderInfoStruct row(const std::string& user, const std::string& name, const std::string& money) {
  Zuver_Ediriz::LeaderInfoStruct leader;
  leader.rank = "9";
  leader.user = user;
  leader.name = name;
  leader.money = money;
  return leader;
}

TEST(LeaderboardRowsTest, FriendIdsComeFromTheAddress) {
  const struct {
    const char* address;
    const char* id;
  } rows[] = {
      {"fb_12345@localhost", "12345"},  // after "_" up to "@"
      {"plainname", "plainname"},      // neither: the whole address
      {"asha@localhost", "asha"},      // no "_": from the start
      {"g_77", "77"},                  // no "@": to the end
      {"a_b_c@x.test", "b_c"},         // the first "_" and the first "@"
      {"fb_@localhost", "fb_"},        // nothing between: the user part
      {"x@y_z", "x"},                  // "@" before "_": the user part
      {"_", ""},                       // nothing at all
  };
  for (const auto& r : rows) EXPECT_EQ(appcore::leaderboardFriendId(r.address), r.id) << r.address;
}

// Money is compared as a number but kept as text, so the expected order lists the original
// strings. Text that is no number sorts as 0: "abc" lands between "7" and "-5". A nan compares
// false with everything, which would break the ordering a sort relies on, so it has to be given a
// fixed place, here after "1".
TEST(LeaderboardRowsTest, RowsSortByChipsLargestFirstAndAreRenumbered) {
  const struct {
    const char* name;
    std::vector<std::string> money;
    std::vector<std::string> order;  // the money texts after the sort
  } cases[] = {
      {"descending", {"100", "5000", "250.5"}, {"5000", "250.5", "100"}},
      {"not numbers count as 0", {"abc", "-5", "7"}, {"7", "abc", "-5"}},
      {"nan does not break the order", {"nan", "3", "1", "2"}, {"3", "2", "1", "nan"}},
      {"single precision", {"16777217", "16777216.5", "1"}, {"16777217", "16777216.5", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    appcore::LeaderRows rows;
    for (const std::string& money : c.money) {
      rows.push_back(std::make_unique<Zuver_Ediriz::LeaderInfoStruct>(row("u", "n", money)));
    }
    appcore::sortAndRankLeaderboard(rows);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      order.push_back(rows[i]->money);
      // Ranks count from 1 in sorted order, so the row at index 0 must read "1" whatever rank it
      // came with.
      EXPECT_EQ(rows[i]->rank, std::to_string(i + 1));
    }
    // A float has 24 bits of precision, so 16777217 and 16777216.5 both become 16777216. The two
    // rows tie and the sort may leave them in either order; only the "1" at the end is certain.
    if (std::string(c.name) == "single precision") {
      // Equal in single precision: either order of the first two.
      EXPECT_EQ(order.back(), "1");
    } else {
      EXPECT_EQ(order, c.order);
    }
  }
}

TEST(LeaderboardRowsTest, MyRowIsFoundByMyAddressWithOrWithoutItsResource) {
  const struct {
    const char* name;
    std::vector<std::string> users;
    int mine;  // the row given my money, -1 for none
  } cases[] = {
      {"the full address", {"a@x.test", "me@x.test/Rummy"}, 1},
      {"the bare address the server ranks by", {"a@x.test", "me@x.test"}, 1},
      {"the full address before a bare one", {"me@x.test", "me@x.test/Rummy"}, 1},
      {"another resource of my account", {"me@x.test/Desk"}, 0},
      {"another account", {"me@x.test.evil", "mee@x.test"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    appcore::LeaderRows rows;
    for (const std::string& user : c.users) {
      rows.push_back(std::make_unique<Zuver_Ediriz::LeaderInfoStruct>(row(user, "n", "1")));
    }
    // The return value says whether a row was found, so it must be false exactly when no row is
    // expected to change.
    EXPECT_EQ(appcore::setOwnLeaderboardMoney(rows, "me@x.test/Rummy", "700"), c.mine >= 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Rows start with money "1", so this also proves that no second row of the same account was
      // touched.
      EXPECT_EQ(rows[i]->money, static_cast<int>(i) == c.mine ? "700" : "1") << i;
    }
  }
}

class LeaderboardTest : public store_test::StoreFixture {
 protected:
  CFriendStore* friends() { return session_->app->GetFriendStore(); }
  // Dereferences the kept list, so call it only between a reply and the logout, while that list is
  // not null.
  std::vector<std::string> ranking() const {
    std::vector<std::string> out;
    for (const auto& r : *app_->getLeaderBoardList()) out.push_back(r->rank + " " + r->name + " " + r->money);
    return out;
  }
};

TEST_F(LeaderboardTest, AReplyAddsUnknownPlayersOnceAndPutsThePlayersChipsInTheirRow) {
  signIn();
  app_->setMyMoney("3000");
  // This friend is stored under another name than the reply gives. The store must keep "Asha
  // (known)" while the ranking shows the reply's "Asha".
  friends()->AddFriend(std::make_unique<CFriend>("Asha (known)", "asha-id", "asha@localhost", "online"));
  Zuver_Ediriz::LeaderInfoStructList list;
  list.leaders = {row("asha@localhost", "Asha", "5000"), row("fb_777@localhost", "Ravi", "4000"),
                  row(std::string(store_test::kMe) + "/Rummy", "Me", "10")};
  EXPECT_EQ(app_->getLeaderBoardList(), nullptr);
  app_->OnGetLeaderBoardSuccess(&list);
  EXPECT_EQ(ranking(), (std::vector<std::string>{"1 Asha 5000", "2 Ravi 4000", "3 Me 3000"}));
  ASSERT_NE(friends()->GetFriendByJabberId("fb_777@localhost"), nullptr);
  EXPECT_EQ(friends()->GetFriendByJabberId("fb_777@localhost")->GetFriendId(), "777");
  EXPECT_EQ(friends()->GetFriendByJabberId("asha@localhost")->GetFriendName(), "Asha (known)");
  // Taken after the first reply, so the count already includes the player added by it; the second
  // reply must leave it unchanged.
  const std::size_t known = friends()->size();

  // The chips change: the row moves and every rank is renumbered.
  app_->setMyMoney("4500.50");
  // The new amount is put in the row and the list sorted again: 4500.50 falls between 5000 and
  // 4000, so Ravi drops to third. The text keeps its trailing zero.
  app_->updateLeaderboardListWithNewChips();
  EXPECT_EQ(ranking(), (std::vector<std::string>{"1 Asha 5000", "2 Me 4500.50", "3 Ravi 4000"}));

  // A second reply replaces the rows and adds no one twice.
  app_->OnGetLeaderBoardSuccess(&list);
  EXPECT_EQ(friends()->size(), known);
  EXPECT_EQ(app_->getLeaderBoardList()->size(), 3u);
  app_->releaseLeaderboardAtLogout();
  EXPECT_EQ(app_->getLeaderBoardList(), nullptr);
}

TEST_F(LeaderboardTest, WithoutThePlayersRowOnlyTheOrderAndRanksChange) {
  signIn();
  // No row belongs to the player, so this amount must appear nowhere: no row is added for it and
  // neither of the two is overwritten.
  app_->setMyMoney("99999");
  Zuver_Ediriz::LeaderInfoStructList list;
  list.leaders = {row("a@localhost", "A", "1"), row("b@localhost", "B", "2")};
  app_->OnGetLeaderBoardSuccess(&list);
  EXPECT_EQ(ranking(), (std::vector<std::string>{"1 B 2", "2 A 1"}));
}

TEST_F(LeaderboardTest, WhereAFriendPlaysReachesTheLobbyOrAPopup) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  written();
  const struct {
    const char* reply;
    const char* shown;
  } rows[] = {
      {"<iq type='result' id='ID' from='game.rummy.test'><query xmlns='rummy:iq:playertableinfo'>"
       "<tableid>table3@game.rummy.test</tableid><join/></query></iq>",
       "friend plays at table3@game.rummy.test"},
      {"<iq type='error' id='ID' from='game.rummy.test'/>", "popup Quandrelo|Please try again!|3211"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.shown);
    // Cleared for each case, because the check at the end compares the whole log and an entry left
    // by the previous case would fail it.
    log_.clear();
    app_->GetLeaderboardFriendInfo("777");
    const std::string out = written();
    EXPECT_NE(out.find("to=\"game.rummy.test\""), std::string::npos) << out;
    EXPECT_NE(out.find("<player>777</player>"), std::string::npos) << out;
    // An iq reply is matched to its request by id, and that id is known only once the request has
    // been written. The placeholder is therefore replaced here; the match is case sensitive, so
    // the lower-case "id" and "tableid" stay as they are.
    session_->Receive(std::regex_replace(r.reply, std::regex("ID"), lastIqId(out)));
    session_->Tick();
    // Exactly one entry is expected: a found table raises no popup, and an error reports no table.
    EXPECT_EQ(log_, Log{r.shown});
  }
}

}  // namespace
