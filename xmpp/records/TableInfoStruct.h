#pragma once
// The server's full snapshot of one table ("rummy:iq:tableinfo").

#include <memory>
#include <string>
#include <vector>

#include "CardInfoStruct.h"
#include "DFPDataStruct.h"
#include "MttCppInfoStruct.h"
#include "SeatInfoStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by whoever receives it; it is handed on, never copied.
// Times are seconds since 1970. A default-made record holds a tournament box
// and empty lists (never null); its `sync_card_groups_time` is 0 while a
// parsed one holds 5 unless the push says otherwise.
struct TableInfoStruct {
  std::string cppbox_heading;
  std::string mtt_watcher_msg;
  std::string rank;
  std::string total_users;
  std::string table_jid;  // bare address of the sender: the table id
  std::string type;
  std::string maxplayers;
  std::string minbuy;
  double turn_start_time = 0;
  std::string mtt_type;
  std::string event_id;
  bool show_joker_img_status = false;
  bool new_zivezi_rule = false;
  int sync_card_groups_time = 0;  // whole seconds
  std::unique_ptr<MttCppInfoStruct> cpp_info = std::make_unique<MttCppInfoStruct>();
  std::vector<SeatInfoStruct> seats;
  std::string current_index;  // seat whose turn it is
  double turn_deadline = 0;
  std::string deck_count;
  std::string pointvalue;
  std::string roundno;
  std::string floorcard;
  std::string wildcard;
  std::string tablestate;
  std::string declareplayer;
  std::string movecount;
  bool standupnextround = false;
  double declare_deadline = 0;
  bool declared = false;
  std::vector<DFPDataStruct> ad_items;
  std::string link;
  std::string adprovider;
  std::string location;
  std::string ad_id;
  std::string toplink;
  std::string topadprovider;
  std::string jokerpickable;
  std::string newwildcard;
  std::string upperwildcard;
  std::string lowerwildcard;
  std::string zivezi_info;
  bool switch_menu = false;
  bool is_final_table = false;
  std::string max_point;
  std::string report_problem_header;
  bool open_report_problem = false;
  std::string report_problem_url_deeplink;
  bool add_cash_button = false;
  std::string level;
  std::vector<CardInfoStruct> grouped_cards;  // the user's grouped cards, groups numbered from 1
  double extra_time_deadline = 0;
  double extra_time = 0;  // seconds
  std::string declaring_status_message;
  double mtt_deadline = 0;
  bool grouping_status = false;

  TableInfoStruct() = default;
  TableInfoStruct(const TableInfoStruct&) = delete;
  TableInfoStruct& operator=(const TableInfoStruct&) = delete;
};

}  // namespace Zuver_Ediriz
