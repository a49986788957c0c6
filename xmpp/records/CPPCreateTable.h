#pragma once
// A private table that the user has just created, filled field by field from
// the creation reply (Zuver_Ediriz::PrivateTableInfoStruct).

#include <map>
#include <string>

// Main-thread record; whoever receives it owns it. Every text starts empty,
// the flags false and the numbers 0.
struct CPPCreateTable {
  std::string table_id;    // the new table's address (the reply's bare sender)
  std::string pointvalue;
  std::string money;       // money of the table, as sent
  std::string maxplayers;
  std::string index;       // seat index, as sent
  bool fast = false;       // a fast table
  std::string link;
  std::string adprovider;
  std::string location;    // ad field
  std::string ad_id;       // ad field
  std::string toplink;
  std::string topadprovider;
  std::string declaration_msg;
  bool show_switch_table = false;
  std::map<std::string, std::string> ad_items;  // ad targeting pairs
  int grouping_delay = 0;                        // seconds between card-group reports
};
