/*
 * Queues requests from the main thread, runs them on a small pool of network threads and hands
 * each finished response back to the main thread. enqueue starts the threads and wakes one;
 * networkThreadLoop takes a request with a copy of the settings and runs the transfer without the
 * lock; postCompletion passes the response to the poster. mutex_ guards the queue, settings,
 * poster and stop flag, while abort_ is atomic because it is read without that lock.
 */
#include "engine/net/HttpClient.h"

#include <cstdio>

#include "engine/net/CurlTransfer_internal.h"
#include "engine/net/MainThreadPoster_internal.h"

namespace engine {
namespace network {
namespace {

std::unique_ptr<HttpClient>& instanceSlot() {
  static std::unique_ptr<HttpClient> instance;
  return instance;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  auto& slot = instanceSlot();
  // The constructor is private, hence reset(new ...) rather than std::make_unique. After
  // destroyInstance the slot is empty, so the next call builds a new client with default settings.
  if (!slot) slot.reset(new HttpClient());
  return slot.get();
}

void HttpClient::destroyInstance() { instanceSlot().reset(); }

HttpClient::HttpClient()
    : poster_(internal::defaultMainThreadPoster()),
      alive_(std::make_shared<HttpClient*>(this)),
      abort_(std::make_shared<std::atomic<bool>>(false)) {
  internal::globalInitOnce();
}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that a thread cannot test the wait condition, miss the notify and
    // sleep on.
    stopping_ = true;
    queue_.clear();
  }
  // A thread inside performTransfer does not look at stopping_; this flag is what ends its
  // transfer early, so it must be raised before the joins.
  abort_->store(true);
  wake_.notify_all();
  // Joined with mutex_ released, because a waking thread needs that mutex to leave its wait.
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void HttpClient::send(const std::shared_ptr<HttpRequest>& request) { enqueue(request, false); }

void HttpClient::sendImmediate(const std::shared_ptr<HttpRequest>& request) {
  enqueue(request, true);
}

void HttpClient::enqueue(const std::shared_ptr<HttpRequest>& request, bool atFront) {
  if (!request || request->getUrl().empty()) {
    std::fprintf(stderr, "%s:%d: HttpClient::send: a request needs a url; nothing sent\n",
                 __FILE__, __LINE__);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (atFront) {
      queue_.push_front(request);
    } else {
      queue_.push_back(request);
    }
    // Threads are only added here: with parallel_ at 4 the first send starts four, and later sends
    // find four and start none.
    while (threads_.size() < static_cast<std::size_t>(parallel_)) {
      threads_.emplace_back([this] { networkThreadLoop(); });
    }
  }
  wake_.notify_one();
}

// Runs on each network thread until the client is destroyed: takes the
// oldest queued request whenever this thread is free.
void HttpClient::networkThreadLoop() {
  for (;;) {
    std::shared_ptr<HttpRequest> request;
    internal::TransferOptions options;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The condition also covers a request queued before this thread began to wait, when the
      // notify has already passed.
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = queue_.front();
      queue_.pop_front();
      // Copied when the request is taken, so a setter called while it was still queued applies to
      // it, and a running transfer keeps its values.
      options.connectMs = settings_.connectMs;
      options.readMs = settings_.readMs;
      options.caFile = settings_.caFile;
      options.maxBodyBytes = settings_.maxBodyBytes;
      options.lowSpeedBytesPerSecond = settings_.lowSpeedBytesPerSecond;
      options.lowSpeedSeconds = settings_.lowSpeedSeconds;
    }
    // The raw pointer stays valid because the destructor joins this thread before abort_ is
    // released.
    options.abort = abort_.get();
    auto response = std::make_shared<HttpResponse>(request);
    internal::performTransfer(*request, options, *response);
    if (abort_->load()) return;
    postCompletion(std::move(response));
  }
}

// Network thread: hands the response to the main thread, where the request's
// callback (read there, so a cleared callback drops the reply) runs once.
void HttpClient::postCompletion(std::shared_ptr<HttpResponse> response) {
  MainThreadPoster poster;
  {
    // The poster is copied and then called without the lock. One that runs its function at once
    // could otherwise reach send through the callback and lock mutex_ twice.
    std::lock_guard<std::mutex> lock(mutex_);
    poster = poster_;
  }
  if (!poster) return;
  std::weak_ptr<HttpClient*> alive = alive_;
  poster([alive, response] {
    // This holds the pointer cell, not the client: it tells whether the client still exists but
    // does not keep it alive.
    auto client = alive.lock();
    if (!client) return;
    auto callback = response->getHttpRequest()->getResponseCallback();
    if (callback) callback(*client, response.get());
  });
}

void HttpClient::setTimeoutForConnect(int seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.connectMs = seconds * 1000L;
}

int HttpClient::getTimeoutForConnect() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Whole seconds, rounded down: 1500 ms set through setTimeoutsForTesting reads as 1.
  return static_cast<int>(settings_.connectMs / 1000);
}

void HttpClient::setTimeoutForRead(int seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.readMs = seconds * 1000L;
}

int HttpClient::getTimeoutForRead() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(settings_.readMs / 1000);
}

void HttpClient::setMaxBodySize(std::int64_t bytes) {
  if (bytes < 1) {
    std::fprintf(stderr, "%s:%d: HttpClient::setMaxBodySize: %lld is below 1 byte; limit unchanged\n", __FILE__,
                 __LINE__, static_cast<long long>(bytes));
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.maxBodyBytes = bytes;
}

std::int64_t HttpClient::getMaxBodySize() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_.maxBodyBytes;
}

void HttpClient::setSSLVerification(const std::string& caFile) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.caFile = caFile;
}

std::string HttpClient::getSSLVerification() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_.caFile;
}

void HttpClient::setMainThreadPoster(MainThreadPoster poster) {
  std::lock_guard<std::mutex> lock(mutex_);
  poster_ = std::move(poster);
}

void HttpClient::setTimeoutsForTesting(long connectMs, long readMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.connectMs = connectMs;
  settings_.readMs = readMs;
}

void HttpClient::setParallelTransfersForTesting(int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A count of 0 becomes 1. Lowering the count after threads have started stops none of them.
  parallel_ = count < 1 ? 1 : count;
}

void HttpClient::setLowSpeedLimitForTesting(long bytesPerSecond, long seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.lowSpeedBytesPerSecond = bytesPerSecond;
  settings_.lowSpeedSeconds = seconds;
}

}  // namespace network
}  // namespace engine
