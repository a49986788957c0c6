/*
 * Requests the lobby settings and unpacks the one large reply into a GameStuffStruct. Parse finds
 * "query" and passes it to a series of readers that fill the same record: two tables drive the
 * simple flags and texts, and nested parts have their own functions. Many fields are written only
 * when their element is present, so the struct's defaults matter as much as the reply. The script
 * addresses and keys get their fallbacks here instead. One fallback uses a process-wide host name
 * guarded by a mutex, so a different host has to be set before the reply is parsed.
 */
#include "RummyGameStuffTask.h"

#include <mutex>

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

using internal::Child;
using internal::Names;
using internal::Text;
using internal::TextIfPresent;

// Built on the first call and then reused; C++ runs this initialization once even when several
// threads arrive together.
const Names& N() {
  static const Names names(RummyGameStuffTask::kNamespace);
  return names;
}

// How a flag reads its element. Absent elements leave the default.
enum class FlagRule { kPresent, kIsTrue, kNotZero, kNotFalse, kIsOne };

// A row ties an element name to a bool through a pointer to member, so a new flag needs a row and
// no new parsing code. The compiler cannot check that name and field belong together.
struct FlagField {
  const char* parent;  // nullptr: a child of "query"
  const char* name;
  bool GameStuffStruct::*field;
  FlagRule rule;
};

// The rows write different members, so their order has no effect. Rows with "settings_button"
// search inside that container, so an element of the same name placed directly in "query" does not
// reach them.
constexpr FlagField kFlags[] = {
    {nullptr, "paid_user", &GameStuffStruct::paid_user, FlagRule::kPresent},
    {nullptr, "player_old_profile", &GameStuffStruct::player_old_profile, FlagRule::kPresent},
    {nullptr, "show_dfp_ad_on_result_screen", &GameStuffStruct::show_dfp_ad_on_result_screen, FlagRule::kPresent},
    {nullptr, "show_dfp_ad_on_winloss_popup", &GameStuffStruct::show_dfp_ad_on_winloss_popup, FlagRule::kPresent},
    {nullptr, "show_video", &GameStuffStruct::show_video, FlagRule::kPresent},
    {nullptr, "show_rules", &GameStuffStruct::show_rules, FlagRule::kIsTrue},
    {nullptr, "enable_location_permission_public", &GameStuffStruct::enable_location_permission_public,
     FlagRule::kPresent},
    {nullptr, "enable_location_permission_tournament", &GameStuffStruct::enable_location_permission_tournament,
     FlagRule::kPresent},
    {nullptr, "enable_location_permission_pool", &GameStuffStruct::enable_location_permission_pool,
     FlagRule::kPresent},
    {nullptr, "interactive_tutorial", &GameStuffStruct::interactive_tutorial, FlagRule::kPresent},
    {nullptr, "video_tutorial", &GameStuffStruct::video_tutorial, FlagRule::kPresent},
    {nullptr, "send_email_for_support_new", &GameStuffStruct::send_email_for_support_new, FlagRule::kPresent},
    {nullptr, "adontop_in_winloss", &GameStuffStruct::adontop_in_winloss, FlagRule::kPresent},
    {nullptr, "adontop_in_buychips", &GameStuffStruct::adontop_in_buychips, FlagRule::kPresent},
    {nullptr, "change_inapp", &GameStuffStruct::change_inapp, FlagRule::kPresent},
    {nullptr, "vipbtn", &GameStuffStruct::vipbtn, FlagRule::kPresent},
    {nullptr, "welcome_popup_show", &GameStuffStruct::welcome_popup_show, FlagRule::kPresent},
    {nullptr, "chat_enable", &GameStuffStruct::chat_enable, FlagRule::kPresent},
    {nullptr, "grouping_status", &GameStuffStruct::grouping_status, FlagRule::kNotZero},
    {nullptr, "quandreloinfo", &GameStuffStruct::quandreloinfo, FlagRule::kNotZero},
    {nullptr, "show_update_popup", &GameStuffStruct::show_update_popup, FlagRule::kNotFalse},
    {nullptr, "show_mission_popup", &GameStuffStruct::show_mission_popup, FlagRule::kNotFalse},
    {nullptr, "entry_fees_point_selection", &GameStuffStruct::entry_fees_point_selection, FlagRule::kNotFalse},
    {"settings_button", "settings_card_grouping_status", &GameStuffStruct::settings_card_grouping_status,
     FlagRule::kNotFalse},
    {"settings_button", "settings_enable_portrait_status", &GameStuffStruct::settings_enable_portrait_status,
     FlagRule::kNotFalse},
    {"settings_button", "settings_sound_options_status", &GameStuffStruct::settings_sound_options_status,
     FlagRule::kNotFalse},
    {"settings_button", "settings_activity_notification_messages_status",
     &GameStuffStruct::settings_activity_notification_messages_status, FlagRule::kNotFalse},
    {"settings_button", "settings_telegram_join_status", &GameStuffStruct::settings_telegram_join_status,
     FlagRule::kNotFalse},
    {nullptr, "tier_selection_popup_show", &GameStuffStruct::tier_selection_popup_show, FlagRule::kNotFalse},
    {nullptr, "tutorial_screen_status", &GameStuffStruct::tutorial_screen_status, FlagRule::kIsOne},
};

