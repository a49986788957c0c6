#pragma once
// A seat update ("rummy:iq:updateseat"): what happened at one seat, or a leave.

#include <memory>
#include <string>

#include "SeatInfoStruct.h"

namespace Zuver_Ediriz {

// Owns its seat, which a default-made record already holds.
struct TableUpdateStruct {
  std::string table_jid;
  std::string leave;
  bool is_final_table = false;
  std::unique_ptr<SeatInfoStruct> seat = std::make_unique<SeatInfoStruct>();
  bool kill = false;  // the stanza carried a `kill` element
  std::string lower_table;
  std::string msg;
  std::string min_money_to_add;
  std::string header_msg;
  std::string positive_btn;
  std::string negative_btn;

  TableUpdateStruct() = default;
  // Copies every text and flag; the copy gets its own seat (a default one when
  // the source has none). A null source gives the defaults.
  explicit TableUpdateStruct(const TableUpdateStruct* other) {
    if (!other) return;
    table_jid = other->table_jid;
    leave = other->leave;
    is_final_table = other->is_final_table;
    seat = std::make_unique<SeatInfoStruct>(other->seat.get());
    kill = other->kill;
    lower_table = other->lower_table;
    msg = other->msg;
    min_money_to_add = other->min_money_to_add;
    header_msg = other->header_msg;
    positive_btn = other->positive_btn;
    negative_btn = other->negative_btn;
  }
};

}  // namespace Zuver_Ediriz
