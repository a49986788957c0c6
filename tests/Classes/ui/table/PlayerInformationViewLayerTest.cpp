// The player information popup: its two views, the statistics of a profile
// reply, reporting with the reasons and the free text, block and unblock,
// and closing, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/PlayerInformationRules.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/EditBox.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePlayerInfoStruct.h"

namespace table_screen {
namespace {

using namespace table_widgets;

// The first tests feed tables of inputs to the popup's plain rule functions, and the fixture tests
// then drive a real popup added to a points table. Those open the popup through open(), hand it
// server records directly, read the result back from nodes found by tag, and read outgoing
// requests from the lines the app harness keeps. Blocking needs a fixed order: open, a profile of
// the same player, the tap, then the server's reply, which is what swaps the buttons. The function
// here is the money formatter passed to the rules; it prints whole hundredths, so 12.5 becomes
// Rs1250.
std::string money(double rupees) { return "Rs" + std::to_string(static_cast<int>(rupees * 100)); }

TEST(PlayerInformationRulesTest, ViewsAndStatistics) {
  // One flag of the three is enough for the full view; the short view needs all three to be false.
  EXPECT_TRUE(playerInfoFullView(true, false, false));
  EXPECT_TRUE(playerInfoFullView(false, true, false));
  EXPECT_TRUE(playerInfoFullView(false, false, true));
  EXPECT_FALSE(playerInfoFullView(false, false, false));
  // The placeholders write "Lost" with a capital and the final texts write "lost", which lets
  // later checks tell a waiting label from a filled one.
  EXPECT_EQ(lostLabelPlaceholder(true, false), "Points Lost : Retrieving");
  EXPECT_EQ(lostLabelPlaceholder(false, true), "Chips Lost : Retrieving");
  EXPECT_EQ(lostLabelPlaceholder(false, false), "Money Lost : Retrieving");

  // Counts arrive as text. Negative, empty or non-numeric text counts as 0, and a number too large
  // for an int stops at 2147483647 instead of wrapping round.
  const struct { const char* wins; const char* games; const char* text; } hands[] = {
      {"12", "40", "Hands won : 12/40"}, {"0", "-3", "Hands won : 0/0"}, {"-7", "5", "Hands won : 0/5"},
      {"", "abc", "Hands won : 0/0"},     {"99999999999999", "1", "Hands won : 2147483647/1"},
  };
  for (const auto& c : hands) EXPECT_EQ(handsWonText(c.wins, c.games), c.text) << c.wins << "/" << c.games;

  // The sign picks "lost" or "won", zero counts as won, and the amount is shown without its sign.
  // Tournament chips bypass the formatter and appear as whole hundredths: -1.234 gives 123.
  const struct { bool pool, tournament; double rupees; const char* text; } lost[] = {
      {true, false, -5, "Points lost : 17"},  // pool shows the points as received
      {false, false, -12.5, "Money lost : Rs1250"},  {false, false, 0, "Money won : Rs0"},
      {false, false, 3, "Money won : Rs300"},        {false, true, -1.234, "Chips lost : 123"},
      {false, true, 2, "Chips won : 200"},
  };
  for (const auto& c : lost) EXPECT_EQ(lostLabelText(c.pool, c.tournament, c.rupees, "17", &money), c.text);
}

// The part after the slash is dropped before comparing, and the rest must be equal in full, so
// neither "bo" nor "bob@xy" matches "bob@x". An empty address matches nothing, not even another
// empty one.
TEST(PlayerInformationRulesTest, PlayersMatchByExactBareAddress) {
  const struct { const char* a; const char* b; bool same; } cases[] = {
      {"bob@x", "bob@x", true},  {"bob@x/Rummy", "bob@x", true}, {"bob@x", "bob@xy", false},
      {"bo", "bob@x", false},    {"", "", false},                {"", "bob@x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(samePlayer(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(PlayerInformationRulesTest, BlockOutcomes) {
  const struct { const char* action; bool blocked; const char* message; } cases[] = {
      {"block", true, "Now this player will not be able to send message to you."},
      {"unblock", false, "Now this player can send message to you."},
      {"", false, "Now this player can send message to you."},
      {"BLOCK", false, "Now this player can send message to you."},  // exactly "block" only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blockOutcome(c.action).blocked, c.blocked) << c.action;
    EXPECT_EQ(blockOutcome(c.action).message, c.message) << c.action;
  }
}

TEST(PlayerInformationRulesTest, ReportDropDownSteps) {
  // Each step: 'p' picks the reason, 'h' taps the header; then the expected state.
  const struct { const char* reason; const char* steps; bool list, box, submit; } cases[] = {
      {"Other", "", true, false, false},     // the list starts shown
      {"Other", "h", true, false, false},    // shown, nothing chosen: nothing
      {"Other", "p", false, true, true},     // "Other" opens the text box
      {"Other", "ph", true, false, false},   // the header removes the box and reopens the list
      {"Other", "phh", false, true, true},   // closing the list on "Other" brings the box back
      {"Abuse", "p", false, false, true},
      {"Abuse", "ph", true, false, false},   // list hidden: show it, hide submit
      {"Abuse", "phh", false, false, true},  // list shown with a reason: back to submit
  };
  for (const auto& c : cases) {
    ReportDropDown state;
    // Each step returns a new state, so a case is its step string applied in turn to the default
    // one. For "Other" with "phh", the pick gives box and submit, the first header tap leaves just
    // the list, and the second brings box and submit back because the chosen reason is remembered.
    for (const char* s = c.steps; *s; ++s) state = *s == 'p' ? pickReason(state, c.reason) : tapReasonHeader(state);
    EXPECT_EQ(state.listShown, c.list) << c.reason << " " << c.steps;
    EXPECT_EQ(state.textBoxShown, c.box) << c.reason << " " << c.steps;
    EXPECT_EQ(state.submitShown, c.submit) << c.reason << " " << c.steps;
  }
  const ReportDropDown other = pickReason({}, "Other");
  EXPECT_EQ(submitReport(other, "").refusal, "Text is required");
  EXPECT_FALSE(submitReport(other, "").send);
  // The typed text goes out as typed (the request's XML escapes it).
  EXPECT_EQ(submitReport(other, " a<b>&\"c ").issue, " a<b>&\"c ");
  // With a fixed reason the reason itself is the issue, and whatever text is passed along is
  // dropped.
  EXPECT_EQ(submitReport(pickReason({}, "Abuse"), "ignored").issue, "Abuse");
  // With no reason chosen nothing may be sent, even when there is text.
  EXPECT_FALSE(submitReport(ReportDropDown{}, "x").send);
  // This state has "Other" chosen but no text box on screen, so the text passed in must not count
  // as typed.
  ReportDropDown noBox = other;
  noBox.textBoxShown = false;
  EXPECT_EQ(submitReport(noBox, "x").refusal, "Text is required");  // never the bare word "Other"
}

class PlayerInformationViewLayerTest : public TableWidgetsFixture {
 protected:
  // Opens the popup for a copy of the seat's player, as the table does
  // (`address` replaces the seat's address when given).
  PlayerInformationViewLayer* open(int seat, const std::string& address = "") {
    // The table is built on the first call and reused by later ones, since layer_ keeps it.
    if (!layer_) layer_ = showWithPoints(snapshot());
    auto* player = new RummyPlayer(game()->getPlayerAtIndex(seat));
    // Address and level are set before the popup receives the player, so it sees the final values
    // whenever it reads them.
    if (!address.empty()) player->setPlayerId(address);
    player->setPlayerLevel("Level 3");
    PlayerInformationViewLayer* popup = PlayerInformationViewLayer::createPlayerInformationView();
    popup->setInnerPlayerInfoDialog(true, player);
    layer_->addChild(popup, PlayerInformationViewLayer::kTag, PlayerInformationViewLayer::kTag);
    advance(0.1);
    return popup;
  }
  // Walks from popup to dialog to panel to the tagged node and gives null as soon as one link is
  // missing, so a test can check for absence without a crash.
  static engine::Node* part(PlayerInformationViewLayer* popup, int tag) {
    engine::Node* dialog = popup->getChildByTag(PlayerInformationViewLayer::kDialogTag);
    engine::Node* panel = dialog ? dialog->getChildByTag(PlayerInformationViewLayer::kPanelTag) : nullptr;
    return panel ? panel->getChildByTag(tag) : nullptr;
  }
  static std::string textOf(PlayerInformationViewLayer* popup, int tag) {
    auto* label = dynamic_cast<engine::Label*>(part(popup, tag));
    return label ? label->getString() : "<none>";
  }
  // False means hidden or missing alike; a test that must know the node is gone compares part()
  // with null instead.
  static bool shown(PlayerInformationViewLayer* popup, int tag) {
    engine::Node* node = part(popup, tag);
    return node && node->isVisible();
  }
  static Zuver_Ediriz::GamePlayerInfoStruct profile(const std::string& player) {
    Zuver_Ediriz::GamePlayerInfoStruct record;
    record.from = "table1@game.rummy.test";
    record.player = player;
    record.money = "5000";
    record.wins = "12";
    record.totalgames = "40";
    // Negative, so the filled label must take the "lost" wording.
    record.moneydiff = "-2550";
    record.bonus_vested = "0";
    return record;
  }
  // False when the part is missing, in which case no tap is tried, or when the driver reports that
  // the tap failed.
  bool touchEnd(PlayerInformationViewLayer* popup, int tag) { return part(popup, tag) && driver->tap(part(popup, tag)); }
  PointsLayer* layer_ = nullptr;
};

TEST_F(PlayerInformationViewLayerTest, AnotherPlayerAtAPointsTableGetsTheShortView) {
  PlayerInformationViewLayer* popup = open(2);
  EXPECT_EQ(textOf(popup, PlayerInformationViewLayer::kNameTag), "bob_42");
  EXPECT_NE(part(popup, PlayerInformationViewLayer::kReportButtonTag), nullptr);
  // The money node must not exist at all here, while the four parts below may be either hidden or
  // missing.
  EXPECT_EQ(part(popup, PlayerInformationViewLayer::kMoneyTag), nullptr);
  for (int tag : {PlayerInformationViewLayer::kStatsTag, PlayerInformationViewLayer::kLostTag,
                  PlayerInformationViewLayer::kHandsWonTag, PlayerInformationViewLayer::kSpinnerTag}) {
    EXPECT_FALSE(shown(popup, tag)) << tag;
  }
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_FALSE(shown(popup, PlayerInformationViewLayer::kUnblockTag));
  screenshot("player_information_other");
}

TEST_F(PlayerInformationViewLayerTest, MyOwnSeatShowsTheFullViewAndMyStatistics) {
  // The suffix makes the popup's player differ in spelling from the plain address in the profile
  // reply, so both the full view and the filling rely on the bare address.
  PlayerInformationViewLayer* popup = open(1, std::string(table_test::kMe) + "/Rummy");
  EXPECT_EQ(part(popup, PlayerInformationViewLayer::kReportButtonTag), nullptr);
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kMoneyTag));
  EXPECT_EQ(textOf(popup, PlayerInformationViewLayer::kLostTag), "Money Lost : Retrieving");
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kSpinnerTag));