struct TextField {
  const char* parent;  // nullptr: a child of "query"
  const char* name;
  std::string GameStuffStruct::*field;
  // True keeps the earlier value when the element is present but empty; false lets an empty
  // element replace it with an empty string.
  bool only_when_not_empty;
};

// Values are stored as text, including ones such as unread_notification and amount, so code that
// needs a number must convert them. The text "rewards_header" has no row because it depends on
// another element; see ReadFlagsAndTexts.
constexpr TextField kTexts[] = {
    {"payment_gateways", "url", &GameStuffStruct::url, false},
    {"payment_gateways", "payu_url", &GameStuffStruct::payu_url, false},
    {nullptr, "goldMedal", &GameStuffStruct::goldMedal, false},
    {nullptr, "silverMedal", &GameStuffStruct::silverMedal, false},
    {nullptr, "bronzeMedal", &GameStuffStruct::bronzeMedal, false},
    {nullptr, "club_banner_url", &GameStuffStruct::club_banner_url, false},
    {nullptr, "analytics_config_url", &GameStuffStruct::analytics_config_url, false},
    {"notification", "notificationUrl_deeplink", &GameStuffStruct::notificationUrl_deeplink, false},
    {"notification", "unread_notification", &GameStuffStruct::unread_notification, false},
    {"notification", "notification_header", &GameStuffStruct::notification_header, false},
    {nullptr, "buy_chips_dialog_sections", &GameStuffStruct::buy_chips_dialog_sections, false},
    {nullptr, "buy_chips_dialog_ad_provider", &GameStuffStruct::buy_chips_dialog_ad_provider, false},
    {nullptr, "buy_chips_ad_link", &GameStuffStruct::buy_chips_ad_link, false},
    {nullptr, "exitadprovider", &GameStuffStruct::exitadprovider, true},
    {nullptr, "declarationadprovider", &GameStuffStruct::declarationadprovider, true},
    {nullptr, "learn_twenty_one_rummy_tutorial_url", &GameStuffStruct::learn_twenty_one_rummy_tutorial_url, false},
    {nullptr, "twenty_one_rummy_info_url", &GameStuffStruct::twenty_one_rummy_info_url, false},
    {nullptr, "twenty_one_rummy_zivezi_rule_url", &GameStuffStruct::twenty_one_rummy_zivezi_rule_url, false},
    {nullptr, "video_tutorial_url_deeplink", &GameStuffStruct::video_tutorial_url_deeplink, false},
    {nullptr, "fraud_protection_url", &GameStuffStruct::fraud_protection_url, false},
    {nullptr, "deck_shuffle_url", &GameStuffStruct::deck_shuffle_url, false},
    {nullptr, "rummy_app_url", &GameStuffStruct::rummy_app_url, false},
    {nullptr, "learn_rummy_tutorial_url_deeplink", &GameStuffStruct::learn_rummy_tutorial_url_deeplink, false},
    {nullptr, "query_support_url_new_deeplink", &GameStuffStruct::query_support_url_new_deeplink, false},
    {nullptr, "query_support_heading", &GameStuffStruct::query_support_heading, false},
    {nullptr, "privacy_legal_url_deeplink", &GameStuffStruct::privacy_legal_url_deeplink, false},
    {nullptr, "user_cohorts", &GameStuffStruct::user_cohorts, false},
    {nullptr, "profile_deeplink", &GameStuffStruct::profile_deeplink, false},
    {nullptr, "rewards_url_deeplink", &GameStuffStruct::rewards_url_deeplink, false},
    {nullptr, "enableRewardsBtn", &GameStuffStruct::enableRewardsBtn, false},
    {nullptr, "mtt_reminder_delete_time", &GameStuffStruct::mtt_reminder_delete_time, false},
    {"add_funds", "add_funds_url_deeplink", &GameStuffStruct::add_funds_url_deeplink, false},
    {"add_funds", "add_funds_message", &GameStuffStruct::add_funds_message, false},
    {"add_funds", "add_funds_status", &GameStuffStruct::add_funds_status, false},
    {"add_funds", "myaccount_url_deeplink", &GameStuffStruct::myaccount_url_deeplink, false},
    {"add_funds", "myaccount_header", &GameStuffStruct::myaccount_header, false},
    {"add_funds", "add_funds_header", &GameStuffStruct::add_funds_header, false},
    {nullptr, "rules_url_deeplink", &GameStuffStruct::rules_url_deeplink, false},
    {nullptr, "rules_image_url", &GameStuffStruct::rules_image_url, false},
    {nullptr, "profile_header", &GameStuffStruct::profile_header, false},
    {nullptr, "rules_url_header", &GameStuffStruct::rules_url_header, false},
    {nullptr, "vipbtntext", &GameStuffStruct::vipbtntext, false},
    {nullptr, "vipbtnimageurl", &GameStuffStruct::vipbtnimageurl, false},
    {nullptr, "quandreloinfo_hash", &GameStuffStruct::quandreloinfo_hash, false},
    {nullptr, "mission_url", &GameStuffStruct::mission_url, false},
    {nullptr, "point_summary_info_rule", &GameStuffStruct::point_summary_info_rule, false},
    {nullptr, "orientation_hashkey", &GameStuffStruct::orientation_hashkey, false},
    {nullptr, "public_table_rules", &GameStuffStruct::public_table_rules, false},
    {nullptr, "public_table_rules_points", &GameStuffStruct::public_table_rules_points, false},
    {nullptr, "twentyone_table_rules", &GameStuffStruct::twentyone_table_rules, false},
    {nullptr, "twentyone_table_rules_points", &GameStuffStruct::twentyone_table_rules_points, false},
    {nullptr, "msg_from_inbox", &GameStuffStruct::msg_from_inbox, false},
    {nullptr, "mission_id", &GameStuffStruct::mission_id, false},
    {nullptr, "amount", &GameStuffStruct::amount, false},
    {nullptr, "tier_selection_status", &GameStuffStruct::tier_selection_status, false},
};

