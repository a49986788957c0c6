#pragma once
// The player's account state ("rummy:iq:updatemoney"): balances, level, level
// lists, update notice and the account checks tied to table levels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DFPDataStruct.h"
#include "GamePlayerInfoStruct.h"
#include "TableLevel21Info.h"
#include "TableLevelInfo.h"
#include "TournamentLevelsListStruct.h"
#include "UpdateGameVersionStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver. Money values are paise as
// text; deadlines are seconds since 1970. `pool_levels` is null until a push
// carries "pool_levels".
struct RummyPlayerUpdateMoneyStruct {
  std::string confirmation_msg;
  std::string show_session_popup;
  std::string depositmoney;
  std::string winningmoney;
  std::string money;
  std::string playable_money;
  std::string message;
  std::string win_msg;
  std::string lose_msg;
  std::string level;
  std::string extra_text;  // not filled by the push
  std::string tournamentrank;
  std::string tournamentinfo;
  double login_deadline = 0;
  bool tournament_enabled = false;
  bool time_bonus = false;
  bool position_top = false;
  TournamentLevelsListStruct tournament_levels;
  TournamentLevelsListStruct public_21_levels;
  std::string exitadprovider;
  std::vector<DFPDataStruct> ad_items;
  GamePlayerInfoStruct player_info;
  std::string ad_provider_saas;
  std::string location;
  std::string ad_id;
  std::string action_key;
  double time_left_deadline = 0;
  std::unique_ptr<std::map<std::string, TournamentLevelsListStruct>> pool_levels;
  std::map<std::string, std::string> pool_info;
  UpdateGameVersionStruct update_info;
  std::string table_id;
  std::string mobile_verification_status;
  std::string mobile_verification_url;
  std::string mobile_verification_msg;
  std::string mobile_verification_header;
  std::string game_count_status_13cards;
  std::string game_count_status_21cards;
  std::string game_count_msg;
  std::string dob_info_status;
  std::string dob_info_error_msg;
  std::string dob_url;
  std::map<std::string, TableLevelInfo> table_level_money_info_13card;
  std::map<std::string, TableLevel21Info> multipliers_21;
  bool depositor = false;
  std::string addfund_msg;
  std::string max_point_13card;
  std::string max_point_21card;
  std::string depositor_multiplier;
  std::string non_depositor_multiplier;
  std::vector<int> kyc_levels_13cards;
  std::vector<int> kyc_levels_21cards;
  std::vector<int> game_count_levels_13cards;
  std::vector<int> game_count_levels_21cards;
  std::vector<int> mobile_verification_levels_13cards;
  std::vector<int> mobile_verification_levels_21cards;
  std::vector<int> dob_info_levels_13cards;
  std::vector<int> dob_info_levels_21cards;
};

}  // namespace Zuver_Ediriz
