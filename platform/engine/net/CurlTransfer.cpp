#include <curl/curl.h>

#include <cstdio>
#include <mutex>

#include "engine/net/CurlTransfer_internal.h"

namespace engine {
namespace network {
namespace internal {
namespace {

void globalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBytes(char* data, size_t size, size_t count, void* userdata) {
  auto* out = static_cast<std::vector<char>*>(userdata);
  out->insert(out->end(), data, data + size * count);
  return size * count;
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

void setTransportOptions(CURL* curl, const TransferOptions& options, char* errorBuffer) {
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.readMs);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressHook);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.abort);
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
  curl_easy_setopt(curl, CURLOPT_URL, request.getUrl().c_str());
  setTransportOptions(curl, options, errorBuffer);
  setMethodAndBody(curl, request);
  for (const auto& line : request.getHeaders()) easy.headers = curl_slist_append(easy.headers, line.c_str());
  if (easy.headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy.headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.mutableResponseData());
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.mutableResponseHeader());

  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.setResponseCode(code == CURLE_OK ? status : 0);
  if (code != CURLE_OK) {
    response.setSucceed(false);
    response.setErrorBuffer(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
  } else if (status < 200 || status > 299) {
    response.setSucceed(false);
    response.setErrorBuffer("HTTP " + std::to_string(status));
  } else {
    response.setSucceed(true);
  }
}

}  // namespace internal
}  // namespace network
}  // namespace engine
