#pragma once
// What a user of the ads adapter implements to hear about its ads
// (AdsHelper::addListener). Each call carries the plug-in's ad type code, the
// ad's unit id and the plug-in's message. Listeners run on the thread the
// result arrived on (see AdsHelper.h).

#include <string>

namespace velmo {

class VelmoAdsListener {
 public:
  virtual ~VelmoAdsListener() = default;
  virtual void onAdReceived(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdShown(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdDismissed(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdShowFailed(int adType, const std::string& unitId, const std::string& message) = 0;
};

}  // namespace velmo
