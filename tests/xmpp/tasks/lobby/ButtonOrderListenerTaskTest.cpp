// Lobby buttons, banners and ads: GetButtonOrderTask, ButtonOrderErrorNotifiertask,
// ButtonOrderListenerTask, BannerDataListenerTask, ClubsListenerTask,
// AdDetailListenerTask, RummyVelmoAdListenerTask.
#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/AdDetailListenerTask.h"
#include "xmpp/tasks/lobby/BannerDataListenerTask.h"
#include "xmpp/tasks/lobby/ButtonOrderErrorNotifiertask.h"
#include "xmpp/tasks/lobby/ButtonOrderListenerTask.h"
#include "xmpp/tasks/lobby/ClubsListenerTask.h"
#include "xmpp/tasks/lobby/GetButtonOrderTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/RummyVelmoAdListenerTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ParseReply;

// Checks the requests, pushes and parsers behind the lobby's buttons, banners and ads. Tests on
// this fixture build packets or run a listener through the client, in the order Start, Pump, Feed,
// Pump, RunMain. The parser tests skip the client: ParseReply and ParsePush wrap a query body in a
// stanza and return the record with its ownership. Many cases pin down what a record holds when an
// element is missing, empty or not a number, since the screens receive those defaults.
class LobbyButtonsTaskTest : public gametest::GameTaskTest {};

TEST_F(LobbyButtonsTaskTest, ButtonRequestsGoToTheGameServiceAndShareTheTextCounter) {
  GetButtonOrderTask get;
  get.sendGetButtonOrderTask();
  ButtonOrderErrorNotifiertask report;
  report.sendButtonOrderIssue({"a", "b"});
  const std::string get_prefix = "N12Zuver_Ediriz18GetButtonOrderTaskE";
  const std::string report_prefix = "N12Zuver_Ediriz28ButtonOrderErrorNotifiertaskE";
  ASSERT_EQ(get.packet_id().rfind(get_prefix, 0), 0u);
  ASSERT_EQ(report.packet_id().rfind(report_prefix, 0), 0u);
  // Both tasks carry a text payload and so draw from one counter. The difference is exactly 1 only
  // because no other text request is built between the two sends.
  EXPECT_EQ(std::stoi(report.packet_id().substr(report_prefix.size())),
            std::stoi(get.packet_id().substr(get_prefix.size())) + 1);

  EXPECT_EQ(get.packet()->Attr(buzz::QN_TO), gametest::kServiceDomain);
  EXPECT_EQ(get.packet()->Attr(buzz::QN_TYPE), "set");
  const buzz::XmlElement* q = lobbytest::QueryOf(get.packet());
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Name(), buzz::QName("rummy:iq:getbuttonorder", "query"));
  // The query's name is the whole request; it carries no children.
  EXPECT_FALSE(q->FirstChild());

  const buzz::XmlElement* rq = lobbytest::QueryOf(report.packet());
  ASSERT_TRUE(rq);
  EXPECT_EQ(rq->Name(), buzz::QName("rummy:iq:buttonerror", "query"));
  const buzz::QName name("rummy:iq:buttonerror", "buttonname");
  // Each name is asserted before its sibling is followed, since a missing element would otherwise
  // be dereferenced as null.
  ASSERT_TRUE(rq->FirstNamed(name));
  EXPECT_EQ(rq->FirstNamed(name)->BodyText(), "a");
  ASSERT_TRUE(rq->FirstNamed(name)->NextNamed(name));
  EXPECT_EQ(rq->FirstNamed(name)->NextNamed(name)->BodyText(), "b");
  // There is one element for each name, in the order given, and nothing after the last.
  EXPECT_EQ(rq->FirstNamed(name)->NextNamed(name)->NextNamed(name), nullptr);

  ButtonOrderErrorNotifiertask empty;
  empty.sendButtonOrderIssue({});
  // An empty list still produces a packet with a query, just without children.
  EXPECT_FALSE(lobbytest::QueryOf(empty.packet())->FirstChild());
}

