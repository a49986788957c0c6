#pragma once

#include "engine/net/HttpClient.h"

namespace engine {
namespace network {
namespace internal {

// How completions reach the main thread when nobody set a poster: the
// scheduler's main-thread queue of the running Director.
HttpClient::MainThreadPoster defaultMainThreadPoster();

}  // namespace internal
}  // namespace network
}  // namespace engine
