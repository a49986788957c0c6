// The plain decisions of joins, rejoins and refused joins, as tables of cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/JoinDecisions.h"

namespace appcore {
namespace {

// A granted location settles the matter whatever the flag says; of the four combinations only not
// granted with the flag set refuses the join.
TEST(JoinDecisionsTest, LocationRefusesOnlyWhenNotGrantedAndTheKindAsks) {
  struct Row {
    bool granted;
    bool flag;
    bool refused;
  };
  for (const Row& row : std::vector<Row>{{true, true, false}, {true, false, false}, {false, false, false},
                                         {false, true, true}}) {
    EXPECT_EQ(refuseJoinForLocation(row.granted, row.flag), row.refused) << row.granted << row.flag;
  }
  // Empty coordinates still produce both entries, so a reader of the map can count on the keys
  // being there. The first argument is the latitude.
  EXPECT_EQ(positionMap("", "").size(), 2u);
  EXPECT_EQ(positionMap("1", "2").at("latitude"), "1");
}

// The place name ends the event name, and an empty place gives an empty event whatever the flag.
// For public joins the flag only adds the "21_" prefix, while for pool joins a false flag gives no
// event at all.
TEST(JoinDecisionsTest, JourneyEventsOfJoins) {
  EXPECT_EQ(publicJoinEvent("Lobby", false), "Point_Table_Lobby");
  EXPECT_EQ(publicJoinEvent("Lobby", true), "21_Point_Table_Lobby");
  EXPECT_EQ(publicJoinEvent("", true), "");
  EXPECT_EQ(poolJoinEvent("Chooser", true), "Pool_Table_Chooser");
  EXPECT_EQ(poolJoinEvent("Chooser", false), "");
  EXPECT_EQ(poolJoinEvent("", true), "");
}

TEST(JoinDecisionsTest, ConfirmationGoesToTheShowingChooserOfItsExactType) {
  struct Row {
    const char* type;
    bool points;
    bool pool;
    ConfirmationTarget target;
  };
  // Type text is compared with its case, and the matching chooser must be showing.
  // "TwentyOneCards" goes to the points chooser even when both are up, and "Pool101" has no target
  // even with the pool chooser up.
  const std::vector<Row> rows = {
      {"Public", true, false, ConfirmationTarget::kPointsChooser},
      {"TwentyOneCards", true, true, ConfirmationTarget::kPointsChooser},
      {"Public", false, true, ConfirmationTarget::kNone},
      {"Pool201", true, false, ConfirmationTarget::kNone},
      {"Pool201", false, true, ConfirmationTarget::kPoolChooser},
      {"pool201", false, true, ConfirmationTarget::kNone},
      {"Pool101", false, true, ConfirmationTarget::kNone},
      {"public", true, true, ConfirmationTarget::kNone},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(confirmationTarget(row.type, row.points, row.pool), row.target) << row.type;
  }
}

TEST(JoinDecisionsTest, RejoinsAreBoundedToTwoAwaitingReplies) {
  struct Row {
    bool addressEmpty;
    int attempts;
    bool send;
    bool removeDialog;
  };
  // The limit on attempts is judged apart from the address: from 2 on nothing is sent and the
  // dialog goes, even for an empty address. Below 2 an empty address does neither, so {true, 1}
  // leaves the dialog standing.
  const std::vector<Row> rows = {
      {false, 0, true, false}, {false, 1, true, false}, {false, 2, false, true}, {false, 5, false, true},
      {true, 0, false, false}, {true, 1, false, false}, {true, 2, false, true},
  };
  for (const Row& row : rows) {
    const RejoinStep step = rejoinStep(row.addressEmpty, row.attempts);
    EXPECT_EQ(step.sendRejoin, row.send) << row.addressEmpty << row.attempts;
    EXPECT_EQ(step.removeLoadingDialog, row.removeDialog) << row.addressEmpty << row.attempts;
  }
}

// The word is searched for in lower case only, so a capital S does not count, and neither an
// ordinary table address nor empty text is taken for a shuffling reply.
TEST(JoinDecisionsTest, ShufflingAnywhereInTheTableText) {
  EXPECT_TRUE(isShufflingReply("shuffling"));
  EXPECT_TRUE(isShufflingReply("tables are shuffling now"));
  EXPECT_FALSE(isShufflingReply("Shuffling"));
  EXPECT_FALSE(isShufflingReply("table1@game.rummy.test"));
  EXPECT_FALSE(isShufflingReply(""));
}

TEST(JoinDecisionsTest, PlayersMatchByExactBareAddress) {
  struct Row {
    const char* a;
    const char* b;
    bool same;
  };
  const std::vector<Row> rows = {
      {"bob@rummy.test", "bob@rummy.test", true},
      {"bob@rummy.test/Rummy", "bob@rummy.test", true},
      {"bob@rummy.test", "bob@rummy.test/Other", true},
      {"bob@rummy.test", "bob", false},               // a node alone is not the address
      {"bob@rummy.test", "ob@rummy.test", false},     // nor a part of it
      {"bob@rummy.test", "bob@rummy.test.x", false},
      {"bob@rummy.test", "Bob@rummy.test", false},    // compared exactly
      {"", "", false},                                // the empty address matches nobody
      {"bob@rummy.test", "", false},
      {"", "bob@rummy.test", false},
  };
  for (const Row& row : rows) EXPECT_EQ(sameBareAddress(row.a, row.b), row.same) << row.a << " / " << row.b;
}

TEST(JoinDecisionsTest, RefusedJoinPopups) {
  using K = JoinErrorPopupKind;
  struct Row {
    bool tournament;
    bool buyChips;
    const char* error;
    bool funds;
    const char* status;
    K kind;
    const char* message;
    std::vector<std::string> events;
  };
  // The buy-chips flag decides first: the popup offers funds, except in the row with funds true
  // and status exactly "hidden", which gives a plain message; "Hidden" does not count. An empty
  // error falls back to kNoFundsText there, but without the flag it means no popup. Events come
  // from upper-case "GPS" and "KYC" in the error.
  const std::vector<Row> rows = {
      {false, true, "", false, "", K::kAddFunds, kNoFundsText, {}},
      {false, true, "Top up first", true, "shown", K::kAddFunds, "Top up first", {}},
      {false, true, "", true, "hidden", K::kMessage, kNoFundsText, {}},
      {true, true, "", true, "Hidden", K::kAddFunds, kNoFundsText, {}},
      {false, false, "", true, "", K::kNone, "", {}},
      {false, false, "Table full", true, "", K::kOk, "Table full", {}},
      {false, false, "KYC pending", false, "", K::kOk, "KYC pending", {kKycEvent}},
      {false, false, "GPS and KYC", false, "", K::kOk, "GPS and KYC", {kGpsEvent, kKycEvent}},
      {true, false, "GPS and KYC", false, "", K::kOk, "GPS and KYC", {kKycEvent, kGpsEvent}},
      {true, false, "gps kyc", false, "", K::kOk, "gps kyc", {}},
  };
  for (const Row& row : rows) {
    const JoinErrorPopup popup = joinErrorPopup(row.tournament, row.buyChips, row.error, row.funds, row.status);
    EXPECT_EQ(popup.kind, row.kind) << row.error << row.status;
    EXPECT_EQ(popup.message, row.message) << row.error;
    // Vectors compare element by element, so the order counts: for the same "GPS and KYC" text a
    // tournament gives the KYC event first and other joins the GPS event first.
    EXPECT_EQ(popup.events, row.events) << row.error;
  }
}

}  // namespace
}  // namespace appcore
