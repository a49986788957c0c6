#include "PostOnMainThread.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace buzz {

void PostOnMainThread::PostToMain(std::function<void()> function) {
  if (!function) return;
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(function));
}

}  // namespace buzz
