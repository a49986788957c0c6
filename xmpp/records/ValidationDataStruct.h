#pragma once
// The player's validation data, rebuilt by the application from the
// `validation_data` part of each money update.

#include <string>
#include <unordered_map>

namespace Zuver_Ediriz {

struct ValidationDataStruct {
  struct TableLevelMoney {
    std::string min_money;
    std::string money_per_point;
  };
  struct Public21Level {
    std::string multiplier;
  };

  std::string game_count_status_21cards;
  std::string max_point_21card;
  std::string game_count_msg;
  std::string addfund_msg;
  std::string mobile_verification_status;
  std::string mobile_verification_url;
  std::string mobile_verification_msg;
  std::string mobile_verification_header;
  std::string max_point_13card;
  std::string depositor_multiplier;
  std::string non_depositor_multiplier;
  std::string game_count_status_13cards;
  std::string dob_info_error_msg;
  std::string dob_url;
  bool depositor = false;  // the push's text exactly "true"
  // Keyed by the `table_level_info_13card` text.
  std::unordered_map<std::string, TableLevelMoney> table_level_money_info_13card;
  // Keyed by a 21-card level's `level` text.
  std::unordered_map<std::string, Public21Level> public_21_levels;
};

}  // namespace Zuver_Ediriz
