/*
 * Queues HTTP requests, runs them on a small set of network threads and keeps track of the
 * downloads in progress. The enqueue step stores an owned request in the deque and posts a message
 * to one thread; whichever thread handles a message drains the deque, running each entry through
 * its own VCurlDownloader. A download sits in urlCurlMap under its hashed address until
 * cancelRequest moves it to urlCurlToBeRemovedMap or downloadCallbackCleanUp releases it. The
 * deque, both maps and the transfer options are shared between threads under lock_, which is never
 * held while a transfer runs.
 */
#include "VHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "Log.h"
#include "VHttpClient_internal.h"

namespace velmo {

namespace internal {

// Called from initNetworkThread and from each downloader's constructor; the once_flag makes the
// repeated calls harmless.
void ensureCurlGlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// Keeps values carried in a query or fragment out of the log: "a/b?x=1" and "a/b#top" both become
// "a/b?...".
std::string loggableUrl(const std::string& url) {
  const std::size_t cut = url.find_first_of("?#");
  if (cut == std::string::npos) return url;
  return url.substr(0, cut) + "?...";
}

}  // namespace internal

namespace {

// Both strings are passed on whatever the format holds, so a format may use at most two %s.
// Addresses belong in the arguments, where a percent sign in them is not read as a conversion.
void logDebug(const char* format, const std::string& a = std::string(), const std::string& b = std::string()) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, VHttpClient::kLogTag, std::string(format), a.c_str(), b.c_str());
}

}  // namespace

VHttpClient* VHttpClient::s_instance = nullptr;

// Takes no lock, so creating and destroying the instance must not overlap with calls from other
// threads.
VHttpClient* VHttpClient::getInstance() {
  if (s_instance == nullptr) s_instance = new VHttpClient();
  return s_instance;
}

void VHttpClient::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

VHttpClient::~VHttpClient() {
  if (threads_.empty()) return;
  {
    // Running downloads abort at their next progress report, so the clear
    // below is handled soon.
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;  // no network thread takes another entry
    for (auto& entry : urlCurlMap) entry.second->cancelDownload();
  }
  // Must run after lock_ is released, because clearQueue_n takes it. Send blocks until the front
  // thread has handled the message, which is after its current transfer; an upload is not in
  // urlCurlMap, so it is waited for rather than aborted.
  threads_.front()->Send(this, MSG_CLEAR);
  // All threads stop before the vector is emptied, since OnMessage walks threads_ to check where
  // it runs.
  for (auto& thread : threads_) thread->Stop();
  threads_.clear();
}

void VHttpClient::initNetworkThread() {
  internal::ensureCurlGlobalInit();  // here, on the main thread, before the first transfer
  std::lock_guard<std::mutex> guard(lock_);
  // A non-null queue_ marks the client as set up. After clearQueue_n it is null again, so the next
  // request builds a new deque.
  if (queue_) return;
  queue_ = std::make_unique<std::deque<QueuedRequest>>();
  // Only missing threads are started: with parallel_ at 3 and three threads running, a new deque
  // adds none.
  while (threads_.size() < static_cast<std::size_t>(parallel_)) {
    threads_.push_back(std::make_unique<talk_base::Thread>());
    threads_.back()->SetName("VHttpClient");
    threads_.back()->Start();
  }
}

bool VHttpClient::onNetworkThread() const {
  talk_base::Thread* current = talk_base::Thread::Current();
  return std::any_of(threads_.begin(), threads_.end(), [current](const auto& t) { return t.get() == current; });
}

void VHttpClient::enqueue(VRequest* request, bool isUpload, bool atFront, const char* logName) {
  initNetworkThread();
  if (request == nullptr) return;
  // Read before the request is queued; afterwards a network thread may already have taken and
  // freed it.
  const std::string key = request->getHashedUrl();
  if (logName != nullptr) {
    logDebug((std::string(logName) + " Request Adding to queue for downloading url %s").c_str(),
             internal::loggableUrl(key));
  }
  talk_base::Thread* target = nullptr;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Round robin: with two threads, successive requests wake threads 0, 1, 0, 1.
    target = threads_[nextThread_++ % threads_.size()].get();
    // This only logs. The duplicate is still queued, and runDownload_n decides when its turn
    // comes, by which time the earlier download may be gone.
    if (logName != nullptr && urlCurlMap.count(key) != 0) {
      logDebug((std::string(logName) + " Request Alredy in queue").c_str());
    }
    // A clear can slip in between initNetworkThread and this lock and leave no deque.
    if (!queue_) queue_ = std::make_unique<std::deque<QueuedRequest>>();
    QueuedRequest entry{std::unique_ptr<VRequest>(request), isUpload};
    if (atFront) {
      queue_->push_front(std::move(entry));
    } else {
      queue_->push_back(std::move(entry));
    }
  }
  // Whichever thread is free first takes the entry: each message drains the
  // queue, so one held by a slow transfer leaves its share to the others.
  target->Post(this, isUpload ? MSG_UPLOAD : MSG_DOWNLOAD);
}

