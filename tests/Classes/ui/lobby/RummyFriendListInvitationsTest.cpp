// The friends list's invitations: the search field filtering the rows, ticking
// players (the ticks survive a search, a hidden tick is not invited), Invite
// naming the ticked friends by bare address or asking for one first, Cancel,
// and the Facebook game request reported only when the plug-in sends it; the
// invitation decisions as tables.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/app/FriendsMerge.h"
#include "Classes/ui/lobby/FriendListRows.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "engine/core/Log.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/lobby/LobbyTestApp.h"
#include "velmo/FacebookHandler.h"
#include "xmpp/session/CFriend.h"

namespace {

// Records invitations, attribution events and reported game requests through the application's
// hooks, so the tests can check what the list asked for and how often.
class InvitingApp : public LobbyTestApp {
 public:
  InvitingApp() {
    hooks.InviteFriend = [this](const std::string& tableId, const std::vector<std::string>& addresses) {
      invitations.push_back({tableId, addresses});
    };
    hooks.FacebookInvitationSent = [this] { ++requestsReported; };
    hooks.sendEventsToAppsFlyerAndSingular = [this](const std::string& name,
                                                    const std::map<std::string, std::string>&) {
      attribution.push_back(name);
    };
  }
  struct Invitation {
    std::string tableId;
    std::vector<std::string> addresses;
  };
  std::vector<Invitation> invitations;
  std::vector<std::string> attribution;
  int requestsReported = 0;
};

// An empty address stands for a friend who doesn't play. Tapping such a row leads to a Facebook
// request and not to a tick.
FriendListEntry friendOf(const std::string& name, const std::string& address) {
  FriendListEntry entry;
  entry.name = name;
  entry.id = "fb-" + name;
  entry.address = address;
  return entry;
}

class RummyFriendListInvitationsTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    useApplication<InvitingApp>();
    app_->setMineInfo(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));
    // The handler and the plug-in manager are single instances that outlive a test, so both are
    // reset before and after each one.
    FacebookHandler::destroyInstanceForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    // The store's friends whose name holds the search text, ASCII case ignored.
    RummyFriendListLayer::setFriendSource([this](const std::string& search) {
      std::vector<FriendListEntry> matching;
      auto lower = [](std::string text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
      };
      for (const FriendListEntry& f : friends_) {
        if (lower(f.name).find(lower(search)) != std::string::npos) matching.push_back(f);
      }
      return matching;
    });
    // "ann" is found in Anna and, ignoring case, in JOANNE, but not in Ravi or Meera. Anna's
    // address has a resource after the slash, which an invitation must drop.
    friends_ = {friendOf("Anna", "anna@rummy.test/Rummy"), friendOf("Ravi", "ravi@rummy.test"),
                friendOf("JOANNE", "joanne@rummy.test"), friendOf("Meera", "")};
  }
  void TearDown() override {
    // Removes the function that points into this fixture before the fixture is destroyed.
    RummyFriendListLayer::setFriendSource(nullptr);
    FacebookHandler::destroyInstanceForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    ScreenHarness::TearDown();
  }
  InvitingApp* app() const { return static_cast<InvitingApp*>(app_.get()); }
  RummyFriendListLayer* list() const { return dynamic_cast<RummyFriendListLayer*>(child(appcore::kFriendListTag)); }
  engine::extension::TableView* table() const {
    return dynamic_cast<engine::extension::TableView*>(list()->getChildByTag(RummyFriendListLayer::kTableViewTag));
  }
  engine::ui::EditBox* field() const {
    return dynamic_cast<engine::ui::EditBox*>(list()->getChildByTag(RummyFriendListLayer::kSearchFieldTag));
  }
  // Opens the list the way a table does. The table id is set before the list joins the scene, and
  // it is what puts the list into its inviting form with Invite and Cancel.
  void openForTable() {
    runLobby();
    engine::Node* popup = app_->getScreens()->createFriendListLayer();
    auto* layer = dynamic_cast<AppFriendListLayer*>(popup);
    ASSERT_NE(layer, nullptr);
    layer->setTableId("pt9@game.rummy.test");
    sceneLayer()->addChild(popup, appcore::kFriendListTag, appcore::kFriendListTag);
    driver_->tick();
    ASSERT_NE(list(), nullptr);
  }
  // Types as a player would: open the keyboard, delete what is there one character at a time,
  // enter the new text and close. An empty text just clears the field, which brings all friends
  // back.
  void search(const std::string& text) {
    field()->openKeyboard();
    while (std::string(field()->getText()).size() > 0) field()->deleteBackward();
    if (!text.empty()) field()->insertText(text);
    field()->closeKeyboard();
    driver_->tick();
  }
  // A tap on the shown row of that index, as the table view reports it.
  void tapRow(int index) {
    engine::extension::TableViewCell* cell = table()->cellAtIndex(index);
    ASSERT_NE(cell, nullptr);
    // The table view's callback is called directly, so a row can be tapped without working out its
    // place on the screen. The index counts the rows shown now, not all friends.
    list()->tableCellTouched(table(), cell);
    driver_->tick();
  }
  // A menu that is missing and one that is hidden both count as not shown.
  bool menuShown(int tag) const { return list()->getChildByTag(tag) && list()->getChildByTag(tag)->isVisible(); }
  engine::Node* menuItem(int tag) const { return list()->getChildByTag(tag)->getChildren().front(); }

  std::vector<FriendListEntry> friends_;
};

