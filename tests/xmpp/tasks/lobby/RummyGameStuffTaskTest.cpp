/*
 * Checks the request that fetches the game settings and, above all, the rules by which the reply's
 * XML turns into one GameStuffStruct. One fixture test takes the full way: it builds the packet,
 * starts the task, pumps the request out, feeds the reply and then runs the main-thread queue. The
 * others call the static Parse, mostly through a helper that wraps a fragment in the right stanza
 * and returns a record the test owns. The static content host is state shared by the whole
 * process, so the test that changes it puts the old value back.
 */
#include "xmpp/tasks/lobby/RummyGameStuffTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"

namespace Zuver_Ediriz {
namespace {

// The type goes into the stanza and also decides the success flag given to Parse, so the two
// always agree. The parsed stanza is gone once this returns, so the record must not point into it.
std::unique_ptr<GameStuffStruct> ParseReply(const std::string& body, const std::string& type = "result") {
  auto iq = gametest::Parse("<iq xmlns='jabber:client' type='" + type + "' id='x'><query xmlns='rummy:iq:gamestuff'>" +
                            body + "</query></iq>");
  return std::unique_ptr<GameStuffStruct>(RummyGameStuffTask::Parse(type == "result", iq.get()));
}

// The Parse tests use plain TEST under another suite name, because googletest does not allow TEST
// and TEST_F to share one suite.
class RummyGameStuffTaskTest : public gametest::GameTaskTest {};

TEST_F(RummyGameStuffTaskTest, SendsOneEmptyQueryAndHandsTheReplyToTheMainThread) {
  auto* task = new RummyGameStuffTask();
  task->GetGameStuff(gametest::kServiceDomain);
  const std::string id = task->packet_id();
  EXPECT_EQ(id.rfind("N12Zuver_Ediriz18RummyGameStuffTaskE", 0), 0u) << id;
  // Comparing the whole serialized stanza also fixes the attribute order and shows that nothing
  // else is sent. The type is "set" even though the request only asks for data.
  EXPECT_EQ(task->packet()->Str(), "<iq type=\"set\" to=\"game.localhost\" id=\"" + id +
                                       "\" xmlns=\"jabber:client\"><query xmlns=\"rummy:iq:gamestuff\"/></iq>");
  bool called = false;
  std::unique_ptr<GameStuffStruct> got;
  task->callback = [&](bool ok, GameStuffStruct* record) {
    // Takes the value of ok, so the flag stays false both when the callback never runs and when it
    // reports a failure.
    called = ok;
    got.reset(record);
  };
  task->Start();
  // Pump returns what went out on the wire. It is parsed again here, so the checks cover what was
  // really sent and not just the packet held by the task.
  auto sent = gametest::Parse(Pump());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Attr(buzz::QN_TYPE), "set");
  EXPECT_EQ(sent->Attr(buzz::QN_TO), gametest::kServiceDomain);
  EXPECT_EQ(sent->Attr(buzz::QN_ID), id);
  const buzz::XmlElement* query = sent->FirstElement();
  ASSERT_TRUE(query);
  EXPECT_EQ(query->Name(), buzz::QName("rummy:iq:gamestuff", "query"));
  // No first child means neither elements nor text in the query, and no next element means the iq
  // holds just this one.
  EXPECT_FALSE(query->FirstChild());
  EXPECT_EQ(query->NextElement(), nullptr);

  Feed("<iq type='result' id='" + id + "' from='game.localhost'><query xmlns='rummy:iq:gamestuff'>"
       "<chat_enable/></query></iq>");
  // Nothing is handed over until the main-thread queue runs, and exactly one call is waiting
  // there.
  EXPECT_EQ(RunMain(), 1u);
  EXPECT_TRUE(called);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->chat_enable);
}

