// Server popups and prompts: WelcomePopupListenerTask, OpenWebViewListnerTask, ShowInAppReviewTask,
// ShowTutorialViewListenerTask, UnreadNotificationListenerTask, PurchaseInfoListenerTask.
#include "xmpp/tasks/lobby/WelcomePopupListenerTask.h"

#include <gtest/gtest.h>

#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/OpenWebViewListnerTask.h"
#include "xmpp/tasks/lobby/PurchaseInfoListenerTask.h"
#include "xmpp/tasks/lobby/ShowInAppReviewTask.h"
#include "xmpp/tasks/lobby/ShowTutorialViewListenerTask.h"
#include "xmpp/tasks/lobby/UnreadNotificationListenerTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;

// Adds nothing to the harness; it is used by the two tests that start a listener and feed it a
// push.
class PopupTaskTest : public gametest::GameTaskTest {};

TEST_F(PopupTaskTest, TutorialPushGivesOneNullCallbackAndIsAnswered) {
  auto* task = new ShowTutorialViewListenerTask();
  int calls = 0;
  // Starts as a non-null address, so the null expected at the end proves that the callback wrote
  // it.
  void* seen = &calls;
  task->callback = [&](void* record) {
    ++calls;
    seen = record;
  };
  task->Start();
  Pump();
  Feed("<iq type='set' id='s1' from='game.localhost'><query xmlns='rummy:iq:broadcast:showtutorial'/></iq>");
  // The answer goes out before the main-thread queue has run, so it does not wait for the
  // callback. It carries the id of the push, which is how the server matches it.
  auto answer = gametest::Parse(Pump());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Attr(buzz::QN_ID), "s1");
  EXPECT_EQ(RunMain(), 1u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, nullptr);
}

TEST_F(PopupTaskTest, WelcomePushWithoutPagesIsPostedAsNull) {
  auto* task = new WelcomePopupListenerTask();
  int calls = 0;
  task->callback = [&calls](WelcomePopupDataStruct* record) {
    ++calls;
    // This check sits inside the callback and would be skipped if that never ran, which is why the
    // calls are counted too.
    EXPECT_EQ(record, nullptr);
    // Deleting null does nothing. The line is there because the callback owns whatever record it
    // is given.
    delete record;
  };
  task->Start();
  Pump();
  // The query holds an element other than welcome_popup, so there are no pages to build a record
  // from, yet the callback is still called.
  Feed("<iq type='set' id='w1' from='game.localhost'><query xmlns='rummy:iq:welcomepopup'>"
       "<welcome_popup_show/></query></iq>");
  RunMain();
  EXPECT_EQ(calls, 1);
}

TEST(PopupParse, WelcomePages) {
  // Without welcome_popup the result is null; with an empty one it is a record holding no pages.
  // Callers have to tell the two apart.
  auto none = lobbytest::Iq(WelcomePopupListenerTask::kNamespace, "<welcome_popup_show/>");
  EXPECT_EQ(WelcomePopupListenerTask::Parse(none.get()), nullptr);
  auto empty = ParsePush<WelcomePopupListenerTask>("<welcome_popup/>");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->popups.empty());
  // The link fields are filled from image_link and action_btn_link here. The image_link_deeplink
  // tag, with the text "other", is ignored, although it is the tag that the game settings reply
  // uses for the same field.
  auto pages = ParsePush<WelcomePopupListenerTask>(
      "<welcome_popup><popup><datatype>image</datatype><image_link>rummy://a</image_link>"
      "<image_link_deeplink>other</image_link_deeplink><action_btn_link>rummy://b</action_btn_link>"
      "<action_btn_text>Go</action_btn_text><top_header_url>t</top_header_url><text>x</text>"
      "<image_url>i</image_url><portrait_image_url>p</portrait_image_url><webpage_link>w</webpage_link></popup>"
      "<popup/></welcome_popup>");
  ASSERT_EQ(pages->popups.size(), 2u);
  const WelcomePopupData& page = pages->popups[0];
  EXPECT_EQ(page.datatype, "image");
  EXPECT_EQ(page.image_link_deeplink, "rummy://a");
  EXPECT_EQ(page.action_btn_link_deeplink, "rummy://b");
  EXPECT_EQ(page.action_btn_text, "Go");
  EXPECT_EQ(page.top_header_url, "t");
  EXPECT_EQ(page.text, "x");
  EXPECT_EQ(page.image_url, "i");
  EXPECT_EQ(page.portrait_image_url, "p");
  EXPECT_EQ(page.webpage_link, "w");
  // An empty popup element still counts as a page, with its texts empty.
  EXPECT_EQ(pages->popups[1].datatype, "");
}

TEST(PopupParse, SmallPrompts) {
  auto web = ParsePush<OpenWebViewListnerTask>("<url>https://p</url><openin_gameplay/>");
  EXPECT_EQ(web->url, "https://p");
  // Presence alone sets the flag; the element carries no text.
  EXPECT_TRUE(web->openin_gameplay);
  EXPECT_FALSE(ParsePush<OpenWebViewListnerTask>("")->openin_gameplay);
  auto review = ParsePush<ShowInAppReviewTask>("<player>p</player><platform>android</platform>");
  EXPECT_EQ(review->player, "p");
  EXPECT_EQ(review->platform, "android");
  // The count stays a text, so a missing one is "" and not zero.
  EXPECT_EQ(ParsePush<UnreadNotificationListenerTask>("<count>12</count>")->count, "12");
  EXPECT_EQ(ParsePush<UnreadNotificationListenerTask>("")->count, "");
}

// The amount is read from the front of the text, so "50.5rs" gives 50.5 while "abc" and an empty
// text give 0. The first-deposit flag needs the exact text "true": "True", "1" and a leading space
// all give false.
TEST(PopupParse, Deposits) {
  struct Case {
    const char* body;
    double amount;
    bool first;
  } cases[] = {
      {"<deposit_amount>1234567.89</deposit_amount><is_first_deposit>true</is_first_deposit>", 1234567.89, true},
      {"<deposit_amount>abc</deposit_amount><is_first_deposit>True</is_first_deposit>", 0, false},
      {"<deposit_amount></deposit_amount><is_first_deposit> true</is_first_deposit>", 0, false},
      {"<deposit_amount>50.5rs</deposit_amount><is_first_deposit>1</is_first_deposit>", 50.5, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    auto deposit = ParsePush<PurchaseInfoListenerTask>(c.body);
    // Compares with a small tolerance for rounding, as 1234567.89 has no exact binary form.
    EXPECT_DOUBLE_EQ(deposit->deposit_amount, c.amount) << c.body;
    EXPECT_EQ(deposit->is_first_deposit, c.first) << c.body;
  }
  auto named = ParsePush<PurchaseInfoListenerTask>("<event_name>dep</event_name><transaction_id>t1</transaction_id>");
  EXPECT_EQ(named->event_name, "dep");
  EXPECT_EQ(named->transaction_id, "t1");
}

}  // namespace
}  // namespace Zuver_Ediriz
