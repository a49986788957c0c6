#pragma once
// The add-funds texts the application keeps, copied from the configuration
// fields of the same names.

#include <string>

namespace Zuver_Ediriz {

struct AddFundDataStruct {
  std::string add_funds_url_deeplink;
  std::string add_funds_message;
  std::string add_funds_status;
  std::string myaccount_url_deeplink;
  std::string add_funds_header;
};

}  // namespace Zuver_Ediriz
