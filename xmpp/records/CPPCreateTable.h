#pragma once
// A private table that the user has just created.

#include <map>
#include <string>

// Main-thread record; whoever receives it owns it.
struct CPPCreateTable {
  std::string table_id;
  std::string pointvalue;
  std::string maxplayers;
  std::string adprovider;
  std::string link;
  std::string topadprovider;
  std::string toplink;
  std::string declaration_msg;
  bool show_switch_table = false;
  std::map<std::string, std::string> ad_items;  // ad targeting pairs
  int grouping_delay = 5;                        // seconds
};
