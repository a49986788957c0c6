#include "VCurlDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <mutex>
#include <utility>

#include "Log.h"
#include "UrlPlaceholders.h"
#include "VHttpClient_internal.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/ReplyHeaders.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace velmo {

namespace {

std::atomic<std::uint32_t> s_nextDownloaderId{1};

void postToMain(std::function<void()> function) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(function));
}

std::int32_t clampToInt32(long long value) {
  if (value < 0) return 0;
  return static_cast<std::int32_t>(std::min<long long>(value, std::numeric_limits<std::int32_t>::max()));
}

// libcurl's exact prototype; forwards to downloadProgressFunc.
int transferInfo(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
  return downloadProgressFunc(clientp, dltotal, dlnow, ultotal, ulnow);
}

// The body of one transfer, capped: a byte beyond the limit aborts it. The
// bytes go straight into the vector the response hands on, which never
// grows past the cap: a declared length is reserved at once, a body without
// one grows geometrically up to the cap.
struct BodySink {
  std::shared_ptr<VResponse::Bytes> bytes = std::make_shared<VResponse::Bytes>();
  engine::network::ReplyHeaders headers;
  std::int64_t limit = 0;
  bool started = false;
  bool overLimit = false;
  bool conflictingLength = false;
};

// libcurl header callback over a BodySink: a second, different body length
// aborts the transfer.
std::size_t checkHeader(char* data, std::size_t size, std::size_t count, void* userdata) {
  auto* sink = static_cast<BodySink*>(userdata);
  const std::size_t bytes = size * count;
  sink->headers.addLine(data, bytes);
  if (sink->headers.lengthConflicts()) {
    sink->conflictingLength = true;
    return 0;  // fewer bytes than given: libcurl aborts with CURLE_WRITE_ERROR
  }
  return bytes;
}

// libcurl write callback over a BodySink (userdata).
std::size_t appendCapped(char* data, std::size_t size, std::size_t count, void* userdata) {
  auto* sink = static_cast<BodySink*>(userdata);
  VResponse::Bytes& body = *sink->bytes;
  const std::size_t bytes = size * count;
  if (!sink->started) {
    sink->started = true;
    const std::int64_t declared = sink->headers.contentLength();
    if (declared > 0 && declared <= sink->limit) body.reserve(static_cast<std::size_t>(declared));
  }
  const std::int64_t room = sink->limit - static_cast<std::int64_t>(body.size());
  if (room < 0 || bytes > static_cast<std::uint64_t>(room)) {
    sink->overLimit = true;
    return 0;  // fewer bytes than given: libcurl aborts with CURLE_WRITE_ERROR
  }
  const std::size_t needed = body.size() + bytes;
  if (needed > body.capacity()) {
    const std::size_t doubled = std::max<std::size_t>(body.capacity() * 2, 16384);
    body.reserve(std::max(needed, std::min(doubled, static_cast<std::size_t>(sink->limit))));
  }
  body.insert(body.end(), data, data + bytes);
  return bytes;
}

// The options every transfer shares: address, capped body sink, trust, protocols.
void setCommonOptions(CURL* curl, const std::string& url, BodySink* sink, const TransferOptions& options,
                      long timeoutMs) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendCapped);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &checkHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, sink);
  // A stalled transfer fails instead of holding the queue for the time-out.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
  // A declared length over the cap fails before any byte of the body.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Only web addresses, also across redirects: no local files or other
  // schemes. A transfer that starts on https stays on it, so a redirect never
  // hands what was asked for over https (scripts among it) to plain http.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, engine::network::isHttpsUrl(url) ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
}

// The result as callers see it: a body over the cap, declared or counted,
// is CURLE_FILESIZE_EXCEEDED; conflicting lengths CURLE_WEIRD_SERVER_REPLY.
CURLcode resultCode(CURLcode code, const BodySink& sink) {
  if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) return CURLE_FILESIZE_EXCEEDED;
  if (sink.conflictingLength) return CURLE_WEIRD_SERVER_REPLY;
  return code;
}