void VHttpClient::send(VRequest* request) { enqueue(request, false, false, "send"); }

// Overtakes what is waiting, not what is running. Two calls in a row, A then B, leave B ahead of
// A.
void VHttpClient::sendImmediate(VRequest* request) { enqueue(request, false, true, "sendImmediate"); }

void VHttpClient::upload(VRequest* request) { enqueue(request, true, false, nullptr); }

void VHttpClient::OnMessage(talk_base::Message* message) {
  JINGLE_DCHECK_ON(onNetworkThread() ? talk_base::Thread::Current() : threads_.front().get());
  switch (message->message_id) {
    case MSG_DOWNLOAD:
    case MSG_UPLOAD:
      runQueued_n();
      break;
    case MSG_CLEAR:
      clearQueue_n();
      break;
    default:
      break;
  }
}

// Returns to the message loop only when the queue is empty or stopping_ is set. A message whose
// entry another thread already took finds nothing and ends here.
void VHttpClient::runQueued_n() {
  while (runNext_n()) {
  }
}

// Takes the front entry and runs it as what it was queued as; the message id
// does not decide, so a download is never posted and an upload never fetched.
bool VHttpClient::runNext_n() {
  QueuedRequest entry;
  TransferOptions options;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (stopping_ || !queue_ || queue_->empty()) return false;
    entry = std::move(queue_->front());
    queue_->pop_front();
    // A copy taken under the lock, so a later change of settings affects only transfers not yet
    // taken from the queue.
    options = options_;
  }
  if (entry.isUpload) {
    logDebug("Upload request recived is it ok");
    runUpload_n(std::move(entry.request), options);
  } else {
    runDownload_n(std::move(entry.request), options);
  }
  return true;
}

void VHttpClient::runDownload_n(std::unique_ptr<VRequest> request, const TransferOptions& options) {
  const std::string key = request->getHashedUrl();
  std::shared_ptr<VCurlDownloader> downloader;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The check and the insertion below share one lock, so two threads cannot both start the same
    // key. Nothing here removes the entry when the transfer ends: until downloadCallbackCleanUp or
    // cancelRequest does, another download of that key is dropped.
    if (urlCurlMap.count(key) != 0) {
      logDebug("Request Alredy in queue for url %s Ideally should not happen", internal::loggableUrl(key));
      return;  // the request is released here; no result
    }
    VRequest* raw = request.release();
    downloader = std::make_shared<VCurlDownloader>(options, raw);
    urlCurlMap[key] = downloader;
  }
  // Runs without the lock so that cancelRequest can reach the downloader meanwhile. The pointer
  // passed is the one already held, so downloadRequest does not replace it.
  downloader->downloadRequest(downloader->getCurrentRequest());
}

// Uploads are not entered in urlCurlMap: they cannot be aborted, and an
// upload to an address must not make a download of that address be dropped.
// The downloader lives in the functions it queued and goes after delivery.
void VHttpClient::runUpload_n(std::unique_ptr<VRequest> request, const TransferOptions& options) {
  auto downloader = std::make_shared<VCurlDownloader>(options, request.release());
  downloader->uploadData(downloader->getCurrentRequest());
}

// Waiting requests are dropped without any callback; running transfers are untouched.
void VHttpClient::clearQueue_n() {
  logDebug(" clearing queue");
  std::unique_ptr<std::deque<QueuedRequest>> doomed;
  {
    std::lock_guard<std::mutex> guard(lock_);
    doomed = std::move(queue_);
  }
  // The queued requests are released with the queue, outside the lock.
}

