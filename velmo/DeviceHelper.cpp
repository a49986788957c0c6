#include "DeviceHelper.h"

#include <mutex>

namespace velmo {

namespace {

std::mutex& providerLock() {
  static std::mutex lock;
  return lock;
}

DeviceHelper::TextProvider& appVersionProvider() {
  static DeviceHelper::TextProvider provider;
  return provider;
}

}  // namespace

std::string DeviceHelper::getAppVersion() {
  TextProvider provider;
  {
    std::lock_guard<std::mutex> lock(providerLock());
    provider = appVersionProvider();
  }
  return provider ? provider() : std::string();
}

void DeviceHelper::setAppVersionProvider(TextProvider provider) {
  std::lock_guard<std::mutex> lock(providerLock());
  appVersionProvider() = std::move(provider);
}

}  // namespace velmo