// Picks the element to search for a table row. A named container that is missing gives null, which
// the callers pass straight on to the lookups, so those must treat null as nothing found.
const buzz::XmlElement* Container(const buzz::XmlElement* query, const char* parent) {
  return parent ? Child(query, N()(parent)) : query;
}

// Needs an existing element; the caller deals with absent ones. Comparisons are exact, so "False"
// is true under kNotFalse and "True" is false under kIsTrue. An empty element is true under
// kPresent, kNotZero and kNotFalse, and false under kIsTrue and kIsOne.
bool ReadFlag(const buzz::XmlElement& element, FlagRule rule) {
  const std::string& text = element.BodyText();
  switch (rule) {
    case FlagRule::kPresent: return true;
    case FlagRule::kIsTrue: return text == "true";
    case FlagRule::kNotZero: return text != "0";
    case FlagRule::kNotFalse: return text != "false";
    case FlagRule::kIsOne: return text == "1";
  }
  // Reached only for a value outside the enumerators. Leaving out a default case lets compilers
  // warn when a new rule has no case.
  return false;
}

void ReadFlagsAndTexts(const buzz::XmlElement* query, GameStuffStruct* s) {
  for (const FlagField& f : kFlags) {
    // The assignment runs only for a present element, so the default survives otherwise. A
    // kPresent flag can thus be raised by the reply but not lowered.
    if (const buzz::XmlElement* e = Child(Container(query, f.parent), N()(f.name))) s->*f.field = ReadFlag(*e, f.rule);
  }
  for (const TextField& t : kTexts) {
    const buzz::XmlElement* container = Container(query, t.parent);
    if (t.only_when_not_empty) {
      internal::TextIfNotEmpty(container, N()(t.name), &(s->*t.field));
    } else {
      TextIfPresent(container, N()(t.name), &(s->*t.field));
    }
  }
  // The header is taken only when its link was sent too; "rewards_header" alone changes nothing.
  if (Child(query, N()("rewards_url_deeplink"))) TextIfPresent(query, N()("rewards_header"), &s->rewards_header);
}