TEST_F(RummyFriendListInvitationsTest, TheSearchFiltersTheRowsAndTheTicksSurviveIt) {
  openForTable();
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->getMaxLength(), 20);
  EXPECT_TRUE(menuShown(RummyFriendListLayer::kInviteMenuTag));
  EXPECT_TRUE(menuShown(RummyFriendListLayer::kCancelMenuTag));
  // Opened for a table, the list hides the title bar's close button, as Cancel takes its place.
  EXPECT_FALSE(list()->getChildByTag(RummyFriendListLayer::kTitleBarTag)->getChildByTag(RummyFriendListLayer::kCloseMenuTag)->isVisible());
  tapRow(0);  // Anna
  // Ticks are kept by full address, resource included, and not by row number. That is how they
  // survive a search that moves the rows.
  EXPECT_TRUE(list()->isTicked("anna@rummy.test/Rummy"));
  screenshot("lobby/friends", "table_invite_ticked");
  // The search writes each shown name to the debug log, and the field's
  // editing a line of its own.
  std::vector<std::string> lines;
  // The threshold is remembered because it is shared by the whole program and has to be put back
  // after the search.
  const engine::LogLevel threshold = engine::logThreshold();
  engine::setLogThreshold(engine::LogLevel::Debug);
  engine::setLogSinkForTesting([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Debug && line.find("RummyFriendListLayer: ") != std::string::npos) {
      // Cuts off whatever the logger writes before the layer's name, so only the message itself is
      // compared.
      lines.push_back(line.substr(line.find("RummyFriendListLayer: ")));
    }
  });
  search("ann");
  // The sink writes into the local list of lines, so it is taken out as soon as the search is
  // done.
  engine::setLogSinkForTesting(nullptr);
  engine::setLogThreshold(threshold);
  ASSERT_EQ(list()->shownFriends().size(), 2u);
  EXPECT_EQ(list()->shownFriends()[1].name, "JOANNE");
  // The order matters too: the names are written between the beginning and the end of the editing,
  // in the order of the rows.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "RummyFriendListLayer: search editing began", "RummyFriendListLayer: shown Anna",
                       "RummyFriendListLayer: shown JOANNE", "RummyFriendListLayer: search editing ended",
                       "RummyFriendListLayer: search return"}));
  search("zz");
  EXPECT_TRUE(list()->shownFriends().empty());
  // Without any row there is nobody to invite, so the menu goes and comes back with the rows.
  EXPECT_FALSE(menuShown(RummyFriendListLayer::kInviteMenuTag));
  screenshot("lobby/friends", "table_invite_no_match");
  search("");
  EXPECT_EQ(list()->shownFriends().size(), 4u);
  EXPECT_TRUE(menuShown(RummyFriendListLayer::kInviteMenuTag));
  EXPECT_TRUE(list()->isTicked("anna@rummy.test/Rummy"));
  tapRow(0);  // unticked again
  EXPECT_FALSE(list()->isTicked("anna@rummy.test/Rummy"));
}