// errorMessage of a failed transfer: libcurl's text, or one of the
// downloader's own for a body over the cap and a refused redirect.
std::string errorText(CURL* curl, CURLcode code, const std::string& url) {
  if (code == CURLE_FILESIZE_EXCEEDED) return VCurlDownloader::kBodyTooLargeError;
  if (code == CURLE_WEIRD_SERVER_REPLY) return VCurlDownloader::kConflictingLengthError;
  long redirects = 0;
  if (code == CURLE_UNSUPPORTED_PROTOCOL && engine::network::isHttpsUrl(url) &&
      curl_easy_getinfo(curl, CURLINFO_REDIRECT_COUNT, &redirects) == CURLE_OK && redirects > 0) {
    return VCurlDownloader::kRedirectRefusedError;
  }
  return curl_easy_strerror(code);
}

// Downloads hand on the bytes alone; uploads also as text (their replies are short).
void fillBody(VResponse* response, BodySink* sink, bool asText) {
  response->data = std::move(sink->bytes);
  if (asText) response->body.assign(response->data->begin(), response->data->end());
}

}  // namespace

VCurlDownloader::VCurlDownloader(TransferOptions options, VRequest* request)
    : request_(request), id_(std::to_string(s_nextDownloaderId.fetch_add(1))), options_(std::move(options)) {
  internal::ensureCurlGlobalInit();
}

VCurlDownloader::~VCurlDownloader() = default;

void VCurlDownloader::downloadRequest(VRequest* request) {
  if (request != request_.get()) request_.reset(request);
  if (!request_) return;
  const std::string url = request_->url;
  BodySink sink;
  sink.limit = options_.maxBodyBytes;
  auto* response = new VResponse();
  response->url = url;
  response->medium = VResponse::NETWORK;
  response->requestId = request_->requestId;
  response->tag = request_->tag;
  response->userFlag = request_->userFlag;

  CURL* curl = curl_easy_init();
  CURLcode code = CURLE_FAILED_INIT;
  if (curl != nullptr) {
    setCommonOptions(curl, url, &sink, options_, options_.downloadTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &transferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    code = resultCode(curl_easy_perform(curl), sink);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response->responseCode = static_cast<std::int32_t>(status);
    if (code == CURLE_OK) {
      const char* contentType = nullptr;
      if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType != nullptr) {
        response->contentType = contentType;
      }
      const char* effective = nullptr;
      if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr &&
          *effective != '\0') {
        response->effectiveUrl = effective;
      }
      fillBody(response, &sink, false);
    } else {
      response->errorMessage = errorText(curl, code, url);
    }
    curl_easy_cleanup(curl);
  } else {
    response->errorMessage = curl_easy_strerror(code);
  }
  response->isError = code != CURLE_OK;
  response->curlCode = static_cast<std::int32_t>(code);
  dispatchDownloadCallback(response);
}

