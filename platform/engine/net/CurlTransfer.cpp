#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/CurlTransfer_internal.h"

namespace engine {
namespace network {
namespace internal {
void globalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

size_t appendBytes(char* data, size_t size, size_t count, void* userdata) {
  auto* out = static_cast<std::vector<char>*>(userdata);
  out->insert(out->end(), data, data + size * count);
  return size * count;
}

// The reply body, capped: libcurl hands it over decoded, so the cap counts
// the bytes the caller would get, not the ones on the wire.
struct BodySink {
  std::vector<char>* body = nullptr;
  std::int64_t limit = 0;
  bool overLimit = false;
};

size_t appendCapped(char* data, size_t size, size_t count, void* userdata) {
  auto* sink = static_cast<BodySink*>(userdata);
  const size_t bytes = size * count;
  const std::int64_t room = sink->limit - static_cast<std::int64_t>(sink->body->size());
  if (room < 0 || bytes > static_cast<std::uint64_t>(room)) {
    sink->overLimit = true;
    return 0;  // fewer bytes than given: libcurl aborts the transfer
  }
  sink->body->insert(sink->body->end(), data, data + bytes);
  return bytes;
}

int progressHook(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* abort = static_cast<const std::atomic<bool>*>(userdata);
  return abort && abort->load() ? 1 : 0;  // non-zero aborts the transfer
}

// Owns the easy handle and the header list for one transfer.
struct EasyHandle {
  CURL* curl = curl_easy_init();
  curl_slist* headers = nullptr;
  ~EasyHandle() {
    curl_slist_free_all(headers);
    if (curl) curl_easy_cleanup(curl);
  }
};

void setMethodAndBody(CURL* curl, const HttpRequest& request) {
  const auto& body = request.getRequestData();
  switch (request.getRequestType()) {
    case HttpRequest::Type::POST:
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
      break;
    case HttpRequest::Type::PUT:
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
      break;
    case HttpRequest::Type::DELETE:
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
      break;
    default:
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      break;
  }
}

void setTransportOptions(CURL* curl, const std::string& url, const TransferOptions& options, char* errorBuffer) {
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.readMs);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Started on https, stays on https: a redirect must not turn a verified
  // transfer into a plain one.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isHttpsUrl(url) ? "https" : "http,https");
  // A declared length over the cap fails before the body; a longer body
  // without one is stopped by the sink.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressHook);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.abort);
}

// Fills the outcome of a finished transfer into the response.
void reportResult(CURL* curl, CURLcode code, const std::string& url, const char* errorBuffer,
                  HttpResponse& response) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.setResponseCode(code == CURLE_OK ? status : 0);
  long redirects = 0;
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_COUNT, &redirects);
  if (code == CURLE_FILESIZE_EXCEEDED) {
    response.setSucceed(false);
    response.setErrorBuffer(HttpClient::kBodyTooLargeError);
    std::vector<char>().swap(response.mutableResponseData());  // nothing partial is handed on
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0 && isHttpsUrl(url)) {
    response.setSucceed(false);
    response.setErrorBuffer(HttpClient::kRedirectRefusedError);
    response.mutableResponseData().clear();
  } else if (code != CURLE_OK) {
    response.setSucceed(false);
    response.setErrorBuffer(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
  } else if (status < 200 || status > 299) {
    response.setSucceed(false);
    response.setErrorBuffer("HTTP " + std::to_string(status));
  } else {
    response.setSucceed(true);
  }
}

}  // namespace

void performTransfer(const HttpRequest& request, const TransferOptions& options,
                     HttpResponse& response) {
  globalInitOnce();
  EasyHandle easy;
  if (!easy.curl) {
    response.setErrorBuffer("cannot create a transfer");
    return;
  }
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  CURL* curl = easy.curl;
  const std::string& url = request.getUrl();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  setTransportOptions(curl, url, options, errorBuffer);
  setMethodAndBody(curl, request);
  for (const auto& line : request.getHeaders()) easy.headers = curl_slist_append(easy.headers, line.c_str());
  if (easy.headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy.headers);
  BodySink sink;
  sink.body = &response.mutableResponseData();
  sink.limit = options.maxBodyBytes;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendCapped);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.mutableResponseHeader());

  CURLcode code = curl_easy_perform(curl);
  if (sink.overLimit) code = CURLE_FILESIZE_EXCEEDED;
  reportResult(curl, code, url, errorBuffer, response);
}

}  // namespace internal
}  // namespace network
}  // namespace engine