// Makes one entry for each "para". A paragraph with neither "line" nor "head" is still added, as
// an empty entry, so the list size follows the number of paragraphs.
std::vector<GameRulesStruct> ReadRules(const buzz::XmlElement* container) {
  std::vector<GameRulesStruct> rules;
  internal::ForEachNamed(container, N()("para"), [&rules](const buzz::XmlElement& para) {
    GameRulesStruct paragraph;
    paragraph.line = internal::Texts(&para, N()("line"));
    TextIfPresent(&para, N()("head"), &paragraph.head);
    rules.push_back(std::move(paragraph));
  });
  return rules;
}

// A rules page container: its paragraphs, and its "mainhead" into `head`
// when present (so the last container read wins).
void ReadRulesPage(const buzz::XmlElement* query, const char* name, std::vector<GameRulesStruct>* list,
                   std::string* head) {
  const buzz::XmlElement* container = Child(query, N()(name));
  // A missing container leaves the list and the heading as they were, while a container without
  // paragraphs replaces the list with an empty one.
  if (!container) return;
  *list = ReadRules(container);
  TextIfPresent(container, N()("mainhead"), head);
}

// For every "name" child of `container`, calls `read` with the name and the
// first child element of that name, when there is one.
void ForEachNamedEntry(const buzz::XmlElement* container,
                       const std::function<void(const std::string&, const buzz::XmlElement&)>& read) {
  internal::ForEachNamed(container, N()("name"), [&](const buzz::XmlElement& name) {
    const std::string& key = name.BodyText();
    // The text of "name" is itself the tag of a sibling: a "name" holding "pool_a" leads to the
    // element "pool_a" beside it. A name without such a sibling is passed over, and an entry that
    // no "name" lists is not read. A repeated name calls read again with the same first entry.
    if (const buzz::XmlElement* entry = Child(container, N()(key))) read(key, *entry);
  });
}

// Fills two maps whose keys come from the reply and not from a fixed list. Assigning by key makes
// a repeated name overwrite its entry with the same data, not add to it.
void ReadPools(const buzz::XmlElement* query, GameStuffStruct* s) {
  ForEachNamedEntry(Child(query, N()("pool_info")), [s](const std::string& key, const buzz::XmlElement& entry) {
    s->pool_info[key] = ReadRules(&entry);
  });
  ForEachNamedEntry(Child(query, N()("pool_player_button")),
                    [s](const std::string& key, const buzz::XmlElement& entry) {
                      // The set sorts the counts and drops repeats: "6", "2", "6" becomes 2, 6.
                      std::set<int> counts;
                      for (const std::string& text : internal::Texts(&entry, N()("no_of_player"))) {
                        counts.insert(internal::ReadInt(text));
                      }
                      // The key is stored even when no count was listed, so a reader must expect
                      // an empty set.
                      s->pool_player_button[key] = std::move(counts);
                    });
}

