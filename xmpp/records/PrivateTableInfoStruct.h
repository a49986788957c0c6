#pragma once
// Reply of a private-table creation ("rummy:iq:createtable").

#include <string>
#include <vector>

#include "DFPDataStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver. The ad fields and
// `switch_menu` are left empty by the creation reply.
struct PrivateTableInfoStruct {
  std::string table_jid;  // bare sender: the new table
  std::string pointvalue;
  std::string money;
  std::string maxplayers;
  std::string index;  // seat index, as sent
  std::string link;
  std::string adprovider;
  std::string location;
  std::string ad_id;
  std::string toplink;
  std::string topadprovider;
  std::string error;
  bool fast = false;
  bool switch_menu = false;
  std::vector<DFPDataStruct> ad_items;
  int sync_card_groups_time = 0;  // seconds
};

}  // namespace Zuver_Ediriz