TEST_F(RummyFriendListInvitationsTest, InviteNamesTheShownTickedFriendsByBareAddress) {
  openForTable();
  // Nothing ticked: the list asks for a friend and stays open.
  driver_->tap(menuItem(RummyFriendListLayer::kInviteMenuTag));
  driver_->tick();
  // 3211 is the tag of the message that asks the player to choose a friend.
  EXPECT_NE(child(3211), nullptr);
  EXPECT_TRUE(app()->invitations.empty());
  EXPECT_NE(list(), nullptr);
  screenshot("lobby/friends", "table_invite_select_first");
  sceneLayer()->removeChildByTag(3211, true);
  tapRow(0);  // Anna
  tapRow(1);  // Ravi
  search("ravi");  // Anna is hidden by the search: she is not invited
  driver_->tap(menuItem(RummyFriendListLayer::kInviteMenuTag));
  driver_->tick();
  ASSERT_EQ(app()->invitations.size(), 1u);
  EXPECT_EQ(app()->invitations[0].tableId, "pt9@game.rummy.test");
  // Anna is still ticked but not shown, so only Ravi is named.
  EXPECT_EQ(app()->invitations[0].addresses, (std::vector<std::string>{"ravi@rummy.test"}));
  // A sent invitation closes the list, unlike the attempt with nothing ticked.
  EXPECT_EQ(list(), nullptr);
}

TEST_F(RummyFriendListInvitationsTest, CancelClosesWithoutInviting) {
  openForTable();
  // Ravi is ticked first, so the empty list of invitations shows that Cancel drops a real choice.
  tapRow(1);
  driver_->tap(menuItem(RummyFriendListLayer::kCancelMenuTag));
  driver_->tick();
  EXPECT_EQ(list(), nullptr);
  EXPECT_TRUE(app()->invitations.empty());
}

// The game request is reported to the player only when the plug-in sent it.
TEST_F(RummyFriendListInvitationsTest, AFacebookGameRequestIsReportedOnlyWhenSent) {
  for (bool fails : {true, false}) {
    SCOPED_TRACE(fails);
    // Both rounds share one application, so its records are cleared to keep the first round's out
    // of the second.
    app()->requestsReported = 0;
    app()->attribution.clear();
    FacebookHandler::getInstance();  // loads the desktop plug-in
    auto* facebook = dynamic_cast<plugin::DesktopFacebook*>(plugin::PluginManager::getInstance()->loadPlugin("UserFacebook"));
    ASSERT_NE(facebook, nullptr);
    // The answer has to be scripted before the tap that sends the request. In the other round the
    // plug-in's default answer is used.
    if (fails) facebook->script().set("gameRequest", plugin::Outcome::fail());
    openForTable();
    tapRow(3);  // Meera does not play
    // Lets the virtual clock run so that the plug-in's answer can arrive.
    driver_->advance(0.5);
    // The attribution event is recorded in both rounds. Only the report to the player depends on
    // the outcome.
    EXPECT_EQ(app()->attribution, (std::vector<std::string>{"Friends Invitation Accepted"}));
    EXPECT_EQ(app()->requestsReported, fails ? 0 : 1);
    // Clears the scene and the single instances so that the next round opens a new list with an
    // unscripted plug-in.
    sceneLayer()->removeAllChildrenWithCleanup(true);
    FacebookHandler::destroyInstanceForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
  }
}

// The same decisions without a screen: who is invited, how an address is shortened and when a game
// request counts as sent.
TEST(FriendListInvitations, InviteesAndSentRequests) {
  const std::vector<FriendListEntry> shown = {friendOf("Anna", "anna@rummy.test/Rummy"), friendOf("Meera", ""),
                                              friendOf("Ravi", "ravi@rummy.test")};
  struct Case {
    std::set<std::string> ticked;
    std::vector<std::string> invited;
  } cases[] = {
      {{}, {}},
      {{"anna@rummy.test/Rummy"}, {"anna@rummy.test"}},
      {{"ravi@rummy.test", "anna@rummy.test/Rummy"}, {"anna@rummy.test", "ravi@rummy.test"}},  // in the shown order
      {{"hidden@rummy.test"}, {}},  // ticked, then hidden by the search
  };
  // Only friends who are both shown and ticked are taken, so a ticked address without a row gives
  // nobody.
  for (const Case& c : cases) EXPECT_EQ(friend_list::invitees(shown, c.ticked), c.invited) << c.ticked.size();
  // Everything from the first slash on is dropped, even when more slashes follow.
  EXPECT_EQ(friend_list::bareAddress("a@b.test/Rummy/x"), "a@b.test");
  EXPECT_EQ(friend_list::bareAddress("a@b.test"), "a@b.test");
  // A request counts as sent only if the first argument is false and there is a request id. Either
  // condition failing is enough to say no.
  EXPECT_TRUE(friend_list::gameRequestSent(false, "req1"));
  EXPECT_FALSE(friend_list::gameRequestSent(false, ""));
  EXPECT_FALSE(friend_list::gameRequestSent(true, "req1"));
}

}  // namespace
