#include "AppHooks.h"

#include <mutex>

namespace velmo {

namespace {

std::mutex& hooksLock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<const AppHooks>& installed() {
  static std::shared_ptr<const AppHooks> hooks = std::make_shared<const AppHooks>();
  return hooks;
}

}  // namespace

void AppHooks::install(AppHooks hooks) {
  auto next = std::make_shared<const AppHooks>(std::move(hooks));
  std::lock_guard<std::mutex> lock(hooksLock());
  installed() = std::move(next);
}

std::shared_ptr<const AppHooks> AppHooks::get() {
  std::lock_guard<std::mutex> lock(hooksLock());
  return installed();
}

}  // namespace velmo
