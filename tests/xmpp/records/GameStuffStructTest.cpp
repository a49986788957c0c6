// Defaults and copies of the configuration record and of the lobby, account
// and notification records.
#include "xmpp/records/GameStuffStruct.h"

#include <gtest/gtest.h>

#include <memory>

#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/SignUpInfoStruct.h"
#include "xmpp/records/ValidationDataStruct.h"

namespace Zuver_Ediriz {
namespace {

TEST(GameStuffStruct, Defaults) {
  GameStuffStruct s;
  EXPECT_EQ(s.buy_chips_dialog_sections, "1");
  EXPECT_EQ(s.user_cohorts, "NA");
  EXPECT_EQ(s.buyChipsAdType, 1);
  EXPECT_EQ(s.tier_selection_status, "double_tier");
  EXPECT_TRUE(s.settings_card_grouping_status);
  EXPECT_TRUE(s.settings_enable_portrait_status);
  EXPECT_TRUE(s.settings_sound_options_status);
  EXPECT_TRUE(s.settings_activity_notification_messages_status);
  EXPECT_TRUE(s.settings_telegram_join_status);
  EXPECT_TRUE(s.tier_selection_popup_show);
  EXPECT_TRUE(s.tutorial_screen_status);
  EXPECT_FALSE(s.welcome_popup.has_value());
  EXPECT_FALSE(s.report_issue_data.has_value());
  EXPECT_TRUE(s.win_loss_dfp.empty());
  EXPECT_TRUE(s.leaderadprovider.location.empty());
  EXPECT_FALSE(s.invite_feature_info.enabled);
  EXPECT_EQ(s.invite_feature_info.invite_incentive, 0);
  EXPECT_EQ(s.rummy_brain_lua, "");  // the fallback address is the parser's, not the record's
  EXPECT_EQ(s.rummy_brain_lua_hash, "");
}

TEST(GameStuffStruct, CopyFromAPointerIsDeep) {
  auto source = std::make_unique<GameStuffStruct>();
  source->welcome_popup.emplace();
  WelcomePopupData page;
  page.datatype = "text";
  source->welcome_popup->push_back(page);
  GameRulesStruct rules;
  rules.line = {"a", "b"};
  source->pool_info["101"].push_back(rules);
  source->pool_player_button["101"] = {2, 6};
  source->ad_info.ad_item.emplace_back();
  source->ad_info.ad_item[0].action_key = "k";
  source->leaderadprovider.location = {"1"};
  GameStuffStruct copy(source.get());
  source.reset();
  ASSERT_TRUE(copy.welcome_popup.has_value());
  EXPECT_EQ((*copy.welcome_popup)[0].datatype, "text");
  EXPECT_EQ(copy.pool_info["101"][0].line[1], "b");
  EXPECT_EQ(copy.pool_player_button["101"].size(), 2u);
  EXPECT_EQ(copy.ad_info.ad_item[0].action_key, "k");
  EXPECT_EQ(copy.leaderadprovider.location.front(), "1");
  EXPECT_FALSE(copy.report_issue_data.has_value());
}

TEST(LobbyRecords, DefaultsAndCopies) {
  ButtonOrderStruct button;
  EXPECT_EQ(button.brightness, "false");
  EXPECT_TRUE(button.fromServer);
  EXPECT_EQ(button.btntimeleft, 0.0);
  button.type = "public";
  EXPECT_EQ(ButtonOrderStruct(&button).type, "public");
  EXPECT_EQ(ButtonOrderStruct(static_cast<const ButtonOrderStruct*>(nullptr)).brightness, "false");

  ForcePopupInfoStruct popup;
  popup.popupKind = "mission";
  EXPECT_EQ(ForcePopupInfoStruct(&popup).popupKind, "mission");
  SignUpInfoStruct info;
  info.Image = "i.png";
  EXPECT_EQ(SignUpInfoStruct(&info).Image, "i.png");
  NotifReqStruct notif;
  EXPECT_FALSE(notif.showpopupPresent);
  KycInfoStruct kyc;
  EXPECT_FALSE(kyc.kyc_status);
  PlayerInfoUpdateStruct update;
  EXPECT_FALSE(update.imageChanged);
  MTTNotificationStruct notice;
  EXPECT_EQ(notice.timeout, 0.0);
  ValidationDataStruct validation;
  EXPECT_FALSE(validation.depositor);
  EXPECT_TRUE(validation.table_level_money_info_13card.empty());
}

}  // namespace
}  // namespace Zuver_Ediriz
