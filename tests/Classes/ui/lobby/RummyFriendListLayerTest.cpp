// The friends list popup as the application opens and refreshes it: the
// Facebook-invite list on the lobby (only friends who do not play), the
// invite-to-table rows (check marks, none for a friend at the table, never
// the player), the refresh a friends-list merge asks for, the messages for
// no friends and for a guest, and the back key; the shown-friends and
// message decisions as tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/FriendsMerge.h"
#include "Classes/ui/lobby/FriendListRows.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/session/CFriend.h"

namespace {

// Gives the entry an address, the one thing the builders below and here differ in that decides
// whether a friend counts as playing: facebook-invite mode drops entries made here and keeps those
// made by contact().
FriendListEntry player(const std::string& name, const std::string& address, bool online) {
  FriendListEntry entry;
  entry.name = name;
  entry.id = name;
  entry.address = address;
  entry.online = online;
  return entry;
}

// Sets no address and leaves the online flag at its default, which stands for a friend who does
// not play. The "fb-" id is the one the push test repeats in its record.
FriendListEntry contact(const std::string& name) {
  FriendListEntry entry;
  entry.name = name;
  entry.id = "fb-" + name;
  return entry;
}

class RummyFriendListLayerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The source copies friends_ at each call and ignores its text argument, so a test can change
    // the list while the popup is open and see the change at the next refresh.
    RummyFriendListLayer::setFriendSource([this](const std::string&) { return friends_; });
    // A player logged in with Facebook (not a guest).
    app_->setMineInfo(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));
  }
  void TearDown() override {
    // The source is set through the class, not through one popup, and its lambda holds this
    // fixture. It has to be cleared here, or it would outlive the friends_ it reads.
    RummyFriendListLayer::setFriendSource(nullptr);
    // The tests that loop over both orientations end upright; this puts landscape back for
    // whatever runs next.
    orient(false);
    ScreenHarness::TearDown();
  }

  // Looks the popup up afresh at each call, so after a close it yields null and not a stale
  // pointer.
  RummyFriendListLayer* list() const { return dynamic_cast<RummyFriendListLayer*>(child(appcore::kFriendListTag)); }
  engine::extension::TableView* table() const {
    return list() ? dynamic_cast<engine::extension::TableView*>(list()->getChildByTag(RummyFriendListLayer::kTableViewTag))
                  : nullptr;
  }
  std::string rowName(int index) const {
    engine::Node* cell = table() ? table()->cellAtIndex(index) : nullptr;
    auto* label = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(RummyFriendListLayer::kNameTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // Null means either no such row or no such part in it. A check that a part is absent therefore
  // proves something only once the row itself has been found, for instance through rowName().
  engine::Node* rowPart(int index, int tag) const {
    engine::Node* cell = table() ? table()->cellAtIndex(index) : nullptr;
    return cell ? cell->getChildByTag(tag) : nullptr;
  }
  // A hidden label counts as no message, so "" covers both a label that is absent and one that is
  // merely invisible.
  std::string message() const {
    auto* label = list() ? dynamic_cast<engine::Label*>(list()->getChildByTag(RummyFriendListLayer::kMessageLabelTag))
                         : nullptr;
    return label && label->isVisible() ? label->getString() : "";
  }
  // The popup made by the application's maker in invite-to-table mode, on the lobby.
  void openForTable(const std::string& tableId) {
    engine::Node* popup = app_->getScreens()->createFriendListLayer();
    auto* layer = dynamic_cast<AppFriendListLayer*>(popup);
    // A failed ASSERT leaves only this helper, not the calling test, which is why the callers
    // check list() again themselves.
    ASSERT_NE(layer, nullptr);
    // The table id and the mode are set before addChild, so the popup already has both when it
    // enters the scene.
    layer->setTableId(tableId);
    layer->setInvitableFacebookFriend(false);
    // The same constant serves as z-order and as tag; the tag is what list() searches for.
    sceneLayer()->addChild(popup, appcore::kFriendListTag, appcore::kFriendListTag);
    driver_->tick();
  }

  std::vector<FriendListEntry> friends_;
};

TEST_F(RummyFriendListLayerTest, TheLobbysListOffersOnlyFriendsWhoDoNotPlay) {
  // Two of the four have addresses. Dropping Asha and Ravi leaves Meera and Kiran as rows 0 and 1,
  // in the order of the source.
  friends_ = {player("Asha", "asha@rummy.test", true), contact("Meera"), contact("Kiran"),
              player("Ravi", "ravi@rummy.test", false)};
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    app_->showFriendList();
    driver_->tick();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getLocalZOrder(), appcore::kFriendListTag);
    EXPECT_TRUE(list()->isInvitableFacebookFriend());
    EXPECT_EQ(app_->getFriendListLayer(), static_cast<AppFriendListLayer*>(list()));
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(list()->shownFriends().size(), 2u);
    EXPECT_EQ(rowName(0), "Meera");
    EXPECT_EQ(rowName(1), "Kiran");
    EXPECT_NE(rowPart(0, RummyFriendListLayer::kBadgeTag), nullptr);
    EXPECT_EQ(rowPart(0, RummyFriendListLayer::kCheckMarkTag), nullptr);
    // Unlike the check mark, the online mark exists in the row of a contact too and is only
    // hidden, so it can be dereferenced here.
    EXPECT_FALSE(rowPart(0, RummyFriendListLayer::kOnlineMarkTag)->isVisible());
    EXPECT_NE(rowPart(0, RummyFriendListLayer::kAvatarTag), nullptr);
    EXPECT_EQ(message(), "");
    EXPECT_NE(list()->getChildByTag(RummyFriendListLayer::kTitleBarTag), nullptr);
    screenshot("lobby/friends", "facebook_invite" + suffix(upright));

    // The back key closes the list.
    driver_->pressBack();
    driver_->tick();
    EXPECT_EQ(list(), nullptr);
  }
}