void ReadProvider(const buzz::XmlElement* query, const char* name, AdProviderDetailsStruct* provider) {
  const buzz::XmlElement* container = Child(query, N()(name));
  const std::string value = Text(container, N()("value"));
  // A non-empty "value" is the condition for everything else: without it the provider keeps its
  // defaults, even if "newvalue" or "location" was sent.
  if (value.empty()) return;
  provider->value = value;
  internal::TextIfNotEmpty(container, N()("newvalue"), &provider->newvalue);
  provider->location = internal::Texts(container, N()("location"));
  // Once a provider has a value it also has at least one location, "1" when the reply lists none.
  if (provider->location.empty()) provider->location.push_back("1");
}

// Used for the two buy-chips sections and for the items of "ad_info". Absent elements leave the
// item's fields as the caller passed them in.
void ReadAdItem(const buzz::XmlElement* element, AfterResultAdItemStruct* item) {
  TextIfPresent(element, N()("ad_image_url"), &item->ad_image_url);
  TextIfPresent(element, N()("action_key"), &item->action_key);
  TextIfPresent(element, N()("action_data"), &item->action_data);
  TextIfPresent(element, N()("action_deep_link_url"), &item->action_deep_link_url);
}

// Collects the advertising settings. The two DFP lists are assigned outright, so their earlier
// contents are replaced whatever the reply holds, unlike the sections below, which are touched
// only when present.
void ReadAds(const buzz::XmlElement* query, GameStuffStruct* s) {
  s->win_loss_dfp = internal::DfpItems(Child(query, N()("win_loss_dfp")), N());
  s->buychips_dfp = internal::DfpItems(Child(query, N()("buychips_dfp")), N());
  ReadProvider(query, "leaderadprovider", &s->leaderadprovider);
  ReadProvider(query, "moreappsadprovider", &s->moreappsadprovider);
  if (const buzz::XmlElement* sec1 = Child(query, N()("buy_chips_sec1"))) ReadAdItem(sec1, &s->buy_chips_sec1);
  if (const buzz::XmlElement* sec2 = Child(query, N()("buy_chips_sec2"))) ReadAdItem(sec2, &s->buy_chips_sec2);
  internal::ForEachNamed(Child(query, N()("ad_info")), N()("ad_item"), [s](const buzz::XmlElement& element) {
    // A new item for each element keeps a field missing from one ad from inheriting the previous
    // ad's value.
    AfterResultAdItemStruct item;
    ReadAdItem(&element, &item);
    s->ad_info.ad_item.push_back(std::move(item));
  });
  // The two tests are independent and the later one wins: with both elements present the type ends
  // as 0, and with neither it keeps its default.
  if (Child(query, N()("buy_chips_adtype_nativead"))) s->buyChipsAdType = 1;
  if (Child(query, N()("buy_chips_adtype_dfp_inmobi"))) s->buyChipsAdType = 0;
}

void ReadWebViewHeader(const buzz::XmlElement* query, WebViewHeaderStruct* header) {
  const buzz::XmlElement* container = Child(query, N()("WebviewHeader"));
  if (!container) return;
  // The channels are filled one by one, so a color with only "r" and "g" leaves b and a at their
  // defaults.
  if (const buzz::XmlElement* color = Child(container, N()("headerColor"))) {
    TextIfPresent(color, N()("r"), &header->r);
    TextIfPresent(color, N()("g"), &header->g);
    TextIfPresent(color, N()("b"), &header->b);
    TextIfPresent(color, N()("a"), &header->a);
  }
  TextIfPresent(container, N()("txtColor"), &header->txtColor);
}

// Reads one sharing channel. The invite record keeps separate members for each channel, so the
// caller names the element and passes the matching pair of targets; a mixed-up pair would still
// compile.
void ReadSharing(const buzz::XmlElement* info, const char* name, std::string* msg, std::string* link) {
  const buzz::XmlElement* sharing = Child(info, N()(name));
  TextIfPresent(sharing, N()("msg"), msg);
  TextIfPresent(sharing, N()("deep_link"), link);
}