  // A late reply about somebody else fills nothing.
  auto other = profile(table_test::kOther);
  popup->updatePlayerInfoLayer(&other);
  EXPECT_EQ(textOf(popup, PlayerInformationViewLayer::kHandsWonTag), "Hands Won : Retrieving");

  auto mine = profile(table_test::kMe);
  mine.bonus_vested = "1500";
  popup->updatePlayerInfoLayer(&mine);
  EXPECT_EQ(textOf(popup, PlayerInformationViewLayer::kHandsWonTag), "Hands won : 12/40");
  // A prefix test: rfind from position 0 yields 0 only if the label starts with this text. The
  // amount after it is left open.
  EXPECT_EQ(textOf(popup, PlayerInformationViewLayer::kLostTag).rfind("Money lost : ", 0), 0u);
  EXPECT_FALSE(shown(popup, PlayerInformationViewLayer::kSpinnerTag));
  advance(0.1);
  screenshot("player_information_me");
}

TEST_F(PlayerInformationViewLayerTest, ReportingWithOtherNeedsTextAndSendsItAsTyped) {
  PlayerInformationViewLayer* popup = open(2, std::string(table_test::kOther) + "/Rummy");
  // Sending takes the popup off the table, and this reference keeps the object alive for the
  // getParent() check at the end.
  engine::RefPtr<PlayerInformationViewLayer> hold(popup);
  popup->reportAbuseBtnPressed();
  EXPECT_EQ(part(popup, PlayerInformationViewLayer::kReportButtonTag), nullptr);
  ASSERT_NE(part(popup, PlayerInformationViewLayer::kReasonHeaderTag), nullptr);
  ASSERT_NE(part(popup, PlayerInformationViewLayer::kDropDownTag), nullptr);
  // The list is open but nothing is chosen yet, so there is nothing to submit.
  EXPECT_FALSE(shown(popup, PlayerInformationViewLayer::kSubmitTag));
  screenshot("player_information_reasons");

  popup->issueStringButtonCB(0);  // the one reason, "Other"
  EXPECT_EQ(popup->reportState().chosen, "Other");
  auto* box = dynamic_cast<engine::ui::EditBox*>(part(popup, PlayerInformationViewLayer::kTextBoxTag));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getMaxLength(), 20);
  ASSERT_TRUE(shown(popup, PlayerInformationViewLayer::kSubmitTag));
  ASSERT_TRUE(touchEnd(popup, PlayerInformationViewLayer::kSubmitTag));
  // The refused tap must send nothing and leave the popup open, because the same text box is
  // filled and submitted again below.
  EXPECT_TRUE(app->lines("report").empty());
  EXPECT_EQ(dialogText(PlayerInformationViewLayer::kMessageTag), "Text is required");
  ASSERT_TRUE(answer(PlayerInformationViewLayer::kMessageTag, PopUpDialog::kNegativeButtonTag));
  advance(0.1);

  box->setText("a<b> & \"c\"");
  screenshot("player_information_other_reason");
  ASSERT_TRUE(touchEnd(popup, PlayerInformationViewLayer::kSubmitTag));
  // The popup was opened with a "/Rummy" suffix, yet the report carries the bare address.
  // Comparing the whole list also proves that just one report went out over both taps.
  EXPECT_EQ(app->lines("report"), std::vector<std::string>{"report [a<b> & \"c\"] bob_42@rummy.test"});
  EXPECT_EQ(popup->getParent(), nullptr);  // closed after sending
}