TEST(RummyGameStuffParse, EmptyQueryGivesTheDefaultsAndTheScriptFallbacks) {
  auto s = ParseReply("");
  ASSERT_TRUE(s);
  // The fallback address is put together from the configurable host and a fixed path.
  EXPECT_EQ(s->rummy_brain_lua, "https://" + RummyGameStuffTask::StaticContentHost() +
                                    "/lua_files/rummy_brain_variation_new_12Sep.lua");
  EXPECT_EQ(s->rummy_brain_lua_hash, "rummyvariation21");
  // The hand strength script has a fallback for its hash only; its address stays empty until the
  // server names one.
  EXPECT_EQ(s->rummy_hand_strength_lua, "");
  EXPECT_EQ(s->rummy_hand_strength_lua_hash, "handstrength1");
  EXPECT_EQ(s->query_support_heading, "");
  // The default equals the value that the native ad element gives, so the field alone does not
  // show whether that element was sent.
  EXPECT_EQ(s->buyChipsAdType, 1);
  // These switches are on unless the reply turns them off, so a missing element must not be read
  // as false.
  EXPECT_TRUE(s->settings_card_grouping_status);
  EXPECT_TRUE(s->settings_enable_portrait_status);
  EXPECT_TRUE(s->settings_sound_options_status);
  EXPECT_TRUE(s->settings_activity_notification_messages_status);
  EXPECT_TRUE(s->settings_telegram_join_status);
  EXPECT_TRUE(s->tier_selection_popup_show);
  EXPECT_TRUE(s->tutorial_screen_status);
  EXPECT_EQ(s->tier_selection_status, "double_tier");
  EXPECT_EQ(s->user_cohorts, "NA");
  EXPECT_EQ(s->buy_chips_dialog_sections, "1");
  // These two are optionals: no value means that the element was absent, which differs from an
  // element that was present but empty.
  EXPECT_FALSE(s->welcome_popup.has_value());
  EXPECT_FALSE(s->report_issue_data.has_value());
  EXPECT_FALSE(s->grouping_status);
  EXPECT_FALSE(s->show_rules);
  EXPECT_FALSE(s->invite_feature_info.enabled);
  EXPECT_TRUE(s->leaderadprovider.location.empty());
  EXPECT_TRUE(s->error.empty());
}

TEST(RummyGameStuffParse, TheStaticContentHostIsASetting) {
  const std::string before = RummyGameStuffTask::StaticContentHost();
  RummyGameStuffTask::SetStaticContentHost("cdn.example.test");
  auto s = ParseReply("");
  // The old host is restored before the check. The record already holds the finished address, so
  // this does not affect it, and later tests see the host they expect.
  RummyGameStuffTask::SetStaticContentHost(before);
  EXPECT_EQ(s->rummy_brain_lua, "https://cdn.example.test/lua_files/rummy_brain_variation_new_12Sep.lua");
}

// Each of the four elements replaces its own default.
TEST(RummyGameStuffParse, NamedScriptsReplaceTheFallbacks) {
  auto s = ParseReply(
      "<rummy_brain_lua>https://x/a.lua</rummy_brain_lua><rummy_brain_lua_hash>k1</rummy_brain_lua_hash>"
      "<rummy_hand_strength_lua>https://x/h.lua</rummy_hand_strength_lua>"
      "<rummy_hand_strength_lua_hash>k2</rummy_hand_strength_lua_hash>");
  EXPECT_EQ(s->rummy_brain_lua, "https://x/a.lua");
  EXPECT_EQ(s->rummy_brain_lua_hash, "k1");
  EXPECT_EQ(s->rummy_hand_strength_lua, "https://x/h.lua");
  EXPECT_EQ(s->rummy_hand_strength_lua_hash, "k2");
}

// One row of the flag table: an element, its text, the field it should set and the expected value.
// The member pointer lets a single loop check fields of many different names.
struct FlagCase {
  const char* element;
  const char* text;  // nullptr: element absent
  bool GameStuffStruct::*field;
  bool expected;
};

