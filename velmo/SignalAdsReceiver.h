#pragma once
// The four result signals of the ads adapter: each passes one result to
// every listener.

#include <string>

namespace velmo {

class SignalAdsReceiver {
 public:
  virtual ~SignalAdsReceiver() = default;
  virtual void signalAdsReceived(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void signalAdsShown(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void signalAdsDismissed(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void signalAdsShownError(int adType, const std::string& unitId, const std::string& message) = 0;
};

}  // namespace velmo
