#include "VCurlDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "Log.h"
#include "UrlPlaceholders.h"
#include "VHttpClient_internal.h"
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

// The options every transfer shares: address, body sink, trust, protocols.
void setCommonOptions(CURL* curl, const std::string& url, std::string* body, const TransferOptions& options,
                      long timeoutMs) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &VCurlDownloader::write_data);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Only web addresses, also across redirects: no local files or other schemes.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
}

void fillBody(VResponse* response, std::string body) {
  response->data = std::make_shared<VResponse::Bytes>(body.begin(), body.end());
  response->body = std::move(body);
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
  std::string body;
  auto* response = new VResponse();
  response->url = url;
  response->medium = VResponse::NETWORK;
  response->requestId = request_->requestId;
  response->tag = request_->tag;
  response->userFlag = request_->userFlag;

  CURL* curl = curl_easy_init();
  CURLcode code = CURLE_FAILED_INIT;
  if (curl != nullptr) {
    setCommonOptions(curl, url, &body, options_, options_.downloadTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &transferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    code = curl_easy_perform(curl);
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
      fillBody(response, std::move(body));
    }
    curl_easy_cleanup(curl);
  }
  response->isError = code != CURLE_OK;
  if (response->isError) response->errorMessage = curl_easy_strerror(code);
  response->curlCode = static_cast<std::int32_t>(code);
  dispatchDownloadCallback(response);
}

void VCurlDownloader::uploadData(VRequest* request) {
  if (request != request_.get()) request_.reset(request);
  if (!request_) return;
  const std::string url = request_->url;
  const std::string fields = getPostData(request_->postData);
  std::string body;
  auto* response = new VResponse();

  CURL* curl = curl_easy_init();
  if (curl != nullptr) {
    setCommonOptions(curl, url, &body, options_, options_.uploadTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(fields.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, fields.c_str());
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response->responseCode = static_cast<std::int32_t>(status);
    if (code != CURLE_OK) {
      response->isError = true;
      response->errorMessage = curl_easy_strerror(code);
    } else if (status >= 400) {
      // The server refused the post: a failure, with the server's text kept.
      response->isError = true;
      response->errorMessage = "HTTP " + std::to_string(status);
    }
    response->curlCode = static_cast<std::int32_t>(code);
    fillBody(response, std::move(body));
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
