// The table buttons' decisions as tables of cases.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/ui/table/TableButtonRules.h"

using namespace table_hud;

namespace {

// Two players, me in seat 1 of 4, the seat ring not yet holding me, before a game.
StateLineFacts baseFacts() {
  // Fields not assigned here keep the struct's own defaults. The rows below switch on just the
  // facts they need, so they depend on those defaults leaving the other flags off.
  StateLineFacts f;
  f.seatRingExists = true;
  f.players = 2;
  // Having a seat number and being held by the seat ring are separate facts. A row that wants a
  // seated player must also set seatRingHoldsMe, and a visitor row sets mySeat back to 0.
  f.mySeat = 1;
  f.maxPlayers = 4;
  return f;
}

struct StateCase {
  const char* name;
  // Edits the base facts in place. It must hold a callable, since calling an empty std::function
  // throws, so the row that changes nothing still passes a lambda with an empty body.
  std::function<void(StateLineFacts&)> change;
  const char* line;
};

// Shared by the knock-out row and the font test, so a new wording must stay longer than 45
// characters for the font test to hold.
constexpr const char* kKnockout = "Your patience is appreciated. You'll shortly join a table to play";

}  // namespace

TEST(StateLineTest, ChoosesTheFirstRuleThatApplies) {
  // Several rows differ in one fact to pin a boundary. With 2 of 4 players a just created table
  // waits to start, with 4 of 4 it starts a new round. In the throw state, animatingSeat 1 equals
  // mySeat and asks me to throw, while 3 makes me wait. After a declaration, handShown counts only
  // together with seatRingHoldsMe.
  const StateCase cases[] = {
      {"seated, game running", [](StateLineFacts& f) { f.seatRingHoldsMe = true; f.tableState = 5; f.players = 3; }, ""},
      {"seated alone at the reset state",
       [](StateLineFacts& f) { f.seatRingHoldsMe = true; f.tableState = 15; f.players = 1; f.mySeat = 2; },
       "Waiting for other players to join..."},
      {"seated alone, reset, knock-out",
       [](StateLineFacts& f) { f.seatRingHoldsMe = true; f.tableState = 15; f.players = 1; f.knockout = true; },
       kKnockout},
      {"seated alone, game running but not reset",
       [](StateLineFacts& f) { f.seatRingHoldsMe = true; f.tableState = 11; f.players = 1; }, ""},
      {"seated alone before a game", [](StateLineFacts& f) { f.seatRingHoldsMe = true; f.players = 1; },
       "Waiting for other players to join..."},
      {"alone on a pool table once the tournament started",
       [](StateLineFacts& f) { f.players = 1; f.poolTable = true; f.tournamentStarted = true; }, ""},
      {"alone on a pool table before it started", [](StateLineFacts& f) { f.players = 1; f.poolTable = true; },
       "Waiting for other players to join..."},
      {"visitor with a free seat", [](StateLineFacts& f) { f.mySeat = 0; f.players = 3; },
       "Tap on sit here to join table..."},
      {"visitor on a tournament table", [](StateLineFacts& f) { f.mySeat = 0; f.tournamentTable = true; }, ""},
      {"visitor at a full table", [](StateLineFacts& f) { f.mySeat = 0; f.players = 4; }, ""},
      {"nobody else", [](StateLineFacts& f) { f.players = 0; }, ""},
      {"pick state", [](StateLineFacts& f) { f.pickState = true; }, "Please pick a card."},
      {"another player's turn", [](StateLineFacts& f) { f.otherPlayerTurn = true; },
       "Waiting for player to play move..."},
      {"my throw", [](StateLineFacts& f) { f.throwState = true; f.animatingSeat = 1; },
       "Please select a card and throw."},
      {"another's throw", [](StateLineFacts& f) { f.throwState = true; f.animatingSeat = 3; },
       "Waiting for player to play move..."},
      {"declared without my hand", [](StateLineFacts& f) { f.declared = true; }, "Waiting for others to declare..."},
      {"declared with my hand shown",
       [](StateLineFacts& f) { f.declared = true; f.seatRingHoldsMe = true; f.handShown = true; }, "Declare cards..."},
      {"declared, seat ring off, hand shown",
       [](StateLineFacts& f) { f.declared = true; f.handShown = true; }, "Waiting for others to declare..."},
      {"just created, full", [](StateLineFacts& f) { f.justCreated = true; f.players = 4; }, "Starting new round..."},
      {"just created, seats free", [](StateLineFacts& f) { f.justCreated = true; }, "Waiting to start game..."},
      {"waiting for the start", [](StateLineFacts& f) { f.waitingGameStart = true; }, "Waiting to start game..."},
      {"sitting and waiting", [](StateLineFacts& f) { f.sittingAndWaiting = true; }, "Please wait for next round..."},
      {"anything else", [](StateLineFacts&) {}, "Starting new round..."},
  };
  for (const StateCase& c : cases) {
    // Built anew for each row, so one row's changes can't leak into the next.
    StateLineFacts f = baseFacts();
    c.change(f);
    EXPECT_EQ(stateLine(f), c.line) << c.name;
  }
}

TEST(StateLineTest, LongLinesTakeTheSmallerFont) {
  EXPECT_TRUE(stateLineTakesSmallerFont(kKnockout));  // 65 characters
  EXPECT_FALSE(stateLineTakesSmallerFont("Waiting for other players to join..."));
  // The limit lies between 45 and 46: a line of exactly 45 characters keeps the normal font.
  EXPECT_FALSE(stateLineTakesSmallerFont(std::string(45, 'x')));
  EXPECT_TRUE(stateLineTakesSmallerFont(std::string(46, 'x')));
}