void ReadInvite(const buzz::XmlElement* query, InviteFeatureInfoStruct* invite) {
  // The limit sits directly in "query", outside "invite_feature_info", so it is read before the
  // early return and is kept even when the feature is not enabled.
  TextIfPresent(query, N()("limit"), &invite->limit);
  const buzz::XmlElement* info = Child(query, N()("invite_feature_info"));
  if (!info) return;
  // The container alone switches the feature on, even when it is empty.
  invite->enabled = true;
  // Testing for the element first keeps the default when it is absent. A present but empty element
  // still goes through the conversion.
  if (Child(info, N()("invite_incentive"))) {
    invite->invite_incentive = internal::ReadInt64(Text(info, N()("invite_incentive")));
  }
  TextIfPresent(info, N()("invite_code"), &invite->invite_code);
  TextIfPresent(info, N()("consumed_msg"), &invite->consumed_msg);
  ReadSharing(info, "fb_sharing", &invite->fbSharingMsg, &invite->fbSharingDeepLink);
  ReadSharing(info, "watsapp_sharing", &invite->watsappSharingMsg, &invite->watsappSharingDeepLink);
  ReadSharing(info, "other_sharing", &invite->otherSharingMsg, &invite->otherSharingDeepLink);
  // The subject is read for this channel alone, so it stays outside ReadSharing.
  TextIfPresent(Child(info, N()("other_sharing")), N()("subject"), &invite->subject);
}

void ReadPopupsAndButtons(const buzz::XmlElement* query, GameStuffStruct* s) {
  if (const buzz::XmlElement* popups = Child(query, N()("welcome_popup"))) {
    // Creating the list before reading any popup keeps two cases apart: "welcome_popup" without
    // entries gives an empty list, and no "welcome_popup" gives no list at all. Code using the
    // field must check that it is set.
    s->welcome_popup.emplace();
    internal::ForEachNamed(popups, N()("popup"), [s](const buzz::XmlElement& popup) {
      // The reader is a public static method that takes its namespace as an argument, so this
      // task's own namespace is passed along.
      s->welcome_popup->push_back(RummyGameStuffTask::ReadWelcomePopup(popup, N().ns()));
    });
  }
  internal::ForEachNamed(Child(query, N()("promotion_btn_new")), N()("promotion_btn"),
                         [s](const buzz::XmlElement& button) {
                           if (const buzz::XmlElement* e = Child(&button, N()("image_url"))) {
                             s->image_url.push_back(e->BodyText());
                           }
                           if (const buzz::XmlElement* e = Child(&button, N()("action_url_deeplink"))) {
                             s->action_url_deeplink.push_back(e->BodyText());
                           }
                           if (const buzz::XmlElement* e = Child(&button, N()("promotion_btn_header"))) {
                             s->promotion_btn_header.push_back(e->BodyText());
                           }
                         });
  if (const buzz::XmlElement* issues = Child(query, N()("report_issue"))) {
    // An existing "report_issue" replaces the whole list, even with an empty one; a missing one
    // leaves the default.
    s->report_issue_data = internal::Texts(issues, N()("report_issue_data"));
  }
}

// Sets all four fallbacks and then lets the reply override them; in the opposite order the
// fallbacks would wipe out the server's values. Each field is overridden by itself, so an address
// and its hash change together only when the reply carries both.
void ReadScripts(const buzz::XmlElement* query, GameStuffStruct* s) {
  // The host is read at this moment, so changing it later does not alter a record that is already
  // parsed.
  s->rummy_brain_lua = RummyGameStuffTask::DefaultRulesScriptUrl();
  s->rummy_brain_lua_hash = RummyGameStuffTask::kRulesScriptKey;
  // This script has a fallback key but no fallback address: empty means the reply named none.
  s->rummy_hand_strength_lua.clear();
  s->rummy_hand_strength_lua_hash = RummyGameStuffTask::kHandStrengthScriptKey;
  TextIfPresent(query, N()("rummy_brain_lua"), &s->rummy_brain_lua);
  TextIfPresent(query, N()("rummy_brain_lua_hash"), &s->rummy_brain_lua_hash);
  TextIfPresent(query, N()("rummy_hand_strength_lua"), &s->rummy_hand_strength_lua);
  TextIfPresent(query, N()("rummy_hand_strength_lua_hash"), &s->rummy_hand_strength_lua_hash);
}