TEST(LobbyButtonsParse, RequestRepliesAreSuccessOrError) {
  // The body is not read. The flag alone decides between the two texts, so even an error with its
  // own text yields plain "Error".
  EXPECT_EQ(*ParseReply<GetButtonOrderTask>("<anything/>", true), "Success");
  EXPECT_EQ(*ParseReply<GetButtonOrderTask>("", false), "Error");
  EXPECT_EQ(*ParseReply<ButtonOrderErrorNotifiertask>("", true), "Success");
  EXPECT_EQ(*ParseReply<ButtonOrderErrorNotifiertask>("<error>x</error>", false), "Error");
}

TEST_F(LobbyButtonsTaskTest, ButtonOrderPushIsParsedPostedAndAnswered) {
  auto* task = new ButtonOrderListenerTask();
  std::unique_ptr<ButtonOrderLists> got;
  // The callback receives ownership of the lists, and the unique_ptr frees them when the test
  // ends.
  task->callback = [&got](ButtonOrderLists* lists) { got.reset(lists); };
  task->Start();
  Pump();
  Feed("<iq type='set' id='b7' from='game.localhost'><query xmlns='rummy:iq:broadcast:buttonorder'>"
       "<button><type>public</type><index>1</index><btntimeleft>90500</btntimeleft></button>"
       "<button><type>pool</type><btntimeleft>999</btntimeleft><brightness>true</brightness></button>"
       "<poolbutton><type>101</type><btntimeleft>5000</btntimeleft></poolbutton></query></iq>");
  // Pump returns the client's answer before RunMain has delivered the record. The answer repeats
  // the push's id, goes to its sender and has no body.
  auto answer = gametest::Parse(Pump());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Attr(buzz::QN_TYPE), "result");
  EXPECT_EQ(answer->Attr(buzz::QN_ID), "b7");
  EXPECT_EQ(answer->Attr(buzz::QN_TO), "game.localhost");
  EXPECT_FALSE(answer->FirstChild());
  EXPECT_EQ(RunMain(), 1u);
  ASSERT_TRUE(got);
  // Slot 0 holds the button elements and slot 1 the poolbutton elements, each in document order.
  ASSERT_EQ((*got)[0].size(), 2u);
  EXPECT_EQ((*got)[0][0].type, "public");
  EXPECT_EQ((*got)[0][0].index, "1");
  // The remaining time arrives in milliseconds and is stored as a point in time, cut to whole
  // seconds: 90500 becomes 90, added to the current time.
  EXPECT_DOUBLE_EQ((*got)[0][0].btntimeleft, gametest::kNow + 90);
  // The field is text, and a missing element gives the word "false" rather than an empty string.
  EXPECT_EQ((*got)[0][0].brightness, "false");
  EXPECT_TRUE((*got)[0][0].fromServer);
  // 999 ms is less than one second and is cut to 0, so the stored time is the current one.
  EXPECT_DOUBLE_EQ((*got)[0][1].btntimeleft, gametest::kNow);
  EXPECT_EQ((*got)[0][1].brightness, "true");
  ASSERT_EQ((*got)[1].size(), 1u);
  EXPECT_EQ((*got)[1][0].type, "101");
  // For a pool button the time is not converted: the push carried 5000 and the field stays at 0.0.
  EXPECT_EQ((*got)[1][0].btntimeleft, 0.0);
}

TEST_F(LobbyButtonsTaskTest, PushFromAForeignDomainIsNotTaken) {
  auto* task = new ClubsListenerTask();
  int calls = 0;
  task->callback = [&calls](std::string* text) {
    ++calls;
    delete text;
  };
  task->Start();
  Pump();
  Feed("<iq type='set' id='c1' from='evil.example'><query xmlns='rummy:iq:clubbanner'>"
       "<imageurl>x</imageurl></query></iq>");
  // The queue is run before counting; without this the count would be 0 even if the push had been
  // taken.
  RunMain();
  EXPECT_EQ(calls, 0);
}