void VHttpClient::cancelRequest(const std::string& cacheKey) {
  // Declared before the guard and so destroyed after it: the request's destructor runs with lock_
  // already released.
  std::unique_ptr<VRequest> removed;
  std::lock_guard<std::mutex> guard(lock_);
  auto running = urlCurlMap.find(cacheKey);
  if (running == urlCurlMap.end()) {
    logDebug("not found in urlCurlMap checking in request queue for url %s", internal::loggableUrl(cacheKey));
    if (!queue_) return;
    // Searches from the back and removes one match, download or upload: in A, B, A the last A goes
    // and the first stays queued.
    for (auto it = queue_->rbegin(); it != queue_->rend(); ++it) {
      if (it->request->getHashedUrl() != cacheKey) continue;
      logDebug("found in request queue for url %s removing", internal::loggableUrl(cacheKey));
      removed = std::move(it->request);
      // A reverse iterator's base() is one element further on, so the step comes first. For index
      // 2 of three entries, it.base() is end() while std::next(it).base() is index 2.
      queue_->erase(std::next(it).base());
      return;
    }
    return;
  }
  std::shared_ptr<VCurlDownloader> downloader = running->second;
  downloader->cancelDownload();
  // Moving the downloader out of urlCurlMap frees the key, so a new download of the same address
  // is not dropped while the cancelled one winds down. If an earlier cancelled one still holds the
  // key here, this one stays in urlCurlMap with its cancelled flag set.
  if (urlCurlToBeRemovedMap.count(cacheKey) == 0) {
    urlCurlToBeRemovedMap[cacheKey] = downloader;
    urlCurlMap.erase(running);
    logDebug("removed from urlCurlMap and added to urlCurlToBeRemovedMap for deleting url %s class Id for curl "
             "downloader is %s",
             internal::loggableUrl(cacheKey), downloader->id());
  } else {
    logDebug("Url already in urlCurlToBeRemovedMap to be removed bug repro");
  }
}

// Releases one downloader per call, a cancelled one first. After a cancel and a fresh download of
// the same key, two calls are needed to empty both maps.
void VHttpClient::downloadCallbackCleanUp(const std::string& cacheKey) {
  std::shared_ptr<VCurlDownloader> released;  // freed after the lock
  std::lock_guard<std::mutex> guard(lock_);
  auto cancelled = urlCurlToBeRemovedMap.find(cacheKey);
  if (cancelled != urlCurlToBeRemovedMap.end() && cancelled->second) {
    released = std::move(cancelled->second);
    urlCurlToBeRemovedMap.erase(cancelled);
    logDebug("removed from urlCurlToBeRemovedMap for url %s deleting curlDownloader with id = %s",
             internal::loggableUrl(cacheKey), released->id());
    return;
  }
  auto running = urlCurlMap.find(cacheKey);
  if (running != urlCurlMap.end() && running->second) {
    released = std::move(running->second);
    urlCurlMap.erase(running);
    logDebug("removed from urlCurlMap for url %s deleting curlDownloader with id = %s",
             internal::loggableUrl(cacheKey), released->id());
    return;
  }
  logDebug("Nothing Remopved from cleanup");
}

void VHttpClient::setCertificateAuthorityFile(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  options_.caFile = path;
}

std::string VHttpClient::getCertificateAuthorityFile() const {
  std::lock_guard<std::mutex> guard(lock_);
  return options_.caFile;
}

void VHttpClient::setMaxBodySize(std::int64_t bytes) {
  // With a limit of 0 the downloader's body sink would refuse any non-empty body, so 1 is the
  // smallest value accepted.
  if (bytes < 1) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "setMaxBodySize: %lld is below 1 byte; limit unchanged",
                                 static_cast<long long>(bytes));
    return;
  }
  std::lock_guard<std::mutex> guard(lock_);
  options_.maxBodyBytes = bytes;
}

std::int64_t VHttpClient::getMaxBodySize() const {
  std::lock_guard<std::mutex> guard(lock_);
  return options_.maxBodyBytes;
}

// Values reach libcurl unchecked; there a time-out of 0 means none.
void VHttpClient::setTimeoutsForTesting(long downloadMs, long uploadMs) {
  std::lock_guard<std::mutex> guard(lock_);
  options_.downloadTimeoutMs = downloadMs;
  options_.uploadTimeoutMs = uploadMs;
}

void VHttpClient::setLowSpeedLimitForTesting(long bytesPerSecond, long seconds) {
  std::lock_guard<std::mutex> guard(lock_);
  options_.lowSpeedBytesPerSecond = bytesPerSecond;
  options_.lowSpeedSeconds = seconds;
}

// Takes effect when initNetworkThread next builds a deque, so call it before the first request. At
// least 1 is kept because enqueue divides by the number of threads.
void VHttpClient::setParallelTransfersForTesting(int count) {
  std::lock_guard<std::mutex> guard(lock_);
  parallel_ = count < 1 ? 1 : count;
}

std::size_t VHttpClient::queuedCountForTesting() const {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_ ? queue_->size() : 0;
}

// Also counts downloads that have finished but await downloadCallbackCleanUp; uploads are not
// included.
std::size_t VHttpClient::inFlightCountForTesting() const {
  std::lock_guard<std::mutex> guard(lock_);
  return urlCurlMap.size();
}

std::size_t VHttpClient::cancelledCountForTesting() const {
  std::lock_guard<std::mutex> guard(lock_);
  return urlCurlToBeRemovedMap.size();
}

}  // namespace velmo
