#include "BackgroundRunner.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "jingle/talk_base/Thread.h"

namespace velmo {

BackgroundRunner::BackgroundRunner() = default;

BackgroundRunner::~BackgroundRunner() { Stop(); }

BackgroundRunner* BackgroundRunner::getInstance() {
  // Made once, on first use from whichever thread comes first; never deleted.
  static BackgroundRunner* const instance = new BackgroundRunner();
  return instance;
}

void BackgroundRunner::Start() {}

void BackgroundRunner::Stop() {
  if (!worker_) return;
  std::unique_ptr<talk_base::Thread> worker = std::move(worker_);
  worker->Clear(this);
  worker->Stop();
}

void BackgroundRunner::OnMessage(talk_base::Message* msg) {
  delete msg->pdata;
  msg->pdata = nullptr;
  FlushAllEvents();
  if (worker_) worker_->PostDelayed(kRearmMs, this, 0);
}

void BackgroundRunner::FlushAllEvents() {
  std::vector<std::function<void()>> functions =
      engine::Director::getInstance()->getScheduler()->takeAllFunctionsToPerform();
  for (auto& function : functions) {
    if (function) function();
  }
}

void BackgroundRunner::HandlerCallback() {
  getInstance();
  FlushAllEvents();
}

}  // namespace velmo
