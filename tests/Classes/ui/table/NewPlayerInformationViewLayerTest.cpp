// The player profile popup opened from the table: what it shows before and
// after the profile reply, its buttons by seat, the achievement rows, block
// and unblock for its own player only, and closing with its picture
// requests cancelled.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/NewPlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "engine/core/RefPtr.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"
#include "Classes/ui/social/CreatePrivateChatDialog.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GameStuffStruct.h"

namespace table_screen {
namespace {

using Popup = NewPlayerInformationViewLayer;

class NewPlayerInformationViewLayerTest : public TableWidgetsFixture {
 protected:
  void SetUp() override {
    TableWidgetsFixture::SetUp();
    // A default configuration already selects the newer popup. It has to reach the application
    // before a seat is opened, because the table chooses the popup class from it.
    Zuver_Ediriz::GameStuffStruct configuration;  // the newer profile popup
    app->OnGetRummyGameStuffSuccess(&configuration);
  }
  // Opens the popup from the table for the seat's player, as a seat tap does.
  Popup* open(int seat) {
    // The table is shown only once, so a test can open the popup a second time on the same layer.
    if (!layer()) show(snapshot());
    // This player object ends with the function while the tests go on using the popup, so what
    // they check later cannot depend on it staying alive.
    RummyPlayer seated(game()->getPlayerAtIndex(seat));
    seated.setPlayerLevel("7");
    // Forgets earlier calls, so the lines recorded afterwards come from opening the popup.
    app->clear();
    layer()->openPlayerInfoDialog(&seated);
    advance(0.1);
    // The cast gives null when the table opened a popup of another class, which the tests catch
    // with their first check.
    return dynamic_cast<Popup*>(layer()->getChildByTag(Popup::kTag));
  }
  static std::string textOf(Popup* popup, int section, int tag) {
    auto* label = dynamic_cast<engine::Label*>(popup->part(section, tag));
    return label ? label->getString() : "<none>";
  }
  // The stats labels lie one level deeper than the others, inside a bar of the top section.
  static std::string barText(Popup* popup, int tag) {
    engine::Node* bar = popup->part(Popup::kTopTag, Popup::kStatsBarTag);
    auto* label = bar ? dynamic_cast<engine::Label*>(bar->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // A button that does not exist counts as not shown, the same as a hidden one.
  static bool shown(Popup* popup, int tag) {
    engine::Node* node = popup->part(Popup::kTopTag, tag);
    return node && node->isVisible();
  }
  static bool loading(Popup* popup) {
    return popup->getChildByTag(Popup::kBackgroundTag)->getChildByTag(Popup::kLoadingTag)->isVisible();
  }
  static Zuver_Ediriz::PlayerAchievementStruct achievement(const std::string& name, bool earned) {
    Zuver_Ediriz::PlayerAchievementStruct a;
    a.name = name;
    a.description = "Won " + name;
    // The address points at the local machine, so no outside server is needed. The tests hand in
    // the picture bytes themselves.
    a.imageurl = "http://127.0.0.1:9/" + name + ".png";
    a.earned = earned;
    return a;
  }
  // A reply with a loss of 250, 12 wins in 40 games and an empty friend count. Both achievement
  // lists stay empty, so a test adds only the rows it needs.
  static Zuver_Ediriz::GamePlayerInfoStruct profile(const std::string& player) {
    Zuver_Ediriz::GamePlayerInfoStruct r;
    r.from = table_test::kTable;
    r.player = player;
    r.money = "1520.50";
    r.wins = "12";
    r.totalgames = "40";
    r.moneydiff = "-250";
    r.friendsongame = "";
    r.achievements1Title = "Game journey";
    r.achievements2Title = "Achievements";
    r.achievements2Info = "No achievements yet";
    return r;
  }
  // Reads a real image from the resources, because the popup accepts only bytes that it can
  // decode.
  static std::vector<unsigned char> picture() {
    std::ifstream file(std::string(RUMMY_RESOURCES_DIR) + "/art/loading.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(NewPlayerInformationViewLayerTest, TheTableOpensItForTheTappedPlayerAndItFillsFromTheProfile) {
  Popup* popup = open(2);
  ASSERT_NE(popup, nullptr) << "the configuration asks for the newer popup";
  // Opening asks for the profile exactly once. Until the reply comes, the popup shows what the
  // seated player already carries.
  EXPECT_EQ(app->lines("GetPlayerInfo"), std::vector<std::string>{std::string("GetPlayerInfo ") + table_test::kOther});
  EXPECT_EQ(textOf(popup, Popup::kTopTag, Popup::kNameTag), "bob_42");
  EXPECT_EQ(textOf(popup, Popup::kTopTag, Popup::kLevelTag), "7");
  EXPECT_EQ(barText(popup, Popup::kHandsTag), "5");
  EXPECT_EQ(barText(popup, Popup::kWonAmountTag), "60000");
  for (int tag : {Popup::kChatTag, Popup::kBlockTag, Popup::kUnblockTag}) EXPECT_FALSE(shown(popup, tag)) << tag;
  EXPECT_TRUE(loading(popup));
  screenshot("profile_waiting");

  // A late reply about somebody else fills nothing.
  auto stray = profile("mallory@rummy.test");
  popup->updatePlayerInfoLayer(&stray);
  EXPECT_EQ(barText(popup, Popup::kHandsTag), "5");

  auto record = profile(table_test::kOther);
  record.achievements1 = {achievement("first_win", true), achievement("ten_wins", false)};
  // The reply now takes the path through the table layer, which must pass it on to the open popup.
  // The stray one above went straight to the popup to test its own check of the player.
  layer()->updatePlayerInfo(&record);
  EXPECT_EQ(barText(popup, Popup::kHandsTag), "12/40");
  // The sign of moneydiff chooses the word: -250 reads as lost, and the amount is shown beside it.
  EXPECT_EQ(barText(popup, Popup::kWonWordTag), "lost : ");
  // Only the digits are searched for, because the money text may have more around the number.
  EXPECT_NE(barText(popup, Popup::kWonAmountTag).find("250"), std::string::npos) << barText(popup, Popup::kWonAmountTag);
  engine::Node* friends = popup->part(Popup::kTopTag, Popup::kFriendsBarTag);
  // An empty friend count must read as 0 and not leave a gap after the colon.
  EXPECT_EQ(dynamic_cast<engine::Label*>(friends->getChildByTag(Popup::kFriendsLabelTag))->getString(), "Friends : 0");
  EXPECT_TRUE(shown(popup, Popup::kChatTag));
  EXPECT_TRUE(shown(popup, Popup::kBlockTag));
  EXPECT_FALSE(shown(popup, Popup::kUnblockTag));
  EXPECT_TRUE(loading(popup)) << "pictures pending";

  // The arguments are the achievement list, the row in it and the picture bytes. One of two
  // pictures has arrived, so the loading sign stays.
  popup->onAchievementPicture(1, 0, picture());
  EXPECT_TRUE(loading(popup));
  popup->onAchievementPicture(1, 1, {1, 2, 3});  // not a picture: never counts
  EXPECT_TRUE(loading(popup));
  // The row that got unreadable bytes still accepts a good picture, and this second success ends
  // the wait.
  popup->onAchievementPicture(1, 1, picture());
  EXPECT_FALSE(loading(popup));
  engine::Node* middle = popup->getChildByTag(Popup::kBackgroundTag)->getChildByTag(Popup::kMiddleTag);
  int cells = 0;
  // Adds 1 for each child with the cell tag, so titles and other nodes in the section are not
  // counted.
  for (engine::Node* child : middle->getChildren()) cells += child->getTag() == Popup::kCellTag;
  EXPECT_EQ(cells, 2);
  EXPECT_LT(middle->getContentSize().width, popup->getChildByTag(Popup::kBackgroundTag)->getContentSize().width)
      << "a short row narrows its section";
  // The second list is empty, so its information text takes the place of the rows.
  EXPECT_EQ(textOf(popup, Popup::kBottomTag, Popup::kSecondInfoTag), "No achievements yet");
  advance(0.1);
  screenshot("profile_filled");
}

// Seat 1 is the signed-in player, who can neither chat with nor block himself. The buttons must
// stay hidden even after the profile has arrived.
TEST_F(NewPlayerInformationViewLayerTest, MyOwnSeatOffersNoButtons) {
  Popup* popup = open(1);
  ASSERT_NE(popup, nullptr);
  auto mine = profile(table_test::kMe);
  popup->updatePlayerInfoLayer(&mine);
  for (int tag : {Popup::kChatTag, Popup::kBlockTag, Popup::kUnblockTag}) EXPECT_FALSE(shown(popup, tag)) << tag;
  EXPECT_FALSE(loading(popup)) << "no achievements: nothing to wait for";
}

// Chat with a player who is not a friend: the one-line private message
// dialog on the table screen (local order 2000) for a copy of that player.
TEST_F(NewPlayerInformationViewLayerTest, ChatWithAStrangerOpensThePrivateMessageDialog) {
  Popup* popup = open(2);
  ASSERT_NE(popup, nullptr);
  // Called directly, without a tap, because the chat button stays hidden until a profile arrives
  // and none is sent here.
  popup->chatButton(nullptr);
  advance(0.1);
  EXPECT_EQ(layer()->getChildByTag(Popup::kTag), nullptr) << "the popup closed";
  CreatePrivateChatDialog* dialog = nullptr;
  // The dialog is looked up by type among the layer's children. The popup must not be used any
  // more, since it has already closed.
  for (engine::Node* child : layer()->getChildren()) {
    if (auto* found = dynamic_cast<CreatePrivateChatDialog*>(child)) dialog = found;
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 2000);
  ASSERT_NE(dialog->target(), nullptr);
  EXPECT_EQ(dialog->target()->getPlayerId(), table_test::kOther);
  screenshot("profile_private_message");
}

TEST_F(NewPlayerInformationViewLayerTest, BlockActsOnItsOwnPlayerOnly) {
  Popup* popup = open(2);
  ASSERT_NE(popup, nullptr);
  // Before the reply the popup does not know the block status, so pressing the button must send
  // nothing.
  popup->blockButton(nullptr);
  EXPECT_TRUE(app->lines("performChatActionFor").empty()) << "no profile yet";
  auto record = profile(table_test::kOther);
  record.blockStatus = "blocked";
  popup->updatePlayerInfoLayer(&record);
  EXPECT_FALSE(shown(popup, Popup::kBlockTag));
  EXPECT_TRUE(shown(popup, Popup::kUnblockTag));
  // The tag belongs to a parent node, and its first child is what receives the tap.
  ASSERT_TRUE(driver->tap(popup->part(Popup::kTopTag, Popup::kUnblockTag)->getChildren().front()));
  EXPECT_EQ(app->lines("performChatActionFor"),
            std::vector<std::string>{std::string("performChatActionFor ") + table_test::kOther + " unblock"});

  // Same table and same action but another player, so the buttons of this popup must not change.
  GameChatActionStruct elsewhere{record.from, "mallory@rummy.test", "unblock", ""};
  layer()->onGameChatSetAction(&elsewhere);
  EXPECT_TRUE(shown(popup, Popup::kUnblockTag));
  GameChatActionStruct unblocked{record.from, table_test::kOther, "unblock", ""};
  // The buttons switch on the table's answer, not on the tap: unblock was still visible after the
  // request had gone out.
  layer()->onGameChatSetAction(&unblocked);
  EXPECT_TRUE(shown(popup, Popup::kBlockTag));
  EXPECT_FALSE(shown(popup, Popup::kUnblockTag));
  EXPECT_EQ(dialogText(Popup::kMessageTag), "Now this player can send message to you.");
  advance(0.1);
  screenshot("profile_unblocked");
}

TEST_F(NewPlayerInformationViewLayerTest, ClosingCancelsThePicturesAndTapsInsideKeepIt) {
  // The popup has to believe that the network is up, or no picture requests would be pending. The
  // bridge is shared by all tests, so this entry is removed again further down.
  host::HostBridge::getInstance().registerMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z",
                                                 [](const host::Args&) { return host::Value(true); });
  Popup* popup = open(2);
  ASSERT_NE(popup, nullptr);
  // Holds the popup after it leaves the layer, so that its parent and its pending requests can
  // still be read.
  engine::RefPtr<Popup> hold(popup);
  auto record = profile(table_test::kOther);
  record.achievements1 = {achievement("a", true)};
  record.achievements2 = {achievement("b", true), achievement("c", false)};
  popup->updatePlayerInfoLayer(&record);
  // One picture from the first list and two from the second. An achievement not yet earned asks
  // for its picture too.
  EXPECT_EQ(popup->pendingPictureRequests().size(), 3u);
  // A tap inside the dialog keeps it.
  engine::Node* background = popup->getChildByTag(Popup::kBackgroundTag);
  // The tap goes to the middle of the dialog, while the later one at 5, 5 lands near the corner of
  // the screen, outside it.
  tapTable(background->getPosition());
  advance(0.1);
  ASSERT_EQ(popup->getParent(), layer());
  driver->pressBack();
  EXPECT_EQ(popup->getParent(), nullptr);
  // Closing has to cancel the requests itself, because the popup is still alive here and its
  // destructor has not run.
  EXPECT_TRUE(popup->pendingPictureRequests().empty());
  hold = nullptr;  // gone: a late answer must find nothing
  // Half a second of frames gives a late answer time to arrive after the last reference is gone.
  advance(0.5);
  host::HostBridge::getInstance().unregisterMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z");

  Popup* again = open(2);
  ASSERT_NE(again, nullptr);
  tapTable({5, 5});
  advance(0.1);
  EXPECT_EQ(layer()->getChildByTag(Popup::kTag), nullptr) << "a tap outside closes";
}

}  // namespace
}  // namespace table_screen
