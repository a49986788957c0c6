#pragma once
// The invite-a-friend feature of the configuration. `enabled` is true when
// the reply carried "invite_feature_info"; `limit` comes from the reply's own
// "limit" element either way.

#include <cstdint>
#include <string>

namespace Zuver_Ediriz {

struct InviteFeatureInfoStruct {
  int64_t invite_incentive = 0;
  std::string invite_code;
  std::string consumed_msg;
  std::string fbSharingMsg;
  std::string fbSharingDeepLink;
  std::string watsappSharingMsg;
  std::string watsappSharingDeepLink;
  std::string otherSharingMsg;
  std::string otherSharingDeepLink;
  std::string limit;
  std::string subject;
  bool enabled = false;

  InviteFeatureInfoStruct() = default;
  explicit InviteFeatureInfoStruct(const InviteFeatureInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
