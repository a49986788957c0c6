// The friends leaderboard popup: rows from the application's list, the
// guest's login row, the row that grows when the friend's table arrives,
// chat and join from a row, the back key, and the empty list's retries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/lobby/LeaderBoardLayer.h"
#include "Classes/ui/lobby/LeaderboardPopupShell.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/lobby/LobbyTestApp.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/records/PlayerTableInfo.h"

namespace {

// The popup reaches its application through these hooks, so a test can check its requests without
// a server. The hooks only record: no reply comes back by itself, and a test that needs one calls
// the popup's success method. The lambdas hold this, so the object must stay where it was built.
class LeaderboardApp : public LobbyTestApp {
 public:
  LeaderboardApp() {
    hooks.GetLeaderboardFriendInfo = [this](const std::string& friendId) { asked.push_back(friendId); };
    hooks.showChatLayerFor = [this](const std::string& peer, bool) { chats.push_back(peer); };
    hooks.joinTable = [this](bool, const std::string& tableId, const std::string&, const std::string&) {
      joins.push_back(tableId);
    };
  }
  std::vector<std::string> asked, chats, joins;
};

std::string textOf(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->getString() : std::string("<none>");
}

class LeaderBoardLayerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The recording application has to be in place before a popup opens, and app() relies on its
    // type.
    useApplication<LeaderboardApp>();
    runPlainScene();
  }
  void TearDown() override {
    // UserDefault is shared by the whole process, so a "GUEST" left by one test would otherwise
    // still be there for the next.
    engine::UserDefault::getInstance()->setStringForKey("GuestLoginKey", "");
    ScreenHarness::TearDown();
  }
  LeaderboardApp* app() const { return static_cast<LeaderboardApp*>(app_.get()); }
  // The list lives on this function's stack, so the pointer handed over is good only during the
  // call.
  void giveList() {
    Zuver_Ediriz::LeaderInfoStructList list;
    // As the application holds it once sorted (it sorts with a logged-in player's chips).
    list.leaders = {{"1", "asha@rummy.test", "Asha", "F", "", "9000"}, {"2", "ravi@rummy.test", "Ravi", "M", "", "800"}};
    app()->OnGetLeaderBoardSuccess(&list);
  }
  // The result is a plain pointer. A test that reads the popup after it closes must hold its own
  // reference.
  LeaderBoardLayer* open() {
    LeaderBoardLayer* popup = LeaderBoardLayer::createLeaderBoard();
    sceneLayer()->addChild(popup, 50, 105);
    driver_->tick();
    return popup;
  }
  // Walks from the cell to its menu to the menu's first child and gives null when a step is
  // missing. The handlers take the result as their sender, and the sender tells them which row was
  // pressed.
  static engine::Ref* rowButton(LeaderBoardLayer* popup, long row, int menuTag) {
    engine::Node* cell = popup->getTable()->cellAtIndex(row);
    engine::Node* menu = cell ? cell->getChildByTag(menuTag) : nullptr;
    return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
  }
};

