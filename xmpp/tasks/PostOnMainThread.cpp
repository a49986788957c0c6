#include "PostOnMainThread.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "jingle/buzz/HandOverBudget.h"

namespace buzz {

void PostOnMainThread::PostToMain(std::function<void()> function) {
  if (!function) return;
  // Posted while the XMPP thread works on a stanza, the function holds the
  // stanza's charge of the hand-over budget until it has run (or is
  // dropped unrun), so the client reads no more than the main thread keeps up with.
  if (std::shared_ptr<HandOverBudget::Charge> charge = HandOverBudget::Current()) {
    function = [work = std::move(function), charge = std::move(charge)] { work(); };
  }
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(function));
}

}  // namespace buzz