TEST_F(LobbyButtonsTaskTest, ButtonOrderFixtures) {
  auto only_buttons = ParsePush<ButtonOrderListenerTask>(
      "<button><type>a</type><actionurl_deeplink>rummy://x</actionurl_deeplink><btnimageurl>p</btnimageurl>"
      "<btnhash>h</btnhash><actionurl_header>T</actionurl_header></button><button/>");
  // The empty button element counts as an entry too, with its fields at their defaults.
  ASSERT_EQ((*only_buttons)[0].size(), 2u);
  EXPECT_TRUE((*only_buttons)[1].empty());
  const ButtonOrderStruct& b = (*only_buttons)[0][0];
  EXPECT_EQ(b.actionurl_deeplink, "rummy://x");
  EXPECT_EQ(b.btnimageurl, "p");
  EXPECT_EQ(b.btnhash, "h");
  EXPECT_EQ(b.actionurl_header, "T");
  // A missing time leaves 0.0, whereas a time that is present but has no digits counts as 0 ms and
  // gives the current time. The two cases can be told apart.
  EXPECT_EQ((*only_buttons)[0][1].btntimeleft, 0.0);
  auto no_digits = ParsePush<ButtonOrderListenerTask>("<button><btntimeleft>soon</btntimeleft></button>");
  EXPECT_DOUBLE_EQ((*no_digits)[0][0].btntimeleft, gametest::kNow);
  // A null query still yields an allocated, empty pair of lists, which the caller must delete.
  auto missing = ButtonOrderListenerTask::Parse(nullptr);
  ASSERT_TRUE(missing);
  EXPECT_TRUE((*missing)[0].empty());
  delete missing;
}

TEST(LobbyButtonsParse, BannerClubAndAdFixtures) {
  auto banners = ParsePush<BannerDataListenerTask>(
      "<images><image_item><image_url_portrait>p1</image_url_portrait><image_cta>c1</image_cta>"
      "<image_url_landscape>l1</image_url_landscape></image_item>"
      "<image_item><image_url_portrait>p2</image_url_portrait></image_item></images>");
  EXPECT_EQ(banners->image_url_portrait, (std::vector<std::string>{"p1", "p2"}));
  // The three lists are filled independently. The second item has only a portrait image, so there
  // are two portraits but one link and one landscape image. An index in one list need not belong
  // to the same item in another.
  EXPECT_EQ(banners->image_cta, (std::vector<std::string>{"c1"}));
  EXPECT_EQ(banners->image_url_landscape, (std::vector<std::string>{"l1"}));
  auto no_images = ParsePush<BannerDataListenerTask>("");
  // Without an images element the record still exists and its lists are empty; it is not null.
  ASSERT_TRUE(no_images);
  EXPECT_TRUE(no_images->image_url_portrait.empty());

  EXPECT_EQ(*ParsePush<ClubsListenerTask>("<imageurl>https://club</imageurl>"), "https://club");
  EXPECT_EQ(*ParsePush<ClubsListenerTask>(""), "");

  auto ad = ParsePush<AdDetailListenerTask>(
      "<shownow>0</shownow><ad_provider_id>id</ad_provider_id><ad_provider_saas>s</ad_provider_saas>"
      "<ad_provider><item><key>k</key><value>v</value></item><item/></ad_provider>");
  // The presence of the element sets the flag, whatever its text: "0" still gives true, and only
  // leaving it out gives false.
  EXPECT_TRUE(ad->shownow);
  EXPECT_EQ(ad->ad_provider_id, "id");
  EXPECT_EQ(ad->ad_provider_saas, "s");
  // An empty item is kept as an entry, so the count follows the elements and not their content.
  ASSERT_EQ(ad->ad_items.size(), 2u);
  EXPECT_EQ(ad->ad_items[0].value, "v");
  EXPECT_FALSE(ParsePush<AdDetailListenerTask>("")->shownow);

  auto main_ad = ParsePush<RummyVelmoAdListenerTask>(
      "<link>l</link><clicklink>c</clicklink><ad_provider><item><key>k</key></item></ad_provider>");
  EXPECT_EQ(main_ad->link, "l");
  EXPECT_EQ(main_ad->clicklink, "c");
  // This value does not come from the items. It is set when the ad_provider element is present and
  // stays empty without it, as the last check shows.
  EXPECT_EQ(main_ad->adprovider, "dfp");
  ASSERT_EQ(main_ad->ad_items.size(), 1u);
  EXPECT_EQ(main_ad->ad_items[0].key, "k");
  EXPECT_EQ(ParsePush<RummyVelmoAdListenerTask>("<link>l</link>")->adprovider, "");
}

}  // namespace
}  // namespace Zuver_Ediriz
