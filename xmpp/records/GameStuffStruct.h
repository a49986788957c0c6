#pragma once
// The game configuration ("rummy:iq:gamestuff" reply), one record per login.
//
// A plain value: every sub-record and list is held by value, so the record
// owns everything exactly once and a copy (GameStuffStruct(const
// GameStuffStruct*)) is deep. `welcome_popup` and `report_issue_data` are
// empty optionals unless the reply carried their container. Built by
// RummyGameStuffTask on the XMPP thread; owned by the callback's receiver.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "AdProviderDetailsStruct.h"
#include "AfterResultAdDetailsStruct.h"
#include "AfterResultAdItemStruct.h"
#include "DFPDataStruct.h"
#include "GameRulesStruct.h"
#include "InviteFeatureInfoStruct.h"
#include "WebViewHeaderStruct.h"
#include "WelcomePopupData.h"

namespace Zuver_Ediriz {

struct GameStuffStruct {
  bool paid_user = false;
  bool player_old_profile = false;
  bool show_dfp_ad_on_result_screen = false;
  bool show_dfp_ad_on_winloss_popup = false;
  bool show_video = false;
  bool show_rules = false;  // text exactly "true"
  bool enable_location_permission_public = false;
  bool enable_location_permission_tournament = false;
  bool enable_location_permission_pool = false;
  std::string url;       // "url" of "payment_gateways"
  std::string payu_url;  // "payu_url" of "payment_gateways"
  std::string goldMedal;
  std::string silverMedal;
  std::string bronzeMedal;
  std::string club_banner_url;
  std::string analytics_config_url;
  std::string notificationUrl_deeplink;  // of "notification"
  std::string rewards_url_deeplink;
  std::string rewards_header;  // read only with "rewards_url_deeplink"
  std::string unread_notification;  // of "notification"
  std::vector<DFPDataStruct> win_loss_dfp;
  std::string buy_chips_dialog_sections = "1";
  std::string buy_chips_dialog_ad_provider;
  std::string buy_chips_ad_link;
  std::vector<DFPDataStruct> buychips_dfp;
  std::string exitadprovider;         // taken only when not empty
  std::string declarationadprovider;  // taken only when not empty
  AdProviderDetailsStruct leaderadprovider;
  AdProviderDetailsStruct moreappsadprovider;
  // "mainhead" of "newgameinfo", then "mttroundinfo", then "mtt_ko_info":
  // the last one present wins.
  std::string mainhead;
  std::vector<GameRulesStruct> newgameinfo;
  std::vector<GameRulesStruct> mttroundinfo;
  std::vector<GameRulesStruct> mtt_ko_info;
  std::unordered_map<std::string, std::vector<GameRulesStruct>> pool_info;
  std::string error;  // the server's text on a failed reply
  AfterResultAdDetailsStruct ad_info;
  AfterResultAdItemStruct buy_chips_sec1;
  AfterResultAdItemStruct buy_chips_sec2;
  // 1 native ad, 0 ad-server ad ("buy_chips_adtype_dfp_inmobi" wins).
  int buyChipsAdType = 1;
  WebViewHeaderStruct WebviewHeader;
  InviteFeatureInfoStruct invite_feature_info;
  bool interactive_tutorial = false;
  bool video_tutorial = false;
  std::string learn_twenty_one_rummy_tutorial_url;
  std::string twenty_one_rummy_info_url;
  std::string twenty_one_rummy_zivezi_rule_url;
  std::string video_tutorial_url_deeplink;
  std::string fraud_protection_url;
  std::string deck_shuffle_url;
  std::string rummy_app_url;
  std::string learn_rummy_tutorial_url_deeplink;
  std::string query_support_url_new_deeplink;
  std::string query_support_heading;
  bool send_email_for_support_new = false;
  std::string privacy_legal_url_deeplink;
  bool adontop_in_winloss = false;
  bool adontop_in_buychips = false;
  std::string user_cohorts = "NA";
  bool change_inapp = false;
  std::string profile_deeplink;
  std::string enableRewardsBtn;
  std::string mtt_reminder_delete_time;
  std::string add_funds_url_deeplink;  // this and the next three: of "add_funds"
  std::string add_funds_message;
  std::string add_funds_status;
  std::string myaccount_url_deeplink;
  // One entry per "promotion_btn" that carries the child; the three lists
  // line up only when every button carries all three.
  std::vector<std::string> image_url;
  std::vector<std::string> action_url_deeplink;
  std::string rules_url_deeplink;
  std::string rules_image_url;
  std::string notification_header;  // of "notification"
  std::string myaccount_header;     // of "add_funds"
  std::string profile_header;
  std::vector<std::string> promotion_btn_header;
  std::string add_funds_header;  // of "add_funds"
  std::string rules_url_header;
  bool vipbtn = false;
  std::string vipbtntext;
  std::string vipbtnimageurl;
  std::unordered_map<std::string, std::set<int>> pool_player_button;
  bool welcome_popup_show = false;
  std::optional<std::vector<WelcomePopupData>> welcome_popup;
  std::optional<std::vector<std::string>> report_issue_data;
  std::string rummy_brain_lua;
  std::string rummy_brain_lua_hash;
  std::string rummy_hand_strength_lua;
  std::string rummy_hand_strength_lua_hash;
  std::string quandreloinfo_hash;
  bool chat_enable = false;
  bool grouping_status = false;  // present with a text other than "0"
  bool quandreloinfo = false;    // present with a text other than "0"
  std::string mission_url;
  bool show_update_popup = false;           // present with a text other than "false"
  bool show_mission_popup = false;          // as above
  bool entry_fees_point_selection = false;  // as above
  std::string point_summary_info_rule;
  std::string orientation_hashkey;
  std::string public_table_rules;
  std::string public_table_rules_points;
  std::string twentyone_table_rules;
  std::string twentyone_table_rules_points;
  std::string msg_from_inbox;  // JSON text of the forced popups
  std::string mission_id;
  std::string amount;
  std::string twentyOneMainhead;  // "mainhead" of "twenty_one_gameinfo"
  std::vector<GameRulesStruct> twenty_one_gameinfo;
  // Of "settings_button"; false only for the text "false".
  bool settings_card_grouping_status = true;
  bool settings_enable_portrait_status = true;
  bool settings_sound_options_status = true;
  bool settings_activity_notification_messages_status = true;
  bool settings_telegram_join_status = true;
  std::string tier_selection_status = "double_tier";
  bool tier_selection_popup_show = true;  // false only for the text "false"
  bool tutorial_screen_status = true;     // when present: true only for "1"

  GameStuffStruct() = default;
  // Deep copy; a null source gives the defaults.
  explicit GameStuffStruct(const GameStuffStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
