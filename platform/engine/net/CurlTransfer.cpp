#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/CurlTransfer_internal.h"
#include "engine/net/ReplyHeaders.h"

namespace engine {
namespace network {
namespace internal {
void globalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

// The reply as it arrives: every header line kept and checked, a compressed
// body inflated here (gzip or zlib's deflate, the encodings the client
// offers; libcurl's own decoding takes a cut stream as a whole one), and the
// result capped, so the cap counts the bytes the caller would get.
struct BodySink {
  enum class Failure { kNone, kTooLarge, kConflictingLength, kBadEncoding };

  std::vector<char>* body = nullptr;
  std::vector<char>* headerLines = nullptr;
  std::int64_t limit = 0;
  ReplyHeaders headers;
  Failure failure = Failure::kNone;
  bool started = false;      // the first body bytes arrived
  bool inflating = false;    // the body is compressed
  bool streamEnded = false;  // the compressed stream (its last member) reached its end
  z_stream stream{};

  BodySink() = default;
  BodySink(const BodySink&) = delete;
  BodySink& operator=(const BodySink&) = delete;
  ~BodySink() {
    if (inflating) inflateEnd(&stream);
  }
};

size_t onHeaderLine(char* data, size_t size, size_t count, void* userdata) {
  auto* sink = static_cast<BodySink*>(userdata);
  const size_t bytes = size * count;
  sink->headerLines->insert(sink->headerLines->end(), data, data + bytes);
  sink->headers.addLine(data, bytes);
  if (sink->headers.lengthConflicts()) {
    sink->failure = BodySink::Failure::kConflictingLength;
    return 0;  // fewer bytes than given: libcurl aborts the transfer
  }
  return bytes;
}

bool appendCapped(BodySink* sink, const char* data, size_t bytes) {
  const std::int64_t room = sink->limit - static_cast<std::int64_t>(sink->body->size());
  if (room < 0 || bytes > static_cast<std::uint64_t>(room)) {
    sink->failure = BodySink::Failure::kTooLarge;
    return false;
  }
  // Grown geometrically, but never past the cap.
  std::vector<char>& body = *sink->body;
  const size_t needed = body.size() + bytes;
  if (needed > body.capacity()) {
    const size_t doubled = std::max<size_t>(body.capacity() * 2, 16384);
    body.reserve(std::max(needed, std::min(doubled, static_cast<size_t>(sink->limit))));
  }
  body.insert(body.end(), data, data + bytes);
  return true;
}

// At the first body bytes the headers are complete: the encoding decides how
// the body is taken, and a plain body's declared length is reserved at once.
bool startBody(BodySink* sink) {
  sink->started = true;
  const std::string& encoding = sink->headers.contentEncoding();
  if (encoding.empty() || encoding == "identity") {
    const std::int64_t length = sink->headers.contentLength();
    if (length > 0 && length <= sink->limit) sink->body->reserve(static_cast<size_t>(length));
    return true;
  }
  // 15 + 32: a gzip or a zlib header, whichever the stream starts with.
  if ((encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") &&
      inflateInit2(&sink->stream, 15 + 32) == Z_OK) {
    sink->inflating = true;
    return true;
  }
  sink->failure = BodySink::Failure::kBadEncoding;
  return false;
}

// Inflates what the stream holds (input given, or none to take what is
// pending); false on a failure recorded in the sink.
bool inflateInto(BodySink* sink) {
  z_stream& z = sink->stream;
  char out[16384];
  do {
    if (sink->streamEnded && z.avail_in > 0) {
      inflateReset(&z);  // another gzip member follows
      sink->streamEnded = false;
    }
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = sizeof(out);
    const int result = inflate(&z, Z_NO_FLUSH);
    const size_t produced = sizeof(out) - z.avail_out;
    if (produced > 0 && !appendCapped(sink, out, produced)) return false;
    if (result == Z_STREAM_END) {
      sink->streamEnded = true;
    } else if (result == Z_BUF_ERROR) {
      break;  // nothing more without more input
    } else if (result != Z_OK) {
      sink->failure = BodySink::Failure::kBadEncoding;
      return false;
    }
  } while (z.avail_in > 0 || z.avail_out == 0);
  return true;
}

size_t onBodyBytes(char* data, size_t size, size_t count, void* userdata) {
  auto* sink = static_cast<BodySink*>(userdata);
  const size_t bytes = size * count;
  if (!sink->started && !startBody(sink)) return 0;
  if (!sink->inflating) return appendCapped(sink, data, bytes) ? bytes : 0;
  sink->stream.next_in = reinterpret_cast<Bytef*>(data);
  sink->stream.avail_in = static_cast<uInt>(bytes);
  return inflateInto(sink) ? bytes : 0;
}

// After a transfer that ended well: a compressed body must have reached the
// end of its stream.
void finishBody(BodySink* sink) {
  if (!sink->inflating || sink->failure != BodySink::Failure::kNone) return;
  sink->stream.next_in = nullptr;
  sink->stream.avail_in = 0;
  if (inflateInto(sink) && !sink->streamEnded) sink->failure = BodySink::Failure::kBadEncoding;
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
  // The client offers what it inflates itself (BodySink); libcurl passes
  // the body on as it came.
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // A transfer slower than the floor for that long has stalled: it fails
  // (CURLE_OPERATION_TIMEDOUT) and frees the queue.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressHook);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.abort);
}

// The client's own text for a failure the sink found; null for none.
const char* sinkFailureText(const BodySink& sink, bool cut) {
  switch (sink.failure) {
    case BodySink::Failure::kTooLarge:
      return HttpClient::kBodyTooLargeError;
    case BodySink::Failure::kConflictingLength:
      return HttpClient::kConflictingLengthError;
    case BodySink::Failure::kBadEncoding:
      return cut ? HttpClient::kTruncatedBodyError : HttpClient::kBadEncodingError;
    case BodySink::Failure::kNone:
      break;
  }
  return nullptr;
}

// Fills the outcome of a finished transfer into the response. `cut` tells a
// compressed body that stopped short from one that never decoded.
void reportResult(CURL* curl, CURLcode code, const std::string& url, const char* errorBuffer, const BodySink& sink,
                  bool cut, HttpResponse& response) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.setResponseCode(code == CURLE_OK && sink.failure == BodySink::Failure::kNone ? status : 0);
  long redirects = 0;
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_COUNT, &redirects);
  if (const char* text = sinkFailureText(sink, cut)) {
    response.setSucceed(false);
    response.setErrorBuffer(text);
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
  sink.headerLines = &response.mutableResponseHeader();
  sink.limit = options.maxBodyBytes;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBodyBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeaderLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);

  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_FILESIZE_EXCEEDED) sink.failure = BodySink::Failure::kTooLarge;
  bool cut = false;
  if (code == CURLE_OK && sink.failure == BodySink::Failure::kNone) {
    finishBody(&sink);
    cut = sink.failure == BodySink::Failure::kBadEncoding;
  }
  reportResult(curl, code, url, errorBuffer, sink, cut, response);
}

}  // namespace internal
}  // namespace network
}  // namespace engine