// The lock guards host. Code that touches the string must hold it, as the setter and the getter
// below do.
struct HostSetting {
  std::mutex lock;
  // In effect until SetStaticContentHost is called.
  std::string host = "static.localhost";
};

// Being local to the function, the setting is constructed on first use and does not depend on the
// order in which source files initialize their globals.
HostSetting& Host() {
  static HostSetting setting;
  return setting;
}

}  // namespace

void RummyGameStuffTask::GetGameStuff(const std::string& to) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(to));
  // An empty "query" is the whole request. AddElement takes ownership of the new element, so it
  // must not be deleted here; the true argument makes the query's namespace the default one in the
  // XML.
  iq->AddElement(new buzz::XmlElement(N()("query"), true));
}

// Has three outcomes: a failure gives a record with just the error filled in, a success without
// "query" gives null, and otherwise the readers fill a complete record. The receiver must
// therefore allow for null even when ok is true. The record comes from new and passes to the
// caller.
GameStuffStruct* RummyGameStuffTask::Parse(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  // Failure is handled before the test for a missing "query", so a failed reply yields a record
  // and not null.
  if (!ok) {
    auto* failed = new GameStuffStruct();
    failed->error = Text(query, N()("error"));
    return failed;
  }
  if (!query) return nullptr;
  auto* s = new GameStuffStruct();
  ReadFlagsAndTexts(query, s);
  ReadAds(query, s);
  // These three pages share mainhead, so their order decides: if "newgameinfo" and "mtt_ko_info"
  // both carry a heading, the one from "mtt_ko_info" remains. The twenty-one page writes to its
  // own field and does not take part.
  ReadRulesPage(query, "newgameinfo", &s->newgameinfo, &s->mainhead);
  ReadRulesPage(query, "mttroundinfo", &s->mttroundinfo, &s->mainhead);
  ReadRulesPage(query, "mtt_ko_info", &s->mtt_ko_info, &s->mainhead);
  ReadRulesPage(query, "twenty_one_gameinfo", &s->twenty_one_gameinfo, &s->twentyOneMainhead);
  ReadPools(query, s);
  ReadWebViewHeader(query, &s->WebviewHeader);
  ReadInvite(query, &s->invite_feature_info);
  ReadPopupsAndButtons(query, s);
  ReadScripts(query, s);
  return s;
}

// Builds its names from the given namespace and not from N(), so it can also read popups that
// arrive under another one. No element is required; whatever is absent keeps the default of
// WelcomePopupData.
WelcomePopupData RummyGameStuffTask::ReadWelcomePopup(const buzz::XmlElement& popup, const std::string& ns) {
  const Names names(ns);
  WelcomePopupData page;
  TextIfPresent(&popup, names("datatype"), &page.datatype);
  TextIfPresent(&popup, names("top_header_url"), &page.top_header_url);
  TextIfPresent(&popup, names("action_btn_text"), &page.action_btn_text);
  TextIfPresent(&popup, names("action_btn_link_deeplink"), &page.action_btn_link_deeplink);
  TextIfPresent(&popup, names("text"), &page.text);
  TextIfPresent(&popup, names("image_url"), &page.image_url);
  TextIfPresent(&popup, names("portrait_image_url"), &page.portrait_image_url);
  TextIfPresent(&popup, names("image_link_deeplink"), &page.image_link_deeplink);
  TextIfPresent(&popup, names("webpage_link"), &page.webpage_link);
  return page;
}

void RummyGameStuffTask::SetStaticContentHost(const std::string& host) {
  std::lock_guard<std::mutex> guard(Host().lock);
  // Affects script addresses built from now on.
  Host().host = host;
}

std::string RummyGameStuffTask::StaticContentHost() {
  std::lock_guard<std::mutex> guard(Host().lock);
  // Returns by value: the copy is made before the guard releases the lock, so no reference to the
  // guarded string gets out.
  return Host().host;
}

std::string RummyGameStuffTask::DefaultRulesScriptUrl() {
  // The scheme is added here, so the host setting must not contain one. Nothing is put between
  // host and path, so the separating slash has to come from kRulesScriptPath.
  return "https://" + StaticContentHost() + kRulesScriptPath;
}

}  // namespace Zuver_Ediriz