TEST_F(LeaderBoardLayerTest, RowsFollowTheListAndTheFriendsTableGrowsItsRowInPlace) {
  giveList();
  LeaderBoardLayer* popup = open();
  engine::RefPtr<LeaderBoardLayer> hold(popup);  // read after the chat button closes it
  EXPECT_EQ(textOf(driver_->findByTagPath("544/546", popup)), "Rummy Leaderboard");
  EXPECT_FALSE(driver_->findByTagPath("544/537", popup)->isVisible());
  ASSERT_EQ(popup->numberOfCellsInTableView(popup->getTable()), 2);
  engine::Node* first = popup->getTable()->cellAtIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(textOf(first->getChildByTag(LeaderBoardLayer::kRankTag)), "1");
  EXPECT_EQ(textOf(first->getChildByTag(LeaderBoardLayer::kNameTag)), "Asha");
  // Index 7 lies past the two rows; the lookup is expected to answer with a record whose user is
  // "Ad".
  EXPECT_EQ(popup->getLeaderBoardInfoForIndex(7).user, "Ad");
  screenshot("lobby", "friends_leaderboard");

  // Row 1 is Ravi, and the request must carry his user id, not the name shown.
  popup->infoButtonPressed(rowButton(popup, 1, LeaderBoardLayer::kInfoMenuTag));
  EXPECT_EQ(app()->asked, std::vector<std::string>{"ravi@rummy.test"});
  Zuver_Ediriz::PlayerTableInfo table;
  table.join = true;
  table.tableid = "tablep@game.rummy.test";
  table.text = "Ravi is playing 13 cards";
  // The fields filled in this reply do not name the friend, so the growing row has to be the one
  // whose info button was pressed before. Without that press the checks below would have no row to
  // expect.
  popup->OnGetLeaderboardFriendInfoSuccess(&table);
  // A full-width list: the expanded row is one and a half rows high; the others stay.
  EXPECT_FLOAT_EQ(popup->tableCellSizeForIndex(popup->getTable(), 1).height, 165);
  // Row 0 keeps the plain 110, and 110 times 1.5 gives the 165 expected of row 1.
  EXPECT_FLOAT_EQ(popup->tableCellSizeForIndex(popup->getTable(), 0).height, 110);
  // The cell is fetched again after the reply, as the table may now show another cell for this
  // row.
  engine::Node* grown = popup->getTable()->cellAtIndex(1);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(textOf(grown->getChildByTag(LeaderBoardLayer::kTableLineTag)), "Ravi is playing 13 cards");
  screenshot("lobby", "friends_leaderboard_friends_table");
  // Without a table of my own the join goes at once.
  popup->joinButtonPressed(nullptr, &table);
  // Comparing the whole vector also catches a second join request. The null sender shows that the
  // handler works without a button.
  EXPECT_EQ(app()->joins, std::vector<std::string>{"tablep@game.rummy.test"});

  // Chat comes last because it closes the popup.
  popup->chat_Button_Pressed(rowButton(popup, 0, LeaderBoardLayer::kChatMenuTag));
  EXPECT_EQ(app()->chats, std::vector<std::string>{"asha@rummy.test"});
  EXPECT_EQ(popup->getParent(), nullptr);
}

// No list is given here, so a player who is not a guest has 0 rows and a guest has just the login
// row. The comparison is exact: "guest" in small letters does not count. The key is written before
// the popup opens in each round.
TEST_F(LeaderBoardLayerTest, OnlyTheGuestValueMakesAGuestWhoGetsTheLoginRow) {
  for (const char* value : {"GUEST", "guest", ""}) {
    engine::UserDefault::getInstance()->setStringForKey("GuestLoginKey", value);
    LeaderBoardLayer* popup = open();
    engine::RefPtr<LeaderBoardLayer> hold(popup);
    const bool guest = std::string(value) == "GUEST";
    EXPECT_EQ(popup->isGuest(), guest) << value;
    EXPECT_EQ(popup->getRowCount(), guest ? 1 : 0) << value;
    if (guest) {
      engine::Node* row = popup->getTable()->cellAtIndex(0);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(textOf(row->getChildByTag(LeaderBoardLayer::kGuestPromptTag)), LeaderBoardLayer::kGuestPrompt);
      EXPECT_NE(row->getChildByTag(LeaderBoardLayer::kGuestLoginTag), nullptr);
      EXPECT_GT(popup->tableCellSizeForIndex(popup->getTable(), 0).height, 45.f);
      screenshot("lobby", "friends_leaderboard_guest");
    }
    // Back closes the popup for guests and others alike, which also clears the scene before the
    // next round adds a popup under the same tag.
    driver_->pressBack();
    EXPECT_EQ(popup->getParent(), nullptr) << value;
  }
}

}  // namespace
