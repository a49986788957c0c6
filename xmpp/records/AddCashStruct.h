#pragma once
// The add-money prompt of a seat update, as the table model keeps it.

#include <string>

namespace Zuver_Ediriz {

struct AddCashStruct {
  std::string msg;
  std::string lower_table;
  std::string min_money_to_add;
  std::string header_msg;
  std::string positive_btn;
  std::string negative_btn;

  AddCashStruct() = default;
  explicit AddCashStruct(const AddCashStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