TEST_F(RummyFriendListLayerTest, TheTableListShowsPlayersWithCheckMarksButNeverThePlayer) {
  // Four friends give three rows. The player's own login address carries the suffix "/Rummy" and
  // this entry does not, so the match has to work without that suffix.
  friends_ = {player("Asha", "asha@rummy.test", true), player("Me", "fb_me@rummy.test", true), contact("Meera"),
              player("Ravi", "ravi@rummy.test", false)};
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    openForTable("pt9@game.rummy.test");
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->tableId(), "pt9@game.rummy.test");
    ASSERT_EQ(list()->shownFriends().size(), 3u);
    EXPECT_EQ(rowName(0), "Asha");
    EXPECT_EQ(rowName(1), "Meera");
    EXPECT_EQ(rowName(2), "Ravi");
    EXPECT_NE(rowPart(0, RummyFriendListLayer::kCheckMarkTag), nullptr);
    EXPECT_TRUE(rowPart(0, RummyFriendListLayer::kOnlineMarkTag)->isVisible());
    EXPECT_NE(rowPart(1, RummyFriendListLayer::kBadgeTag), nullptr);
    // Ravi is offline and still gets a check mark: being a player decides that, not being online.
    EXPECT_NE(rowPart(2, RummyFriendListLayer::kCheckMarkTag), nullptr);
    screenshot("lobby/friends", "table_invite" + suffix(upright));
  }
}

