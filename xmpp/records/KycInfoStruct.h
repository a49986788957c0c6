#pragma once
// The player's identity-check state ("rummy:iq:kycverificationdata").

#include <string>

namespace Zuver_Ediriz {

struct KycInfoStruct {
  bool kyc_status = false;  // text exactly "true"
  std::string kyc_msg;
  std::string kyc_update_url;

  KycInfoStruct() = default;
  explicit KycInfoStruct(const KycInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
