#pragma once
// A deposit the player made ("rummy:iq:web:userpurchaseinfo").

#include <string>

namespace Zuver_Ediriz {

struct purchaseInfoStruct {
  // Held as a double so an amount such as 1234567.89 keeps its cents.
  double deposit_amount = 0;
  std::string event_name;
  std::string transaction_id;
  bool is_first_deposit = false;  // text exactly "true"
};

}  // namespace Zuver_Ediriz