// Flags do not share one rule, so a field cannot be moved to another's reader without changing
// results. The text "0" gives false for grouping_status but true for show_update_popup, and "true"
// turns show_rules on but tutorial_screen_status off.
TEST(RummyGameStuffParse, FlagRules) {
  // The rows show several kinds of flag. show_rules needs the exact text "true". grouping_status
  // is on for each text tried except "0", even "00" or an empty one. tier_selection_popup_show
  // goes off for "false" but not for "FALSE". tutorial_screen_status accepts "1", and an empty
  // element turns it off although an absent one leaves it on. chat_enable counts presence, so even
  // "false" means on.
  const FlagCase cases[] = {
      {"show_rules", "true", &GameStuffStruct::show_rules, true},
      {"show_rules", "True", &GameStuffStruct::show_rules, false},
      {"show_rules", "1", &GameStuffStruct::show_rules, false},
      {"grouping_status", "0", &GameStuffStruct::grouping_status, false},
      {"grouping_status", "00", &GameStuffStruct::grouping_status, true},
      {"grouping_status", "1", &GameStuffStruct::grouping_status, true},
      {"grouping_status", "yes", &GameStuffStruct::grouping_status, true},
      {"grouping_status", "", &GameStuffStruct::grouping_status, true},
      {"quandreloinfo", "0", &GameStuffStruct::quandreloinfo, false},
      {"show_update_popup", "false", &GameStuffStruct::show_update_popup, false},
      {"show_update_popup", "0", &GameStuffStruct::show_update_popup, true},
      {"show_mission_popup", "true", &GameStuffStruct::show_mission_popup, true},
      {"entry_fees_point_selection", nullptr, &GameStuffStruct::entry_fees_point_selection, false},
      {"entry_fees_point_selection", "", &GameStuffStruct::entry_fees_point_selection, true},
      {"tier_selection_popup_show", "false", &GameStuffStruct::tier_selection_popup_show, false},
      {"tier_selection_popup_show", "FALSE", &GameStuffStruct::tier_selection_popup_show, true},
      {"tutorial_screen_status", "1", &GameStuffStruct::tutorial_screen_status, true},
      {"tutorial_screen_status", "true", &GameStuffStruct::tutorial_screen_status, false},
      {"tutorial_screen_status", "", &GameStuffStruct::tutorial_screen_status, false},
      {"chat_enable", "false", &GameStuffStruct::chat_enable, true},
      {"paid_user", "", &GameStuffStruct::paid_user, true},
  };
  for (const FlagCase& c : cases) {
    // A null text leaves the query empty, while an empty text still writes the element. For
    // entry_fees_point_selection that is the difference between false and true.
    const std::string body =
        c.text ? "<" + std::string(c.element) + ">" + c.text + "</" + c.element + ">" : std::string();
    auto s = ParseReply(body);
    // unique_ptr has no ->* operator, hence the get(). The row's element and text are printed
    // because one loop covers all cases.
    EXPECT_EQ(s.get()->*c.field, c.expected) << c.element << " '" << (c.text ? c.text : "(absent)") << "'";
  }
}

TEST(RummyGameStuffParse, SettingsSwitchesAreReadUnderSettingsButton) {
  // The grouping switch is put outside settings_button on purpose: it is ignored there and keeps
  // its default of true. Within the button only the exact text "false" turns a switch off, so "no"
  // leaves the telegram one on.
  auto s = ParseReply(
      "<settings_card_grouping_status>false</settings_card_grouping_status>"
      "<settings_button><settings_sound_options_status>false</settings_sound_options_status>"
      "<settings_telegram_join_status>no</settings_telegram_join_status></settings_button>");
  EXPECT_TRUE(s->settings_card_grouping_status);  // not under settings_button
  EXPECT_FALSE(s->settings_sound_options_status);
  EXPECT_TRUE(s->settings_telegram_join_status);
}