TEST_F(PlayerInformationViewLayerTest, BlockActsOnlyOnThePopupsPlayerAfterItsProfile) {
  PlayerInformationViewLayer* popup = open(2);
  // The button is visible and takes the tap from the start, but the popup sends nothing until it
  // holds a profile of its own player.
  ASSERT_TRUE(touchEnd(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_TRUE(app->lines("performChatActionFor").empty());  // no profile yet
  auto stray = profile("mallory@rummy.test");
  popup->updatePlayerInfoLayer(&stray);
  // Calls the handler directly, after a profile of somebody else, to show that a stray reply does
  // not unlock blocking.
  popup->blockButtonPressed(nullptr);
  EXPECT_TRUE(app->lines("performChatActionFor").empty());
  auto record = profile(table_test::kOther);
  popup->updatePlayerInfoLayer(&record);
  ASSERT_TRUE(touchEnd(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_EQ(app->lines("performChatActionFor"),
            std::vector<std::string>{std::string("performChatActionFor ") + table_test::kOther + " block"});

  // A reply from the same table about another player must neither swap the buttons nor raise a
  // message. The block button still showing here also proves that the earlier tap alone changed
  // nothing.
  GameChatActionStruct elsewhere{record.from, "mallory@rummy.test", "block", ""};
  popup->onGameChatSetAction(&elsewhere);
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_EQ(dialog(PlayerInformationViewLayer::kMessageTag), nullptr);
  GameChatActionStruct blocked{record.from, table_test::kOther, "block", ""};
  popup->onGameChatSetAction(&blocked);
  EXPECT_FALSE(shown(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kUnblockTag));
  EXPECT_EQ(dialogText(PlayerInformationViewLayer::kMessageTag),
            "Now this player will not be able to send message to you.");
  screenshot("player_information_blocked");
  // Both messages use the same tag, so the first is dismissed to make sure the text read below
  // belongs to the second.
  ASSERT_TRUE(answer(PlayerInformationViewLayer::kMessageTag, PopUpDialog::kNegativeButtonTag));
  advance(0.1);
  GameChatActionStruct unblocked{record.from, table_test::kOther, "unblock", ""};
  popup->onGameChatSetAction(&unblocked);
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kBlockTag));
  EXPECT_EQ(dialogText(PlayerInformationViewLayer::kMessageTag), "Now this player can send message to you.");
}

TEST_F(PlayerInformationViewLayerTest, AchievementsGrowTheDialogAndClosingCancelsThePicture) {
  // Makes the host answer that a network is available; "()Z" is the JNI signature for no arguments
  // and a boolean result.
  host::HostBridge::getInstance().registerMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z",
                                                 [](const host::Args&) { return host::Value(true); });
  PlayerInformationViewLayer* popup = open(1);
  engine::RefPtr<PlayerInformationViewLayer> hold(popup);
  engine::Node* dialog = popup->getChildByTag(PlayerInformationViewLayer::kDialogTag);
  // Taken before the reply, since the check below is on growth: one achievement adds 110 to
  // whatever height the dialog had.
  const float height = dialog->getContentSize().height;
  auto record = profile(table_test::kMe);
  Zuver_Ediriz::PlayerAchievementStruct badge;
  badge.name = "High roller";
  badge.imageurl = "http://127.0.0.1:9/badge_";
  record.achievement.push_back(badge);
  popup->updatePlayerInfoLayer(&record);
  EXPECT_FLOAT_EQ(dialog->getContentSize().height, height + 110);
  EXPECT_NE(part(popup, PlayerInformationViewLayer::kSeparatorTag), nullptr);
  // The statistics have arrived, but the spinner stays while the badge picture is pending; a
  // profile without achievements hides it at once.
  EXPECT_TRUE(shown(popup, PlayerInformationViewLayer::kSpinnerTag));
  EXPECT_NE(popup->pendingPictureRequest(), -1);
  driver->pressBack();
  EXPECT_EQ(popup->getParent(), nullptr);
  // The popup is still alive through hold at this point, so the request was cancelled by closing
  // and not by destruction.
  EXPECT_EQ(popup->pendingPictureRequest(), -1);
  hold = nullptr;  // gone: a late answer must find nothing
  advance(0.5);
  // The bridge is a singleton that outlives this test, so the answer must be taken out again or
  // later tests would inherit it.
  host::HostBridge::getInstance().unregisterMethod(host::classes::kDeviceHelper, "isNetworkAvailable", "()Z");
}

TEST_F(PlayerInformationViewLayerTest, ATapOutsideTheDialogCloses) {
  PlayerInformationViewLayer* popup = open(2);
  // Closing would otherwise drop the popup before its parent can be checked.
  engine::RefPtr<PlayerInformationViewLayer> hold(popup);
  tapTable({5, 5});
  advance(0.1);
  EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace table_screen
