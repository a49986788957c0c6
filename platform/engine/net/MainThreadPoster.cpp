#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/net/MainThreadPoster_internal.h"

namespace engine {
namespace network {
namespace internal {

HttpClient::MainThreadPoster defaultMainThreadPoster() {
  // Taken here, on the main thread: the Director must not be created first by
  // the network thread (it would take that thread for the main one).
  Director* director = Director::getInstance();
  return [director](std::function<void()> function) {
    director->getScheduler()->performFunctionInMainThread(std::move(function));
  };
}

}  // namespace internal
}  // namespace network
}  // namespace engine