// "Last" means a fixed order of pages, not the order in the document: newgameinfo, then
// mttroundinfo, then mtt_ko_info. In the third case mtt_ko_info comes first in the text and its
// "C" still wins. In the fourth, a page without a mainhead does not wipe out the "A" found
// earlier.
TEST(RummyGameStuffParse, MainheadTakesTheLastRulesPagePresent) {
  struct Case {
    const char* body;
    const char* mainhead;
  } cases[] = {
      {"<newgameinfo><mainhead>A</mainhead></newgameinfo>", "A"},
      {"<newgameinfo><mainhead>A</mainhead></newgameinfo><mttroundinfo><mainhead>B</mainhead></mttroundinfo>", "B"},
      {"<mtt_ko_info><mainhead>C</mainhead></mtt_ko_info><newgameinfo><mainhead>A</mainhead></newgameinfo>"
       "<mttroundinfo><mainhead>B</mainhead></mttroundinfo>",
       "C"},
      {"<newgameinfo><mainhead>A</mainhead></newgameinfo><mttroundinfo/>", "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseReply(c.body)->mainhead, c.mainhead) << c.body;
  // The twenty-one page has its own heading field and does not take part in the order above, so
  // mainhead stays empty.
  auto s = ParseReply("<twenty_one_gameinfo><mainhead>T</mainhead><para><head>H</head><line>1</line>"
                      "<line>2</line></para><para><line>3</line></para></twenty_one_gameinfo>");
  EXPECT_EQ(s->twentyOneMainhead, "T");
  EXPECT_EQ(s->mainhead, "");
  // Each para becomes one entry with its lines in document order. The size is asserted first
  // because the next checks index into the vector.
  ASSERT_EQ(s->twenty_one_gameinfo.size(), 2u);
  EXPECT_EQ(s->twenty_one_gameinfo[0].head, "H");
  EXPECT_EQ(s->twenty_one_gameinfo[0].line, (std::vector<std::string>{"1", "2"}));
  // A para without a head is kept, with an empty heading.
  EXPECT_EQ(s->twenty_one_gameinfo[1].head, "");
}

// The type is 1 by default and for the native element, and 0 as soon as the dfp element is there.
// With both present the result is 0.
TEST(RummyGameStuffParse, BuyChipsAdTypeDfpWinsOverNative) {
  EXPECT_EQ(ParseReply("<buy_chips_adtype_nativead/>")->buyChipsAdType, 1);
  EXPECT_EQ(ParseReply("<buy_chips_adtype_dfp_inmobi/>")->buyChipsAdType, 0);
  EXPECT_EQ(ParseReply("<buy_chips_adtype_dfp_inmobi/><buy_chips_adtype_nativead/>")->buyChipsAdType, 0);
}

TEST(RummyGameStuffParse, TextRules) {
  // Collects the odd cases in one reply: empty elements, a repeated element, a header without its
  // link, and values nested in a group.
  auto s = ParseReply(
      "<exitadprovider></exitadprovider><declarationadprovider>dfp</declarationadprovider>"
      "<user_cohorts></user_cohorts><goldMedal>g</goldMedal><goldMedal>second</goldMedal>"
      "<rewards_header>ignored</rewards_header>"
      "<payment_gateways><url>https://pay</url><payu_url>https://payu</payu_url></payment_gateways>"
      "<notification><unread_notification>3</unread_notification></notification>"
      "<add_funds><add_funds_header>Add</add_funds_header></add_funds><limit>5</limit>");
  EXPECT_EQ(s->exitadprovider, "");
  EXPECT_EQ(s->declarationadprovider, "dfp");
  // An element that is present but empty replaces the default, so the "NA" is lost here.
  EXPECT_EQ(s->user_cohorts, "");
  // For a repeated element the first one counts.
  EXPECT_EQ(s->goldMedal, "g");
  // The header is taken only together with rewards_url_deeplink. Without that element it is
  // dropped; the second reply below has both and keeps "R".
  EXPECT_EQ(s->rewards_header, "");
  // Values nested in a group land in flat fields of the record, so the name "url" here means the
  // one under payment_gateways.
  EXPECT_EQ(s->url, "https://pay");
  EXPECT_EQ(s->payu_url, "https://payu");
  EXPECT_EQ(s->unread_notification, "3");
  EXPECT_EQ(s->add_funds_header, "Add");
  // The limit is read from the top level of the query though it is stored with the invite data,
  // and it does not switch the invite feature on.
  EXPECT_EQ(s->invite_feature_info.limit, "5");
  EXPECT_FALSE(s->invite_feature_info.enabled);
  auto rewards = ParseReply("<rewards_url_deeplink>https://r</rewards_url_deeplink><rewards_header>R</rewards_header>");
  EXPECT_EQ(rewards->rewards_url_deeplink, "https://r");
  EXPECT_EQ(rewards->rewards_header, "R");
}

TEST(RummyGameStuffParse, FailedAndMissingReplies) {
  // On failure the error is read from inside the query and the rest is skipped: chat_enable stays
  // off although its element is there, and the script hash does not get its fallback.
  auto failed = ParseReply("<error>No config</error><chat_enable/>", "error");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->error, "No config");
  EXPECT_FALSE(failed->chat_enable);
  EXPECT_EQ(failed->rummy_brain_lua_hash, "");
  EXPECT_EQ(ParseReply("", "error")->error, "");
  // Without a query the outcome decides: a failure still gives a record with an empty error, while
  // a success gives null. Callers therefore have to allow for null even when ok is true.
  auto bare = gametest::Parse("<iq type='error' id='x'/>");
  std::unique_ptr<GameStuffStruct> no_query(RummyGameStuffTask::Parse(false, bare.get()));
  ASSERT_TRUE(no_query);
  EXPECT_EQ(no_query->error, "");
  auto ok_bare = gametest::Parse("<iq type='result' id='x'/>");
  EXPECT_EQ(RummyGameStuffTask::Parse(true, ok_bare.get()), nullptr);
  // A null stanza is accepted on success and gives null as well.
  EXPECT_EQ(RummyGameStuffTask::Parse(true, nullptr), nullptr);
}

TEST(RummyGameStuffParse, AdProviders) {
  // The first provider has a value but no location, the second a location but an empty value.
  auto s = ParseReply(
      "<leaderadprovider><value>dfp</value><newvalue></newvalue></leaderadprovider>"
      "<moreappsadprovider><value></value><location>top</location></moreappsadprovider>");
  EXPECT_EQ(s->leaderadprovider.value, "dfp");
  EXPECT_EQ(s->leaderadprovider.newvalue, "");
  // A provider with a value and no location gets the single location "1".
  EXPECT_EQ(s->leaderadprovider.location, (std::vector<std::string>{"1"}));
  EXPECT_EQ(s->moreappsadprovider.value, "");
  // With an empty value the location "top" is not kept, so the list stays empty.
  EXPECT_TRUE(s->moreappsadprovider.location.empty());
  auto t = ParseReply("<leaderadprovider><value>v</value><newvalue>n</newvalue><location>a</location>"
                      "<location>b</location></leaderadprovider>");
  EXPECT_EQ(t->leaderadprovider.newvalue, "n");
  // Locations that were sent are kept in order and the "1" is not added to them.
  EXPECT_EQ(t->leaderadprovider.location, (std::vector<std::string>{"a", "b"}));
}

TEST(RummyGameStuffParse, PoolMaps) {
  // Each name element gives a key, and the data for it is looked up in a sibling element with that
  // same name. The names "missing" and "x" have no such sibling.
  auto s = ParseReply(
      "<pool_player_button><name>a</name><name>b</name><name>missing</name>"
      "<a><no_of_player>4</no_of_player><no_of_player>2</no_of_player><no_of_player>2</no_of_player></a>"
      "<b><no_of_player>6</no_of_player></b></pool_player_button>"
      "<pool_info><name>x</name><name>p</name><p><para><head>h</head><line>l</line></para></p></pool_info>");
  // The size is checked before any use of [], because that operator would insert a missing key and
  // change the count.
  ASSERT_EQ(s->pool_player_button.size(), 2u);
  // The counts 4, 2 and 2 end up in a set, so the repeated 2 is dropped and the rest is ordered.
  EXPECT_EQ(s->pool_player_button["a"], (std::set<int>{2, 4}));
  EXPECT_EQ(s->pool_player_button["b"], (std::set<int>{6}));
  // Uses count rather than [] so that the lookup cannot create the entry it is meant to find
  // absent.
  EXPECT_EQ(s->pool_info.count("x"), 0u);
  ASSERT_EQ(s->pool_info.count("p"), 1u);
  ASSERT_EQ(s->pool_info["p"].size(), 1u);
  EXPECT_EQ(s->pool_info["p"][0].head, "h");
}

TEST(RummyGameStuffParse, InviteFeature) {
  // The number is read from the front of the text: leading spaces and a sign are accepted and
  // reading stops at the first other character, so " -7x" gives -7. Text without a leading number
  // gives 0, and a value too large for 64 bits is held at INT64_MAX.
  struct Case {
    const char* incentive;
    int64_t expected;
  } cases[] = {{"250", 250}, {"abc", 0}, {" -7x", -7}, {"99999999999999999999", INT64_MAX}};
  for (const Case& c : cases) {
    auto s = ParseReply(std::string("<invite_feature_info><invite_incentive>") + c.incentive +
                        "</invite_incentive></invite_feature_info>");
    // The group's presence alone enables the feature, even when the incentive cannot be read.
    EXPECT_TRUE(s->invite_feature_info.enabled);
    EXPECT_EQ(s->invite_feature_info.invite_incentive, c.expected) << c.incentive;
  }
  // The same msg tag occurs in both sharing groups. The parent element decides the field, and a
  // group that was not sent leaves its field empty.
  auto s = ParseReply(
      "<invite_feature_info><invite_code>C</invite_code><fb_sharing><msg>fm</msg><deep_link>fl</deep_link>"
      "</fb_sharing><other_sharing><msg>om</msg><subject>S</subject></other_sharing></invite_feature_info>");
  EXPECT_EQ(s->invite_feature_info.invite_code, "C");
  EXPECT_EQ(s->invite_feature_info.fbSharingMsg, "fm");
  EXPECT_EQ(s->invite_feature_info.fbSharingDeepLink, "fl");
  EXPECT_EQ(s->invite_feature_info.otherSharingMsg, "om");
  EXPECT_EQ(s->invite_feature_info.subject, "S");
  EXPECT_EQ(s->invite_feature_info.watsappSharingMsg, "");
}

TEST(RummyGameStuffParse, ListsAndPopups) {
  // The second promotion button has no link on purpose, and several lists contain an entry that is
  // empty or half filled.
  auto s = ParseReply(
      "<promotion_btn_new><promotion_btn><image_url>i1</image_url><action_url_deeplink>a1</action_url_deeplink>"
      "<promotion_btn_header>h1</promotion_btn_header></promotion_btn><promotion_btn><image_url>i2</image_url>"
      "<promotion_btn_header>h2</promotion_btn_header></promotion_btn></promotion_btn_new>"
      "<welcome_popup/><report_issue><report_issue_data>Lag</report_issue_data>"
      "<report_issue_data>Cards</report_issue_data></report_issue>"
      "<win_loss_dfp><item><key>k</key><value>v</value></item><item><key>k2</key></item></win_loss_dfp>"
      "<ad_info><ad_item><action_key>open</action_key></ad_item><ad_item/></ad_info>"
      "<buy_chips_sec2><ad_image_url>pic</ad_image_url></buy_chips_sec2>"
      "<WebviewHeader><r>1</r><headerColor><r>10</r><a>255</a></headerColor><txtColor>#fff</txtColor>"
      "</WebviewHeader>");
  EXPECT_EQ(s->image_url, (std::vector<std::string>{"i1", "i2"}));
  // The three button lists are filled independently, so their indexes need not match. The second
  // button is "i2" and "h2" at index 1, but the link list has only one entry.
  EXPECT_EQ(s->action_url_deeplink, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(s->promotion_btn_header, (std::vector<std::string>{"h1", "h2"}));
  // An empty welcome_popup gives an optional that holds an empty list, unlike an absent element,
  // which gives no value.
  ASSERT_TRUE(s->welcome_popup.has_value());
  EXPECT_TRUE(s->welcome_popup->empty());
  ASSERT_TRUE(s->report_issue_data.has_value());
  EXPECT_EQ(*s->report_issue_data, (std::vector<std::string>{"Lag", "Cards"}));
  ASSERT_EQ(s->win_loss_dfp.size(), 2u);
  EXPECT_EQ(s->win_loss_dfp[1].key, "k2");
  // An item without a value is kept, with an empty text, and so is the empty ad_item below.
  EXPECT_EQ(s->win_loss_dfp[1].value, "");
  ASSERT_EQ(s->ad_info.ad_item.size(), 2u);
  EXPECT_EQ(s->ad_info.ad_item[0].action_key, "open");
  EXPECT_EQ(s->buy_chips_sec2.ad_image_url, "pic");
  // The colour parts come from the nested headerColor, so r is "10" and not the "1" directly under
  // WebviewHeader. txtColor is read from the outer element.
  EXPECT_EQ(s->WebviewHeader.r, "10");
  EXPECT_EQ(s->WebviewHeader.a, "255");
  EXPECT_EQ(s->WebviewHeader.g, "");
  EXPECT_EQ(s->WebviewHeader.txtColor, "#fff");
}

TEST(RummyGameStuffParse, WelcomePopupPages) {
  // In this reply the two links are read from the tags ending in _deeplink; the popup push uses
  // the same record type with other tag names.
  auto s = ParseReply(
      "<welcome_popup><popup><datatype>image</datatype><image_link_deeplink>rummy://x</image_link_deeplink>"
      "<action_btn_link_deeplink>rummy://y</action_btn_link_deeplink><webpage_link>w</webpage_link></popup>"
      "<popup><datatype>text</datatype><text>Hi</text></popup></welcome_popup>");
  ASSERT_EQ(s->welcome_popup->size(), 2u);
  // A reference into the record, so it is valid only while s is alive.
  const WelcomePopupData& first = (*s->welcome_popup)[0];
  EXPECT_EQ(first.datatype, "image");
  EXPECT_EQ(first.image_link_deeplink, "rummy://x");
  EXPECT_EQ(first.action_btn_link_deeplink, "rummy://y");
  EXPECT_EQ(first.webpage_link, "w");
  EXPECT_EQ((*s->welcome_popup)[1].text, "Hi");
}

TEST(RummyGameStuffParse, CopyIsDeepAndOutlivesItsSource) {
  auto source = ParseReply(
      "<newgameinfo><para><line>l</line></para></newgameinfo><report_issue/>"
      "<pool_info><name>p</name><p><para/></p></pool_info>");
  GameStuffStruct copy(source.get());
  // The source is destroyed before the copy is looked at, so the copy cannot depend on storage
  // that belonged to it.
  source.reset();
  ASSERT_EQ(copy.newgameinfo.size(), 1u);
  EXPECT_EQ(copy.newgameinfo[0].line[0], "l");
  // Both states of an optional must survive copying: report_issue was sent empty and still has a
  // value, while welcome_popup was absent and still has none.
  EXPECT_TRUE(copy.report_issue_data.has_value());
  EXPECT_FALSE(copy.welcome_popup.has_value());
  EXPECT_EQ(copy.pool_info["p"].size(), 1u);
  // The cast makes the null a record pointer, which selects the copying constructor. A null source
  // gives the defaults instead of being read.
  GameStuffStruct from_null(static_cast<const GameStuffStruct*>(nullptr));
  EXPECT_EQ(from_null.user_cohorts, "NA");
}

}  // namespace
}  // namespace Zuver_Ediriz