// A friends-list push asks the open list to refresh: the new friends show.
TEST_F(RummyFriendListLayerTest, AFriendsPushRefreshesTheOpenList) {
  runLobby();
  app_->showFriendList();
  driver_->tick();
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(message(), friend_list::kNoFriendsMessage);
  EXPECT_EQ(table()->cellAtIndex(0), nullptr);
  screenshot("lobby/friends", "no_friends");

  // The rows come from the friend source, not from the push, so the source has to hold the new
  // friend before the push triggers the refresh.
  friends_ = {contact("Meera")};
  std::vector<FriendInfo> entries(1);
  entries[0].name = "Meera";
  entries[0].fb_id = "fb-Meera";
  CPPFriendsList push;
  // The record only points at the vector, which has to stay alive until UpdateFriendsList returns.
  push.friends = &entries;
  app_->UpdateFriendsList(&push);
  // No tick comes between the push and the checks: the open list has to be rebuilt within the
  // call.
  EXPECT_EQ(message(), "");
  EXPECT_EQ(rowName(0), "Meera");

  // The second way to refresh, with no push record: the list goes from one row to two.
  friends_.push_back(contact("Kiran"));
  app_->refreshFriendsList();
  EXPECT_EQ(rowName(1), "Kiran");
  screenshot("lobby/friends", "refreshed");
}

// Should a guest reach the list, it shows only the message.
TEST_F(RummyFriendListLayerTest, AGuestSeesOnlyTheLoginMessage) {
  // One friend is available, so the missing row later on comes from the guest rule and not from an
  // empty list.
  friends_ = {contact("Meera")};
  app_->setMineInfo(std::make_unique<CFriend>("Guest", "g1", "g1@rummy.test/Rummy", "online"));
  runLobby();
  app_->showFriendList();
  EXPECT_EQ(list(), nullptr);  // the application shows its popup instead
  ASSERT_NE(child(3211), nullptr);
  screenshot("lobby/friends", "guest_popup");
  app_->removePopupDialogsIfAny();
  driver_->tick();
  // Going through the maker skips the guest check in showFriendList, which is the only way this
  // test gets the list itself on screen.
  openForTable("");
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(message(), friend_list::kGuestMessage);
  EXPECT_EQ(table()->cellAtIndex(0), nullptr);
  screenshot("lobby/friends", "guest");
}

TEST(FriendListRows, ShownFriends) {
  const std::vector<FriendListEntry> matching = {player("Asha", "asha@x", true), player("Me", "me@x", true),
                                                 contact("Meera")};
  // Stands in for the comparison with the logged-in player; it matches the second entry alone.
  const auto isMe = [](const std::string& address) { return address == "me@x"; };
  struct Case {
    bool facebookInvite;
    std::vector<std::string> names;
  };
  // Without facebook-invite only "Me" goes, leaving two names. With it Asha goes as well, because
  // she has an address, and Meera remains.
  for (const Case& c : {Case{false, {"Asha", "Meera"}}, Case{true, {"Meera"}}}) {
    std::vector<std::string> names;
    for (const FriendListEntry& entry : friend_list::shownFriends(matching, isMe, c.facebookInvite)) {
      names.push_back(entry.name);
    }
    EXPECT_EQ(names, c.names) << c.facebookInvite;
  }
}

TEST(FriendListRows, ListState) {
  struct Case {
    bool guest;
    int shown;
    const char* search;
    bool facebookInvite;
    std::string message;
    bool buttons;
    int rows;
  };
  // Being a guest outranks the count: 3 friends still give 0 rows. With 0 shown, the search text
  // picks the message: "" means no friends, "zz" means no match. The buttons need rows and the
  // table mode, so the facebook-invite case has 3 rows and no buttons.
  const Case cases[] = {
      {true, 3, "", false, friend_list::kGuestMessage, false, 0},
      {false, 3, "", false, "", true, 3},
      {false, 3, "as", true, "", false, 3},
      {false, 0, "", false, friend_list::kNoFriendsMessage, false, 0},
      {false, 0, "zz", false, friend_list::kNoMatchMessage, false, 0},
  };
  for (const Case& c : cases) {
    const friend_list::ListState state = friend_list::listState(c.guest, c.shown, c.search, c.facebookInvite);
    EXPECT_EQ(state.message, c.message) << c.guest << c.shown << c.search;
    EXPECT_EQ(state.buttonsShown, c.buttons) << c.guest << c.shown << c.search;
    EXPECT_EQ(state.rows, c.rows) << c.guest << c.shown << c.search;
  }
}

}  // namespace