// The button needs all conditions at once: controls present, a private table, seat 1, at least two
// players and fewer than the maximum. At a table for 4, that means 2 or 3 players show it, while 1
// and 4 don't.
TEST(StartGameButtonTest, OnlyForTheCreatorWithRoomLeft) {
  struct Case {
    bool controls;
    int players, max;
    bool isPrivate;
    int seat;
    bool shown;
  } const cases[] = {
      {true, 2, 4, true, 1, true},   {true, 3, 4, true, 1, true},  {true, 4, 4, true, 1, false},
      {true, 1, 4, true, 1, false},  {false, 2, 4, true, 1, false}, {true, 2, 4, false, 1, false},
      {true, 2, 4, true, 2, false},  {true, 2, 4, true, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(showsStartGameButton(c.controls, c.players, c.max, c.isPrivate, c.seat), c.shown)
        << c.players << "/" << c.max << " seat " << c.seat;
  }
}

// With chat disabled the button is left as it is, whatever the other facts say. Once enabled, a
// missing seat removes it only if the seat ring exists; without a ring, show alone keeps it
// present.
TEST(ChatButtonTest, WatchersNeverKeepIt) {
  struct Case {
    bool enabled, show, ring, mine;
    ChatButton after;
  } const cases[] = {
      {false, false, true, true, ChatButton::kUntouched}, {false, true, true, true, ChatButton::kUntouched},
      {true, false, true, true, ChatButton::kRemoved},    {true, true, true, true, ChatButton::kPresent},
      {true, true, true, false, ChatButton::kRemoved},    {true, true, false, false, ChatButton::kPresent},
  };
  for (const Case& c : cases) {
    // The flags print as digits in argument order, so 1100 means enabled and shown, with no ring
    // and no seat of mine.
    EXPECT_EQ(chatButtonAfter(c.enabled, c.show, c.ring, c.mine), c.after)
        << c.enabled << c.show << c.ring << c.mine;
  }
}

// An open dialog outranks everything, even for a watcher. Without a controller the tap only
// sounds. For a seated player, declaring and hand must both be true to hold back the menu; either
// one alone still opens it.
TEST(BackTapTest, WatchersLeaveAndDeclarersStay) {
  struct Case {
    bool dialog, controller, mine, declaring, hand;
    BackTap tap;
  } const cases[] = {
      {true, true, true, false, false, BackTap::kIgnored},
      {true, true, false, false, false, BackTap::kIgnored},
      {false, true, false, false, false, BackTap::kLeaveTable},
      {false, false, false, false, false, BackTap::kSoundOnly},
      {false, true, true, true, true, BackTap::kSoundOnly},
      {false, true, true, true, false, BackTap::kBackMenu},
      {false, true, true, false, true, BackTap::kBackMenu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(backTap(c.dialog, c.controller, c.mine, c.declaring, c.hand), c.tap)
        << c.dialog << c.controller << c.mine << c.declaring << c.hand;
  }
}

// The status must be on for any hint. An unseen feature gives the add-cash hint on types 0 and 5;
// once seen, type 5 moves on to the settings hint and type 0 gets nothing.
TEST(AddCashRulesTest, FirstTimeCheckByTableAndStatus) {
  struct Case {
    int type;
    bool status, seen;
    AddCashCheck check;
  } const cases[] = {
      {0, true, false, AddCashCheck::kAddCashHint}, {5, true, false, AddCashCheck::kAddCashHint},
      {0, true, true, AddCashCheck::kNothing},      {5, true, true, AddCashCheck::kSettingsHint},
      {0, false, false, AddCashCheck::kNothing},    {5, false, true, AddCashCheck::kNothing},
      {1, true, false, AddCashCheck::kNothing},     {3, true, true, AddCashCheck::kNothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstTimeAddCashCheck(c.type, c.status, c.seen), c.check) << c.type << c.status << c.seen;
  }
}

TEST(AddCashRulesTest, HintStandsBesideTheButton) {
  struct Case {
    bool page, pageVisible;
    float x, y;
    bool visible;
  } const cases[] = {
      {false, false, 140, 70, true},
      {true, true, 140, 70, false},
      {true, false, 180, 70, true},
  };
  for (const Case& c : cases) {
    // For a button at 100, 90 measuring 40 by 40, the hint goes to x 140 and y 70, one button size
    // across and half of one down. A page that exists but is hidden pushes it one size further, to
    // 180.
    const HintPlace place = addCashHintPlace(100, 90, 40, 40, c.page, c.pageVisible);
    // The position is checked even in the row where the hint is invisible, so it must be filled in
    // there too.
    EXPECT_FLOAT_EQ(place.x, c.x);
    EXPECT_FLOAT_EQ(place.y, c.y);
    EXPECT_EQ(place.visible, c.visible);
  }
}

TEST(AddCashRulesTest, AddFundsByStatusWord) {
  // A false first argument wins over the status word, even over one that would open the page.
  EXPECT_EQ(addFundsAction(false, "active"), AddFunds::kNothing);
  EXPECT_EQ(addFundsAction(true, "active"), AddFunds::kOpenPage);
  EXPECT_EQ(addFundsAction(true, "inactive"), AddFunds::kShowMessage);
  // The word is matched with its case, so a capital letter makes it unknown and nothing happens.
  EXPECT_EQ(addFundsAction(true, "Active"), AddFunds::kNothing);
  EXPECT_EQ(addFundsAction(true, ""), AddFunds::kNothing);
}