void VCurlDownloader::uploadData(VRequest* request) {
  if (request != request_.get()) request_.reset(request);
  if (!request_) return;
  const std::string url = request_->url;
  const std::string fields = getPostData(request_->postData);
  BodySink sink;
  sink.limit = options_.maxBodyBytes;
  auto* response = new VResponse();

  CURL* curl = curl_easy_init();
  if (curl != nullptr) {
    setCommonOptions(curl, url, &sink, options_, options_.uploadTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(fields.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, fields.c_str());
    const CURLcode code = resultCode(curl_easy_perform(curl), sink);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response->responseCode = static_cast<std::int32_t>(status);
    if (code != CURLE_OK) {
      response->isError = true;
      response->errorMessage = errorText(curl, code, url);
    } else if (status >= 400) {
      // The server refused the post: a failure, with the server's text kept.
      response->isError = true;
      response->errorMessage = "HTTP " + std::to_string(status);
    }
    response->curlCode = static_cast<std::int32_t>(code);
    // What arrived is kept, except a body over the cap: none of it is handed on.
    if (code != CURLE_FILESIZE_EXCEEDED && code != CURLE_WEIRD_SERVER_REPLY) fillBody(response, &sink, true);
    curl_easy_cleanup(curl);
  } else {
    response->isError = true;
    response->curlCode = CURLE_FAILED_INIT;
    response->errorMessage = curl_easy_strerror(CURLE_FAILED_INIT);
  }
  dispatchUploadCallback(response);
}

std::string VCurlDownloader::encodeFormComponent(const std::string& text) {
  return UrlPlaceholders::percentEncode(text, "-_.~");
}

std::string VCurlDownloader::getPostData(const std::map<std::string, std::string>& postData) {
  std::string body;
  for (const auto& field : postData) {
    body += encodeFormComponent(field.first);
    body += '=';
    body += encodeFormComponent(field.second);
    body += '&';
  }
  return body;
}

std::size_t VCurlDownloader::write_data(void* data, std::size_t size, std::size_t count, void* stream) {
  const std::size_t bytes = size * count;
  if (stream != nullptr && bytes > 0) static_cast<std::string*>(stream)->append(static_cast<const char*>(data), bytes);
  return bytes;
}

int downloadProgressFunc(void* clientp, long long dltotal, long long dlnow, long long ultotal, long long ulnow) {
  auto* downloader = static_cast<VCurlDownloader*>(clientp);
  if (downloader == nullptr) return 0;
  if (downloader->shouldCancelDownload()) return 1;
  if (dlnow == downloader->lastReportedNow_ && dltotal == downloader->lastReportedTotal_) return 0;
  downloader->lastReportedNow_ = dlnow;
  downloader->lastReportedTotal_ = dltotal;
  downloader->onProgressUpdate(clampToInt32(dlnow), clampToInt32(dltotal), clampToInt32(ulnow),
                               clampToInt32(ultotal));
  return 0;
}

void VCurlDownloader::onProgressUpdate(std::int32_t received, std::int32_t total, std::int32_t /*sent*/,
                                       std::int32_t /*totalToSend*/) {
  std::shared_ptr<VCurlDownloader> self = shared_from_this();
  postToMain([self, received, total] {
    const std::int32_t before = self->downloaded_;
    self->total_ = total;
    self->downloaded_ = received;
    VRequest* request = self->request_.get();
    if (request == nullptr || received == before || !request->progressCallback) return;
    ProgressUpdate update;
    update.totalSize = total;
    update.percentage = total < 1 ? 0.0f : static_cast<float>(received) * 100.0f / static_cast<float>(total);
    // A copy runs: the callback may cancel, which drops the original.
    VRequest::ProgressCallback callback = request->progressCallback;
    callback(&update);
  });
}

void VCurlDownloader::dispatchDownloadCallback(VResponse* response) {
  std::shared_ptr<VCurlDownloader> self = shared_from_this();
  std::shared_ptr<VResponse> owned(response);
  postToMain([self, owned] {
    VRequest* request = self->request_.get();
    if (request == nullptr) return;
    request->progressCallback = nullptr;
    // A copy runs: the callback may end by releasing this downloader's request.
    VRequest::Callback callback = request->callback;
    owned->request = request;
    if (callback) callback(owned.get());
  });
}

void VCurlDownloader::dispatchUploadCallback(VResponse* response) {
  std::shared_ptr<VCurlDownloader> self = shared_from_this();
  std::shared_ptr<VResponse> owned(response);
  postToMain([self, owned] {
    VRequest* request = self->request_.get();
    if (request == nullptr) return;
    VRequest::Callback callback = request->uploadCallback;
    if (callback) callback(owned.get());
  });
}

void VCurlDownloader::cancelDownload() {
  cancelled_.store(true);
  if (request_) {
    request_->progressCallback = nullptr;
  } else {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "%s", "getCurrentRequest is NULL");
  }
}

float VCurlDownloader::progress() const {
  if (total_ <= 0) return 0.0f;
  return static_cast<float>(downloaded_) * 100.0f / static_cast<float>(total_);
}

}  // namespace velmo
